#pragma once
// The information window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct InfoFormControls {
    tw::Label* Notice = nullptr;
};

class InfoForm : public tw::FormOf<InfoFormControls> {
public:
    InfoForm();

protected:
    void createControls(InfoFormControls& c, tw::FormWindow* w) override;
};

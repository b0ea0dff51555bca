#pragma once
// The civilization description window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct CivFormControls {
    tw::Label* Notice = nullptr;
};

class CivForm : public tw::FormOf<CivFormControls> {
public:
    CivForm();

protected:
    void createControls(CivFormControls& c, tw::FormWindow* w) override;
};

#pragma once
// The Rise of Rome window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct RoRFormControls {
    tw::Label* Notice = nullptr;
};

class RoRForm : public tw::FormOf<RoRFormControls> {
public:
    RoRForm();

protected:
    void createControls(RoRFormControls& c, tw::FormWindow* w) override;
};

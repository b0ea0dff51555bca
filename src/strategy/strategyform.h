#pragma once
// The strategy window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct StrategyFormControls {
    tw::Label* Notice = nullptr;
};

class StrategyForm : public tw::FormOf<StrategyFormControls> {
public:
    StrategyForm();

protected:
    void createControls(StrategyFormControls& c, tw::FormWindow* w) override;
};

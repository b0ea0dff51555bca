#pragma once
// The tips window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct TipsFormControls {
    tw::Label* Notice = nullptr;
};

class TipsForm : public tw::FormOf<TipsFormControls> {
public:
    TipsForm();

protected:
    void createControls(TipsFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

#pragma once
// The hotkeys window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct HotkeysFormControls {
    tw::Label* Notice = nullptr;
};

class HotkeysForm : public tw::FormOf<HotkeysFormControls> {
public:
    HotkeysForm();

protected:
    void createControls(HotkeysFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

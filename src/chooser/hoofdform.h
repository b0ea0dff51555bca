#pragma once
// The Civilization Chooser. Stands in with the controls other windows read
// (CivCheck, HebbenCheck, ExitCommand) until the Chooser is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct HoofdControls {
    tw::ControlArray<tw::OptionButton> CivCheck;
    tw::CheckBox* HebbenCheck = nullptr;
    tw::CommandButton* ExitCommand = nullptr;
};

class HoofdForm : public tw::FormOf<HoofdControls> {
public:
    HoofdForm();

protected:
    void createControls(HoofdControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

#pragma once
// The cheat window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct CheatDatabaseFormControls {
    tw::Label* Notice = nullptr;
    tw::ControlArray<tw::Label> CheatLabel;  // 0 the cheat, 1 its result
};

class CheatDatabaseForm : public tw::FormOf<CheatDatabaseFormControls> {
public:
    CheatDatabaseForm();

protected:
    void createControls(CheatDatabaseFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

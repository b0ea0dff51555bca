#pragma once
// The random-settings generator. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct RandomSetsFormControls {
    tw::Label* Notice = nullptr;
    tw::CommandButton* Command2 = nullptr;
};

class RandomSetsForm : public tw::FormOf<RandomSetsFormControls> {
public:
    RandomSetsForm();

protected:
    void createControls(RandomSetsFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

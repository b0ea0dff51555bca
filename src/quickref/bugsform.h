#pragma once
// The known-bugs window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct BugsFormControls {
    tw::Label* Notice = nullptr;
};

class BugsForm : public tw::FormOf<BugsFormControls> {
public:
    BugsForm();

protected:
    void createControls(BugsFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

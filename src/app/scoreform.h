#pragma once
// The Score window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct ScoreFormControls {
    tw::Label* Notice = nullptr;
};

class ScoreForm : public tw::FormOf<ScoreFormControls> {
public:
    ScoreForm();

protected:
    void createControls(ScoreFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

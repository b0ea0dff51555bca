#pragma once
// The About window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct frmAboutControls {
    tw::Label* Notice = nullptr;
};

class frmAbout : public tw::FormOf<frmAboutControls> {
public:
    frmAbout();

protected:
    void createControls(frmAboutControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;
};

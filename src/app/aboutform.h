#pragma once
// The About window: the program's version and a picture button that returns.
#include "runtime/controls.h"
#include "runtime/form.h"

struct frmAboutControls {
    tw::Label* lblVersion = nullptr;
    tw::CommandButton* cmdOK = nullptr;
};

class frmAbout : public tw::FormOf<frmAboutControls> {
public:
    frmAbout();

    void cmdOK_Click();  // "Return", also Enter and Esc

protected:
    void createControls(frmAboutControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
};

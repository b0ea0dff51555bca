#include "aboutform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

frmAbout::frmAbout()
    : FormOf(FormStyle{.caption = QStringLiteral("About"), .border = BorderStyle::FixedDialog, .showInTaskbar = false, .clientWidth = 7710, .clientHeight = 4260})
{
}

void frmAbout::createControls(frmAboutControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

void frmAbout::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

#include "infoform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

InfoForm::InfoForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Information on "), .border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .start = StartPosition::Manual, .left = 2610, .top = 660, .clientWidth = 6825, .clientHeight = 8085})
{
}

void InfoForm::createControls(InfoFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

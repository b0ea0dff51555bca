#include "civform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

CivForm::CivForm()
    : FormOf(FormStyle{.border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .clientWidth = 8865, .clientHeight = 7185})
{
}

void CivForm::createControls(CivFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

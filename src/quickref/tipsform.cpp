#include "tipsform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

TipsForm::TipsForm()
    : FormOf(FormStyle{.border = BorderStyle::FixedSingle, .clientWidth = 6990, .clientHeight = 6480})
{
}

void TipsForm::createControls(TipsFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

void TipsForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

#include "bugsform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

BugsForm::BugsForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Known AoE/RoR Bugs"), .border = BorderStyle::FixedSingle, .minButton = true, .clientWidth = 6930, .clientHeight = 5310, .fontPoints = 12})
{
}

void BugsForm::createControls(BugsFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

void BugsForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

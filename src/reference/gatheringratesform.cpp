#include "gatheringratesform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

GatheringRatesForm::GatheringRatesForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Gathering Rates"), .border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .start = StartPosition::Manual, .left = 135, .top = 825, .clientWidth = 4695, .clientHeight = 6465})
{
}

void GatheringRatesForm::createControls(GatheringRatesFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

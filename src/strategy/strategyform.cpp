#include "strategyform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

StrategyForm::StrategyForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Different Strategys"), .border = BorderStyle::FixedSingle, .minButton = true, .clientWidth = 5010, .clientHeight = 3945})
{
}

void StrategyForm::createControls(StrategyFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

#include "rorform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

RoRForm::RoRForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Rise of Rome"), .border = BorderStyle::FixedSingle, .minButton = true, .clientWidth = 8625, .clientHeight = 5595, .fontPoints = 9.75})
{
}

void RoRForm::createControls(RoRFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

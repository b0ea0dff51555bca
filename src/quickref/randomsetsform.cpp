#include "randomsetsform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

RandomSetsForm::RandomSetsForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Random Settings"), .border = BorderStyle::Sizable, .minButton = true, .clientWidth = 6810, .clientHeight = 6465, .fontPoints = 12})
{
}

void RandomSetsForm::createControls(RandomSetsFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
    c.Command2 = new CommandButton(w, QStringLiteral("Cancel"));
    place(c.Command2, 4800, 5880, 1455, 375);
    c.Command2->hooks.onClick = [this] { Unload(); };
}

void RandomSetsForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

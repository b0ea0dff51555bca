#include "cheatdatabaseform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

CheatDatabaseForm::CheatDatabaseForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Cheat Database"), .border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .start = StartPosition::Manual, .left = 1365, .top = 2430, .clientWidth = 5055, .clientHeight = 2745})
{
}

void CheatDatabaseForm::createControls(CheatDatabaseFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

void CheatDatabaseForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

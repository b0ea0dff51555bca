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
    c.CheatLabel.set(0, new Label(w, QStringLiteral("DIEDIEDIE")));
    place(c.CheatLabel(0), 120, 1200, 1830, 1095);
    c.CheatLabel.set(1, new Label(w, QStringLiteral("KILLS EVRYONE")));
    place(c.CheatLabel(1), 2160, 1200, 2895, 1095);
}

void CheatDatabaseForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

#include "scoreform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

ScoreForm::ScoreForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Score System"), .border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .clientWidth = 7305, .clientHeight = 4170, .customPointer = false})
{
}

void ScoreForm::createControls(ScoreFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

void ScoreForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

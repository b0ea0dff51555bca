#include "hotkeysform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

HotkeysForm::HotkeysForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Hotkeys"), .border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .clientWidth = 4755, .clientHeight = 2520, .fontPoints = 11.25})
{
}

void HotkeysForm::createControls(HotkeysFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

void HotkeysForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

#include "hoofdform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

HoofdForm::HoofdForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Civilization Chooser"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 10035,
                       .clientHeight = 7575,
                       .fontPoints = 11.25})
{
}

void HoofdForm::createControls(HoofdControls& c, FormWindow* w)
{
    static const char* names[] = {"Assyrian", "Babylonian", "Carthaginian", "Choson", "Egyptian", "Greek",
                                  "Hittite",  "Macedonian", "Minoan",       "Palmyran", "Persian", "Phoenician",
                                  "Roman",    "Shang",      "Sumerian",     "Yamato"};
    for (int i = 0; i < 16; ++i) {
        auto* b = new OptionButton(w, QString::fromLatin1(names[i]));
        place(b, 240, 240 + i * 300, 2000, 285);
        c.CivCheck.set(i, b);
    }
    c.HebbenCheck = new CheckBox(w, QStringLiteral("hebben?"));
    c.HebbenCheck->hide();
    c.ExitCommand = new CommandButton(w, QStringLiteral("&Go Back"));
    place(c.ExitCommand, 8280, 6960, 1575, 495);
    c.ExitCommand->hooks.onClick = [this] { Unload(); };
}

void HoofdForm::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

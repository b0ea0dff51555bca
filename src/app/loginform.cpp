#include "loginform.h"

#include "opstartform.h"
#include "quickstart.h"
#include "splashform.h"

#include "core/errors.h"
#include "core/optionsfile.h"
#include "core/programfolder.h"
#include "runtime/art.h"
#include "runtime/cursors.h"
#include "runtime/msgbox.h"
#include "runtime/twips.h"

using namespace tw;

namespace {

QString optionsPath()
{
    return pathIn(programFolder(), QString::fromLatin1(kOptionsFileName));
}

// Writes the file; false when it cannot be written (the caller decides
// whether that is reported).
bool tryWrite(const QByteArray& bytes, RuntimeError* error = nullptr)
{
    try {
        writeFileBytes(optionsPath(), bytes);
        return true;
    } catch (const RuntimeError& e) {
        if (error)
            *error = e;
        return false;
    }
}

} // namespace

LoginForm::LoginForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Tornwick Login"),
                       .border = BorderStyle::FixedSingle,
                       .clientWidth = 5610,
                       .clientHeight = 4815,
                       .customPointer = false})
{
}

const QStringList& LoginForm::quickStartEntries()
{
    static const QStringList entries = {
        QStringLiteral("Bugs List"),      QStringLiteral("Cheat Database AoE"), QStringLiteral("Cheat Database RoR"),
        QStringLiteral("Civilization Chooser"), QStringLiteral("Full Tech Tree"), QStringLiteral("Hotkeys"),
        QStringLiteral("Random Settings"), QStringLiteral("Tips AoE"),          QStringLiteral("Tips RoR"),
    };
    return entries;
}

void LoginForm::createControls(LoginControls& c, FormWindow* w)
{
    w->setPicture(artPicture(QStringLiteral("background/login"), twipsSize(5610, 4815)));

    c.Frame1 = new Frame(w, QStringLiteral("Cursors"));
    place(c.Frame1, 120, 2280, 5415, 615);
    c.Label2 = new Label(c.Frame1, QStringLiteral("Use multiple cursors"));
    place(c.Label2, 120, 240, 2055, 255);
    c.OptionCursorsYES = new OptionButton(c.Frame1, QStringLiteral("YES"));
    place(c.OptionCursorsYES, 3840, 240, 735, 255);
    c.OptionCursorsNO = new OptionButton(c.Frame1, QStringLiteral("NO"));
    place(c.OptionCursorsNO, 4680, 240, 615, 255);

    c.Frame2 = new Frame(w, QStringLiteral("Quick Startup"));
    place(c.Frame2, 120, 3000, 5415, 735);
    c.Label3 = new Label(c.Frame2, QStringLiteral("Start this form only"));
    place(c.Label3, 120, 300, 1935, 255);
    c.ComboStartUp = new ComboBox(c.Frame2);
    place(c.ComboStartUp, 2520, 240, 2175, 345);
    c.ComboStartUp->setToolTip(QStringLiteral("Start with this form"));
    for (const QString& entry : quickStartEntries())
        addItemSorted(c.ComboStartUp, entry);
    c.ComboStartUp->setCurrentIndex(-1);
    c.Command2 = commandButton(c.Frame2, QStringLiteral("GO"), 4800, 240, 495, 375, [this] { Command2_Click(); });

    c.Frame3 = new Frame(w);
    place(c.Frame3, 120, 3840, 3615, 855);
    c.CheckStartThisUp = new CheckBox(c.Frame3, QStringLiteral("Don't Show this dialog in the future"));
    place(c.CheckStartThisUp, 120, 300, 3375, 375);

    c.Command1 = commandButton(w, QStringLiteral("Normal Start"), 3840, 3840, 1695, 375, [this] { Command1_Click(); });
    c.Command3 = commandButton(w, QStringLiteral("End"), 3840, 4320, 1695, 375, [this] { Command3_Click(); });
    w->setDefaultButton(c.Command1);
    w->setCancelButton(c.Command3);
    c.Command1->setDefault(true);
}

void LoginForm::Form_Load()
{
    auto& c = ui();

    // 1. Read the first three fields, or create the file with the defaults.
    OptionsRead read;
    const QString path = optionsPath();
    bool exists = false;
    try {
        const QByteArray bytes = readFileBytes(path, kOptionsReadLimit);
        exists = true;
        read = interpretOptions(readOptionFields(bytes));
    } catch (const RuntimeError&) {
        // Missing or unreadable: the defaults apply.
    }

    // 2. Line 3. An irregular (or missing) line rewrites the whole file; a
    // folder that cannot be written keeps the values in use.
    switch (read.cursors) {
    case CursorsSetting::On:
        c.OptionCursorsYES->setValue(true);
        setMultipleCursors(true);
        break;
    case CursorsSetting::Off:
        c.OptionCursorsNO->setValue(true);
        setMultipleCursors(false);
        break;
    case CursorsSetting::Irregular:
        c.OptionCursorsYES->setValue(true);
        setMultipleCursors(true);
        tryWrite(defaultOptionsFileBytes());
        break;
    }
    (void)exists;

    // 3 and 4. The main screen is created hidden whatever ShowLogin says.
    form<OpstartForm>().Load();

    // 5. Without the dialog: straight on to the splash screen.
    if (!read.showLogin) {
        form<frmSplash>().Show();
        Unload();
    }
}

bool LoginForm::GegOpslaan()
{
    auto& c = ui();
    const bool showLogin = !c.CheckStartThisUp->value();
    const bool cursors = c.OptionCursorsYES->value();
    setMultipleCursors(cursors);
    RuntimeError error(0);
    if (tryWrite(optionsFileBytes(showLogin, cursors), &error))
        return true;
    reportFileError(error);
    return false;
}

void LoginForm::Command1_Click()
{
    // A failed save has been reported; the run goes on with the options in memory.
    GegOpslaan();
    Unload();
    form<frmSplash>().Show();
}

void LoginForm::Command2_Click()
{
    GegOpslaan();
    const QString chosen = comboText(ui().ComboStartUp);
    if (!quickStartKnows(chosen))
        return;  // nothing chosen: the dialog stays for the player to pick an entry
    try {
        quickStart(chosen);
    } catch (const RuntimeError& e) {
        reportFileError(e);
        return;  // the dialog stays open
    }
    Unload();
}

void LoginForm::Command3_Click()
{
    endProgram();
}

void LoginForm::Form_QueryUnload(bool& cancel)
{
    // The title-bar close ends the program as "End" does.
    cancel = true;
    endProgram();
}

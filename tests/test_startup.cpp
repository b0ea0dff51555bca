// Start-up: the options dialog, the splash screen and the quick-start exit rule.
#include "testsupport.h"

#include "app/aboutform.h"
#include "app/loginform.h"
#include "app/opstartform.h"
#include "app/scoreform.h"
#include "app/splashform.h"
#include "chooser/civform.h"
#include "chooser/hoofdform.h"
#include "core/errors.h"
#include "core/optionsfile.h"
#include "core/programfolder.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/rorform.h"
#include "quickref/tipsform.h"
#include "reference/fulltechtree.h"
#include "reference/infoform.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"
#include "strategy/strategyform.h"

#include <QDir>
#include <QTest>

using namespace tw;

namespace {

// Fixture for the start-up tests. Each one prepares options.txt if it needs one, calls start(),
// and then drives the dialog or splash screen through their controls. Results are read back from
// the file bytes, the form states, the recorded message boxes and the programEnded() flag.
class StartupTest : public test::ProgramTest {
protected:
    // The raw bytes are compared, so a changed line ending or a space around an equals sign fails
    // a test just as a wrong value does.
    QByteArray options() const { return readFile(QStringLiteral("options.txt")); }
    void writeOptions(const QByteArray& bytes) { writeFile(QStringLiteral("options.txt"), bytes); }
    // The program's entry: the dialog's load step, then the dialog is shown
    // unless the step went on to the splash screen.
    void start()
    {
        // Load() may end the program or unload the dialog itself, as happens when the file says
        // ShowLogin = False. Both states are checked before Show(), since showing an unloaded
        // dialog would defeat the skip.
        LoginForm& login = form<LoginForm>();
        login.Load();
        if (!programEnded() && login.isLoaded())
            login.Show();
    }
    LoginControls& dialog() { return form<LoginForm>().ui(); }
};

// Used in two directions: as the exact output expected when No and the check box are saved, and as
// input that makes start() skip the dialog. The setting is the inverse of the box: a ticked
// CheckStartThisUp is stored as ShowLogin = False.
const QByteArray kFalseFalse = "'Options. You can manually change the settings here.\r\nShowLogin = False\r\n"
                               "MultipleCursors = False\r\n";

} // namespace

TEST_F(StartupTest, MissingOptionsFileIsCreatedAndTheDialogWaits)
{
    start();
    // No button has been pressed yet, so the file must come from the load step and not from a
    // save.
    EXPECT_EQ(options(), defaultOptionsFileBytes());
    LoginForm& login = form<LoginForm>();
    ASSERT_TRUE(login.visible());
    EXPECT_EQ(login.caption(), QStringLiteral("Tornwick Login"));
    EXPECT_TRUE(multipleCursors());
    EXPECT_TRUE(dialog().OptionCursorsYES->value());
    EXPECT_FALSE(dialog().OptionCursorsNO->value());
    EXPECT_FALSE(dialog().CheckStartThisUp->value());
    EXPECT_EQ(comboText(dialog().ComboStartUp), QString());
    EXPECT_EQ(dialog().ComboStartUp->count(), 9);
    // The main screen exists, hidden; the splash screen has not run.
    EXPECT_TRUE(form<OpstartForm>().isLoaded());
    EXPECT_FALSE(form<OpstartForm>().visible());
    // The exists() test comes first, so form<frmSplash>() is reached only when there is already an
    // instance to ask.
    EXPECT_FALSE(forms().exists<frmSplash>() && form<frmSplash>().isLoaded());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(StartupTest, ControlsStandAtTheirPlaces)
{
    start();
    auto& c = dialog();
    struct Place {
        QWidget* w;
        int l, t, wd, h;
    };
    // Left, top, width and height in twips, 1440 to the inch; at 96 dpi that is 15 to a pixel, so
    // a width of 5415 would be 361 pixels. Qt gives geometry() relative to the parent widget,
    // which is why Label2 has a top of 240 although Frame1 starts at 2280.
    const Place places[] = {
        {c.Frame1, 120, 2280, 5415, 615},      {c.Label2, 120, 240, 2055, 255},
        {c.OptionCursorsYES, 3840, 240, 735, 255}, {c.OptionCursorsNO, 4680, 240, 615, 255},
        {c.Frame2, 120, 3000, 5415, 735},      {c.Label3, 120, 300, 1935, 255},
        {c.ComboStartUp, 2520, 240, 2175, 345}, {c.Command2, 4800, 240, 495, 375},
        {c.Frame3, 120, 3840, 3615, 855},      {c.CheckStartThisUp, 120, 300, 3375, 375},
        {c.Command1, 3840, 3840, 1695, 375},   {c.Command3, 3840, 4320, 1695, 375},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.w->metaObject()->className());
        EXPECT_EQ(p.w->geometry(), twips(p.l, p.t, p.wd, p.h));
    }
    EXPECT_EQ(form<LoginForm>().scaleWidth(), 5610);
    EXPECT_EQ(form<LoginForm>().scaleHeight(), 4815);
    EXPECT_EQ(c.Command1->text(), QStringLiteral("Normal Start"));
    EXPECT_EQ(c.Command3->text(), QStringLiteral("End"));
    EXPECT_EQ(c.Command2->text(), QStringLiteral("GO"));
    EXPECT_EQ(c.ComboStartUp->toolTip(), QStringLiteral("Start with this form"));
    EXPECT_TRUE(showsArrow(form<LoginForm>().window()));
}

TEST_F(StartupTest, NoAndTickedCheckBoxAreSavedByNormalStart)
{
    start();
    dialog().OptionCursorsNO->setValue(true);
    dialog().CheckStartThisUp->setValue(true);
    // One click has to do four things: write the file, apply the cursor choice in memory, unload
    // the dialog and bring up the splash screen.
    dialog().Command1->click();
    EXPECT_EQ(options(), kFalseFalse);
    EXPECT_FALSE(multipleCursors());
    EXPECT_FALSE(form<LoginForm>().isLoaded());
    EXPECT_TRUE(form<frmSplash>().visible());
    EXPECT_FALSE(programEnded());
}

TEST_F(StartupTest, ShowLoginFalseGoesStraightToTheSplashScreen)
{
    writeOptions(kFalseFalse);
    start();
    EXPECT_FALSE(form<LoginForm>().isLoaded());
    EXPECT_TRUE(form<frmSplash>().visible());
    EXPECT_FALSE(multipleCursors());
    EXPECT_EQ(options(), kFalseFalse);  // not written in this run
}

TEST_F(StartupTest, IrregularLineThreeSkipsTheDialogNowAndShowsItNextTime)
{
    // Line three lacks the spaces around its equals sign. Line two is still honoured, so this run
    // goes to the splash screen, but MultipleCursors stays true and the file is replaced by the
    // defaults.
    writeOptions("'c\r\nShowLogin = False\r\nMultipleCursors=False\r\n");
    start();
    EXPECT_TRUE(form<frmSplash>().visible());
    EXPECT_TRUE(multipleCursors());
    EXPECT_EQ(options(), defaultOptionsFileBytes());
    // Destroying the forms imitates a new run while the rewritten file stays on disk. The second
    // start() therefore reads the defaults and shows the dialog.
    forms().destroyAll();
    start();
    EXPECT_TRUE(form<LoginForm>().visible());
}

TEST_F(StartupTest, EndEscAndTheCloseBoxEndTheProgram)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        forms().destroyAll();
        // The flag set by the previous way out would otherwise still be up, and start() would then
        // not show the dialog.
        resetProgramEnded();
        start();
        ASSERT_TRUE(form<LoginForm>().visible());
        if (way == 0)
            dialog().Command3->click();
        else if (way == 1)
            QTest::keyClick(form<LoginForm>().window(), Qt::Key_Escape);
        else
            form<LoginForm>().window()->close();
        EXPECT_TRUE(programEnded());
        EXPECT_FALSE(forms().exists<frmSplash>() && form<frmSplash>().isLoaded());
    }
}

TEST_F(StartupTest, EnterIsNormalStart)
{
    start();
    // Return is sent to the window and not to a button, so this checks that the dialog itself
    // routes the key to the same path as Command1.
    QTest::keyClick(form<LoginForm>().window(), Qt::Key_Return);
    EXPECT_FALSE(form<LoginForm>().isLoaded());
    EXPECT_TRUE(form<frmSplash>().visible());
}

TEST_F(StartupTest, UnwritableFolderCarriesOnWithTheOptionsInMemory)
{
    // options.txt is a folder: it can be neither read nor written.
    QDir(folder()).mkdir(QStringLiteral("options.txt"));
    start();
    ASSERT_TRUE(form<LoginForm>().visible());
    EXPECT_TRUE(boxes().empty());  // the load step carries on silently
    dialog().OptionCursorsNO->setValue(true);
    // The save fails here, yet the failure costs only one message: the choice of No still applies
    // in memory and the splash screen still follows.
    dialog().Command1->click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
    EXPECT_FALSE(multipleCursors());
    EXPECT_FALSE(form<LoginForm>().isLoaded());
    EXPECT_TRUE(form<frmSplash>().visible());
}

TEST_F(StartupTest, MissingFolderIsReportedAsPathNotFound)
{
    start();
    // The folder is switched after start(), so loading has already succeeded and the save is the
    // first step to meet the missing path. That error has a text of its own, unlike the general
    // one for a folder standing in place of the file.
    setProgramFolder(folder() + QStringLiteral("/gone"));
    dialog().Command1->click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(form<frmSplash>().visible());
}

TEST_F(StartupTest, SplashRunsItsTwentyStepsThenShowsTheMainScreen)
{
    writeOptions(kFalseFalse);
    start();
    frmSplash& splash = form<frmSplash>();
    // Taken before the first step so that it can be compared after the last one.
    const QString quote = form<OpstartForm>().storyText();
    EXPECT_EQ(splash.ui().Status->caption(), QStringLiteral("Loading different forms..."));
    // Nineteen captions, indexed by step: entry 0 repeats the text shown before the first tick,
    // and entry 8 is "Loading Score System...". The twentieth step has no entry because it unloads
    // the splash screen.
    const QStringList expected = {
        "Loading different forms...", "Loading frmAbout...", "Loading RoR Window...",
        "Loading Full Tech Tree 1/4...", "Loading Full Tech Tree 2/4...", "Loading Full Tech Tree 3/4...",
        "Loading Full Tech Tree 4/4...", "Loading Hotkeys...", "Loading Score System...",
        "Loading Civilization Chooser...", "Loading Civilization Window...", "Loading Strategies...",
        "Loading Cheat Codes...", "Loading Tips...", "Loading Random Settings Window...", "Loading AoE Bugs...",
        "Loading Information Window...", "Loading Main Screen Window...", "Starting Program...",
    };
    for (int step = 0; step <= 18; ++step) {
        // The handler is called directly, so each call is exactly one step and the test doesn't
        // wait for the real timer.
        splash.Timer1_Timer();
        EXPECT_EQ(splash.ui().Status->caption(), expected.at(step)) << step;
        EXPECT_FALSE(form<OpstartForm>().visible()) << step;
    }
    // Every preloaded window is loaded and hidden.
    EXPECT_TRUE(form<frmAbout>().isLoaded());
    EXPECT_TRUE(form<RoRForm>().isLoaded());
    EXPECT_TRUE(form<FullTechTree>().isLoaded());
    EXPECT_TRUE(form<FullTechTree4>().isLoaded());
    EXPECT_TRUE(form<HotkeysForm>().isLoaded());
    EXPECT_TRUE(form<ScoreForm>().isLoaded());
    EXPECT_TRUE(form<HoofdForm>().isLoaded());
    EXPECT_TRUE(form<CivForm>().isLoaded());
    EXPECT_TRUE(form<StrategyForm>().isLoaded());
    EXPECT_TRUE(form<CheatDatabaseForm>().isLoaded());
    EXPECT_TRUE(form<RandomSetsForm>().isLoaded());
    EXPECT_TRUE(form<BugsForm>().isLoaded());
    EXPECT_TRUE(form<InfoForm>().isLoaded());
    EXPECT_FALSE(form<InfoForm>().visible());
    EXPECT_FALSE(forms().exists<TipsForm>());  // "Loading Tips..." loads nothing

    splash.Timer1_Timer();  // the last step
    EXPECT_FALSE(splash.isLoaded());
    OpstartForm& main = form<OpstartForm>();
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(main.enabled());
    EXPECT_EQ(main.windowState(), WindowState::Normal);
    EXPECT_EQ(main.storyText(), quote);  // the main screen was not loaded again
    EXPECT_TRUE(boxes().empty());
}

TEST_F(StartupTest, SplashSkipsAMissingFileAndRetriesAnUnexpectedErrorAFewTimes)
{
    writeOptions(kFalseFalse);
    start();
    frmSplash& splash = form<frmSplash>();
    // The hook stands in for the loading work of a step and receives its number. A missing file at
    // step 2 and a bad picture at step 3 take the two different error paths.
    splash.stepLoader = [](int step) {
        if (step == 2)
            raiseError(ErrFileNotFound);
        if (step == 3)
            raiseError(ErrInvalidPicture);
    };
    // These three calls run steps 0, 1 and 2. The missing file counts as done, so LoadStep still
    // reaches 3.
    splash.Timer1_Timer();
    splash.Timer1_Timer();
    splash.Timer1_Timer();  // step 2: skipped without a message
    EXPECT_EQ(splash.LoadStep, 3);
    EXPECT_TRUE(boxes().empty());
    splash.Timer1_Timer();  // step 3 fails: a box, the step stays
    EXPECT_EQ(splash.LoadStep, 3);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
    // The timer must be running again once the box is closed, as the next tick is what retries the
    // step.
    EXPECT_TRUE(splash.ui().Timer1->isActive());
    splash.Timer1_Timer();
    // Each failed attempt shows its own box, so three attempts at step 3 give three boxes before
    // LoadStep moves to 4.
    splash.Timer1_Timer();  // third attempt: given up, the next step runs next
    EXPECT_EQ(boxes().size(), 3u);
    // The flag starts as true so that the test also fails if no box opens and the hook is not
    // called.
    EXPECT_EQ(splash.LoadStep, 4);
    // The timer is stopped while a box is open.
    bool runningUnderBox = true;
    msgbox_seam::setOnShow([&](const MsgBoxCall&) { runningUnderBox = splash.ui().Timer1->isActive(); });
    // This loader fails at whatever step it is given, so the next tick, at step 4, is sure to open
    // a box.
    splash.stepLoader = [](int) { raiseError(ErrInvalidPicture); };
    splash.Timer1_Timer();
    EXPECT_FALSE(runningUnderBox);
}

TEST_F(StartupTest, QuickStartExitRule)
{
    // The rule depends on whether the main screen is visible, not on whether it is loaded.
    form<OpstartForm>().Load();  // hidden, as after a quick start
    struct Rule {
        const char* name;
        // A function defers form<T>() until the row is tested, so building the table creates no
        // windows. The explicit Form& return type matters: a deduced one would drop the reference
        // and return the form by value.
        std::function<Form&()> window;
        bool ends;
    };
    const Rule rules[] = {
        {"FullTechTree", [] () -> Form& { return form<FullTechTree>(); }, true},
        {"FullTechTree2", [] () -> Form& { return form<FullTechTree2>(); }, true},
        {"FullTechTree3", [] () -> Form& { return form<FullTechTree3>(); }, true},
        {"FullTechTree4", [] () -> Form& { return form<FullTechTree4>(); }, true},
        {"HoofdForm", [] () -> Form& { return form<HoofdForm>(); }, true},
        {"CheatDatabaseForm", [] () -> Form& { return form<CheatDatabaseForm>(); }, true},
        {"HotkeysForm", [] () -> Form& { return form<HotkeysForm>(); }, true},
        {"TipsForm", [] () -> Form& { return form<TipsForm>(); }, true},
        {"BugsForm", [] () -> Form& { return form<BugsForm>(); }, true},
        {"RandomSetsForm", [] () -> Form& { return form<RandomSetsForm>(); }, true},
        {"frmAbout", [] () -> Form& { return form<frmAbout>(); }, true},
        {"ScoreForm", [] () -> Form& { return form<ScoreForm>(); }, true},
        {"InfoForm", [] () -> Form& { return form<InfoForm>(); }, false},
        {"RoRForm", [] () -> Form& { return form<RoRForm>(); }, false},
        {"StrategyForm", [] () -> Form& { return form<StrategyForm>(); }, false},
        {"CivForm", [] () -> Form& { return form<CivForm>(); }, false},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.name);
        for (bool mainShown : {false, true}) {
            // The hidden case runs first and may set the flag, which would spoil the shown case
            // that follows.
            resetProgramEnded();
            if (mainShown)
                form<OpstartForm>().Show();
            else
                form<OpstartForm>().Hide();
            Form& w = r.window();
            w.Show();
            w.window()->close();
            // Both conditions are needed to end the program. Closing HoofdForm ends it while the
            // main screen is hidden but just unloads the window while it is shown; closing CivForm
            // ends it in neither case.
            EXPECT_EQ(programEnded(), r.ends && !mainShown) << "main shown: " << mainShown;
            if (!programEnded()) {
                EXPECT_FALSE(w.isLoaded());
            }
        }
    }
}

TEST_F(StartupTest, GoOpensTheChosenWindowAloneAndClosingItEnds)
{
    start();
    // Index -1 clears the selection, so GO has no window to open and must leave the dialog up.
    dialog().ComboStartUp->setCurrentIndex(-1);
    dialog().Command2->click();  // nothing chosen: the dialog stays
    EXPECT_TRUE(form<LoginForm>().visible());
    dialog().ComboStartUp->setCurrentText(QStringLiteral("Hotkeys"));
    dialog().Command2->click();
    EXPECT_FALSE(form<LoginForm>().isLoaded());
    EXPECT_TRUE(form<HotkeysForm>().visible());
    // The main screen stays hidden behind the chosen window, which is the state in which closing
    // Hotkeys ends the program below.
    EXPECT_FALSE(form<OpstartForm>().visible());
    EXPECT_EQ(options(), defaultOptionsFileBytes());
    form<HotkeysForm>().window()->close();
    EXPECT_TRUE(programEnded());
}

// The quick start: "GO" opens the one window chosen in the list, alone, with
// its captions, the main screen stays hidden and closing the window ends the
// program.
#include "testsupport.h"

#include "app/loginform.h"
#include "app/opstartform.h"
#include "chooser/hoofdform.h"
#include "core/optionsfile.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/tipsform.h"
#include "reference/fulltechtree.h"
#include "runtime/buildingsform.h"

#include <QDir>
#include <QTest>

#include <functional>

using namespace tw;

namespace {

// The tests drive the real dialog: start() shows it, go() picks an entry and presses the button,
// and shownWindows() tells what is on the screen afterwards. A test may call start() again after
// destroying the forms, and go() again while the dialog is still open.
class QuickStartTest : public test::ProgramTest {
protected:
    // The program's entry: the dialog's load step, then the dialog shown.
    void start()
    {
        // The flag stays set after a round that ended the program, so it is cleared before the
        // dialog comes up. Otherwise a later check that the program is still running would fail.
        resetProgramEnded();
        LoginForm& login = form<LoginForm>();
        login.Load();
        // A fatal check inside a helper leaves only the helper. The calling test carries on and
        // its own checks then fail as well.
        ASSERT_TRUE(login.isLoaded());
        login.Show();
    }
    // The form is looked up on each call, because destroyAll() between rounds would leave a stored
    // reference dangling.
    LoginControls& dialog() { return form<LoginForm>().ui(); }
    void go(const QString& entry)
    {
        // findText gives -1 for an entry that is not in the list, and that index clears the
        // choice. The check on the next line then fails with the entry's name, before the button
        // is pressed with nothing chosen.
        dialog().ComboStartUp->setCurrentIndex(dialog().ComboStartUp->findText(entry, Qt::MatchExactly));
        ASSERT_EQ(comboText(dialog().ComboStartUp), entry);
        QTest::mouseClick(dialog().Command2, Qt::LeftButton);
    }
    // The windows on the screen.
    std::vector<Form*> shownWindows()
    {
        // Forms that are loaded but hidden are left out, which is how the tests tell the hidden
        // main screen from the window that was opened.
        std::vector<Form*> shown;
        for (Form* f : forms().all())
            if (f->visible())
                shown.push_back(f);
        return shown;
    }
};

struct Entry {
    const char* entry;
    // A function and not a reference, because the forms are destroyed and made again between
    // rounds. It is called only after the entry has been started.
    std::function<Form&()> window;
    QString caption;
    std::function<void()> check;  // the entry's own captions
    bool withPicture = false;     // the cheat picture beside the window
};

} // namespace

TEST_F(QuickStartTest, EachEntryOpensItsWindowAloneAndClosingItEnds)
{
    makeBmps({QStringLiteral("dragon.jpg=valid.jpg")});
    // The two games read their tips from different files, TIPS.TXT for AoE and TIPS.TXX for RoR.
    // The texts differ so that a mix-up shows. The window puts "That " in front of the line and
    // drops the line end.
    writeFile(QStringLiteral("TIPS.TXT"), "the game's first tip\r\n");
    writeFile(QStringLiteral("TIPS.TXX"), "the expansion's first tip\r\n");
    const Entry entries[] = {
        {"Bugs List", [] () -> Form& { return form<BugsForm>(); }, QStringLiteral("Known AoE/RoR Bugs"), {}},
        {"Cheat Database AoE", [] () -> Form& { return form<CheatDatabaseForm>(); }, QStringLiteral("AoE Cheats"),
         [] {
             EXPECT_EQ(form<CheatDatabaseForm>().ui().CheatLabel(0)->caption(), QStringLiteral("DIEDIEDIE"));
             // Existence is asked first, since form<Buildings>() would create the form just to ask
             // whether it is visible.
             EXPECT_FALSE(forms().exists<Buildings>() && form<Buildings>().visible());
         }},
        {"Cheat Database RoR", [] () -> Form& { return form<CheatDatabaseForm>(); }, QStringLiteral("RoR Cheats"),
         [] {
             EXPECT_EQ(form<CheatDatabaseForm>().ui().CheatLabel(0)->caption(), QStringLiteral("KING ARTHUR"));
             EXPECT_EQ(form<CheatDatabaseForm>().ui().CheatLabel(1)->caption(),
                       QStringLiteral("TRANSFORM BIRDS INTO DRAGONS"));
             EXPECT_EQ(form<Buildings>().caption(), QStringLiteral("Picture of cheat:"));
         },
         true},
        {"Civilization Chooser", [] () -> Form& { return form<HoofdForm>(); }, QStringLiteral("Civilization Chooser"),
         [] { EXPECT_EQ(form<HoofdForm>().ui().ExitCommand->text(), QStringLiteral("Exit")); }},
        {"Full Tech Tree", [] () -> Form& { return form<FullTechTree>(); }, form<FullTechTree>().style().caption, {}},
        {"Hotkeys", [] () -> Form& { return form<HotkeysForm>(); }, QStringLiteral("Hotkeys"), {}},
        {"Random Settings", [] () -> Form& { return form<RandomSetsForm>(); }, QStringLiteral("Random Settings"),
         [] { EXPECT_EQ(form<RandomSetsForm>().ui().Command2->text(), QStringLiteral("Exit")); }},
        {"Tips AoE", [] () -> Form& { return form<TipsForm>(); }, QStringLiteral("AoE Tips"),
         [] { EXPECT_EQ(form<TipsForm>().ui().TipText->caption(), QStringLiteral("That the game's first tip")); }},
        {"Tips RoR", [] () -> Form& { return form<TipsForm>(); }, QStringLiteral("RoR Tips"),
         [] { EXPECT_EQ(form<TipsForm>().ui().TipText->caption(), QStringLiteral("That the expansion's first tip")); }},
    };
    // Building the table above already creates the tech tree form, to read its caption. It is
    // destroyed here so that the first round starts without leftover forms.
    forms().destroyAll();
    // An entry added to the list without a row in this table fails here.
    ASSERT_EQ(LoginForm::quickStartEntries().size(), int(std::size(entries)));

    for (const Entry& e : entries) {
        SCOPED_TRACE(e.entry);
        start();
        go(QString::fromLatin1(e.entry));
        // The dialog is gone and the main screen is loaded without being shown.
        EXPECT_FALSE(form<LoginForm>().isLoaded());
        EXPECT_TRUE(form<OpstartForm>().isLoaded());
        EXPECT_FALSE(form<OpstartForm>().visible());
        Form& w = e.window();
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(w.caption(), e.caption);
        std::vector<Form*> expected = {&w};
        if (e.withPicture)
            expected.push_back(&form<Buildings>());
        std::vector<Form*> shown = shownWindows();
        // Both lists are sorted by address, so the comparison asks for the same set of windows
        // whatever order the forms are kept in. A window too many fails just as one too few does.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        if (e.check)
            e.check();
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(programEnded());

        // The program was still running two lines earlier, so its end is due to this close. The
        // reference w must not be used after the destroyAll() below.
        w.window()->close();
        EXPECT_TRUE(programEnded());
        forms().destroyAll();
        msgbox_seam::clear();
    }
}

TEST_F(QuickStartTest, TheChoosersExitButtonEndsTheProgram)
{
    start();
    go(QStringLiteral("Civilization Chooser"));
    QTest::mouseClick(form<HoofdForm>().ui().ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(programEnded());
}

TEST_F(QuickStartTest, GoSavesTheOptionsFirst)
{
    start();
    dialog().CheckStartThisUp->setValue(true);
    dialog().OptionCursorsNO->setValue(true);
    go(QStringLiteral("Hotkeys"));
    // In both tests that compare these bytes the start-up box is checked, and the first argument
    // is false. The second is false here because OptionCursorsNO is chosen, and true where the
    // cursor option is left alone.
    EXPECT_EQ(readFile(QStringLiteral("options.txt")), optionsFileBytes(false, false));
    EXPECT_TRUE(form<HotkeysForm>().visible());
}

TEST_F(QuickStartTest, NothingChosenKeepsTheDialogOpen)
{
    start();
    dialog().CheckStartThisUp->setValue(true);
    // Index -1 means no entry is chosen. The options are still written on the click, although no
    // window opens.
    dialog().ComboStartUp->setCurrentIndex(-1);
    QTest::mouseClick(dialog().Command2, Qt::LeftButton);
    EXPECT_TRUE(form<LoginForm>().visible());
    EXPECT_EQ(readFile(QStringLiteral("options.txt")), optionsFileBytes(false, true));
    std::vector<Form*> shown = shownWindows();
    EXPECT_EQ(shown, std::vector<Form*>{&form<LoginForm>()});
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(QuickStartTest, AMissingCheatPictureIsReportedAndTheDialogStays)
{
    // The first round has no bmps folder, the second an existing folder without the picture. The
    // two give different messages, "Path not found" and "File not found".
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder);
        // Clears the folder at the start of each round, so that the first one really runs without
        // it.
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        if (folder)
            makeBmps();
        start();
        go(QStringLiteral("Cheat Database RoR"));
        // Fatal, because the box is read by index on the next line.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, folder ? QStringLiteral("Error: File not found") : QStringLiteral("Error: Path not found"));
        EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(form<LoginForm>().visible());
        EXPECT_TRUE(form<CheatDatabaseForm>().visible());  // what was shown before the failure stays
        EXPECT_FALSE(form<OpstartForm>().visible());

        // Another entry still works from the open dialog.
        go(QStringLiteral("Bugs List"));
        // The second choice was made in the dialog that stayed open, without another start(). This
        // shows that the failed attempt left it usable.
        EXPECT_FALSE(form<LoginForm>().isLoaded());
        EXPECT_TRUE(form<BugsForm>().visible());
        forms().destroyAll();
        msgbox_seam::clear();
    }
}

TEST_F(QuickStartTest, AnOptionsFileThatCannotBeWrittenIsReportedAndTheStartGoesOn)
{
    // A folder with the name of the options file makes opening it for writing fail without relying
    // on file permissions.
    QDir(folder()).mkdir(QStringLiteral("options.txt"));
    start();
    go(QStringLiteral("Random Settings"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
    // Unlike a missing cheat picture, a failed save does not stop the start: after the message the
    // chosen window opens and the dialog closes.
    EXPECT_TRUE(form<RandomSetsForm>().visible());
    EXPECT_FALSE(form<LoginForm>().isLoaded());
}

// The tips window: the files of the working folder, splitting into tips,
// stepping through them, files that are missing, empty or not text, and the
// reading again on every activation.
#include "testsupport.h"

#include "app/opstartform.h"
#include "core/programfolder.h"
#include "core/random.h"
#include "core/tips.h"
#include "quickref/tipsform.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"

#include <QDir>
#include <QTest>

using namespace tw;

namespace {

// Each test drives the window as a player would, then reads the form's public state and the
// caption of the tip label. The controls are fetched through c() on each use instead of being
// kept, since several tests unload the form and open it again.
class TipsTest : public test::ProgramTest {
protected:
    TipsForm& tips() { return form<TipsForm>(); }
    TipsFormControls& c() { return tips().ui(); }
    QString shown() { return c().TipText->caption(); }

    // An opener as the main screen's menu entry: caption, then show.
    void open(const QString& caption)
    {
        // The main screen is shown first because the window takes its background from it, and
        // because closing the tips ends the program when the main screen is hidden. The caption
        // must be set before Show, since showing reads the file and the caption decides which file
        // that is.
        form<OpstartForm>().Show();
        tips().setCaption(caption);
        tips().Show();
    }
    void openAoE() { open(QStringLiteral("AoE Tips")); }
};

} // namespace

// ------------------------------------------------------------- splitting

TEST(TipsSplitting, LinesEndAtCrLfCrOrLf)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList tips;
    };
    // A CR followed by LF counts as one break, while any other CR or LF is a break of its own. So
    // "one\r\n\r\n\ntwo\r\n" has two empty lines between its words and gives four tips. A final
    // break adds no empty tip after it, which is why "\r\n" gives one tip and zero bytes give
    // none.
    const Case cases[] = {
        {"CR LF", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
        {"LF only", "one\ntwo\nthree\n", {"one", "two", "three"}},
        {"CR only", "one\rtwo\rthree\r", {"one", "two", "three"}},
        {"mixed", "one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
        {"no final line break", "one\r\ntwo", {"one", "two"}},
        {"empty lines are empty tips", "one\r\n\r\n\ntwo\r\n", {"one", "", "", "two"}},
        {"a lone empty line", "\r\n", {""}},
        {"zero length", "", {}},
        {"spaces kept", "  padded  \r\n", {"  padded  "}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(splitTips(k.bytes), k.tips);
    }
}

TEST(TipsSplitting, BytesAbove127AreWindows1252)
{
    // Bytes 0x92 and 0x96 are the ones that tell the encodings apart: Windows-1252 makes them a
    // curly apostrophe and an en dash, Latin-1 would make them control characters. 0xE9 is é in
    // both.
    const QByteArray bytes("the Greek\x92s hoplites cost 60 food \x96 and 40 gold\xe9\r\n");
    // An assertion that stops the test, because at(0) on an empty list is out of range.
    ASSERT_EQ(splitTips(bytes).size(), 1);
    EXPECT_EQ(splitTips(bytes).at(0), QStringLiteral("the Greek\u2019s hoplites cost 60 food \u2013 and 40 gold\u00e9"));
}

TEST(TipsSteps, ForwardAndBackWrapAround)
{
    // Tip numbers run from 1 to the count, so stepping past 3 of 3 gives 1 and stepping back from
    // 1 gives 3. With a single tip both directions stay on it.
    EXPECT_EQ(nextTip(1, 3), 2);
    EXPECT_EQ(nextTip(3, 3), 1);
    EXPECT_EQ(previousTip(1, 3), 3);
    EXPECT_EQ(previousTip(2, 3), 1);
    EXPECT_EQ(nextTip(1, 1), 1);
    EXPECT_EQ(previousTip(1, 1), 1);
    RandomSource r;
    // Times three these are 0, 1.02 and just under 3; the whole part plus one gives tips 1, 2 and
    // 3. The last value guards the upper end, where rounding up would give a tip 4 that does not
    // exist.
    r.inject({0.0, 0.34, 0.999999999});
    EXPECT_EQ(randomTip(3, r), 1);
    EXPECT_EQ(randomTip(3, r), 2);
    EXPECT_EQ(randomTip(3, r), 3);
}

// ---------------------------------------------------------------- window

TEST_F(TipsTest, LayoutAndCaptions)
{
    writeFile(QStringLiteral("TIPS.TXT"), "a tip\r\n");
    openAoE();
    EXPECT_EQ(tips().caption(), QStringLiteral("AoE Tips"));
    EXPECT_EQ(tips().window()->size(), twipsSize(6990, 6480));
    struct Place {
        const char* name;
        QWidget* w;
        QRect twips;
        const char* caption;
    };
    const Place places[] = {
        {"Picture1", c().Picture1, {0, 120, 5535, 6315}, nullptr},
        {"Label1", c().Label1, {540, 180, 2655, 255}, "Did you know..."},
        {"TipText", c().TipText, {180, 840, 5175, 5355}, nullptr},
        {"NextTipButton", c().NextTipButton, {5640, 120, 1215, 375}, "&Next Tip"},
        {"PrevTipButton", c().PrevTipButton, {5640, 600, 1215, 375}, "&Previous Tip"},
        {"RndTipButton", c().RndTipButton, {5640, 1200, 1215, 375}, "&Random Tip"},
        {"OKButton", c().OKButton, {5640, 1800, 1215, 375}, "Go Back"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // A widget's geometry is relative to its parent, so the Label1 and TipText rows are
        // measured from the corner of Picture1 and the buttons from their own parent. The table is
        // in twips and is converted to pixels here.
        EXPECT_EQ(p.w->geometry(), twips(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
        // Rows with a null caption are checked for position only; the text of TipText depends on
        // the file.
        if (p.caption) {
            // A captioned row that is not a button is cast to Label without a check, so a new row
            // with a caption must be one or the other. Button texts are compared with their &
            // shortcut marks.
            if (auto* b = qobject_cast<QAbstractButton*>(p.w))
                EXPECT_EQ(b->text(), QString::fromLatin1(p.caption));
            else
                EXPECT_EQ(static_cast<Label*>(p.w)->caption(), QString::fromLatin1(p.caption));
        }
    }
    EXPECT_EQ(c().Label1->parentWidget(), c().Picture1);
    EXPECT_EQ(c().TipText->parentWidget(), c().Picture1);
    EXPECT_TRUE(c().TipText->wordWrap());
    // One button is both default and cancel, so Enter and Esc both go back.
    EXPECT_EQ(tips().window()->defaultButton(), c().OKButton);
    EXPECT_EQ(tips().window()->cancelButton(), c().OKButton);
}

TEST_F(TipsTest, NextPreviousAndRandomOverThreeTips)
{
    writeFile(QStringLiteral("TIPS.TXT"), "first\r\nsecond\r\nthird\r\n");
    openAoE();
    EXPECT_EQ(tips().TipFile, folder() + QStringLiteral("/TIPS.TXT"));
    EXPECT_EQ(tips().Tips, (QStringList{"first", "second", "third"}));
    EXPECT_EQ(shown(), QStringLiteral("That first"));

    struct Step {
        const char* button;
        int tip;
    };
    // Used up by the three Random steps in this order: 0.5 times three is 1.5, giving tip 2, then
    // 0.0 gives 1 and 0.99 gives 3.
    rng().inject({0.5, 0.0, 0.99});
    // Each row starts from the tip the row before left, beginning at tip 1, so the rows cannot be
    // reordered on their own. The first Previous wraps to 3 and the Next after it wraps back to 1.
    const Step steps[] = {
        {"Previous", 3}, {"Next", 1},   {"Next", 2},   {"Next", 3}, {"Next", 1},
        {"Previous", 3}, {"Random", 2}, {"Random", 1}, {"Random", 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        const QString b = QString::fromLatin1(s.button);
        if (b == u"Next")
            QTest::mouseClick(c().NextTipButton, Qt::LeftButton);
        else if (b == u"Previous")
            QTest::mouseClick(c().PrevTipButton, Qt::LeftButton);
        else
            QTest::mouseClick(c().RndTipButton, Qt::LeftButton);
        EXPECT_EQ(tips().CurrentTip, s.tip);
        // CurrentTip counts from 1 and the list from 0, hence the minus one.
        EXPECT_EQ(shown(), QStringLiteral("That ") + tips().Tips.at(s.tip - 1));
    }
    // Random picks from the generator without a reseed of its own.
    const int seeds = rng().randomizeCount();
    c().RndTipButton->click();
    // The injected values are spent by now, so only the range can be checked.
    EXPECT_GE(tips().CurrentTip, 1);
    EXPECT_LE(tips().CurrentTip, 3);
    EXPECT_EQ(rng().randomizeCount(), seeds);
}

TEST_F(TipsTest, FilesEditedAnywhereGiveTheSameTips)
{
    const QByteArray files[] = {
        "Villagers\r\n\r\nfish\r\n",
        "Villagers\n\nfish\n",
        "Villagers\r\rfish\r",
        "Villagers\r\n\nfish",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(QStringLiteral("TIPS.TXT"), bytes);
        openAoE();
        EXPECT_EQ(tips().Tips, (QStringList{"Villagers", "", "fish"}));
        c().NextTipButton->click();
        EXPECT_EQ(shown(), QStringLiteral("That "));  // an empty line is an empty tip
        // Unloading makes the next round start from a freshly loaded form instead of one already
        // showing the previous file.
        tips().Unload();
    }
}

TEST_F(TipsTest, TheCaptionChoosesTheFileInTheWorkingFolder)
{
    // The program folder holds files too; only the working folder counts.
    QDir(folder()).mkdir(QStringLiteral("work"));
    const QString work = folder() + QStringLiteral("/work");
    writeFile(QStringLiteral("TIPS.TXT"), "from the program folder\r\n");
    // The names differ in case from the TIPS.TXT and TIPS.TXX used elsewhere: a file is found
    // whatever its case, and TipFile then holds the name as it is on disk.
    writeFile(QStringLiteral("work/tips.txt"), "a game tip\r\nanother game tip\r\n");
    writeFile(QStringLiteral("work/Tips.Txx"), "an expansion tip\r\n");
    setWorkingFolder(work);

    openAoE();
    EXPECT_EQ(shown(), QStringLiteral("That a game tip"));
    EXPECT_EQ(tips().TipFile, work + QStringLiteral("/tips.txt"));

    // The form is still loaded here, so a new caption followed by Show must be enough to switch
    // files.
    open(QStringLiteral("RoR Tips"));
    EXPECT_EQ(shown(), QStringLiteral("That an expansion tip"));
    c().NextTipButton->click();
    EXPECT_EQ(shown(), QStringLiteral("That an expansion tip"));  // the expansion's tips only
    EXPECT_EQ(tips().Tips.size(), 1);

    // Started from another folder: not found.
    QDir(folder()).mkdir(QStringLiteral("elsewhere"));
    // The parent folder still holds a TIPS.TXT, so the message also proves there is no fallback to
    // it. With nothing found, the path shows the name in capitals.
    setWorkingFolder(folder() + QStringLiteral("/elsewhere"));
    openAoE();
    EXPECT_EQ(shown(), QStringLiteral("That ") + folder() + QStringLiteral("/elsewhere/TIPS.TXT was not found ?"));
}

TEST_F(TipsTest, AMissingFileIsToldAndTheButtonsDoNothing)
{
    open(QStringLiteral("RoR Tips"));
    EXPECT_EQ(shown(), QStringLiteral("That ") + folder() + QStringLiteral("/TIPS.TXX was not found ?"));
    EXPECT_TRUE(tips().Tips.isEmpty());
    // Taken after opening, so that only a reseed caused by the clicks could change it.
    const int seeds = rng().randomizeCount();
    for (CommandButton* b : {c().NextTipButton, c().PrevTipButton, c().RndTipButton})
        b->click();
    EXPECT_EQ(shown(), QStringLiteral("That ") + folder() + QStringLiteral("/TIPS.TXX was not found ?"));
    EXPECT_EQ(rng().randomizeCount(), seeds);
    // The news is given in the tip label itself, not in a message box.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(TipsTest, FilesWithoutTipsShowAClearLine)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool directory;
        QString line;
    };
    const QString path = folder() + QStringLiteral("/TIPS.TXT");
    // The binary row needs its explicit length of 18, as the bytes contain zeros and a plain
    // literal would end at the first one, after seven bytes. It also holds a CR LF, so splitting
    // alone would have made tips of it.
    const Case cases[] = {
        {"zero length", "", false, QStringLiteral("That ") + path + QStringLiteral(" holds no tips yet: it is empty.")},
        {"binary", QByteArray("GIF89a\x01\x00\x01\x00\x00\xff\x00,\r\n\x00\x00", 18), false,
         QStringLiteral("That ") + path + QStringLiteral(" is not a text file, so it holds no tips.")},
        {"a folder of that name", {}, true, QStringLiteral("That ") + path + QStringLiteral(" was not found ?")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The previous round may have left a file or a folder under this name, so both removals
        // are tried and the one that does not apply simply fails.
        QFile::remove(path);
        QDir(folder()).rmdir(QStringLiteral("TIPS.TXT"));
        if (k.directory)
            QDir(folder()).mkdir(QStringLiteral("TIPS.TXT"));
        else
            writeFile(QStringLiteral("TIPS.TXT"), k.bytes);
        openAoE();
        EXPECT_EQ(shown(), k.line);
        EXPECT_TRUE(tips().Tips.isEmpty());
        for (CommandButton* b : {c().NextTipButton, c().PrevTipButton, c().RndTipButton})
            b->click();
        EXPECT_EQ(shown(), k.line);
        EXPECT_TRUE(boxes().empty());
        tips().Unload();
    }
}

TEST_F(TipsTest, TipsAreShownAsPlainText)
{
    writeFile(QStringLiteral("TIPS.TXT"), "<b>bold</b> and <img src=\"bmps/x.gif\"> stay as typed &amp;\r\n");
    openAoE();
    // Qt's automatic text format would take the tags for markup, turning the bold on and dropping
    // the img tag from the text.
    EXPECT_EQ(c().TipText->textFormat(), Qt::PlainText);
    EXPECT_EQ(shown(), QStringLiteral("That <b>bold</b> and <img src=\"bmps/x.gif\"> stay as typed &amp;"));
}

TEST_F(TipsTest, EveryActivationReadsTheFileAgainAndShowsTipOne)
{
    writeFile(QStringLiteral("TIPS.TXT"), "one\r\ntwo\r\n");
    openAoE();
    c().NextTipButton->click();
    EXPECT_EQ(shown(), QStringLiteral("That two"));
    const int seeds = rng().randomizeCount();

    // The player switches to the main screen, edits the file, and comes back.
    form<OpstartForm>().activate();
    writeFile(QStringLiteral("TIPS.TXT"), "changed\r\ntwo\r\nthree\r\n");
    // Activated directly, without setting the caption or calling Show, so the reading must hang on
    // activation itself. The window was on tip 2 and has to return to tip 1.
    tips().activate();
    EXPECT_EQ(tips().CurrentTip, 1);
    EXPECT_EQ(shown(), QStringLiteral("That changed"));
    EXPECT_EQ(tips().Tips.size(), 3);
    EXPECT_EQ(rng().randomizeCount(), seeds + 1);  // reseeded on each reading
}

TEST_F(TipsTest, BackgroundAndCursorsOnActivation)
{
    writeFile(QStringLiteral("TIPS.TXT"), "a tip\r\n");
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        setMultipleCursors(on);
        openAoE();
        // Equal cache keys mean that both forms share the same picture data, not merely pictures
        // that look alike.
        EXPECT_EQ(tips().picture().cacheKey(), form<OpstartForm>().picture().cacheKey());
        // The window shows the plain arrow just when multiple cursors are off; the buttons then
        // fall back to the arrow too.
        EXPECT_EQ(showsArrow(tips().window()), !on);
        for (CommandButton* b : {c().NextTipButton, c().PrevTipButton, c().RndTipButton, c().OKButton})
            EXPECT_EQ(b->cursor().shape(), on ? aboutButtonCursor().shape() : Qt::ArrowCursor);
        tips().Unload();
    }
}

TEST_F(TipsTest, GoBackEnterAndEscCloseTheWindow)
{
    writeFile(QStringLiteral("TIPS.TXT"), "a tip\r\n");
    openAoE();
    QTest::mouseClick(c().OKButton, Qt::LeftButton);
    EXPECT_FALSE(tips().isLoaded());
    // Each key closes the window, so it is opened again for every round.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        openAoE();
        QTest::keyClick(tips().window(), key);
        EXPECT_FALSE(tips().isLoaded()) << key;
    }
    EXPECT_FALSE(programEnded());

    // In a quick start closing it ends the program.
    form<OpstartForm>().Hide();
    // Caption and Show are called by hand because openAoE would bring the main screen back, and
    // this case needs it hidden.
    tips().setCaption(QStringLiteral("AoE Tips"));
    tips().Show();
    tips().window()->close();
    EXPECT_TRUE(programEnded());
}

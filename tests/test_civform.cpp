// The civilization description window, opened by a right or middle press on
// a civilization of the Chooser.
#include "testsupport.h"

#include "app/opstartform.h"
#include "chooser/civform.h"
#include "chooser/hoofdform.h"
#include "core/civavailability.h"
#include "core/civdescriptions.h"
#include "core/textcodec.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace tw;

namespace {

// Starts with OpstartForm and the Chooser shown. The description window is left alone, so a test
// can look at it untouched or open it with pressCiv.
class CivFormTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form<OpstartForm>().Show();
        form<HoofdForm>().Show();
    }

    // Every civilization picture: JPEG ones 40 x 30, GIF ones 1 x 1.
    void allPictures()
    {
        QStringList files;
        for (int c = 0; c < kCivilizationCount; ++c) {
            const QString ext = civPictureExtension(c);
            // An entry reads target=source: the picture to make in the bmps folder, then the
            // sample it is made from, as in "Assyrian.jpg=valid.jpg".
            files << civilizationName(c) + ext + (ext == u".jpg" ? QStringLiteral("=valid.jpg") : QStringLiteral("=valid.gif"));
        }
        makeBmps(files);
    }

    // A press on a civilization; the Chooser is the active window when it is pressed.
    void pressCiv(int civ, Qt::MouseButton button = Qt::RightButton)
    {
        form<HoofdForm>().activate();
        OptionButton* b = form<HoofdForm>().ui().CivCheck(civ);
        // A press without a release, because the description has to open on the press already. A
        // test that needs a whole click adds the release itself.
        QTest::mousePress(b, button, {}, QPoint(6, b->height() / 2));
    }

    CivForm& civ() { return form<CivForm>(); }
    CivFormControls& ui() { return civ().ui(); }
};

} // namespace

// Reads the controls without opening the window, so these are the values before a press has filled
// them. Positions are relative to the parent, which is why the parents of CivImage and WhatItem
// are checked too.
TEST_F(CivFormTest, DesignState)
{
    CivFormControls& c = ui();
    EXPECT_EQ(civ().caption(), QString());
    EXPECT_FALSE(civ().visible());
    EXPECT_EQ(civ().window()->size(), twipsSize(8865, 7185));
    EXPECT_EQ(c.CivFrame->title(), QStringLiteral("Civs Expansion"));
    EXPECT_EQ(c.CivFrame->geometry(), twips(5760, 120, 3015, 2655));
    EXPECT_EQ(c.CivImage->parentWidget(), c.CivFrame);
    EXPECT_EQ(c.CivImage->geometry(), twips(120, 360, 2805, 2055));
    EXPECT_FALSE(c.CivImage->stretch());
    EXPECT_EQ(c.Frame1->title(), QString());
    EXPECT_EQ(c.Frame1->geometry(), twips(120, 120, 5535, 2655));
    EXPECT_EQ(c.WhatItem->parentWidget(), c.Frame1);
    EXPECT_EQ(c.WhatItem->geometry(), twips(120, 240, 5295, 2295));
    EXPECT_EQ(c.WhatItem->caption(), QString());
    EXPECT_EQ(foreColorIndex(c.WhatItem), Black);
    EXPECT_EQ(c.StoryText->geometry(), twips(120, 2880, 5535, 4215));
    EXPECT_TRUE(c.StoryText->isReadOnly());
    // Before a press the box already holds the Yamato history, index 15. The unloading test uses
    // this text as the sign of a fresh window.
    EXPECT_EQ(c.StoryText->text(), civHistoryText(15));
    EXPECT_TRUE(c.StoryText->text().startsWith(QStringLiteral("Yamato culture (300 to 800 AD)\r\n\r\n")));
    EXPECT_EQ(c.Command1->geometry(), twips(6960, 6240, 855, 855));
    EXPECT_EQ(c.GoBack->geometry(), twips(7920, 6240, 855, 855));
    EXPECT_EQ(c.Command1->text(), QString());
    EXPECT_EQ(civ().window()->cancelButton(), c.GoBack);
}

TEST_F(CivFormTest, ARightPressDescribesEachCivilization)
{
    allPictures();
    // The window stays open from one press to the next, so a caption, bonus text, history or
    // picture that was not replaced shows up on the following civilization.
    for (int i = 0; i < kCivilizationCount; ++i) {
        const QString name = civilizationName(i);
        SCOPED_TRACE(name.toStdString());
        pressCiv(i);
        EXPECT_TRUE(civ().visible());
        EXPECT_EQ(civ().caption(), name + civTitleSuffix(i));
        EXPECT_EQ(ui().CivFrame->title(), name + QStringLiteral(" Expansion"));
        EXPECT_EQ(ui().WhatItem->caption(), civBonusText(i));
        EXPECT_EQ(ui().StoryText->text(), civHistoryText(i));
        EXPECT_TRUE(ui().CivImage->isVisible());
        // The picture type of the table: our JPEG is 40 x 30, our GIF 1 x 1.
        EXPECT_EQ(ui().CivImage->picture().width(), civPictureExtension(i) == u".jpg" ? 40 : 1);
        // With stretch off the control takes the size of its picture, whatever its design size
        // was.
        EXPECT_EQ(ui().CivImage->size(), ui().CivImage->picture().size());
        EXPECT_TRUE(boxes().empty());
    }
    EXPECT_EQ(civ().caption(), QStringLiteral("Yamato (Fast Civilization)"));
    pressCiv(11);
    EXPECT_EQ(civ().caption(), QStringLiteral("Phoenician (Fast / Slow Civilization)"));
    pressCiv(10);
    EXPECT_EQ(civ().caption(), QStringLiteral("Persian (Slow Civilization)"));
    pressCiv(0);
    EXPECT_EQ(ui().WhatItem->caption(), QStringLiteral("+40% Archery Range unit fire rate.\n\rVillagers 30% faster."));
    // The caption keeps the stored line feed and carriage return, while the label's text has a
    // single line feed for the pair.
    EXPECT_EQ(ui().WhatItem->text(), QStringLiteral("+40% Archery Range unit fire rate.\nVillagers 30% faster."));
}

TEST_F(CivFormTest, TheMiddleButtonOpensItTooAndTheLeftOneOnlyChooses)
{
    allPictures();
    pressCiv(3, Qt::LeftButton);
    EXPECT_FALSE(civ().isLoaded() && civ().visible());
    QTest::mouseRelease(form<HoofdForm>().ui().CivCheck(3), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(form<HoofdForm>().ui().CivCheck(3)->value());
    pressCiv(3, Qt::MiddleButton);  // already chosen: nothing changes, it stays selected
    EXPECT_TRUE(civ().visible());
    EXPECT_EQ(civ().caption(), QStringLiteral("Choson (Slow Civilization)"));
    EXPECT_TRUE(form<HoofdForm>().ui().CivCheck(3)->value());
    pressCiv(6, Qt::RightButton);  // boxes change: none stays selected
    for (int i = 0; i < kCivilizationCount; ++i)
        EXPECT_FALSE(form<HoofdForm>().ui().CivCheck(i)->value()) << i;
    EXPECT_EQ(civ().caption(), QStringLiteral("Hittite (Slow Civilization)"));
}

// Histories reach the box in two ways: for some the press writes the text, for five the activation
// of the window does. A marker put in the box tells them apart: it survives going to the Chooser
// and back in the first case and is overwritten in the second.
TEST_F(CivFormTest, FiveHistoriesAreWrittenOnEveryActivationTheOthersKeepTheirText)
{
    allPictures();
    pressCiv(1);  // Babylonian: written by the press
    ui().StoryText->setText(QStringLiteral("scrolled"));
    form<HoofdForm>().activate();
    civ().activate();
    EXPECT_EQ(ui().StoryText->text(), QStringLiteral("scrolled"));

    pressCiv(15);  // with the window open: Yamato's initial text comes back
    EXPECT_EQ(ui().StoryText->text(), civHistoryText(15));

    for (int i : {0, 2, 7, 9, 12}) {
        SCOPED_TRACE(civilizationName(i).toStdString());
        // Puts a different history in the box first, so that the press that follows starts from
        // the same state in each round.
        pressCiv(1);
        pressCiv(i);
        EXPECT_EQ(ui().StoryText->text(), civHistoryText(i));
        ui().StoryText->setText(QStringLiteral("scrolled"));
        form<HoofdForm>().activate();
        civ().activate();
        EXPECT_EQ(ui().StoryText->text(), civHistoryText(i));
        EXPECT_EQ(ui().StoryText->verticalScrollBar()->value(), 0);
    }

    // The press writes nothing for them: an error before the window shows
    // leaves the earlier text.
    pressCiv(1);
    ui().StoryText->setText(QStringLiteral("earlier"));
    // Replaces the good picture with one that cannot be decoded. The press then fails after
    // setting the frame title but before the window is activated, so the marker stays; had the
    // press itself written the Assyrian history, the marker would be gone.
    writeFile(QStringLiteral("bmps/Assyrian.jpg"), QByteArray("not a picture"));
    pressCiv(0);
    EXPECT_EQ(ui().StoryText->text(), QStringLiteral("earlier"));
    EXPECT_EQ(ui().CivFrame->title(), QStringLiteral("Assyrian Expansion"));
}

TEST_F(CivFormTest, AMissingPictureIsReportedAndTheWindowShowsWithoutIt)
{
    pressCiv(5);  // no bmps folder
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Picture was not found"));
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
    EXPECT_TRUE(civ().visible());
    EXPECT_FALSE(ui().CivImage->isVisible());
    EXPECT_EQ(civ().caption(), QStringLiteral("Greek (Slow Civilization)"));
    EXPECT_EQ(ui().WhatItem->caption(), civBonusText(5));
    EXPECT_EQ(ui().StoryText->text(), civHistoryText(5));

    // The folder is still missing, so this press reports a second box; the Sumerian one below
    // makes three.
    pressCiv(2);  // activation still writes the history
    EXPECT_EQ(ui().StoryText->text(), civHistoryText(2));

    // Now the folder exists but holds no Sumerian picture, so the message changes from path to
    // file.
    makeBmps({QStringLiteral("Minoan.jpg=valid.jpg")});
    pressCiv(14);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[2].text, QStringLiteral("Error: File not found"));
    EXPECT_FALSE(ui().CivImage->isVisible());
    pressCiv(8);  // window still open: the picture shows again
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_TRUE(ui().CivImage->isVisible());
    EXPECT_EQ(ui().CivImage->picture().width(), 40);
}

TEST_F(CivFormTest, APictureThatDoesNotDecodeIsAnUnexpectedErrorAndShowsNothing)
{
    makeBmps({QStringLiteral("Roman.gif=corrupt.gif"), QStringLiteral("Egyptian.jpg=valid.jpg"),
              QStringLiteral("Shang.jpg=corrupt.jpg")});
    // A damaged picture is handled differently from a missing one: the box is the general error,
    // and a window that was closed stays closed instead of opening without its picture.
    pressCiv(12);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Tornwick"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
    EXPECT_FALSE(civ().visible());

    pressCiv(4);
    ASSERT_TRUE(civ().visible());
    // Equal cache keys mean the same pixmap, so this key can prove later that the failed Shang
    // press left the Egyptian picture in place.
    const qint64 egyptian = ui().CivImage->picture().cacheKey();
    pressCiv(13);
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(civ().visible());  // stays open with the new texts and the previous picture
    EXPECT_EQ(civ().caption(), QStringLiteral("Shang (Fast Civilization)"));
    EXPECT_EQ(ui().StoryText->text(), civHistoryText(13));
    EXPECT_EQ(ui().CivImage->picture().cacheKey(), egyptian);
    EXPECT_TRUE(ui().CivImage->isVisible());
}

TEST_F(CivFormTest, TheQuestionMarkShowsTheFastCivilizationsNote)
{
    ui().Command1->click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Fast Civilizations..."));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(boxes()[0].text, fastCivilizationsNote());
    const QStringList lines = boxes()[0].text.split(QStringLiteral("\n\r"));
    EXPECT_EQ(lines.size(), 12);  // nine lines, two empty ones, nothing after the last break
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[6], QString());
    EXPECT_EQ(lines[11], QString());
    // Each pair of characters must count as one break: twelve parts have eleven breaks between
    // them, where turning both characters into line feeds would give 22.
    EXPECT_EQ(shownLineBreaks(boxes()[0].text).count(u'\n'), 11);
}

TEST_F(CivFormTest, AfterTheNoteEscClosesThisWindowAndTheChooserKeepsItsTicks)
{
    allPictures();
    HoofdControls& chooser = form<HoofdForm>().ui();
    chooser.boxAt(1)->setValue(true);
    pressCiv(0);
    ASSERT_TRUE(civ().visible());
    // Window activation arrives as an event, so the queue is run before the active window is asked
    // for.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), civ().window());
    ui().Command1->click();
    ASSERT_EQ(boxes().size(), 1u);
    // As the note goes, the window manager hands the Chooser the focus.
    form<HoofdForm>().window()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), civ().window());
    EXPECT_EQ(Form::activeForm(), &civ());

    // The key goes to whichever window is active, so if the Chooser had kept the focus, Esc would
    // reach it and this window would stay loaded.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
    EXPECT_FALSE(civ().isLoaded());
    EXPECT_TRUE(form<HoofdForm>().visible());
    EXPECT_TRUE(chooser.boxAt(1)->value());
}

TEST_F(CivFormTest, EscTheHandAndTheCloseBoxUnloadIt)
{
    allPictures();
    for (int way = 0; way < 3; ++way) {
        pressCiv(1);
        ASSERT_TRUE(civ().visible());
        if (way == 0)
            QTest::keyClick(civ().window(), Qt::Key_Escape);
        else if (way == 1)
            ui().GoBack->click();
        else
            civ().window()->close();
        EXPECT_FALSE(civ().isLoaded()) << way;
        EXPECT_TRUE(form<HoofdForm>().visible()) << way;
        EXPECT_FALSE(programEnded()) << way;
        // The last history shown was the Babylonian one, so finding Yamato again means that
        // unloading dropped the old contents and the next use starts afresh.
        EXPECT_EQ(ui().StoryText->text(), civHistoryText(15)) << way;  // design state again
        EXPECT_EQ(ui().CivFrame->title(), QStringLiteral("Civs Expansion"));
    }
}

TEST_F(CivFormTest, ActivationCopiesTheBackgroundAndAppliesTheCursorRule)
{
    allPictures();
    pressCiv(4);
    // The same cache key as the main screen means that the background is that very picture, not
    // just one that looks alike.
    EXPECT_EQ(civ().picture().cacheKey(), mainScreenPicture().cacheKey());
    EXPECT_FALSE(showsArrow(civ().window()));
    EXPECT_FALSE(showsArrow(ui().GoBack));
    EXPECT_EQ(ui().GoBack->cursor().pixmap().cacheKey(), aboutButtonCursor().pixmap().cacheKey());
    // The cursor rule is applied on activation, so the window is unloaded and opened again to pick
    // up the changed setting.
    civ().Unload();
    setMultipleCursors(false);
    pressCiv(4);
    EXPECT_TRUE(showsArrow(civ().window()));
    EXPECT_TRUE(showsArrow(ui().Command1));
    EXPECT_TRUE(showsArrow(ui().GoBack));
}

TEST_F(CivFormTest, TheYamatoLinesFitTheTextBox)
{
    civ().Show();
    TextBox* box = ui().StoryText;
    // The width left for text is the viewport less the document margin on both sides. Counting
    // characters, as the Yamato wrapping test does, cannot show that a line fits, since 70 wide
    // letters take more room than 70 narrow ones.
    const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
    const QFontMetrics metrics(box->font());
    for (const QString& line : splitLines(civHistoryText(15)))
        EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
    // Runs only when TORNWICK_RENDER_DIR is set: it saves an image of the filled window there to
    // look at and checks nothing more.
    if (const QByteArray dir = qgetenv("TORNWICK_RENDER_DIR"); !dir.isEmpty()) {
        allPictures();
        pressCiv(15);
        civ().window()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/civform.png"));
    }
}

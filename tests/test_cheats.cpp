// The cheat window: both tables row by row, the scroll bar's maximum per
// caption, the cheat pictures beside the window, missing and broken pictures,
// closing; the tables' pictures against the bmps folder.
#include "testsupport.h"

#include "app/opstartform.h"
#include "core/bmpsfiles.h"
#include "core/cheattables.h"
#include "quickref/cheatdatabaseform.h"
#include "runtime/buildingsform.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using namespace tw;

namespace {

// The fixture drives the real windows: a test sets the cheat window's caption, shows it and moves
// the Scroller, then reads the two labels and the picture window. The caption decides which table
// the bar walks through, so it has to be set before the bar moves. The two labels and the picture
// window must agree on the same row after each change of the bar's value.
class CheatsTest : public test::ProgramTest {
protected:
    CheatDatabaseForm& cheats() { return form<CheatDatabaseForm>(); }
    CheatDatabaseFormControls& c() { return cheats().ui(); }
    Buildings& picture() { return form<Buildings>(); }

    // A bmps folder with every cheat picture in the spellings of the tables
    // (one 40 x 30 fixture; pictures are told apart by their content).
    void allPictures()
    {
        // Each entry has the form "name=fixture", which makeBmps turns into a file. Rows without a
        // picture are skipped, because their entry would have no file name before the equals sign.
        QStringList files;
        for (CheatSet set : {CheatSet::Game, CheatSet::Expansion})
            for (const CheatRow& r : cheatRows(set))
                if (!r.picture.isEmpty())
                    files << r.picture + QStringLiteral("=valid.jpg");
        makeBmps(files);
    }

    // An opener as the main screen's menu entry: caption, then show.
    void open(const QString& caption)
    {
        // The main screen is shown first because closing the cheat window ends the program when
        // the main screen is hidden. Tests that close or unload the window rely on this.
        form<OpstartForm>().Show();
        cheats().setCaption(caption);
        cheats().Show();
    }

    // The existence test comes first, so that picture() is not reached when there is no picture
    // window to ask.
    bool pictureShown() { return forms().exists<Buildings>() && picture().visible(); }

    // The picture window stands beside the cheat window and shows the whole
    // 40 x 30 picture.
    void expectPictureBeside()
    {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(pictureShown());
        EXPECT_EQ(picture().caption(), QStringLiteral("Picture of cheat:"));
        EXPECT_EQ(picture().top(), cheats().top());
        // Left edge, width and the gap of 100 are added in twips, then taken to pixels and back,
        // so that the expected value has the same rounding as a window that stands on whole
        // pixels.
        EXPECT_EQ(picture().left(), toTwips(px(cheats().left() + cheats().width() + 100)));
        // Image and window have the same size, so the picture is neither scaled nor cut, and no
        // margin is left around it.
        EXPECT_EQ(picture().ui().MyImage->size(), QSize(40, 30));
        EXPECT_EQ(picture().window()->size(), QSize(40, 30));
    }
};

} // namespace

TEST_F(CheatsTest, DesignStateAndLayout)
{
    // The window is loaded here but not shown and its caption is not changed, so the values below
    // are those it has before any opener or scroll change touches them.
    auto& k = c();
    EXPECT_EQ(cheats().caption(), QStringLiteral("Cheat Database"));
    EXPECT_EQ(cheats().window()->size(), twipsSize(5055, 2745));
    EXPECT_EQ(cheats().window()->pos(), twipsPoint(1365, 2430));
    EXPECT_FALSE(cheats().style().showInTaskbar);
    EXPECT_EQ(cheats().style().border, BorderStyle::FixedToolWindow);

    struct Place {
        const char* name;
        QWidget* w;
        QRect twips;
    };
    const Place places[] = {
        {"InstructionsLabel", k.InstructionsLabel, {120, 120, 4815, 495}},
        {"NoLabel", k.NoLabel, {120, 720, 1830, 375}},
        {"NoLabel1", k.NoLabel1, {2160, 720, 2895, 375}},
        {"CheatLabel(0)", k.CheatLabel(0), {120, 1200, 1830, 1095}},
        {"CheatLabel(1)", k.CheatLabel(1), {2160, 1200, 2895, 1095}},
        {"Scroller", k.Scroller, {120, 2400, 4815, 255}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // The table holds twips and geometry() holds pixels, hence the conversion before
        // comparing.
        EXPECT_EQ(p.w->geometry(), twips(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
        // The cast gives null for the Scroller, which skips the two label checks for it.
        if (auto* label = qobject_cast<Label*>(p.w)) {
            EXPECT_EQ(foreColor(label), QColor(255, 255, 0));
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(k.InstructionsLabel->caption(),
              QStringLiteral("Press 'Enter' in a game, enter one of the cheats on this page and press 'Enter' again."));
    EXPECT_TRUE(k.InstructionsLabel->alignment() & Qt::AlignLeft);
    // The instruction line shows whole, clear of the window's right edge as
    // of its left one.
    const QRect wrapped = k.InstructionsLabel->fontMetrics().boundingRect(
        QRect(QPoint(), k.InstructionsLabel->size()), Qt::TextWordWrap, k.InstructionsLabel->caption());
    // boundingRect wraps at the label's width but may return a rectangle taller than the one it
    // was given. A height beyond the label's would mean that the last line is cut off.
    EXPECT_LE(wrapped.height(), k.InstructionsLabel->height());
    // The right margin must be at least the left one. In twips the label runs from 120 to 120 +
    // 4815 = 4935 in a window 5055 wide, which leaves 120 on both sides.
    EXPECT_LE(k.InstructionsLabel->x() + wrapped.width(), cheats().window()->width() - k.InstructionsLabel->x());
    for (Label* l : {k.NoLabel, k.NoLabel1, k.CheatLabel(0), k.CheatLabel(1)})
        EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(k.NoLabel->caption(), QStringLiteral("Cheat :"));
    EXPECT_EQ(k.NoLabel1->caption(), QStringLiteral("Result Of Cheat :"));
    EXPECT_TRUE(k.NoLabel->underline());
    EXPECT_DOUBLE_EQ(k.NoLabel1->font().pointSizeF(), 14.25);
    EXPECT_EQ(k.CheatLabel(0)->caption(), QStringLiteral("DIEDIEDIE"));
    EXPECT_EQ(k.CheatLabel(1)->caption(), QStringLiteral("KILLS EVRYONE"));
    EXPECT_TRUE(k.CheatLabel(1)->wordWrap());
    EXPECT_EQ(k.Lijn(0)->ends(), QLine(2040, 720, 2040, 2280));
    EXPECT_EQ(k.Scroller->minimum(), 0);
    // The bar counts rows from 0, so the 25 rows of the game's table give 24.
    EXPECT_EQ(k.Scroller->maximum(), 24);
    EXPECT_EQ(k.Scroller->value(), 0);
    EXPECT_EQ(k.Scroller->orientation(), Qt::Horizontal);
    EXPECT_TRUE(showsArrow(k.Scroller));
}

TEST_F(CheatsTest, EveryRowOfBothTables)
{
    allPictures();
    const struct {
        const char* caption;
        CheatSet set;
        int rows;
    } tables[] = {
        {"AoE Cheats", CheatSet::Game, 25},
        {"RoR Cheats", CheatSet::Expansion, 6},
    };
    for (const auto& t : tables) {
        const QString caption = QString::fromLatin1(t.caption);
        EXPECT_EQ(cheatSetOf(caption), t.set);
        const std::vector<CheatRow>& rows = cheatRows(t.set);
        // The row count is asserted because the loop below indexes rows with it; a shorter table
        // would be read past its end.
        ASSERT_EQ(int(rows.size()), t.rows);
        open(caption);
        // Walk down from the last row, so that every row is a change.
        for (int i = t.rows; i-- > 0;) {
            const CheatRow& r = rows[std::size_t(i)];
            SCOPED_TRACE(std::string(t.caption) + " row " + std::to_string(i));
            // Qt reports no change when a bar is set to the value it already has. For rows above 0
            // the first call makes the change and the second does nothing; for row 0 the bar
            // passes through 1, so that the step to 0 is a change.
            c().Scroller->setValue(i == 0 ? 1 : i);
            c().Scroller->setValue(i);
            EXPECT_EQ(c().Scroller->maximum(), t.rows - 1);
            EXPECT_EQ(c().CheatLabel(0)->caption(), r.code);
            EXPECT_EQ(c().CheatLabel(1)->caption(), r.result);
            if (!r.picture.isEmpty())
                expectPictureBeside();
            else
                EXPECT_FALSE(pictureShown()) << "a row without a picture closes the picture window";
        }
        EXPECT_TRUE(boxes().empty());
        // Unloading makes the second table start with a newly loaded window instead of the first
        // table's last row.
        cheats().Unload();
    }
}

TEST(CheatTables, EachPictureIsTheBmpsPictureOfItsCheat)
{
    // This set runs across both tables for the check at the end, while codes starts anew for each
    // table, so a code may stand in both tables but not twice in one.
    QSet<QString> used;
    for (CheatSet set : {CheatSet::Game, CheatSet::Expansion}) {
        QSet<QString> codes;
        for (const CheatRow& r : cheatRows(set)) {
            SCOPED_TRACE(r.code.toStdString());
            EXPECT_FALSE(r.code.isEmpty());
            EXPECT_FALSE(r.result.isEmpty());
            EXPECT_FALSE(codes.contains(r.code)) << "a code stands once in its table";
            codes.insert(r.code);
            if (r.picture.isEmpty())
                continue;
            // The file the generator draws for this cheat, in the spelling the program opens.
            const BmpsFile* file = findBmpsFile(r.picture);
            // The lines below read through this pointer, so a missing file has to stop the test
            // here.
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->name, r.picture);
            EXPECT_EQ(file->kind, BmpsKind::Cheat);
            EXPECT_EQ(file->caption, r.code);
            used.insert(file->name);
        }
    }
    // No cheat picture of the folder is left without its row.
    for (const BmpsFile& f : bmpsFiles())
        if (f.kind == BmpsKind::Cheat)
            EXPECT_TRUE(used.contains(f.name)) << f.name.toStdString();
}

TEST_F(CheatsTest, TheExpansionsMaximumLowersAValueBeyondItsLastRow)
{
    allPictures();
    open(QStringLiteral("RoR Cheats"));
    // The bar still accepts 20 at this point. The change then sets the maximum to 5, and Qt pulls
    // the value down to 5 with it, so the labels must end on the last row and not on a row 20 that
    // the table lacks.
    c().Scroller->setValue(20);
    EXPECT_EQ(c().Scroller->maximum(), 5);
    EXPECT_EQ(c().Scroller->value(), 5);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("BIG MOMMA"));
    EXPECT_EQ(c().CheatLabel(1)->caption(), QStringLiteral("WOMAN IN CAR WITH ROCKETLAUNCHER"));
    expectPictureBeside();

    // Back to the game's table: the first change restores all 25 rows.
    open(QStringLiteral("AoE Cheats"));
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("BIG MOMMA"));  // nothing changes before a change
    // The maximum is still 5 here. Asking for 24 at once would be cut to 5, the present value, and
    // cause no change. The step to 4 fits the old range, brings in the game's maximum, and makes
    // 24 reachable.
    c().Scroller->setValue(4);
    EXPECT_EQ(c().Scroller->maximum(), 24);
    c().Scroller->setValue(24);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("KILL#"));
}

TEST_F(CheatsTest, TheArrowKeysStepThroughTheCheatsPastTheirPictures)
{
    allPictures();
    open(QStringLiteral("AoE Cheats"));
    c().Scroller->setFocus();
    // Row 8 stands just before MEDUSA, so one step right opens a picture and two steps left from
    // row 10 end on a row without one.
    c().Scroller->setValue(8);
    QTest::keyClick(c().Scroller, Qt::Key_Right);  // to MEDUSA, whose picture opens beside
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("MEDUSA"));
    ASSERT_TRUE(pictureShown());
    // keyClick sends the key straight to the Scroller, whichever window is active, so the later
    // key steps would not reveal a lost activation. This check does.
    EXPECT_EQ(Form::activeForm(), &cheats());  // the cheat window keeps the keyboard
    QTest::keyClick(c().Scroller, Qt::Key_Right);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("PHOTON MAN"));
    QTest::keyClick(c().Scroller, Qt::Key_Left);
    QTest::keyClick(c().Scroller, Qt::Key_Left);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("HARI KIRI"));
    EXPECT_FALSE(pictureShown());
}

TEST_F(CheatsTest, AnotherCaptionShowsNoTableAndNoPicture)
{
    allPictures();
    form<OpstartForm>().Show();
    cheats().Show();  // still "Cheat Database"
    // Row 9 of the game's table is MEDUSA, which has a picture. A silent fall back to that table
    // would therefore show in the labels and in the picture window.
    c().Scroller->setValue(9);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("DIEDIEDIE"));
    EXPECT_EQ(c().CheatLabel(1)->caption(), QStringLiteral("KILLS EVRYONE"));
    EXPECT_EQ(c().Scroller->maximum(), 24);
    EXPECT_FALSE(pictureShown());
}

TEST_F(CheatsTest, MissingOrBrokenPicturesCloseThePictureWindowSilently)
{
    struct Case {
        const char* name;
        bool folder;
        QStringList files;
    };
    const Case cases[] = {
        {"no bmps folder", false, {}},
        {"file missing", true, {QStringLiteral("medusa.jpg=valid.jpg")}},
        {"not a picture", true, {QStringLiteral("medusa.jpg=valid.jpg"), QStringLiteral("nuketrooper.jpg=corrupt.jpg")}},
        {"cut short", true, {QStringLiteral("medusa.jpg=valid.jpg"), QStringLiteral("nuketrooper.jpg=partial")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The folder is emptied between cases; otherwise a picture of an earlier case would hide
        // that this one lacks it.
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        if (k.folder) {
            makeBmps();
            for (const QString& f : k.files) {
                const QString name = f.section(u'=', 0, 0);
                if (f.endsWith(QStringLiteral("=partial"))) {
                    QFile full(fixture(QStringLiteral("valid.jpg")));
                    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
                    // The first 40 bytes are kept, so the file begins like a real picture and then
                    // breaks off.
                    writeFile(QStringLiteral("bmps/") + name, full.readAll().left(40));
                } else {
                    // Files are added one by one, and medusa.jpg from the earlier entry must stay,
                    // since row 9 is expected to show it.
                    makeBmps({f});
                }
            }
        }
        open(QStringLiteral("AoE Cheats"));
        // Where there is a folder, a picture is open before the move to row 10. The test thus
        // proves that a failed load closes the window, not merely that it opens none.
        c().Scroller->setValue(9);  // MEDUSA, shown where its picture is
        if (k.folder)
            expectPictureBeside();
        c().Scroller->setValue(10);  // PHOTON MAN, its picture missing or broken
        EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("PHOTON MAN"));
        EXPECT_EQ(c().CheatLabel(1)->caption(), QStringLiteral("GIVE YOU A NUKE TROOPER WITH LASER GUN"));
        EXPECT_FALSE(pictureShown());
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(cheats().visible());
        cheats().Unload();
    }
}

TEST_F(CheatsTest, TheExpansionOpenerShowsTheFirstRowBeforeAnyChange)
{
    allPictures();
    form<OpstartForm>().Show();
    // The click handler has to fill in row 0 itself: the bar stays at 0, so no change of value
    // does it.
    form<OpstartForm>().RoRCheats_Click();
    EXPECT_EQ(cheats().caption(), QStringLiteral("RoR Cheats"));
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("KING ARTHUR"));
    EXPECT_EQ(c().Scroller->value(), 0);
    expectPictureBeside();
    c().Scroller->setValue(1);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("GRANTLINKSPENCE"));
    EXPECT_FALSE(pictureShown());
}

TEST_F(CheatsTest, ActivationCopiesTheBackgroundAndAppliesTheCursorRule)
{
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        setMultipleCursors(on);
        open(QStringLiteral("AoE Cheats"));
        // Equal cache keys mean that both windows share one pixmap, which is stricter than having
        // pixels that look alike.
        EXPECT_EQ(cheats().picture().cacheKey(), form<OpstartForm>().picture().cacheKey());
        EXPECT_EQ(showsArrow(cheats().window()), !on);
        EXPECT_TRUE(showsArrow(c().Scroller));
        cheats().Unload();
    }
}

TEST_F(CheatsTest, TheWindowStaysAtItsPlace)
{
    open(QStringLiteral("AoE Cheats"));
    // The move is given in pixels and the checks read twips. Events are processed in between so
    // that the window can go back to its place.
    cheats().window()->move(10, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(cheats().left(), 1365);
    EXPECT_EQ(cheats().top(), 2430);
}

TEST_F(CheatsTest, ClosingClosesThePictureAndEndsAQuickStart)
{
    allPictures();
    for (bool mainShown : {true, false}) {
        SCOPED_TRACE(mainShown);
        // The flag is reset in each pass, so that it reports this closing and not an earlier one.
        resetProgramEnded();
        open(QStringLiteral("AoE Cheats"));
        // With the main screen hidden, the cheat window is what keeps the program going, as after
        // a quick start, so closing it must end the program.
        if (!mainShown)
            form<OpstartForm>().Hide();
        c().Scroller->setValue(9);
        ASSERT_TRUE(pictureShown());
        cheats().window()->close();
        EXPECT_EQ(programEnded(), !mainShown);
        if (mainShown) {
            EXPECT_FALSE(cheats().isLoaded());
            EXPECT_FALSE(picture().isLoaded());
        }
    }
}

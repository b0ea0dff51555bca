// The cheat window: both tables row by row, the scroll bar's maximum per
// caption, the cheat pictures beside the window, missing and broken pictures,
// closing.
#include "testsupport.h"

#include "app/opstartform.h"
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

struct Row {
    int value;
    const char* code;
    const char* result;
    const char* picture;  // "" for none
};

// The game's table, as the window must show it (spelling included).
const Row kGame[] = {
    {0, "DIEDIEDIE", "EVRYONE DIES AND YOU WIN THE GAME", ""},
    {1, "RESIGN", "YOU RESIGN", ""},
    {2, "REVEAL MAP", "SHOW THE ENTIRE MAP", ""},
    {3, "PEPPERONI PIZZA", "GIVE YOU 1.000 FOOD", ""},
    {4, "COINAGE", "GIVE YOU 1.000 GOLD", ""},
    {5, "QUARRY", "GIVE YOU 1.000 STONE", ""},
    {6, "WOODSTOCK", "GIVE YOU 1.000 WOOD", ""},
    {7, "NO FOG", "DISABLE THE FOG OF WAR", ""},
    {8, "HARI KIRI", "SUICIDE", ""},
    {9, "MEDUSA", "YOUR VILLAGERS ARE MEDUSA. WHEN KILLED THEY TRANSFORM INTO A HEAVY HORSE ARCHER THEN IN A HEAVY CATAPULT",
     "medusa.jpg"},
    {10, "PHOTON MAN", "GIVE YOU A NUKE TROOPER WITH LASER GUN", "nuketrooper.jpg"},
    {11, "GAIA", "YOU CONTROL THE ANIMALS", ""},
    {12, "FLYING DUTCHMAN", "JUGGERNAUGHTS ARE FLYING DUTCHMAN (THEY CAN GO ACROSS LAND)", "flyingdutchman.jpg"},
    {13, "STEROIDS", "VILLAGERS WORK FASTER - RESEARCHES ARE COMPLETED FASTER", ""},
    {14, "BIG BERTHA", "CATAPULTS HAVE INCREASED DAMAGA AREA / RANGE", ""},
    {15, "BIGDADDY", "GIVES YOU A MAN IN A CAR WITH A ROCKETLAUNCHER", "bigdaddy.jpg"},
    {16, "BLACK RIDER", "HEAVY HORSE ARCHERS ARE BLACKRIDERS. WHEN KILLED THEY TRANSFORM INTO HEAVY CATAPULTS",
     "blackrider.jpg"},
    {17, "DARK RAIN", "COMPOSITE BOWMAN ARE TREES WHEN NOT MOVING / SHOOTING AND THEY CAN GO ACROSS THE SEA",
     "darkrain.jpg"},
    {18, "HOME RUN", "YOU WIN THE GAME", ""},
    {19, "E=MC2 TROOPER", "GIVE YOU A NUKE TROOPER WITH VERY LONG RANGE", "emc2trooper.jpg"},
    {20, "ICBM", "BALLISTAS RANGE UPGRADED TO 100", ""},
    {21, "JACK BE NIMBLE", "CATAPULTS FIRE COWS AND VILLAGERS", "jackbenimble.jpg"},
    {22, "HOYOHOYO", "PRIESTS HAVE 600 HIT POINTS AND INCREASED SPEED", ""},
    {23, "CONTOL C (PRESS AT MAIN MENU)", "CREDITS WITH FUNNY BACKGROUNDSCREENS", ""},
    {24, "KILL#", "KILL PLAYER # (REPLACE # BY A NUMBER)", ""},
};

const Row kExpansion[] = {
    {0, "KING ARTHUR", "TRANSFORM BIRDS INTO DRAGONS", "dragon.jpg"},
    {1, "GRANTLINKSPENCE", "MAKES ALL ANIMALS 'KINGS'", ""},
    {2, "POW", "BABY ON BIKE WITH GUN", "pow.jpg"},
    {3, "CONVERT THIS!", "PRIEST WITH LIGHTNING AS WEAPON", "saint.jpg"},
    {4, "STORMBILLY", "ROBOT", "robot.jpg"},
    {5, "BIG MOMMA", "WOMAN IN CAR WITH ROCKETLAUNCHER", "BigMomma.gif"},
};

class CheatsTest : public test::ProgramTest {
protected:
    CheatDatabaseForm& cheats() { return form<CheatDatabaseForm>(); }
    CheatDatabaseFormControls& c() { return cheats().ui(); }
    Buildings& picture() { return form<Buildings>(); }

    // A bmps folder with every cheat picture in the spellings of the tables
    // (one 40 x 30 fixture; pictures are told apart by their content).
    void allPictures()
    {
        QStringList files;
        std::vector<Row> rows(std::begin(kGame), std::end(kGame));
        rows.insert(rows.end(), std::begin(kExpansion), std::end(kExpansion));
        for (const Row& r : rows)
            if (*r.picture)
                files << QString::fromLatin1(r.picture) + QStringLiteral("=valid.jpg");
        makeBmps(files);
    }

    // An opener as the main screen's menu entry: caption, then show.
    void open(const QString& caption)
    {
        form<OpstartForm>().Show();
        cheats().setCaption(caption);
        cheats().Show();
    }

    bool pictureShown() { return forms().exists<Buildings>() && picture().visible(); }

    // The picture window stands beside the cheat window and shows the whole
    // 40 x 30 picture.
    void expectPictureBeside()
    {
        ASSERT_TRUE(pictureShown());
        EXPECT_EQ(picture().caption(), QStringLiteral("Picture of cheat:"));
        EXPECT_EQ(picture().top(), cheats().top());
        EXPECT_EQ(picture().left(), toTwips(px(cheats().left() + cheats().width() + 100)));
        EXPECT_EQ(picture().ui().MyImage->size(), QSize(40, 30));
        EXPECT_EQ(picture().window()->size(), QSize(40, 30));
    }
};

} // namespace

TEST_F(CheatsTest, DesignStateAndLayout)
{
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
        {"InstructionsLabel", k.InstructionsLabel, {120, 120, 4935, 495}},
        {"NoLabel", k.NoLabel, {120, 720, 1830, 375}},
        {"NoLabel1", k.NoLabel1, {2160, 720, 2895, 375}},
        {"CheatLabel(0)", k.CheatLabel(0), {120, 1200, 1830, 1095}},
        {"CheatLabel(1)", k.CheatLabel(1), {2160, 1200, 2895, 1095}},
        {"Scroller", k.Scroller, {120, 2400, 4815, 255}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.w->geometry(), twips(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
        if (auto* label = qobject_cast<Label*>(p.w)) {
            EXPECT_EQ(foreColor(label), QColor(255, 255, 0));
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(k.InstructionsLabel->caption(),
              QStringLiteral("Press 'Enter' in a game, enter one of the cheats on this page and press 'Enter' again."));
    EXPECT_TRUE(k.InstructionsLabel->alignment() & Qt::AlignLeft);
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
    EXPECT_EQ(k.Scroller->maximum(), 24);
    EXPECT_EQ(k.Scroller->value(), 0);
    EXPECT_EQ(k.Scroller->orientation(), Qt::Horizontal);
    EXPECT_TRUE(showsArrow(k.Scroller));
}

TEST_F(CheatsTest, EveryRowOfBothTables)
{
    allPictures();
    struct Table {
        const char* caption;
        const Row* rows;
        std::size_t count;
        int maximum;
    };
    const Table tables[] = {
        {"AoE Cheats", kGame, std::size(kGame), 24},
        {"RoR Cheats", kExpansion, std::size(kExpansion), 5},
    };
    for (const Table& t : tables) {
        const QString caption = QString::fromLatin1(t.caption);
        EXPECT_EQ(int(cheatRows(cheatSetOf(caption)).size()), int(t.count));
        open(caption);
        // Walk down from the last row, so that every row is a change.
        for (std::size_t i = t.count; i-- > 0;) {
            const Row& r = t.rows[i];
            SCOPED_TRACE(std::string(t.caption) + " row " + std::to_string(r.value));
            c().Scroller->setValue(r.value == 0 ? 1 : r.value);
            c().Scroller->setValue(r.value);
            EXPECT_EQ(c().Scroller->maximum(), t.maximum);
            EXPECT_EQ(c().CheatLabel(0)->caption(), QString::fromLatin1(r.code));
            EXPECT_EQ(c().CheatLabel(1)->caption(), QString::fromLatin1(r.result));
            if (*r.picture)
                expectPictureBeside();
            else
                EXPECT_FALSE(pictureShown()) << "a row without a picture closes the picture window";
        }
        EXPECT_TRUE(boxes().empty());
        cheats().Unload();
    }
}

TEST_F(CheatsTest, TheExpansionsMaximumLowersAValueBeyondItsLastRow)
{
    allPictures();
    open(QStringLiteral("RoR Cheats"));
    c().Scroller->setValue(20);
    EXPECT_EQ(c().Scroller->maximum(), 5);
    EXPECT_EQ(c().Scroller->value(), 5);
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("BIG MOMMA"));
    EXPECT_EQ(c().CheatLabel(1)->caption(), QStringLiteral("WOMAN IN CAR WITH ROCKETLAUNCHER"));
    expectPictureBeside();

    // Back to the game's table: the first change restores all 25 rows.
    open(QStringLiteral("AoE Cheats"));
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("BIG MOMMA"));  // nothing changes before a change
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
    c().Scroller->setValue(8);
    QTest::keyClick(c().Scroller, Qt::Key_Right);  // to MEDUSA, whose picture opens beside
    EXPECT_EQ(c().CheatLabel(0)->caption(), QStringLiteral("MEDUSA"));
    ASSERT_TRUE(pictureShown());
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
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        if (k.folder) {
            makeBmps();
            for (const QString& f : k.files) {
                const QString name = f.section(u'=', 0, 0);
                if (f.endsWith(QStringLiteral("=partial"))) {
                    QFile full(fixture(QStringLiteral("valid.jpg")));
                    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
                    writeFile(QStringLiteral("bmps/") + name, full.readAll().left(40));
                } else {
                    makeBmps({f});
                }
            }
        }
        open(QStringLiteral("AoE Cheats"));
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
        EXPECT_EQ(cheats().picture().cacheKey(), form<OpstartForm>().picture().cacheKey());
        EXPECT_EQ(showsArrow(cheats().window()), !on);
        EXPECT_TRUE(showsArrow(c().Scroller));
        cheats().Unload();
    }
}

TEST_F(CheatsTest, TheWindowStaysAtItsPlace)
{
    open(QStringLiteral("AoE Cheats"));
    cheats().window()->move(10, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(cheats().window()->pos(), twipsPoint(1365, 2430));
}

TEST_F(CheatsTest, ClosingClosesThePictureAndEndsAQuickStart)
{
    allPictures();
    for (bool mainShown : {true, false}) {
        SCOPED_TRACE(mainShown);
        resetProgramEnded();
        open(QStringLiteral("AoE Cheats"));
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

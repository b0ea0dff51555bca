// The gathering-speed window: its place beside the information window on
// the Villager, the rates of the described civilization, the hover
// sentences, its cursors and what its pictures open and its closing closes.
#include "printqt.h"
#include "testsupport.h"

#include "app/opstartform.h"
#include "chooser/hoofdform.h"
#include "core/civcontext.h"
#include "core/gatheringrates.h"
#include "reference/fulltechtree.h"
#include "reference/fulltechtreemenu.h"
#include "reference/gatheringratesform.h"
#include "reference/infoform.h"
#include "reference/resourcesform.h"
#include "reference/showinfo.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QTest>

using namespace tw;
using gathering::Rate;

namespace {

// The windows are looked up by type at the moment of each call and no reference is kept in the
// fixture, so a test can open the Villager again and go on using the same helpers.
class GatheringTest : public test::ProgramTest {
protected:
    GatheringRatesForm& gathering() { return form<GatheringRatesForm>(); }
    GatheringRatesFormControls& ui() { return gathering().ui(); }
    InfoForm& info() { return form<InfoForm>(); }

    // The tree marked for civ, then a click on its Villager (screen 3). The
    // tree's first screen is then hidden so that it lies under no mouse move.
    void villagerFromTree(const QString& civ)
    {
        // The tree is reset and marked before the click, because the click opens the Villager page
        // at once and the page takes its civilization from what the tree says at that moment.
        resetTreeFrames();
        markTreeFor(civ);
        treeScreen(3).InfImage_Click(10);
        form<FullTechTree>().Hide();
    }
    // The Chooser with civ selected (its caption padded as the Chooser pads
    // it) and its has-item box set, then the Villager.
    void villagerFromChooser(const QString& civ, bool has)
    {
        auto& h = form<HoofdForm>().ui();
        // A name that is not in the list gives -1, which must not reach CivCheck. The assertion
        // leaves only this helper, so the calling test would go on with the window it had before.
        const int i = int(info::civilizations().indexOf(civ));
        ASSERT_GE(i, 0);
        h.CivCheck(i)->setText(civ + QStringLiteral("          "));
        h.CivCheck(i)->setValue(true);
        // The box decides whether the selected civilization counts: with it unticked the Egyptians
        // are described as the normal villager, gold 0.45, and with it ticked gold is 0.65.
        h.HebbenCheck->setValue(has);
        ShowInfoVillager();
    }
    QString zeg() { return ui().ZegLabel->caption(); }
    // A mouse move over w, at a point given in w's twips.
    void hover(QWidget* w, int x, int y) { QTest::mouseMove(w, twipsPoint(x, y)); }
};

// Only the rates that differ from the design are given. Aggregate initialization fills the rest
// with nullptr, so {nullptr, "0.65"} changes Stone alone and {} changes nothing.
struct CivRates {
    const char* civ;
    const char* rates[7];  // Wood, Stone, Gold, Berrie, Hunt, Fish, Farm; nullptr: the design rate
};

// The order has to be that of gathering::kRates, since the rates test reads both arrays and the
// civilization's own row with the same index.
const char* const kDesign[7] = {"0.56", "0.45", "0.45", "0.45", "0.45", "0.60", "0.40"};

TEST_F(GatheringTest, OpensBesideTheVillagerAndGoesWithTheNextSubject)
{
    villagerFromTree(QStringLiteral("Gaia"));
    ASSERT_TRUE(gathering().visible());
    EXPECT_EQ(gathering().window()->geometry().topLeft(), twipsPoint(135, 825));
    EXPECT_EQ(gathering().scaleWidth(), 4680);
    EXPECT_EQ(gathering().scaleHeight(), 5880);
    EXPECT_TRUE(info().visible());
    // The gathering window's inside begins at 135 and is 4680 wide, so it ends at 4815 twips. The
    // information window at 4890 therefore starts to the right of it instead of at its usual 2610.
    EXPECT_EQ(info().left(), 4890);
    EXPECT_EQ(info().top(), 495);
    EXPECT_EQ(gathering().caption(), QStringLiteral("Gathering speed for a normal villager"));
    EXPECT_EQ(ui().ZegLabel->caption(), QString());
    EXPECT_TRUE(boxes().empty());

    // Each opening loads the window afresh.
    hover(ui().WoodLabel, 100, 100);
    // The sentence must be there first, or finding the label empty after the second opening would
    // prove nothing.
    ASSERT_FALSE(zeg().isEmpty());
    ShowInfoVillager();
    EXPECT_TRUE(gathering().visible());
    EXPECT_EQ(zeg(), QString());
    // The information window goes to a fixed place. A shift of 165 twips up from wherever it stood
    // would have turned 660 into 495 the first time and into 330 here.
    EXPECT_EQ(info().top(), 495);

    ShowInfoHoplite();
    // The window has to be unloaded and not just hidden, and the information window returns to
    // 2610, 660, the place it has when it stands alone.
    EXPECT_FALSE(gathering().isLoaded());
    EXPECT_EQ(info().left(), 2610);
    EXPECT_EQ(info().top(), 660);
}

// A rate stated in the table is expected in light blue and a design rate in black, so the colour
// tells the player which numbers are the civilization's own. Greek and Yamato change no rate but
// still get their name in the caption.
TEST_F(GatheringTest, RatesAndCaptionFollowTheDescribedCivilization)
{
    const CivRates cases[] = {
        {"Gaia", {}},
        {"Babylonian", {nullptr, "0.65"}},
        {"Egyptian", {nullptr, nullptr, "0.65"}},
        {"Persian", {nullptr, nullptr, nullptr, nullptr, "0.75"}},
        {"Phoenician", {"0.76"}},
        {"Palmyran", {"0.76", "0.65", "0.65", "0.65", "0.65", "0.80", "0.45"}},
        {"Greek", {}},
        {"Yamato", {}},
    };
    for (const CivRates& c : cases) {
        const QString civ = QString::fromLatin1(c.civ);
        villagerFromTree(civ);
        SCOPED_TRACE(c.civ);
        ASSERT_TRUE(gathering().visible());
        EXPECT_EQ(info().context().civ, civ);  // the same civilization as the information window
        // The two windows name the absence of a civilization differently: the information window's
        // context says Gaia while VillCiv says General.
        EXPECT_EQ(gathering().VillCiv, civ == u"Gaia" ? QStringLiteral("General") : civ);
        EXPECT_EQ(gathering().caption(), civ == u"Gaia" ? QStringLiteral("Gathering speed for a normal villager")
                                                        : QStringLiteral("Gathering speed for a ") + civ +
                                                              QStringLiteral(" villager"));
        for (int i = 0; i < 7; ++i) {
            Label* l = ui().rateLabel(gathering::kRates[i]);
            // For the Babylonians index 0 is nullptr and falls back to the design's 0.56 for wood,
            // while index 1 gives 0.65 for stone.
            EXPECT_EQ(l->caption(), QString::fromLatin1(c.rates[i] ? c.rates[i] : kDesign[i])) << i;
            EXPECT_EQ(foreColorIndex(l), c.rates[i] ? int(LightBlue) : int(Black)) << i;
        }
        // The fish boat is no villager and stands outside kRates. Its rate stays at 0.40 in black
        // even for the Palmyrans, who have all seven villager rates changed.
        EXPECT_EQ(ui().FishBoatLabel->caption(), QStringLiteral("0.40"));
        EXPECT_EQ(foreColorIndex(ui().FishBoatLabel), int(Black));
    }
}

TEST_F(GatheringTest, NoCivilizationGivesTheNormalVillager)
{
    // The Rise of Rome overview's name and an unticked pair of has-item boxes
    // both describe the normal villager; a Chooser caption loses its padding.
    form<FullTechTree>().ui().WelkeCiv->setCaption(QStringLiteral("RoR Review"));
    // The box is ticked here, so it is the name on the tree and not the box that leads to the
    // normal villager.
    form<FullTechTree>().ui().HebbenCheck->setValue(true);
    ShowInfoVillager();
    EXPECT_EQ(gathering().VillCiv, QStringLiteral("General"));
    EXPECT_EQ(gathering().caption(), QStringLiteral("Gathering speed for a normal villager"));

    // A name on the tree goes before the Chooser's selection, so it is emptied to let the Chooser
    // decide in the two steps that follow.
    form<FullTechTree>().ui().WelkeCiv->setCaption(QString());
    villagerFromChooser(QStringLiteral("Egyptian"), false);
    EXPECT_EQ(gathering().VillCiv, QStringLiteral("General"));
    EXPECT_EQ(ui().GoldLabel->caption(), QStringLiteral("0.45"));

    villagerFromChooser(QStringLiteral("Egyptian"), true);
    EXPECT_EQ(gathering().caption(), QStringLiteral("Gathering speed for a Egyptian villager"));
    EXPECT_EQ(ui().GoldLabel->caption(), QStringLiteral("0.65"));
    hover(ui().GoldLabel, 60, 60);
    EXPECT_EQ(zeg(), QStringLiteral("A Egyptian goldminer gathers 0.65 gold in one second."));
    // The Chooser's caption was padded with ten blanks. Two blanks in a row would mean that the
    // padding had reached the window's caption.
    EXPECT_FALSE(gathering().caption().contains(QStringLiteral("  ")));
}

TEST_F(GatheringTest, HoverSentencesNameTheRateAsShown)
{
    struct Case {
        const char* civ;
        Rate rate;
        const char* sentence;
    };
    const Case cases[] = {
        {"Gaia", Rate::Berrie, "A normal forager gathers 0.45 food in one second."},
        {"Gaia", Rate::Wood, "A normal woodcutter gathers 0.56 wood in one second."},
        {"Gaia", Rate::Stone, "A normal stoneminer gathers 0.45 stone in one second."},
        {"Gaia", Rate::Gold, "A normal goldminer gathers 0.45 gold in one second."},
        {"Gaia", Rate::Hunt, "A normal hunter gathers 0.45 food in one second."},
        {"Gaia", Rate::Fish, "A normal shorefisher gathers 0.60 food in one second."},
        {"Gaia", Rate::Farm, "A normal farmer gathers 0.40 food in one second."},
        {"Persian", Rate::Hunt, "A Persian hunter gathers 0.75 food in one second."},
        {"Persian", Rate::Wood, "A Persian woodcutter gathers 0.56 wood in one second."},
        {"Palmyran", Rate::Fish, "A Palmyran shorefisher gathers 0.80 food in one second."},
        {"Palmyran", Rate::Farm, "A Palmyran farmer gathers 0.45 food in one second."},
        {"Babylonian", Rate::Stone, "A Babylonian stoneminer gathers 0.65 stone in one second."},
    };
    QString opened;
    for (const Case& c : cases) {
        // The cases stand grouped by civilization, so the Villager is opened again only when the
        // name changes. Cases that share a civilization hover over the same open window.
        if (opened != QLatin1String(c.civ)) {
            opened = QString::fromLatin1(c.civ);
            villagerFromTree(opened);
        }
        Label* l = ui().rateLabel(c.rate);
        hover(ui().frames()[0], 1000, 800);  // a frame clears the last sentence
        // With the label known to be empty, the sentence read after the next move can only come
        // from that move and not from the previous case.
        ASSERT_EQ(zeg(), QString());
        hover(l, 60, 60);
        EXPECT_EQ(zeg(), QString::fromLatin1(c.sentence)) << c.civ << ' ' << int(c.rate);
    }
    // The fish boat's sentence names no civilization; a changed rate is the
    // one stated.
    hover(ui().FishBoatLabel, 90, 90);
    EXPECT_EQ(zeg(), QStringLiteral("A fish boat gathers 0.40 food in one second."));
    // The sentence takes its number from the label's caption and not from a table of rates. The
    // civilization in it is Babylonian because that was the last case and its window is still
    // open.
    ui().WoodLabel->setCaption(QStringLiteral("0.99"));
    hover(ui().WoodLabel, 30, 30);
    EXPECT_EQ(zeg(), QStringLiteral("A Babylonian woodcutter gathers 0.99 wood in one second."));
}

TEST_F(GatheringTest, PicturesAndTheBottomBarKeepTheSentenceFramesAndTheWindowClearIt)
{
    ShowInfoVillager();
    auto& c = ui();
    const QString berries = QStringLiteral("A normal forager gathers 0.45 food in one second.");
    // The element type is spelled out because the controls have different classes, from which no
    // common pointer type would be deduced.
    for (QWidget* keeps : std::initializer_list<QWidget*>{c.Image1, c.Image2, c.Image5, c.Image4, c.Image7, c.Image3,
                                                          c.Image6, c.Image8, c.Image9, c.FarmImage, c.Picture1,
                                                          c.ZegLabel}) {
        hover(c.BerrieLabel, 60, 60);
        hover(keeps, 100, 100);
        EXPECT_EQ(zeg(), berries) << keeps->objectName().toStdString();
    }
    for (Frame* f : c.frames()) {
        hover(c.BerrieLabel, 90, 90);
        ASSERT_EQ(zeg(), berries);
        hover(f, 1300, 1150);  // between the pictures and the rates
        EXPECT_EQ(zeg(), QString()) << f->title().toStdString();
    }
    hover(c.HuntLabel, 60, 60);
    ASSERT_FALSE(zeg().isEmpty());
    QTest::mouseMove(gathering().window(), twipsPoint(2340, 600));  // between two frames
    EXPECT_EQ(zeg(), QString());
}

TEST_F(GatheringTest, PicturesAndBackgroundComeFromTheirWindows)
{
    ShowInfoVillager();
    // Equal cache keys mean that two pixmaps share the same image data, so this tells the tree's
    // own picture from another one that only looks like it.
    EXPECT_EQ(ui().FarmImage->picture().cacheKey(), treeItemPicture(3, 4).cacheKey());
    EXPECT_EQ(heightOf(ui().FarmImage), 735);
    EXPECT_EQ(gathering().picture().cacheKey(), mainScreenPicture().cacheKey());
    for (const auto& [picture, resource] : ui().pictures())
        EXPECT_FALSE(picture->picture().isNull()) << resource.toStdString();
}

TEST_F(GatheringTest, CursorsFollowTheMultipleCursorsOption)
{
    for (bool on : {true, false}) {
        // The option is set before the opening, which loads the window afresh, so each pass sees
        // the cursors chosen for its own setting.
        setMultipleCursors(on);
        ShowInfoVillager();
        SCOPED_TRACE(on);
        EXPECT_EQ(showsArrow(gathering().window()), !on);
        for (const auto& [picture, resource] : ui().pictures())
            EXPECT_EQ(showsArrow(picture), !on) << resource.toStdString();
        // The rates are only hovered over and open nothing, so they show the arrow under both
        // settings, unlike the pictures.
        for (Rate r : gathering::kRates)
            EXPECT_TRUE(showsArrow(ui().rateLabel(r)));
        EXPECT_TRUE(showsArrow(ui().FishBoatLabel));
    }
}

TEST_F(GatheringTest, ClosingTheWindowClosesTheArticleButNotTheInformationWindow)
{
    ShowInfoVillager();
    QTest::mouseClick(ui().Image8, Qt::LeftButton);
    ASSERT_TRUE(form<ResourcesForm>().visible());
    // The window is closed as the player would do it. The article opened by the picture is
    // unloaded with it, while the information window keeps its subject.
    gathering().window()->close();
    EXPECT_FALSE(gathering().isLoaded());
    EXPECT_FALSE(form<ResourcesForm>().isLoaded());
    EXPECT_TRUE(info().visible());
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Villager"));
}

} // namespace

// The information window: the 148 show-information routines and their
// layouts, pages for a civilization taken from the tree or the Chooser, the
// Information On menu, and the window's life (activation, closing).
#include "testsupport.h"

#include "app/opstartform.h"
#include "chooser/hoofdform.h"
#include "core/civcontext.h"
#include "core/showinforoutines.h"
#include "reference/fulltechtree.h"
#include "reference/gatheringratesform.h"
#include "reference/infoform.h"
#include "reference/infoonmenu.h"
#include "reference/resourcesform.h"
#include "reference/showinfo.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QTest>

#include <map>
#include <set>

using namespace tw;

namespace {

class InfoTest : public test::ProgramTest {
protected:
    InfoForm& info() { return form<InfoForm>(); }
    QWidget* ctl(const char* name) { return info().ui().byName.value(QString::fromLatin1(name)); }
    Label* label(const char* name) { return qobject_cast<Label*>(ctl(name)); }

    void treeCiv(const QString& civ, bool has)
    {
        auto& t = form<FullTechTree>().ui();
        t.WelkeCiv->setCaption(civ);
        t.HebbenCheck->setValue(has);
    }
    // Selects a civilization on the Chooser with its caption padded as the
    // Chooser pads it, and sets the Chooser's has-item box.
    void chooserCiv(const QString& civ, bool has)
    {
        auto& h = form<HoofdForm>().ui();
        const int i = int(info::civilizations().indexOf(civ));
        ASSERT_GE(i, 0);
        h.CivCheck(i)->setText(civ + QStringLiteral("          "));
        h.CivCheck(i)->setValue(true);
        h.HebbenCheck->setValue(has);
    }
    void context(const char* ctx)
    {
        const QString c = QString::fromLatin1(ctx);
        if (c.startsWith(QLatin1String("tree:")))
            treeCiv(c.mid(5), true);
        else if (c.startsWith(QLatin1String("chooser:")))
            chooserCiv(c.mid(8), true);
    }

    // Everything a page shows, to compare two fills.
    QStringList snapshot()
    {
        QStringList s;
        auto& c = info().ui();
        for (auto it = c.byName.cbegin(); it != c.byName.cend(); ++it) {
            QWidget* w = it.value();
            QString line = it.key() + u'|' + QString::number(w->isVisibleTo(info().window())) + u'|' + w->toolTip() +
                           u'|' + QString::number(foreColorIndex(w)) + u'|' +
                           QString::number(w->x()) + u',' + QString::number(w->y()) + u',' +
                           QString::number(w->width()) + u',' + QString::number(w->height());
            if (auto* l = qobject_cast<Label*>(w))
                line += u'|' + l->caption();
            if (auto* t = qobject_cast<TextBox*>(w))
                line += u'|' + t->text();
            if (auto* b = qobject_cast<ImageBox*>(w))
                line += u'|' + QString::number(b->picture().cacheKey());
            s << line;
        }
        s << c.METijdProduction->text() << QString::number(c.METijdProduction->isVisible())
          << info().ExactSpeed << info().ExactSpeed2 << QString::number(info().height());
        s.sort();
        return s;
    }
};

// The statistic boxes, frames and command slots that layouts decide.
const char* const kGoverned[] = {"PictureOfTechnologie", "BijPicture(0)", "AttackImage", "AttackSkill",
                                 "ArmorImage", "Armor", "RangeImage", "Range", "LOSImage", "LOS",
                                 "Image3", "Health(0)", "WhatFrame", "AttackFrame", "TextFrame", "MText"};

std::set<std::string> hiddenBy(const std::string& layout)
{
    static const std::map<std::string, std::set<std::string>> byLayout = {
        {"Building", {"PictureOfTechnologie", "ArmorImage", "Armor", "AttackImage", "AttackSkill", "RangeImage",
                      "Range", "AttackFrame", "WhatFrame", "BijPicture(0)"}},
        {"Technology", {"AttackImage", "AttackSkill", "ArmorImage", "Armor", "Range", "RangeImage", "AttackFrame",
                        "BijPicture(0)"}},
        {"Tower", {"PictureOfTechnologie", "BijPicture(0)"}},
        {"Plain", {"BijPicture(0)"}},  // archer, infantry, ship
        {"Cavalry", {"Range", "RangeImage", "BijPicture(0)"}},
        {"CivilianBoat", {"PictureOfTechnologie", "AttackImage", "AttackSkill", "Armor", "ArmorImage", "Range",
                          "RangeImage", "AttackFrame", "BijPicture(0)"}},
        {"SiegeWeapon", {}},
        {"Age", {"PictureOfTechnologie", "Image3", "Health(0)", "LOS", "LOSImage", "AttackSkill", "AttackImage",
                 "Range", "RangeImage", "ArmorImage", "Armor", "BijPicture(0)"}},
        {"None", {"BijPicture(0)"}},
    };
    return byLayout.at(layout);
}

std::set<std::string> with(std::set<std::string> s, std::initializer_list<const char*> more)
{
    s.insert(more.begin(), more.end());
    return s;
}
std::set<std::string> without(std::set<std::string> s, std::initializer_list<const char*> less)
{
    for (const char* l : less)
        s.erase(l);
    return s;
}

// What a routine leaves hidden among the governed controls.
std::set<std::string> expectedHidden(const info::ShowInfoRoutine& r)
{
    using info::Layout;
    const std::string name = r.name;
    const std::set<std::string> frames = {"WhatFrame", "AttackFrame", "TextFrame"};
    auto frm = [&](std::set<std::string> s) {
        s.insert(frames.begin(), frames.end());
        return s;
    };
    static const std::map<std::string, std::set<std::string>> own = [&] {
        std::map<std::string, std::set<std::string>> m;
        for (const char* n : {"ShowInfoHeroMorHavoc", "ShowInfoHeroAmonRa"})
            m[n] = {"WhatFrame", "AttackFrame", "BijPicture(0)"};
        for (const char* n : {"ShowInfoHeroHersifon", "ShowInfoHeroCorlis", "ShowInfoHeroArchimedes",
                              "ShowInfoHeroJason", "ShowInfoHeroXerxes", "ShowInfoHeroPersues",
                              "ShowInfoCheatStormbilly", "ShowInfoCheatPhotonMan", "ShowInfoCheatPow"})
            m[n] = frm({"BijPicture(0)"});
        for (const char* n : {"ShowInfoHeroZenobiasTower", "ShowInfoHeroMirrorTower"})
            m[n] = frm(hiddenBy("Tower"));
        for (const char* n : {"ShowInfoHeroMercenary", "ShowInfoHeroTiberius", "ShowInfoHeroInvisibleDemon"})
            m[n] = frm(hiddenBy("Cavalry"));
        m["ShowInfoHeroRaft"] = frm(hiddenBy("CivilianBoat"));
        for (const char* n : {"ShowInfoHeroScipio", "ShowInfoHeroHannibal", "ShowInfoHeroVercingetorix",
                              "ShowInfoHeroHector", "ShowInfoHeroAlexander", "ShowInfoHeroCaesar"})
            m[n] = with(hiddenBy("Cavalry"), {"WhatFrame", "AttackFrame", "MText"});
        m["ShowInfoHeroMarkAntony"] = {"WhatFrame", "AttackFrame", "MText", "BijPicture(0)"};
        m["ShowInfoCheatConvertThis"] = frm({"PictureOfTechnologie", "BijPicture(0)"});
        for (const char* n : {"ShowInfoCheatBigMomma", "ShowInfoCheatEMC2Trooper", "ShowInfoCheatBigdaddy"})
            m[n] = frames;
        for (const char* n : {"ShowInfoCheatBigBertha", "ShowInfoCheatFlyingDutchman", "ShowInfoJuggernaught",
                              "ShowInfoCatapultTrireme"})
            m[n] = {};
        for (const char* n : {"ShowInfoCheatICBM", "ShowInfoFireGalley", "ShowInfoBallista", "ShowInfoHelepolis",
                              "ShowInfoArmoredElephant", "ShowInfoSlinger", "ShowInfoCheatHoyohoyo"})
            m[n] = {"BijPicture(0)"};
        for (const char* n : {"ShowInfoLightTransport", "ShowInfoHeavyTransport"})
            m[n] = without(hiddenBy("CivilianBoat"), {"PictureOfTechnologie"});
        m["ShowInfoPriest"] = {"Armor", "ArmorImage"};
        m["ShowInfoVillager"] = {"Range", "RangeImage"};
        return m;
    }();
    if (auto it = own.find(name); it != own.end())
        return it->second;
    switch (r.then) {
    case Layout::Building: return hiddenBy("Building");
    case Layout::Technology:
    case Layout::MarketTechnology:
    case Layout::GovernementCenterTechnology:
    case Layout::TempleTechnology:
    case Layout::StoragePitTechnology: return hiddenBy("Technology");
    case Layout::Tower: return hiddenBy("Tower");
    case Layout::Archer:
    case Layout::Infantry:
    case Layout::Ship: return hiddenBy("Plain");
    case Layout::Cavalry: return hiddenBy("Cavalry");
    case Layout::CivilianBoat: return hiddenBy("CivilianBoat");
    case Layout::SiegeWeapon: return hiddenBy("SiegeWeapon");
    case Layout::Age: return hiddenBy("Age");
    case Layout::None: return hiddenBy("None");
    }
    return {};
}

// The BuildingLabel a subject's first fill starts from: the layout's, else
// the subject.
QString firstLabel(const info::ShowInfoRoutine& r)
{
    info::PageModel layout;
    info::applyToModel(layout, info::opWrites(info::layoutSteps(r)));
    const info::PageField* label = layout.find(QStringLiteral("BuildingLabel"));
    return label && !label->caption.isEmpty() ? label->caption : QString::fromUtf8(r.key);
}

// The writes of every row the fill runs for a subject, in the fill's order.
info::Writes rowsOf(const info::ShowInfoRoutine& r, const info::CivContext& ctx)
{
    using info::RowTable;
    const QString key = QString::fromUtf8(r.key);
    const QString label = firstLabel(r);
    info::Writes all;
    auto add = [&](RowTable table, const QString& k) {
        if (const info::SubjectRow* row = info::findRow(table, k)) {
            const info::Writes w = info::rowWrites(*row, ctx);
            all.insert(all.end(), w.begin(), w.end());
        }
    };
    if (key == label)
        add(RowTable::Buildings, label);
    add(RowTable::Ages, label);
    add(RowTable::RiseOfRome, key);
    add(RowTable::Technologies, key);
    const bool tower = key == u"Sentry Tower" || key == u"Guard Tower" || key == u"Ballista Tower";
    if (tower)
        add(RowTable::Towers, key);
    else if (InfoForm::unitChainKeys().contains(key))
        add(RowTable::UnitChain, key);
    else
        add(RowTable::HeroesCheats, key);
    return all;
}

} // namespace

TEST_F(InfoTest, EveryRoutineOpensItsSubjectWithTheControlsOfItsLayout)
{
    for (const info::ShowInfoRoutine& r : info::showInfoRoutines()) {
        SCOPED_TRACE(r.name);
        showInfoSubject(QString::fromUtf8(r.key));
        ASSERT_TRUE(info().visible());
        EXPECT_EQ(info().caption(), QStringLiteral("Information on ") + QString::fromUtf8(r.key));
        EXPECT_EQ(info().InfoSubject(), QString::fromUtf8(r.key));
        const std::set<std::string> hidden = expectedHidden(r);
        // The rows may show or hide a box after the layout (the piercing
        // armour of the Heavy Cavalry, the capacity of a boat).
        info::PageModel rows;
        info::applyToModel(rows, rowsOf(r, info::CivContext{}));
        for (const char* g : kGoverned) {
            const bool shown = !ctl(g)->isHidden();  // its own Visible, whatever its frame
            const info::PageField* f = rows.find(QString::fromLatin1(g));
            const bool expected = f && f->visible >= 0 ? f->visible == 1 : hidden.count(g) == 0;
            EXPECT_EQ(shown, expected) << g;
        }
    }
    // The thin entry points run the same routines.
    ShowInfoCheatHoyohoyo();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Priest "));
    ShowInfoPriest();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Priest"));
    ShowInfoTowncenter();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Towncenter"));
}

TEST_F(InfoTest, LayoutsCopyCommandPicturesAndNameTheResearchingBuilding)
{
    ShowInfoCatapult();
    auto& c = info().ui();
    EXPECT_EQ(c.PictureOfTechnologie->toolTip(), QStringLiteral("Stand Ground (D)"));
    EXPECT_EQ(c.PictureOfTechnologie->picture().cacheKey(), c.StandGroundPic->picture().cacheKey());
    EXPECT_EQ(c.BijPicture(0)->toolTip(), QStringLiteral("Attack Ground (T)"));

    ShowInfoWheel();
    auto& w = info().ui();
    EXPECT_EQ(w.BuildingLabel->caption(), QStringLiteral("Market"));
    EXPECT_EQ(w.BuildingPicture->picture().cacheKey(), treeItemPicture(3, 2).cacheKey());
    EXPECT_EQ(w.BuildingPicture->toolTip(), QStringLiteral("Click to see all buildings."));
    EXPECT_FALSE(showsArrow(w.BuildingPicture));
    EXPECT_FALSE(w.UpgrReq->text().contains(info::architectureNote()));  // a technology gets no note

    ShowInfoMarket();
    EXPECT_EQ(info().ui().BuildingLabel->caption(), QStringLiteral("Market"));
    EXPECT_TRUE(info().ui().UpgrReq->text().endsWith(QStringLiteral("\r\n\r\n") + info::architectureNote()));
    ShowInfoSmallWall();
    EXPECT_TRUE(info().ui().UpgrReq->text().endsWith(info::architectureNote()));

    // The age layout unticks the tree's box: an age is described for Gaia.
    treeCiv(QStringLiteral("Greek"), true);
    ShowInfoBronzeAge();
    EXPECT_FALSE(form<FullTechTree>().ui().HebbenCheck->value());
    EXPECT_EQ(info().ui().NameCiv->caption(), QStringLiteral("Gaia"));
}

TEST_F(InfoTest, PagesDescribeTheCivilizationOfTheTreeOrTheChooser)
{
    struct Case {
        const char* context;  // "gaia", "tree:Greek", "chooser:Egyptian"
        void (*open)();
        const char* control;
        const char* caption;
        int color;  // palette index of the text
        bool visible;
    } cases[] = {
        {"gaia", ShowInfoHoplite, "AttackSkill", "17+7", White, true},
        {"gaia", ShowInfoHoplite, "Range", "0+3", White, true},
        {"gaia", ShowInfoHoplite, "Health(0)", "120 / 120", White, true},
        {"gaia", ShowInfoHoplite, "NameCiv", "Gaia", White, true},
        {"gaia", ShowInfoHoplite, "Age", "Bronze Age", White, true},
        {"tree:Greek", ShowInfoHoplite, "NameCiv", "Greek", White, true},
        {"tree:Greek", ShowInfoHoplite, "AttackSkill", "17+4", White, true},
        {"tree:Greek", ShowInfoHoplite, "Armor", "5+6", White, true},
        {"tree:Macedonian", ShowInfoClubman, "LOS", "6", LightBlue, true},
        {"gaia", ShowInfoClubman, "LOS", "4", White, true},
        {"tree:Hittite", ShowInfoBowman, "AttackSkill", "4+1", LightBlue, true},
        {"tree:Assyrian", ShowInfoBowman, "AttackSkill", "3", White, true},
        {"tree:Assyrian", ShowInfoBowman, "Armor", "0+4", White, true},
        {"tree:Minoan", ShowInfoCompositeBowman, "Range", "9+3", LightBlue, true},
        {"tree:Minoan", ShowInfoCompositeBowman, "LOS", "11+3", LightBlue, true},
        {"tree:Choson", ShowInfoLegion, "Health(0)", "240 / 240", LightBlue, true},
        {"tree:Egyptian", ShowInfoChariotArcher, "Health(0)", "93 / 93", LightBlue, true},
        {"tree:Egyptian", ShowInfoChariotArcher, "Health(1)", "106", LightBlue, true},
        {"chooser:Egyptian", ShowInfoChariotArcher, "Health(0)", "93 / 93", LightBlue, true},
        {"chooser:Egyptian", ShowInfoChariotArcher, "Health(1)", "106", LightBlue, true},
        {"gaia", ShowInfoCavalry, "Health(1)", "172 / 172", White, true},
        {"tree:Assyrian", ShowInfoCavalry, "Health(1)", "420 /420", White, false},
        {"gaia", ShowInfoCavalry, "Range", "0", White, false},
        {"gaia", ShowInfoHeavyCavalry, "Range", "1", White, true},
        {"gaia", ShowInfoScout, "LOS", "10+4", White, true},
        {"tree:Macedonian", ShowInfoScout, "LOS", "12+4", LightBlue, true},
        {"chooser:Yamato", ShowInfoScout, "Food", "75", LightBlue, true},
        {"tree:Macedonian", ShowInfoStoneThrower, "Range", "10", White, true},
        {"tree:Macedonian", ShowInfoStoneThrower, "Armor", "0", White, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.control);
        context(c.context);
        c.open();
        Label* l = label(c.control);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(foreColorIndex(l), c.color);
        EXPECT_EQ(l->isVisibleTo(info().window()), c.visible);
        forms().destroyAll();
    }
}

TEST_F(InfoTest, ChooserNamesKeepTheirPaddingAndMatchLikeTheTreesNames)
{
    chooserCiv(QStringLiteral("Persian"), true);
    ShowInfoWarElephant();
    const QString padded = form<HoofdForm>().ui().CivCheck(10)->text();
    EXPECT_EQ(info().ui().NameCiv->caption(), padded);
    EXPECT_EQ(info().ExactSpeed, QStringLiteral("1.4"));
    EXPECT_EQ(info().Rangelengte, 1);
    EXPECT_FALSE(info().CivTechFlags[int(info::Tech::Wheel)]);
    ShowInfoElephantArcher();
    EXPECT_EQ(info().ExactSpeed, QStringLiteral("1.4"));
    EXPECT_EQ(info().ui().Range->caption(), QStringLiteral("7+1"));

    // The tree wins when its name is set; both boxes unticked give Gaia.
    treeCiv(QStringLiteral("Greek"), true);
    ShowInfoHoplite();
    EXPECT_EQ(info().ui().NameCiv->caption(), QStringLiteral("Greek"));
    EXPECT_EQ(info().ExactSpeed, QStringLiteral("1.2"));
    EXPECT_EQ(info().ExactSpeed2, QStringLiteral("1.45"));
    treeCiv(QStringLiteral("Greek"), false);
    form<HoofdForm>().ui().HebbenCheck->setValue(false);
    ShowInfoHoplite();
    EXPECT_EQ(info().ui().NameCiv->caption(), QStringLiteral("Gaia"));
    EXPECT_EQ(info().ExactSpeed2, QStringLiteral("1.15"));
    EXPECT_EQ(info().ui().METijdProduction->text(), QStringLiteral("Time Production: 0:36 min"));
    ShowInfoBarracks();  // no row of its own yet: members keep their values, ExactSpeed2 resets
    EXPECT_EQ(info().ExactSpeed, QStringLiteral("0.9"));
    EXPECT_EQ(info().ExactSpeed2, QStringLiteral("0"));
}

TEST_F(InfoTest, EveryInformationOnEntryOpensItsSubject)
{
    QMenu menu;
    buildInfoOnMenu(&menu);
    QStringList groups;
    for (QAction* a : menu.actions())
        groups << a->text();
    EXPECT_EQ(groups, (QStringList{"Age", "Building", "Cheat", "Hero", "Technology", "Unit"}));
    EXPECT_NE(menu.findChild<QMenu*>(QStringLiteral("MEInfoOnAgeHoofd")), nullptr);

    ASSERT_EQ(infoOnEntries().size(), 132u);
    for (const InfoOnEntry& e : infoOnEntries()) {
        SCOPED_TRACE(e.member);
        auto* action = menu.findChild<QAction*>(QString::fromLatin1(e.member));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().replace(QStringLiteral("&&"), QStringLiteral("&")), QString::fromLatin1(e.caption));
        auto* parent = qobject_cast<QMenu*>(action->parent());
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->title(), QString::fromLatin1(*e.subgroup ? e.subgroup : e.group));
        action->trigger();
        EXPECT_EQ(info().caption(), QStringLiteral("Information on ") + QString::fromLatin1(e.key));
        const info::ShowInfoRoutine* r = info::routineByKey(QString::fromLatin1(e.key));
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->name, e.routine);
    }
    auto* cavalry = menu.findChild<QAction*>(QStringLiteral("MEInfoOnUnitCavalryCavalry"));
    cavalry->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Cavalry"));
    menu.findChild<QAction*>(QStringLiteral("MEInfoOnTechnologyTempleFanactism"))->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Fanaticism"));
    menu.findChild<QAction*>(QStringLiteral("MEInfoOnCheatHoyohoyo"))->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Priest "));
    menu.findChild<QAction*>(QStringLiteral("MEInfoOnAge(2)"))->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Bronze Age"));
    MEInfoOnAge_Click(3);
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Iron Age"));
    MEInfoOnAge_Click(4);
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Iron Age"));
}

TEST_F(InfoTest, ReactivatingAnOpenPageLeavesItAsItWas)
{
    treeCiv(QStringLiteral("Egyptian"), true);
    ShowInfoChariotArcher();
    const QStringList first = snapshot();
    for (int i = 0; i < 3; ++i) {
        form<OpstartForm>().Show();
        EXPECT_EQ(Form::activeForm(), &form<OpstartForm>());
        info().Show();
        EXPECT_EQ(Form::activeForm(), &info());
        EXPECT_EQ(snapshot(), first);
    }
    // A new civilization on the tree is picked up by the next activation.
    treeCiv(QStringLiteral("Hittite"), true);
    form<OpstartForm>().Show();
    info().Show();
    EXPECT_EQ(info().ui().AttackSkill->caption(), QStringLiteral("5+1"));
}

TEST_F(InfoTest, EnterAndEscCloseTheWindowAndClosingReleasesTheOtherWindows)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ShowInfoHoplite();
        ASSERT_TRUE(info().isLoaded());
        QTest::keyClick(info().window(), key);
        EXPECT_FALSE(info().isLoaded()) << key;
    }

    Form* others[] = {&form<HoofdForm>(), &form<FullTechTree>(), &form<FullTechTree2>(), &form<FullTechTree3>(),
                      &form<FullTechTree4>()};
    for (Form* f : others)
        f->setEnabled(false);
    form<ResourcesForm>().Load();
    ShowInfoVillager();
    EXPECT_TRUE(form<GatheringRatesForm>().visible());
    EXPECT_EQ(info().left(), 4890);
    info().ui().ExitCommand->click();
    EXPECT_FALSE(info().isLoaded());
    for (Form* f : others)
        EXPECT_TRUE(f->enabled());
    EXPECT_FALSE(form<GatheringRatesForm>().isLoaded());
    EXPECT_FALSE(form<ResourcesForm>().isLoaded());

    // The next subject opens at the design place, without the gathering window;
    // the routine's close runs the closing step too.
    ShowInfoVillager();
    for (Form* f : others)
        f->setEnabled(false);
    ShowInfoHoplite();
    for (Form* f : others)
        EXPECT_TRUE(f->enabled());
    EXPECT_EQ(info().left(), 2610);
    EXPECT_EQ(info().top(), 660);
    EXPECT_FALSE(form<GatheringRatesForm>().isLoaded());
}

TEST_F(InfoTest, CursorsFollowTheMultipleCursorsOption)
{
    ShowInfoBarracks();
    auto& c = info().ui();
    EXPECT_FALSE(showsArrow(c.ExitCommand));
    EXPECT_FALSE(showsArrow(c.BuildingPicture));
    EXPECT_FALSE(showsArrow(info().window()));

    setMultipleCursors(false);
    ShowInfoBarracks();
    EXPECT_TRUE(showsArrow(info().ui().ExitCommand));
    EXPECT_TRUE(showsArrow(info().ui().BuildingPicture));
    EXPECT_TRUE(showsArrow(info().window()));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(InfoTest, AWriteToAControlTheWindowLacksIsARunTimeError)
{
    EXPECT_THROW(info().applyWrites(info::opWrites({"hide NoSuchControl"})), RuntimeError);
    EXPECT_THROW(info().applyWrites(info::opWrites({"caption UpgrReq = text"})), RuntimeError);
}

TEST_F(InfoTest, ChangesMeasuredFromTheDesignLayoutHappenOncePerOpening)
{
    ShowInfoHoplite();
    const int height = info().height();
    auto& c = info().ui();
    for (int i = 0; i < 3; ++i) {
        info().applyWrites(info::opWrites({"TimeMenuHidden", "Hourglass", "place UpgrReq 120,240,6375,3390"}));
        EXPECT_EQ(info().height(), height - 300);
        EXPECT_FALSE(c.METijdProduction->isVisible());
        EXPECT_EQ(leftOf(c.AttackSkill), 1440 - 45);  // 50 twips left, to the pixel
        EXPECT_EQ(heightOf(c.UpgrReq), 3390);
    }
    // The menu bar holds the two other menus still; the body stays below it.
    EXPECT_TRUE(c.menuBar->isVisible());
    ShowInfoHoplite();
    EXPECT_EQ(info().height(), height);
    EXPECT_EQ(leftOf(info().ui().AttackSkill), 1440);
}

// The information window: the 148 show-information routines and their
// layouts, pages for a civilization taken from the tree or the Chooser, the
// Information On menu, and the window's life (activation, closing).
#include "printqt.h"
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
#include "runtime/buildingsform.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QScrollBar>
#include <QTest>

#include <map>
#include <set>

using namespace tw;

namespace {

class InfoTest : public test::ProgramTest {
protected:
    InfoForm& info() { return form<InfoForm>(); }
    // A name that is not in the map gives nullptr instead of an error, so callers check the result
    // before using it.
    QWidget* ctl(const char* name) { return info().ui().byName.value(QString::fromLatin1(name)); }
    // The cast also gives nullptr when the name belongs to a control that is not a label, which
    // expectLabel reports together with a name that does not exist.
    Label* label(const char* name) { return qobject_cast<Label*>(ctl(name)); }
    // A label of the page: its caption, colour and visibility.
    void expectLabel(const char* control, const char* caption, int color, bool visible)
    {
        // The assertion ends only this helper. The calling test goes on to its next case, and its
        // trace names the page on which the control was missing.
        Label* l = label(control);
        ASSERT_NE(l, nullptr) << control;
        EXPECT_EQ(l->caption(), QString::fromLatin1(caption));
        EXPECT_EQ(foreColorIndex(l), color);
        // Visibility is asked relative to the window, so a label inside a hidden frame counts as
        // hidden even if its own flag says visible.
        EXPECT_EQ(l->isVisibleTo(info().window()), visible);
    }

    // This sets the two controls of the tree that a page reads and opens nothing. It must run
    // before the subject is shown or activated, since the page takes its civilization at that
    // moment.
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
        // An unknown name gives -1 and ends the helper before a box is touched, leaving the
        // earlier selection in force.
        ASSERT_GE(i, 0);
        h.CivCheck(i)->setText(civ + QStringLiteral("          "));
        // As a left click: the press selects (the boxes take the row, which
        // deselects), the click selects again with nothing left to change.
        h.CivCheck(i)->setValue(true);
        h.CivCheck(i)->setValue(true);
        h.HebbenCheck->setValue(has);
    }
    // A context without one of the two prefixes, such as gaia, changes nothing. It therefore
    // describes Gaia only while no earlier civilization is left, which is why the tables destroy
    // the forms after each case.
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
        // Position, size, colour and tooltip are taken along with the text, so a second fill that
        // moves a box or leaves a colour behind is noticed even if the words are the same.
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
        // The time menu is not reached through byName, and the two speeds are members with no
        // control of their own, so they are added by hand together with the window's height.
        s << c.METijdProduction->text() << QString::number(c.METijdProduction->isVisible())
          << info().ExactSpeed << info().ExactSpeed2 << QString::number(info().height());
        // Sorting makes two snapshots comparable without relying on the order in which the map
        // hands out its entries.
        s.sort();
        return s;
    }
};

// Everything a window shows and holds, widget by widget (Qt's own parts of
// the controls included), with its menus and its picture on the screen, one
// property a line: to compare a window used before with one built anew.
QStringList fullState(FormWindow* window)
{
    QStringList s;
    auto palette = [](const QWidget* w) {
        // The resolve mask records which colours were set on the widget itself. Two palettes with
        // equal colours still differ if one inherits what the other has set.
        QString p = QString::number(w->palette().resolveMask(), 16);
        for (int g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                p += u' ' + QString::number(
                                w->palette().color(QPalette::ColorGroup(g), QPalette::ColorRole(r)).rgba(), 16);
        return p;
    };
    auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    auto widget = [&](const QString& id, const QWidget* w) {
        auto add = [&](const char* property, const QString& value) {
            s << id + u' ' + QString::fromLatin1(property) + u'=' + value;
        };
        // Qt lays out the parts of a control when it is shown.
        const bool part = (w->parentWidget() != window && w->objectName().isEmpty()) ||
                          w->objectName().startsWith(QLatin1String("qt_"));
        // A part is an unnamed widget below the window's own children, or one named by Qt. While
        // it is not shown its geometry may not be settled yet, so comparing it would report
        // differences the player can't see.
        if (part && !w->isVisible())
            return;
        add("geometry", rect(w->geometry()));
        // Both are needed: isHidden is the widget's own flag, while isVisible also depends on its
        // parents.
        add("hidden", QString::number(w->isHidden()) + QString::number(w->isVisible()));
        add("enabled", QString::number(w->isEnabled()));
        add("focus", QString::number(w->hasFocus()));
        add("tooltip", w->toolTip());
        add("palette", palette(w) + QString::number(w->autoFillBackground()));
        add("font", w->font().toString());
        const QCursor c = w->cursor();
        // The attribute tells a cursor set on the widget from one it inherits from its parent,
        // which the shape alone would not show.
        add("cursor", QStringLiteral("%1 %2 %3")
                          .arg(c.shape())
                          .arg(c.pixmap().cacheKey())
                          .arg(w->testAttribute(Qt::WA_SetCursor)));
        if (auto* l = qobject_cast<const QLabel*>(w))
            add("caption", l->text() + u'|' + QString::number(l->alignment()) + QString::number(l->wordWrap()));
        // Cursor position and anchor differ when text is selected, so a selection that survives
        // from an earlier subject shows up here although the text is the same.
        if (auto* t = qobject_cast<const TextBox*>(w))
            add("text", t->text() + u'|' + t->toPlainText() + u'|' + QString::number(t->textCursor().position()) +
                            u',' + QString::number(t->textCursor().anchor()));
        if (auto* b = qobject_cast<const QScrollBar*>(w))
            add("scroll", QStringLiteral("%1 %2..%3 %4").arg(b->value()).arg(b->minimum()).arg(b->maximum()).arg(b->pageStep()));
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            add("button", b->text() + u'|' + QString::number(b->icon().pixmap(b->iconSize()).cacheKey()) + u'|' +
                              QString::number(b->isDown()) + QString::number(b->isChecked()));
        if (auto* b = qobject_cast<const ImageBox*>(w))
            add("picture", QString::number(b->picture().cacheKey()));
    };
    // This one is for the window as a whole and writes no widget in front. It has the same name as
    // the helper inside the lambda above but adds plain property lines.
    auto add = [&s](const char* property, const QString& value) { s << QString::fromLatin1(property) + u'=' + value; };
    add("title", window->windowTitle());
    add("frame", rect(window->frameGeometry()));
    add("limits", rect(QRect(QPoint(), window->minimumSize())) + rect(QRect(QPoint(), window->maximumSize())));
    add("state", QString::number(window->windowState()));
    add("background", QString::number(window->picture().cacheKey()));
    // The focus widget is named by its object name, which stays comparable when the controls have
    // been built anew and their addresses have changed.
    add("focus widget", window->focusWidget() ? window->focusWidget()->objectName() : QStringLiteral("none"));
    widget(QStringLiteral("window"), window);
    const auto widgets = window->findChildren<QWidget*>();
    // The index keeps unnamed widgets apart and ties each line to the widget's place among the
    // children, so a change in their number or order shows as a difference too.
    for (int i = 0; i < widgets.size(); ++i)
        widget(QString::number(i) + u' ' + QString::fromLatin1(widgets[i]->metaObject()->className()) + u' ' +
                   widgets[i]->objectName(),
               widgets[i]);
    for (const QAction* a : window->findChildren<QAction*>())
        s << a->objectName() + u'=' + a->text() + u'|' + QString::number(a->isVisible()) +
                 QString::number(a->isEnabled());
    // The picture on the screen, as a checksum of its pixels.
    const QImage shown = window->grab().toImage();
    // Both states compared come from the same run, so a checksum is enough: equal pictures give
    // equal numbers, and a differing one tells that something on the screen changed without saying
    // where.
    add("pixels", QString::number(qHashBits(shown.constBits(), shown.sizeInBytes()), 16));
    return s;
}

// The statistic boxes, frames and command slots that layouts decide.
const char* const kGoverned[] = {"PictureOfTechnologie", "BijPicture(0)", "AttackImage", "AttackSkill",
                                 "ArmorImage", "Armor", "RangeImage", "Range", "LOSImage", "LOS",
                                 "Image3", "Health(0)", "WhatFrame", "AttackFrame", "TextFrame", "MText"};

// The keys name groups of controls and not members of the Layout enumeration: Plain serves three
// layouts at once. A name that is not in the table makes at() throw, so a misspelled key can't
// pass as a layout that hides nothing.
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

// The set is taken by value, so the groups in hiddenBy stay as they are and each caller gets a set
// of its own.
std::set<std::string> with(std::set<std::string> s, std::initializer_list<const char*> more)
{
    s.insert(more.begin(), more.end());
    return s;
}
std::set<std::string> without(std::set<std::string> s, std::initializer_list<const char*> less)
{
    // Erasing a name that is not in the set does nothing, so less may name controls the layout
    // leaves visible anyway.
    for (const char* l : less)
        s.erase(l);
    return s;
}

// What a routine leaves hidden among the governed controls.
std::set<std::string> expectedHidden(const info::ShowInfoRoutine& r)
{
    using info::Layout;
    const std::string name = r.name;
    // These three hold the texts of a page. Many heroes and cheat units hide them in addition to
    // what their layout hides, which is what frm adds.
    const std::set<std::string> frames = {"WhatFrame", "AttackFrame", "TextFrame"};
    auto frm = [&](std::set<std::string> s) {
        s.insert(frames.begin(), frames.end());
        return s;
    };
    // The subjects whose hidden controls do not follow from their layout alone. The table is built
    // on the first call only. The lambda may refer to frames and frm because it runs at once and
    // returns a map that keeps copies.
    static const std::map<std::string, std::set<std::string>> own = [&] {
        std::map<std::string, std::set<std::string>> m;
        // These two hide only two of the three frames. TextFrame stays, so they can't go through
        // frm.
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
        // The cavalry heroes hide MText itself and leave its frame visible: TextFrame is missing
        // from the set on purpose, because UpgrReq is still shown.
        for (const char* n : {"ShowInfoHeroScipio", "ShowInfoHeroHannibal", "ShowInfoHeroVercingetorix",
                              "ShowInfoHeroHector", "ShowInfoHeroAlexander", "ShowInfoHeroCaesar"})
            m[n] = with(hiddenBy("Cavalry"), {"WhatFrame", "AttackFrame", "MText"});
        m["ShowInfoHeroMarkAntony"] = {"WhatFrame", "AttackFrame", "MText", "BijPicture(0)"};
        m["ShowInfoCheatConvertThis"] = frm({"PictureOfTechnologie", "BijPicture(0)"});
        for (const char* n : {"ShowInfoCheatBigMomma", "ShowInfoCheatEMC2Trooper", "ShowInfoCheatBigdaddy"})
            m[n] = frames;
        // An empty set is still an entry. It says that nothing is hidden, and because the name is
        // found the layout is not asked, which for a ship would hide BijPicture(0).
        for (const char* n : {"ShowInfoCheatBigBertha", "ShowInfoCheatFlyingDutchman", "ShowInfoJuggernaught",
                              "ShowInfoCatapultTrireme"})
            m[n] = {};
        for (const char* n : {"ShowInfoCheatICBM", "ShowInfoFireGalley", "ShowInfoBallista", "ShowInfoHelepolis",
                              "ShowInfoArmoredElephant", "ShowInfoSlinger", "ShowInfoCheatHoyohoyo"})
            m[n] = {"BijPicture(0)"};
        // The transports start from the civilian boat but show PictureOfTechnologie. The boat's
        // set also holds AttackSkill, which their rows show again for the capacity; that is
        // settled in the test and not here.
        for (const char* n : {"ShowInfoLightTransport", "ShowInfoHeavyTransport"})
            m[n] = without(hiddenBy("CivilianBoat"), {"PictureOfTechnologie"});
        // The Priest and the Villager are no variations of a layout and are listed in full: the
        // Priest lacks the armour boxes and the Villager the range boxes.
        m["ShowInfoPriest"] = {"Armor", "ArmorImage"};
        m["ShowInfoVillager"] = {"Range", "RangeImage"};
        return m;
    }();
    // The special cases go before the layout. Were the switch asked first, it would return for
    // each layout and the table would never be read.
    if (auto it = own.find(name); it != own.end())
        return it->second;
    // Five technology layouts differ in the building they name and not in what they hide, so they
    // share one answer.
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
    // The layout is run on an empty page model instead of on a window, so the label can be known
    // without opening anything. For the Wheel the steps write Market; where they write no label
    // the subject's own key is used.
    info::PageModel layout;
    info::applyToModel(layout, info::opWrites(info::layoutSteps(r)));
    const info::PageField* label = layout.find(QStringLiteral("BuildingLabel"));
    return label && !label->caption.isEmpty() ? label->caption : QString::fromUtf8(r.key);
}

// The writes of every row the fill runs for a subject, in the fill's order.
info::Writes rowsOf(const info::ShowInfoRoutine& r, const info::CivContext& ctx)
{
    using info::RowTable;
    // For the Wheel the key is Wheel and the label is Market. The two are kept apart because some
    // tables are searched by one and some by the other.
    const QString key = QString::fromUtf8(r.key);
    const QString label = firstLabel(r);
    info::Writes all;
    auto add = [&](RowTable table, const QString& k) {
        // A table without a row for the subject adds nothing, which is the normal case: a subject
        // is found in only some of the tables.
        if (const info::SubjectRow* row = info::findRow(table, k)) {
            const info::Writes w = info::rowWrites(*row, ctx);
            all.insert(all.end(), w.begin(), w.end());
        }
    };
    // The buildings table is used only when the page is about the building itself. Without this
    // test the Wheel, labelled Market, would also take the Market's costs and hit points.
    if (key == label)
        add(RowTable::Buildings, label);
    // The order of these calls matters, since the writes are applied one after the other and a
    // later row replaces what an earlier one wrote to the same control.
    add(RowTable::Ages, label);
    add(RowTable::RiseOfRome, key);
    add(RowTable::Technologies, key);
    const bool tower = key == u"Sentry Tower" || key == u"Guard Tower" || key == u"Ballista Tower";
    // Exactly one of the three last tables is used. The three towers are tested first, then the
    // units, and whatever is left is looked up among the heroes and cheat units.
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
        // What the layout and the routine hide is worked out first, and the rows then have the
        // last word on single boxes.
        const std::set<std::string> hidden = expectedHidden(r);
        // The rows may show or hide a box after the layout (the piercing
        // armour of the Heavy Cavalry, the capacity of a boat).
        info::PageModel rows;
        // A default context is enough here because no civilization has been chosen, so the rows
        // are those of the normal page.
        info::applyToModel(rows, rowsOf(r, info::CivContext{}));
        for (const char* g : kGoverned) {
            const bool shown = !ctl(g)->isHidden();  // its own Visible, whatever its frame
            const info::PageField* f = rows.find(QString::fromLatin1(g));
            // In the model visible is negative while no row has written it, 1 for shown and 0 for
            // hidden. For the Heavy Cavalry the layout hides Range but the row sets 1, so it is
            // expected to show. Without a row the layout's set decides.
            const bool expected = f && f->visible >= 0 ? f->visible == 1 : hidden.count(g) == 0;
            EXPECT_EQ(shown, expected) << g;
        }
    }
    // The thin entry points run the same routines.
    ShowInfoCheatHoyohoyo();
    // The trailing blank belongs to the key. It is what keeps the cheat priest apart from the
    // Priest, so trimming subjects would merge the two pages.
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
    // The slot shows the very picture of the source control, which the equal cache keys prove; its
    // tooltip comes along with it.
    EXPECT_EQ(c.PictureOfTechnologie->picture().cacheKey(), c.StandGroundPic->picture().cacheKey());
    EXPECT_EQ(c.BijPicture(0)->toolTip(), QStringLiteral("Attack Ground (T)"));

    ShowInfoWheel();
    auto& w = info().ui();
    // A technology page names the building in which it is researched, and its picture becomes a
    // button with its own cursor and a tooltip that asks for a click.
    EXPECT_EQ(w.BuildingLabel->caption(), QStringLiteral("Market"));
    EXPECT_EQ(w.BuildingPicture->picture().cacheKey(), treeItemPicture(3, 2).cacheKey());
    EXPECT_EQ(w.BuildingPicture->toolTip(), QStringLiteral("Click to see all buildings."));
    EXPECT_FALSE(showsArrow(w.BuildingPicture));
    EXPECT_FALSE(w.UpgrReq->text().contains(info::architectureNote()));  // a technology gets no note

    ShowInfoMarket();
    EXPECT_EQ(info().ui().BuildingLabel->caption(), QStringLiteral("Market"));
    // The note comes last and after an empty line, so it is the end of the text that is compared
    // and not the whole of it.
    EXPECT_TRUE(info().ui().UpgrReq->text().endsWith(QStringLiteral("\r\n\r\n") + info::architectureNote()));
    ShowInfoSmallWall();
    EXPECT_TRUE(info().ui().UpgrReq->text().endsWith(info::architectureNote()));

    // The age layout unticks the tree's box: an age is described for Gaia.
    treeCiv(QStringLiteral("Greek"), true);
    ShowInfoBronzeAge();
    // Opening an age changes the tree itself. Greek is still written there, but with the box
    // unticked the page names Gaia, and so would the next page opened from it.
    EXPECT_FALSE(form<FullTechTree>().ui().HebbenCheck->value());
    EXPECT_EQ(info().ui().NameCiv->caption(), QStringLiteral("Gaia"));
}

TEST_F(InfoTest, PagesDescribeTheCivilizationOfTheTreeOrTheChooser)
{
    // Each case opens one page and checks one box. A value such as 17+7 is the base and what
    // upgrades add: the Greek Hoplite stays at 17 but gets only +4. Light blue marks a value the
    // civilization itself changes, as line of sight 4 becoming 6 for the Macedonians.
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
        // The civilization is set before the page opens, as the page reads it while it is being
        // filled.
        context(c.context);
        c.open();
        // Hidden boxes are checked for their text as well. The Assyrian Cavalry hides Health(1),
        // which then still carries 420 /420.
        expectLabel(c.control, c.caption, c.color, c.visible);
        // The next case may be a gaia case, which sets nothing. Without new forms it would be
        // filled for the civilization of this one.
        forms().destroyAll();
    }
}

TEST_F(InfoTest, ChooserNamesKeepTheirPaddingAndMatchLikeTheTreesNames)
{
    chooserCiv(QStringLiteral("Persian"), true);
    ShowInfoWarElephant();
    // Box 10 is the one that chooserCiv has just padded and selected, so the page is compared with
    // the caption as it stands on the Chooser, blanks included.
    const QString padded = form<HoofdForm>().ui().CivCheck(10)->text();
    EXPECT_EQ(info().ui().NameCiv->caption(), padded);
    // The speed and the range show that the padded name was recognized as Persian, although the
    // page displays it with its blanks.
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
    // The Chooser's box has to be unticked as well. It was left ticked by the first step of this
    // test.
    form<HoofdForm>().ui().HebbenCheck->setValue(false);
    ShowInfoHoplite();
    EXPECT_EQ(info().ui().NameCiv->caption(), QStringLiteral("Gaia"));
    EXPECT_EQ(info().ExactSpeed2, QStringLiteral("1.15"));
    EXPECT_EQ(info().ui().METijdProduction->text(), QStringLiteral("Time Production: 0:36 min"));
    ShowInfoBarracks();  // a building writes no speed: members keep their values, ExactSpeed2 resets
    // The 0.9 is the speed of the Gaia Hoplite opened just before. The building leaves it
    // standing, so ExactSpeed must not be read as the speed of the page shown.
    EXPECT_EQ(info().ExactSpeed, QStringLiteral("0.9"));
    EXPECT_EQ(info().ExactSpeed2, QStringLiteral("0"));
}

TEST_F(InfoTest, EveryInformationOnEntryOpensItsSubject)
{
    // The menu is built on its own without the form that normally carries it, and its entries must
    // work there just the same.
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
        // In a menu text a single ampersand marks the shortcut letter and a doubled one stands for
        // the character itself, so the doubled ones are reduced before comparing with the plain
        // caption.
        EXPECT_EQ(action->text().replace(QStringLiteral("&&"), QStringLiteral("&")), QString::fromLatin1(e.caption));
        auto* parent = qobject_cast<QMenu*>(action->parent());
        ASSERT_NE(parent, nullptr);
        // The test looks at the first character: an empty subgroup means that the entry hangs
        // directly under its group, otherwise the subgroup's menu is its parent.
        EXPECT_EQ(parent->title(), QString::fromLatin1(*e.subgroup ? e.subgroup : e.group));
        action->trigger();
        EXPECT_EQ(info().caption(), QStringLiteral("Information on ") + QString::fromLatin1(e.key));
        const info::ShowInfoRoutine* r = info::routineByKey(QString::fromLatin1(e.key));
        ASSERT_NE(r, nullptr);
        // The entry gives the routine's name as well as its key. Comparing the names as text makes
        // sure that the two columns of the table lead to the same routine.
        EXPECT_STREQ(r->name, e.routine);
    }
    auto* cavalry = menu.findChild<QAction*>(QStringLiteral("MEInfoOnUnitCavalryCavalry"));
    cavalry->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Cavalry"));
    menu.findChild<QAction*>(QStringLiteral("MEInfoOnTechnologyTempleFanactism"))->trigger();
    // The entry is found by its member name, which is spelled differently from the subject it
    // opens. Only the key decides what appears in the window.
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Fanaticism"));
    menu.findChild<QAction*>(QStringLiteral("MEInfoOnCheatHoyohoyo"))->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Priest "));
    menu.findChild<QAction*>(QStringLiteral("MEInfoOnAge(2)"))->trigger();
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Bronze Age"));
    // The ages count from 0, so 2 is the Bronze Age and 3 the Iron Age. After 4 the subject is
    // still the one of the call before.
    MEInfoOnAge_Click(3);
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Iron Age"));
    MEInfoOnAge_Click(4);
    EXPECT_EQ(info().InfoSubject(), QStringLiteral("Iron Age"));
}

TEST_F(InfoTest, ReactivatingAnOpenPageLeavesItAsItWas)
{
    treeCiv(QStringLiteral("Egyptian"), true);
    ShowInfoChariotArcher();
    // A page with a civilization's own values is used, because a second fill that added a bonus to
    // an already changed value would show here.
    const QStringList first = snapshot();
    for (int i = 0; i < 3; ++i) {
        // Another window must become active first. Showing the information window while it is
        // active already would not count as a new activation, and nothing would be filled again.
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
    // The Egyptian page is not left standing: the window was never closed, yet the attack is now
    // the Hittites' 5+1.
    EXPECT_EQ(info().ui().AttackSkill->caption(), QStringLiteral("5+1"));
}

TEST_F(InfoTest, AWindowUsedBeforeOpensAsAFreshlyBuiltOne)
{
    // Each subject opens in the windows the previous subjects used (with the
    // player's scrolling, selecting, focusing, hovering and moving on them),
    // then in windows built anew, for a civilization that changes from
    // subject to subject. The Villager, which opens the gathering-speed
    // window beside it, comes back every tenth subject.
    QStringList civs = info::civilizations();
    // The empty name stands for Gaia. It is put in front so that the changing civilizations also
    // include a page without one.
    civs.prepend(QString());
    const auto& routines = info::showInfoRoutines();
    QStringList keys;
    // Even places take the routines from the front and odd ones from the back: 0, 147, 1, 146 and
    // so on for 148 routines, meeting in the middle at 73 and 74. Each is taken once, and
    // neighbours are mostly pages of different kinds.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // Every subject after a different one: the routines' order, folded.
        keys << QString::fromUtf8(routines[i % 2 ? routines.size() - 1 - i / 2 : i / 2].key);
        // With 148 routines this happens 14 times, after the places 9, 19 and so on to 139, so 162
        // pages are opened in all.
        if (i % 10 == 9)
            keys << QStringLiteral("Villager");
    }
    GatheringRatesForm& gathering = form<GatheringRatesForm>();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The list of civilizations starts again when it is used up, so subjects and civilizations
        // are paired off without trying each combination.
        const QString civ = civs[int(i % civs.size())];
        SCOPED_TRACE((keys[i] + u' ' + civ).toStdString());
        // Both openings go through this one helper, so the two states belong to the same subject
        // and civilization and can differ only by what the windows held before.
        auto open = [&] {
            treeCiv(civ, !civ.isEmpty());
            showInfoSubject(keys[i]);
            QCoreApplication::processEvents();  // the activation reaches the window
            QStringList state = fullState(info().window());
            // The second window's lines are added only while it shows. If it appeared in just one
            // of the two openings the lists would differ in length, which is checked before they
            // are compared.
            if (gathering.visible())
                state << fullState(gathering.window());
            return state;
        };
        // The state is taken before the scrolling, selecting and moving below, so none of these is
        // part of it.
        const QStringList used = open();
        auto& c = info().ui();
        c.UpgrReq->verticalScrollBar()->setValue(c.UpgrReq->verticalScrollBar()->maximum());
        c.MText->selectAll();
        c.UpgrReq->setFocus();
        // The frame's place belongs to the state, so the opening that follows must put the window
        // back for the two lists to agree.
        info().move(300, 200);
        if (gathering.visible()) {
            gathering.RateLabel_MouseMove(gathering::Rate::Fish);
            gathering.move(600, 900);
        }

        // The window is unloaded before its kept controls are discarded, so that none of them is
        // in use when it goes.
        info().Unload();
        info().discardKeptControls();
        gathering.discardKeptControls();
        const QStringList built = open();
        // The loop below reads both lists with one index, so unequal lengths must stop the test
        // here.
        ASSERT_EQ(used.size(), built.size());
        for (qsizetype k = 0; k < used.size(); ++k)
            EXPECT_EQ(used[k], built[k]);
    }
}

TEST_F(InfoTest, EnterAndEscCloseTheWindowAndClosingReleasesTheOtherWindows)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ShowInfoHoplite();
        ASSERT_TRUE(info().isLoaded());
        // The key goes to the window itself and no control is focused first, so both keys have to
        // work straight after opening.
        QTest::keyClick(info().window(), key);
        EXPECT_FALSE(info().isLoaded()) << key;
    }

    Form* others[] = {&form<HoofdForm>(), &form<FullTechTree>(), &form<FullTechTree2>(), &form<FullTechTree3>(),
                      &form<FullTechTree4>()};
    // Disabled windows stand for an owner that waits while the information window is open. Closing
    // it must enable them again, or the player could not go on.
    for (Form* f : others)
        f->setEnabled(false);
    // The article window is only loaded and never shown, and closing must unload it all the same.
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
    // They are disabled a second time because the first closing enabled them, and the next check
    // must not pass on that earlier effect.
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

    // The page is opened again after the option has changed, so that the cursors are set anew for
    // it.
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
    // This control does exist, but it holds a text and has no caption, so the write fails by its
    // kind and not by its name. A misspelled row thus shows up instead of being passed over.
    EXPECT_THROW(info().applyWrites(info::opWrites({"caption UpgrReq = text"})), RuntimeError);
}

TEST_F(InfoTest, ChangesMeasuredFromTheDesignLayoutHappenOncePerOpening)
{
    ShowInfoHoplite();
    const int height = info().height();
    auto& c = info().ui();
    // The same writes are applied three times, as repeated activations would do. Each is measured
    // from the design and not from the present place, so the window loses 300 twips once and not
    // 900 after three rounds.
    for (int i = 0; i < 3; ++i) {
        info().applyWrites(info::opWrites({"TimeMenuHidden", "Hourglass", "place UpgrReq 120,240,6375,3390"}));
        EXPECT_EQ(info().height(), height - 300);
        EXPECT_FALSE(c.METijdProduction->isVisible());
        // At 15 twips to the pixel a move of 50 twips is 3.33 pixels. Only the 3 whole ones count,
        // which are 45 twips.
        EXPECT_EQ(leftOf(c.AttackSkill), 1440 - 45);  // 50 twips left, to the pixel
        EXPECT_EQ(heightOf(c.UpgrReq), 3390);
    }
    // The menu bar holds the two other menus still; the body stays below it.
    EXPECT_TRUE(c.menuBar->isVisible());
    ShowInfoHoplite();
    // A new opening starts from the design again: the 300 twips are back and the attack value
    // stands at 1440.
    EXPECT_EQ(info().height(), height);
    EXPECT_EQ(leftOf(info().ui().AttackSkill), 1440);
}

// ------------------------------------------------------------ every page

TEST_F(InfoTest, EverySubjectFillsForGaiaAndEachCivilization)
{
    QStringList civs = info::civilizations();
    civs.prepend(QString());  // Gaia: the tree names no civilization
    for (const QString& civ : civs) {
        for (const info::ShowInfoRoutine& r : info::showInfoRoutines()) {
            SCOPED_TRACE(std::string(r.name) + " " + civ.toStdString());
            treeCiv(civ, !civ.isEmpty());
            // The loops open a window for each pair without returning to the event loop, so
            // windows that have been replaced would pile up if they were not cleared here.
            purgeRetiredWindows();  // what the event loop does between two openings
            showInfoSubject(QString::fromUtf8(r.key));
            // A fill that fails reports it in a message box, so an empty list means that this page
            // was filled to its end. The first message is printed to name the cause.
            ASSERT_TRUE(boxes().empty()) << boxes().front().text.toStdString();
            const info::CivContext ctx = info().context();
            const bool age = r.then == info::Layout::Age;  // described for Gaia
            // For an age the context is Gaia whatever the tree says, because the age layout
            // unticks the tree's box before the page is filled.
            EXPECT_EQ(ctx.civ, civ.isEmpty() || age ? QStringLiteral("Gaia") : civ);
            // The rows are computed a second time from the context the window itself reports, so
            // the check follows the same civilization even where the page has switched to Gaia.
            for (const info::Write& w : rowsOf(r, ctx)) {
                // Writes that show, hide, place or picture something carry no text and are left
                // out.
                if (w.kind != info::Write::Caption && w.kind != info::Write::Text &&
                    w.kind != info::Write::AppendCaption)
                    continue;
                EXPECT_FALSE(w.value.isEmpty()) << w.target.toStdString();
                if (w.target == u"METijdProduction") {
                    // The menu's design text, "Time " with its blank, has five characters. Only a
                    // longer text shows that a production time has been written.
                    EXPECT_GT(info().ui().METijdProduction->text().size(), 5);
                    continue;
                }
                QWidget* c = info().ui().byName.value(w.target);
                // A target that a row names but the window lacks ends the test here, before the
                // casts could quietly skip it.
                ASSERT_NE(c, nullptr) << w.target.toStdString();
                if (auto* l = qobject_cast<Label*>(c))
                    EXPECT_FALSE(l->caption().isEmpty()) << w.target.toStdString();
                if (auto* t = qobject_cast<TextBox*>(c))
                    EXPECT_FALSE(t->text().isEmpty()) << w.target.toStdString();
            }
        }
    }
}

TEST_F(InfoTest, EveryValueFitsItsBoxAndReadsOnItsGroundForEverySubjectAndCivilization)
{
    // Inside this test the name stands for the list of value boxes and hides the boxes() function
    // with the message boxes.
    const char* const boxes[] = {"Wood",    "Food",      "Gold",      "Stone", "Age",   "NameCiv", "BuildingLabel",
                                 "Health(0)", "Health(1)", "AttackSkill", "Armor", "Range", "LOS"};
    QStringList civs = info::civilizations();
    civs.prepend(QString());  // Gaia
    // This is no civilization of the list but a name the tree can carry. It is displayed on the
    // page as well, so it has to fit its box.
    civs.append(QStringLiteral("RoR Review"));
    // The value that overflows its box most, by box.
    std::map<std::string, std::pair<int, std::string>> worst;
    // The contrast of each colour a box is written in, against the ground under its text.
    std::map<std::pair<std::string, int>, double> contrast;
    for (const QString& civ : civs) {
        for (const info::ShowInfoRoutine& r : info::showInfoRoutines()) {
            treeCiv(civ, !civ.isEmpty());
            purgeRetiredWindows();
            showInfoSubject(QString::fromUtf8(r.key));
            for (const char* name : boxes) {
                Label* l = label(name);
                ASSERT_NE(l, nullptr) << name;
                // What the player can't see, or what is empty, has neither a size to fit nor a
                // contrast to measure.
                if (!l->isVisibleTo(info().window()) || l->caption().isEmpty())
                    continue;
                // The text as the box lays it out, within what its container shows of the box.
                const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
                // The text is measured with the label's own alignment and wrapping, then moved by
                // the label's position, so that it can be compared with the visible part in the
                // coordinates of the container.
                const QRect text = l->fontMetrics()
                                       .boundingRect(QRect(QPoint(), l->size()), flags, l->caption())
                                       .translated(l->pos());
                // A box may reach beyond its container, which cuts it off. Only the part inside
                // both counts as room for the text.
                const QRect shown = l->geometry() & l->parentWidget()->rect();
                const std::pair<std::string, int> colour(name, foreColorIndex(l));
                // The contrast is measured once for each box and colour, on the first page where
                // that pair appears. The rectangle is moved back because the measurement is in the
                // label's own coordinates.
                if (contrast.count(colour) == 0 && !(text & shown).isEmpty())
                    contrast[colour] = test::lowestContrastOnGround(l, (text & shown).translated(-l->pos()));
                // If the text lies inside the visible part the union is that part and the overflow
                // is 0. A text of 46x13 at the corner of a part of 40x15 gives a union of 46x15
                // and an overflow of 6.
                const QRect over = text.united(shown);
                const int overflow = over.width() - shown.width() + over.height() - shown.height();
                // A box that has no entry yet starts at 0, so its first overflow is recorded and
                // later ones only if they are larger. The report then has one line for a box
                // instead of one for each page.
                if (overflow > 0 && overflow > worst[name].first)
                    worst[name] = {overflow, std::string(r.key) + " (" + civ.toStdString() + "): \"" +
                                                 l->caption().toStdString() + "\" needs " +
                                                 std::to_string(text.width()) + "x" + std::to_string(text.height()) +
                                                 " in " + std::to_string(shown.width()) + "x" +
                                                 std::to_string(shown.height())};
            }
        }
    }
    // The failures are reported after the loops and without stopping, so one run names the worst
    // case of each box that overflows.
    for (const auto& [name, what] : worst)
        if (what.first > 0)
            ADD_FAILURE() << name << ": " << what.second;
    for (const auto& [colour, ratio] : contrast)
        EXPECT_GE(ratio, 4.5) << colour.first << " in colour " << colour.second;
    // The civilization's bonuses are among them: light blue on the cost bar and on the panel.
    EXPECT_EQ(contrast.count({"Food", LightBlue}), 1u);
    EXPECT_EQ(contrast.count({"Health(0)", LightBlue}), 1u);
}

TEST_F(InfoTest, PagesShowTheValuesOfTheirRowsForTheDescribedCivilization)
{
    // The table checks the values themselves, where the test over all pages only asks that they
    // are not empty. White values are the ordinary ones and light blue ones belong to the
    // civilization: the Priest's range is 10+3 for Gaia and 13+3 in light blue for the Egyptians.
    // Keys that differ by a trailing blank are different subjects: one Nuke Trooper has attack
    // 300, the other 15.
    struct Case {
        const char* context;  // "gaia", "tree:Greek", "chooser:Egyptian"
        const char* key;
        const char* control;
        const char* caption;
        int color;
        bool visible;
    } cases[] = {
        // Villager: Jihad, then the Sumerians' own hit points.
        {"gaia", "Villager", "AttackSkill", "3+7", White, true},
        {"gaia", "Villager", "Health(1)", "65 / 65", White, true},
        {"tree:Greek", "Villager", "AttackSkill", "3", White, true},
        {"tree:Greek", "Villager", "Health(1)", "420 /420", White, false},
        {"tree:Sumerian", "Villager", "Health(0)", "40 / 40", LightBlue, true},
        {"tree:Sumerian", "Villager", "Health(1)", "420 /420", White, false},
        {"tree:Shang", "Villager", "Food", "35", LightBlue, true},
        {"tree:Palmyran", "Villager", "Armor", "1", LightBlue, true},
        {"tree:Palmyran", "Villager", "Food", "75", LightBlue, true},
        // Priest and the cheat priest.
        {"gaia", "Priest", "AttackSkill", "100%", White, true},
        {"gaia", "Priest", "Range", "10+3", White, true},
        {"gaia", "Priest", "LOS", "12+3", White, true},
        {"gaia", "Priest", "Health(1)", "50 / 50", White, true},
        {"gaia", "Priest", "Health(0)", "25 / 25", White, true},
        {"tree:Egyptian", "Priest", "Range", "13+3", LightBlue, true},
        {"tree:Egyptian", "Priest", "LOS", "15+3", LightBlue, true},
        {"tree:Hittite", "Priest", "Range", "10", White, true},
        {"tree:Hittite", "Priest", "Health(1)", "420 /420", White, false},
        {"tree:Choson", "Priest", "Gold", "85", LightBlue, true},
        {"gaia", "Priest ", "Health(0)", "600 / 600", LightBlue, true},
        {"gaia", "Priest ", "Health(1)", "1200/1200", LightBlue, true},
        {"gaia", "Priest ", "Gold", "125", White, true},
        {"gaia", "Priest ", "AttackSkill", "100%", White, true},
        {"tree:Choson", "Priest ", "Gold", "85", LightBlue, true},
        {"tree:Egyptian", "Priest ", "Range", "13+3", LightBlue, true},
        // Slinger: Siegecraft and Alchemy.
        {"gaia", "Slinger", "AttackSkill", "2+3", White, true},
        {"gaia", "Slinger", "LOS", "5+2", White, true},
        {"gaia", "Slinger", "Range", "4+2", White, true},
        {"gaia", "Slinger", "Armor", "2+3", White, true},
        {"tree:Roman", "Slinger", "AttackSkill", "2+2", White, true},
        {"tree:Roman", "Slinger", "LOS", "5+2", White, true},
        {"tree:Persian", "Slinger", "AttackSkill", "2+2", White, true},
        {"tree:Persian", "Slinger", "LOS", "5+1", White, true},
        {"tree:Persian", "Slinger", "Range", "4+1", White, true},
        {"tree:Shang", "Slinger", "AttackSkill", "2+1", White, true},
        {"tree:Shang", "Slinger", "Range", "4+1", White, true},
        {"tree:Egyptian", "Slinger", "AttackSkill", "2+2", White, true},
        {"tree:Egyptian", "Slinger", "LOS", "5+1", White, true},
        {"tree:Egyptian", "Slinger", "Armor", "2", White, true},
        // Buildings.
        {"tree:Roman", "Granary", "Wood", "102", LightBlue, true},
        {"tree:Roman", "Barracks", "Wood", "106", LightBlue, true},
        {"gaia", "Granary", "Wood", "125", White, true},
        {"gaia", "Granary", "Health(1)", "420 /420", White, true},
        {"tree:Assyrian", "Granary", "Health(1)", "420 /420", White, false},
        {"gaia", "House", "AttackSkill", "0/4", White, true},
        {"gaia", "Towncenter", "Health(0)", "600 / 600", White, true},
        {"gaia", "Wonder", "Stone", "1000", White, true},
        {"tree:Roman", "Wonder", "Wood", "1000", White, true},
        {"gaia", "Siege Workshop", "Age", "Bronze Age", White, true},
        // Towers and walls.
        {"tree:Babylonian", "Sentry Tower", "Health(0)", "300 / 300", LightBlue, true},
        {"tree:Babylonian", "Sentry Tower", "Health(1)", "360 / 360", LightBlue, true},
        {"tree:Babylonian", "Sentry Tower", "Range", "6+3", White, true},
        {"tree:Babylonian", "Sentry Tower", "LOS", "9+3", White, true},
        {"tree:Babylonian", "Sentry Tower", "AttackSkill", "4+1", White, true},
        {"tree:Roman", "Sentry Tower", "Stone", "75", LightBlue, true},
        {"tree:Roman", "Guard Tower", "Stone", "150", White, true},
        {"tree:Choson", "Sentry Tower", "Range", "8+3", LightBlue, true},
        {"tree:Choson", "Sentry Tower", "LOS", "11+3", LightBlue, true},
        {"gaia", "Ballista Tower", "AttackSkill", "20+1", White, true},
        {"gaia", "Ballista Tower", "Range", "7+3", White, true},
        {"gaia", "Ballista Tower", "Age", "Iron Age", White, true},
        {"tree:Assyrian", "Guard Tower", "AttackSkill", "6", White, true},
        {"tree:Assyrian", "Guard Tower", "Health(1)", "240 / 240", White, false},
        {"tree:Roman", "Watch Tower", "Stone", "75", LightBlue, true},
        {"tree:Babylonian", "Watch Tower", "Health(1)", "240 / 240", LightBlue, true},
        {"tree:Persian", "Watch Tower", "Range", "5+1", White, true},
        {"tree:Babylonian", "Small Wall", "Health(0)", "400 / 400", LightBlue, true},
        {"tree:Babylonian", "Small Wall", "Health(1)", "480 / 480", LightBlue, true},
        {"gaia", "Small Wall", "Health(1)", "240 / 240", White, true},
        {"tree:Assyrian", "Small Wall", "Health(1)", "240 / 240", White, false},
        {"tree:Shang", "Fortification", "Health(1)", "960 / 960", LightBlue, true},
        // Technologies: the researching building, the same values everywhere.
        {"gaia", "Wheel", "LOS", "4", White, true},
        {"gaia", "Wheel", "Food", "175", White, true},
        {"tree:Persian", "Wheel", "Food", "175", White, true},
        {"gaia", "Wheel", "BuildingLabel", "Market", White, true},
        {"gaia", "Wheel", "ResultOfTechnologie", "+30% villager speed; Required for chariots", Black, true},
        {"tree:Assyrian", "Alchemy", "Health(1)", "420 /420", White, false},
        {"tree:Assyrian", "Alchemy", "LOS", "5", White, true},
        {"gaia", "Jihad", "Age", "Iron Age", White, true},
        {"gaia", "Chain Mail", "Food", "-", White, true},
        {"gaia", "Chain Mail", "ResultOfTechnologie", "", Black, true},
        {"gaia", "Tower Shield", "BuildingLabel", "Storage Pit", White, true},
        {"gaia", "Logistics", "LOS", "5", White, true},
        // Heroes and cheat units.
        {"gaia", "Hero Scipio", "AttackSkill", "12+7", White, true},
        {"gaia", "Hero Scipio", "Armor", "2+6", LightBlue, true},
        {"tree:Greek", "Hero Alexander", "AttackSkill", "22+7", LightBlue, true},
        {"gaia", "Hero Hannibal", "Health(0)", "600 / 600", White, true},
        {"gaia", "Hero Hannibal", "Range", "1", LightBlue, true},
        {"gaia", "Hero Caesar", "Range", "2", LightBlue, true},
        {"gaia", "Hero Caesar", "Health(1)", "402 / 402", LightBlue, true},
        {"gaia", "Mercenary", "Health(0)", "350 / 350", LightBlue, true},
        {"gaia", "Hero Mor Havoc", "Health(1)", "420 /420", White, true},
        {"gaia", "Hero Amon Ra", "AttackSkill", "100%", White, true},
        {"gaia", "Raft", "AttackSkill", "0/1", White, true},
        {"gaia", "Cleopatra's Barge", "AttackSkill", "60", LightBlue, true},
        {"gaia", "Nuke Trooper ", "AttackSkill", "300", White, true},
        {"gaia", "Nuke Trooper ", "Range", "88", White, true},
        {"gaia", "Nuke Trooper", "AttackSkill", "15", White, true},
        {"gaia", "Nuke Trooper", "Range", "15", White, true},
        {"gaia", "Flying Dutchman", "AttackSkill", "40+1", LightBlue, true},
        {"tree:Assyrian", "Flying Dutchman", "AttackSkill", "40", LightBlue, true},
        {"gaia", "Zenobia's Tower", "Health(0)", "1000/1000", White, true},
        // Ships.
        {"gaia", "Trade Boat", "AttackSkill", "20", White, true},
        {"gaia", "Light Transport", "AttackSkill", "0/5", White, true},
        {"tree:Yamato", "Heavy Transport", "Health(0)", "200 / 200", LightBlue, true},
        {"tree:Hittite", "Scout Ship", "Range", "9+3", LightBlue, true},
        {"tree:Hittite", "Scout Ship", "LOS", "11+3", LightBlue, true},
        {"tree:Minoan", "Juggernaught", "Gold", "52", LightBlue, true},
        // Rise of Rome units and the ages.
        {"tree:Carthaginian", "Fire Galley", "AttackSkill", "30+6", LightBlue, true},
        {"gaia", "Fire Galley", "AttackSkill", "24+6", White, true},
        {"tree:Egyptian", "Scythe Chariot", "Health(0)", "182 / 182", LightBlue, true},
        {"tree:Macedonian", "Scythe Chariot", "LOS", "6", LightBlue, true},
        {"tree:Carthaginian", "Armored Elephant", "Health(0)", "750 / 750", LightBlue, true},
        {"tree:Phoenician", "Armored Elephant", "Food", "127", LightBlue, true},
        {"gaia", "Camel Rider", "Health(1)", "143 / 143", White, true},
        {"tree:Assyrian", "Camel Rider", "Health(1)", "420 /420", White, false},
        {"gaia", "Bronze Age", "Food", "800", White, true},
        {"gaia", "Bronze Age", "Age", "Bronze Age", White, true},
        {"gaia", "Iron Age", "Gold", "800", White, true},
        // Attack rates.
        {"tree:Sumerian", "Catapult", "AttackSpeed", "A Sumerian Catapult attacks ones every 3.30 seconds", Black,
         true},
        {"tree:Carthaginian", "Fire Galley", "AttackSpeed",
         "A Carthaginian Fire Galley attacks ones every 0.?? seconds", Black, true},
        {"gaia", "Hoplite", "AttackSpeed", "A Gaia Hoplite attacks ones every 1.50 seconds", Black, true},
        {"gaia", "Priest ", "AttackSpeed", "A Gaia Priest  attacks ones every 1.50 seconds", Black, true},
        {"tree:Phoenician", "Juggernaught", "AttackSpeed", "A Phoenician Juggernaught attacks ones every 3.00 seconds",
         Black, true},
        {"tree:Roman", "Legion", "AttackSpeed", "A Roman Legion attacks ones every 1.00 seconds", Black, true},
        {"chooser:Assyrian", "Bowman", "AttackSpeed", "A Assyrian Bowman attacks ones every 1.10 seconds", Black, true},
        {"gaia", "Bowman", "AttackSpeed", "A Gaia Bowman attacks ones every 1.40 seconds", Black, true},
        {"tree:RoR Review", "Fire Galley", "AttackSpeed", "A RoR Review Fire Galley attacks ones every 1.00 seconds",
         Black, true},
        {"gaia", "Knight", "AttackSpeed", "", Black, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.key + " " + c.control);
        context(c.context);
        // The caption names the subject, so it is set before Show. The activation that follows
        // fills the page from it, just as it does after a routine.
        if (!info::routineByKey(QString::fromLatin1(c.key))) {
            // A key no routine opens: the window on it as a routine would open it.
            info().setCaption(QStringLiteral("Information on ") + QString::fromLatin1(c.key));
            info().Show();
        } else {
            showInfoSubject(QString::fromLatin1(c.key));
        }
        // A message box would mean that the fill broke off, and the value below would then be the
        // design's and not the row's.
        ASSERT_TRUE(boxes().empty());
        expectLabel(c.control, c.caption, c.color, c.visible);
        // New forms for each case, so that neither the civilization nor a box hidden by this
        // subject is carried over to the next.
        forms().destroyAll();
    }
}

// ------------------------------------------------------------ menus

TEST_F(InfoTest, TheSpeedMenuTitlesUnitsAndGivesTheirExactSpeed)
{
    // A title of nullptr means that the subject has no speed to tell and the menu is hidden. In
    // the Villager's message the gains add up: 1.1 becomes 1.8 with the Wheel, 1.4 with Jihad and
    // 2.1 with both. The Assyrians start at 1.3 and reach 2.0, 1.6 and 2.3.
    struct Case {
        const char* context;
        const char* key;
        const char* title;  // nullptr: menu hidden
        const char* message;
    } cases[] = {
        {"gaia", "Hoplite", "Slow Speed Unit",
         "Exact speed of a Hoplite is 0.9 tiles per second. With the Aristocracy upgrade, a Hoplite moves at 1.15 "
         "tiles per second."},
        {"tree:Greek", "Hoplite", "Slow Speed Unit",
         "Exact speed of a Greek Hoplite is 1.2 tiles per second. With the Aristocracy upgrade, a Greek Hoplite moves "
         "at 1.45 tiles per second."},
        {"gaia", "Villager", "Medium Speed Unit",
         "Exact speed of a villager is 1.1 tiles per second. The Wheel increases movement rate to 1.8 tiles per "
         "second.\r\nJihad increases its movement rate to 1.4 tiles per second. With both the Wheel and Jihad a "
         "villager moves at 2.1 tiles per second."},
        {"chooser:Assyrian", "Villager", "Medium Speed Unit",
         "Exact speed of a Assyrian villager is 1.3 tiles per second. The Wheel increases movement rate to 2.0 tiles "
         "per second.\r\nJihad increases its movement rate to 1.6 tiles per second. With both the Wheel and Jihad a "
         "Assyrian villager moves at 2.3 tiles per second."},
        {"gaia", "Trireme", "Fast Speed Unit", "Exact speed of a Trireme is 1.8 tiles per second."},
        {"tree:Persian", "War Elephant", "Slow Speed Unit", "Exact speed of a Persian War Elephant is 1.4 tiles per "
                                                            "second."},
        {"tree:RoR Review", "Camel Rider", "Fast Speed Unit", "Exact speed of a RoR Review Camel Rider is 2.0 tiles "
                                                              "per second."},
        {"gaia", "Priest", "Slow Speed Unit", "Exact speed of a Priest is 0.8 tiles per second."},
        {"gaia", "Priest ", nullptr, nullptr},
        {"gaia", "Wheel", nullptr, nullptr},
        {"gaia", "Barracks", nullptr, nullptr},
        {"gaia", "Hero Caesar", nullptr, nullptr},
        {"gaia", "Iron Age", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.key);
        context(c.context);
        showInfoSubject(QString::fromLatin1(c.key));
        QAction* menu = info().ui().SpeedUnit;
        // The title is checked only for a visible menu. What text a hidden one still carries is
        // left open.
        EXPECT_EQ(menu->isVisible(), c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(menu->text(), QString::fromLatin1(c.title));
            // Boxes shown while the page was opening are dropped, so that the one counted below is
            // the menu's.
            msgbox_seam::clear();
            menu->trigger();
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(boxes()[0].title, kProgramTitle);
            EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
            // The message only informs: there is no icon, a single button and the program's own
            // title, unlike the Special menu, whose box is titled after the subject.
            EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
        }
        // The forms and the recorded messages are both cleared, since a civilization or a box left
        // from this case would change the next one.
        forms().destroyAll();
        msgbox_seam::clear();
    }
}

TEST_F(InfoTest, TheSpecialMenuShowsTheSubjectsFactsUnderItsOwnTitle)
{
    // Facts may depend on the civilization: a farm holds 250 food, 500 for the Sumerians and 310
    // for the Minoans, and the Palmyran Merchant Ship gets a second line after a line break.
    struct Case {
        const char* context;
        const char* key;
        const char* facts;  // nullptr: menu hidden
    } cases[] = {
        {"gaia", "Fanaticism", "Fanactism is required for Legion"},
        {"gaia", "Legion", "Required for upgrade: Fanactism. (Temple)"},
        {"gaia", "Chain Mail", "Chain Mail Archers is required for Heavy Horse Archer"},
        {"gaia", "Trade Boat",
         "The Trade Boat lets you trade with other civilizations to increase your stockpile of gold. (Also see "
         "'Trading' in the strategy section)"},
        {"tree:Palmyran", "Merchant Ship",
         "The Merchant Ship lets you trade with other civilizations to increase your stockpile of gold. (Also see "
         "'Trading' in the strategy section)\r\nGold returned from Palmyran trade routes is doubled."},
        {"gaia", "Farm", "A farm contains 250 food with can be gathered by villagers at a fixed gathering speed."},
        {"chooser:Sumerian", "Farm",
         "A Sumerian farm contains 500 food with can be gathered by villagers at a fixed gathering speed."},
        {"tree:Minoan", "Farm",
         "A Minoan farm contains 310 food with can be gathered by villagers at a fixed gathering speed."},
        {"gaia", "Towncenter", "Increases the population capacity with 4."},
        {"gaia", "Wonder", nullptr},
        {"gaia", "Hoplite", nullptr},
        {"gaia", "Priest ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.key);
        context(c.context);
        showInfoSubject(QString::fromLatin1(c.key));
        QAction* menu = info().ui().MEMoreInformationSpecial;
        EXPECT_EQ(menu->isVisible(), c.facts != nullptr);
        if (c.facts) {
            EXPECT_EQ(menu->text(), QStringLiteral("&Special ..."));
            // The text is kept in MoreInfLijn when the page is filled, and the click only shows
            // it. Checking both places tells a wrong text from a click that shows something else.
            EXPECT_EQ(info().MoreInfLijn, QString::fromLatin1(c.facts));
            msgbox_seam::clear();
            menu->trigger();
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, QString::fromLatin1(c.facts));
            // The title carries the subject's key, so the box for Fanaticism is titled with the
            // key even though its text uses the other spelling.
            EXPECT_EQ(boxes()[0].title, QStringLiteral("More Information on ") + QString::fromLatin1(c.key));
            EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
        }
        forms().destroyAll();
        msgbox_seam::clear();
    }
    // A hidden menu leaves the last text in place.
    ShowInfoFanaticism();
    // No forms are destroyed between these two pages. The Wonder has no facts, so its menu is
    // hidden and nothing writes the member, which must not be read while the menu is hidden.
    ShowInfoWonder();
    EXPECT_EQ(info().MoreInfLijn, QStringLiteral("Fanactism is required for Legion"));
}

// ------------------------------------------------------------ building picture

TEST_F(InfoTest, TheBuildingPictureOpensThePictureOfTheBuilding)
{
    // In each pair the left name is the file the program will ask for and the right one is the
    // sample that supplies it. The Storage Pit's file gets the JPEG sample under a .gif name, and
    // the Temple gets no file at all.
    makeBmps({QStringLiteral("market.gif=valid.gif"), QStringLiteral("pit.gif=valid.jpg"),
              QStringLiteral("gover.gif=corrupt.gif")});
    Buildings& pictures = form<Buildings>();
    ShowInfoWheel();  // a Market technology opens the Market
    // The click handler is called directly, so the same step can be used for subjects whose
    // picture has nothing to open.
    info().ui().BuildingPicture->hooks.onClick();
    ASSERT_TRUE(boxes().empty());
    EXPECT_TRUE(pictures.visible());
    // A pixmap of its own is kept here, so its key and size can still be compared after the window
    // has loaded another picture.
    const QPixmap market = pictures.ui().MyImage->picture();
    EXPECT_FALSE(market.isNull());
    // The image takes the size of the picture instead of scaling it, and the window grows at least
    // as large.
    EXPECT_EQ(pictures.ui().MyImage->size(), market.size());
    EXPECT_GE(pictures.window()->width(), market.width());   // the whole picture shows
    EXPECT_GE(pictures.window()->height(), market.height());
    EXPECT_EQ(pictures.caption(), QStringLiteral("Information on Buildings"));

    // The expansion technology names its building late; its click follows it.
    ShowInfoTowerShield();
    info().ui().BuildingPicture->hooks.onClick();
    EXPECT_TRUE(boxes().empty());
    // A changed key proves that a new picture was loaded, which also shows that the Storage Pit
    // was found from the label written late.
    EXPECT_NE(pictures.ui().MyImage->picture().cacheKey(), market.cacheKey());

    // A file that does not decode: the unexpected error, the picture stays.
    const qint64 shown = pictures.ui().MyImage->picture().cacheKey();
    ShowInfoLogistics();
    info().ui().BuildingPicture->hooks.onClick();
    ASSERT_EQ(boxes().size(), 1u);
    // The message is compared to the letter. It is a text of its own and not the one shown when
    // the fill of a page fails.
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unecpected error"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(boxes()[0].title, kProgramTitle);
    EXPECT_EQ(pictures.ui().MyImage->picture().cacheKey(), shown);

    // A missing file is an unexpected error too.
    msgbox_seam::clear();
    // The folder exists by now but holds no file for the Temple. That is a different case from a
    // missing folder, which is reported as a path error with the critical icon.
    ShowInfoTemple();
    info().ui().BuildingPicture->hooks.onClick();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unecpected error"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::None);

    // Subjects without a building picture do nothing.
    msgbox_seam::clear();
    // A house, a farm, a unit, two tower heroes and an age: the click must neither show a message
    // nor touch the picture, which the two checks after the loop cover for the six together.
    for (void (*open)() : {ShowInfoHouse, ShowInfoFarm, ShowInfoHoplite, ShowInfoHeroZenobiasTower,
                           ShowInfoHeroMirrorTower, ShowInfoStoneAge}) {
        open();
        info().ui().BuildingPicture->hooks.onClick();
    }
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(pictures.ui().MyImage->picture().cacheKey(), shown);
}

TEST_F(InfoTest, TheBuildingPictureWithoutItsFolderShowsThePathError)
{
    // No pictures have been made in this test, so the folder itself is missing. The picture window
    // must not come up empty behind the message.
    ShowInfoSentryTower();
    info().ui().BuildingPicture->hooks.onClick();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes()[0].title, kProgramTitle);
    EXPECT_FALSE(form<Buildings>().visible());
}

// ------------------------------------------------------------ activations

TEST_F(InfoTest, AnotherCivilizationOnReactivationLeavesNothingOfTheFirst)
{
    // The first civilization changes a value or hides a box and the second does not, or the other
    // way round. The Babylonian Small Wall has 400 hit points and a second line of 480; for the
    // Assyrians the page must go back to 200 in white and hide the second line.
    struct Case {
        const char* first;
        const char* then;
        const char* key;
        const char* control;
        const char* caption;
        int color;
        bool visible;
    } cases[] = {
        {"Roman", "Greek", "Granary", "Wood", "125", White, true},
        {"Roman", "Greek", "Sentry Tower", "Stone", "150", White, true},
        {"Palmyran", "Greek", "Villager", "Armor", "0", White, true},
        {"Greek", "Palmyran", "Villager", "Armor", "1", LightBlue, true},
        {"Sumerian", "Gaia", "Villager", "Health(1)", "65 / 65", White, true},
        {"Assyrian", "Gaia", "Small Wall", "Health(1)", "240 / 240", White, true},
        {"Babylonian", "Assyrian", "Small Wall", "Health(1)", "240 / 240", White, false},
        {"Babylonian", "Assyrian", "Small Wall", "Health(0)", "200 / 200", White, true},
        {"Choson", "Greek", "Legion", "Health(0)", "160 / 160", White, true},
        {"Egyptian", "Hittite", "Priest", "Range", "10", White, true},
        {"Assyrian", "Gaia", "Camel Rider", "Health(1)", "143 / 143", White, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.first + " then " + c.then);
        treeCiv(QString::fromLatin1(c.first), true);
        showInfoSubject(QString::fromLatin1(c.key));
        // The tree is changed while another window is active, as it would be when the player goes
        // back to it. The information window stays open and learns of it only when it is
        // activated.
        form<OpstartForm>().Show();
        treeCiv(QString::fromLatin1(c.then), true);
        info().Show();
        // If the window had not become active nothing would have been filled again, and the checks
        // below would be reading the first civilization's page.
        ASSERT_EQ(Form::activeForm(), &info());
        EXPECT_EQ(info().ui().NameCiv->caption(), QString::fromLatin1(c.then));
        expectLabel(c.control, c.caption, c.color, c.visible);
        forms().destroyAll();
    }
}

TEST_F(InfoTest, PagesThatMoveOrResizeDoSoOncePerOpening)
{
    // The assertion leaves only this lambda. It is there to report an activation that did not
    // happen, without which the repeated checks would show nothing.
    auto reactivate = [this] {
        form<OpstartForm>().Show();
        info().Show();
        ASSERT_EQ(Form::activeForm(), &info());
    };
    ShowInfoHoplite();
    // The Hoplite's page keeps the time menu and its full height, so it gives the measure for the
    // pages that lose theirs.
    const int design = info().height();

    for (void (*open)() : {ShowInfoHeroJason, ShowInfoStoneAge, ShowInfoCheatPhotonMan}) {
        open();
        // These pages have no production time. With the menu hidden the window is 300 twips lower,
        // and two more fills must not take another 300 each.
        EXPECT_EQ(info().height(), design - 300);
        EXPECT_FALSE(info().ui().METijdProduction->isVisible());
        reactivate();
        reactivate();
        EXPECT_EQ(info().height(), design - 300);
    }
    ShowInfoCheatHoyohoyo();  // a full cheat page keeps the time menu
    EXPECT_EQ(info().height(), design);
    EXPECT_EQ(info().ui().METijdProduction->text(), QStringLiteral("Time Production: 0:50 min"));

    ShowInfoHeroCleopatrasBarge();
    auto& c = info().ui();
    for (int i = 0; i < 3; ++i) {
        // With MText hidden the requirements box takes over the whole panel. Its place is given as
        // fixed numbers, so it stays the same after each further activation.
        EXPECT_EQ(topOf(c.UpgrReq), 240);
        EXPECT_EQ(heightOf(c.UpgrReq), 3390);
        EXPECT_TRUE(c.MText->isHidden());
        EXPECT_EQ(c.UpgrReq->text(), info::familyNote(u"X-WAR"));
        reactivate();
    }

    for (void (*open)() : {ShowInfoPriest, ShowInfoHeroAmonRa, ShowInfoCheatHoyohoyo}) {
        open();
        for (int i = 0; i < 3; ++i) {
            // The first check of the three runs before any reactivation and the others after one
            // and two, so a move repeated by the fill would show as 1350 or 1305 instead of 1395.
            EXPECT_EQ(leftOf(info().ui().AttackSkill), 1440 - 45);  // 50 twips left, to the pixel
            EXPECT_FALSE(info().ui().AttackSkill->isHidden());
            // On these pages the attack box does not show an ordinary attack, so it gets the
            // picture of ZandloperImage, and the value moves left to suit it.
            EXPECT_EQ(info().ui().AttackImage->picture().cacheKey(),
                      info().ui().ZandloperImage->picture().cacheKey());
            reactivate();
        }
    }
}

TEST_F(InfoTest, TheVillagerIsFilledOnceThoughTheGatheringWindowIsShownFirst)
{
    // The platform reports the gathering window's activation after the
    // information window has been shown and filled: the report is overtaken
    // and fills nothing again, so an error of the fill is reported once.
    int fills = 0;
    // The probe is called from within the fill and so counts how often it runs. It refers to a
    // local variable, so it must not stay in the form after this test.
    info().fillProbe = [&fills] { ++fills; };
    ShowInfoVillager();
    // The late report arrives through the event loop. A few rounds give it the chance to cause a
    // second fill before the count is read.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(Form::activeForm(), &info());

    // Now the fill fails on purpose. A second fill would show the same message again, which makes
    // the repetition visible to the player and countable here.
    info().fillProbe = [] { throw RuntimeError(ErrPathNotFound); };
    ShowInfoVillager();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
    // The form must not keep a probe that throws, or later fills would end in the same error.
    info().fillProbe = {};
}

// The error ends the fill and is caught there: it becomes a message box and does not leave the
// routine that opened the page. Only a missing path has its own text and the critical icon; the
// other two share the general message.
TEST_F(InfoTest, AnErrorDuringTheFillEndsItWithItsMessage)
{
    struct Case {
        int error;
        const char* text;
        MsgIcon icon;
    } cases[] = {
        {ErrPathNotFound, "Error: Path not found", MsgIcon::Critical},
        {ErrFileNotFound, "Unexpected error", MsgIcon::None},
        {ErrInvalidPicture, "Unexpected error", MsgIcon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The number is copied into the lambda, so the probe does not depend on the loop's
        // variable.
        info().fillProbe = [e = c.error] { throw RuntimeError(e); };
        ShowInfoHoplite();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(boxes()[0].icon, c.icon);
        EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(boxes()[0].title, kProgramTitle);
        // The window stays open; the rest of the fill did not run.
        EXPECT_TRUE(info().visible());
        // These are the design's texts: 0 for the attack, an empty attack rate and a time menu
        // without a time. They show that the probe runs before the rows are written.
        EXPECT_EQ(info().ui().AttackSkill->caption(), QStringLiteral("0"));
        EXPECT_EQ(info().ui().AttackSpeed->caption(), QString());
        EXPECT_EQ(info().ui().METijdProduction->text(), QStringLiteral("Time "));
        // The recorded message is dropped, so that the next case counts only its own.
        msgbox_seam::clear();
    }
    info().fillProbe = {};
    // With the probe gone the same page fills completely, so the failed fills have left nothing
    // behind that blocks or changes it.
    ShowInfoHoplite();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(info().ui().AttackSkill->caption(), QStringLiteral("17+7"));
}

TEST_F(InfoTest, RowsGiveTheirBoxesTheirTooltipsAndPictures)
{
    // An empty tooltip is an expectation too. The forms are not destroyed between the cases, so
    // the page must also clear what an earlier subject put on the same control, as on the building
    // picture of Cleopatra's Barge.
    struct Case {
        const char* key;
        const char* control;
        const char* tooltip;
        const char* picture;  // a source control whose picture it shows, or nullptr
    } cases[] = {
        {"Villager", "Health(1)", "Villager HP with Jihad.", nullptr},
        {"Villager", "BuildingPicture", "Hotkey at Towncenter is 'C' (HC)", nullptr},
        {"Priest", "Health(1)", "Priest HP with Mysticim.", nullptr},
        {"Priest", "AttackSkill", "", nullptr},
        {"Priest", "AttackImage", "", "ZandloperImage"},
        {"Fishing Boat", "AttackImage", "", "Food2Image"},
        {"Trade Boat", "AttackSkill", "", nullptr},
        {"Trade Boat", "AttackImage", "", "GoldImage"},
        {"Trade Boat", "PictureOfTechnologie", "Trade Food for Gold.", "FoodImage"},
        {"Trade Boat", "BijPicture(0)", "Trade Wood For Gold.", "WoodImage"},
        {"Merchant Ship", "BijPicture(1)", "Trade Stone For Gold.", "StoneImage"},
        {"Light Transport", "AttackSkill", "Transport capacity.", nullptr},
        {"Heavy Transport", "AttackImage", "Transport capacity.", "PopImage"},
        {"Raft", "AttackImage", "Transport capacity.", "PopImage"},
        {"House", "AttackSkill", "Result to the population limit.", nullptr},
        {"Towncenter", "AttackImage", "Result to the population limit.", "PopImage"},
        {"Camel Rider", "Health(1)", "HP with Nobility upgrade.", nullptr},
        {"Hero Caesar", "Range", "Piercing Armor.", nullptr},
        {"Hero Caesar", "RangeImage", "Piercing Armor.", "PiercingArmorImage"},
        {"Hero Mark Antony", "RangeImage", "Piercing Armor.", "PiercingArmorImage"},
        {"Slinger", "Armor", "Piercing Armor.", nullptr},
        {"Slinger", "ArmorImage", "Piercing Armor.", "PiercingArmorImage"},
        {"Priest ", "PictureOfTechnologie", "Heal (E)", "HealPic"},
        {"Priest ", "BijPicture(0)", "Convert (C)", "ConvertPic"},
        {"Priest ", "Health(1)", "Priest HP with Mysticim.", nullptr},
        {"Chain Mail", "PictureOfTechnologie", "Chain Mail Infantry", nullptr},
        {"Chain Mail", "BijPicture(0)", "Chain Mail Cavalry.", nullptr},
        {"Chain Mail", "BijPicture(1)", "Chain Mail Archers.", nullptr},
        {"Tower Shield", "BuildingPicture", "Click to see all buildings.", nullptr},
        {"Small Wall", "BuildingPicture", "Click to see all buildings.", nullptr},
        {"Cleopatra's Barge", "BuildingPicture", "", nullptr},
        {"Flying Dutchman", "BuildingPicture", "Hotkey at Dock is 'C'", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.control);
        showInfoSubject(QString::fromLatin1(c.key));
        QWidget* w = ctl(c.control);
        ASSERT_NE(w, nullptr);
        // A tooltip or picture is of use only on a control that shows, so its own flag is checked
        // before its contents.
        EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.tooltip));
        // The source control lies in the same window, and the box must show that control's very
        // picture. Both casts rely on the names in the table being image boxes.
        if (c.picture)
            EXPECT_EQ(qobject_cast<ImageBox*>(w)->picture().cacheKey(),
                      qobject_cast<ImageBox*>(ctl(c.picture))->picture().cacheKey());
    }
    // The tree pictures of a technology page: the icon and the building.
    ShowInfoTowerShield();
    EXPECT_EQ(info().ui().PictureOfTechnologie->picture().cacheKey(), treeItemPicture(2, 8).cacheKey());
    // Researched technology and researching building have separate pictures on one page. Checking
    // both tells a swap of the two from a correct page.
    EXPECT_EQ(info().ui().BuildingPicture->picture().cacheKey(), treeItemPicture(2, 2).cacheKey());
    EXPECT_FALSE(showsArrow(info().ui().BuildingPicture));
    ShowInfoChainMail();
    EXPECT_EQ(info().ui().BijPicture(1)->picture().cacheKey(), treeItemPicture(2, 113).cacheKey());
    ShowInfoIronAge();
    // The Iron Age shows the picture with index 3, the same number that opens it through
    // MEInfoOnAge_Click.
    EXPECT_EQ(info().ui().BuildingPicture->picture().cacheKey(), agePicture(3).cacheKey());
}

/*
 * Runs the window in which ticked items are matched against civilizations, and a chosen
 * civilization ticks its items. Tables drive most of it: groups, frames, handlers and information
 * routines are parallel arrays indexed by group or by box position, and createControls wires their
 * entries to the controls. A box's hooks go through the group's own handler to itemBoxChanged or
 * itemBoxMouseDown. A press with a button other than the left opens the description window or an
 * item's information instead. The hidden HebbenCheck passes the state of the pressed box on to
 * whoever calls readCivilizations.
 */
#include "hoofdform.h"

#include "civform.h"

#include "core/civdescriptions.h"
#include "core/errors.h"
#include "reference/showinfo.h"
#include "runtime/mainscreen.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/pictures.h"
#include "runtime/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <vector>

using namespace tw;

namespace {

using G = ChooserGroup;

// The area below the menu bar: it shows the window's picture from its own
// top-left corner, as a window with a menu bar does.
class ClientArea : public QWidget {
public:
    // The window is also the Qt parent and deletes this widget, so window_ is a plain pointer that
    // is not owned.
    explicit ClientArea(FormWindow* w) : QWidget(w), window_(w) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Filled first, so that a picture that is empty or smaller than the area leaves black
        // around it.
        p.fillRect(rect(), Qt::black);
        p.drawPixmap(0, 0, window_->picture());
    }

private:
    FormWindow* window_;
};

// Caption colour of a box or option; the indicator keeps its white face and
// black mark.
void setCaptionColor(QWidget* w, int index)
{
    setForeColor(w, index);
    // Read back after setForeColor, so that the new caption colour is kept and only the role that
    // draws the mark is put back to black.
    QPalette p = w->palette();
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

void setBlackBackground(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::Button, Qt::black);  // buttons fill their background with this role
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The look that follows a box's tick: ticked light magenta and plain,
// unticked white and struck through.
void showTick(CheckBox* box)
{
    // The strike-through set below is more than decoration: itemBoxMouseDown reads it back to
    // learn whether the box is ticked.
    const bool ticked = box->value();
    setCaptionColor(box, ticked ? LightMagenta : White);
    box->setStrikeThrough(!ticked);
}

struct CivOption {
    const char* caption;
    const char* tooltip;
};

// The row number is the civilization index used by all the civ functions, so rows cannot be
// reordered alone. The captions are padded with spaces; CivCheck_MouseDown trims them before it
// uses the name. The question marks are escaped because two of them followed by a closing
// parenthesis form a trigraph in older C++ standards.
constexpr std::array<CivOption, kCivilizationCount> kCivOptions = {{
    {"Assyrian       ", "Assyrian civilization (fast) Right click for more information."},
    {"Babylonian    ", "Babylonian civilization (slow) Right click for more information."},
    {"Carthaginian ", "Carthaginian civilization (slow) Right click for more information. (RoR)"},
    {"Choson         ", "Choson Civilization (slow) Right click for more information."},
    {"Egyptian       ", "Egyptian civilization (slow) Right click for more information."},
    {"Greek           ", "Greek civilization (slow) Right click for more information."},
    {"Hittite           ", "Hittite civilization (slow) Right click for more information."},
    {"Macedonian  ", "Macedonian civilization (slow) Right click for more information. (RoR)"},
    {"Minoan         ", "Minoan civilization (slow) Right click for more information."},
    {"Palmyran      ", "Palmyran civilization (slow) Right click for more information. (RoR)"},
    {"Persian         ", "Persian civilization (slow) Right click for more information."},
    {"Phoenician    ", "Phoenician civilization (\?\?\?) Right click for more information."},
    {"Roman         ", "Roman civilization (slow) Right click for more information. (RoR)"},
    {"Shang           ", "Shang Civilization (fast) Right click for more information."},
    {"Sumerian      ", "Sumerian civilization (slow) Right click for more information."},
    {"Yamato        ", "Yamato civilization (fast) Right click for more information."},
}};

// Pointing at a member of HoofdControls lets the loop in createControls store each frame in its
// own named field. The position and size are in twips inside the client area.
struct FramePlace {
    Frame* HoofdControls::*frame;
    int left, top, width, height;
};

// Frames of the item groups, in group order.
constexpr std::array<FramePlace, kChooserGroupCount> kFrames = {{
    {&HoofdControls::InfantryFrame, 120, 1320, 2415, 1815},
    {&HoofdControls::ArcherFrame, 120, 3240, 2415, 1815},
    {&HoofdControls::CavalryFrame, 120, 5160, 2415, 1575},
    {&HoofdControls::SiegeFrame, 2640, 1320, 2415, 1335},
    {&HoofdControls::BoatFrame, 2640, 2760, 2415, 1815},
    {&HoofdControls::BuildingFrame, 2640, 4680, 2415, 1335},
    {&HoofdControls::TechnologieFrame, 5160, 1320, 2295, 6135},
    {&HoofdControls::RoRFrame, 7560, 1320, 2415, 2535},
}};

using ClickHandler = void (HoofdForm::*)(int);
using MouseDownHandler = void (HoofdForm::*)(int, int, int, float, float);

// Indexed by the value of ChooserGroup, so the order has to follow the enum: two swapped entries
// would make a click in one group restyle a box of the other.
constexpr std::array<ClickHandler, kChooserGroupCount> kClickHandlers = {
    &HoofdForm::InfantryCheck_Click, &HoofdForm::ArcherCheck_Click,   &HoofdForm::CavalryCheck_Click,
    &HoofdForm::SiegeCheck_Click,    &HoofdForm::BoatCheck_Click,     &HoofdForm::BuildingCheck_Click,
    &HoofdForm::TechnologieCheck_Click, &HoofdForm::RoRCheck_Click,
};

// Same order as kClickHandlers, for the same reason. The arguments are index, button code, shift
// state and the position in twips.
constexpr std::array<MouseDownHandler, kChooserGroupCount> kMouseDownHandlers = {
    &HoofdForm::InfantryCheck_MouseDown, &HoofdForm::ArcherCheck_MouseDown,   &HoofdForm::CavalryCheck_MouseDown,
    &HoofdForm::SiegeCheck_Mousedown,    &HoofdForm::BoatCheck_MouseDown,     &HoofdForm::BuildingCheck_MouseDown,
    &HoofdForm::TechnologieCheck_MouseDown, &HoofdForm::RoRCheck_MouseDown,
};

// The show-information routine of each box, by position.
constexpr std::array<void (*)(), kChooserItemCount> kShowInfo = {
    // Infantry
    ShowInfoBroadSwordsman, ShowInfoLongSwordsman, ShowInfoLegion, ShowInfoHoplite, ShowInfoPhalanx,
    ShowInfoCenturion,
    // Archers
    ShowInfoChariotArcher, ShowInfoImprovedBowman, ShowInfoCompositeBowman, ShowInfoElephantArcher,
    ShowInfoHorseArcher, ShowInfoHeavyHorseArcher,
    // Cavalry
    ShowInfoChariot, ShowInfoCavalry, ShowInfoHeavyCavalry, ShowInfoCataphract, ShowInfoWarElephant,
    // Siege Weapons
    ShowInfoBallista, ShowInfoCatapult, ShowInfoHelepolis, ShowInfoHeavyCatapult,
    // Boats
    ShowInfoFishingShip, ShowInfoMerchantShip, ShowInfoTrireme, ShowInfoCatapultTrireme, ShowInfoHeavyTransport,
    ShowInfoJuggernaught,
    // Buildings
    ShowInfoAcademy, ShowInfoFortification, ShowInfoGuardTower, ShowInfoBallistaTower,
    // Technologies
    ShowInfoArchitecture, ShowInfoArtisanship, ShowInfoAstrology, ShowInfoBronzeShield, ShowInfoMysticim,
    ShowInfoNobility, ShowInfoPlow, ShowInfoPolytheism, ShowInfoWheel, ShowInfoAfterlife, ShowInfoAlchemy,
    ShowInfoAristocracy, ShowInfoBallistics, ShowInfoChainMail, ShowInfoCoinage, ShowInfoCraftsmanship,
    ShowInfoEngineering, ShowInfoFanaticism, ShowInfoIrrigation, ShowInfoIronShield, ShowInfoJihad,
    ShowInfoMetallurgy, ShowInfoMonotheism, ShowInfoSiegecraft,
    // Rise of Rome
    ShowInfoArmoredElephant, ShowInfoCamelRider, ShowInfoFireGalley, ShowInfoScytheChariot, ShowInfoSlinger,
    ShowInfoLogistics, ShowInfoMartyrdom, ShowInfoMedicine, ShowInfoTowerShield,
};

// The forty group menu entries.
#define TW_GROUP_MENU_ENTRIES(X)                                                                                     \
    X(MEUnitsInfantrySelectAll) X(MEUnitsInfantrySelectBarrack) X(MEUnitsInfantrySelectAcademy)                      \
    X(MEUnitsInfantryUnSelectAll) X(MEUnitsInfantryUnSelectBarrack) X(MEUnitsInfantryUnSelectAcademy)                \
    X(MEUnitsArchersSelectAll) X(MEUnitsArchersUnSelectAll) X(MEUnitsCavalrySelectAll) X(MEUnitsCavalryUnSelectAll)  \
    X(MEUnitsSiegeWeaponsSelectAll) X(MEUnitsSiegeWeaponsSelectCatapults) X(MEUnitsSiegeWeaponsSelectBallistas)      \
    X(MEUnitsSiegeWeaponsUnSelectAll) X(MEUnitsSiegeWeaponsUnSelectCatapults)                                        \
    X(MEUnitsSiegeWeaponsUnSelectBallistas) X(MEUnitsBoatsSelectBoats) X(MEUnitsBoatsSelectAttackBoats)              \
    X(MEUnitsBoatsSelectOtherBoats) X(MEUnitsBoatsUnSelectBoats) X(MEUnitsBoatsUnSelectAttackBoats)                  \
    X(MEUnitsBoatsUnSelectOtherBoats) X(MEUnitsOtherSelectElephants) X(MEUnitsOtherSelectChariots)                   \
    X(MEUnitsOtherSelectHorses) X(MEUnitsOtherUnSelectElephants) X(MEUnitsOtherUnSelectChariots)                     \
    X(MEUnitsOtherUnSelectHorses) X(MEUnitsSelectAll) X(MEUnitsUnSelectAll) X(MEBuildingsTowers)                     \
    X(MEBuildingsUnTowers) X(METechnologiesStoragePit) X(METechnologiesUnStoragePit) X(METechnologiesMarket)         \
    X(METechnologiesUnMarket) X(METechnologiesGover) X(METechnologiesUnGover) X(METechnologiesTemple)                \
    X(METechnologiesUnTemple)

struct MenuHandler {
    const char* member;
    void (HoofdForm::*handler)();
};

// Turns a name from the list into its text and its handler: MEUnitsSelectAll becomes
// {"MEUnitsSelectAll", &HoofdForm::MEUnitsSelectAll_Click}. The same list generates the handler
// bodies at the end, so a new entry gets both, but it still needs its declaration in the class.
#define TW_MENU_HANDLER(name) MenuHandler{#name, &HoofdForm::name##_Click},
constexpr MenuHandler kMenuHandlers[] = {TW_GROUP_MENU_ENTRIES(TW_MENU_HANDLER)};
#undef TW_MENU_HANDLER

// Finds the handler by comparing the text of the name and returns null if there is none.
// createControls connects the result without testing it, so each Entry row of groupMenuRows()
// needs its member name in the list above.
void (HoofdForm::*menuHandler(std::string_view member))()
{
    for (const MenuHandler& h : kMenuHandlers)
        if (member == h.member)
            return h.handler;
    return nullptr;
}

} // namespace

// Translates Qt's button into the code that the MouseDown handlers take. Zero stands for a button
// without a code, and the hooks drop such a press before any handler sees it.
int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

ControlArray<CheckBox>& HoofdControls::boxes(ChooserGroup g)
{
    switch (g) {
    case G::Infantry:
        return InfantryCheck;
    case G::Archers:
        return ArcherCheck;
    case G::Cavalry:
        return CavalryCheck;
    case G::Siege:
        return SiegeCheck;
    case G::Boats:
        return BoatCheck;
    case G::Buildings:
        return BuildingCheck;
    case G::Technologies:
        return TechnologieCheck;
    // Leaves the switch for the return below it, so the function has a result on every path.
    case G::RiseOfRome:
        break;
    }
    return RoRCheck;
}

HoofdForm::HoofdForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Civilization Chooser"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 10035,
                       .clientHeight = 7575,
                       .fontPoints = 11.25,
                       .opening = {.mainScreenPicture = true, .cursorRule = true}})
{
}

void HoofdForm::createControls(HoofdControls& c, FormWindow* w)
{
    const QFont windowFont = makeFont(QStringLiteral("Times New Roman"), 11.25);

    // Menu bar of group selections.
    c.MenuBar = new QMenuBar(w);
    c.MenuBar->setNativeMenuBar(false);
    // The menus that are open at this row, innermost last. A Menu row is added to the last one, or
    // to the bar if there is none, and becomes the new last; EndMenu removes it. The rows
    // therefore have to be balanced, and an Entry, Separator or EndMenu needs an open menu, since
    // back() and pop_back() on an empty vector are undefined.
    std::vector<QMenu*> open;
    for (const GroupMenuRow& row : groupMenuRows()) {
        const QString caption = QString::fromLatin1(row.caption);
        switch (row.kind) {
        case GroupMenuRowKind::Menu: {
            QMenu* menu = open.empty() ? c.MenuBar->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(row.member));
            // The action is the menu's item in its parent. It gets the same name as the menu, so
            // either can be found by the member name.
            menu->menuAction()->setObjectName(QString::fromLatin1(row.member));
            c.menus[row.member] = menu;
            open.push_back(menu);
            break;
        }
        case GroupMenuRowKind::EndMenu:
            open.pop_back();
            break;
        case GroupMenuRowKind::Separator:
            open.back()->addSeparator();
            break;
        case GroupMenuRowKind::Entry: {
            QAction* action = open.back()->addAction(caption);
            action->setObjectName(QString::fromLatin1(row.member));
            c.entries[row.member] = action;
            const auto handler = menuHandler(row.member);
            // The handler is captured by value because the variable ends with this pass of the
            // loop, long before the action is triggered.
            QObject::connect(action, &QAction::triggered, w, [this, handler] { safely([&] { (this->*handler)(); }); });
            break;
        }
        }
    }
    // These three names have to occur among the Menu rows: at() throws on an absent key, where []
    // would quietly add a null menu.
    c.MEUnits = c.menus.at("MEUnits");
    c.MEBuildings = c.menus.at("MEBuildings");
    c.METechnologies = c.menus.at("METechnologies");
    // Measured once the menus are in the bar, and in pixels. The window is made taller by this
    // amount, so that the area under the bar keeps the full 10035 by 7575 twips of the design.
    const int menuHeight = c.MenuBar->sizeHint().height();
    const QSize client = twipsSize(10035, 7575);
    c.MenuBar->setGeometry(0, 0, client.width(), menuHeight);
    w->setFixedSize(client.width(), client.height() + menuHeight);

    // Parent of the frames and buttons below, so their coordinates count from under the menu bar
    // and need no correction for its height.
    c.Client = new ClientArea(w);
    c.Client->setGeometry(0, menuHeight, client.width(), client.height());

    auto frame = [&](const QString& caption, int left, int top, int width, int height) {
        auto* f = new Frame(c.Client, caption);
        place(f, left, top, width, height);
        setBlackBackground(f);
        setForeColor(f, White);
        f->setCursor(Qt::ArrowCursor);
        return f;
    };

    // Civilizations: six columns of three, filled column by column.
    c.CivsFrame = frame(QStringLiteral("Civilizations"), 120, 120, 9855, 1095);
    c.CivsFrame->setFont(makeFont(QStringLiteral("Times New Roman"), 12));
    for (int i = 0; i < kCivilizationCount; ++i) {
        auto* b = new OptionButton(c.CivsFrame, QString::fromLatin1(kCivOptions[std::size_t(i)].caption));
        // The column is i / 3 and the row i % 3. Index 7 (Macedonian) lands in column 2, row 1, at
        // left 120 + 3120 = 3240 and top 240 + 260 = 500.
        place(b, 120 + 1560 * (i / 3), 240 + 260 * (i % 3), 1455, 255);
        b->setFont(windowFont);
        b->setToolTip(QString::fromLatin1(kCivOptions[std::size_t(i)].tooltip));
        setBlackBackground(b);
        standsOnDark(b);  // a match's green is its shade for black
        // This is the opening colour; Match and Clear write their own colours over it.
        setCaptionColor(b, isExpansionCivilization(i) ? LightGrey : White);
        b->setCursor(Qt::ArrowCursor);
        b->hooks.onClick = [this, i] { CivCheck_Click(i); };
        // The shift state is passed as 0 and the pixel position is converted to twips to fit the
        // handler's signature; CivCheck_MouseDown uses neither.
        b->hooks.onMouseDown = [this, i](Qt::MouseButton button, QPoint pos) {
            const int code = mouseButtonCode(button);
            if (code != 0)
                CivCheck_MouseDown(i, code, 0, float(toTwips(pos.x())), float(toTwips(pos.y())));
        };
        c.CivCheck.set(i, b);
    }

    // The item boxes, group by group.
    QFont boxFont = windowFont;
    // The boxes start unticked, so they start struck through, the look that showTick gives an
    // unticked box.
    boxFont.setStrikeOut(true);
    for (const ChooserGroupInfo& g : chooserGroups()) {
        const FramePlace& fp = kFrames[std::size_t(g.group)];
        Frame* f = frame(QString::fromLatin1(g.frameCaption), fp.left, fp.top, fp.width, fp.height);
        // Stores the frame in the field that the table row names, such as InfantryFrame for the
        // first group.
        c.*fp.frame = f;
        // Leaves 120 twips on either side: 120 + 2055 + 120 = 2295 for the technologies frame and
        // 120 + 2175 + 120 = 2415 for the others.
        const int width = g.group == G::Technologies ? 2055 : 2175;
        for (int i = 0; i < g.boxes; ++i) {
            auto* box = new CheckBox(f, chooserCaption(ChooserBox{g.group, i}));
            // One box every 240 twips, so a box of 255 overlaps the next by 15. The 24
            // technologies end at 240 + 23 * 240 + 255 = 6015, inside their frame of 6135.
            place(box, 120, 240 + 240 * i, width, 255);
            box->setFont(boxFont);
            setBlackBackground(box);
            setCaptionColor(box, White);
            box->setCursor(Qt::ArrowCursor);
            // The hooks run long after the loop, so they capture this copy of the group instead of
            // the loop's reference.
            const ChooserGroup group = g.group;
            box->hooks.onClick = [this, group, i] { (this->*kClickHandlers[std::size_t(group)])(i); };
            box->hooks.onMouseDown = [this, group, i](Qt::MouseButton button, QPoint pos) {
                const int code = mouseButtonCode(button);
                if (code != 0)
                    (this->*kMouseDownHandlers[std::size_t(group)])(i, code, 0, float(toTwips(pos.x())),
                                                                    float(toTwips(pos.y())));
            };
            // Stored under the same group and index that the hooks carry, which is how
            // itemBoxChanged finds the box again.
            c.boxes(g.group).set(i, box);
        }
    }

    c.MatchCommand = commandButton(c.Client, QStringLiteral("&Match"), 7560, 5880, 2415, 375,
                                   [this] { MatchCommand_Click(); });
    c.ClearCommand = commandButton(c.Client, QStringLiteral("&Clear"), 7560, 6480, 2415, 375,
                                   [this] { ClearCommand_Click(); });
    c.ExitCommand = commandButton(c.Client, QStringLiteral("&Go Back"), 7560, 7080, 2415, 375,
                                  [this] { ExitCommand_Click(); });
    w->setCancelButton(c.ExitCommand);

    // Never shown; it only holds a value. itemBoxMouseDown sets it, readCivilizations hands it out
    // as chooserHas and untickHasItem clears it.
    c.HebbenCheck = new CheckBox(c.Client, QStringLiteral("hebben ?"));
    c.HebbenCheck->hide();
}

std::vector<QWidget*> HoofdForm::cursorControls()
{
    auto& c = ui();
    return {c.ExitCommand, c.ClearCommand, c.MatchCommand};
}

void HoofdForm::Form_Load()
{
    auto& c = ui();
    c.Client->update();
    for (const ChooserGroupInfo& g : chooserGroups())
        for (int i = 0; i < g.boxes; ++i)
            c.boxes(g.group)(i)->setToolTip(chooserTooltip(ChooserBox{g.group, i}));
}

void HoofdForm::Form_Unload()
{
    // True when the window was opened without the main screen: the program is then ending, and
    // there is no main screen to enable again.
    if (endProgramIfMainScreenHidden())
        return;
    mainScreen().setEnabled(true);
}

void HoofdForm::ExitCommand_Click()
{
    Unload();
    // Tested after Unload because closing this window can end the program; the main screen is left
    // alone in that case.
    if (programEnded())
        return;
    mainScreen().setWindowState(WindowState::Normal);
    mainScreen().setEnabled(true);
}

// Fills the caller's structure by civilization index. The captions are passed as the options show
// them, padding spaces included.
void HoofdForm::readCivilizations(info::NaamCivInputs& in)
{
    auto& c = ui();
    for (int i = 0; i < kCivilizationCount; ++i) {
        OptionButton* b = c.CivCheck(i);
        in.civSelected[std::size_t(i)] = b->value();
        in.civCaptions[std::size_t(i)] = b->text();
    }
    in.chooserHas = c.HebbenCheck->value();
}

void HoofdForm::untickHasItem()
{
    ui().HebbenCheck->setValue(false);
}

void HoofdForm::enableIfLoaded()
{
    if (isLoaded())
        setEnabled(true);
}

void registerChooserView()
{
    // Hands over a function rather than a window, so the form is looked up when the function is
    // called.
    setChooserView([]() -> ChooserView& { return form<HoofdForm>(); });
}

// Leaves no civilization chosen. itemBoxChanged calls it because, once a box has changed, the
// ticks need no longer be the item list of one civilization.
void HoofdForm::Nociv()
{
    auto& c = ui();
    for (int i = 0; i < kCivilizationCount; ++i)
        c.CivCheck(i)->setValue(false);
}

void HoofdForm::MatchCommand_Click()
{
    auto& c = ui();
    ChooserTicks ticked;
    // Positions count from 1 and the set from 0, so the box at position 1 goes to ticked[0].
    for (int p = 1; p <= kChooserItemCount; ++p)
        ticked[std::size_t(p - 1)] = c.boxAt(p)->value();
    // White for all, then green for those that match: each option is written
    // once, with its final colour, and only when that colour is new.
    const CivilizationSet matched = matchCivilizations(ticked);
    for (int i = 0; i < kCivilizationCount; ++i) {
        const int colour = matched[std::size_t(i)] ? Green : White;
        if (foreColorIndex(c.CivCheck(i)) != colour)
            setCaptionColor(c.CivCheck(i), colour);
    }
}

void HoofdForm::ClearCommand_Click()
{
    auto& c = ui();
    for (int i = 0; i < kCivilizationCount; ++i) {
        c.CivCheck(i)->setValue(false);
        setCaptionColor(c.CivCheck(i), White);
    }
    // The options above are reset first, then the boxes in the order that clearingOrder() gives.
    // The look of a box is not set here; that is the work of showTick, reached through the box's
    // click handler.
    for (const ChooserBox& b : clearingOrder())
        c.box(b)->setValue(false);
    c.MatchCommand->setEnabled(true);
    // A menu's item in the bar is its menuAction, so that is what gets enabled, not the QMenu
    // itself.
    c.MEUnits->menuAction()->setEnabled(true);
    c.MEBuildings->menuAction()->setEnabled(true);
    c.METechnologies->menuAction()->setEnabled(true);
}

// Makes the boxes show what the civilization has: a box in choosingOrder() is ticked if civHasItem
// says so and unticked otherwise, so ticks from an earlier choice do not remain.
void HoofdForm::CivCheck_Click(int index)
{
    auto& c = ui();
    for (const ChooserBox& b : choosingOrder())
        c.box(b)->setValue(civHasItem(index, chooserPosition(b)));
}

// Selects the option for any button, and for the others than the left also fills and shows the
// description window. The texts are written before the picture is loaded, so if the file is
// missing the window can still open with its text, after a message and without a picture.
void HoofdForm::CivCheck_MouseDown(int index, int button, int /*shift*/, float /*x*/, float /*y*/)
{
    try {
        auto& c = ui();
        c.CivCheck(index)->setValue(true);
        if (button == 1)
            return;

        CivForm& civ = form<CivForm>();
        auto& d = civ.ui();
        // "Greek" followed by its padding becomes plain "Greek". With the spaces left in, CivForm
        // would not recognise the frame title, and the picture's file name would be wrong.
        const QString name = c.CivCheck(index)->text().trimmed();
        civ.setCaption(name);
        // Has to be set before Show: CivForm::Form_Activate reads the name out of this title.
        d.CivFrame->setTitle(name + QStringLiteral(" Expansion"));
        d.WhatItem->setCaption(civBonusText(index));
        civ.setCaption(civ.caption() + civTitleSuffix(index));
        switch (civHistoryWriter(index)) {
        case HistoryWriter::MouseDown:
        case HistoryWriter::InitialText:
            d.StoryText->setText(civHistoryText(index));
            break;
        // Nothing to write here, since CivForm::Form_Activate sets the history once the window is
        // active.
        case HistoryWriter::Activation:
            break;
        }
        d.CivImage->setPicture(loadBmpsPicture(name + civPictureExtension(index)));
        // The form is reused between presses, so this undoes the hiding that an earlier missing
        // picture caused.
        d.CivImage->setVisible(true);
        civ.Show();
    } catch (const RuntimeError& e) {
        if (!e.isMissingFileOrPath()) {
            reportUnexpectedError();
            return;
        }
        msgBox(QStringLiteral("Error: ") + e.description(), MsgButtons::OkOnly, MsgIcon::Critical,
               QStringLiteral("Picture was not found"));
        // Hidden because it may still hold the picture of the civilization shown before.
        form<CivForm>().ui().CivImage->setVisible(false);
        form<CivForm>().Show();
    } catch (const std::exception&) {
        reportUnexpectedError();
    }
}

// Common end of the click handlers of all item groups: restyles the box from its new value, then
// drops the chosen civilization.
void HoofdForm::itemBoxChanged(ChooserGroup group, int index)
{
    showTick(ui().boxes(group)(index));
    Nociv();
}

void HoofdForm::itemBoxMouseDown(ChooserGroup group, int index, int button)
{
    // The left button only ticks the box, which the click handler deals with; the right and middle
    // buttons both go on to the information.
    if (button == 1)
        return;
    auto& c = ui();
    // Set before the routine below is called, so that a call to readCivilizations from there gets
    // the state of this box. A box that is not struck through counts as ticked.
    c.HebbenCheck->setValue(!c.boxes(group)(index)->strikeThrough());
    // Positions count from 1, hence the - 1: position 7, the first archer box, reads kShowInfo[6],
    // which is ShowInfoChariotArcher.
    kShowInfo[std::size_t(chooserPosition(ChooserBox{group, index}) - 1)]();
}

// One handler per group, so that kClickHandlers can point at members with one signature; each adds
// only its group.
void HoofdForm::InfantryCheck_Click(int index) { itemBoxChanged(G::Infantry, index); }
void HoofdForm::ArcherCheck_Click(int index) { itemBoxChanged(G::Archers, index); }
void HoofdForm::CavalryCheck_Click(int index) { itemBoxChanged(G::Cavalry, index); }
void HoofdForm::SiegeCheck_Click(int index) { itemBoxChanged(G::Siege, index); }
void HoofdForm::BoatCheck_Click(int index) { itemBoxChanged(G::Boats, index); }
void HoofdForm::BuildingCheck_Click(int index) { itemBoxChanged(G::Buildings, index); }
void HoofdForm::TechnologieCheck_Click(int index) { itemBoxChanged(G::Technologies, index); }
void HoofdForm::RoRCheck_Click(int index) { itemBoxChanged(G::RiseOfRome, index); }

// These handlers drop the shift state and the position and add their group, as the click handlers
// do.
void HoofdForm::InfantryCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Infantry, index, button);
}
void HoofdForm::ArcherCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Archers, index, button);
}
void HoofdForm::CavalryCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Cavalry, index, button);
}
void HoofdForm::SiegeCheck_Mousedown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Siege, index, button);
}
void HoofdForm::BoatCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Boats, index, button);
}
void HoofdForm::BuildingCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Buildings, index, button);
}
void HoofdForm::TechnologieCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::Technologies, index, button);
}
void HoofdForm::RoRCheck_MouseDown(int index, int button, int, float, float)
{
    itemBoxMouseDown(G::RiseOfRome, index, button);
}

// Carries out a menu entry from its name alone. The row found gives the number of a box list and
// the value to write, so selecting and unselecting share this code and differ only in
// entry->select. A name without a row changes nothing.
void HoofdForm::groupMenuEntry_Click(const char* member)
{
    const GroupMenuRow* entry = tw::groupMenuEntry(member);
    if (!entry)
        return;
    auto& c = ui();
    for (const ChooserBox& b : groupMenuPairs()[std::size_t(entry->pair)])
        c.box(b)->setValue(entry->select);
}

// Defines the handlers that kMenuHandlers points at. MEBuildingsTowers_Click, for example, calls
// groupMenuEntry_Click("MEBuildingsTowers"), so the name in the list has to match the member name
// in the menu table letter for letter.
#define TW_MENU_CLICK(name)                                                                                           \
    void HoofdForm::name##_Click() { groupMenuEntry_Click(#name); }
TW_GROUP_MENU_ENTRIES(TW_MENU_CLICK)
#undef TW_MENU_CLICK

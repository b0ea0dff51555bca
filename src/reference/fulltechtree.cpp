#include "fulltechtree.h"

#include "runtime/mainscreen.h"
#include "gatheringratesform.h"
#include "resourcesform.h"
#include "showinfo.h"

#include "runtime/art.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <algorithm>

using namespace tw;

namespace {

// Connector networks, one group per network; each segment runs from a frame
// edge or another segment of its network to a frame edge.
const TreeSegment kLines1[] = {
    {1830, 495, 4680, 495},  // Towncenter - Barracks
    // Barracks - Archery Range, Slinger
    {5055, 870, 5055, 1440}, {1455, 1260, 5055, 1260}, {1455, 1260, 1455, 1440},
    {5445, 495, 5520, 495},  // Barracks - Clubman
    // Clubman - Axeman - Short, Broad, Long Swordsman - Legion
    {5895, 870, 5895, 1440}, {5895, 2190, 5895, 2760}, {5895, 3510, 5895, 3960},
    {5895, 4710, 5895, 5160}, {5895, 5910, 5895, 6360},
    {1830, 1815, 2040, 1815},  // Archery Range - Bowman
    // Archery Range - Chariot Archer, Improved Bowman, Siege Workshop,
    // Elephant Archer, Horse Archer
    {1455, 2190, 1455, 2760}, {1455, 2640, 2415, 2640}, {2415, 2640, 3735, 2640},
    {2415, 2640, 2415, 2760}, {3735, 2640, 3735, 2760}, {1935, 2640, 1935, 5040},
    {1455, 5040, 1935, 5040}, {1935, 5040, 2415, 5040}, {1455, 5040, 1455, 5160},
    {2415, 5040, 2415, 5160},
    {2415, 3510, 2415, 3960},  // Improved - Composite Bowman
    {2415, 5910, 2415, 6360},  // Horse Archer - Heavy Horse Archer
    {4110, 3135, 4200, 3135},  // Siege Workshop - Stone Thrower
    {3735, 3510, 3735, 5160},  // Siege Workshop - Ballista
    {4575, 3510, 4575, 5160},  // Stone Thrower - Catapult
    {4575, 5910, 4575, 6360},  // Catapult - Heavy Catapult
    {3735, 5910, 3735, 6360},  // Ballista - Helepolis
};

const TreeSegment kLines2[] = {
    // Towncenter, Barracks - Storage Pit
    {1575, 240, 8775, 240}, {1575, 240, 1575, 480}, {2535, 240, 2535, 480}, {8775, 240, 8775, 480},
    {2535, 1230, 2535, 1800},  // Barracks - Stable
    {2910, 2175, 3120, 2175},  // Stable - Scout
    // Stable - Chariot, Camel Rider, Cavalry, Academy, War Elephant
    {2535, 2550, 2535, 3000}, {1695, 2880, 4815, 2880}, {1695, 2880, 1695, 3000},
    {3495, 2880, 3495, 3000}, {4815, 2880, 4815, 3000}, {3015, 2880, 3015, 4080},
    {2535, 4080, 3015, 4080}, {2535, 4080, 2535, 4200},
    // Storage Pit - Tool Working, the leather armours, Bronze Shield
    {8775, 1230, 8775, 3000}, {7095, 1680, 8775, 1680}, {8775, 1680, 10455, 1680}, {7095, 1680, 7095, 1800},
    {7935, 1680, 7935, 1800}, {9615, 1680, 9615, 1800}, {10455, 1680, 10455, 1800},
    // Tool age to Bronze age to Iron age armour columns
    {7095, 2550, 7095, 3000}, {7935, 2550, 7935, 3000}, {9615, 2550, 9615, 3000}, {10455, 2550, 10455, 3000},
    {7095, 3750, 7095, 4200}, {7935, 3750, 7935, 4200}, {9615, 3750, 9615, 4200}, {10455, 3750, 10455, 4200},
    {8775, 3750, 8775, 4200},  // Bronze Shield - Iron Shield
    {8775, 4905, 8775, 5400},  // Iron Shield - Tower Shield
    {1695, 3750, 1695, 5400},  // Chariot - Scythe Chariot
    {3495, 3750, 3495, 4200},  // Cavalry - Heavy Cavalry
    {3495, 4950, 3495, 5400},  // Heavy Cavalry - Cataphract
    {2535, 4950, 2535, 5400},  // War Elephant - Armored Elephant
    {5190, 3375, 5280, 3375},  // Academy - Hoplite
    {5655, 3750, 5655, 4200},  // Hoplite - Phalanx
    {5655, 4950, 5655, 5400},  // Phalanx - Centurion
};

const TreeSegment kLines3[] = {
    {1830, 975, 1920, 975},  // Villager - Towncenter
    // Towncenter - Granary
    {2295, 360, 4335, 360}, {2295, 360, 2295, 600}, {4335, 360, 4335, 600},
    {2670, 975, 2760, 975},  // Towncenter - House
    // Granary - Market
    {4335, 1350, 4335, 1680}, {3135, 1680, 4335, 1680}, {3135, 1680, 3135, 1800},
    {2670, 2175, 2760, 2175},  // Farm - Market
    // Market - Governement Center
    {3510, 2175, 7455, 2175}, {7455, 2175, 7455, 4200},
    // Market - Woodworking, Stone Mining, Gold Mining, Domestication, Wheel
    {3135, 2550, 3135, 4200}, {1455, 2820, 4815, 2820}, {1455, 2820, 1455, 3000},
    {2295, 2820, 2295, 3000}, {3975, 2820, 3975, 3000}, {4815, 2820, 4815, 3000},
    {1455, 3750, 1455, 4200},  // Woodworking - Artisanship
    {1455, 4950, 1455, 6360},  // Artisanship - Craftsmanship
    {2295, 3750, 2295, 6360},  // Stone Mining - Siegecraft
    {3975, 3750, 3975, 6360},  // Gold Mining - Coinage
    {4815, 3750, 4815, 4200},  // Domestication - Plow
    {4815, 4950, 4815, 6360},  // Plow - Irrigation
    {7830, 4575, 8040, 4575},  // Governement Center - Towncenter
    // Governement Center - its eight technologies
    {7455, 4950, 7455, 5160}, {6615, 5055, 9255, 5055}, {6615, 5055, 6615, 5160},
    {8415, 5055, 8415, 5160}, {9255, 5055, 9255, 5160}, {7935, 5055, 7935, 6240},
    {6615, 6240, 9255, 6240}, {6615, 6240, 6615, 6360}, {7455, 6240, 7455, 6360},
    {8415, 6240, 8415, 6360}, {9255, 6240, 9255, 6360},
};

const TreeSegment kLines4[] = {
    // Towncenter - Granary, Dock
    {1455, 240, 8775, 240}, {1455, 240, 1455, 480}, {6495, 240, 6495, 480}, {8775, 240, 8775, 480},
    // Granary - Market
    {3015, 855, 6120, 855}, {3015, 855, 3015, 1680},
    {6240, 1230, 6240, 1680},  // Granary - Small wall
    {6750, 1230, 6750, 1680},  // Granary - Watch tower
    {8190, 855, 8400, 855},    // Fishing boat - Dock
    {7815, 1230, 7815, 2880},  // Fishing boat - Fishing ship
    {9150, 855, 10080, 855},   // Dock - Trade boat
    {10455, 1230, 10455, 2880},  // Trade boat - Merchant ship
    // Dock - Light transport, Scout ship, Fire Galley
    {8955, 1230, 8955, 6120}, {8295, 1560, 9615, 1560}, {8295, 1560, 8295, 1680},
    {9615, 1560, 9615, 1680},
    {8295, 2430, 8295, 5280},  // Light - Heavy transport
    {9615, 2430, 9615, 2880},  // Scout ship - War galley
    {9615, 3630, 9615, 5280},  // War galley - Trireme
    {9615, 6030, 9615, 6120},  // Trireme - Catapult Trireme
    {9990, 6495, 10080, 6495},  // Catapult Trireme - Juggernaught
    {3015, 2430, 3015, 2880},  // Market - Temple
    {3390, 3255, 3480, 3255},  // Temple - Priest
    // Temple - its seven technologies
    {3015, 3630, 3015, 5280}, {2175, 3855, 4695, 3855}, {2175, 3855, 2175, 4080},
    {3855, 3855, 3855, 4080}, {4695, 3855, 4695, 4080}, {2175, 5160, 4695, 5160},
    {2175, 5160, 2175, 5280}, {3855, 5160, 3855, 5280}, {4695, 5160, 4695, 5280},
    {6135, 2430, 6135, 2880},  // Small - Medium wall
    {6135, 3630, 6135, 5280},  // Medium wall - Fortification
    {6975, 2430, 6975, 2880},  // Watch - Sentry tower
    {6975, 3630, 6975, 5280},  // Sentry - Guard tower
    {6975, 6030, 6975, 6120},  // Guard - Ballista tower
};

const TreeScreenDesign kScreens[kTreeScreens] = {
    {1, "Full Tech Tree (1/4)", 6330, 7890, 7320, nullptr, "Go to Full Tech Tree (2/4)",
     {120, 1440, 2760, 5160}, 6240, {1080, 2520, 4920, 7200}, treeItems(1), kLines1},
    {2, "Full Tech Tree (2/4)", 10890, 6960, 6360, "Go to Full Tech Tree (1/4)", "Go to Full Tech Tree (3/4)",
     {480, 1800, 3000, 4200}, 10800, {1560, 2760, 3960, 6240}, treeItems(2), kLines2},
    {3, "Full Tech Tree (3/4)", 9660, 7965, 7320, "Go to Full Tech Tree (2/4)", "Go to Full Tech Tree (4/4)",
     {600, 1800, 4200, 6360}, 9600, {1560, 3960, 6120, 7200}, treeItems(3), kLines3},
    {4, "Full Tech Tree (4/4)", 10935, 7665, 7080, "Return to Full Tech Tree (3/4)", nullptr,
     {480, 1680, 2880, 5280}, 10800, {1440, 2640, 5040, 6960}, treeItems(4), kLines4},
};

const char* const kAgeNames[4] = {"Stone Age", "Tool Age", "Bronze Age", "Iron Age"};
const char* const kAgeCosts[3] = {
    "  (Advance to Tool Age cost 500F)",
    "  (Advance to Bronze Age cost 800F)",
    "  (Advance to Iron Age cost 1000F and 800G)",
};

constexpr int kItemSize = 750;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 525;
constexpr int kCommand1Left = 1080;
constexpr int kPrevLeft = 2400;
constexpr int kNextLeft = 3720;
constexpr int kStripWidth = 975;
constexpr int kStripHeight = 8055;
constexpr int kAgeLeft = 120;

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

CommandButton* treeButton(FormWindow* w, const char* picture, const QString& tooltip, int left, int top,
                          Handler onClick)
{
    auto* b = commandButton(w, {}, left, top, kButtonWidth, kButtonHeight, std::move(onClick));
    b->setPicture(artPicture(QStringLiteral("button/") + text(picture), twipsSize(kButtonWidth - 90, kButtonHeight - 90)));
    b->setToolTip(tooltip);
    return b;
}

} // namespace

QColor treeFrameColor(TreeItemKind kind)
{
    switch (kind) {
    case TreeItemKind::Building: return QColor(0xFF, 0x00, 0x00);
    case TreeItemKind::Unit: return QColor(0x00, 0x00, 0xFF);
    case TreeItemKind::Expansion: return QColor(0xFF, 0xFF, 0xFF);
    case TreeItemKind::Technology: return QColor(0xFF, 0xFF, 0x00);
    case TreeItemKind::NonTech: return QColor(0xC0, 0xC0, 0x00);
    }
    return Qt::black;
}

const TreeScreenDesign& treeScreenDesign(int screen)
{
    Q_ASSERT(screen >= 1 && screen <= kTreeScreens);
    return kScreens[std::clamp(screen, 1, kTreeScreens) - 1];
}

TreeScreen& treeScreen(int screen)
{
    switch (screen) {
    case 1: return form<FullTechTree>();
    case 2: return form<FullTechTree2>();
    case 3: return form<FullTechTree3>();
    default: return form<FullTechTree4>();
    }
}

TreeScreen::TreeScreen(int screen)
    : FormOf(FormStyle{.caption = text(treeScreenDesign(screen).caption),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = treeScreenDesign(screen).clientWidth,
                       .clientHeight = treeScreenDesign(screen).clientHeight,
                       .fontPoints = 12,
                       .opening = {.mainScreenPicture = true, .cursorRule = true, .quickStartExit = true}}),
      screen_(screen)
{
}

void TreeScreen::createControls(TreeControls& c, FormWindow* w)
{
    const TreeScreenDesign& d = design();
    setBackColor(w, Black);

    // The age column.
    c.Picture1 = new PictureBox(w, true);
    place(c.Picture1, 0, 0, kStripWidth, kStripHeight);
    c.Picture1->setPicture(artPicture(QStringLiteral("background/tree ages"), twipsSize(kStripWidth, kStripHeight)));
    for (int i = 0; i < 4; ++i) {
        auto* age = new ImageBox(c.Picture1, true);
        place(age, kAgeLeft, d.ageTops[i], kItemSize, kItemSize);
        age->setPicture(artPicture(QStringLiteral("age/") + text(kAgeNames[i]), twipsSize(kItemSize, kItemSize)));
        age->setToolTip(text(kAgeNames[i]));
        age->hooks.onClick = [this, i] { AgeImage_Click(i); };
        c.AgeImage.set(i, age);
        auto* frame = new ShapeControl(c.Picture1);
        place(frame, kAgeLeft, d.ageTops[i], kItemSize, kItemSize);
        frame->setBorderWidth(2);
        frame->setBorderColor(QColor(0xC0, 0xC0, 0xC0));
        c.Shape2.set(i, frame);
    }

    // Band lines, then the connectors beneath the items.
    for (int i = 0; i < 4; ++i)
        c.Line1.set(i, new LineControl(w, 1080, d.lineTops[i], d.lineRight, d.lineTops[i], Qt::white, 1));
    int n = 0;
    for (const TreeSegment& s : d.connectors)
        c.VerbindLijnen.set(n++, new LineControl(w, s.x1, s.y1, s.x2, s.y2, QColor(0xFF, 0x00, 0x00), 2));

    for (const TreeItem& item : d.items) {
        auto* image = new ImageBox(w, true);
        place(image, item.left, item.top, item.width, item.height);
        image->setPicture(artPicture(QStringLiteral("item/") + text(item.subject), twipsSize(item.width, item.height)));
        if (item.tooltip)
            image->setToolTip(text(item.tooltip));
        const int index = item.index;
        image->hooks.onClick = [this, index] { InfImage_Click(index); };
        c.InfImage.set(index, image);
        auto* frame = new ShapeControl(w);
        place(frame, item.left, item.top, item.width, item.height);
        frame->setBorderColor(treeFrameColor(item.kind));
        frame->setBorderStyle(item.dotted ? Qt::DotLine : Qt::SolidLine);
        frame->setBorderWidth(2);
        c.Shape1.set(index, frame);
    }

    c.Command1 = treeButton(w, "main screen", QStringLiteral("Return to the main screen"), kCommand1Left,
                            d.buttonTop, [this] { Command1_Click(); });
    if (d.prevTooltip)
        c.PrevScreenCommand = treeButton(w, "previous screen", text(d.prevTooltip), kPrevLeft, d.buttonTop,
                                         [this] { PrevScreenCommand_Click(); });
    if (d.nextTooltip)
        c.NextScreenCommand = treeButton(w, "next screen", text(d.nextTooltip), kNextLeft, d.buttonTop,
                                         [this] { NextScreenCommand_Click(); });

    if (screen_ == 1) {
        c.WelkeCiv = new Label(w);
        place(c.WelkeCiv, 5160, 7320, 1095, 255);
        c.WelkeCiv->hide();
        c.HebbenCheck = new CheckBox(w, QStringLiteral("hebben?"));
        place(c.HebbenCheck, 5160, 7560, 1095, 255);
        c.HebbenCheck->hide();
        for (int i = 0; i < 4; ++i) {
            auto* icon = new ImageBox(w, true);
            place(icon, 1080 + i * 840, 7320, kItemSize, kItemSize);
            icon->setPicture(artPicture(QStringLiteral("age/") + text(kAgeNames[i]), twipsSize(kItemSize, kItemSize)));
            icon->hide();
            c.AgeImage2.set(i, icon);
        }
    }
}

std::vector<QWidget*> TreeScreen::cursorControls()
{
    TreeControls& c = ui();
    return {c.Command1, c.PrevScreenCommand, c.NextScreenCommand};
}

void TreeScreen::Form_Load()
{
    TreeControls& c = ui();
    if (!multipleCursors()) {
        for (const auto& [index, image] : c.InfImage)
            image->setCursor(Qt::ArrowCursor);
        for (const auto& [index, age] : c.AgeImage)
            age->setCursor(Qt::ArrowCursor);
    }

    for (int i = 0; i < 3; ++i) {
        ImageBox* age = c.AgeImage(i);
        age->setToolTip(age->toolTip() + text(kAgeCosts[i]));
    }
}

void TreeScreen::setFrameWidth(int index, int width)
{
    ui().Shape1(index)->setBorderWidth(width);
}

int TreeScreen::frameWidth(int index)
{
    return ui().Shape1(index)->borderWidth();
}

void TreeScreen::InfImage_Click(int index)
{
    const TreeItem* item = findTreeItem(screen_, index);
    if (!item)
        return;
    form<FullTechTree>().ui().HebbenCheck->setValue(frameWidth(index) == 2);
    showInfoSubject(text(item->subject));
}

void TreeScreen::AgeImage_Click(int index)
{
    showInfoAge(index);
}

void TreeScreen::NextScreenCommand_Click()
{
    if (screen_ >= kTreeScreens)
        return;
    mainScreen().setWindowState(WindowState::Minimized);
    setWindowState(WindowState::Minimized);
    TreeScreen& next = treeScreen(screen_ + 1);
    next.Show();
    next.setWindowState(WindowState::Normal);
}

void TreeScreen::PrevScreenCommand_Click()
{
    if (screen_ <= 1)
        return;
    mainScreen().setWindowState(WindowState::Minimized);
    setWindowState(WindowState::Minimized);
    // The previous screen is shown as well as restored, so the player is
    // never left without a tree window when that screen was closed meanwhile.
    TreeScreen& prev = treeScreen(screen_ - 1);
    prev.setWindowState(WindowState::Normal);
    prev.Show();
}

void TreeScreen::Command1_Click()
{
    for (int k = 1; k <= kTreeScreens; ++k) {
        treeScreen(k).Unload();
        if (programEnded())
            return;
    }
    form<GatheringRatesForm>().Unload();
    form<ResourcesForm>().Unload();
    mainScreen().setWindowState(WindowState::Normal);
}

QPixmap treeItemPicture(int screen, int index)
{
    return treeScreen(screen).ui().InfImage(index)->picture();
}

QPixmap agePicture(int index)
{
    return form<FullTechTree>().ui().AgeImage2(index)->picture();
}

/*
 * Offers a popup menu of civilizations and marks, on the four tech tree screens, what the chosen
 * one lacks. The button sets the frames to width 2 and then opens the menu; an entry's handler
 * goes through markTreeFor, which thins the missing items to width 1, shows the first screen and
 * writes the name there. Thinning never widens a frame again, so the reset has to come before each
 * choice. The handlers, the menu entries and the table of missing items are tied together by the
 * civilization names alone.
 */
#include "fulltechtreemenu.h"

#include "fulltechtree.h"

#include <QAction>
#include <QCursor>

#include <utility>

using namespace tw;

namespace {

// civ is the key that treeMissingItems compares, so it has to equal the string a handler passes:
// "Choson", not the menu caption "Ancient Choson".
struct CivMissing {
    const char* civ;
    TreeMissingItems items;
};

// What each civilization lacks, by screen 1 to 4.
const std::vector<CivMissing>& missingTable()
{
    // Built on the first call and kept for the whole run, so pointers to its rows stay valid. Item
    // numbers count per screen: 111 in the Assyrian row stands under both screen 2 and screen 3.
    // The number after each row is its item count, for Assyrian 5 + 11 + 5 + 3 = 24.
    static const std::vector<CivMissing> table = {
        {"Assyrian", {{{1, 2, 4, 6, 7}, {7, 8, 9, 21, 22, 53, 106, 110, 111, 112, 113}, {111, 113, 114, 115, 116}, {15, 19, 20}}}},  // 24
        {"Babylonian", {{{4, 6, 13, 14}, {7, 8, 21, 22, 53, 54, 55, 109, 110, 111, 112, 113}, {}, {15, 18, 19, 20}}}},  // 20
        {"Carthaginian", {{{2, 3, 6, 13, 14, 35}, {9, 51, 55, 109, 110, 112, 113}, {108}, {19, 20, 52, 102, 106}}}},  // 19
        {"Choson", {{{2, 3, 4, 6, 11, 12}, {6, 7, 8, 9, 21, 22, 51, 53, 110, 111, 112, 113}, {111, 114, 115, 116}, {7, 15, 19, 20}}}},  // 26
        {"Egyptian", {{{5, 6, 11, 12, 13, 14, 33, 34, 35}, {8, 21, 22, 52, 53, 106, 111}, {108, 109}, {7}}}},  // 19
        {"Greek", {{{1, 2, 3, 4, 5, 6, 33, 34, 35}, {6, 7, 9, 51, 53, 55, 109}, {}, {5, 7, 103, 105}}}},  // 20
        {"Hittite", {{{1, 2, 7, 13, 14, 34, 35}, {54, 55}, {}, {5, 6, 11, 15, 18, 19, 20, 100, 101, 103, 104, 105, 106}}}},  // 22
        {"Macedonian", {{{3, 4, 11, 12, 14, 34, 35}, {6, 9, 51}, {105, 107, 108, 111, 114}, {4, 5, 6, 7, 9, 20, 52, 100, 101, 102, 103, 104, 105, 106}}}},  // 29
        {"Minoan", {{{3, 4, 5, 6, 35}, {7, 9, 51, 53, 54, 55}, {}, {5, 7, 52, 55, 56, 101, 102, 103, 104, 105, 106}}}},  // 22
        {"Palmyran", {{{4, 14, 34, 35}, {8, 22, 55, 109}, {7, 106, 107, 109, 110, 114, 115}, {5, 6, 15, 19, 20, 52, 55, 56, 100, 101, 103}}}},  // 26
        {"Persian", {{{3, 12, 13, 14}, {4, 9, 20, 21, 22, 51}, {104, 105, 106, 107, 108, 109, 110, 115, 117}, {7, 56}}}},  // 21
        {"Phoenician", {{{5, 6, 11, 12, 13, 14}, {54, 55, 109, 110, 112, 113}, {108, 113}, {7}}}},  // 15
        {"Roman", {{{2, 3, 4, 5, 6}, {6, 7, 53, 54, 55}, {110, 116}, {7, 55, 56, 102, 104}}}},  // 17
        {"Shang", {{{4, 12, 34, 35}, {7, 21, 22, 53}, {108, 109, 114, 115, 116, 117}, {15, 18, 19, 20, 56}}}},  // 19
        {"Sumerian", {{{1, 2, 4, 13, 14, 35}, {7, 8, 52, 54, 55, 109, 111}, {107, 109}, {15, 19, 20, 102, 103, 104, 105, 106}}}},  // 23
        {"Yamato", {{{3, 4, 11, 12, 13, 14, 33, 34, 35}, {6, 7, 8, 9, 51, 53}, {}, {5, 6, 7, 52, 55, 56, 101, 102, 103, 105, 106}}}},  // 26
    };
    return table;
}

} // namespace

const std::vector<TreeMenuEntry>& treeMenuEntries()
{
    // The order here is the order in the menu. A click writes the name its handler passes to
    // markTreeFor, not the welkeCiv given here, so the two have to be changed together.
    static const std::vector<TreeMenuEntry> entries = {
        {"Gaia", "General", &General_Click, "Gaia"},
        {"-", "OpenLijn2", nullptr, nullptr},
        {"Ancient Choson", "Choson", &Choson_Click, "Choson"},
        {"Assyrian", "Assyrian", &Assyrian_Click, "Assyrian"},
        {"Babylonian", "Babylonian", &Babylonian_Click, "Babylonian"},
        {"Egyptian", "Egyptian", &Egyptian_Click, "Egyptian"},
        {"Greek", "Greek", &Greek_Click, "Greek"},
        {"Hittite", "Hittite", &Hittite_Click, "Hittite"},
        {"Minoan", "Minoan", &Minoan_Click, "Minoan"},
        {"Persian", "Persian", &Persian_Click, "Persian"},
        {"Phoenician", "Phoenician", &Phoenician_Click, "Phoenician"},
        {"Shang", "Shang", &Shang_Click, "Shang"},
        {"Sumerian", "Sumerian", &Sumerian_Click, "Sumerian"},
        {"Yamato", "Yamato", &Yamato_Click, "Yamato"},
        {"-", "Openlijn1", nullptr, nullptr},
        {"Carthaginian", "Carthaginian", &Carthaginian_Click, "Carthaginian"},
        {"Macedonian", "Macedonian", &Macedonian_Click, "Macedonian"},
        {"Palmyran", "Palmyran", &Palmyran_Click, "Palmyran"},
        {"Roman", "Roman", &Roman_Click, "Roman"},
    };
    return entries;
}

// Compares the whole name, case included, row by row. The result points into the static table, so
// the caller must not delete it.
const TreeMissingItems* treeMissingItems(const QString& civ)
{
    for (const CivMissing& row : missingTable())
        if (civ == QLatin1String(row.civ))
            return &row.items;
    return nullptr;
}

// Appends to whatever the menu already holds, so a second call on the same menu would list every
// entry twice.
void buildFullTechTreeMenu(QMenu* menu)
{
    menu->setTitle(QStringLiteral("Full Tech Tree"));
    for (const TreeMenuEntry& entry : treeMenuEntries()) {
        QAction* action = entry.handler ? menu->addAction(QString::fromLatin1(entry.caption)) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(entry.name));
        // The menu is the connection's context, so the connection ends with it. The lambda keeps
        // its own copy of the function pointer and drops the checked flag that triggered sends.
        if (entry.handler)
            QObject::connect(action, &QAction::triggered, menu, [handler = entry.handler] { handler(); });
    }
}

void FullTechTreeC_Click(QMenu* menu)
{
    // Closing the menu without a choice leaves the tree with its frames reset, as nothing puts the
    // earlier marks back.
    resetTreeFrames();
    menu->popup(QCursor::pos());
}

void resetTreeFrames()
{
    for (int screen = 1; screen <= kTreeScreens; ++screen) {
        TreeScreen& tree = treeScreen(screen);
        for (const TreeItem& item : tree.design().items) {
            // Both halves of the test are needed, since 5 is an ordinary item number on other
            // screens. No screen 2 list in the table holds 5, so thinning leaves the Wonder alone
            // too.
            if (screen == 2 && item.index == 5)
                continue;  // the Wonder keeps the width it loaded with
            tree.setFrameWidth(item.index, 2);
        }
    }
}

void thinTreeFrames(const QString& civ)
{
    const TreeMissingItems* missing = treeMissingItems(civ);
    if (!missing)
        return;
    // Screens count from 1 and the lists from 0, and the index is unchecked, so kTreeScreens must
    // not exceed the four lists of TreeMissingItems. For Roman, screen 3 reads element 2 and thins
    // items 110 and 116.
    for (int screen = 1; screen <= kTreeScreens; ++screen) {
        TreeScreen& tree = treeScreen(screen);
        for (int index : (*missing)[std::size_t(screen - 1)])
            tree.setFrameWidth(index, 1);
    }
}

void markTreeFor(const QString& welkeCiv)
{
    // Without a reset in between, marking Greek and then Roman would leave the items of both
    // thinned. The caption is written after Show, so nothing that happens while showing can
    // replace it.
    thinTreeFrames(welkeCiv);
    FullTechTree& first = form<FullTechTree>();
    first.Show();
    first.ui().WelkeCiv->setCaption(welkeCiv);
}

// "Gaia" has no row in the table, so this entry thins nothing and the whole tree keeps its full
// frames. For the others a misspelt name would do the same without any error.
void General_Click() { markTreeFor(QStringLiteral("Gaia")); }
void Choson_Click() { markTreeFor(QStringLiteral("Choson")); }
void Assyrian_Click() { markTreeFor(QStringLiteral("Assyrian")); }
void Babylonian_Click() { markTreeFor(QStringLiteral("Babylonian")); }
void Egyptian_Click() { markTreeFor(QStringLiteral("Egyptian")); }
void Greek_Click() { markTreeFor(QStringLiteral("Greek")); }
void Hittite_Click() { markTreeFor(QStringLiteral("Hittite")); }
void Minoan_Click() { markTreeFor(QStringLiteral("Minoan")); }
void Persian_Click() { markTreeFor(QStringLiteral("Persian")); }
void Phoenician_Click() { markTreeFor(QStringLiteral("Phoenician")); }
void Shang_Click() { markTreeFor(QStringLiteral("Shang")); }
void Sumerian_Click() { markTreeFor(QStringLiteral("Sumerian")); }
void Yamato_Click() { markTreeFor(QStringLiteral("Yamato")); }
void Carthaginian_Click() { markTreeFor(QStringLiteral("Carthaginian")); }
void Macedonian_Click() { markTreeFor(QStringLiteral("Macedonian")); }
void Palmyran_Click() { markTreeFor(QStringLiteral("Palmyran")); }
void Roman_Click() { markTreeFor(QStringLiteral("Roman")); }

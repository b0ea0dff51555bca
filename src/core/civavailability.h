#pragma once
// The Civilization Chooser's data: the sixteen civilizations, the 64 item
// boxes in eight groups, the availability table and Match, the orders in
// which the Chooser sets its boxes, and the group menus.
#include <QString>

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr int kCivilizationCount = 16;
inline constexpr int kChooserItemCount = 64;

// Civilization names in index order (0 Assyrian ... 15 Yamato).
QString civilizationName(int civ);
// Carthaginian, Macedonian, Palmyran and Roman.
bool isExpansionCivilization(int civ);

// The eight groups of item boxes, in position order.
enum class ChooserGroup { Infantry, Archers, Cavalry, Siege, Boats, Buildings, Technologies, RiseOfRome };
inline constexpr int kChooserGroupCount = 8;

struct ChooserGroupInfo {
    ChooserGroup group;
    const char* frameCaption;
    int boxes;
    int offset;  // position of box i is offset + i + 1
};
const std::array<ChooserGroupInfo, kChooserGroupCount>& chooserGroups();
const ChooserGroupInfo& chooserGroup(ChooserGroup g);

// One item box: its group and its index in the group's array.
struct ChooserBox {
    ChooserGroup group;
    int index;
    friend bool operator==(const ChooserBox&, const ChooserBox&) = default;
};

// Position 1..64 of a box, and back.
int chooserPosition(ChooserBox box);
ChooserBox chooserBoxAt(int position);
// The caption of a box: the item's name, which is also its information key.
QString chooserCaption(ChooserBox box);
QString chooserCaption(int position);
// The tooltip the Chooser gives the box when it loads.
QString chooserTooltip(ChooserBox box);

// Ticks by position: bit p - 1 is position p.
using ChooserTicks = std::bitset<kChooserItemCount>;
using CivilizationSet = std::bitset<kCivilizationCount>;

// The sixteen match rows, 64 characters of "1" and "0" each.
std::string_view matchRow(int civ);
// True when civilization civ has the item at position (1..64).
bool civHasItem(int civ, int position);
// A civilization's row as ticks.
const ChooserTicks& civItems(int civ);
// The civilizations that have every ticked item.
CivilizationSet matchCivilizations(const ChooserTicks& ticked);

// The order in which choosing a civilization sets the boxes, and the order in
// which Clear unticks them.
const std::vector<ChooserBox>& choosingOrder();
const std::vector<ChooserBox>& clearingOrder();

// The group menus: a tree of menus, separators and entries in menu order.
// An entry ticks (select) or unticks its pair's boxes.
enum class GroupMenuRowKind { Menu, EndMenu, Separator, Entry };
struct GroupMenuRow {
    GroupMenuRowKind kind;
    const char* member;   // menu or entry member name
    const char* caption;  // "&" marks the access key
    int pair = -1;        // entries: index into groupMenuPairs()
    bool select = false;
};
const std::vector<GroupMenuRow>& groupMenuRows();
// The boxes of each select / unselect pair, in the order they are set.
const std::vector<std::vector<ChooserBox>>& groupMenuPairs();
// The entry with this member name; nullptr when there is none.
const GroupMenuRow* groupMenuEntry(std::string_view member);

} // namespace tw

/*
 * Holds the boxes of four tree screens in one constant table and finds them by screen or by screen
 * and index. A lookup for one box first narrows the table to its screen's rows and then compares
 * the indexes one by one. This works because the rows of a screen stand together; a row placed
 * among those of another screen would not be found. The results are views and pointers into the
 * table itself, so nothing is copied or freed and they stay valid as long as the program runs.
 */
#include "treeitems.h"

#include <algorithm>

namespace tw {

namespace {

using K = TreeItemKind;

// Screen, index, tooltip, subject, left, top, width, height, kind, dotted.
constexpr TreeItem kItems[] = {
    // Screen 1.
    {1, 0, "Bowman", "Bowman", 2040, 1440, 750, 750, K::Unit, true},
    {1, 1, "Improved Bowman (Research)", "Improved Bowman", 2040, 2760, 750, 750, K::Unit, true},
    {1, 2, "Composite Bowman (Upgrade)", "Composite Bowman", 2040, 3960, 750, 750, K::Unit, true},
    {1, 3, "Chariot Archer", "Chariot Archer", 1080, 2760, 750, 750, K::Unit, true},
    {1, 4, "Elephant Archer", "Elephant Archer", 1080, 5160, 750, 750, K::Unit, true},
    {1, 5, "Horse Archer", "Horse Archer", 2040, 5160, 750, 750, K::Unit, true},
    {1, 6, "Heavy Horse Archer (Upgrade)", "Heavy Horse Archer", 2040, 6360, 750, 750, K::Unit, true},
    {1, 7, "Slinger (RoR)", "Slinger", 4680, 1440, 750, 750, K::Expansion, true},
    {1, 10, "Stone Thrower", "Stone Thrower", 4200, 2760, 750, 750, K::Unit, false},
    {1, 11, "Catapult (Upgrade)", "Catapult", 4200, 5160, 750, 750, K::Unit, true},
    {1, 12, "Heavy Catapult (Upgrade)", "Heavy Catapult", 4200, 6360, 750, 750, K::Unit, true},
    {1, 13, "Ballista", "Ballista", 3360, 5160, 750, 750, K::Unit, true},
    {1, 14, "Helepolis (Upgrade)", "Helepolis", 3360, 6360, 750, 750, K::Unit, true},
    {1, 20, "Towncenter  (Tech)", "Towncenter", 1080, 120, 750, 750, K::Building, false},
    {1, 21, "Barracks (Tech)", "Barracks", 4680, 120, 765, 750, K::Building, false},
    {1, 22, "Archery Range (Tech)", "Archery Range", 1080, 1440, 750, 750, K::Building, false},
    {1, 23, "Siege Workshop (Tech)", "Siege Workshop", 3360, 2760, 750, 750, K::Building, false},
    {1, 30, "Clubman", "Clubman", 5520, 120, 750, 750, K::Unit, false},
    {1, 31, "Axeman (Upgrade)", "Axeman", 5520, 1440, 750, 750, K::Unit, false},
    {1, 32, "Short Swordsman (Research)", "Short Swordsman", 5520, 2760, 750, 750, K::Unit, false},
    {1, 33, "Broad Swordsman (Upgrade)", "Broad Swordsman", 5520, 3960, 750, 750, K::Unit, true},
    {1, 34, "Long Swordsman (Upgrade)", "Long Swordsman", 5520, 5160, 750, 750, K::Unit, true},
    {1, 35, "Legion (Upgrade)", "Legion", 5520, 6360, 750, 750, K::Unit, true},

    // Screen 2.
    {2, 0, "Towncenter (Tech)", "Towncenter", 1200, 480, 750, 750, K::Building, false},
    {2, 1, "Barracks (Tech)", "Barracks", 2160, 480, 765, 750, K::Building, false},
    {2, 2, "Storage Pit (Tech, Upgrade)", "Storage Pit", 8400, 480, 750, 750, K::Building, false},
    {2, 3, "Stable (Tech)", "Stable", 2160, 1800, 750, 750, K::Building, false},
    {2, 4, "Academy", "Academy", 4440, 3000, 750, 750, K::Building, true},
    {2, 5, nullptr, "Wonder", 10080, 5400, 750, 750, K::NonTech, false},
    {2, 6, "Camel Rider (RoR)", "Camel Rider", 2160, 3000, 750, 750, K::Expansion, true},
    {2, 7, "Armored Elephant (Upgrade, RoR)", "Armored Elephant", 2160, 5400, 750, 750, K::Expansion, true},
    {2, 8, "Tower Shield (Upgrade, RoR)", "Tower Shield", 8400, 5400, 750, 750, K::Expansion, true},
    {2, 9, "Scythe Chariot (Upgrade, RoR)", "Scythe Chariot", 1320, 5400, 750, 750, K::Expansion, true},
    {2, 20, "Hoplite", "Hoplite", 5280, 3000, 750, 750, K::Unit, true},
    {2, 21, "Phalanx (Upgrade)", "Phalanx", 5280, 4200, 750, 750, K::Unit, true},
    {2, 22, "Centurion (Upgrade)", "Centurion", 5280, 5400, 750, 750, K::Unit, true},
    {2, 50, "Scout", "Scout", 3120, 1800, 750, 750, K::Unit, false},
    {2, 51, "Chariot", "Chariot", 1320, 3000, 750, 750, K::Unit, true},
    {2, 52, "Cavalry", "Cavalry", 3120, 3000, 750, 750, K::Unit, true},
    {2, 53, "War Elephant", "War Elephant", 2160, 4200, 750, 750, K::Unit, true},
    {2, 54, "Heavy Cavalry (Upgrade)", "Heavy Cavalry", 3120, 4200, 750, 750, K::Unit, true},
    {2, 55, "Cataphract (Upgrade)", "Cataphract", 3120, 5400, 750, 750, K::Unit, true},
    {2, 100, "Tool Working (Research)", "Tool Working", 6720, 1800, 750, 750, K::Technology, false},
    {2, 101, "Leather Armor Infantry (Research)", "Leather Armor Infantry", 7560, 1800, 750, 750, K::Technology, false},
    {2, 102, "Leather Armor Cavalry (Research)", "Leather Armor Cavalry", 9240, 1800, 750, 750, K::Technology, false},
    {2, 103, "Leather Armor Archer (Research)", "Leather Armor Archers", 10080, 1800, 750, 750, K::Technology, false},
    {2, 104, "Metalworking (Upgrade)", "Metal Working", 6720, 3000, 750, 750, K::Technology, false},
    {2, 105, "Scale Armor Infantry (Upgrade)", "Scale Armor Infantry", 7560, 3000, 750, 750, K::Technology, false},
    {2, 106, "Bronze Shield Research)", "Bronze Shield", 8400, 3000, 750, 750, K::Technology, false},
    {2, 107, "Scale Armor Cavalry (Upgrade)", "Scale Armor Cavalry", 9240, 3000, 750, 750, K::Technology, false},
    {2, 108, "Scale Armor Archer (Upgrade)", "Scale Armor Archers", 10080, 3000, 750, 750, K::Technology, false},
    {2, 109, "Metallurgy (Upgrade)", "Metallurgy", 6720, 4200, 750, 750, K::Technology, true},
    {2, 110, "Chain Mail Infantry (Upgrade)", "Chain Mail Infantry", 7560, 4200, 750, 750, K::Technology, true},
    {2, 111, "Iron Shield (Upgrade)", "Iron Shield", 8400, 4200, 735, 705, K::Technology, true},
    {2, 112, "Chain Mail Cavalry (Upgrade)", "Chain Mail Cavalry", 9240, 4200, 750, 750, K::Technology, true},
    {2, 113, "Chain Mail Archer (Upgrade)", "Chain Mail Archers", 10080, 4200, 750, 750, K::Technology, true},

    // Screen 3.
    {3, 0, "Towncenter (Tech)", "Towncenter", 1920, 600, 750, 750, K::Building, false},
    {3, 1, "Granary (Tech)", "Granary", 3960, 600, 750, 750, K::Building, false},
    {3, 2, "Market (Tech)", "Market", 2760, 1800, 750, 750, K::Building, false},
    {3, 3, "House (Non-Tech)", "House", 2760, 600, 750, 750, K::NonTech, false},
    {3, 4, "Farm (Non-Tech)", "Farm", 1920, 1800, 750, 750, K::NonTech, false},
    {3, 5, "Governement Center (Tech)", "Governement Center", 7080, 4200, 750, 750, K::Building, false},
    {3, 6, "Towncenter (Tech)", "Towncenter", 8040, 4200, 750, 750, K::Building, false},
    {3, 7, "Logistics (Upgrade, RoR)", "Logistics", 7080, 5160, 750, 750, K::Expansion, true},
    {3, 10, "Villager", "Villager", 1080, 600, 750, 750, K::Unit, false},
    {3, 100, "Woodworking (Research)", "Wood Working", 1080, 3000, 750, 750, K::Technology, false},
    {3, 101, "Stone Mining (Research)", "Stone Mining", 1920, 3000, 750, 750, K::Technology, false},
    {3, 102, "Gold Mining (Research)", "Gold Mining", 3600, 3000, 750, 750, K::Technology, false},
    {3, 103, "Domestication (Research)", "Domestication", 4440, 3000, 750, 750, K::Technology, false},
    {3, 104, "Artisanship (Upgrade)", "Artisanship", 1080, 4200, 750, 750, K::Technology, true},
    {3, 105, "The Wheel (Research)", "Wheel", 2760, 4200, 750, 750, K::Technology, true},
    {3, 106, "Plow (Upgrade)", "Plow", 4440, 4200, 750, 750, K::Technology, true},
    {3, 107, "Craftmanship (Upgrade)", "Craftsmanship", 1080, 6360, 750, 750, K::Technology, true},
    {3, 108, "Siegecraft (Upgrade)", "Siegecraft", 1920, 6360, 750, 735, K::Technology, true},
    {3, 109, "Coinage (Upgrade)", "Coinage", 3600, 6360, 750, 750, K::Technology, true},
    {3, 110, "Irrigation (Upgrade)", "Irrigation", 4440, 6360, 750, 750, K::Technology, true},
    {3, 111, "Nobility (Research)", "Nobility", 6240, 5160, 750, 750, K::Technology, true},
    {3, 112, "Writing (Research)", "Writing", 8040, 5160, 750, 750, K::Technology, false},
    {3, 113, "Architecture (Research)", "Architecture", 8880, 5160, 750, 750, K::Technology, true},
    {3, 114, "Engineering (Research)", "Engineering", 6240, 6360, 750, 750, K::Technology, true},
    {3, 115, "Aristocracy (Research)", "Aristocracy", 7080, 6360, 750, 750, K::Technology, true},
    {3, 116, "Alchemy (Research)", "Alchemy", 8040, 6360, 750, 750, K::Technology, true},
    {3, 117, "Ballistics (Research)", "Ballistics", 8880, 6360, 750, 750, K::Technology, true},

    // Screen 4.
    {4, 0, "Towncenter (Tech)", "Towncenter", 1080, 480, 750, 750, K::Building, false},
    {4, 1, "Granary (Tech)", "Granary", 6120, 480, 750, 750, K::Building, false},
    {4, 2, "Market (Tech)", "Market", 2640, 1680, 750, 750, K::Building, false},
    {4, 3, "Dock (Tech)", "Dock", 8400, 480, 750, 750, K::Building, false},
    {4, 4, "Temple (Tech)", "Temple", 2640, 2880, 750, 750, K::Building, true},
    {4, 5, "Martyrdom (Research, RoR)", "Martyrdom", 3480, 6120, 750, 750, K::Expansion, true},
    {4, 6, "Medicine (Research, RoR)", "Medicine", 2640, 6120, 750, 750, K::Expansion, true},
    {4, 7, "Fire Galley (RoR)", "Fire Galley", 8400, 6120, 750, 750, K::Expansion, true},
    {4, 9, "Priest", "Priest", 3480, 2880, 750, 750, K::Unit, true},
    {4, 10, "Fishing boat", "Fishing Boat", 7440, 480, 750, 750, K::Unit, false},
    {4, 11, "Fishing ship (Upgrade)", "Fishing Ship", 7440, 2880, 750, 750, K::Unit, true},
    {4, 12, "Trade boat", "Trade Boat", 10080, 480, 750, 750, K::Unit, false},
    {4, 13, "Merchant ship (Upgrade)", "Merchant Ship", 10080, 2880, 750, 750, K::Unit, true},
    {4, 14, "Light transport", "Light Transport", 7920, 1680, 750, 750, K::Unit, false},
    {4, 15, "Heavy transport (Upgrade)", "Heavy Transport", 7920, 5280, 750, 750, K::Unit, true},
    {4, 16, "Scout ship", "Scout Ship", 9240, 1680, 750, 750, K::Unit, false},
    {4, 17, "War galley (Upgrade)", "War Galley", 9240, 2880, 750, 750, K::Unit, false},
    {4, 18, "Trireme (Upgrade)", "Trireme", 9240, 5280, 750, 750, K::Unit, true},
    {4, 19, "Catapult Trireme (Research)", "Catapult Trireme", 9240, 6120, 750, 750, K::Unit, true},
    {4, 20, "Juggernaught (Upgrade)", "Juggernaught", 10080, 6120, 735, 750, K::Unit, true},
    {4, 50, "Small wall  (Non-Tech, Research)", "Small Wall", 5760, 1680, 750, 750, K::NonTech, false},
    {4, 51, "Medium wall  (Non-Tech, Upgrade)", "Medium Wall", 5760, 2880, 750, 750, K::NonTech, false},
    {4, 52, "Fortification  (Non-Tech, Upgrade)", "Fortification", 5760, 5280, 750, 750, K::NonTech, true},
    {4, 53, "Watch tower  (Non-Tech, Research)", "Watch Tower", 6600, 1680, 750, 750, K::NonTech, false},
    {4, 54, "Sentry tower  (Non-Tech, Upgrade)", "Sentry Tower", 6600, 2880, 750, 750, K::NonTech, false},
    {4, 55, "Guard tower  (Non-Tech, Upgrade)", "Guard Tower", 6600, 5280, 750, 750, K::NonTech, true},
    {4, 56, "Ballista tower  (Non-Tech, Upgrade)", "Ballista Tower", 6600, 6120, 750, 750, K::NonTech, true},
    {4, 100, "Polytheism (Research)", "Polytheism", 1800, 4080, 750, 750, K::Technology, true},
    {4, 101, "Mysticim (Research)", "Mysticim", 3480, 4080, 750, 750, K::Technology, true},
    {4, 102, "Astrology (Research)", "Astrology", 4320, 4080, 750, 750, K::Technology, true},
    {4, 103, "Monotheism (Research)", "Monotheism", 1800, 5280, 750, 750, K::Technology, true},
    {4, 104, "Afterlife (Research)", "Afterlife", 2640, 5280, 750, 750, K::Technology, true},
    {4, 105, "Jihad (Research)", "Jihad", 3480, 5280, 750, 750, K::Technology, true},
    {4, 106, "Fanactism (Research)", "Fanaticism", 4320, 5280, 750, 750, K::Technology, true},};

} // namespace

// Gives the rows of all screens in table order, screen 1 first. An index alone does not name a box
// here: index 0 occurs on each of the four screens, and the subject can repeat too, as
// "Towncenter" does, twice on screen 3 alone. Use screen and index together. A caller that shows
// the tooltip must allow for null, which the Wonder on screen 2 has.
std::span<const TreeItem> treeItems()
{
    // The span takes its length from the array type, so a new row needs no count to be changed
    // anywhere. The array has static storage, which is why a view of it may be returned.
    return kItems;
}

// Gives the rows of one screen as a part of the whole table, found by its first row and the first
// row after it that belongs elsewhere. For screen 2 the part starts behind the 23 rows of screen 1
// and is 33 rows long. A position in the result is not the index of a box, because the indexes
// have gaps: on screen 1 the ninth row, at position 8, has index 10. Go through findTreeItem to
// get a box by its index.
std::span<const TreeItem> treeItems(int screen)
{
    // A view of the table and not a copy. The iterators taken from it point into the static array,
    // so the result outlives this local variable.
    const std::span<const TreeItem> all = kItems;
    // A screen without rows, such as 0 or 5, gives the end of the table here. That is no error:
    // the search below then starts and stops at the end as well, and the caller gets an empty
    // span.
    const auto first = std::find_if(all.begin(), all.end(), [screen](const TreeItem& t) { return t.screen == screen; });
    // Starts at first and not at the beginning of the table. From the beginning, a search for
    // screen 2 would stop at once on a row of screen 1, and last would come before first. For
    // screen 4 no other row follows, so the end of the table closes the part.
    const auto last = std::find_if(first, all.end(), [screen](const TreeItem& t) { return t.screen != screen; });
    // Builds the span from two iterators as a half-open range: the row at last is not part of it.
    // When both are equal the span is empty, and a loop over it does nothing.
    return {first, last};
}

// Looks a box up by its screen and its index on that screen. The pair is unique in the table, and
// a new row must keep it so, since the first match wins and a second row with the same pair would
// never be returned. The index is compared and not used as a position, so gaps are harmless and
// rows may be reordered within their screen. The pointer leads into the constant table; the caller
// must not delete it.
const TreeItem* findTreeItem(int screen, int index)
{
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local variable that is gone after the return. A plain search is enough, as a
    // screen has a few dozen rows at most.
    for (const TreeItem& item : treeItems(screen))
        if (item.index == index)
            return &item;
    // Reached for an unknown screen, whose span is empty, and for an index the screen does not
    // use: 8 is the Tower Shield on screen 2 but gives null on screen 1. Callers must test the
    // result before they use it.
    return nullptr;
}

} // namespace tw

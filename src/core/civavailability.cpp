/*
 * Finds the civilizations that have every item ticked in a chooser, and supplies the chooser's
 * captions, tooltips, orders and menu. A box is a group and an index from 0; chooserPosition turns
 * it into one running position from 1 to 64. kRows holds a '1' or '0' per civilization and
 * position, rowTicks makes bit sets of them once, and matchCivilizations tests the ticks against
 * those. Positions count from 1 but characters, captions and bits from 0, so position p is found
 * at p - 1. The menu rows refer to lists of boxes by number.
 */
#include "civavailability.h"

namespace tw {

namespace {

// The place in this list is the civilization number used everywhere here: in kRows, in the match
// result and in the numbers of isExpansionCivilization. Reordering it means changing all of them
// together.
constexpr std::array<const char*, kCivilizationCount> kNames = {
    "Assyrian", "Babylonian", "Carthaginian", "Choson", "Egyptian", "Greek",  "Hittite",  "Macedonian",
    "Minoan",   "Palmyran",   "Persian",      "Phoenician", "Roman", "Shang", "Sumerian", "Yamato",
};

// The rows must stand in the order of the ChooserGroup enumerators, because chooserGroup indexes
// with the enum value. The last two numbers are the count of boxes and the offset, which is the
// sum of the counts before it: Siege starts at 6 + 6 + 5 = 17. A changed count therefore shifts
// all later offsets, along with kCaptions and kRows.
constexpr std::array<ChooserGroupInfo, kChooserGroupCount> kGroups = {{
    {ChooserGroup::Infantry, "Infantry", 6, 0},
    {ChooserGroup::Archers, "Archers", 6, 6},
    {ChooserGroup::Cavalry, "Cavalry", 5, 12},
    {ChooserGroup::Siege, "Siege Weapons", 4, 17},
    {ChooserGroup::Boats, "Boats", 6, 21},
    {ChooserGroup::Buildings, "Buildings", 4, 27},
    {ChooserGroup::Technologies, "Technologies", 24, 31},
    {ChooserGroup::RiseOfRome, "Rise of Rome", 9, 55},
}};

// Captions by position.
constexpr std::array<const char*, kChooserItemCount> kCaptions = {
    // Infantry
    "Broad Swordsman", "Long Swordsman", "Legion", "Hoplite", "Phalanx", "Centurion",
    // Archers
    "Chariot Archer", "Improved Bowman", "Composite Bowman", "Elephant Archer", "Horse Archer", "Heavy Horse Archer",
    // Cavalry
    "Chariot", "Cavalry", "Heavy Cavalry", "Cataphract", "War Elephant",
    // Siege Weapons
    "Ballista", "Catapult", "Helepolis", "Heavy Catapult",
    // Boats
    "Fishing Ship", "Merchant Ship", "Trireme", "Catapult Trireme", "Heavy Transport", "Juggernaught",
    // Buildings
    "Academy", "Fortification", "Guard Tower", "Ballista Tower",
    // Technologies: two alphabetical runs, 0-8 and 9-23
    "Architecture", "Artisanship", "Astrology", "Bronze Shield", "Mysticim", "Nobility", "Plow", "Polytheism",
    "Wheel", "Afterlife", "Alchemy", "Aristocracy", "Ballistics", "Chain Mail", "Coinage", "Craftsmanship",
    "Engineering", "Fanaticism", "Irrigation", "Iron Shield", "Jihad", "Metallurgy", "Monotheism", "Siegecraft",
    // Rise of Rome
    "Armored Elephant", "Camel Rider", "Fire Galley", "Scythe Chariot", "Slinger", "Logistics", "Martyrdom",
    "Medicine", "Tower Shield",
};

// Indexed by the box index inside Rise of Rome, in the order of the last nine captions: index 4 is
// "Slinger" and gets the "Barrack Unit" text.
constexpr std::array<const char*, 9> kRoRTooltipSuffixes = {
    ". Right click for more information. (Stable Unit)",
    ". Right click for more information. (Stable Unit)",
    ". Right click for more information. (Dock Unit)",
    ". Right click for more information. (Stable Unit)",
    ". Right click for more information. (Barrack Unit)",
    ". Right click for more information. (Governement Center Technology)",
    ". Right click for more information. (Temple Technology)",
    ". Right click for more information. (Temple Technology)",
    ". Right click for more information. (Storage Pit Technology)",
};

// CivAvailability: one row per civilization, character p for position p.
constexpr std::array<std::string_view, kCivilizationCount> kRows = {
    "1111001000101111011111110001111011010111100101101101111011001110",  // Assyrian 42
    "1111001110101100001011100001111111111111111101111101011011111110",  // Babylonian 46
    "1101110101100110110101110101011110111111111101110111000111011111",  // Carthaginian 46
    "1111000100100111010101110001111111110111100101101101111000011110",  // Choson 40
    "0001001111001000100001111111111111011111111110111101110010111110",  // Egyptian 43
    "0001110000000110011111111111111111111111111111111110001000011011",  // Greek 44
    "1001111001111100101010100001111111101101011111110110101111101001",  // Hittite 42
    "1001110110110111110001111101011110100100011111000110100100011001",  // Macedonian 37
    "1101110110000100011111111111000110101111011111110110101010011011",  // Minoan 42
    "1001101110111110111011110001111111101001110110001011001111110000",  // Palmyran 41
    "1110000111110111101001111110110101111010110010011011110110011111",  // Persian 43
    "1111111111001100100001111111111011111111111101111111010110111111",  // Phoenician 51
    "1111110100001100011111111111100110111111001111111011111000111111",  // Roman 47
    "1001001110111111011101100001110111111111100010101111110011111111",  // Shang 45
    "1101111000111000101011010001111110111111011110010100001011111110",  // Sumerian 40
    "0001110110110111000001111111000110101111111111110110101000011000",  // Yamato 38
};

const std::array<ChooserTicks, kCivilizationCount>& rowTicks()
{
    // The lambda runs once, on the first call. Bit p of a row stands for position p + 1, so ticks
    // passed to matchCivilizations must be numbered the same way.
    static const std::array<ChooserTicks, kCivilizationCount> ticks = [] {
        std::array<ChooserTicks, kCivilizationCount> t{};
        for (int c = 0; c < kCivilizationCount; ++c)
            for (int p = 0; p < kChooserItemCount; ++p)
                t[std::size_t(c)][std::size_t(p)] = kRows[std::size_t(c)][std::size_t(p)] == '1';
        return t;
    }();
    return ticks;
}

// Lists the boxes of one group from index 0 upward, with the count taken from kGroups, so it
// follows a change there.
std::vector<ChooserBox> run(ChooserGroup g)
{
    std::vector<ChooserBox> boxes;
    for (int i = 0; i < chooserGroup(g).boxes; ++i)
        boxes.push_back({g, i});
    return boxes;
}

void append(std::vector<ChooserBox>& to, const std::vector<ChooserBox>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Groups of equal length walked index by index, one box of each in turn.
std::vector<ChooserBox> interleaved(std::initializer_list<ChooserGroup> groups, int count)
{
    // For Buildings and Siege with count 4 the result is Buildings 0, Siege 0, Buildings 1, Siege
    // 1 and so on, 8 boxes in all. The count must not exceed the size of any group given.
    std::vector<ChooserBox> boxes;
    for (int i = 0; i < count; ++i)
        for (ChooserGroup g : groups)
            boxes.push_back({g, i});
    return boxes;
}

using G = ChooserGroup;

// The indexes count from 0 inside the group and are not checked. One too high would land in the
// next group: Siege has 4 boxes, so index 4 would become position 17 + 4 + 1 = 22, the first boat.
std::vector<ChooserBox> boxes(G g, std::initializer_list<int> indexes)
{
    std::vector<ChooserBox> result;
    for (int i : indexes)
        result.push_back({g, i});
    return result;
}

std::vector<ChooserBox> all(G g)
{
    return run(g);
}

// The parts follow one another in the order given, and a box that stands in two parts appears
// twice.
std::vector<ChooserBox> join(std::initializer_list<std::vector<ChooserBox>> parts)
{
    std::vector<ChooserBox> result;
    for (const auto& part : parts)
        append(result, part);
    return result;
}

} // namespace

QString civilizationName(int civ)
{
    // A number outside the list gives an empty string, unlike matchRow and civItems, which index
    // without a check.
    if (civ < 0 || civ >= kCivilizationCount)
        return {};
    return QString::fromLatin1(kNames[std::size_t(civ)]);
}

bool isExpansionCivilization(int civ)
{
    // In the order of kNames these are Carthaginian, Macedonian, Palmyran and Roman. Any other
    // number, also one out of range, gives false.
    return civ == 2 || civ == 7 || civ == 9 || civ == 12;
}

const std::array<ChooserGroupInfo, kChooserGroupCount>& chooserGroups()
{
    return kGroups;
}

const ChooserGroupInfo& chooserGroup(ChooserGroup g)
{
    return kGroups[std::size_t(g)];
}

int chooserPosition(ChooserBox box)
{
    // Cavalry index 2 gives 12 + 2 + 1 = 15, and caption 15 is "Heavy Cavalry".
    return chooserGroup(box.group).offset + box.index + 1;
}

ChooserBox chooserBoxAt(int position)
{
    // The inverse of chooserPosition. Going from the last group back, the first offset below the
    // position belongs to the right group. Position 15 passes over Siege (17) and stops at Cavalry
    // (12) with index 2. The comparison must be strict: position 12 is the last archer, index 5,
    // and not a cavalry box.
    for (auto it = kGroups.rbegin(); it != kGroups.rend(); ++it)
        if (position > it->offset)
            return {it->group, position - it->offset - 1};
    // Infantry has offset 0, so only a position of 0 or less gets here, and the index comes out
    // negative. Positions above 64 are not caught either: they give a Rise of Rome index beyond 8.
    // Callers have to stay within 1 to 64.
    return {ChooserGroup::Infantry, position - 1};
}

QString chooserCaption(int position)
{
    if (position < 1 || position > kChooserItemCount)
        return {};
    return QString::fromLatin1(kCaptions[std::size_t(position - 1)]);
}

QString chooserCaption(ChooserBox box)
{
    return chooserCaption(chooserPosition(box));
}

QString chooserTooltip(ChooserBox box)
{
    // Only this group has suffixes of its own, and the index goes into a table of nine, so it must
    // lie between 0 and 8.
    if (box.group == ChooserGroup::RiseOfRome)
        return chooserCaption(box) + QString::fromLatin1(kRoRTooltipSuffixes[std::size_t(box.index)]);
    return chooserCaption(box) + QStringLiteral(". Right click for more information.");
}

std::string_view matchRow(int civ)
{
    // The view points into constant data and stays good. Character 0 belongs to position 1, and
    // civ must be from 0 to 15.
    return kRows[std::size_t(civ)];
}

bool civHasItem(int civ, int position)
{
    // Neither argument is checked; position 0 would turn into a huge index.
    return kRows[std::size_t(civ)][std::size_t(position - 1)] == '1';
}

const ChooserTicks& civItems(int civ)
{
    return rowTicks()[std::size_t(civ)];
}

CivilizationSet matchCivilizations(const ChooserTicks& ticked)
{
    CivilizationSet matched;
    const auto& rows = rowTicks();
    // The expression keeps the ticked items the civilization lacks, and it matches when none is
    // left. With nothing ticked all 16 match. With only "Broad Swordsman" ticked, Egyptian, Greek
    // and Yamato drop out, because their rows begin with '0'. Items a civilization has but nobody
    // ticked play no part.
    for (int c = 0; c < kCivilizationCount; ++c)
        matched[std::size_t(c)] = (ticked & ~rows[std::size_t(c)]).none();
    return matched;
}

const std::vector<ChooserBox>& choosingOrder()
{
    // All 64 boxes appear once, with Rise of Rome first, so the place in this list is not the
    // chooser position.
    static const std::vector<ChooserBox> order = join({all(G::RiseOfRome), all(G::Infantry), all(G::Archers),
                                                       all(G::Cavalry), all(G::Siege), all(G::Boats),
                                                       all(G::Buildings), all(G::Technologies)});
    return order;
}

const std::vector<ChooserBox>& clearingOrder()
{
    // Again each of the 64 boxes once: 18 from the three groups of six, 8 from the two groups of
    // four, then 24, 5 and 9. The list begins Infantry 0, Archers 0, Boats 0, Infantry 1. The
    // literal 6 and 4 must agree with the counts in kGroups, otherwise boxes would be left out or
    // run into the next group.
    static const std::vector<ChooserBox> order =
        join({interleaved({G::Infantry, G::Archers, G::Boats}, 6), interleaved({G::Buildings, G::Siege}, 4),
              all(G::Technologies), all(G::Cavalry), all(G::RiseOfRome)});
    return order;
}

const std::vector<std::vector<ChooserBox>>& groupMenuPairs()
{
    // The place in the outer list is the number that groupMenuRows uses, so a new list belongs at
    // the end; one put in between would shift every later menu entry. Pair 11, for example, joins
    // Archers 3, Cavalry 4 and Rise of Rome 0: Elephant Archer, War Elephant and Armored Elephant.
    // A box may stand in several lists, as Rise of Rome 4, the Slinger, does in 0, 1, 3 and 14.
    // Lists 16 to 19 together hold each technology once.
    static const std::vector<std::vector<ChooserBox>> pairs = {
        /* 0 infantry, all      */ join({all(G::Infantry), boxes(G::RiseOfRome, {4})}),
        /* 1 infantry, barracks */ join({boxes(G::Infantry, {0, 1, 2}), boxes(G::RiseOfRome, {4})}),
        /* 2 infantry, academy  */ boxes(G::Infantry, {3, 4, 5}),
        /* 3 archers            */ join({all(G::Archers), boxes(G::RiseOfRome, {4})}),
        /* 4 cavalry            */ join({all(G::Cavalry), boxes(G::RiseOfRome, {0, 1, 3})}),
        /* 5 siege, all         */ all(G::Siege),
        /* 6 catapults          */ boxes(G::Siege, {1, 3}),
        /* 7 ballistas          */ boxes(G::Siege, {0, 2}),
        /* 8 boats, all         */ join({all(G::Boats), boxes(G::RiseOfRome, {2})}),
        /* 9 attack boats       */ join({boxes(G::Boats, {2, 3, 5}), boxes(G::RiseOfRome, {2})}),
        /* 10 other boats       */ boxes(G::Boats, {0, 1, 4}),
        /* 11 elephants         */ join({boxes(G::Archers, {3}), boxes(G::Cavalry, {4}), boxes(G::RiseOfRome, {0})}),
        /* 12 chariots          */ join({boxes(G::Archers, {0}), boxes(G::Cavalry, {0}), boxes(G::RiseOfRome, {3})}),
        /* 13 horses            */ join({boxes(G::Archers, {4, 5}), boxes(G::Cavalry, {1, 2, 3})}),
        /* 14 all units         */
        join({all(G::Siege), all(G::Cavalry), all(G::Boats), all(G::Infantry), all(G::Archers),
              boxes(G::RiseOfRome, {0, 1, 2, 3, 4})}),
        /* 15 towers            */ boxes(G::Buildings, {2, 3}),
        /* 16 storage pit       */ join({boxes(G::Technologies, {3, 13, 19, 21}), boxes(G::RiseOfRome, {8})}),
        /* 17 market            */ boxes(G::Technologies, {1, 6, 8, 14, 15, 18, 23}),
        /* 18 government center */ join({boxes(G::Technologies, {0, 5, 10, 11, 12, 16}), boxes(G::RiseOfRome, {5})}),
        /* 19 temple            */
        join({boxes(G::Technologies, {2, 4, 7, 9, 17, 20, 22}), boxes(G::RiseOfRome, {6, 7})}),
    };
    return pairs;
}

const std::vector<GroupMenuRow>& groupMenuRows()
{
    using K = GroupMenuRowKind;
    // A nested menu written as a flat list: a Menu row opens a level and the matching EndMenu
    // closes it, so the two must stay balanced, and the Units menu closes only after its six
    // submenus. An Entry ends with its number in groupMenuPairs and a flag, true to select and
    // false to unselect. Each number from 0 to 19 occurs twice, once with each flag.
    static const std::vector<GroupMenuRow> rows = {
        {K::Menu, "MEUnits", "&Units"},
        {K::Menu, "MEUnitsInfantry", "&Infantry"},
        {K::Entry, "MEUnitsInfantrySelectAll", "Select &All Infantry Units", 0, true},
        {K::Entry, "MEUnitsInfantrySelectBarrack", "Select All &Barack Units", 1, true},
        {K::Entry, "MEUnitsInfantrySelectAcademy", "Select All A&cademy Units", 2, true},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsInfantryUnSelectAll", "&Unselect All Infantry Units", 0, false},
        {K::Entry, "MEUnitsInfantryUnSelectBarrack", "Unselect All Barac&k Units", 1, false},
        {K::Entry, "MEUnitsInfantryUnSelectAcademy", "Unselect All Academ&y Units", 2, false},
        {K::EndMenu, "", ""},
        {K::Menu, "MEUnitsArchers", "&Archers"},
        {K::Entry, "MEUnitsArchersSelectAll", "Select &All Archer Units", 3, true},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsArchersUnSelectAll", "&Unselect All Archer Units", 3, false},
        {K::EndMenu, "", ""},
        {K::Menu, "MEUnitsCavalry", "&Cavalry"},
        {K::Entry, "MEUnitsCavalrySelectAll", "Select &All Cavalry Units", 4, true},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsCavalryUnSelectAll", "&Unselect All Cavalry Units", 4, false},
        {K::EndMenu, "", ""},
        {K::Menu, "MEUnitsSiegeWeapons", "&Siege Weapons"},
        {K::Entry, "MEUnitsSiegeWeaponsSelectAll", "Select &All Siege Weapons", 5, true},
        {K::Entry, "MEUnitsSiegeWeaponsSelectCatapults", "Select All &Catapults", 6, true},
        {K::Entry, "MEUnitsSiegeWeaponsSelectBallistas", "Select All &Ballistas", 7, true},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsSiegeWeaponsUnSelectAll", "&Unselect All Siege Weapons", 5, false},
        {K::Entry, "MEUnitsSiegeWeaponsUnSelectCatapults", "Unselect All Catapult&s", 6, false},
        {K::Entry, "MEUnitsSiegeWeaponsUnSelectBallistas", "Unselect All Ballis&tas", 7, false},
        {K::EndMenu, "", ""},
        {K::Menu, "MEUnitsBoats", "&Boats"},
        {K::Entry, "MEUnitsBoatsSelectBoats", "Select &All Boats", 8, true},
        {K::Entry, "MEUnitsBoatsSelectAttackBoats", "Select All Attack &Boats", 9, true},
        {K::Entry, "MEUnitsBoatsSelectOtherBoats", "Select All &Other Boats", 10, true},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsBoatsUnSelectBoats", "&Unselect All Boats", 8, false},
        {K::Entry, "MEUnitsBoatsUnSelectAttackBoats", "Unselect All Attac&k Boats", 9, false},
        {K::Entry, "MEUnitsBoatsUnSelectOtherBoats", "Unselect All Othe&r Boats", 10, false},
        {K::EndMenu, "", ""},
        {K::Menu, "MEUnitsOther", "&Other"},
        {K::Entry, "MEUnitsOtherSelectElephants", "&Select All Elephants", 11, true},
        {K::Entry, "MEUnitsOtherSelectChariots", "Select All &Chariots", 12, true},
        {K::Entry, "MEUnitsOtherSelectHorses", "Select All &Horses", 13, true},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsOtherUnSelectElephants", "Unselect All &Elephants", 11, false},
        {K::Entry, "MEUnitsOtherUnSelectChariots", "&Unselect All Chariots", 12, false},
        {K::Entry, "MEUnitsOtherUnSelectHorses", "U&nselect All Horses", 13, false},
        {K::EndMenu, "", ""},
        {K::Separator, "", "-"},
        {K::Entry, "MEUnitsSelectAll", "Selec&t All", 14, true},
        {K::Entry, "MEUnitsUnSelectAll", "&Unselect All", 14, false},
        {K::EndMenu, "", ""},
        {K::Menu, "MEBuildings", "&Buildings"},
        {K::Entry, "MEBuildingsTowers", "&Select All Towers", 15, true},
        {K::Entry, "MEBuildingsUnTowers", "&Unselect All Towers", 15, false},
        {K::EndMenu, "", ""},
        {K::Menu, "METechnologies", "&Technologies"},
        {K::Entry, "METechnologiesStoragePit", "Select All Storage Pit Techs", 16, true},
        {K::Entry, "METechnologiesUnStoragePit", "Unselect All Storage Pit Techs", 16, false},
        {K::Separator, "", "-"},
        {K::Entry, "METechnologiesMarket", "Select All Market Techs", 17, true},
        {K::Entry, "METechnologiesUnMarket", "Unselect All Market Techs", 17, false},
        {K::Separator, "", "-"},
        {K::Entry, "METechnologiesGover", "Select All Govenement Center Techs", 18, true},
        {K::Entry, "METechnologiesUnGover", "Unselect All Govenement Center Techs", 18, false},
        {K::Separator, "", "-"},
        {K::Entry, "METechnologiesTemple", "Select All Temple Techs", 19, true},
        {K::Entry, "METechnologiesUnTemple", "Unselect All Temple Techs", 19, false},
        {K::EndMenu, "", ""},
    };
    return rows;
}

const GroupMenuRow* groupMenuEntry(std::string_view member)
{
    // The kind is tested as well as the name, so "MEUnits", which is a Menu row, gives nullptr,
    // and so does an empty name, which separators carry. The pointer leads into the static list
    // and is not the caller's to delete.
    for (const GroupMenuRow& row : groupMenuRows())
        if (row.kind == GroupMenuRowKind::Entry && member == row.member)
            return &row;
    return nullptr;
}

} // namespace tw

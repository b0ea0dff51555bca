// The buildings, keyed by BuildingLabel, and the Sentry, Guard and Ballista
// Towers of their own routines. Notation: subjectrows.h.
#include "subjectrows.h"

namespace tw::info {

namespace {

// Ends without a full stop because adjacent literals are joined: TC "." closes the sentence, while
// TC ", build Granary." continues it.
#define TC "Prerequisites: Build Town Center"
// The building rows that use this give no hp cell, so Health(0) gets no write from them and only
// the second hit point label is handled. Rows with hit points of their own spell out both values
// instead.
#define DESIGN_HP2 "design, hidden unless Architecture"

// Designated initializers must follow the order of the fields in SubjectRow, so a new cell goes in
// at its declared place. Columns left out stay null and are not written, which differs from an
// empty string.
std::vector<SubjectRow> makeBuildings()
{
    // In the order the building filler compares them.
    std::vector<SubjectRow> r;
    // A Roman gets "Wood 170" in place of 200, in colour 9. The reduced cost is written out as
    // text and not worked out from the base, so a change to one cost leaves the other as it was.
    r.push_back({.key = "Temple", .pic = "T4:4", .costs = "Wood 200", .hp2 = DESIGN_HP2, .los = "3",
                 .time = "construction with 1 villager: 1:00 min", .prereq = TC ", build Granary, build Market.",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 170"}});
    // "deposit note" is looked up under this row's key. The Storage Pit uses the same name but
    // needs its own registered note, so the two texts can differ.
    r.push_back({.key = "Granary", .pic = "T4:1", .costs = "Wood 125", .hp2 = DESIGN_HP2, .los = "4",
                 .age = "Stone Age", .time = "construction with 1 villager: 0:30 min", .prereq = TC ".",
                 .notes = "D, deposit note", .hist = "own", .civ = {"Roman: Wood 102"}});
    r.push_back({.key = "Storage Pit", .pic = "T2:2", .costs = "Wood 125", .hp2 = DESIGN_HP2, .los = "3",
                 .age = "Stone Age", .time = "constructing with 1 villager: 0:30 min", .prereq = TC ".",
                 .notes = "D, deposit note", .hist = "own", .civ = {"Roman: Wood 102"}});
    // The first hit point label reads "600 / 600"; the second reads "720 / 720" with the
    // Architecture flag and is hidden without it. PopulationDisplay runs after the columns and
    // supplies the "0/4" display, which is why the row has no attack cell.
    r.push_back({.key = "Towncenter", .pic = "T4:0", .costs = "Wood 200", .hp = "600 / 600",
                 .hp2 = "720 / 720, hidden unless Architecture", .los = "6", .age = "Stone Age",
                 .time = "constructing with 1 villager: 1:00 min",
                 .prereq = TC ", build Granary, build Market, build Government Center.",
                 .notes = "D, second paragraph", .hist = "own", .civ = {"Roman: Wood 170"},
                 .other = {"PopulationDisplay"}});
    r.push_back({.key = "Barracks", .pic = "T1:21", .costs = "Wood 125", .hp2 = DESIGN_HP2, .los = "4",
                 .age = "Stone Age", .time = "constructing with 1 villager: 0:30 min", .prereq = TC ".",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 106"}});
    r.push_back({.key = "House", .pic = "T3:3", .costs = "Wood 30", .hp = "75 / 75",
                 .hp2 = "90 / 90, hidden unless Architecture", .los = "3", .age = "Stone Age",
                 .time = "construction with 1 villager: 0:20 min", .prereq = TC ".", .notes = "D", .hist = "own",
                 .civ = {"Roman: Wood 25"}, .other = {"PopulationDisplay"}});
    // There is no notes cell here, so the text box holds the prerequisite sentence alone.
    r.push_back({.key = "Dock", .pic = "T4:3", .costs = "Wood 100", .hp2 = DESIGN_HP2, .los = "4",
                 .age = "Stone Age", .time = "construction with 1 villager: 0:50 min", .prereq = TC ".",
                 .hist = "own", .civ = {"Roman: Wood 85"}});
    r.push_back({.key = "Archery Range", .pic = "T1:22", .costs = "Wood 150", .hp2 = DESIGN_HP2, .los = "3",
                 .age = "Tool Age", .time = "constructing with 1 villager: 0:40 min", .prereq = TC ", build Barracks.",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 127"}});
    r.push_back({.key = "Stable", .pic = "T2:3", .costs = "Wood 150", .hp2 = DESIGN_HP2, .los = "3",
                 .age = "Tool Age", .time = "constructing with 1 villager: 0:40 min", .prereq = TC ", build Barracks.",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 127"}});
    r.push_back({.key = "Siege Workshop", .pic = "T1:23", .costs = "Wood 200", .hp2 = DESIGN_HP2, .los = "4",
                 .time = "constructing with 1 villager: 1:00 min",
                 .prereq = TC ", build Barracks, build Archery Range.", .notes = "D", .hist = "own",
                 .civ = {"Roman: Wood 170"}});
    // Three costs fill three labels from one cell. There is no civ list, so each civilization sees
    // the same 1000 of wood, gold and stone.
    r.push_back({.key = "Wonder", .pic = "T2:5", .costs = "Wood 1000, Gold 1000, Stone 1000", .hp = "500 / 500",
                 .hp2 = "600 / 600, hidden unless Architecture", .los = "1", .age = "Iron Age",
                 .time = "constructing with 20 villager: 4:00 min", .prereq = "Prerequisites: Advance to the Iron Age.",
                 .notes = "D", .hist = "own"});
    r.push_back({.key = "Academy", .pic = "T2:4", .costs = "Wood 200", .hp2 = DESIGN_HP2, .los = "5",
                 .time = "constructing with 1 villager: 1:00 min", .prereq = TC ", build Barracks, build Stable.",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 170"}});
    r.push_back({.key = "Farm", .pic = "T3:4", .costs = "Wood 75", .hp = "50 / 50",
                 .hp2 = "60 / 60, hidden unless Architecture", .los = "3", .age = "Tool Age",
                 .time = "construction with 1 villager: 0:30 min", .prereq = TC ", build Granary, build Market.",
                 .notes = "D, farm upgrade note", .hist = "own", .civ = {"Roman: Wood 63"}});
    // Lookup compares the whole string, so this spelling is part of the key: a caller must pass
    // exactly "Governement Center", just as it must pass "Towncenter" as one word.
    r.push_back({.key = "Governement Center", .pic = "T3:5", .costs = "Wood 200", .hp2 = DESIGN_HP2, .los = "5",
                 .time = "construction with 1 villager: 1:00 min", .prereq = TC ", build Granary, build Market.",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 170"}});
    r.push_back({.key = "Market", .pic = "T3:2", .costs = "Wood 150", .hp2 = DESIGN_HP2, .los = "4",
                 .age = "Tool Age", .time = "construction with 1 villager: 0:40 min", .prereq = TC ", build Granary.",
                 .notes = "D", .hist = "own", .civ = {"Roman: Wood 127"}});
    return r;
}

// Expands TC where it is used, so both macros must stay defined until the last tower row. It also
// ends without a full stop, which lets the later towers add their further upgrades to the
// sentence.
#define TOWER TC ", build Granary, research Watch Tower, upgrade to Sentry Tower"

std::vector<SubjectRow> makeTowers()
{
    // Base, then the civilization's value, then the range upgrades: the
    // interpreter's order for every cell.
    std::vector<SubjectRow> r;
    // For Choson the range base 6 becomes 8 and the line of sight 9 becomes 11, and the
    // Rangelengte part is then appended to the new base. For Babylonian the hit points become 300
    // and 360, and the second label stays visible even without Architecture, because an override
    // lifts that condition.
    r.push_back({.key = "Sentry Tower", .pic = "T4:54", .costs = "Stone 150", .attack = "4, +1 Alchemy",
                 .hp = "150 / 150", .hp2 = "180 / 180, hidden unless Architecture", .los = "9, +R",
                 .range = "6, +R", .result = "Upgrade from Watch Tower cost 120F and 50S",
                 .time = "construction with 1 villager: 1:20 min, Upgrade: 0:30 min", .prereq = TOWER ".",
                 .notes = "D, X-TOWER, U-TOWER", .hist = "own",
                 .civ = {"Roman: Stone 75", "Babylonian: HP 300 / 300, HP2 360 / 360", "Choson: Range 8, LOS 11"}});
    r.push_back({.key = "Guard Tower", .pic = "T4:55", .costs = "Stone 150", .attack = "6, +1 Alchemy",
                 .hp = "200 / 200", .hp2 = "240 / 240, hidden unless Architecture", .los = "10, +R",
                 .range = "7, +R", .age = "Iron Age", .result = "Upgrade from Sentry Tower cost 300F and 100S",
                 .time = "construction with 1 villager: 1:20 min, Upgrade: 1:15 min",
                 .prereq = TOWER ", upgrade to Guard Tower.", .notes = "D, X-TOWER, U-TOWER", .hist = "own",
                 .civ = {"Babylonian: HP 400 / 400, HP2 480 / 480", "Choson: Range 9, LOS 12"}});
    // With the Alchemy flag the attack shows 20 with "+1" appended, not a computed 21. The
    // overrides repeat those of the Guard Tower, as both start from the same hit points, range and
    // line of sight; a change to one set does not reach the other.
    r.push_back({.key = "Ballista Tower", .pic = "T4:56", .costs = "Stone 150", .attack = "20, +1 Alchemy",
                 .hp = "200 / 200", .hp2 = "240 / 240, hidden unless Architecture", .los = "10, +R",
                 .range = "7, +R", .age = "Iron Age", .result = "Upgrade from Guard Tower cost 1800F and 750S",
                 .time = "construction with 1 villager: 1:20 min, Upgrade: 2:30 min",
                 .prereq = TOWER ", upgrade to Guard Tower, research Ballistics, upgrade to Ballista Tower.",
                 .notes = "D, X-TOWER, U-TOWER", .hist = "own",
                 .civ = {"Babylonian: HP 400 / 400, HP2 480 / 480", "Choson: Range 9, LOS 12"}});
    return r;
}

#undef TC
#undef DESIGN_HP2
#undef TOWER

} // namespace

const std::vector<SubjectRow>& buildingRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The cells point to string literals, so copying a row copies pointers and not text.
    static const std::vector<SubjectRow> rows = makeBuildings();
    return rows;
}

const std::vector<SubjectRow>& towerRows()
{
    // The towers form a table of their own: findRow finds "Sentry Tower" under RowTable::Towers
    // and returns null for it under RowTable::Buildings.
    static const std::vector<SubjectRow> rows = makeTowers();
    return rows;
}

} // namespace tw::info

// The subjects of The Rise of Rome (five units, four technologies) and the
// four ages. Notation: subjectrows.h.
#include "subjectrows.h"

namespace tw::info {

namespace {

// Ends after the first building, unlike PRE in the land table, so rows that need the Barracks add
// that step themselves. As there, the closing punctuation comes from the row.
#define TC "Prerequisites: Build Towncenter"
// Fills hp2 on the four technologies, which have no hit points of their own in hp. The visibility
// condition is worded as on the walls and the Watch Tower in the sea table.
#define HP2 "design, hidden unless Architecture"
// Expands to two strings with a comma between them, so it fits only where a list is expected:
// {CLICK, "caption ..."} gives three entries, not two.
#define CLICK "tip BuildingPicture = Click to see all buildings.", "cursor BuildingPicture custom"

// Units come first, then technologies. Because the order is tied to the filler's comparison, a new
// row cannot simply be sorted in by name or building.
std::vector<SubjectRow> makeRome()
{
    // In the order the expansion filler compares them.
    std::vector<SubjectRow> r;
    r.push_back({.key = "Slinger", .pic = "T1:7", .costs = "Food 40, Stone 10", .armor = "PA 2", .hp = "25 / 25",
                 .hp2 = "hidden", .age = "Tool Age", .hotkey = "Hotkey at Barracks is 'L'", .speed = "1.2",
                 .result = "Produce at Barracks.", .time = "Production: 0:24 min", .prereq = TC ", build Barracks.",
                 .notes = "D, slinger upgrade note", .hist = "own", .other = {"SlingerStats"}});
    // Follows on from the War Elephant: price, hit points and civilization entries are the same,
    // while attack rises from 15 to 18 and the base armor from 0 to 2.
    r.push_back({.key = "Armored Elephant", .pic = "T2:7", .costs = "Food 170, Gold 40", .attack = "18",
                 .armor = "2+6/2+4 Chain Mail", .hp = "600 / 600", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "1", .age = "Iron Age", .hotkey = "Hotkey at Stable is 'E'", .speed = "0.9",
                 .result = "Produce at Stable. (Upgrade from War Elephant cost: 1000F and 1200G)",
                 .time = "Production: 0:50 min, Upgrade: 2:30 min",
                 .prereq = TC ", build Barracks, build Stable, resarch Iron Shield, upgrade to Armored Elephant.",
                 .notes = "armour upgrade note, D", .hist = "own",
                 .civ = {"Persian: Speed 1.4", "Phoenician: Food 127, Gold 30", "Carthaginian: HP 750"}});
    // Nobility is already a prerequisite, so there is one hit point figure and hp2 is hidden,
    // whereas the Chariot shows 100 and 114. The Egyptian 182 is again about a third above the
    // base of 137.
    r.push_back({.key = "Scythe Chariot", .pic = "T2:9", .costs = "Food 40, Wood 60", .attack = "9+7/9+4 Metallurgy",
                 .armor = "2+6/2+4 Chain Mail", .hp = "137 / 137", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .age = "Iron Age", .hotkey = "Hotkey at Stable is 'R'", .speed = "2.0",
                 .result = "Produce at Stable. (Upgrade from Chariot cost: 1200W and 800G)",
                 .time = "Production: 0:40 min, Upgrade: 2:30 min",
                 .prereq = TC ", build Barracks, build Stable, research The Wheel, research Nobility, upgrade to "
                              "Scythe Chariot.",
                 .notes = "D, chariot upgrade note", .hist = "own", .civ = {"Egyptian: HP 182 / 182"}});
    // The Carthaginian 30 is the base of 24 plus a quarter. It equals 24 plus the 6 from Alchemy
    // by coincidence; the two bonuses are separate and must not be merged.
    r.push_back({.key = "Fire Galley", .pic = "T4:7", .costs = "Wood 115, Gold 40", .attack = "24, +6 Alchemy",
                 .hp = "200 / 200", .hp2 = "hidden", .los = "7", .range = "1", .age = "Iron Age",
                 .hotkey = "Hotkey at Dock is 'G'", .speed = "2.0", .result = "Produce at Dock.",
                 .time = "Production: 0:23 min", .prereq = TC ", build Dock.",
                 .notes = "D, fire-galley upgrade note, full-tree note", .hist = "own",
                 .civ = {"Carthaginian: Attack 30"}});
    // The Nobility tip is written out because the land table's macro does not reach this file. A
    // new wording has to be entered in both places.
    r.push_back({.key = "Camel Rider", .pic = "T2:6", .costs = "Food 70, Gold 60", .attack = "6+7/6+4 Metallurgy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "125 / 125",
                 .hp2 = "143 / 143 if Nobility; tip HP with Nobility upgrade.", .los = "4, +2 Macedonian",
                 .hotkey = "Hotkey at Stable is 'L'", .speed = "2.0", .result = "Produce at Stable.",
                 .time = "Production: 0:30 min", .prereq = TC ", build Barracks, build Stable.",
                 .notes = "D, camel upgrade note", .hist = "own", .civ = {"Palmyran: Speed 2.5"}});

    // The expansion's technologies name their building late: the building
    // filler has had its turn on the first activation.
    r.push_back({.key = "Tower Shield", .pic = "T2:2", .techPic = "T2:8", .costs = "Food 250, Gold 400",
                 .hp2 = HP2, .los = "3", .age = "Iron Age",
                 .result = "+1 infantry armor vs missile weapons, Slinger, Ballista and Helepolis",
                 .time = "Upgrade: 1:40 min",
                 .prereq = TC ", build Storage Pit, research Bronze Shield, research Iron Shield.", .hist = "own",
                 .other = {CLICK, "caption BuildingLabel = Storage Pit"}});
    // The caption names the building that the prerequisites end with, so moving the technology to
    // another building means changing both strings.
    r.push_back({.key = "Logistics", .pic = "T3:5", .techPic = "T3:7", .costs = "Food 180, Gold 100", .hp2 = HP2,
                 .los = "5", .result = "Barracks units count as 1/2 toward population limit.",
                 .time = "Research: 1:00 min",
                 .prereq = TC ", build Granary, build Market, build Governement Center.", .notes = "population example",
                 .hist = "own", .other = {CLICK, "caption BuildingLabel = Governement Center"}});
    // The notes list three pieces separated by commas, and the steps have to stay in sequence.
    // Martyrdom and Medicine share pic T4:4 and differ in techPic, so pic alone does not identify
    // a row.
    r.push_back({.key = "Martyrdom", .pic = "T4:4", .techPic = "T4:5", .costs = "Gold 600", .hp2 = HP2, .los = "3",
                 .age = "Iron Age", .result = "Sacrifice Priest to instantly convert enemy unit (except Priest)",
                 .time = "Research: 1:40 min", .prereq = TC ", build Granary, build Market, build Temple.",
                 .notes = "martyrdom heading, +martyrdom step 1, +martyrdom step 2", .hist = "own",
                 .other = {CLICK, "caption BuildingLabel = Temple"}});
    r.push_back({.key = "Medicine", .pic = "T4:4", .techPic = "T4:6", .costs = "Gold 150", .hp2 = HP2, .los = "3",
                 .age = "Iron Age", .result = "Increases Priest healing rate", .time = "Research: 0:50 min",
                 .prereq = TC ", build Granary, build Market, build Temple.", .hist = "own",
                 .other = {CLICK, "caption BuildingLabel = Temple"}});
    return r;
}

// The key of each row is also the first value of an entry in ageLines(), which holds the text
// behind "+allows". A renamed age has to be renamed there too.
std::vector<SubjectRow> makeAges()
{
    // Every age page carries the same history and its own characterisation,
    // then what the age allows.
    std::vector<SubjectRow> r;
    // This age has neither price nor research time, and it alone carries TimeMenuHidden; the three
    // ages below have a time to show.
    r.push_back({.key = "Stone Age", .pic = "A:0", .age = "Stone Age", .notes = "characterisation, +allows",
                 .hist = "own", .other = {"hide Health(1)", "hide AttackFrame", "TimeMenuHidden"}});
    r.push_back({.key = "Tool Age", .pic = "A:1", .costs = "Food 500", .age = "Tool Age", .time = "Research: 2:00 min",
                 .notes = "characterisation, +allows", .hist = "own",
                 .other = {"hide Health(1)", "hide AttackFrame"}});
    // Age is left to its default here, while the other three rows repeat their key in it. Units
    // such as the Camel Rider leave it out in the same way, so a new default in SubjectRow would
    // reach them all.
    r.push_back({.key = "Bronze Age", .pic = "A:2", .costs = "Food 800", .time = "Research: 2:20 min",
                 .notes = "characterisation, +allows", .hist = "own",
                 .other = {"hide Health(1)", "hide AttackFrame"}});
    r.push_back({.key = "Iron Age", .pic = "A:3", .costs = "Food 1000, Gold 800", .age = "Iron Age",
                 .time = "Research: 2:40 min", .notes = "characterisation, +allows", .hist = "own",
                 .other = {"hide Health(1)", "hide AttackFrame"}});
    return r;
}

#undef TC
#undef HP2
#undef CLICK

} // namespace

const std::vector<SubjectRow>& romeRows()
{
    // Built on first use and kept for the rest of the run, as in landUnitRows().
    static const std::vector<SubjectRow> rows = makeRome();
    return rows;
}

const std::vector<SubjectRow>& ageRows()
{
    // A table separate from romeRows(), so asking for the ages does not build the expansion's
    // rows.
    static const std::vector<SubjectRow> rows = makeAges();
    return rows;
}

const std::vector<SubjectNote>& ageLines()
{
    // The values are positional: age, note name, text. The Stone Age sentence speaks of one
    // military unit and no technologies, so the four texts cannot be generated from the age name.
    static const std::vector<SubjectNote> lines = {
        {"Stone Age", "allows", "Allows all Stone Age buildings and the military unit to be researched."},
        {"Tool Age", "allows", "Allows all Tool Age buildings, military units, and technologies to be researched."},
        {"Bronze Age", "allows",
         "Allows all Bronze Age buildings, military units, and technologies to be researched."},
        {"Iron Age", "allows", "Allows all Iron Age buildings, military units, and technologies to be researched."},
    };
    return lines;
}

} // namespace tw::info

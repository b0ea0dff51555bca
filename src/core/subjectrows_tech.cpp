// The technologies of the Storage Pit, the Market, the Government Center and
// the Temple. A technology page keeps the researching building's hit points
// and shows its line of sight. Notation: subjectrows.h.
#include "subjectrows.h"

namespace tw::info {

namespace {

// These five texts are macros and not constants because the rows join some of them to further
// literals, and the compiler joins adjacent string literals only when both are written out as
// literals. A const char* in their place would not compile in PIT ".".
#define HP2 "design, hidden unless Architecture"
// Ends without a full stop on purpose, as MARKET does: a row adds either "." or ", research ..."
// to finish the sentence. A full stop here would land in the middle of the longer texts.
#define PIT "Prerequisites: Build Town Center, build Storage Pit"
#define MARKET "Prerequisites: Build Town Center, build Granary, build Market"
// Already holds its full stop, as TEMPLE does, so the rows pass it bare. A row that needs a
// further research step would have to move the full stop out of the macro first.
#define GOV "Prerequisites: Build Town Center, build Granary, build Market, build Government Center."
#define TEMPLE "Prerequisites: Build Town Center, build Granary, build Market, build Temple."

// Fills in what the rows have in common, so that a table entry gives just what differs. All
// parameters are plain strings, so two swapped arguments still compile; check the order when
// adding a row, above all los, which comes after prereq here but before age in the initializer.
// Null stands for a part the row does not give, as with age and result below. Rows that leave hist
// out get "own".
SubjectRow tech(const char* key, const char* pic, const char* costs, const char* result, const char* age,
                const char* time, const char* prereq, const char* los, const char* hist = "own")
{
    // Designated initializers must follow the order in which SubjectRow declares its fields, so
    // this order can't be changed freely. Fields not named here, such as other, keep their
    // defaults. The hp2 text is the same for each technology, whichever building researches it.
    return {.key = key, .techPic = pic, .costs = costs, .hp2 = HP2, .los = los, .age = age, .result = result,
            .time = time, .prereq = prereq, .hist = hist};
}

// Builds the table building by building. The number in a picture text equals the index of the same
// subject in treeitems.cpp: Tool Working has "T2:100" here and screen 2, index 100 there. Keep the
// two in step when a row is added or renumbered.
std::vector<SubjectRow> makeRows()
{
    std::vector<SubjectRow> r;
    // Storage Pit (line of sight 3).
    const char* leather = "of Leather Armor Infantry";
    const char* scale = "of Scale Armor Infantry";
    const char* chain = "of Chain Mail Infantry";
    // PIT "." becomes "Prerequisites: Build Town Center, build Storage Pit." at compile time.
    r.push_back(tech("Tool Working", "T2:100", "Food 100", "+2 hand-to-hand unit attack", "Tool Age",
                     "Research: 0:40 min", PIT ".", "3"));
    r.push_back(tech("Leather Armor Infantry", "T2:101", "Food 75", "+2 armor for Barracks, Academy units", "Tool Age",
                     "Research: 0:30 min", PIT ".", "3"));
    // The first row that passes hist. The text is "of " and then the exact key of the infantry row
    // of the same armor, here "Leather Armor Infantry". If that key is renamed, the text has to
    // follow; scale and chain work the same way for their rows.
    r.push_back(tech("Leather Armor Cavalry", "T2:102", "Food 125", "+2 armor for Stable units", "Tool Age",
                     "Research: 0:30 min", PIT ".", "3", leather));
    r.push_back(tech("Leather Armor Archers", "T2:103", "Food 100", "+2 armor for Archery Range units", "Tool Age",
                     "Research: 0:30 min", PIT ".", "3", leather));
    // From here to Scale Armor Archers age is null, and the rows stand between those of the Tool
    // Age and the Iron Age. The time text carries its own label: it says "Upgrade:" where prereq
    // names an earlier research and "Research:" where it names buildings alone. Nothing derives
    // one from the other, so a new row must set both.
    r.push_back(tech("Metal Working", "T2:104", "Food 200, Gold 120", "+2 Hand-to hand unit attack", nullptr,
                     "Upgrade: 1:25 min", PIT ", research Toolworking.", "3"));
    r.push_back(tech("Scale Armor Infantry", "T2:105", "Food 100, Gold 50", "+2 armor for Barracks,Academy units",
                     nullptr, "Upgrade: 1:00 min", PIT ", research Leather Armor for Infantry.", "3"));
    r.push_back(tech("Bronze Shield", "T2:106", "Food 150, Gold 180",
                     "+1 infantry armor vs missile weapons, Slinger, Ballista and Helepolis", nullptr,
                     "Research: 0:50 min", PIT ".", "3"));
    r.push_back(tech("Scale Armor Cavalry", "T2:107", "Food 150, Gold 50", "+2 armor for Stable units", nullptr,
                     "Upgrade: 1:00 min", PIT ", research Leather Armor for Cavalry.", "3", scale));
    r.push_back(tech("Scale Armor Archers", "T2:108", "Food 125, Gold 50", "+2 armor for Archery Range units", nullptr,
                     "Upgrade: 1:00 min", PIT ", research Leather Armor for Archers.", "3", scale));
    // The prerequisites spell out the whole chain, first step first, and not just the step before.
    // They are prose and not keys: "Toolworking" here is the row with the key "Tool Working", so a
    // search by key would not find it.
    r.push_back(tech("Metallurgy", "T2:109", "Food 300, Gold 180", "+3 Hand-to-hand unit attack", "Iron Age",
                     "Upgrade: 1:40 min", PIT ", research Toolworking, research Metalworking.", "3"));
    r.push_back(tech("Chain Mail Infantry", "T2:110", "Food 125, Gold 100", "+2 armor for Barracks, Academy units",
                     "Iron Age", "Upgrade: 1:15 min",
                     PIT ", research Leather Armor for Infantry, research Scale Armor for Infantry.", "3"));
    r.push_back(tech("Iron Shield", "T2:111", "Food 200, Gold 320",
                     "+1 infantry armor vs missile weapons, Slinger, Ballista and Helepolis", "Iron Age",
                     "Upgrade: 1:15 min", PIT ", research Bronze Shield.", "3"));
    r.push_back(tech("Chain Mail Cavalry", "T2:112", "Food 175, Gold 100", "+2 armor for Stable units", "Iron Age",
                     "Upgrade: 1:15 min",
                     PIT ", research Leather Armor for Infantry, research Scale Armor for Cavalry.", "3", chain));
    // The three chain-mail technologies together: no effect line, all three pictures.
    SubjectRow all = tech("Chain Mail", "T2:110", "Food -, Gold -", nullptr, nullptr, "Upgrade: 1:15 min",
                          PIT ", research Leather Armor, research Scale Armor.", "3", chain);
    // tech() has no parameter for this field, so it is set on the finished row. The row shares
    // picture T2:110 with Chain Mail Infantry and takes no number of its own, which is why the
    // archers below go on with T2:113.
    all.other = {"ChainMailPictures"};
    // push_back copies the row, so other has to be set before this line; a later change to all
    // would not reach the table.
    r.push_back(all);
    r.push_back(tech("Chain Mail Archers", "T2:113", "Food 150, Gold 100", "+2 armor for Archery Range units",
                     "Iron Age", "Upgrade: 1:15 min",
                     PIT ", research Leather Armor for Infantry, research Scale Armor for Archers.", "3", chain));

    // Market (line of sight 4).
    r.push_back(tech("Wood Working", "T3:100", "Food 75, Wood 120", "+1 missile weapon range; +2 woodcutting",
                     "Tool Age", "Research: 1:00 min", MARKET ".", "4"));
    r.push_back(tech("Stone Mining", "T3:101", "Food 100, Stone 50",
                     "+3 stone mining; +1 attack and range for Slingers", "Tool Age", "Research: 0:30 min", MARKET ".",
                     "4"));
    r.push_back(tech("Gold Mining", "T3:102", "Food 120, Wood 100", "+3 gold mining", "Tool Age", "Research: 0:50 min",
                     MARKET ".", "4"));
    r.push_back(tech("Domestication", "T3:103", "Food 200, Wood 50", "+75 food production", "Tool Age",
                     "Research: 0:40 min", MARKET ".", "4"));
    r.push_back(tech("Artisanship", "T3:104", "Food 170, Wood 150", "+1 missile weapon range; +2 woodcutting", nullptr,
                     "Upgrade: 1:20 min", MARKET ", research Woodworking.", "4"));
    // Age is null here too, but the label is "Research:" because the Wheel builds on no earlier
    // technology.
    r.push_back(tech("Wheel", "T3:105", "Food 175, Wood 75", "+30% villager speed; Required for chariots", nullptr,
                     "Research: 1:15 min", MARKET ".", "4"));
    r.push_back(tech("Plow", "T3:106", "Food 250, Wood 75", "+75 food production for farms", nullptr,
                     "Upgrade: 1:15 min", MARKET ", research Domestication.", "4"));
    r.push_back(tech("Craftsmanship", "T3:107", "Food 240, Wood 200", "+1 missile weapon range; +2 woodcutting",
                     "Iron Age", "Upgrade: 1:40 min", MARKET ", research Woodworking, research Artisanship.", "4"));
    r.push_back(tech("Siegecraft", "T3:108", "Food 190, Stone 100",
                     "+3 stone mining; villagers can destroy walls and towersk; +1 attack and range for slingers.",
                     "Iron Age", "Upgrade: 1:00 min", MARKET ", research Stone Mining.", "4"));
    r.push_back(tech("Coinage", "T3:109", "Food 200, Gold 100", "+25% gold mine productivity; free tribute", "Iron Age",
                     "Upgrade: 1:00 min", MARKET ", research Gold Mining.", "4"));
    r.push_back(tech("Irrigation", "T3:110", "Food 300, Wood 100", "+75 food production for farms", "Iron Age",
                     "Upgrade: 1:40 min", MARKET ", research Domestication, research Plow.", "4"));

    // Government Center (line of sight 5).
    r.push_back(tech("Nobility", "T3:111", "Food 175, Gold 120",
                     "+15% Cavalry, Camel Rider, Chariot, Chariot Archer, Scythe Chariot, Horse Archer, Heavy Horse "
                     "Archer hit points",
                     nullptr, "Research: 1:10 min", GOV, "5"));
    // The picture numbers run on from the Market rows, T3:110 to T3:111, although the building
    // changes. The T3 group therefore covers two buildings, and the building can't be told from
    // it.
    r.push_back(tech("Writing", "T3:112", "Food 200, Gold 75", "Shared exploration with allies", nullptr,
                     "Research: 1:00 min", GOV, "5"));
    // This is the technology that the HP2 text names; its effect line includes the added building
    // hit points. Its own row carries the HP2 text as well.
    r.push_back(tech("Architecture", "T3:113", "Food 150, Wood 175",
                     "-33% construction time; +20% building / wall hit points", nullptr, "Research: 0:50 min", GOV,
                     "5"));
    r.push_back(tech("Engineering", "T3:114", "Food 200, Wood 100", "+2 siege weapon, siege ship range", "Iron Age",
                     "Research: 1:10 min", GOV, "5"));
    r.push_back(tech("Aristocracy", "T3:115", "Food 175, Gold 150", "Academy units 25% faster", "Iron Age",
                     "Research: 1:00 min", GOV, "5"));
    // The effect is one string split over three literals, joined without a line break. The space
    // at the end of each of the first two keeps the words apart.
    r.push_back(tech("Alchemy", "T3:116", "Food 250, Gold 200",
                     "+1 Slinger, siege weapons and missile weapon attack. +6 Fire Galey attack. +2 Ballista and "
                     "Helepolis attack.",
                     "Iron Age", "Research: 1:40 min", GOV, "5"));
    r.push_back(tech("Ballistics", "T3:117", "Food 200, Gold 50", "Increased missile weapon and siege weapon accuracy",
                     "Iron Age", "Research: 1:00 min", GOV, "5"));

    // Temple (line of sight 3).
    r.push_back(tech("Polytheism", "T4:100", "Gold 120", "Priest moves 40% faster", nullptr, "Research: 0:50 min",
                     TEMPLE, "3"));
    // The key is spelled exactly as the subject in treeitems.cpp; change both together or they no
    // longer match.
    r.push_back(tech("Mysticim", "T4:101", "Gold 120", "Double Priest hit points", nullptr, "Research: 0:50 min",
                     TEMPLE, "3"));
    r.push_back(tech("Astrology", "T4:102", "Gold 150", "Conversion 30% faster", nullptr, "Research: 0:50 min", TEMPLE,
                     "3"));
    r.push_back(tech("Monotheism", "T4:103", "Food 350",
                     "Priest converts enemy priests and buildings. (except Towncenters en Wonders)", "Iron Age",
                     "Research: 1:15 min", TEMPLE, "3"));
    r.push_back(tech("Afterlife", "T4:104", "Gold 275", "+3 conversion range", "Iron Age", "Research: 1:15 min",
                     TEMPLE, "3"));
    r.push_back(tech("Jihad", "T4:105", "Gold 120", "Increased villager attack, speed, HPs, less gathering efficiency",
                     "Iron Age", "Research: 1:00 min", TEMPLE, "3"));
    r.push_back(tech("Fanaticism", "T4:106", "Gold 150", "Priest rejuvenation 50% faster", "Iron Age",
                     "Research: 1:00 min", TEMPLE, "3"));
    return r;
}

#undef HP2
#undef PIT
#undef MARKET
#undef GOV
#undef TEMPLE

} // namespace

// Hands out one shared table by reference, without a copy for each call.
const std::vector<SubjectRow>& technologyRows()
{
    // Built on the first call and kept until the program ends; the language makes this first build
    // happen once even when threads call together. The vector is const, so references to its rows
    // stay valid.
    static const std::vector<SubjectRow> rows = makeRows();
    return rows;
}

} // namespace tw::info

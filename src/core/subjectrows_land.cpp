// The land units of the unit chain: Barracks, Siege Workshop, Archery Range,
// Stable and Academy. Notation: subjectrows.h.
#include "subjectrows.h"

namespace tw::info {

namespace {

// A macro rather than a constant, because the compiler joins adjacent strings only when they are
// literals: PRE ", build Stable." becomes a single string. The text has no closing punctuation, so
// each use supplies it, either "." to end the sentence or ", build ..." to go on. The Barracks are
// already included, so a row must not name that step again. Every row of this table starts its
// prerequisites with it, so a changed word here shows up in all of them.
#define PRE "Prerequisites: Build Town Center, build Barracks"
// The leading "; " ties the tip to the condition before it: "80 / 80 if Nobility" NOBILITY_TIP
// reads "80 / 80 if Nobility; tip HP with Nobility upgrade." Unlike PRE it brings its own full
// stop, so nothing should follow it. Rows whose second hit point line does not depend on Nobility
// say "hidden" instead.
#define NOBILITY_TIP "; tip HP with Nobility upgrade."

// Appends the rows building by building and returns them by value; landUnitRows() keeps the
// result. Designated initializers must follow the order in which SubjectRow declares its fields,
// so a field added to a row has to go in at its declared place or the row will not compile. A
// field that a row leaves out silently takes its default. The anonymous namespace keeps this
// makeRows() apart from the function of the same name behind the sea table.
std::vector<SubjectRow> makeRows()
{
    // The costs field is the price of one unit. The price of an upgrade or research stands in
    // brackets in result, and its duration follows the production time in time: Axeman has "Food
    // 50" in costs, but 100F and 0:40 min for the upgrade. Attack and armor often write the base
    // value on both sides of the slash, as in 3+7/3+4, so a new base has to be entered twice.
    std::vector<SubjectRow> r;
    // Barracks
    r.push_back({.key = "Clubman", .pic = "T1:30", .costs = "Food 50", .attack = "3+7/3+4 Metallurgy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "40 / 40", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .age = "Stone Age", .hotkey = "Hotkey at Barracks is 'T'", .speed = "1.2",
                 .result = "Produce at Barracks.", .time = "Production: 0:27 min", .prereq = PRE ".",
                 .notes = "D, U-INF", .hist = "own"});
    // The upgrade raises the base attack from 3 to 5, which turns 3+7/3+4 into 5+7/5+4 while the
    // Metallurgy parts stay as they are. Price, hotkey and production time are the Clubman's and
    // are repeated here, so a change to them belongs in both rows.
    r.push_back({.key = "Axeman", .pic = "T1:31", .costs = "Food 50", .attack = "5+7/5+4 Metallurgy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "50 / 50", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .age = "Tool Age", .hotkey = "Hotkey at Barracks is 'T'", .speed = "1.2",
                 .result = "Produce at Barracks. (Upgrade from Clubman cost 100F)",
                 .time = "Production: 0:27 min, Upgrade: 0:40 min", .prereq = PRE ", upgrade to Battle Axe.",
                 .notes = "D, U-INF", .hist = "own"});
    // Starts a line of its own: result and time say Research instead of Upgrade, and the
    // prerequisites do not mention the Axeman. The row sets no age and so relies on the default in
    // SubjectRow, as the Bronze Age row in makeAges() does. The hotkey text holds two letters, one
    // of them for the expansion, and both must survive an edit.
    r.push_back({.key = "Short Swordsman", .pic = "T1:32", .costs = "Food 35, Gold 15", .attack = "7+7/7+4 Metallurgy",
                 .armor = "1+6/1+4 Chain Mail", .hp = "60 / 60", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .hotkey = "Hotkey at Barracks is 'S' ('Z' in RoR)", .speed = "1.2",
                 .result = "Produce at Barracks. (Research cost 120F and 50G)",
                 .time = "Production: 0:27 min, Research: 0:50 min", .prereq = PRE ", research Short Sword.",
                 .notes = "D, U-INF", .hist = "own"});
    // Prerequisites are cumulative: the row repeats the Short Sword step from the row above before
    // it adds its own. Nothing links the strings, so a step put in early in the line has to be
    // copied by hand into the rows that build on it.
    r.push_back({.key = "Broad Swordsman", .pic = "T1:33", .costs = "Food 35, Gold 15", .attack = "9+7/9+4 Metallurgy",
                 .armor = "1+6/1+4 Chain Mail", .hp = "70 / 70", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .hotkey = "Hotkey at Barracks is 'S' ('Z' in RoR)", .speed = "1.2",
                 .result = "Produce at Barracks. (Upgrade from Short Swordsman cost 140F and 50G)",
                 .time = "Production: 0:27 min, Upgrade: 1:20 min",
                 .prereq = PRE ", research Short Sword, upgrade to Broad Sword.", .notes = "D, U-INF", .hist = "own"});
    // The age is named here, where the two swordsmen above leave it to the default. A civilization
    // entry gives the finished value, not the bonus: the Choson 160 is 80 plus 80. Legion gets the
    // same 80, from 160 to 240, so the bonus is a fixed amount and not a doubling.
    r.push_back({.key = "Long Swordsman", .pic = "T1:34", .costs = "Food 35, Gold 15",
                 .attack = "11+7/11+4 Metallurgy", .armor = "2+6/2+4 Chain Mail", .hp = "80 / 80", .hp2 = "hidden",
                 .los = "4, +2 Macedonian", .range = "PA 0", .age = "Iron Age",
                 .hotkey = "Hotkey at Barracks is 'S' ('Z' in RoR)", .speed = "1.2",
                 .result = "Produce at Barracks. (Upgrade from Broad Swordsman cost 160F and 50G)",
                 .time = "Production: 0:27 min, Upgrade: 1:30 min",
                 .prereq = PRE ", research Short Sword, upgrade to Broad Sword, upgrade to Long Sword.",
                 .notes = "D, U-INF", .hist = "own", .civ = {"Choson: HP 160"}});
    // The prerequisites are split over two literals, which are joined with nothing in between. The
    // blank after "research" at the end of the first piece is therefore needed; without it the
    // text would read "researchFanaticism".
    r.push_back({.key = "Legion", .pic = "T1:35", .costs = "Food 35, Gold 15", .attack = "13+7/13+4 Metallurgy",
                 .armor = "2+6/2+4 Chain Mail", .hp = "160 / 160", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .age = "Iron Age", .hotkey = "Hotkey at Barracks is 'S' ('Z' in RoR)",
                 .speed = "1.2", .result = "Produce at Barracks. (Upgrade from Long Sword cost 1400F and 600G)",
                 .time = "Production: 0:27 min, Upgrade: 2:30 min",
                 .prereq = PRE ", research Short Sword, upgrade to Broad Sword, upgrade to Long Sword, research "
                               "Fanaticism, upgrade to Legion.",
                 .notes = "D, U-INF", .hist = "own", .civ = {"Choson: HP 240"}});

    // Siege Workshop
    r.push_back({.key = "Stone Thrower", .pic = "T1:10", .costs = "Wood 180, Gold 80", .attack = "50+1/50 Alchemy",
                 .hp = "75 / 75", .hp2 = "hidden", .los = "12+2/12 Engineering", .range = "10+2/10 Engineering",
                 .hotkey = "Hotkey at Siege Workshop is 'C'", .speed = "0.8", .result = "Produce at Siege Workshop.",
                 .time = "Production: 1:00 min", .prereq = PRE ", build Archery Range, build Siege Workshop.",
                 .notes = "D, X-SIEGE, U-CATSHIP", .hist = "own",
                 .civ = {"Macedonian: Wood 90, Gold 40", "Hittite: HP 150"}});
    // The siege rows alternate between two unit lines: hotkey C for Stone Thrower, Catapult and
    // Heavy Catapult, hotkey B for Ballista and Helepolis. Their pic numbers run 10, 13, 11, 14,
    // 12, so a picture cannot be worked out from a row's position. The Macedonian price is half
    // the normal one, wood 100 to 50 and gold 80 to 40.
    r.push_back({.key = "Ballista", .pic = "T1:13", .costs = "Wood 100, Gold 80", .attack = "40+2/40 Alchemy",
                 .armor = "0", .hp = "55 / 55", .hp2 = "hidden", .los = "11+2/11 Engineering",
                 .range = "9+2/9 Engineering", .age = "Iron Age", .hotkey = "Hotkey at Siege Workshop is 'B'",
                 .speed = "0.8", .result = "Produce at Siege Workshop.", .time = "Production: 0:50 min",
                 .prereq = PRE ", build Archery Range, build Siege Workshop.", .notes = "D, X-SIEGE, U-CATSHIP",
                 .hist = "own", .civ = {"Macedonian: Wood 50, Gold 40"}});
    // Line of sight stays two above range, 14 against 12, and both gain the same 2 from
    // Engineering. The other siege rows keep that distance too, so the two fields should be edited
    // together. The Hittite 150 is the base of 75 doubled.
    r.push_back({.key = "Catapult", .pic = "T1:11", .costs = "Wood 180, Gold 80", .attack = "60+1/60 Alchemy",
                 .armor = "0", .hp = "75 / 75", .hp2 = "hidden", .los = "14+2/14 Engineering",
                 .range = "12+2/12 Engineering", .age = "Iron Age", .hotkey = "Hotkey at Siege Workshop is 'C'",
                 .speed = "0.8", .result = "Produce at Siege Workshop. (Upgrade from Stone Thrower cost 300F and 250W)",
                 .time = "Production: 1:00 min, Upgrade: 1:40 min",
                 .prereq = PRE ", build Archery Range, build Siege Workshop, upgrade to Catapult.",
                 .notes = "D, X-SIEGE, U-CATSHIP", .hist = "own", .civ = {"Hittite: HP 150"}});
    // Attack, hit points and price equal the Ballista's. What the upgrade brings is one more point
    // of sight and of range, 11 to 12 and 9 to 10.
    r.push_back({.key = "Helepolis", .pic = "T1:14", .costs = "Wood 100, Gold 80", .attack = "40+2/40 Alchemy",
                 .armor = "0", .hp = "55 / 55", .hp2 = "hidden", .los = "12+2/12 Engineering",
                 .range = "10+2/10 Engineering", .age = "Iron Age", .hotkey = "Hotkey at Siege Workshop is 'B'",
                 .speed = "0.8", .result = "Produce at Siege Workshop. (Upgrade from Ballista cost 1500F and 1000W)",
                 .time = "Production: 0:50 min, Upgrade: 2:30 min",
                 .prereq = PRE ", build Archery Range, build Siege Workshop, research Craftsmanship, upgrade to "
                               "Helepolis.",
                 .notes = "D, X-SIEGE, U-CATSHIP", .hist = "own"});
    // The steps are listed in the order they must be done, with Siegecraft between the two
    // upgrades. Base hit points double from 75 to 150 while the attack stays at 60, so the Hittite
    // figure moves to 300. Such figures are plain text and do not follow when the base is edited.
    r.push_back({.key = "Heavy Catapult", .pic = "T1:12", .costs = "Wood 180, Gold 80", .attack = "60+1/60 Alchemy",
                 .armor = "0", .hp = "150 / 150", .hp2 = "hidden", .los = "15+2/15 Engineering",
                 .range = "13+2/13 Engineering", .age = "Iron Age", .hotkey = "Hotkey at Siege Workshop is 'C'",
                 .speed = "0.8", .result = "Produce at Siege Workshop. (Upgrade from Catapult cost 1800F and 900W)",
                 .time = "Production: 1:00 min, Upgrade: 2:30 min",
                 .prereq = PRE ", build Archery Range, build Siege Workshop, upgrade to Catapult, research "
                               "Siegecraft, upgrade to Heavy Catapult.",
                 .notes = "D, X-SIEGE, U-CATSHIP", .hist = "own", .civ = {"Hittite: HP 300"}});

    // Archery Range
    r.push_back({.key = "Bowman", .pic = "T1:0", .costs = "Food 40, Wood 20", .attack = "3, +1 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "35 / 35", .hp2 = "hidden", .los = "7+R", .range = "5+R",
                 .age = "Tool Age", .hotkey = "Hotkey at Archery Range is 'T'", .speed = "1.2",
                 .result = "Produce at Archery Range.", .time = "Production: 0:30 min",
                 .prereq = PRE ", build Archery Range.", .notes = "D, X-ARCH, U-ARCH", .hist = "own",
                 .civ = {"Hittite: Attack 4"}});
    // Researched rather than upgraded, so the prerequisites say nothing of the Bowman, and the
    // price asks for gold where the Bowman's asks for wood. Sight and range are both one higher
    // than his, 8 and 6 against 7 and 5.
    r.push_back({.key = "Improved Bowman", .pic = "T1:1", .costs = "Food 40, Gold 20", .attack = "4+1/4 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "40 / 40", .hp2 = "hidden", .los = "8+R", .range = "6+R",
                 .hotkey = "Hotkey at Archery Range is 'A'", .speed = "1.2",
                 .result = "Produce at Archery Range. (Research cost: 140F and 80W)",
                 .time = "Production: 0:30 min, Research: 1:00 min",
                 .prereq = PRE ", build Archery Range, research Improved Bow.", .notes = "D, X-ARCH, U-ARCH",
                 .hist = "own"});
    // The R part is written "9, +R" here and "8+R" in the row above, and attack has two spellings
    // as well ("3, +1 Alchemy" and "4+1/4 Alchemy"). Whoever changes how these strings are read
    // has to cope with both. The Minoan entry replaces two fields in one string, each raised by 2:
    // range 7 to 9, sight 9 to 11.
    r.push_back({.key = "Composite Bowman", .pic = "T1:2", .costs = "Food 40, Gold 20", .attack = "5+1/5 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "45 / 45", .hp2 = "hidden", .los = "9, +R", .range = "7, +R",
                 .hotkey = "Hotkey at Archery Range is 'A'", .speed = "1.2",
                 .result = "Produce at Archery Range. (Upgrade from Improved Bowman costs 180F and 100W)",
                 .time = "Production: 0:30 min, Upgrade: 1:15 min",
                 .prereq = PRE ", build Archery Range, research Improved Bow, upgrade to Composite Bow.",
                 .notes = "D, X-ARCH, U-ARCH", .hist = "own", .civ = {"Minoan: Range 9, LOS 11"}});
    // The Nobility figure is typed in, not calculated. In this table it lies 13 to 15 percent
    // above the normal one (60 to 68, 70 to 80, 150 to 172), with no single rounding rule behind
    // it, so a new row needs its own number. The Egyptian entry has to replace both lines, 70 by
    // 93 and 80 by 106, or the second would lack the bonus.
    r.push_back({.key = "Chariot Archer", .pic = "T1:3", .costs = "Food 40, Wood 70", .attack = "4, +1 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "70 / 70", .hp2 = "80 / 80 if Nobility" NOBILITY_TIP,
                 .los = "9+R", .range = "7+R", .hotkey = "Hotkey at Archery Range is 'R'", .speed = "2.0",
                 .result = "Produce at Archery Range.", .time = "Production: 0:40 min",
                 .prereq = PRE ", build Archery Range, research Wheel.", .notes = "D, U-MARCH", .hist = "own",
                 .civ = {"Hittite: Attack 5", "Egyptian: HP 93, HP2 106"}});
    // Each civilization has its own string and names just the fields that differ for it. The
    // Phoenician price is three quarters of the normal one, 180 to 135 and 60 to 45; the
    // Carthaginian hit points are a quarter higher, 600 to 750.
    r.push_back({.key = "Elephant Archer", .pic = "T1:4", .costs = "Food 180, Gold 60", .attack = "5, +1 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "600 / 600", .hp2 = "hidden", .los = "9+R", .range = "7+R",
                 .age = "Iron Age", .hotkey = "Hotkey at Archery Range is 'E'", .speed = "0.9",
                 .result = "Produce at Archery Range.", .time = "Production: 0:50 min",
                 .prereq = PRE ", build Archery Range.", .notes = "D, U-ARCH", .hist = "own",
                 .civ = {"Persian: Speed 1.4", "Phoenician: Food 135, Gold 45", "Hittite: Attack 6",
                         "Carthaginian: HP 750"}});
    // The Yamato price is three quarters with the fraction dropped: 50 gives 37.5, written as 37,
    // and 70 gives 52.5, written as 52. The notes use U-MARCH, as on the Chariot Archer, while the
    // Bowman line and the Elephant Archer use U-ARCH.
    r.push_back({.key = "Horse Archer", .pic = "T1:5", .costs = "Food 50, Gold 70", .attack = "7, +1 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "60 / 60", .hp2 = "68 / 68 if Nobility" NOBILITY_TIP,
                 .los = "9+R", .range = "7+R", .age = "Iron Age", .hotkey = "Hotkey at Archery Range is 'C'",
                 .speed = "2.2", .result = "Produce at Archery Range.", .time = "Production: 0:40 min",
                 .prereq = PRE ", build Archery Range.", .notes = "D, U-MARCH", .hist = "own",
                 .civ = {"Yamato: Food 37, Gold 52", "Hittite: Attack 8"}});
    // Price and Yamato entry are the same as for the Horse Archer and must be changed together
    // with his. The Hittite entry is not: it is the base attack plus 1, so 8 gives 9 here where 7
    // gave 8 before.
    r.push_back({.key = "Heavy Horse Archer", .pic = "T1:6", .costs = "Food 50, Gold 70", .attack = "8, +1 Alchemy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "90 / 90", .hp2 = "103 / 103 if Nobility" NOBILITY_TIP,
                 .los = "9+R", .range = "7+R", .age = "Iron Age", .hotkey = "Hotkey at Archery Range is 'C'",
                 .speed = "2.5", .result = "Produce at Archery Range. (Upgrade from Horse Archer cost 1750F and 800G)",
                 .time = "Production: 0:40 min, Upgrade: 2:30 min",
                 .prereq = PRE ", build Archery Range, research Chain Mail for Archers, upgrade to Heavy Horse "
                               "Archer.",
                 .notes = "D, U-MARCH", .hist = "own", .civ = {"Yamato: Food 37, Gold 52", "Hittite: Attack 9"}});

    // Stable
    r.push_back({.key = "Scout", .pic = "T2:50", .costs = "Food 100", .attack = "3+7/3+4 Metallurgy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "60 / 60", .hp2 = "hidden", .los = "10+4", .age = "Tool Age",
                 .hotkey = "Hotkey at Stable is 'S'  ('T' in RoR)", .speed = "2.0", .result = "Produce at Stable.",
                 .time = "Production: 0:30 min", .prereq = PRE ", build Stable.", .notes = "D, U-CAV, X-SCOUTLOS",
                 .hist = "own", .civ = {"Yamato: Food 75", "Macedonian: LOS 12+4"}});
    // Both hit point lines exist for this unit, so the Egyptian entry gives both, each about a
    // third higher: 100 to 133 and 114 to 152. It uses the long form "133 / 133", where the
    // Chariot Archer has the short form "93".
    r.push_back({.key = "Chariot", .pic = "T2:51", .costs = "Food 40, Wood 60", .attack = "7+7/7+4 Metallurgy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "100 / 100", .hp2 = "114 / 114 if Nobility" NOBILITY_TIP,
                 .los = "4, +2 Macedonian", .hotkey = "Hotkey at Stable is 'R'", .speed = "2.0",
                 .result = "Produce at Stable.", .time = "Production: 0:40 min",
                 .prereq = PRE ", build Stable, research Wheel.", .notes = "D, U-CAV", .hist = "own",
                 .civ = {"Egyptian: HP 133 / 133, HP2 152 / 152"}});
    // Three quarters of 70 is 52.5, hence the Yamato 52; 80 gives an even 60. Heavy Cavalry and
    // Cataphract repeat this price and this entry, so a new price touches three rows.
    r.push_back({.key = "Cavalry", .pic = "T2:52", .costs = "Food 70, Gold 80", .attack = "8+7/8+4 Metallurgy",
                 .armor = "0+6/0+4 Chain Mail", .hp = "150 / 150", .hp2 = "172 / 172 if Nobility" NOBILITY_TIP,
                 .los = "4, +2 Macedonian", .hotkey = "Hotkey at Stable is 'C'", .speed = "2.0",
                 .result = "Produce at Stable.", .time = "Production: 0:40 min", .prereq = PRE ", build Stable.",
                 .notes = "D, U-CAV", .hist = "own", .civ = {"Yamato: Food 52, Gold 60"}});
    // The range field holds words here, as it holds "PA 0" on the infantry rows, so it cannot be
    // treated as a number. Hit points stay at 150 and 172; the upgrade adds 2 to the base attack
    // and 1 to the base armor.
    r.push_back({.key = "Heavy Cavalry", .pic = "T2:54", .costs = "Food 70, Gold 80", .attack = "10+7/10+4 Metallurgy",
                 .armor = "1+6/1+4 Chain Mail", .hp = "150 / 150", .hp2 = "172 / 172 if Nobility" NOBILITY_TIP,
                 .los = "4, +2 Macedonian", .range = "PA 1, no shield part", .age = "Iron Age",
                 .hotkey = "Hotkey at Stable is 'C'", .speed = "2.0",
                 .result = "Produce at Stable. (Upgrade from Cavalry cost 350F and 125G)",
                 .time = "Production: 0:40 min, Upgrade: 1:30 min",
                 .prereq = PRE ", build Stable, train Cavalry, upgrade to Heavy Cavalry.", .notes = "D, U-CAV",
                 .hist = "own", .civ = {"Yamato: Food 52, Gold 60"}});
    // Base armor goes from 1 to 3 on both sides of the slash, giving 3+6/3+4. The prerequisites
    // are broken after a comma, and the blank that follows it belongs to the first piece.
    r.push_back({.key = "Cataphract", .pic = "T2:55", .costs = "Food 70, Gold 80", .attack = "12+7/12+4 Metallurgy",
                 .armor = "3+6/3+4 Chain Mail", .hp = "180 / 180", .hp2 = "206 / 206 if Nobility" NOBILITY_TIP,
                 .los = "4, +2 Macedonian", .range = "PA 1, no shield part", .age = "Iron Age",
                 .hotkey = "Hotkey at Stable is 'C'", .speed = "2.0",
                 .result = "Produce at Stable. (Upgrade from Heavy Cavalry cost 2000F and 850G)",
                 .time = "Production: 0:40 min, Upgrade: 2:30 min",
                 .prereq = PRE ", build Stable, research Cavalry, upgrade to Heavy Cavalry, research Metallurgy, "
                               "upgrade to Cataphract.",
                 .notes = "D, U-CAV", .hist = "own", .civ = {"Yamato: Food 52, Gold 60"}});
    // The attack is a bare 15 without a Metallurgy part, unlike the other Stable rows. Three
    // quarters of 170 is 127.5, hence the Phoenician 127. The Armored Elephant in makeRome()
    // repeats the price and the three civilization entries, so the two rows should be kept in
    // step.
    r.push_back({.key = "War Elephant", .pic = "T2:53", .costs = "Food 170, Gold 40", .attack = "15",
                 .armor = "0+6/0+4 Chain Mail", .hp = "600 / 600", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .age = "Iron Age", .hotkey = "Hotkey at Stable is 'E'", .speed = "0.9",
                 .result = "Produce at Stable.", .time = "Production: 0:50 min", .prereq = PRE ", build Stable.",
                 .notes = "D, U-ELE", .hist = "own",
                 .civ = {"Persian: Speed 1.4", "Phoenician: Food 127, Gold 30", "Carthaginian: HP 750"}});

    // Academy
    r.push_back({.key = "Hoplite", .pic = "T2:20", .costs = "Food 60, Gold 40", .attack = "17+7/17+4 Metallurgy",
                 .armor = "5+6/5+4 Chain Mail", .hp = "120 / 120", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .hotkey = "Hotkey at Academy is 'T'", .speed = "0.9", .speed2 = "1.15",
                 .result = "Produce at Academy.", .time = "Production: 0:36 min",
                 .prereq = PRE ", build Stable, build Academy.", .notes = "D, U-ACAD", .hist = "own",
                 .civ = {"Greek: Speed 1.2, Speed2 1.45", "Carthaginian: HP 150", "Macedonian: Range 2"}});
    // The three Academy rows are the ones in this table that fill speed2. The Greek entry
    // therefore replaces both speeds, each by 0.3 more: 0.9 to 1.2 and 1.15 to 1.45. The
    // Macedonian entry puts the number 2 where the base row has the text "PA 0".
    r.push_back({.key = "Phalanx", .pic = "T2:21", .costs = "Food 60, Gold 40", .attack = "20+7/20+4 Metallurgy",
                 .armor = "7+6/7+4 Chain Mail", .hp = "120 / 120", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .age = "Iron Age", .hotkey = "Hotkey at Academy is 'T'", .speed = "0.9",
                 .speed2 = "1.15", .result = "Produce at Academy. (Upgrade from Hoplite cost 300F and 100G)",
                 .time = "Production: 0:36 min, Upgrade: 1:30 min",
                 .prereq = PRE ", build Stable, build Academy, upgrade to Phalanx.", .notes = "D, U-ACAD",
                 .hist = "own",
                 .civ = {"Greek: Speed 1.2, Speed2 1.45", "Carthaginian: HP 150", "Macedonian: Range 2"}});
    // Hit points rise to 160, so the Carthaginian figure moves as well, from 150 to 200, a quarter
    // above the base in both cases. Speed and range do not change with the upgrade, which is why
    // the Greek and Macedonian entries are the same as on the two rows before.
    r.push_back({.key = "Centurion", .pic = "T2:22", .costs = "Food 60, Gold 40", .attack = "30+7/30+4 Metallurgy",
                 .armor = "8+6/8+4 Chain Mail", .hp = "160 / 160", .hp2 = "hidden", .los = "4, +2 Macedonian",
                 .range = "PA 0", .age = "Iron Age", .hotkey = "Hotkey at Academy is 'T'", .speed = "0.9",
                 .speed2 = "1.15", .result = "Produce at Academy. (Upgrade from Phalanx cost 1800F and 700G)",
                 .time = "Production: 0:36 min, Upgrade: 2:30 min",
                 .prereq = PRE ", build Stable, build Academy, upgrade to Phalanx, research Aristocracy, upgrade to "
                               "Centurion.",
                 .notes = "D, U-ACAD", .hist = "own",
                 .civ = {"Greek: Speed 1.2, Speed2 1.45", "Carthaginian: HP 200", "Macedonian: Range 2"}});
    return r;
}

#undef PRE
#undef NOBILITY_TIP

} // namespace

// Callers share one table through a const reference and see the rows in the order of the push_back
// calls above.
const std::vector<SubjectRow>& landUnitRows()
{
    // Built on the first call and not at program start, so it does not depend on the order in
    // which other source files initialise their globals. Threads that arrive during the first call
    // wait until the table is complete. Afterwards the vector never changes, so references to its
    // rows stay valid until the program shuts down.
    static const std::vector<SubjectRow> rows = makeRows();
    return rows;
}

} // namespace tw::info

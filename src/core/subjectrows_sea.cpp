// The rest of the unit chain: the boats and ships of the Dock, the Villager,
// the Priest, the three walls and the Watch Tower. Notation: subjectrows.h.
#include "subjectrows.h"

namespace tw::info {

namespace {

// Includes the Dock and leaves the sentence open. The basic boats close it with "." and the
// upgraded ones append their steps.
#define DOCK "Prerequisites: Build Town Center, build Dock"
// Already contains the Small Wall research, so that row needs just a full stop and the higher
// walls append their upgrades. The Watch Tower shares the first two steps but researches something
// else, which is why its prerequisites are written out in full.
#define WALL "Prerequisites: Build Town Center, build Granary, research Small Wall"

// Where hp2 is not "hidden" it carries its own condition: Jihad for the Villager, Mysticim for the
// Priest, Architecture for walls and tower. The basic unit of a line comes before its upgrades,
// and each upgraded row repeats the steps leading up to it by hand.
std::vector<SubjectRow> makeRows()
{
    // On the boats that carry something, attack works together with the Capacity entry in other:
    // "15" goes with "Capacity Food2Image". Without that entry the number would be left looking
    // like an ordinary attack value, so the two belong together.
    std::vector<SubjectRow> r;
    // Fishing and trade boats: the attack box shows what they carry.
    r.push_back({.key = "Fishing Boat", .pic = "T4:10", .costs = "Wood 50", .attack = "15", .hp = "45 / 45",
                 .hp2 = "hidden", .los = "6, +2 Macedonian", .age = "Stone Age", .hotkey = "Hotkey at Dock is 'F'",
                 .speed = "1.4", .result = "Produce at Dock.", .time = "Production: 0:20 min", .prereq = DOCK ".",
                 .notes = "D", .hist = "own", .civ = {"Minoan: Wood 34", "Yamato: HP 59"},
                 .other = {"Capacity Food2Image"}});
    // The load grows from 15 to 20. The price is still 50, so the Minoan 34 is unchanged, but the
    // Yamato figure follows the hit points: 59 for a base of 45, 99 for a base of 75.
    r.push_back({.key = "Fishing Ship", .pic = "T4:11", .costs = "Wood 50", .attack = "20", .hp = "75 / 75",
                 .hp2 = "hidden", .los = "6, +2 Macedonian", .hotkey = "Hotkey at Dock is 'F'", .speed = "2.0",
                 .result = "Produce at Dock. (Upgrade from Fishing Boat cost 50F and 100W)",
                 .time = "Production: 0:20 min, Upgrade: 0:15 min", .prereq = DOCK ", upgrade to Fishing Ship.",
                 .notes = "D", .hist = "own", .civ = {"Minoan: Wood 34", "Yamato: HP 99"},
                 .other = {"Capacity Food2Image"}});
    // The capacity entry names GoldImage instead of Food2Image, and TradePictures comes with it.
    // The Minoan price is about 30 percent lower, 100 to 69, and the Yamato hit points about 30
    // percent higher, 200 to 259. These are fixed figures, so they should not be replaced by a
    // calculated 70 and 260.
    r.push_back({.key = "Trade Boat", .pic = "T4:12", .costs = "Wood 100", .attack = "20", .hp = "200 / 200",
                 .hp2 = "hidden", .los = "4, +2 Macedonian", .age = "Stone Age", .hotkey = "Hotkey at Dock is 'R'",
                 .speed = "2.0", .result = "Produce at Dock.", .time = "Production: 0:25 min", .prereq = DOCK ".",
                 .notes = "D", .hist = "own", .civ = {"Minoan: Wood 69", "Yamato: HP 259"},
                 .other = {"Capacity GoldImage", "TradePictures"}});
    // The upgrade improves hit points and speed, 200 to 250 and 2.0 to 2.5, while the load stays
    // at 20.
    r.push_back({.key = "Merchant Ship", .pic = "T4:13", .costs = "Wood 100", .attack = "20", .hp = "250 / 250",
                 .hp2 = "hidden", .los = "4, +2 Macedonian", .hotkey = "Hotkey at Dock is 'R'", .speed = "2.5",
                 .result = "Produce at Dock. (Upgrade from Trade Boat cost 200F and 75W)",
                 .time = "Production: 0:25 min, Upgrade: 0:30 min", .prereq = DOCK ", upgrade to Merchant Ship.",
                 .notes = "D", .hist = "own", .civ = {"Minoan: Wood 69", "Yamato: HP 329"},
                 .other = {"Capacity GoldImage", "TradePictures"}});

    // Transports.
    r.push_back({.key = "Light Transport", .pic = "T4:14", .costs = "Wood 150", .attack = "0/5", .hp = "150 / 150",
                 .hp2 = "hidden", .los = "4, +2 Macedonian", .age = "Tool Age", .hotkey = "Hotkey at Dock is 'T'",
                 .speed = "1.4", .result = "Produce at Dock.", .time = "Production: 0:38 min", .prereq = DOCK ".",
                 .notes = "D", .hist = "own",
                 .civ = {"Carthaginian: Speed 1.8", "Minoan: Wood 104", "Yamato: HP 194"},
                 .other = {"Capacity PopImage Transport capacity."}});
    // Twice the load of the Light Transport, "0/10" against "0/5". The words after PopImage belong
    // to the same entry and must stay inside that string. Speed rises from 1.4 to 1.8, so the
    // Carthaginian figure moves from 1.8 to 2.3.
    r.push_back({.key = "Heavy Transport", .pic = "T4:15", .costs = "Wood 150", .attack = "0/10", .hp = "200 / 200",
                 .hp2 = "hidden", .los = "5, +2 Macedonian", .age = "Iron Age", .hotkey = "Hotkey at Dock is 'T'",
                 .speed = "1.8", .result = "Produce at Dock. (Upgrade from Light Trasport cost 150F and 125W)",
                 .time = "Production: 0:38 min, Upgrade: 0:38 min", .prereq = DOCK ", upgrade to Heavy Transport.",
                 .notes = "D", .hist = "own",
                 .civ = {"Carthaginian: Speed 2.3", "Minoan: Wood 104", "Yamato: HP 200"},
                 .other = {"Capacity PopImage Transport capacity."}});

    // Warships.
    r.push_back({.key = "Scout Ship", .pic = "T4:16", .costs = "Wood 135", .attack = "5+1/5 Alchemy",
                 .hp = "120 / 120", .hp2 = "hidden", .los = "7, +R", .range = "5, +R", .age = "Tool Age",
                 .hotkey = "Hotkey at Dock is 'E'", .speed = "1.8", .result = "Produce at Dock.",
                 .time = "Production: 0:30 min", .prereq = DOCK ".", .notes = "D, X-WAR, U-SHIP", .hist = "own",
                 .civ = {"Greek: Speed 2.3", "Minoan: Wood 94", "Hittite: Range 9, LOS 11", "Yamato: HP 155"}});
    // The Hittite entry raises range and sight by 4 each, 6 to 10 and 8 to 12, as it does for the
    // Scout Ship with 5 to 9 and 7 to 11. Both are given so that sight stays two above range.
    r.push_back({.key = "War Galley", .pic = "T4:17", .costs = "Wood 135", .attack = "8+1/8 Alchemy", .armor = "0",
                 .hp = "160 / 160", .hp2 = "hidden", .los = "8, +R", .range = "6, +R",
                 .hotkey = "Hotkey at Dock is 'E'", .speed = "1.8",
                 .result = "Produce at Dock. (Upgrade from Scout Ship cost 150F and 75W)",
                 .time = "Production: 0:30 min, Upgrade: 0:38 min", .prereq = DOCK ", upgrade to War Galley.",
                 .notes = "D, X-WAR, U-SHIP", .hist = "own",
                 .civ = {"Greek: Speed 2.3", "Minoan: Wood 94", "Hittite: Range 10, LOS 12", "Yamato: HP 207"}});
    // The Greek and Minoan entries are the same on all three ships of this line, because speed 1.8
    // and wood 135 do not change with the upgrades. The Yamato entry differs per ship since it
    // follows the hit points, here 200 to 259.
    r.push_back({.key = "Trireme", .pic = "T4:18", .costs = "Wood 135", .attack = "12+1/12 Alchemy",
                 .hp = "200 / 200", .hp2 = "hidden", .los = "9+R", .range = "7+R", .age = "Iron Age",
                 .hotkey = "Hotkey at Dock is 'E'", .speed = "1.8",
                 .result = "Produce at Dock (Upgrade from War Galley cost 250F and 100W)",
                 .time = "Production: 0:30 min, Upgrade: 0:40 min",
                 .prereq = DOCK ", upgrade to War Galley, upgrade to Trireme.", .notes = "D, X-WAR, U-SHIP",
                 .hist = "own", .civ = {"Greek: Speed 2.3", "Minoan: Wood 94", "Yamato: HP 259"}});
    // A line of its own, with gold in the price, hotkey C and a research instead of an upgrade.
    // Sight and range grow with Engineering and have no R part. The Minoan entry must replace both
    // resources, 135 to 94 and 75 to 52. The ship is slower at 1.4, so its Greek speed is 1.8 and
    // not 2.3.
    r.push_back({.key = "Catapult Trireme", .pic = "T4:19", .costs = "Wood 135, Gold 75", .attack = "35+1/35 Alchemy",
                 .hp = "120 / 120", .hp2 = "hidden", .los = "11+2/11 Engineering", .range = "9+2/9 Engineering",
                 .age = "Iron Age", .hotkey = "Hotkey at Dock is 'C'", .speed = "1.4",
                 .result = "Produce at Dock (Research cost 300F and 100W)",
                 .time = "Production: 0:45 min, Research: 0:50 min",
                 .prereq = DOCK ", upgrade to War Galley, upgrade to Trireme, research Catapult Trireme.",
                 .notes = "D, X-WAR, U-CATSHIP", .hist = "own",
                 .civ = {"Greek: Speed 1.8", "Minoan: Wood 94, Gold 52", "Yamato: HP 155"}});
    // Attack and price stay those of the Catapult Trireme; hit points go from 120 to 200, sight
    // and range up by one. The prerequisites break after "research", whose trailing blank keeps it
    // apart from "Engineering".
    r.push_back({.key = "Juggernaught", .pic = "T4:20", .costs = "Wood 135, Gold 75", .attack = "35+1/35 Alchemy",
                 .hp = "200 / 200", .hp2 = "hidden", .los = "12+2/12 Engineering", .range = "10+2/10 Engineering",
                 .age = "Iron Age", .hotkey = "Hotkey at Dock is 'C'", .speed = "1.4",
                 .result = "Produc at Dock. (Upgrade from Catapult Trireme cost 2000F and 900W)",
                 .time = "Production: 0:45 min, Upgrade: 2:30 min",
                 .prereq = DOCK ", upgrade to War Galley, upgrade to Trireme, research Catapult Trireme, research "
                               "Engineering, upgrade to Juggernaught.",
                 .notes = "D, X-WAR, U-CATSHIP", .hist = "own",
                 .civ = {"Greek: Speed 1.8", "Minoan: Wood 94, Gold 52", "Yamato: HP 259"}});

    // The Villager: Jihad raises attack and hit points, the Sumerians' own
    // hit points replace both lines.
    r.push_back({.key = "Villager", .pic = "T3:10", .costs = "Food 50", .attack = "3+7/3 Jihad", .hp = "25 / 25",
                 .hp2 = "65 / 65 if Jihad; tip Villager HP with Jihad.", .los = "4, +2 Macedonian",
                 .age = "Stone Age", .hotkey = "Hotkey at Towncenter is 'C' (HC)",
                 .result = "Produce at Town Center.", .time = "Production: 0:20 min",
                 .prereq = "Prerequisites: Build Town Center.", .notes = "D, U-VILL", .hist = "own",
                 .civ = {"Shang: Food 35", "Palmyran: Food 75, Armor 1", "Sumerian: HP 40, HP2 hidden"}});
    // The Priest: the attack box shows the conversion, its range and line of
    // sight grow with Afterlife.
    r.push_back({.key = "Priest", .pic = "T4:9", .costs = "Gold 125", .hp = "25 / 25",
                 .hp2 = "50 / 50 if Mysticim; tip Priest HP with Mysticim.", .los = "12, +3 if Afterlife",
                 .range = "10, +3 if Afterlife", .hotkey = "Hotkey at Temple is 'T'", .speed = "0.8",
                 .result = "Produce at Temple.", .time = "Production: 0:50 min",
                 .prereq = "Prerequisites: Build Town Center, build Granary, build Market, build Temple.",
                 .notes = "D, U-PRIEST, X-REJUV", .hist = "own",
                 .civ = {"Choson: Gold 85", "Egyptian: Range 13, LOS 15"}, .other = {"Hourglass"}});

    // Walls and the Watch Tower.
    r.push_back({.key = "Small Wall", .pic = "T4:50", .costs = "Stone 5", .hp = "200 / 200",
                 .hp2 = "240 / 240, hidden unless Architecture", .los = "3", .age = "Tool Age",
                 .result = "Research cost 50F", .time = "construction with 1 villager: 0:08 min, Research: 0:10 min",
                 .prereq = WALL ".", .notes = "D, X-WALL", .hist = "own",
                 .civ = {"Babylonian or Shang: HP 400 / 400, HP2 480 / 480"}});
    // The history is taken from the Small Wall and not "own", so a new key for that row has to be
    // carried over to this string. The Architecture figure is a fifth higher, 300 to 360. A single
    // entry serves two civilizations through "or" and doubles both lines, to 600 and 720.
    r.push_back({.key = "Medium Wall", .pic = "T4:51", .costs = "Stone 5", .hp = "300 / 300",
                 .hp2 = "360 / 360, hidden unless Architecture", .los = "3",
                 .result = "Upgrade from Small Wall cost 180F and 100S",
                 .time = "construction with 1 villager: 0:08 min, Upgrade: 1:00 min",
                 .prereq = WALL ", upgrade to Medium Wall.", .notes = "D, X-WALL", .hist = "of Small Wall",
                 .civ = {"Babylonian or Shang: HP 600 / 600, HP2 720 / 720"}});
    // The same rules with a base of 400: 480 with Architecture, 800 and 960 for Babylonian or
    // Shang. Walls have no speed or hotkey, and their time begins with construction by a villager
    // instead of production.
    r.push_back({.key = "Fortification", .pic = "T4:52", .costs = "Stone 5", .hp = "400 / 400",
                 .hp2 = "480 / 480, hidden unless Architecture", .los = "3", .age = "Iron Age",
                 .result = "Upgrade from Medium Wall cost 300F and 175S",
                 .time = "construction with 1 villager: 0:08 min, Upgrade: 1:15 min",
                 .prereq = WALL ", upgrade to Medium Wall, upgrade to Fortification.", .notes = "D, X-WALL",
                 .hist = "own", .civ = {"Babylonian or Shang: HP 800 / 800, HP2 960 / 960"}});
    // Sight is three above range here, not two as on the warships, and the Choson entry keeps that
    // distance: 5 to 7 and 8 to 10. The Roman price is half, 150 to 75. Doubled hit points are
    // listed for the Babylonian alone, 100 to 200 and 120 to 240, while the walls name Shang as
    // well.
    r.push_back({.key = "Watch Tower", .pic = "T4:53", .costs = "Stone 150", .attack = "3+1/3 Alchemy",
                 .hp = "100 / 100", .hp2 = "120 / 120, hidden unless Architecture", .los = "8, +R", .range = "5, +R",
                 .age = "Tool Age", .result = "Research cost 50F",
                 .time = "construction with 1 villager: 1:20 min, Research: 0:10 min",
                 .prereq = "Prerequisites: Build Town Center, build Granary, research Watch Tower.",
                 .notes = "D, X-TOWER, U-TOWER", .hist = "own",
                 .civ = {"Roman: Stone 75", "Babylonian: HP 200 / 200, HP2 240 / 240", "Choson: Range 7, LOS 10"}});
    return r;
}

#undef DOCK
#undef WALL

} // namespace

// Read-only access to the single shared table, in the order in which makeRows() appends the rows.
const std::vector<SubjectRow>& seaAndSpecialRows()
{
    // Filled once, on the first call, even if several threads ask at the same time. If building it
    // throws, for example for lack of memory, the next call tries again.
    static const std::vector<SubjectRow> rows = makeRows();
    return rows;
}

} // namespace tw::info

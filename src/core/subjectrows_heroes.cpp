// The heroes and campaign units, and the cheat units. A value marked * is the
// hero's own strength, drawn in colour 9 for every civilization. Notation:
// subjectrows.h.
#include "subjectrows.h"

namespace tw::info {

namespace {

// Starts with the semicolon that parts the caption from the tooltip, so it can follow a value
// directly: "402 / 402*" NOBILITY becomes "402 / 402*; tip HP with Nobility upgrade.". The star
// must stay before the semicolon, with the value it marks.
#define NOBILITY "; tip HP with Nobility upgrade."
// Each row in this table either has a time cell or runs this hook, never both. A new row without a
// production time needs it to remove the time menu.
#define HIDE_TIME "TimeMenuHidden"
// Left, top, width and height for the text box. Unlike "offset", which is relative to the design
// place, "place" gives absolute figures.
#define SCIPIO_BOX "place UpgrReq 120,240,6375,3390"

// The arguments do not follow the column order of SubjectRow: range comes before line of sight,
// and hit points come last. All are plain strings, so a swapped pair still compiles and just shows
// wrong figures. The row gets no picture, costs or texts, its second hit point label is hidden and
// its age is "N/A".
SubjectRow stats(const char* key, const char* speed, const char* attack, const char* armor, const char* range,
                 const char* los, const char* hp)
{
    return {.key = key, .attack = attack, .armor = armor, .hp = hp, .hp2 = "hidden", .los = los, .range = range,
            .age = "N/A", .speed = speed, .other = {HIDE_TIME}};
}

// Only the "Priest " row has civilization overrides; the others give the same base values to every
// civilization. A star changes the colour and is not shown as part of the value.
std::vector<SubjectRow> makeRows()
{
    // In the order the filler compares them.
    std::vector<SubjectRow> r;
    // The empty hotkey is not the same as none: it writes an empty tooltip, where null would leave
    // the old one in place. With no prerequisite cell the X-WAR note starts the text, in a box
    // that the operations move and resize after hiding the history box and two frames.
    r.push_back({.key = "Cleopatra's Barge", .pic = "T4:20", .attack = "60*", .hp = "500 / 500*", .hp2 = "hidden",
                 .los = "12", .range = "10", .age = "N/A", .hotkey = "", .speed = "1.4", .notes = "X-WAR",
                 .other = {"hide AttackFrame", "hide WhatFrame", "hide MText", SCIPIO_BOX, HIDE_TIME}});
    // The attack reads "40+1" with Alchemy and "40" without it, and the star colours either form.
    // Line of sight and range choose in the same way by Engineering. The description and history
    // are borrowed from the Juggernaught by name, since a plain "D" or "own" would look under this
    // row's own key.
    r.push_back({.key = "Flying Dutchman", .pic = "T4:20", .costs = "Wood 135, Gold 75", .attack = "40+1/40 Alchemy*",
                 .hp = "200 / 200", .hp2 = "hidden", .los = "12+2/12 Engineering", .range = "10+2/10 Engineering",
                 .age = "Iron Age", .hotkey = "Hotkey at Dock is 'C'", .speed = "1.4",
                 .result = "Produc at Dock. (Upgrade from Catapult Trireme cost 2000F and 900W)",
                 .time = "Production: 0:45 min, Upgrade: 2:30 min",
                 .prereq = "Prerequisites: Build Town Center, build Dock, upgrade to War Galley, upgrade to Trireme, "
                           "research Catapult Trireme, research Engineering, upgrade to Juggernaught.",
                 .notes = "D of Juggernaught, X-WAR, U-CATSHIP, land-and-sea note", .hist = "of Juggernaught"});
    // "22+7" is fixed text and is shown with its plus sign; nothing adds it up to 29 or tests a
    // technology.
    r.push_back({.key = "Hero Alexander", .pic = "T2:54", .attack = "22+7*", .armor = "1+6*", .hp = "400 / 400*",
                 .hp2 = "459 / 459*", .los = "5", .age = "N/A", .hotkey = "", .speed = "2.0", .notes = "U-CAV",
                 .other = {HIDE_TIME}});
    // There is no attack cell because Hourglass fills the attack box itself, with "100%" and the
    // hourglass picture.
    r.push_back({.key = "Hero Amon Ra", .pic = "T4:9", .hp = "150 / 150*", .hp2 = "hidden", .los = "14*",
                 .range = "12*", .age = "N/A", .speed = "0.8", .notes = "D of Priest", .hist = "of Priest",
                 .other = {"Hourglass", "hide PictureOfTechnologie", HIDE_TIME}});
    // With no range cell nothing new is written to the range box, so the value and its picture are
    // both hidden rather than left showing earlier content.
    r.push_back({.key = "Hero Archimedes", .pic = "T4:9", .hp = "25 / 25", .hp2 = "hidden", .los = "4", .age = "N/A",
                 .speed = "0.8", .other = {"hide Range", "hide RangeImage", "hide PictureOfTechnologie", HIDE_TIME}});
    // The range column carries piercing armour here. "no shield part" keeps the value at a fixed
    // 2, with no Shield bonus appended, and the star after it still applies to the value.
    r.push_back({.key = "Hero Caesar", .pic = "T2:55", .attack = "15+7*", .armor = "5+6*", .hp = "350 / 350*",
                 .hp2 = "402 / 402*" NOBILITY, .los = "10*", .range = "PA 2, no shield part*", .age = "N/A",
                 .speed = "2.0", .notes = "U-CAV", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Corlis", .pic = "T3:10", .attack = "6*", .hp = "100 / 100*", .hp2 = "140 / 140*",
                 .los = "4", .age = "N/A",
                 .other = {"hide Range", "hide RangeImage", "hide PictureOfTechnologie", HIDE_TIME}});
    r.push_back({.key = "Hero Hannibal", .pic = "T2:53", .attack = "20*", .armor = "4+6*", .hp = "600 / 600",
                 .hp2 = "hidden", .los = "7", .range = "PA 1, no shield part*", .age = "N/A", .speed = "0.9",
                 .notes = "U-ELE", .hist = "of War Elephant", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Hector", .pic = "T2:54", .attack = "25+7*", .armor = "2+6*", .hp = "350 / 350*",
                 .hp2 = "402 / 402*" NOBILITY, .los = "5*", .range = "PA 1, no shield part", .age = "N/A",
                 .speed = "2.0", .notes = "U-CAV", .hist = "of Heavy Cavalry", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Hersifon", .pic = "T3:10", .attack = "9*", .hp = "150 / 150*", .hp2 = "190 / 190*",
                 .los = "4", .age = "N/A",
                 .other = {"hide Range", "hide RangeImage", "hide PictureOfTechnologie", HIDE_TIME}});
    r.push_back({.key = "Hero Jason", .pic = "T1:32", .attack = "20*", .hp = "180 / 180*", .hp2 = "hidden",
                 .los = "4", .age = "N/A", .speed = "1.2", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Mark Antony", .pic = "T1:32", .attack = "20+7*", .armor = "6+6*", .hp = "300 / 300*",
                 .hp2 = "hidden", .los = "4", .range = "PA 6+3, no shield part*", .age = "N/A", .speed = "1.2",
                 .notes = "U-INF", .other = {HIDE_TIME}});
    // "design" shows the second hit point label with its design caption, where Hero Amon Ra,
    // otherwise built much alike, hides it.
    r.push_back({.key = "Hero Mor Havoc", .pic = "T4:9", .hp = "180 / 180", .hp2 = "design", .los = "14*",
                 .range = "12*", .age = "N/A", .speed = "0.8", .notes = "D of Priest", .hist = "of Priest",
                 .other = {"Hourglass", "hide PictureOfTechnologie", HIDE_TIME}});
    r.push_back({.key = "Hero Persues", .pic = "T1:2", .attack = "10*", .armor = "3*", .hp = "100 / 100*",
                 .hp2 = "hidden", .los = "11*", .range = "9*", .age = "N/A", .speed = "1.2", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Scipio", .pic = "T2:55", .attack = "12+7", .armor = "2+6*", .hp = "250 / 250*",
                 .hp2 = "287 / 287*" NOBILITY, .los = "10*", .range = "PA 1, no shield part", .age = "N/A",
                 .speed = "2.0", .notes = "U-CAV", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Tiberius", .pic = "T2:51", .attack = "15*", .armor = "0", .hp = "250 / 250",
                 .hp2 = "hidden", .los = "5*", .age = "N/A", .speed = "2.0", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Vercingetorix", .pic = "T2:54", .attack = "25+7*", .armor = "2+6*", .hp = "350 / 350*",
                 .hp2 = "402 / 402*" NOBILITY, .los = "5*", .range = "PA 1, no shield part", .age = "N/A",
                 .speed = "2.0", .notes = "U-CAV", .other = {HIDE_TIME}});
    r.push_back({.key = "Hero Xerxes", .pic = "T1:32", .attack = "20*", .armor = "3*", .hp = "200 / 200*",
                 .hp2 = "hidden", .los = "5*", .age = "N/A", .speed = "1.2", .other = {HIDE_TIME}});
    // The inner quotes belong to the value and appear on screen. Speed is plain text, so a word is
    // as valid as a number.
    r.push_back({.key = "Invisible Demon", .pic = "T2:54", .attack = "20*", .armor = "0*", .hp = "180 / 180*",
                 .hp2 = "hidden", .los = "5*", .age = "N/A", .speed = "'Unknown'", .other = {HIDE_TIME}});

    // Cheat units.
    r.push_back({.key = "Helepolis ", .pic = "T1:14", .costs = "Wood 100, Gold 80", .attack = "40+2/40 Alchemy",
                 .armor = "0", .hp = "55 / 55", .hp2 = "hidden", .los = "12", .range = "100*", .age = "Iron Age",
                 .hotkey = "Hotkey at Siege Workshop is 'B'", .speed = "0.8",
                 .result = "Produce at Siege Workshop. (Upgrade from Ballista cost 1500F and 1000W)",
                 .time = "Production: 0:50 min, Upgrade: 2:30 min",
                 .prereq = "Prerequisites: Build Town Center, build Barracks, build Archery Range, build Siege "
                           "Workshop, research Craftsmanship, upgrade to Helepolis.",
                 .notes = "D of Helepolis, X-SIEGE, U-CATSHIP", .hist = "of Helepolis"});
    // In the helper's order this is attack 300, armour 10, range 15, line of sight 17 and hit
    // points 500 / 500.
    r.push_back(stats("Dunmore's_Z", "'Unknown'", "300", "10", "15", "17", "500 / 500"));
    r.push_back(stats("Dunmore's Other Z", "'Unknown'", "60", "10", "15", "17", "500 / 500"));
    // The trailing space is part of the key. It keeps this row, with attack 300 and range 88,
    // apart from the later "Nuke Trooper" with attack 15 and range 15; trimming the key would make
    // the two collide, and lookup would find only this one.
    r.push_back(stats("Nuke Trooper ", "'Unknown'", "300", "10", "88", "17", "100 / 100"));
    // This key also ends in a space, so the texts are fetched with "of Priest" and not from the
    // row's own key. For an Egyptian the line of sight base 12 becomes 15, and with Afterlife "+3"
    // is still appended to it. The operations then fill the attack box, reuse the technology
    // picture for HealPic and show an extra picture taken from ConvertPic.
    r.push_back({.key = "Priest ", .pic = "T4:9", .costs = "Gold 125", .hp = "600 / 600*",
                 .hp2 = "1200/1200*; tip Priest HP with Mysticim.", .los = "12, +3 if Afterlife",
                 .range = "10, +3 if Afterlife", .hotkey = "Hotkey at Temple is 'T'", .speed = "'Unknown'",
                 .result = "Produce at Temple.", .time = "Production: 0:50 min",
                 .prereq = "Prerequisites: Build Town Center, build Granary, build Market, build Temple.",
                 .notes = "D of Priest, U-PRIEST, X-REJUV", .hist = "of Priest",
                 .civ = {"Choson: Gold 85", "Egyptian: Range 13, LOS 15"},
                 .other = {"Hourglass", "copy HealPic -> PictureOfTechnologie", "show BijPicture(0)",
                           "copy ConvertPic -> BijPicture(0)"}});
    r.push_back(stats("Baby Prez", "'Unknown'", "50", "10", "15", "17", "500 / 500"));
    r.push_back(stats("Zug 209", "'Unknown'", "20", "10", "15", "17", "100 / 100"));
    // The helper leaves the picture null, so it is set on a local row first. push_back stores a
    // copy, so a change to the local row after that would not reach the table.
    SubjectRow francis = stats("Saint Francis", "0.8", "200", "0", "10", "12", "25 / 25");
    francis.pic = "T4:9";
    r.push_back(francis);
    r.push_back({.key = "Big Bertha", .pic = "T1:12", .costs = "Wood 180, Gold 80", .attack = "65", .armor = "0",
                 .hp = "200 / 200", .hp2 = "hidden", .los = "17", .range = "16", .age = "Iron Age",
                 .hotkey = "Hotkey at Siege Workshop is 'C'", .speed = "0.8",
                 .result = "Produce at Siege Workshop. (Upgrade from Catapult cost 1800F and 900W)",
                 .time = "Production: 1:00 min, Upgrade: 2:30 min",
                 .prereq = "Prerequisites: Build Town Center, build Barracks, build Archery Range, build Siege "
                           "Workshop, upgrade to Catapult, research Siegecraft, upgrade to Heavy Catapult.",
                 .notes = "D of Heavy Catapult, X-SIEGE, U-CATSHIP", .hist = "of Heavy Catapult"});

    // Campaign units and buildings.
    r.push_back({.key = "Mercenary", .pic = "T2:54", .attack = "10", .armor = "0*", .hp2 = "hidden", .los = "4",
                 .range = "PA 1, no shield part", .age = "N/A", .speed = "2.0", .notes = "D of Heavy Cavalry, U-CAV",
                 .hist = "of Heavy Cavalry", .other = {"color Health(0) = 9", HIDE_TIME}});
    // The second hit point value has no Architecture condition, so "480 / 480" is shown at once,
    // unlike in the ordinary tower rows.
    r.push_back({.key = "Mirror Tower", .pic = "T4:56", .attack = "100", .hp = "400 / 400", .hp2 = "480 / 480",
                 .los = "20", .range = "17", .age = "N/A", .other = {HIDE_TIME}});
    // The hook takes "0/1" as its argument and shows it with the population picture, so the attack
    // box serves as a capacity and the row needs no attack cell.
    r.push_back({.key = "Raft", .pic = "T4:14", .hp = "40 / 40", .hp2 = "hidden", .los = "4", .age = "N/A",
                 .speed = "1.4", .other = {"TransportDisplay 0/1", HIDE_TIME}});
    r.push_back({.key = "Zenobia's Tower", .pic = "T4:56", .attack = "40", .hp = "1000/1000", .hp2 = "1200/1200",
                 .los = "13", .range = "10", .age = "N/A", .other = {HIDE_TIME}});
    r.push_back(stats("Nuke Trooper", "'Unknown'", "15", "10", "15", "17", "100 / 100"));
    return r;
}

#undef NOBILITY
#undef HIDE_TIME
#undef SCIPIO_BOX

} // namespace

const std::vector<SubjectRow>& heroCheatRows()
{
    // Built once, on the first call. rows() copies these into its joined table, so pointers from
    // findRow refer to that copy and not to this vector.
    static const std::vector<SubjectRow> rows = makeRows();
    return rows;
}

} // namespace tw::info

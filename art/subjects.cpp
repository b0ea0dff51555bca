/*
 * Holds a fixed table of picture subjects and finds them by name. The table is built once, on
 * first use, and the first lookup builds two hash maps over it: one by exact key, one by a
 * simplified spelling that the alias list also feeds. A lookup tries the exact map, then the
 * simplified one. subjectFor() adds a last resort, guessing from words in the name, so it returns
 * a subject for whatever text it gets. The maps store positions in the table, so the table must
 * not change once built.
 */
#include "art/subjects.h"

#include <QHash>
#include <QRegularExpression>

namespace tw::art {

namespace {

using E = Emblem;
using F = Family;

// Builds one table row. The optional arguments run level, rank, badge, badge2, and a badge can
// only be given after writing out level and rank, hence the rows with 0, 0. Level and rank are
// both plain ints, so the compiler does not notice a swapped pair.
Subject s(const char* key, const char* label, F family, E emblem, int level = 0, int rank = 0, E badge = E::None,
          E badge2 = E::None)
{
    Subject x;
    x.key = QString::fromUtf8(key);
    x.label = QString::fromUtf8(label ? label : key);
    x.family = family;
    x.emblem = emblem;
    x.level = level;
    x.rank = rank;
    x.badge = badge;
    x.badge2 = badge2;
    return x;
}

// Lookups match the key, so it keeps its odd spelling ("Governement Center", "Mysticim", "Hero
// Persues") while the label shows the usual one; changing a key breaks the alias that points at
// it. Keys must be unique, trailing spaces included, because a repeated one would take over the
// earlier row's place in the index. This function must not call findSubject() or index(): both
// would come back to subjects() while its table is still being built.
std::vector<Subject> makeSubjects()
{
    const char* same = nullptr;
    // Level picks the look of a shared emblem and rank the place in an upgrade line, and the two
    // part where a line changes emblem: the three swordsmen are sword levels 0, 1, 2 with ranks 0,
    // 1, 2, then Legion has its own emblem at level 0 but rank 3. Heroes and cheat units borrow a
    // unit's level and keep rank 0, so Caesar is a level 2 horse like the Cataphract, without its
    // rank of 2. Technologies show their building; badges tell them apart, and rank separates
    // those with the same badges.
    return {
        // Ages.
        s("Stone Age", same, F::Age, E::Flint),
        s("Tool Age", same, F::Age, E::Hammer),
        s("Bronze Age", same, F::Age, E::Helmet),
        s("Iron Age", same, F::Age, E::CrossedSwords),
        // Buildings and towers.
        s("Academy", same, F::Building, E::Academy),
        s("Archery Range", same, F::Building, E::ArcheryRange),
        s("Barracks", same, F::Building, E::Barracks),
        s("Dock", same, F::Building, E::Dock),
        s("Farm", same, F::Building, E::Farm),
        s("Fortification", same, F::Building, E::Wall, 2, 2),
        s("Governement Center", "Government Center", F::Building, E::GovernmentCenter),
        s("Granary", same, F::Building, E::Granary),
        s("House", same, F::Building, E::House),
        s("Market", same, F::Building, E::Market),
        s("Medium Wall", same, F::Building, E::Wall, 1, 1),
        s("Siege Workshop", same, F::Building, E::SiegeWorkshop),
        s("Small Wall", same, F::Building, E::Wall, 0, 0),
        s("Stable", same, F::Building, E::Stable),
        s("Storage Pit", same, F::Building, E::StoragePit),
        s("Temple", same, F::Building, E::Temple),
        s("Towncenter", "Town Center", F::Building, E::TownCenter),
        s("Wonder", same, F::Building, E::Wonder),
        s("Ballista Tower", same, F::Building, E::Tower, 3, 3),
        s("Guard Tower", same, F::Building, E::Tower, 2, 2),
        s("Sentry Tower", same, F::Building, E::Tower, 1, 1),
        s("Watch Tower", same, F::Building, E::Tower, 0, 0),
        // Market technologies.
        s("Artisanship", same, F::Technology, E::Market, 0, 1, E::Log),
        s("Coinage", same, F::Technology, E::Market, 0, 0, E::Coin),
        s("Craftsmanship", same, F::Technology, E::Market, 0, 2, E::Log),
        s("Domestication", same, F::Technology, E::Market, 0, 0, E::Wheat),
        s("Gold Mining", same, F::Technology, E::Market, 0, 0, E::GoldNugget),
        s("Irrigation", same, F::Technology, E::Market, 0, 2, E::WaterDrop),
        s("Plow", same, F::Technology, E::Market, 0, 1, E::Plow),
        s("Siegecraft", same, F::Technology, E::Market, 0, 0, E::StoneThrower),
        s("Stone Mining", same, F::Technology, E::Market, 0, 0, E::StoneBlock),
        s("Wheel", same, F::Technology, E::Market, 0, 0, E::Wheel),
        s("Wood Working", "Woodworking", F::Technology, E::Market, 0, 0, E::Log),
        // Government Center technologies.
        s("Alchemy", same, F::Technology, E::GovernmentCenter, 0, 0, E::Flask),
        s("Architecture", same, F::Technology, E::GovernmentCenter, 0, 0, E::Column),
        s("Aristocracy", same, F::Technology, E::GovernmentCenter, 0, 0, E::Laurel),
        s("Ballistics", same, F::Technology, E::GovernmentCenter, 0, 0, E::Arc),
        s("Engineering", same, F::Technology, E::GovernmentCenter, 0, 0, E::Gear),
        s("Nobility", same, F::Technology, E::GovernmentCenter, 0, 0, E::Crown),
        s("Writing", same, F::Technology, E::GovernmentCenter, 0, 0, E::Scroll),
        // Temple technologies.
        s("Afterlife", same, F::Technology, E::Temple, 0, 0, E::Ankh),
        s("Astrology", same, F::Technology, E::Temple, 0, 0, E::Star),
        s("Fanaticism", same, F::Technology, E::Temple, 0, 0, E::Flame),
        s("Jihad", same, F::Technology, E::Temple, 0, 0, E::CrossedSwords),
        s("Monotheism", same, F::Technology, E::Temple, 0, 0, E::Sun),
        s("Mysticim", "Mysticism", F::Technology, E::Temple, 0, 0, E::Eye),
        s("Polytheism", same, F::Technology, E::Temple, 0, 0, E::Lightning),
        // Storage Pit technologies.
        s("Bronze Shield", same, F::Technology, E::StoragePit, 0, 0, E::RoundShield),
        s("Chain Mail", same, F::Technology, E::StoragePit, 0, 2, E::Armour),
        s("Chain Mail Archers", same, F::Technology, E::StoragePit, 0, 2, E::Armour, E::Bow),
        s("Chain Mail Cavalry", same, F::Technology, E::StoragePit, 0, 2, E::Armour, E::Horse),
        s("Chain Mail Infantry", same, F::Technology, E::StoragePit, 0, 2, E::Armour, E::Sword),
        s("Iron Shield", same, F::Technology, E::StoragePit, 0, 1, E::Shield),
        s("Leather Armor Archers", same, F::Technology, E::StoragePit, 0, 0, E::Armour, E::Bow),
        s("Leather Armor Cavalry", same, F::Technology, E::StoragePit, 0, 0, E::Armour, E::Horse),
        s("Leather Armor Infantry", same, F::Technology, E::StoragePit, 0, 0, E::Armour, E::Sword),
        s("Metal Working", "Metalworking", F::Technology, E::StoragePit, 0, 1, E::Sword),
        s("Metallurgy", same, F::Technology, E::StoragePit, 0, 2, E::Sword),
        s("Scale Armor Archers", same, F::Technology, E::StoragePit, 0, 1, E::Armour, E::Bow),
        s("Scale Armor Cavalry", same, F::Technology, E::StoragePit, 0, 1, E::Armour, E::Horse),
        s("Scale Armor Infantry", same, F::Technology, E::StoragePit, 0, 1, E::Armour, E::Sword),
        s("Tool Working", "Toolworking", F::Technology, E::StoragePit, 0, 0, E::Sword),
        // Rise of Rome technologies.
        s("Logistics", same, F::Technology, E::GovernmentCenter, 0, 0, E::Cart),
        s("Martyrdom", same, F::Technology, E::Temple, 0, 0, E::Halo),
        s("Medicine", same, F::Technology, E::Temple, 0, 0, E::HealCross),
        s("Tower Shield", same, F::Technology, E::StoragePit, 0, 2, E::TowerShieldSign),
        // Infantry.
        s("Axeman", same, F::Infantry, E::Axe, 0, 1),
        s("Broad Swordsman", same, F::Infantry, E::Sword, 1, 1),
        s("Centurion", same, F::Infantry, E::Centurion, 0, 2),
        s("Clubman", same, F::Infantry, E::Club, 0, 0),
        s("Hoplite", same, F::Infantry, E::Hoplite, 0, 0),
        s("Legion", same, F::Infantry, E::Legion, 0, 3),
        s("Long Swordsman", same, F::Infantry, E::Sword, 2, 2),
        s("Phalanx", same, F::Infantry, E::Phalanx, 0, 1),
        s("Short Swordsman", same, F::Infantry, E::Sword, 0, 0),
        // Archers.
        s("Bowman", same, F::Archer, E::Bow, 0, 0),
        s("Chariot Archer", same, F::Archer, E::Chariot, 0, 0, E::Bow),
        s("Composite Bowman", same, F::Archer, E::CompositeBow, 0, 2),
        s("Elephant Archer", same, F::Archer, E::Elephant, 0, 0, E::Bow),
        s("Heavy Horse Archer", same, F::Archer, E::Horse, 1, 1, E::Bow),
        s("Horse Archer", same, F::Archer, E::Horse, 0, 0, E::Bow),
        s("Improved Bowman", same, F::Archer, E::Bow, 0, 1),
        // Cavalry.
        s("Camel Rider", same, F::Cavalry, E::Camel),
        s("Cataphract", same, F::Cavalry, E::Horse, 2, 2),
        s("Cavalry", same, F::Cavalry, E::Horse, 0, 0),
        s("Chariot", same, F::Cavalry, E::Chariot, 0, 0),
        s("Heavy Cavalry", same, F::Cavalry, E::Horse, 1, 1),
        s("Scout", same, F::Cavalry, E::ScoutHorse),
        s("Scythe Chariot", same, F::Cavalry, E::ScytheChariot, 0, 1),
        s("War Elephant", same, F::Cavalry, E::Elephant, 0, 0),
        s("Armored Elephant", same, F::Cavalry, E::ArmoredElephant, 0, 1),
        // Siege weapons.
        s("Ballista", same, F::Siege, E::Ballista, 0, 0),
        s("Catapult", same, F::Siege, E::Catapult, 0, 1),
        s("Heavy Catapult", same, F::Siege, E::Catapult, 1, 2),
        s("Helepolis", same, F::Siege, E::Helepolis, 0, 1),
        s("Stone Thrower", same, F::Siege, E::StoneThrower, 0, 0),
        // Ships.
        s("Catapult Trireme", same, F::Ship, E::CatapultTrireme, 0, 2),
        s("Juggernaught", same, F::Ship, E::Juggernaught, 0, 3),
        s("Scout Ship", same, F::Ship, E::ScoutShip, 0, 0),
        s("Trireme", same, F::Ship, E::Trireme, 0, 2),
        s("War Galley", same, F::Ship, E::WarGalley, 0, 1),
        s("Fishing Boat", same, F::Ship, E::FishingBoat, 0, 0),
        s("Fishing Ship", same, F::Ship, E::FishingBoat, 1, 1),
        s("Merchant Ship", same, F::Ship, E::TradeBoat, 1, 1),
        s("Trade Boat", same, F::Ship, E::TradeBoat, 0, 0),
        s("Fire Galley", same, F::Ship, E::FireGalley),
        s("Heavy Transport", same, F::Ship, E::Transport, 1, 1),
        s("Light Transport", same, F::Ship, E::Transport, 0, 0),
        // Special units.
        s("Priest", same, F::Special, E::Priest),
        s("Slinger", same, F::Archer, E::Sling),
        s("Villager", same, F::Special, E::Villager),
        // Heroes.
        s("Cleopatra's Barge", same, F::Hero, E::WarGalley, 0, 0, E::Laurel),
        s("Hero Alexander", "Alexander", F::Hero, E::Horse, 1, 0, E::Laurel),
        s("Hero Amon Ra", "Amon Ra", F::Hero, E::Priest, 0, 0, E::Laurel),
        s("Hero Archimedes", "Archimedes", F::Hero, E::Priest, 0, 0, E::Laurel),
        s("Hero Caesar", "Caesar", F::Hero, E::Horse, 2, 0, E::Laurel),
        s("Hero Corlis", "Corlis", F::Hero, E::Villager, 0, 0, E::Laurel),
        s("Hero Hannibal", "Hannibal", F::Hero, E::Elephant, 0, 0, E::Laurel),
        s("Hero Hector", "Hector", F::Hero, E::Horse, 1, 0, E::Laurel),
        s("Hero Hersifon", "Hersifon", F::Hero, E::Villager, 0, 0, E::Laurel),
        s("Hero Jason", "Jason", F::Hero, E::Sword, 1, 0, E::Laurel),
        s("Hero Mark Antony", "Mark Antony", F::Hero, E::Sword, 1, 0, E::Laurel),
        s("Hero Mor Havoc", "Mor Havoc", F::Hero, E::Priest, 0, 0, E::Laurel),
        s("Hero Persues", "Perseus", F::Hero, E::CompositeBow, 0, 0, E::Laurel),
        s("Hero Scipio", "Scipio", F::Hero, E::Horse, 2, 0, E::Laurel),
        s("Hero Tiberius", "Tiberius", F::Hero, E::Chariot, 0, 0, E::Laurel),
        s("Hero Vercingetorix", "Vercingetorix", F::Hero, E::Horse, 1, 0, E::Laurel),
        s("Hero Xerxes", "Xerxes", F::Hero, E::Sword, 1, 0, E::Laurel),
        s("Invisible Demon", same, F::Hero, E::Horse, 1, 0, E::Laurel),
        s("Mercenary", same, F::Hero, E::Horse, 1, 0, E::Laurel),
        s("Mirror Tower", same, F::Hero, E::Tower, 3, 0, E::Laurel),
        s("Raft", same, F::Hero, E::Transport, 0, 0, E::Laurel),
        s("Zenobia's Tower", same, F::Hero, E::Tower, 2, 0, E::Laurel),
        // Cheat units (keys with a trailing space are cheat units of their own).
        s("Baby Prez", same, F::Cheat, E::Baby, 0, 0, E::Lightning),
        s("Big Bertha", same, F::Cheat, E::Catapult, 1, 0, E::Lightning),
        s("Dunmore's Other Z", same, F::Cheat, E::RocketCar, 0, 0, E::Lightning),
        s("Dunmore's_Z", "Dunmore's Z", F::Cheat, E::RocketCar, 0, 0, E::Lightning),
        s("Flying Dutchman", same, F::Cheat, E::Juggernaught, 0, 0, E::Lightning),
        s("Helepolis ", "Helepolis (ICBM)", F::Cheat, E::Helepolis, 0, 0, E::Lightning),
        s("Nuke Trooper", same, F::Cheat, E::NukeTrooper, 0, 0, E::Lightning),
        s("Nuke Trooper ", "Nuke Trooper (E=MC2)", F::Cheat, E::NukeTrooper, 0, 0, E::Lightning),
        s("Priest ", "Priest (Hoyohoyo)", F::Cheat, E::Priest, 0, 0, E::Lightning),
        s("Saint Francis", same, F::Cheat, E::Priest, 0, 0, E::Lightning),
        s("Zug 209", same, F::Cheat, E::Robot, 0, 0, E::Lightning),
    };
}

// Other names by which callers may ask for a subject (tooltips with their
// own spelling, routine names, the game's usual spelling).
const char* const kAliases[][2] = {
    {"Town Center", "Towncenter"},
    {"Government Center", "Governement Center"},
    {"Leather Armor Archer", "Leather Armor Archers"},
    {"Scale Armor Archer", "Scale Armor Archers"},
    {"Chain Mail Archer", "Chain Mail Archers"},
    {"Bronze Shield Research)", "Bronze Shield"},
    {"Craftmanship", "Craftsmanship"},
    {"Fanactism", "Fanaticism"},
    {"Mysticism", "Mysticim"},
    {"The Wheel", "Wheel"},
    {"Woodworking", "Wood Working"},
    {"Metalworking", "Metal Working"},
    {"Toolworking", "Tool Working"},
    {"Juggernaut", "Juggernaught"},
    {"Hero Perseus", "Hero Persues"},
    {"HeroCleopatrasBarge", "Cleopatra's Barge"},
    {"HeroInvisibleDemon", "Invisible Demon"},
    {"HeroMercenary", "Mercenary"},
    {"HeroMirrorTower", "Mirror Tower"},
    {"HeroRaft", "Raft"},
    {"HeroZenobiasTower", "Zenobia's Tower"},
    {"CheatPow", "Baby Prez"},
    {"CheatBigBertha", "Big Bertha"},
    {"CheatBigMomma", "Dunmore's Other Z"},
    {"CheatBigdaddy", "Dunmore's_Z"},
    {"CheatFlyingDutchman", "Flying Dutchman"},
    {"CheatICBM", "Helepolis "},
    {"CheatPhotonMan", "Nuke Trooper"},
    {"CheatEMC2Trooper", "Nuke Trooper "},
    {"CheatHoyohoyo", "Priest "},
    {"CheatConvertThis", "Saint Francis"},
    {"CheatStormbilly", "Zug 209"},
};

// Lower case, letters and digits only, a bracketed remark dropped.
QString normalised(const QString& name)
{
    // Turns "Phalanx (Upgrade)" into "phalanx", "Cleopatra's Barge" into "cleopatrasbarge", and
    // both "Wood Working" and "WoodWorking" into "woodworking". Names stored in the loose map and
    // names looked up there must both pass through here, or they would not meet.
    QString n = name;
    const int bracket = n.indexOf(u'(');
    if (bracket > 0)
        n.truncate(bracket);
    QString out;
    for (QChar c : n)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

// Both maps give a position in subjects(), not a pointer or a copy. The first holds the keys as
// written, the second the normalised spellings of keys and aliases.
struct Index {
    QHash<QString, int> exact;
    QHash<QString, int> loose;
};

// The lambda fills the maps on the first call, and they are only read afterwards. C++ sets up a
// local static once even when several threads arrive together. That first call also builds the
// subject table if nothing has asked for it yet.
const Index& index()
{
    static const Index idx = [] {
        Index i;
        const auto& all = subjects();
        for (int k = 0; k < int(all.size()); ++k) {
            i.exact.insert(all[size_t(k)].key, k);
            // Keys with a trailing space differ from their unit only by it:
            // they are found by their exact key or an alias.
            if (!all[size_t(k)].key.endsWith(u' '))
                i.loose.insert(normalised(all[size_t(k)].key), k);
        }
        // Aliases come after the keys because each is resolved through the finished exact map. An
        // alias that simplifies to the same text as a key overrides it, which changes nothing
        // where both lead to the same row, as with "Woodworking" and "Wood Working". The cheat
        // units skipped above get their loose names here: "CheatICBM" leads to "Helepolis " with
        // its space.
        for (const auto& a : kAliases) {
            const int k = i.exact.value(QString::fromUtf8(a[1]), -1);
            // An alias whose second column is not a key exactly, down to letter case and trailing
            // space, is left out silently, and the name stays unknown.
            if (k >= 0)
                i.loose.insert(normalised(QString::fromUtf8(a[0])), k);
        }
        return i;
    }();
    return idx;
}

// Looks for the pattern anywhere in the text, inside longer words too, so "ship" also matches
// "warship"; a word's end has to be asked for with \b. The text must already be in lower case, as
// the match respects case and the patterns are written that way.
bool hasWord(const QString& lower, const char* pattern)
{
    return lower.contains(QRegularExpression(QString::fromUtf8(pattern)));
}

} // namespace

// Makes the table on the first call and hands out the same one from then on. It is const and lives
// until the program ends, so pointers into it may be kept.
const std::vector<Subject>& subjects()
{
    static const std::vector<Subject> all = makeSubjects();
    return all;
}

// The result points into the shared table, so the caller must not delete it. Labels are not
// searched: "Alexander", the label of "Hero Alexander", gives nullptr.
const Subject* findSubject(const QString& name)
{
    const Index& idx = index();
    // The exact try has to come first: "Helepolis " with its space is the cheat unit, but
    // simplified it becomes "helepolis", which is the siege weapon. A miss is -1 because 0 is a
    // valid position.
    int k = idx.exact.value(name, -1);
    if (k < 0)
        k = idx.loose.value(normalised(name), -1);
    return k < 0 ? nullptr : &subjects()[size_t(k)];
}

// Returns a copy, so a caller may alter the subject without touching the table.
Subject subjectFor(const QString& name)
{
    if (const Subject* known = findSubject(name))
        return *known;
    Subject x;
    // The key stays as given, brackets and all, while the label loses the remark and surplus
    // spaces: "Great  Hall (Upgrade)" is shown as "Great Hall".
    x.key = name;
    QString label = name;
    const int bracket = label.indexOf(u'(');
    if (bracket > 0)
        label.truncate(bracket);
    x.label = label.simplified();
    // The guess reads the whole name, bracketed remark included, and the first matching test
    // decides. Order matters because a name can hold several of these words: "Heavy Guard Tower"
    // has to meet tower before guard, and an unlisted scout ship has to meet ship before scout.
    const QString l = name.toLower();
    if (hasWord(l, "tower")) {
        x.family = Family::Building, x.emblem = Emblem::Tower, x.level = 1;
    } else if (hasWord(l, "wall|fort")) {
        x.family = Family::Building, x.emblem = Emblem::Wall, x.level = 1;
    } else if (hasWord(l, "ship|boat|galley|trireme|transport|barge|raft")) {
        x.family = Family::Ship, x.emblem = Emblem::WarGalley;
    } else if (hasWord(l, "archer|bow|sling")) {
        // Tested before elephant, chariot and horse, so an unlisted "Heavy Chariot Archer" counts
        // as an archer and takes the bow. The listed mounted archers show the mount instead, with
        // the bow as badge.
        x.family = Family::Archer, x.emblem = Emblem::Bow;
    } else if (hasWord(l, "elephant")) {
        x.family = Family::Cavalry, x.emblem = Emblem::Elephant;
    } else if (hasWord(l, "chariot")) {
        x.family = Family::Cavalry, x.emblem = Emblem::Chariot;
    } else if (hasWord(l, "cavalry|horse|rider|camel|scout|knight")) {
        x.family = Family::Cavalry, x.emblem = Emblem::Horse;
    } else if (hasWord(l, "catapult|ballista|ram|siege|thrower")) {
        x.family = Family::Siege, x.emblem = Emblem::Catapult;
    } else if (hasWord(l, "hero|king|queen")) {
        // The listed heroes borrow the emblem of a unit or tower. A hero known only by a word in
        // its name has none to borrow, so it gets the bust, with the same laurel badge.
        x.family = Family::Hero, x.emblem = Emblem::HeroBust, x.badge = Emblem::Laurel;
    } else if (hasWord(l, "priest|monk|saint")) {
        x.family = Family::Special, x.emblem = Emblem::Priest;
    } else if (hasWord(l, "villager|peasant|worker")) {
        x.family = Family::Special, x.emblem = Emblem::Villager;
    } else if (hasWord(l, "sword|man\\b|men\\b|soldier|legion|hoplite|phalanx|infantry|guard")) {
        x.family = Family::Infantry, x.emblem = Emblem::Sword;
    } else if (hasWord(l, "age\\b")) {
        x.family = Family::Age, x.emblem = Emblem::Flint;
    } else if (hasWord(l, "center|centre|house|temple|market|granary|pit|dock|stable|range|barracks|academy|"
                          "workshop|wonder|building")) {
        x.family = Family::Building, x.emblem = Emblem::House;
    } else {
        // Names that match nothing count as technologies, so the result never keeps the
        // Family::Other that a fresh Subject starts with.
        x.family = Family::Technology, x.emblem = Emblem::Scroll;
    }
    return x;
}

// The parameter hides the function index() in here. Numbers outside 0 to 3 give a null string
// instead of reading past the array.
QString ageName(int index)
{
    static const char* const names[] = {"Stone Age", "Tool Age", "Bronze Age", "Iron Age"};
    return (index >= 0 && index < 4) ? QString::fromUtf8(names[index]) : QString();
}

} // namespace tw::art

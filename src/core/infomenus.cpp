/*
 * Answers questions about a unit, building or technology by its label: speed class, exact speed,
 * special facts, attack rate and picture file. Apart from the exact speed sentence, the answers
 * come from constant tables whose keys are compared exactly, letter case and trailing spaces
 * included. The first row that holds the key ends a search, so a key repeated in a later row of
 * the same table would have no effect. Where a table has exceptions by civilization, the row is
 * found first and the civilization then alters its text or rate.
 */
#include "infomenus.h"

#include <QStringList>

#include <vector>

namespace tw::info {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Goes through the n keys one by one. QLatin1String reads each byte as one character, so a key
// with an accented letter saved as UTF-8 would not match; keep the keys plain ASCII.
bool listed(const char* const* keys, std::size_t n, const QString& key)
{
    for (std::size_t i = 0; i < n; ++i)
        if (key == QLatin1String(keys[i]))
            return true;
    return false;
}

// Deduces the length from the array itself, so a key can be added to a fixed list without a count
// to update. The three-argument call inside goes to the pointer version above.
template <std::size_t N>
bool listed(const char* const (&keys)[N], const QString& key)
{
    return listed(keys, N, key);
}

// ------------------------------------------------------------ special facts

struct CivText {
    const char* civ;
    const char* text;
    bool appended;  // after CR LF, else in place of the text
};

// The keys of a row share one text. byCiv defaults to empty, so a row without exceptions leaves it
// out. The pointers refer to string literals, which live as long as the program, so nothing here
// has to be freed.
struct SpecialRow {
    std::vector<const char*> keys;
    const char* text;
    std::vector<CivText> byCiv = {};
};

// Builds the table on the first call and hands out a reference to the same one afterwards. The
// language makes sure a local static is initialized once, even if several threads arrive together.
const std::vector<SpecialRow>& specialRows()
{
    static const std::vector<SpecialRow> rows = {
        {{"Cavalry", "Heavy Cavalry"}, "+5 attack vs. infantry."},
        {{"Cataphract"}, "+5 attack vs. infantry; Required for upgrade: Metallurgy (Storage Pit)"},
        {{"Trireme"}, "Fire rate once / 2 sec."},
        {{"Catapult Trireme"}, "Fire rate once / 5 sec; small damage area."},
        {{"Juggernaught"},
         "Fire rate once / 5 sec; medium damage area. Required for upgrade: Egineering (Governement Center)"},
        {{"Horse Archer"}, "+2 armor vs missile weapons, ballista, helepolis."},
        {{"Heavy Horse Archer"},
         "+2 armor vs missile weapons, ballista, helepolis. Required for upgrade: Chain Mail Archer (Storage Pit)"},
        {{"Chariot"}, "High resistance to conversion (8X); double attack vs Priest (+7). Required: The Wheel (Market)"},
        {{"Chariot Archer"},
         "High resistance to conversion (8X); triple attack vs Priest (+8). Required: The Wheel (Market)"},
        {{"Centurion"}, "Required for upgrade: Aristocracy. (Governement Center)"},
        {{"War Elephant"}, "Trample damage to adjacent units; attack strenght not upgradable."},
        {{"Catapult"}, "Fire rate once / 5 sec; medium damage area; minimum range 2."},
        {{"Heavy Catapult"},
         "Fire rate once / 5 sec; large damage area; minimum range 2. Required for upgrade: Siegecraft (Market)"},
        {{"Ballista"}, "Fire rate once / 3 sec; minimum range 3."},
        {{"Helepolis"}, "Fire rate once / 1.5 sec; minimum range 3. Required for upgrade: Craftsmanship (Market)"},
        {{"Legion"}, "Required for upgrade: Fanactism. (Temple)"},
        {{"Guard Tower"}, "Fire rate once / 1.5 sec."},
        {{"Ballista Tower"}, "Fire rate once / 3 sec. Required for upgrade: Ballistics (Governement Center)"},
        {{"Stone Thrower"}, "Fire rate once/5 sec; small damage area; minimum range 2."},
        {{"Chain Mail Archers", "Chain Mail"}, "Chain Mail Archers is required for Heavy Horse Archer"},
        {{"Craftsmanship"}, "Crafsmanship is required for Helepolis"},
        {{"Siegecraft"}, "Siegecraft is required for Heavy Catapult"},
        {{"Fanaticism"}, "Fanactism is required for Legion"},
        {{"Metallurgy"}, "Metallurgy is required for Cataphract"},
        {{"Aristocracy"}, "Aristocracy is required for Centurion"},
        {{"Ballistics"}, "Balistics is required for Ballista Tower"},
        {{"Engineering"}, "Engineering is required for Juggernaught"},
        {{"Fishing Boat"},
         "The Fishing Boat lets you bring up to 15 fish to your dock to increase your stockpile of food."},
        {{"Fishing Ship"},
         "The Fishing Ship lets you bring up to 20 fish to your dock to increase your stockpile of food."},
        {{"Trade Boat"},
         "The Trade Boat lets you trade with other civilizations to increase your stockpile of gold. (Also see "
         "'Trading' in the strategy section)",
         {{"Palmyran", "Gold returned from Palmyran trade routes is doubled.", true}}},
        {{"Merchant Ship"},
         "The Merchant Ship lets you trade with other civilizations to increase your stockpile of gold. (Also see "
         "'Trading' in the strategy section)",
         {{"Palmyran", "Gold returned from Palmyran trade routes is doubled.", true}}},
        {{"Light Transport"},
         "The Light Transport lets you transport up to five villagers, military units, or Artifacts across water."},
        {{"Heavy Transport"},
         "The Heavy Transport lets you transport up to ten villagers, military units, or Artifacts across water."},
        {{"Iron Shield"}, "Required for Armored Elephant."},
        {{"Nobility"}, "Required for Scythe Chariot."},
        {{"Slinger"}, "+2 attack vs archers; increased attack vs walls and towers."},
        {{"Camel Rider"}, "+8 attacks vs cavalry and horse archers; +4 attacks vs chariots."},
        {{"Scythe Chariot"},
         "High resistance to conversion (8X); double attack vs Priests (+9). Wheels damage adjacent units. Required "
         "for upgrade: Nobility (Governement Center)"},
        {{"Armored Elephant"},
         "Trample damage to adjacent units; attack strenght not upgradable. Increased attack vs walls and towers. "
         "Required for upgrade: Iron Shield (Storage Pit)"},
        {{"Fire Galley"}, "+5 damage from Ballista, Helepolis. +10 damage from other siege weapons."},
        {{"Farm"},
         "A farm contains 250 food with can be gathered by villagers at a fixed gathering speed.",
         {{"Sumerian", "A Sumerian farm contains 500 food with can be gathered by villagers at a fixed gathering "
                       "speed.",
           false},
          {"Minoan", "A Minoan farm contains 310 food with can be gathered by villagers at a fixed gathering speed.",
           false}}},
        {{"Market"}, "A market is required for tributing."},
        {{"House", "Towncenter"}, "Increases the population capacity with 4."},
    };
    return rows;
}

// ------------------------------------------------------------ attack rates

struct RateRow {
    std::vector<const char*> keys;
    const char* rate;
    const char* civ = nullptr;  // the exception's civilization
    // Goes with civ: attackRateLine reads it once civ has matched, so a row that names a
    // civilization has to give its rate too.
    const char* civRate = nullptr;
};

const std::vector<RateRow>& rateRows()
{
    // Units share a row only if both the normal rate and the exception are the same. Bowman
    // therefore stands apart from the other archers: the Assyrian rate is 1.10 for both rows, but
    // the normal one is 1.40 against 1.50.
    static const std::vector<RateRow> rows = {
        {{"Fire Galley"}, "1.00", "Carthaginian", "0.??"},
        {{"Villager", "Hoplite", "Phalanx", "Centurion", "Helepolis", "Priest", "Priest ", "Scout Ship", "Watch Tower",
          "Sentry Tower", "Guard Tower", "Cavalry", "Heavy Cavalry", "Cataphract", "War Elephant", "Armored Elephant",
          "Camel Rider", "Chariot", "Scythe Chariot", "Clubman", "Axeman", "Slinger", "Scout", "Helepolis "},
         "1.50"},
        {{"Short Swordsman", "Broad Swordsman", "Long Swordsman", "Legion"}, "1.50", "Roman", "1.00"},
        {{"Bowman"}, "1.40", "Assyrian", "1.10"},
        {{"Chariot Archer", "Improved Bowman", "Composite Bowman", "Horse Archer", "Heavy Horse Archer",
          "Elephant Archer"},
         "1.50", "Assyrian", "1.10"},
        {{"War Galley"}, "1.70"},
        {{"Trireme"}, "1.80"},
        {{"Ballista", "Ballista Tower"}, "3.00"},
        {{"Stone Thrower", "Catapult", "Heavy Catapult", "Big Bertha"}, "5.00", "Sumerian", "3.30"},
        {{"Catapult Trireme", "Juggernaught", "Flying Dutchman"}, "5.00", "Phoenician", "3.00"},
    };
    return rows;
}

// Passes a vector on to the pointer version. An empty vector has size 0, so nothing is read and
// the answer is false.
bool hasKey(const std::vector<const char*>& keys, const QString& key)
{
    return listed(keys.data(), keys.size(), key);
}

} // namespace

// Tries the slow, medium and fast lists in turn. No label stands in two of them, so the order of
// the tests doesn't affect the result; keep it that way when moving a unit to another class.
QString speedClass(const QString& label)
{
    static const char* const slow[] = {"Hoplite",   "Phalanx",        "Centurion", "Elephant Archer",
                                       "War Elephant", "Catapult",    "Heavy Catapult", "Ballista",
                                       "Helepolis", "Stone Thrower",  "Priest",    "Armored Elephant"};
    static const char* const medium[] = {"Improved Bowman", "Composite Bowman", "Legion",       "Long Swordsman",
                                         "Broad Swordsman", "Clubman",          "Axeman",       "Short Swordsman",
                                         "Bowman",          "Villager",         "Fishing Boat", "Light Transport",
                                         "Slinger"};
    static const char* const fast[] = {"Chariot Archer", "Horse Archer",    "Heavy Horse Archer", "Scout",
                                       "Chariot",        "Cavalry",         "Heavy Cavalry",      "Cataphract",
                                       "Fishing Ship",   "Trade Boat",      "Merchant Ship",      "Heavy Transport",
                                       "Scout Ship",     "War Galley",      "Trireme",            "Catapult Trireme",
                                       "Juggernaught",   "Camel Rider",     "Scythe Chariot",     "Fire Galley"};
    if (listed(slow, label))
        return QStringLiteral("Slow Speed Unit");
    if (listed(medium, label))
        return QStringLiteral("Medium Speed Unit");
    if (listed(fast, label))
        return QStringLiteral("Fast Speed Unit");
    // A label in none of the lists, such as "Market", gives an empty string.
    return {};
}

// Chooses between three sentence forms by label: the villager, the three units with an Aristocracy
// speed, and everything else. The speeds are inserted as the caller wrote them, with no check that
// they are numbers. There is no empty result: an unknown label falls through to the last form.
QString exactSpeedMessage(const QString& label, const QString& subject, const QString& civ,
                          const QString& exactSpeed, const QString& exactSpeed2)
{
    if (label == u"Villager") {
        // The villager's speeds are fixed in the text, and exactSpeed and exactSpeed2 are ignored.
        // The upgrades add up: the Wheel gives 0.7 and Jihad 0.3, so 1.3 becomes 2.0, 1.6 or, with
        // both, 2.3, and the ordinary 1.1 becomes 1.8, 1.4 or 2.1. Changing a base speed means
        // changing all four figures.
        if (civ == u"Assyrian" || civ == u"Yamato")
            return QStringLiteral("Exact speed of a ") + civ +
                   QStringLiteral(" villager is 1.3 tiles per second. The Wheel increases movement rate to 2.0 tiles "
                                  "per second.") +
                   kCrLf + QStringLiteral("Jihad increases its movement rate to 1.6 tiles per second. With both the "
                                          "Wheel and Jihad a ") +
                   civ + QStringLiteral(" villager moves at 2.3 tiles per second.");
        return QStringLiteral("Exact speed of a villager is 1.1 tiles per second. The Wheel increases movement rate "
                              "to 1.8 tiles per second.") +
               kCrLf +
               QStringLiteral("Jihad increases its movement rate to 1.4 tiles per second. With both the Wheel and "
                              "Jihad a villager moves at 2.1 tiles per second.");
    }
    if (label == u"Hoplite" || label == u"Centurion" || label == u"Phalanx") {
        // Names the unit by label, not by subject, and mentions no civilization but Greek: a Roman
        // Hoplite is described simply as "a Hoplite".
        const QString who = civ == u"Greek" ? QStringLiteral("Greek ") + label : label;
        return QStringLiteral("Exact speed of a ") + who + QStringLiteral(" is ") + exactSpeed +
               QStringLiteral(" tiles per second. With the Aristocracy upgrade, a ") + who +
               QStringLiteral(" moves at ") + exactSpeed2 + QStringLiteral(" tiles per second.");
    }
    // Gaia stands for no particular civilization and is left out. Roman with "Legion" gives "Roman
    // Legion", Gaia just "Legion".
    const QString who = civ == u"Gaia" ? subject : civ + u' ' + subject;
    return QStringLiteral("Exact speed of a ") + who + QStringLiteral(" is ") + exactSpeed +
           QStringLiteral(" tiles per second.");
}

// Finds the row for the subject, then lets the civilization add to its text or replace it. A
// subject without a row gives nullopt, which keeps "no facts" distinct from a text.
std::optional<QString> specialFacts(const QString& subject, const QString& civ)
{
    for (const SpecialRow& row : specialRows()) {
        if (!hasKey(row.keys, subject))
            continue;
        QString text = QString::fromUtf8(row.text);
        // Looks at all the exceptions without stopping, so each civilization should occur once in
        // a row. Trade Boat for Palmyran gives the trade text, a line break and the sentence about
        // doubled gold; Farm for Sumerian gives the 500 food text alone, since that entry replaces
        // the general one.
        for (const CivText& c : row.byCiv)
            if (civ == QLatin1String(c.civ))
                text = c.appended ? text + kCrLf + QString::fromUtf8(c.text) : QString::fromUtf8(c.text);
        return text;
    }
    return std::nullopt;
}

// Counts rows, not keys: "House" and "Towncenter" share a row and count as one.
int specialFactRowCount()
{
    return int(specialRows().size());
}

QString attackRateLine(const QString& subject, const QString& civ)
{
    for (const RateRow& row : rateRows()) {
        if (!hasKey(row.keys, subject))
            continue;
        // The test for a null civ has to come first, as rows without an exception leave it null.
        // Legion gives 1.00 for Roman and 1.50 for any other civilization.
        const char* rate = row.civ && civ == QLatin1String(row.civ) ? row.civRate : row.rate;
        // The civilization is put into the line whether or not it changes the rate.
        return QStringLiteral("A ") + civ + u' ' + subject + QStringLiteral(" attacks ones every ") +
               QLatin1String(rate) + QStringLiteral(" seconds");
    }
    // A subject without a rate, such as "Market", gives an empty string rather than a sentence
    // with a gap.
    return {};
}

// Gives the picture's path from the first entry that holds the label. The path starts with a
// backslash, so a folder name put in front of it needs no separator of its own.
QString buildingPictureFile(const QString& label)
{
    // Labels drawn in one picture share an entry: the four towers lead to towers.gif, and the
    // fortification and both walls to wall.gif. The array is built once, on the first call.
    static const std::pair<std::vector<const char*>, const char*> files[] = {
        {{"Market"}, "\\bmps\\market.gif"},
        {{"Governement Center"}, "\\bmps\\gover.gif"},
        {{"Storage Pit"}, "\\bmps\\pit.gif"},
        {{"Granary"}, "\\bmps\\granary.gif"},
        {{"Academy"}, "\\bmps\\academy.gif"},
        {{"Guard Tower", "Ballista Tower", "Sentry Tower", "Watch Tower"}, "\\bmps\\towers.gif"},
        {{"Fortification", "Medium Wall", "Small Wall"}, "\\bmps\\wall.gif"},
        {{"Temple"}, "\\bmps\\temple.gif"},
        {{"Towncenter"}, "\\bmps\\towncenter.gif"},
        {{"Barracks"}, "\\bmps\\barracks.gif"},
        {{"Dock"}, "\\bmps\\dock.gif"},
        {{"Wonder"}, "\\bmps\\wonder.gif"},
        {{"Stable"}, "\\bmps\\stable.gif"},
        {{"Siege Workshop"}, "\\bmps\\siege.gif"},
        {{"Archery Range"}, "\\bmps\\archeryrange.gif"},
    };
    // Binds by reference, so the key vectors aren't copied on each pass.
    for (const auto& [keys, file] : files)
        if (hasKey(keys, label))
            return QString::fromLatin1(file);
    // A label without a picture, such as "House", gives an empty string.
    return {};
}

} // namespace tw::info

// Family notes and the Architecture note of the information window.
#include "subjectrows.h"

namespace tw::info {

namespace {

// Supplies two kinds of fixed prose for the information window: notes shared by a whole family of
// subjects, picked by a short code, and one note about Architecture that needs no code. Each
// family note is a row of this struct in a constant table, and familyNote walks that table and
// turns the matching row into a QString. architectureNote stands apart and reads nothing from the
// table. Nothing here changes at run time, so calls may come in any order and the same code gives
// the same text.
struct Note {
    // Compared whole and with case by familyNote, and read there as Latin-1, so keep codes to
    // plain ASCII.
    const char* code;
    // Decoded as UTF-8 when a note is returned, so a character outside ASCII must be stored as
    // UTF-8 bytes. Line breaks inside a note are written as \r\n, as the X-REJUV row does.
    const char* text;
};

// Each code appears once; of two rows with the same code only the first would ever be returned.
// Rows starting with U- open their text with "Upgrades:" and rows starting with X- do not, but the
// lookup gives the prefix no meaning. A family can have one of each, as X-ARCH and U-ARCH do, and
// these are fetched by two separate calls. Adjacent literals are joined with nothing between them,
// so each piece that runs on must end in its own space.
constexpr Note kFamilyNotes[] = {
    {"U-INF",
     "Upgrades: Toolworking, Metalworking and Metallurgy at the Storage Pit raise its attack; Leather Armor, Scale "
     "Armor and Chain Mail for infantry raise its armor; Bronze Shield and Iron Shield raise its armor against "
     "arrows and other missiles (piercing armor)."},
    {"U-ACAD",
     "Upgrades: Toolworking, Metalworking and Metallurgy raise its attack; Leather Armor, Scale Armor and Chain "
     "Mail for infantry raise its armor; Bronze Shield and Iron Shield raise its piercing armor. Aristocracy at the "
     "Government Center makes it move faster."},
    {"X-SIEGE",
     "Siege weapons attack enemy military units as well as buildings, towers and walls; their heavy shots make "
     "them the tool of choice for breaking into a fortified town."},
    {"U-CATSHIP",
     "Upgrades: Alchemy at the Government Center raises its attack, Ballistics improves its accuracy against moving "
     "targets and Engineering increases its range."},
    {"X-ARCH",
     "Archers shoot at enemy villagers, military units, boats and buildings that come within their range, so they "
     "can fight from behind a wall or a line of infantry."},
    {"U-ARCH",
     "Upgrades: Alchemy raises its attack and Ballistics its accuracy; Leather Armor, Scale Armor and Chain Mail for "
     "archers raise its armor; Woodworking, Artisanship and Craftsmanship at the Market increase its range."},
    {"U-MARCH",
     "Upgrades: Nobility at the Government Center raises its hit points. Alchemy raises its attack and Ballistics "
     "its accuracy; Leather Armor, Scale Armor and Chain Mail for archers raise its armor; Woodworking, Artisanship "
     "and Craftsmanship increase its range."},
    {"U-CAV",
     "Upgrades: Nobility at the Government Center raises its hit points; Toolworking, Metalworking and Metallurgy "
     "raise its attack; Leather Armor, Scale Armor and Chain Mail for cavalry raise its armor."},
    {"X-SCOUTLOS",
     "The Scout sees farther as the ages pass: its line of sight is 10 in the Tool Age, 12 in the Bronze Age and 14 "
     "in the Iron Age."},
    {"U-ELE",
     "Upgrades: only its armor can be improved, by the three cavalry armors of the Storage Pit; no technology "
     "raises its attack."},
    {"X-WAR",
     "War vessels fire at enemy villagers, military units and boats within their range, and can clear a shore of "
     "defenders before a landing."},
    {"U-SHIP",
     "Upgrades: Alchemy raises its attack and Ballistics its accuracy; Woodworking, Artisanship and Craftsmanship at "
     "the Market increase its range."},
    {"U-VILL",
     "Upgrades: Stone Mining makes villagers mine stone faster; Siegecraft raises stone mining again and lets "
     "villagers tear down walls and towers; Gold Mining makes them mine gold faster; the Wheel makes them move "
     "faster; Jihad turns them into much stronger fighters."},
    {"U-PRIEST",
     "Upgrades: Astrology makes conversions faster; Mysticism doubles the priest's hit points; Polytheism makes the "
     "priest move faster; Fanaticism shortens the rest a priest needs after a conversion; Monotheism lets priests "
     "convert enemy priests and buildings; Afterlife increases the conversion range."},
    {"X-REJUV",
     "Priest rejuvination rates:\r\nPriest Rejuvination Rate :49\r\nPriest Rejuvination Rate w/ Fanaticism :29\r\n"
     "Babylonian Priest Rejuvination Rate :37\r\nBabylonain Priest Rejuvination Rate w/ Fanaticism :24"},
    {"X-WALL",
     "Walls are defensive structures built around an empire or around its important places. Villagers and military "
     "units cannot pass a standing wall, but they can attack it; Stone Throwers, Catapults, Heavy Catapults, "
     "Ballistas and the Helepolis are the best weapons for breaking one down."},
    {"X-TOWER",
     "Towers are defensive structures that shoot missiles at enemy villagers and military units within their range, "
     "guarding resources, gates and the edge of a town."},
    {"U-TOWER",
     "Upgrades: a tower hits harder after Alchemy and aims better at moving targets after Ballistics; each of the "
     "Market's wood technologies, from Woodworking to Craftsmanship, lets it shoot one tile farther."},
};

} // namespace

// Returns the text of the first row whose code equals the argument exactly; an unknown or empty
// code gives a null QString, so the caller can test isEmpty() instead of handling an error.
QString familyNote(QStringView code)
{
    // A linear scan is enough for so short a table. For "U-SHIP" it passes eleven rows, among them
    // U-CATSHIP, which only ends alike, and stops at the twelfth. "u-ship" would match nothing.
    for (const Note& n : kFamilyNotes)
        if (code == QLatin1String(n.code))
            return QString::fromUtf8(n.text);
    // Reached only when no row matched; the default QString is both null and empty.
    return {};
}

// Takes no subject because the wording says "this structure" and so fits whichever building is
// shown; deciding which subjects get the note is left to the caller.
QString architectureNote()
{
    // QStringLiteral builds the string data at compile time, so no decoding happens here. It needs
    // literals, not a const char* variable, which is why this note could not be read from the
    // table in the same way.
    return QStringLiteral("Researching Architecture at the Government Center raises the hit points of this "
                          "structure and shortens the time villagers need to build it.");
}

} // namespace tw::info

// Descriptions, notes and histories of the buildings, the walls and the four
// towers.
#include "infotexts.h"

namespace tw::info {

namespace {

// The four tower histories open alike and end each on its own tower.
#define TOWER_OPENING                                                                                             \
    "A tower lets a few defenders see far and strike from above, and it was one of the first things people built " \
    "to protect a settlement: the stone tower inside the walls of Jericho is some ten thousand years old. "

} // namespace

// Holds the window's prose for buildings, walls and towers in two constant lists, one of main
// texts and one of extra notes. Each list is built the first time its function is called and is
// then handed out by reference, so later calls cost almost nothing and the two functions can be
// called in either order. The lists are tied together only by the subject name: a note row repeats
// the name of the text row it adds to. The four tower histories share an opening sentence, pasted
// in by a macro while the file is compiled.
const std::vector<SubjectText>& buildingTexts()
{
    // A row gives the subject name, the description and the history, in that order. The history
    // may be nullptr, as for the Medium Wall, so code reading this list must test it before using
    // it as a string. The comma between description and history matters: without it the compiler
    // joins both into one long literal. Names such as "Towncenter" and "Governement Center" are
    // keys and differ from the spelling in the prose; changing a key here alone would part it from
    // other places using the same spelling, such as the Towncenter row in buildingNotes.
    static const std::vector<SubjectText> texts = {
        {"Temple",
         "The Temple is a Bronze Age building that trains Priests and researches the religious technologies: "
         "Astrology, Mysticism, Polytheism, Monotheism, Fanaticism, Afterlife and Jihad, and in The Rise of Rome "
         "Martyrdom and Medicine. A Granary and a Market must stand before it can be built.",
         "The temple was the house of a god and often the richest building of a city. The Sumerians raised theirs "
         "on great stepped platforms, the ziggurats; the Egyptians built vast temple complexes at Karnak and Luxor; "
         "the Greeks gave the temple its columns of stone."},
        {"Granary",
         "The Granary is one of the first buildings of the Stone Age. It stores food, researches the Small Wall and "
         "the Watch Tower with their upgrades, and must be built before a Market.",
         "Storing grain from one harvest to the next made settled life possible and gave rulers their power. "
         "Egyptian granaries held the taxes of the land in kind, and the story of Joseph tells of seven good years "
         "stored up against seven lean ones."},
        {"Storage Pit",
         "The Storage Pit is a Stone Age building that researches the armor, shield and attack upgrades of your "
         "soldiers, from Toolworking to Metallurgy and from Leather Armor to Chain Mail.",
         "Before granaries and warehouses, people stored food and goods in pits dug into the ground and lined with "
         "clay, stone or straw. Such pits, sealed against damp and vermin, are found at early farming villages "
         "from China to the Near East."},
        {"Towncenter",
         "The Town Center is the heart of your town. It trains villagers, takes every kind of resource, adds to your "
         "population limit and researches the advance to the next age. You start the game with one, and it is the "
         "building to defend above all others.",
         "The first towns grew around a center where the chief or the elders lived, where goods were stored and "
         "shared out and where people met. In time that center became a palace, a temple and a market place, the "
         "seat of power of a city state."},
        {"Barracks",
         "The Barracks is a Stone Age building that trains the foot soldiers: Clubmen and Axemen, the swordsmen of "
         "the Bronze and Iron Ages, and in The Rise of Rome the Slinger. It must stand before an Archery Range or a "
         "Stable can be built.",
         "Standing armies needed places to house, feed and drill their soldiers. The Assyrians were among the "
         "first to keep a professional army in permanent quarters, and the Romans built barracks in stone in every "
         "fortress of their empire."},
        {"House",
         "The House raises your population limit by four, up to the game's limit of fifty. Build houses ahead of "
         "time, or your Town Center and military buildings stop training when the limit is reached.",
         "Early farmers built their houses of what lay at hand: reeds, mud brick, timber or stone. At Catal Huyuk in "
         "Anatolia the houses stood wall to wall without streets, and their owners came and went through the roofs."},
        {"Dock",
         "The Dock builds fishing boats, trade boats, transports and warships, and upgrades them. It stands on the "
         "shore and is the drop-off point for fish.",
         "Harbours grew from simple beaches where boats were hauled ashore into great works of stone. Tyre and Sidon "
         "had sheltered harbors on both sides of the town, and Carthage had a round war harbor with sheds for "
         "more than two hundred warships."},
        {"Archery Range",
         "The Archery Range is a Tool Age building that trains the bowmen, the Chariot Archer, the Elephant Archer "
         "and the horse archers. It needs a Barracks first and must stand before a Siege Workshop can be built.",
         "Archery demanded years of practice, and armies that relied on it kept their archers in training. The "
         "Assyrian and Persian kings fielded great bodies of archers, and in Egypt and China archery was taught as "
         "a noble skill."},
        {"Stable",
         "The Stable is a Tool Age building that trains the mounted units: the Scout, the Chariot, the Cavalry line, "
         "the War Elephant and, in The Rise of Rome, the Camel Rider, the Scythe Chariot and the Armored Elephant. "
         "It needs a Barracks first and must stand before an Academy.",
         "Horses were first kept for their meat and milk on the steppes north of the Black Sea. Harnessed to light "
         "chariots and later ridden, they changed warfare, and every kingdom that could afford them kept stables and "
         "horse breeders."},
        {"Siege Workshop",
         "The Siege Workshop is a Bronze Age building that builds the siege weapons: the Stone Thrower and its "
         "upgrades to the Catapult and the Heavy Catapult, and the Ballista with its upgrade to the Helepolis. It "
         "needs a Barracks and an Archery Range first.",
         "Siege engines were built by engineers who travelled with the army, often on the spot from local timber. "
         "The workshops of Syracuse, Macedon and Rhodes were famous for their designs, and Roman legions carried "
         "the iron fittings of their artillery with them."},
        {"Wonder",
         "The Wonder is the greatest building of the game. It can only be built in the Iron Age, costs 1000 wood, "
         "gold and stone and takes a long time to build; in a standard game a Wonder that stands long enough wins "
         "the game, so every other player will try to destroy it.",
         "The Greeks listed seven wonders of the world they knew: the Great Pyramid of Giza, the Hanging Gardens of "
         "Babylon, the statue of Zeus at Olympia, the temple of Artemis at Ephesus, the Mausoleum, the Colossus of "
         "Rhodes and the lighthouse of Alexandria. Only the pyramid still stands."},
        {"Academy",
         "The Academy is a Bronze Age building that trains the Hoplite and its upgrades, the Phalanx and the "
         "Centurion. A Barracks and a Stable must stand first.",
         "Plato taught philosophy in a grove near Athens sacred to the hero Akademos, and the name of his school "
         "became the word for a place of learning. The citizens who listened there also trained as hoplites and "
         "drilled in the gymnasia of their city."},
        {"Farm",
         "The Farm is a Tool Age building that gives a fixed amount of food to the villagers who work it; when it "
         "is exhausted it must be rebuilt. A Market must stand before farms can be built, and farming is the food of "
         "the long game once the hunting and foraging are gone.",
         "Farming began some ten thousand years ago in the hills of the Fertile Crescent, where people sowed wild "
         "wheat and barley and kept goats and sheep. The great river valleys then fed the first cities with "
         "irrigated fields."},
        {"Governement Center",
         "The Government Center is a Bronze Age building that researches Nobility, Writing, Architecture, "
         "Aristocracy, Ballistics, Alchemy and Engineering, and in The Rise of Rome Logistics. Once it stands you "
         "can build more Town Centers. A Granary and a Market must stand first.",
         "As states grew, kings needed scribes, records, tax collectors and judges. The palaces of Mesopotamia and "
         "Crete held archives of clay tablets, and in Rome the Senate house and the offices of the Forum governed "
         "an empire."},
        {"Market",
         "The Market is a Tool Age building that allows farms and researches the economic technologies: "
         "Woodworking, Stone Mining, Gold Mining, Domestication, the Wheel and their upgrades. It is needed for "
         "tribute and must stand before a Temple or a Government Center. A Granary must stand first.",
         "Markets grew wherever farmers, herders and craftsmen met to exchange their goods. The Greeks built the "
         "agora at the heart of the city and the Romans the forum; the coins that the Lydians first struck made "
         "trade in them easier."},

        {"Small Wall",
         "The Small Wall is researched at the Granary in the Tool Age. It is a cheap, low wall that blocks enemy "
         "units and keeps raiders away from your villagers; it can be upgraded to the Medium Wall and the "
         "Fortification.",
         "The oldest known town wall stood at Jericho some ten thousand years ago. For thousands of years afterwards "
         "most walls were of packed earth, timber and sun-dried brick, thick enough to stop raiders and to hold off "
         "an army that had no siege engines."},
        {"Medium Wall",
         "The Medium Wall is the upgrade of the Small Wall. Every wall you have built becomes stronger, and new "
         "walls are built to the stronger design at no extra cost.",
         nullptr},
        {"Fortification",
         "The Fortification is the Iron Age upgrade of the Medium Wall and the strongest wall of the game. It takes "
         "a real siege to break through it, so a town behind fortifications can hold out while its army is away.",
         "The great fortified cities of antiquity had walls of dressed stone and baked brick with towers and gates. "
         "Babylon was famed for walls wide enough for chariots on top, the Hittite capital Hattusa had double walls "
         "on stone ramparts, and the walls of Rome held back Hannibal."},
        {"Watch Tower",
         "The Watch Tower is researched at the Granary in the Tool Age. It is a small tower of stone that shoots "
         "arrows at nearby enemies and sees far, useful to guard a wood line, a gold mine or the approach to your "
         "town; it can be upgraded to the Sentry, Guard and Ballista Tower.",
         TOWER_OPENING "The simple watch tower served as a lookout over fields and roads, where a few archers could "
         "give warning and hold back raiders until help arrived."},
        {"Sentry Tower",
         "The Sentry Tower is the Bronze Age upgrade of the Watch Tower. It has more attack, range and hit points, "
         "and every Watch Tower you own becomes a Sentry Tower.",
         TOWER_OPENING "Sentry towers set along a frontier or a wall could signal to one another with fire and "
         "smoke, so that news of an enemy crossed a country in hours."},
        {"Guard Tower",
         "The Guard Tower is the Iron Age upgrade of the Sentry Tower. It is tall and strong enough to stop small "
         "raids by itself and to make an enemy army pay for passing it.",
         TOWER_OPENING "Guard towers of the Iron Age were built of stone several storeys high, and the Romans lined "
         "their frontiers on the Rhine and in Britain with them, each within sight of the next."},
        {"Ballista Tower",
         "The Ballista Tower is the last upgrade of the tower line, available once Ballistics is researched at the "
         "Government Center. It fires heavy bolts with a very strong attack, deadly to any unit that comes close, "
         "though it shoots slowly.",
         TOWER_OPENING "In the Hellenistic age towers were built to carry artillery: bolt shooters and stone "
         "throwers on their upper floors could strike an attacking army long before it reached the wall."},
    };
    // The reference stays valid until the program's statics are destroyed, so callers may keep it
    // or pointers to its rows without copying. The list is const and never grows, so no row moves.
    // TOWER_OPENING has to remain a macro while the rows above use it: the compiler joins only
    // literals that stand side by side, and a named char array there would be a syntax error. Its
    // text ends in a space so that "ten thousand years old. " runs cleanly into each tower's own
    // sentence. Namespaces do not confine macros, hence the #undef once the table is done.
    return texts;
}

#undef TOWER_OPENING

// Returns the extra paragraphs for buildings whose main text does not say everything. Only four
// subjects have one, so a caller must expect to find no row for most names in buildingTexts. The
// result is a list and not a single text, which leaves room for several notes on one subject, told
// apart by their label. As with the main texts, the rows are shared and read-only.
const std::vector<SubjectNote>& buildingNotes()
{
    // A row gives the subject name, a label for the kind of note and the text. The label is not
    // unique: Granary and Storage Pit both carry "deposit note", so a row is identified by name
    // and label together. For example, "Towncenter" with "second paragraph" leads to the advice on
    // building more Town Centers, while "Farm" with the same label has no row. Keep names and
    // labels letter for letter when editing the prose, since they are plain strings and the
    // compiler will not notice a mismatch.
    static const std::vector<SubjectNote> notes = {
        {"Granary", "deposit note",
         "Villagers who forage berries or work farms can bring their food to the Granary instead of the Town "
         "Center."},
        {"Storage Pit", "deposit note",
         "Woodcutters, stone and gold miners and hunters can bring their loads to the Storage Pit instead of the Town "
         "Center."},
        {"Towncenter", "second paragraph",
         "Once a Government Center stands you can build more Town Centers, for example beside a distant gold mine. "
         "If your only Town Center is destroyed, rebuild it at once: without it you can train no villagers and "
         "cannot advance to the next age."},
        {"Farm", "farm upgrade note",
         "Domestication, the Plow and Irrigation at the Market each raise the food that every farm produces."},
    };
    // Hands out the one shared list, not a copy. C++ guarantees that a local static is initialised
    // once even if two threads make the first call together, and as the list is const afterwards,
    // reading it from several threads needs no lock.
    return notes;
}

} // namespace tw::info

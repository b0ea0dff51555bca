// Descriptions and histories of the boats and ships of the Dock, the Villager
// and the Priest.
#include "infotexts.h"

namespace tw::info {

// Provides the wording for thirteen subjects, eleven vessels and two land units, as one constant
// table built on the first call. Each row carries a name, a description of how the unit plays and
// a history, and none of the descriptions is null, unlike in the tables for technologies and ages.
// A caller gets a reference to the whole table and has to find its row by name, since no lookup is
// offered here. Later calls return the same vector without building it again, and the language
// makes the first construction safe when several threads arrive together.
const std::vector<SubjectText>& seaAndSpecialTexts()
{
    // A vessel stands before its upgrade, and the upgrade's text is often worded by comparison, so
    // the two rows need to be edited together. The Fishing Boat carries 15 food and the Fishing
    // Ship 20, which is 5 more a trip; the Light Transport takes five units and the Heavy
    // Transport ten, so ten soldiers need two trips with the first and one with the second. The
    // numbers are only prose, and changing them alters no rule of the game. The Trade Boat text
    // mentions three pictures, for food, wood and stone, so it relies on what is displayed beside
    // it.
    static const std::vector<SubjectText> texts = {
        {"Fishing Boat",
         "The Fishing Boat is built at the Dock from the Stone Age on. It catches fish at the shoals and whales "
         "along the coast and carries up to 15 food back to the nearest Dock, so a map with water gives an early "
         "supply of food that needs no farms and no hunting.",
         "People fished the rivers and coasts long before they farmed. Reed and dugout boats worked the Nile, the "
         "Tigris and the Euphrates, and painted tombs in Egypt show crews hauling in nets full of fish that fed "
         "the workers of the towns and temples."},
        {"Fishing Ship",
         "The Fishing Ship is the upgrade of the Fishing Boat at the Dock. It moves faster, lasts longer and "
         "carries up to 20 food a trip, which makes fishing the cheapest steady food source of a water map until "
         "the shoals run out.",
         "Larger fishing craft with a deck, a mast and a sail could stay out longer and reach deeper water. Salted "
         "and dried fish became a trade good of its own, shipped from the Black Sea and the coasts of Spain to the "
         "cities of the Mediterranean."},
        {"Trade Boat",
         "The Trade Boat carries goods from your Dock to the Dock of another player and comes back with gold; the "
         "farther the other Dock, the more gold each trip earns. The three pictures show what it can trade: food, "
         "wood or stone, each for gold.",
         "Sea trade tied the early civilizations together. Cedar from the Lebanon went down to Egypt, copper from "
         "Cyprus and tin from far to the west came east, and merchants of Crete and later of the Phoenician ports "
         "grew rich carrying other peoples' goods."},
        {"Merchant Ship",
         "The Merchant Ship is the upgrade of the Trade Boat. It is faster and sturdier and carries the same load, "
         "so a trade route pays better and loses fewer ships to enemy warships; trade needs a Dock of another "
         "player, allied or not, to sail to.",
         "The great merchantmen of the classical world were broad sailing ships with deep holds. Rome depended on "
         "fleets of them to bring grain from Egypt and North Africa, and wrecks found on the sea floor still hold "
         "their rows of wine and oil jars."},
        {"Light Transport",
         "The Light Transport carries up to five units across water: villagers to settle a new island, or soldiers "
         "for a raid. It has no attack of its own, so send it with an escort or to an unguarded shore; the Unload "
         "command sets its passengers down.",
         "River boats and barges moved men, animals and stone long before roads did. Egyptian boats shipped whole "
         "obelisks down the Nile, and armies of the ancient world often crossed rivers and narrow seas in whatever "
         "craft they could gather."},
        {"Heavy Transport",
         "The Heavy Transport is the Iron Age upgrade of the Light Transport. It is faster, has more hit points and "
         "carries up to ten units, enough to land a real army on an enemy shore in one trip.",
         "Moving an army by sea was one of the great feats of ancient logistics. The Persian kings bridged the "
         "Hellespont and shipped supplies along the coast for their invasion of Greece, and Rome built fleets of "
         "transports to carry its legions to Sicily, Africa and Britain."},
        {"Scout Ship",
         "The Scout Ship is the first warship of the Dock, available in the Tool Age. It fires arrows at enemy "
         "boats, villagers and units near the shore; it is weak, but it explores the sea and protects fishing boats "
         "early in the game.",
         "The first warships were simply boats filled with fighting men. Archers and spearmen on small oared craft "
         "guarded coasts and rivers and raided enemy shores, long before anyone built a ship only for battle."},
        {"War Galley",
         "The War Galley is the upgrade of the Scout Ship, with more attack, range and hit points; it is the "
         "backbone of a Bronze Age navy, good at driving enemy fishing boats and transports off the water.",
         "The galley of fifty oars, the penteconter, was the warship of early Greece and Phoenicia. It was long and "
         "fast, carried a bronze ram at the bow and could sail, but in battle its rowers drove it straight at the "
         "side of an enemy ship."},
        {"Trireme",
         "The Trireme, which the War Galley becomes in the Iron Age, is the strongest arrow-firing warship. It shoots "
         "faster and farther than the galley and rules the sea against anything but catapult ships.",
         "The trireme had three banks of oars, some 170 rowers, and a ram that could hole an enemy hull. Athens "
         "built a fleet of two hundred of them and beat the Persian navy at Salamis in 480 BC; trained crews became "
         "the strength of the Athenian empire."},
        {"Catapult Trireme",
         "The Catapult Trireme is researched at the Dock in the Iron Age. It throws heavy stones that damage a small "
         "area and outranges towers, so it can destroy buildings and walls along the shore, but it fires slowly and "
         "is vulnerable to fast arrow ships at close range.",
         "Once the catapult was invented at Syracuse around 400 BC, it was not long before it went to sea. "
         "Hellenistic fleets mounted stone throwers and bolt shooters on their biggest ships to sweep enemy decks "
         "and to batter harbor walls during sieges."},
        {"Juggernaught",
         "The Juggernaught is the upgrade of the Catapult Trireme, available once Engineering is researched at the "
         "Government Center. It has more hit points, a longer range and a wider area of damage, and it is the most "
         "powerful ship of the game against buildings and massed ships.",
         "The successors of Alexander raced to build ever larger warships, with rowers stacked several to an oar. "
         "Demetrius the Besieger launched giant 'fifteens' and 'sixteens', and Ptolemy IV of Egypt is said to have "
         "built a 'forty' so big that it could hardly be used in battle."},
        {"Villager",
         "The Villager is trained at the Town Center and is the worker of your civilization. Villagers gather food, "
         "wood, stone and gold, build and repair every building and can fight a little in an emergency; a strong "
         "economy starts with training villagers without pause.",
         "The real foundation of every ancient state was the farming village. Men and women who tilled the fields, "
         "herded animals, dug canals and built in mud brick and stone produced the surplus that fed kings, priests, "
         "craftsmen and armies."},
        {"Priest",
         "The Priest is trained at the Temple. He can convert enemy units to your side, given time and if he stays "
         "in range, and he heals your own wounded units; after each conversion he must rest before he can convert "
         "again. He has no attack and few hit points, so keep him behind your soldiers.",
         "Priests stood at the center of early civilization. In Sumer and Egypt the temples owned land, stored grain, "
         "kept records and employed thousands, and the priests who served the gods also kept the calendar, healed "
         "the sick and advised kings."},
    };
    // Only a reference leaves the function, so the caller owns nothing and must not try to free
    // the table or its strings. The strings are literals that live as long as the program, but the
    // vector is destroyed with the other statics at exit, so code that runs later than that, such
    // as the destructor of a static object completed before the first call here, must not read it.
    // Until then the row addresses stay fixed, because nothing can add to or remove from a
    // constant vector.
    return texts;
}

} // namespace tw::info

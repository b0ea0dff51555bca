// Descriptions and histories of the land units of the Barracks, Siege
// Workshop, Archery Range, Stable and Academy.
#include "infotexts.h"

namespace tw::info {

// Holds the window's prose for the land units, one row per unit with a description for play and a
// history. The rows are grouped by the building that trains the unit, in the order Barracks, Siege
// Workshop, Archery Range, Stable and Academy. The list is built on the first call and then shared
// by reference. A companion function gives the notes of the same units and returns an empty list,
// so callers can treat this family like the ones that do have notes. Neither function depends on
// the other or on any order of calls.
const std::vector<SubjectText>& landUnitTexts()
{
    // Each row is name, description, history, and every row here has all three. A text is written
    // as several adjacent literals that the compiler joins without adding anything: "He is cheap "
    // and "and quick to train" give "He is cheap and quick to train" only because of the space
    // before the closing quote. Only the commas separate the fields, so a comma lost between two
    // of them would merge them into one string. The Chariot Archer's history holds two paragraphs,
    // split by \r\n\r\n inside the literal; use the same sequence if another text needs a break.
    static const std::vector<SubjectText> texts = {
        {"Clubman",
         "The Clubman is the first soldier of the Barracks and the only military unit of the Stone Age. He is cheap "
         "and quick to train, paid for with food alone, which makes him useful for an early raid on enemy villagers "
         "or for chasing off a scout, but he falls quickly to anything better armed.",
         "The club is the oldest weapon made for fighting other people rather than for hunting. A heavy branch or a "
         "shaped piece of hard wood, sometimes set with stones or bone, needed no metal and no skill to make, and "
         "bands of early farmers and herders defended their fields and flocks with little more."},
        {"Axeman",
         "The Axeman is the Clubman upgraded at the Barracks in the Tool Age. He still costs only food, but he hits "
         "harder and lasts a little longer, and he remains a good answer to enemy villagers and slingers early in "
         "the game.",
         "The axe was first a tool for clearing forest. Once men learned to fix a ground stone, and later a copper "
         "head, firmly to a haft, it became a weapon as well, and battle axes with finely shaped heads were buried "
         "with warriors from Mesopotamia to northern Europe as a sign of rank."},
        {"Short Swordsman",
         "The Short Swordsman is the first swordsman of the Barracks, researched in the Bronze Age. He is a solid "
         "all-round foot soldier with some armor, costs food and a little gold, and he is the start of a line that "
         "can be upgraded to the Broad Swordsman, the Long Swordsman and the Legion.",
         "Bronze made the sword possible: a blade longer than a dagger needs a metal that is both hard and tough. "
         "The first short swords of the Bronze Age were little more than long daggers for stabbing at close "
         "quarters, carried by soldiers who also relied on the spear and the shield."},
        {"Broad Swordsman",
         "The Broad Swordsman is the upgrade of the Short Swordsman. He has more attack and more hit points for the "
         "same cost, and he is the backbone of many Bronze Age armies, strong against other infantry and against "
         "buildings.",
         "As smiths learned to cast and hammer longer and wider blades, the sword became a weapon that could cut as "
         "well as thrust. Broad, heavy bronze swords appear across the Mediterranean and the Near East in the later "
         "Bronze Age, often in the hands of elite warriors and mercenaries."},
        {"Long Swordsman",
         "The Long Swordsman is the Iron Age upgrade of the Broad Swordsman. He hits hard and holds his ground well, "
         "and with the armor upgrades he is a dangerous opponent for any infantry and for archers that let him come "
         "close.",
         "Iron changed warfare because iron ore was far more common than copper and tin. Once smiths could forge "
         "tough iron blades, long swords could be given to many more soldiers, and the long cutting sword became "
         "the mark of the warrior peoples of the Iron Age, the Celts among them."},
        {"Legion",
         "The Legion is the last upgrade of the swordsman line, available in the Iron Age once Fanaticism is "
         "researched at the Temple. It is the strongest foot soldier of the Barracks, with high attack and hit "
         "points, and it is effective against infantry, slingers and buildings alike.",
         "The Roman legion was an army of citizen soldiers, several thousand strong, trained to fight in ordered "
         "lines with the short gladius, the heavy javelin called the pilum and a large curved shield. Its "
         "discipline, drill and organization in cohorts and centuries let Rome defeat the armies of Carthage, "
         "Macedon and the Hellenistic kingdoms."},
        {"Stone Thrower",
         "The Stone Thrower is the first siege weapon of the Siege Workshop, built in the Bronze Age. It hurls "
         "heavy stones over a long range and damages everything near the point of impact, which makes it good "
         "against buildings and tight groups of units; it is slow and cannot hit anything standing right beside it.",
         "The first stone-throwing engines were built by Greek engineers in the fourth century BC. They used the "
         "power of twisted skeins of sinew or hair to throw stones at city walls and at the defenders behind them, "
         "and Philip of Macedon and his son Alexander made them a regular part of their armies."},
        {"Ballista",
         "The Ballista is a siege weapon of the Iron Age that shoots large bolts. It is more accurate against units "
         "than the stone-throwing engines and fires more often, which makes it useful against enemy soldiers and "
         "elephants, but its bolts do much less damage to buildings and walls.",
         "The ballista was a giant crossbow powered by two twisted skeins of sinew. Developed by Greek engineers, it "
         "was adopted and improved by the Romans, whose legions carried light bolt-throwers into the field as well "
         "as heavy ones for sieges; a well-aimed bolt could pin a man to the ground."},
        {"Catapult",
         "The Catapult is the Iron Age upgrade of the Stone Thrower. It throws its stones farther and harder and "
         "can wreck towers, walls and buildings from beyond their reach; like all stone throwers it is slow, "
         "fragile and needs protection from cavalry.",
         "The large torsion engines of the Hellenistic kingdoms could throw stones weighing more than twenty-five "
         "kilograms several hundred meters. Roman armies later used them in great numbers, and engineers such as "
         "Philo of Byzantium wrote manuals on how to build them and set their proportions."},
        {"Helepolis",
         "The Helepolis is the upgrade of the Ballista, available once Craftsmanship is researched at the Market. "
         "It fires its bolts much faster than the Ballista and is very strong against groups of enemy units, "
         "though it is still weak against buildings.",
         "Helepolis means taker of cities. The name belonged to the enormous siege tower that Demetrius Poliorcetes "
         "built for his siege of Rhodes in 305 BC: nine stories high, clad in iron plates and filled with bolt "
         "throwers and catapults. The siege failed, and the Rhodians sold the abandoned machine to pay for the "
         "Colossus."},
        {"Heavy Catapult",
         "The Heavy Catapult is the last upgrade of the stone-throwing engines, available once Siegecraft is "
         "researched at the Market. It has the longest range and the heaviest blow of any land unit, and it can "
         "destroy towers and walls in a few shots, but it needs an escort against fast units.",
         "The largest stone throwers of antiquity were built for great sieges and often assembled on the spot. At "
         "Syracuse, Archimedes designed engines that threw huge stones at the Roman ships and siege works, and "
         "Roman armies of the empire carried heavy one-armed throwers, the onager, to batter fortified towns."},
        {"Bowman",
         "The Bowman is the first archer of the Archery Range, trained in the Tool Age for food and wood. He is "
         "lightly armored and does little damage, but he can hit enemies from a distance and is a useful early "
         "defender against infantry and raiding units.",
         "The simple bow, made from a single piece of wood, was used for hunting long before the first cities. In "
         "war it let men strike their enemies from a distance, and massed archers were part of the armies of "
         "Egypt and Mesopotamia from the earliest times."},
        {"Improved Bowman",
         "The Improved Bowman is researched at the Archery Range in the Bronze Age. He costs gold instead of wood, "
         "has more attack, range and hit points than the Bowman, and leads to the Composite Bowman.",
         "Archers improved their weapons with better woods, stronger strings and arrowheads of bronze that could "
         "pierce leather and padded armor. Trained bowmen became valued specialists, and kings of the Near East "
         "kept companies of them in their permanent guard."},
        {"Composite Bowman",
         "The Composite Bowman is the upgrade of the Improved Bowman. He has the longest range of the foot archers "
         "and is a strong defender behind walls or a line of infantry, though he is still vulnerable to cavalry "
         "and siege weapons.",
         "The composite bow was made by gluing layers of wood, horn and sinew together. It was shorter than a "
         "simple bow but far more powerful, and it shot farther. It spread through the Near East during the Bronze "
         "Age and became the weapon of the best archers of Assyria, Persia and the steppe peoples."},
        {"Chariot Archer",
         "The Chariot Archer is a fast mounted archer of the Archery Range, available once the Wheel is researched. "
         "He has more hit points than a foot archer, resists conversion strongly and is very good against priests, "
         "and his speed lets him pick the fights he can win.",
         "The light two-wheeled chariot, pulled by two horses and carrying a driver and an archer, was the "
         "decisive weapon of the late Bronze Age. Egyptians, Hittites and Mitanni built armies of thousands of "
         "chariots, and the battle of Kadesh in 1274 BC between Ramesses II and the Hittite king Muwatalli was "
         "fought largely with them.\r\n\r\n"
         "Chariots were costly to build and their crews were trained for years, so chariot warriors formed a "
         "noble class. When Iron Age infantry learned to stand against them and riders learned to shoot from "
         "horseback, the chariot slowly lost its place and became a vehicle of kings and of races."},
        {"Elephant Archer",
         "The Elephant Archer is an archer mounted on an elephant, trained at the Archery Range in the Iron Age. It "
         "has a great many hit points and can absorb a lot of punishment, but it is slow and expensive, and it is "
         "vulnerable to priests.",
         "The armies of ancient India put archers and javelin men on the backs of elephants, where they could shoot "
         "down on the enemy from a moving platform. The Persian kings and later the Seleucid rulers who inherited "
         "Alexander's eastern conquests took up the idea after meeting the elephants of the Indian princes."},
        {"Horse Archer",
         "The Horse Archer is a fast mounted archer of the Iron Age. He can strike and retreat before the enemy "
         "can close, has extra armor against missile weapons, and is excellent for raiding and for harassing slow "
         "armies and siege weapons.",
         "Riders who could shoot from a galloping horse came out of the steppes north of the Black Sea and Central "
         "Asia. Scythians, Sarmatians and Parthians fought this way, riding close, shooting and riding off again, "
         "and in 53 BC Parthian horse archers destroyed a Roman army under Crassus at Carrhae."},
        {"Heavy Horse Archer",
         "The Heavy Horse Archer is the upgrade of the Horse Archer, available once Chain Mail for archers is "
         "researched. He has more attack and hit points and is the strongest mounted archer, able to wear down "
         "almost any army that cannot catch him.",
         "Later steppe and Persian armies protected their horse archers and their mounts with scale and mail armor. "
         "Such riders could stay in the fight longer, and the armored archers of the Parthians and Sassanid "
         "Persians remained a danger to Roman armies for centuries."},
        {"Scout",
         "The Scout is the first unit of the Stable, trained in the Tool Age. He is fast and sees far, which makes "
         "him the best unit for exploring the map, finding the enemy town and its resources, and hunting down "
         "lone villagers; he is weak in a real fight.",
         "Knowing where the enemy is has always decided battles. Ancient armies sent light riders ahead of the "
         "march to find roads, water and the enemy's camp, and generals such as Hannibal owed many of their "
         "victories to the information their scouts brought back."},
        {"Chariot",
         "The Chariot is a fast fighting unit of the Stable, available once the Wheel is researched. It is strong "
         "against archers and very resistant to conversion, with a strong attack against priests, but it is "
         "outclassed by cavalry in the Iron Age.",
         "The first war wagons were heavy four-wheeled carts pulled by donkeys, shown on the Standard of Ur from "
         "Sumer. Light chariots with spoked wheels, pulled by horses, followed in the second millennium BC and "
         "spread from the steppes to Egypt, China and India, changing warfare wherever they came."},
        {"Cavalry",
         "The Cavalry is the Stable's main fighting horseman of the Bronze Age. It is fast, has plenty of hit "
         "points and a bonus against infantry, and it is the best answer to archers and siege weapons in the open.",
         "Riding into battle on horseback became common only in the Iron Age, when horses were bred large and "
         "strong enough to carry armed men. The Assyrians were among the first to use true cavalry, at first in "
         "pairs of one rider holding the reins of both horses while the other fought."},
        {"Heavy Cavalry",
         "The Heavy Cavalry is the Iron Age upgrade of the Cavalry. It has more attack and armor, some armor "
         "against missiles, and keeps the bonus against infantry; it can break an enemy line or destroy siege "
         "weapons that stand unguarded.",
         "The Companion cavalry of Philip and Alexander of Macedon was the first heavy cavalry to decide great "
         "battles. Noble riders with armor, a lance and a sword charged in wedge formation into gaps in the enemy "
         "line, as they did against the Persian army at Issus and Gaugamela."},
        {"Cataphract",
         "The Cataphract is the last upgrade of the cavalry line, available once Metallurgy is researched at the "
         "Storage Pit. Horse and rider are heavily armored, and it is the strongest horseman of the game, with a "
         "bonus against infantry.",
         "Cataphract comes from a Greek word meaning covered over. The Persians, Parthians and Sarmatians armored "
         "both rider and horse in scale or mail and charged with long lances. The Seleucids and later the Romans "
         "copied them, and armored horsemen of this kind fought on the eastern frontiers for centuries."},
        {"War Elephant",
         "The War Elephant is a huge, slow unit of the Stable in the Iron Age. It has a great many hit points and "
         "its attack hurts the units standing beside its target as well, but its attack cannot be upgraded and "
         "priests convert it easily.",
         "War elephants were first tamed for battle in India. Alexander met them at the Hydaspes in 326 BC, his "
         "successors fought with hundreds of them, and Hannibal took elephants across the Alps to invade Italy. "
         "They terrified men and horses that had never seen them, but a wounded elephant could turn and trample "
         "its own side."},
        {"Hoplite",
         "The Hoplite is the first foot soldier of the Academy, trained in the Bronze Age. He is slow but heavily "
         "armored and hits hard, and in large numbers he is a powerful force against other infantry and against "
         "buildings; he is vulnerable to archers and siege weapons.",
         "The hoplite was the citizen soldier of the Greek city states. Each man bought his own armor: a bronze "
         "helmet, a breastplate, greaves, a long spear and the large round shield called the hoplon. Standing "
         "shoulder to shoulder in ranks, hoplites defeated the Persian invaders at Marathon and Plataea."},
        {"Phalanx",
         "The Phalanx is the Iron Age upgrade of the Hoplite. It has more attack and armor and remains a slow, "
         "solid block of infantry that can hold a position or grind down enemy foot soldiers and buildings.",
         "The phalanx was a deep, tight formation of spearmen. Philip of Macedon reformed it by giving his men a "
         "pike, the sarissa, up to six meters long, so that the points of five ranks reached beyond the front "
         "line. The Macedonian phalanx carried Alexander's army from Greece to India."},
        {"Centurion",
         "The Centurion is the last upgrade of the Academy infantry, available once Aristocracy is researched at "
         "the Government Center. He is the strongest foot soldier of the game, with high attack, armor and hit "
         "points.",
         "A centurion commanded a century, a company of about eighty men of the Roman legion. Centurions were "
         "experienced soldiers promoted for their courage and their discipline, and they led from the front line; "
         "Julius Caesar often named the centurions who turned a battle in his accounts of his wars."},
    };
    // The vector lives until the program ends, so returning a reference is sound and avoids
    // copying 27 rows of pointers or strings on each call. Within a building the rows mostly
    // follow the upgrade line, for example Short Swordsman, Broad Swordsman, Long Swordsman,
    // Legion, but the two siege lines are interleaved: Stone Thrower, Ballista, Catapult,
    // Helepolis, Heavy Catapult. A row's neighbour is therefore not a reliable guide to what a
    // unit upgrades to. The descriptions name their predecessors and required technologies in
    // plain words, so a renamed unit has to be changed in those sentences as well as in its own
    // row.
    return texts;
}

// Returns a list with no rows, which keeps the same shape as buildingNotes: a loop over the result
// simply runs zero times, with no special case for land units. Callers must not take the first
// element without checking empty(), since front() on an empty vector is undefined behaviour.
// Upgrade advice for whole groups of units, such as infantry or cavalry, is not kept per unit but
// in the family notes, where one text serves the group.
const std::vector<SubjectNote>& landUnitNotes()
{
    // It has to be static although it holds nothing: the function returns a reference, and a plain
    // local vector or a temporary from "return {};" would be gone before the caller could look at
    // it. To give a unit a note, add an initialiser with rows of name, label and text as in
    // buildingNotes, using the name exactly as it stands in landUnitTexts, for example "Stone
    // Thrower" with its space and capitals.
    static const std::vector<SubjectNote> notes;
    // Each call yields the same empty object, so its size is 0 and begin() equals end() every
    // time.
    return notes;
}

} // namespace tw::info

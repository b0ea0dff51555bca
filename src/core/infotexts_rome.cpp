// Descriptions, notes and histories of the Rise of Rome subjects; the history
// and characterisations of the four ages; the heroes' own note.
#include "infotexts.h"

namespace tw::info {

namespace {

// Supplies fixed wording for an information display as three tables that are built on first use
// and handed out by constant reference. One table pairs a subject name with an optional
// description and a history, and the other two hold labelled extra notes under the same kind of
// name. The name is the only link between them, since their rows are not in the same order. This
// macro holds the history that the four age rows share. It expands to adjacent string literals
// that join into one, so it has no trailing comma, and its closing colon leads into a list.
#define AGES_HISTORY                                                                                               \
    "Historians divide the long story of human development into ages named after the materials and skills that "   \
    "marked them. Age of Empires follows four of them, from the hunters and gatherers of the Stone Age through "    \
    "the first farmers of the Tool Age and the kingdoms of the Bronze Age to the empires of the Iron Age.\r\n\r\n" \
    "Technology was cumulative: each age kept what the one before it had learned and built on it. The farmers of " \
    "the Bronze Age still used stone tools beside their bronze, and the ironworkers who followed them still "     \
    "farmed with the methods of their ancestors.\r\n\r\n"                                                         \
    "Moving into a new age was slow and costly. It took centuries for new skills to spread from one people to "    \
    "the next, and a society needed surplus food, trade and organization before it could support miners, smiths " \
    "and scribes.\r\n\r\n"                                                                                         \
    "The four ages of the game, in brief:"

} // namespace

// Rows are name, description, history, in that order. The five unit rows fill all three, while the
// four technologies and the four ages pass nullptr as the description, so a caller has to check
// for null before using that field as text.
const std::vector<SubjectText>& romeAndAgeTexts()
{
    // Neighbouring literals with no comma between them become one string. A comma lost between
    // description and history would therefore run the two together, and each fragment that ends in
    // mid-sentence needs its trailing space. The age rows repeat the same text through the macro,
    // but the language does not promise that equal literals share an address, so compare contents
    // and not pointers.
    static const std::vector<SubjectText> texts = {
        {"Slinger",
         "The Slinger is trained at the Barracks from the Tool Age on and costs food and a little stone. He hurls "
         "stones from a distance, does extra damage to archers and to walls and towers, and his piercing armor "
         "makes him hard for archers to kill, so he is the cheap answer to enemy bowmen.",
         "The sling is a simple pouch on two cords, but in skilled hands it cast a stone or a lead bullet farther "
         "than many bows could shoot. The slingers of the Balearic Islands served as mercenaries in the armies of "
         "Carthage and Rome, and David's sling is the best known of all."},
        {"Armored Elephant",
         "The Armored Elephant is the Iron Age upgrade of the War Elephant, available once Iron Shield has been "
         "researched. It is very slow and very strong, with extra attack against walls and towers and a "
         "trampling attack that hurts everything around its target.",
         "Elephants were armored with plates of leather and metal and sometimes carried a tower of fighting men on "
         "their backs. The Seleucid kings and the Carthaginians used them to break infantry lines and to storm "
         "fortified camps, though a panicked elephant was as dangerous to its own side."},
        {"Scythe Chariot",
         "The Scythe Chariot is the Iron Age upgrade of the Chariot, available once Nobility has been researched. "
         "Blades on its wheels damage the units beside its target, it is highly resistant to conversion and it "
         "does extra damage to priests.",
         "The Persian kings fielded chariots with sharp blades fixed to their axles and wheels, meant to cut a path "
         "through close ranks of infantry. At Gaugamela in 331 BC Alexander's soldiers opened their ranks to let "
         "them through and cut down the drivers as they passed."},
        {"Fire Galley",
         "The Fire Galley is an Iron Age warship of the Dock that attacks at very short range with fire. It is "
         "cheap, fast and deadly against other ships at close quarters, but siege weapons and ballistas destroy it "
         "quickly.",
         "Fire was one of the most feared weapons at sea, since wooden ships burned easily. Fleets used fire ships "
         "and pots of burning pitch thrown onto enemy decks, and the Byzantines later made the siphon of 'Greek "
         "fire' their secret weapon."},
        {"Camel Rider",
         "The Camel Rider is trained at the Stable and is the best counter to mounted units: it does extra damage "
         "to cavalry, horse archers and chariots. It is cheaper and weaker than the Cavalry against infantry.",
         "Camels were tamed in Arabia and used by desert peoples for travel, trade and war. Horses shy at the smell "
         "of camels, and Cyrus of Persia is said to have won the battle of Sardis by putting his baggage camels in "
         "front of the Lydian cavalry."},
        {"Tower Shield", nullptr,
         "Tall shields that covered a man from head to foot were used by Mycenaean warriors and by Roman legions "
         "alike. Behind such shields infantry could advance under heavy missile fire and close with archers and "
         "slingers."},
        {"Logistics", nullptr,
         "An army marches on its supplies. Roman commanders organized supply columns, depots and roads so that "
         "their legions could be fed far from home, and a well-supplied army of a given size could keep more men in "
         "the field."},
        {"Martyrdom", nullptr,
         "Martyrs who gave their lives for their faith impressed even their enemies. The courage of those who died "
         "rather than renounce their beliefs often won their religion new followers among those who watched."},
        {"Medicine", nullptr,
         "Healing was long the work of priests. The Egyptians wrote papyri on the treatment of wounds and illness, "
         "and in Greece the sick came to the temples of Asclepius, where Hippocrates and his pupils began to study "
         "disease by observation."},
        {"Stone Age", nullptr, AGES_HISTORY},
        {"Tool Age", nullptr, AGES_HISTORY},
        {"Bronze Age", nullptr, AGES_HISTORY},
        {"Iron Age", nullptr, AGES_HISTORY},
    };
    // The table is a constant static, so references to its rows stay good after the call, until
    // statics are destroyed at exit. Bind the result to a reference, because a plain auto variable
    // would copy the whole vector.
    return texts;
}

#undef AGES_HISTORY

// A subject may own several rows, so its name alone does not identify a note: Fire Galley has two
// and Martyrdom three. Name and label together are unique here. Medicine and Tower Shield have no
// row, so a search by subject must also accept an empty result.
const std::vector<SubjectNote>& romeAndAgeNotes()
{
    static const std::vector<SubjectNote> notes = {
        {"Slinger", "slinger upgrade note",
         "Upgrades: Bronze Shield, Iron Shield and Tower Shield raise his piercing armor; Stone Mining and "
         "Siegecraft at the Market raise his attack and range, and Alchemy his attack. The armor technologies of the "
         "Storage Pit do not apply to him."},
        {"Armored Elephant", "armour upgrade note",
         "Its armor grows with the horsemen's armor technologies of the Storage Pit, from Leather Armor up to "
         "Chain Mail."},
        {"Scythe Chariot", "chariot upgrade note",
         "Upgrades: the cavalry armors protect it and the attack technologies sharpen its blades, both at the "
         "Storage Pit: three levels each, Leather Armor to Chain Mail and Toolworking to Metallurgy."},
        {"Camel Rider", "camel upgrade note",
         "Upgrades: the camel takes every Storage Pit technology a horseman takes, armor for cavalry as well as "
         "attack, and Nobility at the Government Center gives it more hit points."},
        {"Fire Galley", "fire-galley upgrade note", "Its attack rises with Alchemy, researched at the Government Center."},
        {"Fire Galley", "full-tree note",
         "Fire Galleys cannot be built in a game started with the full technology tree."},
        {"Logistics", "population example",
         "With a population limit of 50, an army of 40 Barracks soldiers counts as only 20, which leaves room for 30 "
         "villagers or other units."},
        {"Martyrdom", "martyrdom heading", "To convert an enemy unit (not a Priest) at once with Martyrdom:"},
        {"Martyrdom", "martyrdom step 1", "1. Select a Priest and right-click the enemy unit."},
        {"Martyrdom", "martyrdom step 2", "2. Press DELETE as soon as the Priest starts converting."},
        {"Stone Age", "characterisation",
         "\u00B7   Stone Age \u2013 Characterized by small bands of hunters and gatherers who lived on wild food and "
         "made their tools of stone, wood and bone."},
        {"Tool Age", "characterisation",
         "\u00B7   Tool Age \u2013 Characterized by the first farming villages, domesticated animals and better "
         "tools for working the land."},
        {"Bronze Age", "characterisation",
         "\u00B7   Bronze Age \u2013 Characterized by the use of bronze for weapons and tools, the first cities and "
         "kingdoms, writing and organized religion."},
        {"Iron Age", "characterisation",
         "\u00B7   Iron Age \u2013 Characterized by cheap and strong iron weapons, large standing armies and the "
         "rise of great empires."},
    };
    // Rows come back in the order written above, so walking the vector from the front and picking
    // out Martyrdom gives the heading, then step 1, then step 2. Sorting a copy by label happens
    // to keep that order, but sorting by text would put the numbered steps before the heading.
    return notes;
}

// Kept apart from the notes above, so a caller that wants this row has to ask for it separately.
// Its subject has no entry in the description and history table above.
const std::vector<SubjectNote>& heroCheatNotes()
{
    // The outer braces hold the list and the inner ones a single row of subject, label and text.
    // Another note is added as a further inner group, and the trailing comma lets it go in without
    // touching the existing row.
    static const std::vector<SubjectNote> notes = {
        {"Flying Dutchman", "land-and-sea note", "The Flying Dutchman sails on water and moves over land as well."},
    };
    // The vector has one element today, but callers should loop over it and not read a fixed
    // index, so that added rows are picked up.
    return notes;
}

} // namespace tw::info

/*
 * Holds the fixed introduction text and joins it into one string for display. The paragraphs are
 * kept in a list that is built once and shared by every caller, while the joined text is put
 * together afresh on each call. The joining walks the list from front to back, so the order of the
 * entries is the reading order.
 */
#include "abouttext.h"

namespace tw {

// The list is a function-local static: the first call builds it, later calls return the same
// object, and C++ guards that first construction against concurrent callers. The returned
// reference stays valid until static objects are destroyed at program exit.
const QStringList& aboutParagraphs()
{
    // Each QStringLiteral makes one list entry, however many quoted strings it spans. The compiler
    // joins adjacent strings with nothing between them, so every fragment but the last of a
    // paragraph must end in a space; without it "began " and "to melt" would run together. A comma
    // after a closing parenthesis starts a new paragraph.
    static const QStringList paragraphs = {
        QStringLiteral(
            "Some twelve thousand years ago the great ice sheets that had covered much of the northern world began "
            "to melt. As the climate warmed, forests spread over the old tundra, the herds of mammoth and giant deer "
            "dwindled, and rising seas drowned the land bridges between the continents. The small bands of hunters "
            "who had followed the herds had to change their ways: they learned to hunt smaller game, to fish the "
            "rivers and coasts, and to gather the seeds, nuts and roots of the new landscape."),
        QStringLiteral(
            "Over the following millennia some of these bands settled beside the great rivers of Mesopotamia, Egypt, "
            "the Indus valley and China. They sowed wild grasses, tamed goats, sheep and cattle, and the surplus of "
            "their fields fed villages that grew into towns. Towns needed walls, granaries, temples and laws; the "
            "scribes who kept the accounts invented writing, and the smiths who mixed copper with tin made bronze. "
            "By about 3000 BC the first civilizations had risen, and for three thousand years they traded, "
            "quarrelled and fought over the lands around them."),
        QStringLiteral(
            "Age of Empires lets you live through those ten thousand years. You begin as the leader of a small "
            "Stone Age tribe, with a town center, a few villagers and a world that is still dark to you. Your goal "
            "is to lead your people from hunting and foraging to a mighty civilization of the Iron Age, richer and "
            "stronger than any rival on the map."),
        QStringLiteral(
            "Everything grows from what you build. Houses let your tribe support more people, granaries and storage "
            "pits shorten the walk of your gatherers, and docks open the water to fishing, trade and war. Barracks, "
            "archery ranges, stables and siege workshops train your armies, while markets, temples, academies and "
            "government centers offer the technologies that make your units, buildings and workers better."),
        QStringLiteral(
            "Your civilization passes through four ages: the Stone Age, the Tool Age, the Bronze Age and the Iron "
            "Age. Each advance costs food, and the last one gold as well, and you must first have built certain "
            "buildings of your present age. Every new age brings stronger units, new buildings and better "
            "technologies, so choosing the moment to advance is one of the most important decisions of a game."),
        QStringLiteral(
            "You are never alone in this world. The other civilizations on the map can be your allies, neutral or "
            "your enemies, and you may change your stance as the game goes on. Allies fight side by side, and once "
            "you have researched Writing they see what you see. With a market you can send tribute of food, wood, "
            "gold or stone to a friend in need or to a stronger foe, and trade boats carry goods to a foreign dock "
            "and come back with gold."),
        QStringLiteral(
            "A game is won by conquering every enemy, by building a Wonder and keeping it standing long enough, or by "
            "holding all the ruins or all the artifacts on the map for the same time; games with a score or a time "
            "limit go to the player with the most points. You can follow the campaigns through the history of the "
            "Egyptians, Greeks, Babylonians and Yamato, play single scenarios, fight on random maps against the "
            "computer, or start a death match with huge stockpiles of resources, alone or with friends over a "
            "network."),
    };
    return paragraphs;
}

QString aboutGameText()
{
    // A copy of the shared title; appending below changes only this copy, never the constant.
    QString text = kAboutTitle;
    // The separator goes in front of each paragraph, which also parts the title from the first one
    // and needs no special case for the last. Two CR LF pairs end the current line and leave one
    // empty line.
    for (const QString& paragraph : aboutParagraphs())
        text += QStringLiteral("\r\n\r\n") + paragraph;
    return text;
}

} // namespace tw

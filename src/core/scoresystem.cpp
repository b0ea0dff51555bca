/*
 * Builds the table of scored items and their point rates once and hands out the same read-only
 * list on every call; the rates are display text, and nothing here computes a score.
 */
#include "scoresystem.h"

namespace tw {

// The reference is to a function-local static: the first call builds the list, later calls return
// the same object, and it stays valid until the program shuts down. A caller can keep the
// reference or pointers to rows without copying.
const std::vector<ScoreTab>& scoreTabs()
{
    // The order of the tabs here is the order callers get. Each row is item, points, note, and all
    // three are QStrings, so swapped columns would still compile. An empty {} means no second line
    // under the points; only Generalship has a note. A rate such as "1/100 of value" is plain
    // text, so changing it changes what is read and no calculation.
    static const std::vector<ScoreTab> tabs = {
        {QStringLiteral("Military"),
         {
             {QStringLiteral("Kills"), QStringLiteral("1/2 point/unit"), {}},
             {QStringLiteral("Buildings Destroyed"), QStringLiteral("1 point/building"), {}},
             {QStringLiteral("Generalship"), QStringLiteral("# kills - # losses"), QStringLiteral("(value must be positive)")},
             {QStringLiteral("Most military units and towers"), QStringLiteral("25 point bonus"), {}},
         }},
        {QStringLiteral("Economy"),
         {
             {QStringLiteral("Gold from mining and trade"), QStringLiteral("1/100 of value"), {}},
             {QStringLiteral("Net resources tributed"), QStringLiteral("1/60 of value"), {}},
             {QStringLiteral("Villager population (includes trade, transport and fishing vessels)"),
              QStringLiteral("1 point/Villager"), {}},
             {QStringLiteral("Largest Villager population (includes trade, transport and fishing vessels)"),
              QStringLiteral("25 point bonus"), {}},
             {QStringLiteral("Exploration"), QStringLiteral("1 point/3% of map"), {}},
             {QStringLiteral("Largest area explored"), QStringLiteral("25 point bonus"), {}},
         }},
        {QStringLiteral("Religion"),
         {
             {QStringLiteral("Conversions"), QStringLiteral("2 points/conversion"), {}},
             {QStringLiteral("Most conversions"), QStringLiteral("25 point bonus"), {}},
             {QStringLiteral("Temples built"), QStringLiteral("3 points/temple"), {}},
             {QStringLiteral("Ruins controlled"), QStringLiteral("10 points/Ruin"), {}},
             {QStringLiteral("Artifacts controlled"), QStringLiteral("10 points/Artifact"), {}},
             {QStringLiteral("Control of all Ruins or Artifacts"), QStringLiteral("50 point bonus"), {}},
         }},
        {QStringLiteral("Technology"),
         {
             {QStringLiteral("Technologies researched"), QStringLiteral("2 points/technology"), {}},
             {QStringLiteral("Most technologies researched"), QStringLiteral("50 point bonus"), {}},
             {QStringLiteral("First civilization to Bronze Age"), QStringLiteral("25 point bonus"), {}},
             {QStringLiteral("First civilization to Iron Age"), QStringLiteral("25 point bonus"), {}},
         }},
        {QStringLiteral("Other"),
         {
             {QStringLiteral("Elimination before game end"), QStringLiteral("-100 points"), {}},
             {QStringLiteral("Wonders held"), QStringLiteral("100 points/Wonder"), {}},
         }},
    };
    return tabs;
}

} // namespace tw

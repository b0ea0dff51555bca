// The fixed facts of the Unit Strategies articles.
#include "articlefacts.h"

using namespace tw;
using namespace tw::test;

namespace {

// Lists the expected file, title and layout of eleven articles, all of them with a credit and none
// with a picture or a length, and hands them to one macro. The shapes that quote a text ending in
// a parenthesis need the raw string form with the tilde: in "Horse Archer (regular)" the
// parenthesis and quote together would end a plain raw literal early. The same holds for "3)" in
// the chariots record. Shapes without that pair of characters can use the plain form, and one
// without any quotes is an ordinary literal.
const ArticleFacts kFacts[] = {
    {.file = "unit/armored_elephant_1.txt",
     .title = "The Armored Elephant in DM",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Armored Elephant (Upgraded WarElephant)" | "Unit: Armored Elephant" | "Cost: 170 Food, 40 Gold")~"
              R"~( | "Train at: Stable" | "Available: Iron Age" | "Upgrade Cost: 1,000 Food, 1,200 Gold")~"
              R"~( | "Can be trained by: Carthage, Hittite, Macedonian, Palmyran, Persian, Phoenician.")~"
              R"~( ‖ "Best Uses AE:" | "-- "…×5 ‖ "Weaknesses of AE:" | "-- "…×5 ‖ P ‖ "Ways to use AE effectively:" | P×9)~"
              R"~( ‖ "Anti-AE units and how to defeat them:" | P×3)~"},
    {.file = "unit/horse_archer_1.txt",
     .title = "The Horse Archer in DM",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Horse Archer (regular)" | "Unit: Horse Archer" | "Cost: 50 Food, 70 Gold." | "Train at: Archery Range")~"
              R"~( | "Available: Iron Age")~"
              R"~( | "Can be trained by: Choson, Assyrian, Babalyonian, Carthage, Hittite, Macedonian, Palmyran, Persian, Shang, Sumerian, Yamato.")~"
              R"~( ‖ "Heavy Horse Archer (upgraded Horse Archer)" | "Unit: Heavy Horse Archer" | "Cost: 50 Food, 70 Gold")~"
              R"~( | "Train at: Archery Range" | "Upgrade Cost: 1750 Food, 800 gold." | "Available: Iron Age")~"
              R"~( | "Can be trained by: Hittite, Macadonia, Palmyran, Persia, Shang, Sumerian, Yamato.")~"
              R"~( ‖ "Best Uses for HA/HAHA:" | "-- "…×4 | P ‖ "Ways to use HA effectively:" | P | P | "--or--" | P×7)~"
              R"~( ‖ "Weaknesses of HAHA:" | P×2)~"},
    {.file = "unit/evaluation_of_the_hoplite.txt",
     .title = "An Evaluation of the Hoplite",
     .credit = true,
     .shape = R"(T ‖ P ‖ "Strengths" | P | "The best offensive unit versus stable and barracks units." | P)"
              R"( | "Hoplites are most frugal demolition unit." | P | "Towers crumble at the hoplite's might." | P)"
              R"( | "Hoplites can be upgraded to a powerful iron unit." | P ‖ "Weaknesses" | P ‖ "Archers hammer hoplites" | P)"
              R"( ‖ "Priests own hoplites." | P ‖ "Siege, especially ballistas, rule hoplites." | P ‖ "Hoplite Companions" | P)"
              R"( ‖ "Archers" | P ‖ "Stable Units" | P ‖ "Slingers" | P ‖ "Siege" | P ‖ "'To Counter Hoplites" | P)"
              R"( ‖ "Conclusion" | P)"},
    {.file = "unit/hoplites.txt",
     .title = "Hoplites",
     .credit = true,
     .shape = R"(T ‖ P | P ‖ "Preperation for Hoplites-" | "Stone: "… | P + P | "-tool: "… | "-Bronze: "… | "-iron: "…)"},
    {.file = "unit/chariots.txt",
     .title = "Chariots",
     .credit = true,
     .shape = R"~(T ‖ P | "1) "… | "2) "… | "3)"… | P | P)~"},
    {.file = "unit/towers.txt",
     .title = "Towers",
     .credit = true,
     .shape = R"(T ‖ P | P×3 | "Your losses = "… | "Enemy losses = "… | P×2)"},
    {.file = "unit/horse_archer_2.txt",
     .title = "Horse Archers",
     .credit = true,
     .shape = R"(T ‖ P | P ‖ "Infantry Killers..." | P×2 ‖ "[b]Combined Arms..." | P×2 ‖ "Hit and Run..." | P)"
              R"( ‖ "Terrain is Critical..." | P×3 ‖ S | S×2)"},
    {.file = "unit/armored_elephant_2.txt",
     .title = "Pros/Cons of AEs",
     .credit = true,
     .shape = "T ‖ P | P + P | P | P + P | P×3 ‖ S"},
    {.file = "unit/priests_1.txt",
     .title = "Priests in Rise of Rome",
     .credit = true,
     .shape = R"(T ‖ "Intro" | P ‖ "Civ specifics" | "Full Priests with bonuses: Egypt, Babylonia, Choson")"
              R"( | "Full Priests: Assyria, Persia, Phoenician, Shang" | "half decent priests: Carthage, Greece, Palmyria, Rome,")"
              R"( | "Poor priests: Hittite, Minoan, Yamato, Sumeria" | "No Priests: Macedonia" ‖ P | P ‖ "Offensive uses" | P)"
              R"( ‖ "Defensive uses" | P ‖ "Dealing with cats" | P ‖ "Defending against priests" | P×3)"
              R"( ‖ "Civs with Priest Bonuses" ‖ "Babylonia" | P ‖ "Egypt" | P ‖ "Egypt priests - defensive" | P)"
              R"( ‖ "Martyrdom" | P | "Building: Temple." | "Research cost: 600 gold, 1 minute 40 seconds.")"
              R"( | "Effect: Delete priest to gain instant conversion." | "To use: "… ‖ "What this means:" | P | P)"
              R"( | "Where to use it:" | P | P ‖ "Martrydom vs Cat, HHA combo" | P ‖ "Martyrdom vs Heles" | P | P)"},
    {.file = "unit/priests_2.txt",
     .title = "Priests",
     .credit = true,
     .shape = R"(T ‖ P ‖ "Priest/Legion Combo" | P×3 ‖ "How To Stop Priests" | P×2)"},
    {.file = "unit/scythes.txt",
     .title = "Scythe Chariots",
     .credit = true,
     .shape = R"(T ‖ P | "The civs that get scythes, in order of power:" | "Egypt."… | "Shang."… | "Hittite."… | "Roman."…)"
              R"( | "Phoenician."… | "Sumerian."… | "Palmyran."… | "Babylonian."…)"},
};

} // namespace

// Every path in the table starts with the folder named here. The numbers in names such as
// priests_1.txt and priests_2.txt only keep the files apart: the articles are told apart by their
// titles, "Priests in Rise of Rome" and "Priests". When a shape is edited, a repeat count covers
// the item just before it, quoted openings included: "-- "…×5 means five pieces that each begin
// with two dashes and a space. Spelling and punctuation inside the quotes are data as well, so
// tidying them changes what the article is expected to say.
TW_ARTICLE_FACTS(Unit, "unit", kFacts)

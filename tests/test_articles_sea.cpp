// The fixed facts of the Sea articles.
#include "articlefacts.h"

using namespace tw;
using namespace tw::test;

namespace {

// Holds the expected file, title, credit and layout of five articles, which the macro at the end
// takes as one table. In a shape, ‖ stands for an empty line and | for a line break, quoted text
// stands for itself, … lets it run on, and × repeats: "| P×4" is four paragraphs, each after a
// line break. The adjacent raw literals join with nothing between them, so each continuation
// begins with its own space. Spaces inside the quotes, such as the last one in "Yamato scout rush
// ", belong to the expected text.
const ArticleFacts kFacts[] = {
    {.file = "sea/island_invasions.txt",
     .title = "Island Invasions",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Choosing a landing site" | P×4 ‖ "The early invasion" | P×2 ‖ "Naval bombardment" | P×2 ‖ P | P)~"
              R"~( ‖ "Trickery" | P×2 ‖ "Designing and organizing an invasion army" | P×4 ‖ "Final comments" | P×2)~"},
    {.file = "sea/islands_strats_for_ror.txt",
     .title = "Island Strats for Rise of Rome",
     .credit = true,
     .shape = R"~(T ‖ "Enter the Fire Galley" | P ‖ "Tier One" | P)~"
              R"~( ‖ "Hittite" | "Significant Bonuses:" | L×2 ‖ "Build order tips" | L×4 | P×3)~"
              R"~( ‖ "Minoans" | "Significant Bonuses:" | L×2 ‖ "Build order tips:" | L×3 | P×3)~"
              R"~( ‖ "Egypt" | "Significant Bonuses:" | L×3 ‖ "Build order tips:" | L×4 | P×3 + P)~"
              R"~( ‖ "Phoenician" | "Significant Bonuses:" | L×2 ‖ "Build order tips:" | L×2 | P×2)~"
              R"~( ‖ "Yamato" | "Significant Bonuses:" | L×3 ‖ "Build order tips:" | L×2 | P×3)~"
              R"~( ‖ "Shang" | "Significant Bonuses:" | L ‖ "Build order tips:" | L | P)~"
              R"~( ‖ "Weak Races" ‖ "Other Tribes" | P ‖ "Assyrian" | P ‖ "Carthage" | P ‖ "Choson" | P ‖ "Palmyran" | P)~"
              R"~( ‖ "Rome" | P ‖ "'Why bother?' tribes" | "Babylonian - "… | "Greek - "… | "Macedonian - "… | "Persia - "…)~"
              R"~( | "Sumerian - "…)~",
     .picture = {"yamato1.jpg", "Now THAT is some Yamato Stylin!", PictureSizing::Standard}},
    {.file = "sea/advanced_sea_strategies.txt",
     .title = "Advanced Sea Strategies",
     .credit = true,
     .shape = R"~(T ‖ "Yamato scout rush " | P | "Advantages:"… | "Disadvantages:"… | "Example:"… | "Conclusion:"… | "Key to beating:"…)~"
              R"~( ‖ "Assyrian/Shang archer rush" | P | "Advantages:"… | "Disadvantages:"… | "Conclusion:"…)~"
              R"~( ‖ "The 'tons of ships' strategy" | P | "Advantages:"… | "Disadvantages:"… | "Conclusion:"…)~"
              R"~( ‖ "All out land defense with tons of Minoan composites" | P | "Advantages:"… | "Disadvantages:"… | "Conclusion:"… | P)~"},
    {.file = "sea/tribes.txt",
     .title = "The Sea Tribes",
     .credit = true,
     .shape = R"~(T | "The best---"… | "1a.  Phoenician --- "… | "1b. Minoan --- "… | "1c. Yamato --- "… | "The rest --- "…)~"
              R"~( | "4. Hittite --- "… | "5. Egyptian --- "… | "6. Persian --- "… | "7. Assyrian --- "… | "8. Greek --- "…)~"
              R"~( | "9. Sumerian --- "… | "10. Choson --- "… | "The Worst --- "… | "11. Babylonian ---"… | "12. Shang --- "…)~"},
    {.file = "sea/ships.txt",
     .title = "The Ships",
     .credit = true,
     .shape = R"~(T | P | "MILITARY BOATS" ‖ "* Phoenician Catapult Trireme - 5.1" | "* Phoenician Juggernaught - 6.6")~"
              R"~( | "* Persian Trireme - 6.6" | P×2 ‖ "FISHING BOATS" | P ‖ "TRADING BOATS" | P ‖ "TRANSPORTS" | P)~",
     .picture = {"ships.jpg", "The Ships", PictureSizing::Standard}},
};

} // namespace

// The macro stands outside the unnamed namespace but still sees kFacts, whose internal linkage
// lets other test files use the same name for their own tables. The second argument is the folder
// that begins every file path above, so a record from another folder does not belong here. The
// array takes its length from its records: a new article needs no count changed.
TW_ARTICLE_FACTS(Sea, "sea", kFacts)

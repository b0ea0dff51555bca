// The fixed facts of the Random Map articles.
#include "articlefacts.h"

using namespace tw;
using namespace tw::test;

namespace {

const ArticleFacts kFacts[] = {
    {.file = "random_map/fast_bronze_1.txt",
     .title = "The Fast Bronze Strategy",
     .credit = true,
     .shape = R"(T ‖ P ‖ P | " "…×3 ‖ P | " "…×14 ‖ "Time to explain a few things I did" ‖ "Why do a fast bronze?" | P)"
              R"( ‖ "Why is 21 villagers the fastest bronze?" | P×2 ‖ "Why get the upgrades in the order specified?" | P)"
              R"( ‖ "Why not upgrade earlier then?" | P)"
              R"( ‖ "Why attack with only 2 cavalry and 1 scout? Shouldn't I make more units?" | P)"
              R"( ‖ "What if the enemy has walled in?" | P ‖ "What if he kills my troops?" | P ‖ Q | P)",
     .length = 8800},
    {.file = "random_map/scout_rushing.txt",
     .title = "Scout Rushing",
     .credit = true,
     .shape = R"(T ‖ P | P×3 | " Without upgrade With upgrade " | L×4 | P×4)",
     .length = 2800},
    {.file = "random_map/powerup.txt",
     .title = "Powerup",
     .credit = true,
     .shape = R"(T ‖ P | P×4 | L×3 | P×3 | L×2 | "becomes" | L | P×3 | "-"…×3)",
     .length = 4600},
    {.file = "random_map/dock_blocking.txt",
     .title = "Dock Blocking",
     .credit = true,
     .shape = "T ‖ P | P×9",
     .length = 3000,
     .picture = {"dockblock.jpg", "Dock Blocking", PictureSizing::PictureSized}},
    {.file = "random_map/guerilla_warfare.txt",
     .title = "Guerilla Warfare",
     .credit = true,
     .shape = R"(T ‖ P | P×4 | L | " Bowmen Rusher " | L×7 | " Bronze Jumper " | L×5 | P×4)",
     .length = 3200},
    {.file = "random_map/surviving_the_rush.txt",
     .title = "Surviving the rush",
     .credit = true,
     .shape = R"(T ‖ P | P | "1) Guerilla Warfare!" | P×4 | "2) Build the great wall of..." | P×4 | "Treeline Wallin " | P)"
              R"( | "3) Tower Power!" | P×3)",
     .length = 4900},
};

} // namespace

TW_ARTICLE_FACTS(RandomMap, "random_map", kFacts)

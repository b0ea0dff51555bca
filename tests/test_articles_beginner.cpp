// The fixed facts of the Beginner articles.
#include "articlefacts.h"

using namespace tw;
using namespace tw::test;

namespace {

const ArticleFacts kFacts[] = {
    {.file = "beginner/in_the_beginning.txt",
     .title = "In The Beginning",
     .credit = true,
     .shape = R"(T ‖ P×6 | L×3 ‖ P×3 ‖ "Granary Placement" ‖ P ‖ "Important Points" | "-"…×5)",
     .length = 4400},
    {.file = "beginner/food_gathering.txt",
     .title = "Food Gathering",
     .credit = true,
     .shape = "T ‖ P×8",
     .length = 2700,
     .picture = {"foodgathering.jpg",
                 "Food Gathering (Left click on the villager icon at FTT3 to see the gathering speed)",
                 PictureSizing::PictureSized}},
    {.file = "beginner/early_upgrades.txt",
     .title = "Early Upgrades",
     .credit = true,
     .shape = R"(T ‖ P×4 ‖ "Calvary/Chariot - "… ‖ "Chariot Archers/Composite Bowmen - "… ‖ L | "Wheel - "… | "Writing - "…)"
              R"( | "Gold Mining - "… | "Wood Chopping - "… | "Farming - "… ‖ L | "Yamato - "… | "Assyrian - "… | "Minoan - "…)",
     .length = 2600},
    {.file = "beginner/villager_upgrades.txt",
     .title = "Villager  Upgrades",
     .credit = true,
     .shape = R"~(T ‖ P×2 ‖ "Resource Gathering Rate" | L×8 ‖ L | L×5 ‖ L | L×5 ‖ "(*)"…)~",
     .length = 1300},
    {.file = "beginner/cavalry_rush.txt",
     .title = "Cavalry Rush",
     .credit = true,
     .shape = R"(T ‖ "Upgrades for cavalry" | "Toolworking "… | "Metalworking "… | "Metallurgy "… | "Leather Armor Cavalry "…)"
              R"( | "Scale Armor Cavalry "… | "Chain Mail Cavalry "… | "Nobility "… ‖ "Strengths " | "-"…×2)"
              R"( ‖ "Weaknesses" | "-"…×3 ‖ "Tactics" | L | P×5)",
     .length = 2500},
    {.file = "beginner/cavalry_vs_composite_bowman.txt",
     .title = "Cavalry vs Composite Bowmen",
     .credit = true,
     .shape = "T ‖ P×5",
     .length = 1900},
};

} // namespace

TW_ARTICLE_FACTS(Beginner, "beginner", kFacts)

// The fixed facts of the Random Map articles, and the paths from the
// strategy window to them.
#include "articlefacts.h"
#include "articlepaths.h"

using namespace tw;
using namespace tw::test;

namespace {

// Describes the pieces of 44 files: 31 single articles and the 13 chapters of "Crappy Bronze". The
// shapes can be checked by hand against the .pieces counts in kPaths, which leave out the T: "T ‖
// P | P×9" for dock_blocking.txt gives 1 + 9 = 10. Pieces joined by + count singly, and so does an
// empty one: chapter III ends in | "" and reaches its 32 only with that piece. When an article's
// division changes, its shape here and its count there have to change together. "Hill Country
// Survival" has a row here but none in kPaths.
const ArticleFacts kFacts[] = {
    {.file = "random_map/anti_shang.txt",
     .title = "Anti Shang",
     .credit = true,
     .shape = R"~(T ‖ "How to Hang With Shang and Not Get Hung" | P×2 ‖ Q ‖ P | P ‖ "Know your Enemy: Shang Overview")~"
              R"~( | "Brief Review of Shang's Relative Strengths:" | P×2 | "Brief Review of Shang's Relative Weaknesses:" | P×2)~"
              R"~( | "Taking Advantage of What we Know:" | P ‖ "Why Booming Will Own RoR" | P×2 | L×3 | P ‖ P | P)~"
              R"~( ‖ "What to Expect From Shang" | P | "The Fatal Shot-how Shang kills you in RoR:" | P×2 ‖ L | L×2 | P)~"
              R"~( | "How Shang can Kill itself:" | P ‖ P | P ‖ "Conclusions" | "The Bottom Line:" | P×2 | "The Future:" | P×2)~"
              R"~( | L×2 | "-"…)~",
     .length = 13300},
    {.file = "random_map/axemen_rush.txt",
     .title = "Axeman Rushing",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "The Age of the Axe" | P ‖ "Axer Advantages" | P ‖ "Upgrade Analysys" | P + P)~"
              R"~( ‖ "Factors of Success" | P×2 ‖ "Axer Companions" | P ‖ "Slingers" | P ‖ "Bowman" | P ‖ "Scouts" | P)~"
              R"~( ‖ "Scout Ship" | P | L×3 | P ‖ "Top Axer Rushing Tribes" | "Shang - "… | "Persia - "… | "Macedonia - "…)~"
              R"~( | "Phoenicia - "… | "Rome - "… ‖ "Axer Rushing Tactics" | P ‖ "Axer Feint" | P)~"
              R"~( ‖ "Armored Clubfest (Example of Resource Equalization)" | P ‖ "Resource Denial & Villager Hunting" | P)~"
              R"~( ‖ "Axer blitz" | P + P ‖ "Build Order:" | "-"…×3)~",
     .length = 11800},
    // No title line: the preface's first paragraph stands in its place.
    {.file = "random_map/brush.txt",
     .shape = R"~(T | P | "   ("… ‖ "The Brush ("… | P | P + P | P | L | "1 to 7 --- Food" | "8 --- Wood" | L×3)~"
              R"~( | L | L | "8 --- Wood" | L×4 | P | L | "1. "… | "2. "… | P×4 | P + P×2 | P×5 | L)~",
     .length = 7100},
    {.file = "random_map/chariot_dancing.txt", .title = "Chariot Dancing", .credit = true, .shape = "T ‖ P | P×5", .length = 3200},
    {.file = "random_map/different_strategies.txt",
     .title = "Different strategies",
     .credit = true,
     .shape = R"~(T ‖ P | "The different major styles of playing....." | "1. "… + P×2 | "2. "… + P | "3. "… | "4. "… + P×2)~"
              R"~( | "5. "… + P | "6. "… | P | "Some final words." | P×2 | L)~",
     .length = 9500},
    {.file = "random_map/dock_blocking.txt",
     .title = "Dock Blocking",
     .credit = true,
     .shape = "T ‖ P | P×9",
     .length = 3000,
     .picture = {"dockblock.jpg", "Dock Blocking", PictureSizing::PictureSized}},
    {.file = "random_map/dock_first.txt",
     .title = "Dock First",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Dock First" | P | "? "…×2 ‖ "Civs:" | P | "- "…×4 | P ‖ "The Start" | P×2 ‖ "Making Boats" | P×2)~"
              R"~( ‖ "Applications" | P×3 ‖ L | "Vill count: "… | L×4 | "Tool "… | "Bronze "… | "Iron* "… | P×3)~"
              R"~( ‖ P | S | L ‖ L ‖ "["… | "["…)~",
     .length = 5900},
    {.file = "random_map/dominant_timeframes.txt",
     .title = "Dominant Time Frames",
     .credit = true,
     .shape = R"~(T ‖ Q | P ‖ "Fast Civs" | P×3 ‖ "Choosing a Civ" | P×2 | L×5 | P×3 ‖ "Military Planning Through the Ages" | P×4)~"
              R"~( ‖ "Dominant Units Throughout the Ages" | P×5 ‖ "Economic Advantages" | P×4)~"
              R"~( ‖ "Charting Civ Strengths Through the Ages" | P×6 ‖ "Conclusions" | P×2 | L×2)~",
     .length = 15300,
     .picture = {"power.jpg", "Dominant Timeframes/Dominant units", PictureSizing::Standard}},
    {.file = "random_map/fast_bronze_1.txt",
     .title = "The Fast Bronze Strategy",
     .credit = true,
     .shape = R"~(T ‖ P ‖ P | " "…×3 ‖ P | " "…×14 ‖ "Time to explain a few things I did" ‖ "Why do a fast bronze?" | P)~"
              R"~( ‖ "Why is 21 villagers the fastest bronze?" | P×2 ‖ "Why get the upgrades in the order specified?" | P)~"
              R"~( ‖ "Why not upgrade earlier then?" | P)~"
              R"~( ‖ "Why attack with only 2 cavalry and 1 scout? Shouldn't I make more units?" | P)~"
              R"~( ‖ "What if the enemy has walled in?" | P ‖ "What if he kills my troops?" | P ‖ Q | P)~",
     .length = 8800},
    {.file = "random_map/fast_bronze_2.txt",
     .title = "Fast Bronze (2)",
     .credit = true,
     .shape = R"~(T ‖ P | P + P | P | " "… | P×2 | P | " "… | P×2 | " "… | P)~",
     .length = 4100},
    {.file = "random_map/fast_iron.txt", .title = "Fast Iron", .credit = true, .shape = R"~(T ‖ P | P×5 | "("…)~", .length = 2300},
    {.file = "random_map/free_for_alls.txt",
     .title = "Free For Alls",
     .credit = true,
     .shape = R"~(T ‖ L | "-"…×4 | L ‖ P | P×2 | L×5 ‖ "My Free For All strategy:" | P×5 ‖ L)~",
     .length = 4300},
    {.file = "random_map/guerilla_warfare.txt",
     .title = "Guerilla Warfare",
     .credit = true,
     .shape = R"~(T ‖ P | P×4 | L | " Bowmen Rusher " | L×7 | " Bronze Jumper " | L×5 | P×4)~",
     .length = 3200},
    {.file = "random_map/hi_res_iron.txt",
     .title = "Hi Res Iron",
     .credit = true,
     .shape = R"~(T ‖ "Hi Res Iron <> DeathMatch" | P×3 ‖ "The Chariot Archer Rush" | P×2 ‖ P ‖ "The Horse Archer Rush" | P)~"
              R"~( ‖ "The Chariot Archer Push" | P ‖ "The Economic Boom" | P×2)~"
              R"~( ‖ "Staying Alive with a Gold-Dependent Civilization" | P×4 ‖ P)~",
     .length = 6800},
    {.file = "random_map/hill_country_survival.txt",
     .title = "Hill Country Survival",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "1. "… | P ‖ "2. "… | P ‖ "3. "… | P ‖ "4. "… | P ‖ "5. "… | P)~"},
    {.file = "random_map/late_tool.txt",
     .title = "Late Tool",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "1"… | "2"… | P×7 ‖ S | "-"… ‖ "["…)~",
     .length = 3300},
    {.file = "random_map/medit_analysis.txt",
     .title = "Medit Analysis",
     .credit = true,
     .shape = R"~(T ‖ P + P | P ‖ "Aside: Wood managment" | P×2 ‖ "Bronzed: TC Booming" | P×2 ‖ "Civ Analysis" | L | L×6 | L | L)~",
     .length = 5300},
    // 62 turns, each a label line and its text; after the 56th an unlabelled report.
    {.file = "random_map/post_bronze.txt",
     .title = "Post Bronze",
     .credit = true,
     .shape =
         R"~(T ‖ P | P ‖ P | P ‖ "Newbie" | P | L | P | "Newbie" | P | L | P | P | "Newbie" | P | L | P | L | P |)~"
         R"~( "Newbie" | P | L | P + P×2 | "Newbie" | P | L | P | "Newbie" | P | L | P | L | P | "Newbie" | P | L)~"
         R"~( | P + P | "Newbie" | P | L | P | "Newbie" | P | L | P | P | L | P | "Newbie" | P | L | P | "Newbie")~"
         R"~( | P | L | P + P | "Newbie" | P | L | P | L | P | "Newbie" | P | L | P | "Newbie" | P | L | P + P |)~"
         R"~( "Newbie" | P | L | P | L | P | "Newbie" | P | L | P | P | "Newbie" | P | L | P | "Newbie" | P | L |)~"
         R"~( P | L | P | "Newbie" | P | L | P + P | "Newbie" | P | L | P | "Newbie" | P | L | P | L | P |)~"
         R"~( "Newbie" | P | L | P | "Newbie" | P | L | P | P | "Newbie" | P | L | P | L | P ‖ R ‖ "Newbie" | P |)~"
         R"~( L | P + P | "Newbie" | P | L | P | "Newbie" | P | L | P ‖ P)~",
     .length = 28800},
    {.file = "random_map/powerup.txt",
     .title = "Powerup",
     .credit = true,
     .shape = R"~(T ‖ P | P×4 | L×3 | P×3 | L×2 | "becomes" | L | P×3 | "-"…×3)~",
     .length = 4600},
    {.file = "random_map/resources.txt",
     .title = "Resource Management",
     .credit = true,
     .shape = R"~(T ‖ P | P×4 | L ‖ L | L×3 ‖ P ‖ P | P ‖ P | P ‖ P ‖ "These apply only to when you dock boom." | P×7)~"
              R"~( ‖ "The other ages." | P×2 | P + P | P)~",
     .length = 9300},
    {.file = "random_map/scout_rushing.txt",
     .title = "Scout Rushing",
     .credit = true,
     .shape = R"~(T ‖ P | P×3 | " Without upgrade With upgrade " | L×4 | P×4)~",
     .length = 2800},
    {.file = "random_map/slinger_rush_1.txt",
     .title = "Slinger Rush",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "CIVS: "… ‖ "BLOW BY BLOW" | P + P | P + P | P + P ‖ "ECONOMY BACK HOME" | P)~"
              R"~( ‖ "TWO ENEMY TERRITORY VILLAGERS" | P ‖ "WHEN THIS DOESN'T WORK" | P ‖ "HOW TO FIGHT BACK" | P)~"
              R"~( ‖ "CIVS THIS WORKS BEST AGAINST" | P ‖ "BAD CIV MATCHUPS" | P ‖ "COMMENTS PLEASE" | L | L×3)~",
     .length = 8400},
    {.file = "random_map/slinger_rush_2.txt",
     .title = "Slinger Rush",
     .credit = true,
     .shape = R"~(T ‖ "18 Vill - 20 Slinger Tool Attack" | P | P + P | P | "Scouting. "… | P | "Forward Base. "… | P)~"
              R"~( ‖ "Tool Time." | "1. "… | "2. "… | "3. "… | "4. "… | "5. "… | "6. "… | "7. "… | "8. "… | "9. "… | "10. "…)~"
              R"~( | "11. "… | "12. "… | "13. "… ‖ "Going Bronze. "… | P | L)~",
     .length = 5900},
    {.file = "random_map/surviving_the_rush.txt",
     .title = "Surviving the rush",
     .credit = true,
     .shape = R"~(T ‖ P | P | "1) Guerilla Warfare!" | P×4 | "2) Build the great wall of..." | P×4 | "Treeline Wallin " | P)~"
              R"~( | "3) Tower Power!" | P×3)~",
     .length = 4900},
    {.file = "random_map/team_strategy.txt",
     .title = "Team strategy -- Combined attack: 3 vs. 3",
     .credit = true,
     .shape = R"~(T ‖ "Civ selections:" | L | P | L | P | "Game settings and Player number selection:" | P | "Team communicate:" | P)~"
              R"~( | "Implementation process:" | P | L | L×3 | P×4 | "a"… | "b"… | P×2 | "Final words:" | P×2)~",
     .length = 4600},
    {.file = "random_map/the_art_of_empires.txt",
     .title = "The Art of Empires",
     .credit = true,
     .shape = R"~(T ‖ L | L×5 ‖ L | "*("… ‖ Q | C ‖ Q | "Unable:"… | "Inactive:"… | "Far away:"… | "Near:"…)~"
              R"~( ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | Q)~"
              R"~( ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C ‖ Q | C)~",
     .length = 7900},
    {.file = "random_map/thruth_cats.txt",
     .title = "The Truth about Catapults",
     .credit = true,
     .shape = R"~(T ‖ "What the Manual Says" | L | L×5 | P ‖ "How it Actually Works" | P×7)~"
              R"~( ‖ "Results Summary - How the Manual Should Read" | L | L×5 | P ‖ "The Heavy Catapult Bug - Fixed!" | P×2)~"
              R"~( ‖ "The Cheap and Dirty House Formation Trick - Fixed!" | P×2 ‖ "Some Hints and Tips for Using Cats" | L×7)~"
              R"~( ‖ "Hittites vs. Sumerians" | P | L | L×3 | P | L×7)~",
     .length = 8600},
    // 30 headings, seven with a sub-heading; 180 pieces after the title line.
    {.file = "random_map/tool_warfare.txt",
     .title = "Tool Warfare",
     .credit = true,
     .shape = R"~(T ‖ "Introduction" | P + P×2 | P ‖ P | P)~"
              R"~( ‖ "Keeping up during the Tool age" | "So, how do you compete with people in the Tool Age?" | P + P | P×2)~"
              R"~( ‖ "Pass or Play?" | P | P + P ‖ P | P)~"
              R"~( ‖ "What you can do in the Tool Age" | "Tool Options:" ‖ "Boom (move to bronze)" | "Pass (move to bronze)")~"
              R"~( | "Probe to Play (move to bronze)" | "Push (option)" | "Tool Rush (attack)" | "Brush (attack)" | "Blitz (attack)")~"
              R"~( ‖ P | P ‖ "Civilizations" | "Which Civilization Should I use?" | P×2 ‖ "Shang" | P + P | P×2)~"
              R"~( ‖ "Assyria" | P×3 ‖ "Phoenicia" | P×3 ‖ "Rome" | P×3 ‖ "Tool Units" | "Analysis of Tool Units" | P)~"
              R"~( ‖ "Clubman/Axeman" | P + P | P ‖ P | P ‖ "Bowman" | P + P | P ‖ P | P ‖ "Scout" | P×3 ‖ "Scout Ships" | P×3)~"
              R"~( ‖ "More Tool Units" ‖ "Towers" | P + P | P×2 ‖ "Slingers" | P×3 ‖ "Mixed Units" | P×3 ‖ "A Note on Walls" | P×3)~"
              R"~( ‖ "Tool Warfare Part II, Recipies for Success" | Q | P×2 ‖ "Generic Start" | P + P | P×2 | L | L×4 ‖ P | P)~"
              R"~( ‖ "Boom" | P + P | P×2 | P | L×7 ‖ Q ‖ P | P ‖ "Pass" | P | P + P ‖ Q ‖ P | P)~"
              R"~( ‖ "Probe to Play" | P | P | P | P | L×3 ‖ P | P ‖ "Tool Warfare Part 3" | P×2)~"
              R"~( ‖ "Push" | P×2 ‖ L | L×2 ‖ Q ‖ P | P ‖ "Generic Tool Rush" | "Rush" | P + P | P×3)~"
              R"~( ‖ "Tool Blitzing" | "Brush" | P×4 ‖ "Pass" | "Blitz" | P×3 ‖ "Conclusion" | P ‖ P | P ‖ Q | A ‖ L | L | S)~",
     .length = 57500},
    {.file = "random_map/unorthodox_openings.txt",
     .title = "Unorthodox Openings",
     .credit = true,
     .shape = R"~(T ‖ "'"… | P×2 ‖ "Pit nearby a Forrest" | "Pit by Forest?" | "Requirements:" | "-"…×4 ‖ P + P | P)~"
              R"~( | "Build Orders:" | L ||| "Building a Dock First" | "Dock First" | "Requirements:" | "-"…×4 ‖ P | P×2)~"
              R"~( ‖ "Town Center Fishing" | "Chopped all the stragglers - starting on forest" | P | "Build Order:")~"
              R"~( | "Powerup: "… | "Mini-Powerup: "… | P)~",
     .length = 5600,
     .picture = {"longberries.jpg", "Any minute now... He never did place that granary.", PictureSizing::Standard}},
    {.file = "random_map/villager_rush.txt", .title = "Villager Rush", .credit = true, .shape = "T ‖ P | P + P×2 | P", .length = 2500},
    {.file = "random_map/woodcutting.txt",
     .title = "Woodcutting Factors",
     .credit = true,
     .shape = R"~(T ‖ "I. Introduction" | P | "- tree size" | "- separation distance" | "- chop-down time" | "- villager chop rate")~"
              R"~( | "- villager capacity" | "- villager speed" ‖ P | P×5 | "- "…×3 | P | "- "…×3)~"
              R"~( ‖ "ANALYSIS PROCEDURE" | P×3 ‖ "ABBREVIATIONS AND CONVENTIONS" | P | "None:  No upgrades" | "Wh:  Wheel")~"
              R"~( | "Ww:   Woodworking" | "WwWh : Woodworking and Wheel" | "Ar : Artisanship" | "ArWh : Artisanship and Wheel")~"
              R"~( | "Cr : Craftsmanship" | "CrWh : Craftsmanship and Wheel" ‖ "II. Regular Wood Cutting" | P×3)~"
              R"~( ‖ "III. Yassy Wood Cutting" | P | "(5) Wood gathering rate for one regular villager (75 Wood trees)" | P×2)~"
              R"~( ‖ "IV. Phoenician Wood Cutting" | P×2 ‖ "Phoenician vs Regular Villager" | P×2)~"
              R"~( ‖ "Phoenician vs Yassy Woodcutting" | P×2 ‖ "V. Summary" | P×2)~"
              R"~( ‖ "The tables can be found at {{folder}}\bmps. They are called Table01.jpg,..., Table15.jpg.")~",
     .length = 10000},

    // Crappy Bronze: the running title line, the chapter heading, the chapter.
    {.file = "random_map/crappy_bronze/01_introduction.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "I Introduction" ‖ Q ‖ P×5)~",
     .length = 1700},
    {.file = "random_map/crappy_bronze/02_the_aims_of_crappy_bronzing.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "II The Aims of Crappy Bronzing" ‖ P×2 ‖ L ‖ L×2 | L×4 | L | L×3 | P)~"
              R"~( ‖ "a. Why a fast Tool (9:00-9:40)?" | P×3)~"
              R"~( ‖ "b. Why a dock so early (in Stone or Tool)? Why not in Bronze or later?" ‖ P | P×3)~"
              R"~( ‖ "c. Why not shore fish all the way (instead of docking) and go for 12:00 bronzes?" ‖ P | P×5)~"
              R"~( ‖ "d. Why are straggler trees so important?" ‖ P | P×10)~"
              R"~( ‖ "e. Why aren’t gazelle/wood considered sweet spots?" ‖ P | P)~",
     .length = 10800},
    {.file = "random_map/crappy_bronze/03_the_first_four_minutes.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "III The First Four Minutes" | P | L×4 ‖ "a. At game start." | P×5 ‖ "b. Granary-first start." | P×2)~"
              R"~( ‖ "c. Villager 6 Explores" | P×11 ‖ "d. Villagers 7-15." | P×3 | "")~",
     .length = 7600},
    {.file = "random_map/crappy_bronze/04_the_2_fish_start.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "IV The 2 Fish Start" | P×2 ‖ "a. Why build a food pit by 2 fish even though it is only 500 food?" | P×3)~"
              R"~( ‖ "b. Why build a food pit by 2 fish even though it is within walking distance from TC?" | P×3)~"
              R"~( ‖ "c. If I can fish pit with just 2 fish, why not with 1?" | P ‖ "d. The 2 fish start" | P×7)~"
              R"~( ‖ "e. What do you do if the 2 fish are 5 or less tiles from your TC?" | P×2 ‖ "f. What if I get 3 fish or more?" | P)~",
     .length = 5200},
    {.file = "random_map/crappy_bronze/05_late_stone.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "V Late Stone" | P ‖ P×6)~",
     .length = 2200},
    {.file = "random_map/crappy_bronze/06_achievements_in_stone_and_early_tool.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "VI Achievements in Stone and Early Tool" ‖ Q ‖ P×11)~",
     .length = 4200},
    {.file = "random_map/crappy_bronze/07_defending_against_early_rushes.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "VII Defending against Early Rushes" ‖ P | P×6 ‖ "a. Defending against a Villager Rush." | P×5)~"
              R"~( ‖ "b. Defending against Tool Blitzes." | P×14 ‖ "c. Defending against a Tool Rush." | P×24)~",
     .length = 16100},
    {.file = "random_map/crappy_bronze/08_the_art_of_walling.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "VIII The Art of Walling" ‖ P | P×63)~",
     .length = 21800},
    {.file = "random_map/crappy_bronze/09_hitting_the_bronze_upgrade.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "IX Hitting the Bronze Upgrade" ‖ P | P×21)~",
     .length = 7000},
    {.file = "random_map/crappy_bronze/10_guide_to_villager_booming.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "X A Guide to Villager Booming" | P×25)~",
     .length = 8600},
    {.file = "random_map/crappy_bronze/11_guiding_principles_of_warfare.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "XI Guiding Principles of Warfare" | P×2 | L | L | P×7 ‖ "b. The key principles of economy and warfare. " | P×18)~"
              R"~( ‖ "c. Surprise, Confusion and Convention" | P×21 ‖ "d. The Rules of Engagement" | P×39)~"
              R"~( ‖ "e. The death knell to rock-paper-scissors" | P×4)~",
     .length = 29100},
    {.file = "random_map/crappy_bronze/12_resource_equalisation.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "XII Resource Equalisation" | P×3 | L×3 | L×6 ‖ "a. Understanding Resource Equalisation" | P×20)~"
              R"~( ‖ "b. Why Bronze by 14:30 latest? Why Bronze at all?" | P×3 ‖ "c. When should you Resource Equalise?" | P×8)~"
              R"~( ‖ "d. Early exploration and walling" | P×33)~",
     .length = 20000},
    {.file = "random_map/crappy_bronze/13_afterword.txt",
     .title = "Crappy Bronze Revisited",
     .credit = true,
     .shape = R"~(T ‖ "XIII Afterword" | "a. On strategy and discussion." | P×12 ‖ "b. Acknowledgments" | L | L×18)~",
     .length = 6300},
};

// Every title of the Random Map list, and every chapter of "Crappy Bronze".
const ArticlePath kPaths[] = {
    {.title = "Anti Shang", .file = "random_map/anti_shang.txt", .titleLine = "Anti Shang", .credit = true, .pieces = 47},
    {.title = "Axemen Rush", .file = "random_map/axemen_rush.txt", .titleLine = "Axeman Rushing", .credit = true, .pieces = 47},
    {.title = "Brush", .file = "random_map/brush.txt", .pieces = 37},
    {.title = "Chariot Dancing", .file = "random_map/chariot_dancing.txt", .titleLine = "Chariot Dancing", .credit = true, .pieces = 6},
    {.title = "Different Strategies", .file = "random_map/different_strategies.txt", .titleLine = "Different strategies", .credit = true,
     .pieces = 19},
    {.title = "Dock Blocking", .file = "random_map/dock_blocking.txt", .titleLine = "Dock Blocking", .credit = true, .pieces = 10,
     .picture = "Dock Blocking", .pictureEndsPress = true},
    {.title = "Dock First", .file = "random_map/dock_first.txt", .titleLine = "Dock First", .credit = true, .pieces = 40},
    {.title = "Dominant Timeframes", .file = "random_map/dominant_timeframes.txt", .titleLine = "Dominant Time Frames", .credit = true,
     .pieces = 45, .picture = "Dominant Timeframes/Dominant units"},
    {.title = "Fast Bronze (1)", .file = "random_map/fast_bronze_1.txt", .titleLine = "The Fast Bronze Strategy", .credit = true, .pieces = 38},
    {.title = "Fast Bronze (2)", .file = "random_map/fast_bronze_2.txt", .titleLine = "Fast Bronze (2)", .credit = true, .pieces = 13},
    {.title = "Fast Iron", .file = "random_map/fast_iron.txt", .titleLine = "Fast Iron", .credit = true, .pieces = 7},
    {.title = "Free For Alls", .file = "random_map/free_for_alls.txt", .titleLine = "Free For Alls", .credit = true, .pieces = 21},
    {.title = "Guerilla Warfare", .file = "random_map/guerilla_warfare.txt", .titleLine = "Guerilla Warfare", .credit = true, .pieces = 24},
    {.title = "Hi Res Iron", .file = "random_map/hi_res_iron.txt", .titleLine = "Hi Res Iron", .credit = true, .pieces = 21},
    {.title = "Late Tool", .file = "random_map/late_tool.txt", .titleLine = "Late Tool", .credit = true, .pieces = 14},
    {.title = "Medit Analysis", .file = "random_map/medit_analysis.txt", .titleLine = "Medit Analysis", .credit = true, .pieces = 19},
    {.title = "Post Bronze", .file = "random_map/post_bronze.txt", .titleLine = "Post Bronze", .credit = true, .pieces = 141},
    {.title = "Powerup", .file = "random_map/powerup.txt", .titleLine = "Powerup", .credit = true, .pieces = 21},
    {.title = "Resources", .file = "random_map/resources.txt", .titleLine = "Resource Management", .credit = true, .pieces = 30},
    {.title = "Scout Rushing", .file = "random_map/scout_rushing.txt", .titleLine = "Scout Rushing", .credit = true, .pieces = 13},
    {.title = "Slinger Rush (1)", .file = "random_map/slinger_rush_1.txt", .titleLine = "Slinger Rush", .credit = true, .pieces = 26},
    {.title = "Slinger Rush (2)", .file = "random_map/slinger_rush_2.txt", .titleLine = "Slinger Rush", .credit = true, .pieces = 26},
    {.title = "Surviving The Rush", .file = "random_map/surviving_the_rush.txt", .titleLine = "Surviving the rush", .credit = true, .pieces = 18},
    {.title = "Team Strategy", .file = "random_map/team_strategy.txt", .titleLine = "Team strategy -- Combined attack: 3 vs. 3",
     .credit = true, .pieces = 26},
    {.title = "The Art Of Empires", .file = "random_map/the_art_of_empires.txt", .titleLine = "The Art of Empires", .credit = true,
     .pieces = 49},
    {.title = "Thruth Cats", .file = "random_map/thruth_cats.txt", .titleLine = "The Truth about Catapults", .credit = true, .pieces = 52},
    {.title = "Tool Warfare", .file = "random_map/tool_warfare.txt", .titleLine = "Tool Warfare", .credit = true, .pieces = 180},
    {.title = "Unorthodox Openings", .file = "random_map/unorthodox_openings.txt", .titleLine = "Unorthodox Openings", .credit = true,
     .pieces = 32, .picture = "Any minute now... He never did place that granary."},
    {.title = "Villager Rush", .file = "random_map/villager_rush.txt", .titleLine = "Villager Rush", .credit = true, .pieces = 5},
    {.title = "Woodcutting", .file = "random_map/woodcutting.txt", .titleLine = "Woodcutting Factors", .credit = true, .pieces = 57},
#define TW_CRAPPY_BRONZE(name, path, count)                                                                              \
    {.title = "Crappy Bronze", .chapter = name, .file = "random_map/crappy_bronze/" path, .titleLine = "Crappy Bronze Revisited", \
     .credit = true, .pieces = count}
    TW_CRAPPY_BRONZE("I Introduction", "01_introduction.txt", 7),
    TW_CRAPPY_BRONZE("II The Aims of Crappy Bronzing", "02_the_aims_of_crappy_bronzing.txt", 46),
    TW_CRAPPY_BRONZE("III The First Four Minutes", "03_the_first_four_minutes.txt", 32),
    TW_CRAPPY_BRONZE("IV The 2 Fish Start", "04_the_2_fish_start.txt", 26),
    TW_CRAPPY_BRONZE("V Late Stone", "05_late_stone.txt", 8),
    TW_CRAPPY_BRONZE("VI Achievements in Stone and Early Tool", "06_achievements_in_stone_and_early_tool.txt", 13),
    TW_CRAPPY_BRONZE("VII Defending against Early Rushes", "07_defending_against_early_rushes.txt", 54),
    TW_CRAPPY_BRONZE("VIII The Art of Walling", "08_the_art_of_walling.txt", 65),
    TW_CRAPPY_BRONZE("IX Hitting the Bronze Upgrade", "09_hitting_the_bronze_upgrade.txt", 23),
    TW_CRAPPY_BRONZE("X Guide to Villager Booming", "10_guide_to_villager_booming.txt", 26),
    TW_CRAPPY_BRONZE("XI Guiding Principles of Warfare", "11_guiding_principles_of_warfare.txt", 98),
    TW_CRAPPY_BRONZE("XII Resource Equalisation", "12_resource_equalisation.txt", 81),
    TW_CRAPPY_BRONZE("XIII Afterword", "13_afterword.txt", 34),
#undef TW_CRAPPY_BRONZE
};

const std::vector<ArticlePath> crappyBronze()
{
    // The result is a list of copies built on each call, which is cheap enough for thirteen rows.
    // A range-for over the returned temporary keeps it alive for the whole loop.
    std::vector<ArticlePath> out;
    // Only the rows written through TW_CRAPPY_BRONZE set .chapter. The others leave it out, which
    // makes it null, so this test alone tells a chapter from a single article and no title has to
    // be compared.
    for (const ArticlePath& p : kPaths)
        if (p.chapter)
            out.push_back(p);
    // Gives 13 of the 43 rows; the other 30 are the single articles.
    return out;
}

} // namespace

// Both tables go in: kFacts with the folder that begins each of its file paths, kPaths with the
// category it is chosen from. WholeList goes with a table meant to cover the complete list: its 30
// single titles and "Crappy Bronze", which is one title for all 13 chapters, make the 31 titles
// counted further down. A title new to the list therefore needs a row in kPaths as well.
TW_ARTICLE_FACTS(RandomMap, "random_map", kFacts)
TW_ARTICLE_PATHS(RandomMap, CategoryRandomMap, kPaths, WholeList)

// Every chapter starts with the same title line, an empty line and its
// heading; only chapter III ends with a line break.
TEST_F(ArticlePathTest, CrappyBronzeChaptersShareTheirTitleLineAndOnlyChapterThreeEndsInALineBreak)
{
    // Filled by the first chapter and then kept, so the chapters are compared with each other and
    // the title's wording isn't repeated here. The wording itself stands in the .titleLine of
    // kPaths.
    QString runningTitle;
    // Goes through the chapters in one test because the shared title line can only be judged
    // across them.
    for (const ArticlePath& p : crappyBronze()) {
        // Adds the chapter's name to every failure inside the loop. Without it a message wouldn't
        // show which of the thirteen rounds it came from.
        SCOPED_TRACE(p.chapter);
        // These rows need three choices, as "Crappy Bronze" alone doesn't name a text. The chapter
        // is passed exactly as kPaths spells it, which for chapter X is not how the text spells
        // its heading.
        choose(CategoryRandomMap, QStringLiteral("Crappy Bronze"), QString::fromUtf8(p.chapter));
        // The choice comes first and the press after it; the pane is read only once both are done.
        press();
        // One copy of the pane serves all the checks of this round, so they all judge the same
        // text.
        const QString text = pane();
        // Must be the first line without its line break, because its length is used below as the
        // place where the rest of the text begins.
        const QString title = firstLine(text);
        if (runningTitle.isEmpty())
            runningTitle = title;
        // Says nothing new for chapter I, which is compared with itself; the work is done in the
        // twelve rounds after it.
        EXPECT_EQ(title, runningTitle);
        // The chapter's name is also its heading, with one exception: the list has "X Guide to
        // Villager Booming" where the text has "X A Guide to Villager Booming". The string_view on
        // the right makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        const QString heading = p.chapter == std::string_view("X Guide to Villager Booming") ? QStringLiteral("X A Guide to Villager Booming")
                                                                                                : QString::fromUtf8(p.chapter);
        // Cuts off the title and expects two line breaks, the heading and another break. For
        // chapter V the rest must begin with "\r\n\r\nV Late Stone\r\n". The closing break
        // matters: without it a longer heading that merely begins with the same words would pass.
        // On failure the first 200 characters are printed, since a chapter can be far too long to
        // read in a test log.
        EXPECT_TRUE(text.mid(title.size()).startsWith(QStringLiteral("\r\n\r\n") + heading + QStringLiteral("\r\n"))) << text.left(200).toStdString();
        // Compares two truth values, so it works both ways: chapter III must end in a line break
        // and each of the other twelve must not. The break comes from the empty last piece of
        // chapter III, whose separator is written although no text follows it. Trimming empty
        // pieces when the articles are loaded would fail here.
        EXPECT_EQ(text.endsWith(QStringLiteral("\r\n")), p.chapter == std::string_view("III The First Four Minutes"));
        // Each round closes its form, so the next chapter is chosen after an unload and not on top
        // of the choice before it.
        form<StrategyForm>().Unload();
    }
}

// Covers two articles whose text the tables can't settle alone. "Brush" has no title of its own,
// so its kPaths row names no title line, and "Woodcutting" carries the mark {{folder}} in its last
// piece, which has to be replaced by a real path before the text is shown.
TEST_F(ArticlePathTest, BrushBeginsWithItsPrefaceAndWoodcuttingNamesTheProgramsFolder)
{
    // No chapter is passed, as this title leads straight to a text.
    choose(CategoryRandomMap, QStringLiteral("Brush"));
    // Writes the article into the pane, which is split into lines a little further down.
    press();
    // The same article is fetched from the data as well, because the first line is a whole
    // paragraph and is better compared with its source than copied into the test.
    const ArticlePtr brush = strategyData().article(QStringLiteral("random_map/brush.txt"));
    // Ends the test if the article is missing, before its title line is read.
    ASSERT_TRUE(brush);
    // The preface's first paragraph, then its second and the signature, then the inner heading.
    const QStringList lines = pane().split(QStringLiteral("\r\n"));
    // The highest index used below is 4, so five lines are enough. With fewer the test stops here
    // instead of reading past the end of the list.
    ASSERT_GE(lines.size(), 5);
    // The shape of this article begins "T | P", so the first paragraph fills the place of the
    // title line and is followed by a single break, not by the empty line that the titled articles
    // have. lines[1] is the second paragraph and isn't checked.
    EXPECT_EQ(lines[0], brush->titleLine);
    // The signature is known by its three leading spaces and the bracket. The spaces are part of
    // the text, so any trimming on the way to the pane would fail here.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("   (")));
    // The ‖ in front of the inner heading is two line breaks in a row, and splitting at each break
    // leaves an empty string between them.
    EXPECT_EQ(lines[3], QString());
    // Had the empty line been lost or doubled, the heading would stand at index 3 or 5. Only its
    // start is compared, as in the shape.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("The Brush (")));
    // Closes the form before the second article, so that "Woodcutting" doesn't start from the
    // choice made for "Brush".
    form<StrategyForm>().Unload();

    // Starts the second half of the test, which is about the last line of the text only.
    choose(CategoryRandomMap, QStringLiteral("Woodcutting"));
    // The pane now has to hold the woodcutting text; the brush lines checked above were split into
    // a list of their own and aren't touched by this.
    press();
    // In the shape this piece reads "{{folder}}\bmps", and the pane must show the real folder
    // instead. The expected path is put together with a forward slash and then converted, which on
    // Windows turns "C:/tw/bmps" into "C:\tw\bmps" and elsewhere changes nothing. The two breaks
    // in front stand for the ‖ before the piece. Since endsWith ties the comparison to the end of
    // the text, nothing may follow the last full stop, not even a line break.
    EXPECT_TRUE(pane().endsWith(QStringLiteral("\r\n\r\nThe tables can be found at ") +
                                QDir::toNativeSeparators(folder() + QStringLiteral("/bmps")) +
                                QStringLiteral(". They are called Table01.jpg,..., Table15.jpg.")));
}

// Nothing offers "Hill Country Survival"; its routine shows it.
TEST_F(ArticlePathTest, HillCountrySurvivalIsShownByItsRoutineOnly)
{
    // Counts the titles offered: 30 single articles and "Crappy Bronze" once, with its chapters
    // not counted. The number catches a title added to the list under any name, which the search
    // in the next check would not notice.
    EXPECT_EQ(CategoryTitles(CategoryRandomMap).size(), 31);
    // The article has a file and a row in kFacts, but it can't be chosen, and so kPaths has no row
    // for it.
    EXPECT_FALSE(CategoryTitles(CategoryRandomMap).contains(QStringLiteral("Hill Country Survival")));
    // The form is shown directly instead of through choose and press, since those need a title
    // from the list.
    form<StrategyForm>().Show();
    // Calls the article's routine itself, the only way to this text that the test has.
    form<StrategyForm>().HillCountrySurvival();
    // The whole pane is compared with the article's text, so anything left in front of it or added
    // after it would fail.
    EXPECT_EQ(pane(), articleText(QStringLiteral("random_map/hill_country_survival.txt")));
}

// Chapters I and II have routines of their own, which write their chapter
// whatever the chapter list shows; the chapter dispatcher writes nothing
// without a chapter.
TEST_F(ArticlePathTest, CrappyBronzeRoutinesWriteTheirChapters)
{
    // One reference serves the whole test. Nothing is unloaded in between, so each routine has to
    // cope with what the previous one left in the pane.
    StrategyForm& s = form<StrategyForm>();
    // Shows the form without choosing a category, a title or a chapter. The first check depends on
    // this, as it needs the state in which no chapter is set.
    s.Show();
    // Puts a known word into the pane. An empty pane would prove less: it couldn't tell a routine
    // that writes nothing from one that clears the text.
    form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
    // The dispatcher for all chapters, called while none is chosen. It has to run before the
    // chapter routines, because after them the marker word is gone.
    s.CrappyBronze();
    // Passes only if the marker is still the complete text, so the dispatcher neither cleared the
    // pane nor added to it.
    EXPECT_EQ(pane(), QStringLiteral("unchanged"));
    s.CrappyIntroduction();
    // Also shows that the text is replaced and not appended: "unchanged" in front of the chapter
    // would make the comparison fail.
    EXPECT_EQ(pane(), articleText(QStringLiteral("random_map/crappy_bronze/01_introduction.txt")));
    // Runs straight after chapter I, with no reset in between.
    s.CrappyAims();
    // The pane must hold chapter II alone. The two chapters share their title line, so a look at
    // the first line wouldn't tell them apart; comparing the full text does.
    EXPECT_EQ(pane(), articleText(QStringLiteral("random_map/crappy_bronze/02_the_aims_of_crappy_bronzing.txt")));
    // A single article follows the chapters, called by its routine in the same way and without
    // "Villager Rush" being chosen.
    s.VillRush();
    // The last change runs from a chapter to an article outside the series, and nothing of chapter
    // II may remain. The file is the one kPaths lists for "Villager Rush", so the routine and the
    // list must lead to the same text.
    EXPECT_EQ(pane(), articleText(QStringLiteral("random_map/villager_rush.txt")));
}

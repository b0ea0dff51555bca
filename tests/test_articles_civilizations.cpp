// The civilization strategies: the fixed facts of every article, the dispatch
// by civilization and chapter through Tribes and PhoenieStrats, and the
// articles that show a picture.
#include "articlefacts.h"
#include "strategywindowtest.h"

#include "app/opstartform.h"
#include "core/errors.h"
#include "core/strategylists.h"
#include "runtime/buildingsform.h"
#include "runtime/twips.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <QDir>

#include <map>

using namespace tw;
using namespace tw::test;

namespace {

// Rows go by file, as several titles are alike: assyrian_guide_2.txt and assyrian_guide_3.txt are
// both headed Assyrian Guide. The raw strings have the delimiter ~ because texts such as
// "(Assuming default resources)" have a bracket before the closing quote. A long shape is cut into
// literals that are joined with nothing between them, so the separator or space at a cut must
// belong to one of them; in phoenician_guide_1 a cut even falls inside a quoted text. Besides ‖
// and |, the rows use +, ||| and {CR LF CR CR} between pieces.
const ArticleFacts kFacts[] = {
    {.file = "civilizations/assyrian/assyrian_chariots_1.txt",
     .title = "Assyrian civilization (Lost name of author :( If your name should be here let me know)",
     .shape = R"~(T ‖ "   "… | P×15)~",
     .picture = {"assychar.gif", "Assyrian Chariot", PictureSizing::Standard}},
    {.file = "civilizations/assyrian/assyrian_chariots_2.txt",
     .title = "Assyrian strategy",
     .credit = true,
     .shape = R"~(T ‖ P | P×4 + P | P×6 + P | P×4)~"},
    {.file = "civilizations/assyrian/assyrian_guide_1.txt",
     .title = "A Guide to the Assrians",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "DFP’s" | P×5 ‖ "Archery Ranges" | P×3 ‖ "Stables" | P×3 ‖ "Market" | P ‖ "Temples")~"
              R"~( | P×3 ‖ "Defenses" | P ‖ "Dock" | P ‖ "Siege" | P ‖ P | "Stone Age - "… | P | "Tool Age - "… | P)~"
              R"~( | "Bronze Age - "… | P | "Iron Age - "… + P | P | "Tool Age: "… | "a. "… | "b. "… | "c. "… | "d. "…)~"
              R"~( | "e. "… | "Bronze Age: "… | "3. Iron Age: "… | "a. "… | "b. "… | "c. "… | P)~"
              R"~( | "Make sure you always- "… | P×8)~"},
    {.file = "civilizations/assyrian/assyrian_guide_2.txt",
     .title = "Assyrian Guide",
     .credit = true,
     .shape = R"~(T ‖ "(Assuming default resources)" | P×5 ‖ P×2 | P ‖ P | P ‖ P | "1. Farming" | P | "2. Gold-mining")~"
              R"~( | P ‖ P | "a) "… | "b) "… | "c) "… ‖ "Conclusion" | P)~"},
    {.file = "civilizations/assyrian/assyrian_guide_3.txt",
     .title = "Assyrian Guide",
     .credit = true,
     .shape = R"~(T ‖ "Assyria Part 1" | P×2 ‖ "Assyria Part 2" | P | …":" | P | …":" ‖ "Assyria Part 3" | P×3 + P)~"
              R"~( ‖ "Assyria Part 4" | P×2 + P | P×2 + P ‖ "Assyria Part 5")~"
              R"~( | …" (Link to Dominant Timeframes article)" | P×3)~",
     .picture = {"bowmenvsslinger.jpg", "5 tool age bowmen vs 3 slingers", PictureSizing::Standard}},
    {.file = "civilizations/babylonian/babylonian_dm_1.txt",
     .title = "Babylon",
     .credit = true,
     .shape = R"~(T ‖ "General:" | P ‖ "Psychological:" | P ‖ "Da Start:" | P×2 ‖ "Research order:" | P)~"
              R"~( | "The first 10 Minutez Im feelin like 'sniff' - 'sniff' whatz that blowin:" | P + P + P)~"
              R"~( ‖ "Defense:" | P + P + P ‖ "Rushing:" | P)~"},
    {.file = "civilizations/babylonian/babylonian_dm_2.txt",
     .title = "Babylonian DM",
     .credit = true,
     .shape = R"~(T ‖ "Babz : The Most Underestimated and Most MisUnderstood Tribe" | P×7 | "Hittitie: "…)~"
              R"~( | "Choson: "… | "Greek:"…)~"},
    {.file = "civilizations/babylonian/babylonian_guide.txt",
     .title = "Babylonian Guide",
     .credit = true,
     .shape = R"~(T ‖ P | P×6 + P | P)~"},
    {.file = "civilizations/carthaginian/carthaginian_guide_1.txt",
     .title = "Carthaginian Guide",
     .credit = true,
     .shape = R"~(T ‖ P | "Bronze: "… | P×3 | "["…"]")~"},
    {.file = "civilizations/carthaginian/carthaginian_guide_2.txt",
     .title = "Carthaginian Guide",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "ECONOMY" | P ‖ "STONE & TOOL AGE" | P ‖ "BRONZE AGE" | P ‖ "IRON AGE" | P)~"
              R"~( ‖ "NEGATIVE POINTS" | P ‖ "CONCLUSION" | P ‖ P | P×2 ‖ P)~"},
    {.file = "civilizations/choson/choson_towers.txt",
     .title = "Tower rush with the Choson civilization",
     .credit = true,
     .shape = R"~(T ‖ P | P×8)~"},
    {.file = "civilizations/choson/choson_dm_1.txt",
     .title = "Choson in DM",
     .credit = true,
     .shape = R"~(T ‖ "3v3 DM Highland Pop 150" | "Reveal Map for Hitt/Cho/Cho" ‖ "Reveal Map" | P)~"
              R"~( ‖ "What to do first?" | P ‖ "What to look for?" | P ‖ "The Choson Wingman" | P | "Counters. "…)~"
              R"~( | "Do not isolate. "… | P×2 | "Attacking. "… + P | P×2 + P | P + P | P ‖ "Subversive TC "…)~"},
    {.file = "civilizations/choson/choson_dm_2.txt",
     .title = "How to play choson in RoR",
     .credit = true,
     .shape = R"~(T ‖ …" Fast start" | P + P + P ‖ "Economy" | P ‖ "Start to Attack" | P ‖ "Special Circumstances" | P)~"
              R"~( + P + P ‖ "Tips" | "1) "… | "2) "… | "3) "… | "4) "… | "5) "…)~"},
    {.file = "civilizations/choson/choson_dm_3.txt",
     .title = "Choson secrets",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 + P + P + P | P)~"},
    {.file = "civilizations/choson/choson_dm_4.txt",
     .title = "Choson",
     .credit = true,
     .shape = R"~(T ‖ "Basics" | P + P ‖ "Economics" | P ‖ "Control-B method" | P×2)~"
              R"~( ||| "Choson: Tactics, and Strategy" | P×2 ‖ "Unit Usage" | P ‖ "Legions" | P×3)~"
              R"~( ‖ "Where and when to attack" | P + P ‖ "Art of Towering" | "Offensive" | P | "Defensive" | P)~"
              R"~( | "Towering Styles" | P×2 ‖ "Priests, and RoR" | P×2)~",
     .picture = {"towersde.jpg", "Defensive - Group Towering", PictureSizing::Standard}},
    {.file = "civilizations/choson/choson_dm_5.txt",
     .title = "The Choson Strategy Guide:",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "The Start" | P×4 ‖ "The Crushing Blow" | P×5 ‖ "The Economy" | P×3 ‖ "Things To Watch For")~"
              R"~( | P ‖ "The Non-Rush Choson Strat" | P ‖ "The Start" | P×3 ‖ "The Crushing Blow" | P×5)~"
              R"~( ‖ "The Economy" | P ‖ "Things To Watch For" | P ‖ "Oh Yes, there is more!" | P×6 ‖ "Conclusion")~"
              R"~( | P×3 ‖ "Choson In Rise of Rome" | P)~"},
    {.file = "civilizations/choson/choson_guide.txt",
     .title = "Choson Tribe",
     .credit = true,
     .shape = R"~(T ‖ "Choson Overview" | P×5 + P ‖ "Choson in the Stone and Tool Ages" ‖ "Stone" | P ‖ "Tool" | P×6)~"
              R"~( + P + P ‖ "Choson in Bronze and Iron Ages" ‖ "Bronze" | P×2 + P + P ‖ "Iron" | P + P)~"
              R"~( ‖ "Choson in Deathmatch" | P×2 ‖ "Choson on the Sea" | P×2)~",
     .picture = {"2slingervstower.jpg", "2 slingers vs one tower", PictureSizing::Standard}},
    {.file = "civilizations/egyptian/egyptian_chariots.txt",
     .title = " Egyptian Chariots",
     .credit = true,
     .shape = R"~(T ‖ P | "Unit Hitpoints Attack Cost " | "Composite: "…" " | "Chariot Archer: "…" " | "Calvary: "…" ")~"
              R"~( | "Chariot: "… | "*"… | P×4)~"},
    {.file = "civilizations/egyptian/egyptian_guide_1.txt",
     .title = "Egyptian Tribe",
     .credit = true,
     .shape = R"~(T ‖ P | P×3 + P | P ‖ "Egypt - Age Overview" | "Stone Age. "… | "Tool Age. "… | "Bronze Age. "…)~"
              R"~( ‖ "Egypt - Bronze Age" | P×5 + P + P ‖ "Egypt - Iron Age" | "Iron Age. "… | P + P + P | P×3 + P)~"
              R"~( ‖ "Egypt - Miscellaneous" | "Egypt in Death Match. "… | "Egypt on the Sea. "… + P | P×3)~"
              R"~( | "In Conclusion. "…)~"},
    {.file = "civilizations/egyptian/egyptian_guide_2.txt",
     .title = "Egyptians",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 + P | P ‖ "Bronze Age" | "Defense: "… | "Bronze Age Defense breakdown (if walled):")~"
              R"~( | "Cavalry: "… | "Chariots: "… | "Camels: "… | "Swordsmen: "… | "Stone Throwers: "…)~"
              R"~( | "Improved Bowmen/Composite Bowmen: "… | "Chariot Archers: "… | "Hoplites: "… | "Priests: "…)~"
              R"~( | "Offense: "… + P ‖ "Bronze Offense Breakdown" | "Chariots: "… | "Chariot Archers: "…)~"
              R"~( | "Stone Throwers: "… | "Improved Bowmen/Compies: "… | "Swordsmen: "… | "Hoplites: "… | "Camels: "…)~"
              R"~( ‖ "Iron Age" | "Defense: "… ‖ "Iron Age Defensive Breakdown:" | "Hoplites/Phalanxes/Centurions: "…)~"
              R"~( | "Priests: "… | "Heavy Cavs/Cataphracts: "… | "War Elephants/Armored Elephants: "…)~"
              R"~( | "Scythe Chariots: "… | "Long Swordsmen/Legions: "… | "Catapults/Heavy Catapults: "…)~"
              R"~( | "Ballistas/Helepoli: "… | "Horse Archers/Heavy Horse Archers: "… | "Elephant Archers: "…)~"
              R"~( | "Offense: "… | "Iron Age Offense Breakdown" | "Priests: "… | "War Elephants: "…)~"
              R"~( | "Elephant Archers: "… | "Scythe Chariots: "… ‖ "Final Notes:" | P)~"},
    {.file = "civilizations/greek/greek_dm_1.txt",
     .title = "Using Da Greek",
     .credit = true,
     .shape = R"~(T ‖ "Bonuses:" | P×2 ‖ "Best Troop Combonations" | P ‖ "Sea Strength" | P ‖ "Best Teams:" | P)~"
              R"~( ‖ "Races that Greek can Kill:" | P ‖ "Races that can Kill Greek:" | P ‖ "Iron Units" | "Trireme")~"
              R"~( | "Bonus: +30% Speed" | "Juggernaught" | "Bonus: +30% Speed" | "Heavy Transport")~"
              R"~( | "Bonus: +30% Speed" | "Centurions" | "Bonus: +30% Speed" | "Heavy Calvary" | "Heavy Catapults")~"
              R"~( | P | "Heleoplises" | P ‖ "Deadly Anti Infantry Strategies" | "1."… | "2."… | "3."… | "4."… | "5."…)~"
              R"~( | "6."… | "7."… | "8."… | "9."… ‖ "Race Killers" | P×3 ‖ "1."… | "2."… | "3."…)~"
              R"~( ‖ "Facing Calvary, worry about this:" ‖ "1."… | "2."… | "3."… | "4."…)~"
              R"~( ‖ "Facing Ships, worry about these:" ‖ "1."… | "2."… | "3."…)~"
              R"~( ‖ "Facing Seige Weapons, worry about these:" ‖ "1."… | "2."… ‖ "Catapults you do." ‖ "1."… | "2."…)~"
              R"~( | "3."… ‖ "Why I use Heleoplises and Heavy Catapults more than I do Centurions" | P×5 ‖ P)~"},
    {.file = "civilizations/greek/greek_dm_2.txt",
     .title = "The Greek Strategy Guide",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "The Greek Steam Roll" | P×2 ‖ "The Start" | P×3 ‖ "The Crushing Blow" | P×4 ‖ "The Econony")~"
              R"~( | P)~"},
    {.file = "civilizations/greek/greek_guide_1.txt",
     .title = "Greek Guide",
     .credit = true,
     .shape = R"~(T ‖ P×2 | P×2 ‖ P | P×2 ‖ P | P×4 ‖ "1. Tool Rush" | P ‖ "2. Cavalry Rush" | P ‖ "3. The Greek Boom")~"
              R"~( | P ‖ "1. "… | "2. "… | "3. "… | "4. "… | "5. "… ‖ P | P×2 ‖ "The keys to the Greek Boom are this:")~"
              R"~( ‖ P×2 | P×4 ‖ P | P×2 + P | P×5)~"},
    {.file = "civilizations/greek/greek_guide_2.txt",
     .title = "Greek Guide",
     .credit = true,
     .shape = R"~(T ‖ "Introduction:" | P×2 | "The 4 Ways to Deal with the Fact Greece Has No Archers:")~"
              R"~( | "1. Avoid - "… | "2. Bronze Cavalry - "… | "3. Ignore - "… | P ‖ "4. Fight:" | P×2)~"
              R"~( ‖ "During the Bronze transfer time, you need to do the following things:" | "- "… | "- "… | "- "…)~"
              R"~( ‖ "After you bronze:" | "- Market: "… | "- Dock: "… | "- Towers: "… | "- Military: "…)~"
              R"~( ‖ "How to defend from the early Bronze Age attacks:" | P×3 + P)~"},
    {.file = "civilizations/hittite/hittite_overview_1.txt",
     .title = "Hittite Overview",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 + P | P×6)~"},
    {.file = "civilizations/hittite/hittite_dm_1.txt",
     .title = "Complete Hittite",
     .credit = true,
     .shape = R"~(T ‖ "Introduction" | P×2 | S ‖ …" - Commentary on how to be the complete DMr" | P + P | P×4)~"
              R"~( ‖ "Reveal or no reveal in DM?" | P | S ‖ "Hittite:" ‖ …" - early part of match" | P×2 + P + P)~"
              R"~( ‖ …" - Some ideas for placement of buildings" | P×2 + P | P×2 ‖ …" - Some humor" | P | S | P)~"
              R"~( ‖ …" - Rushing at the start, procedures" | P + P + P ‖ …"'s 101 Super Rush" | P)~"
              R"~( ‖ …" - Subversive Hittite Rush" | P ‖ …" - Normal cat fight, way to work it" | P)~"
              R"~( ‖ …" - More on attacking" | P ‖ …" - Late game when resources are getting low" | P)~"
              R"~( ‖ …" - I am being rushed" | P + P ‖ …"- Resourcing" | P ‖ …" - Priests" | P×2)~"
              R"~( ‖ …" - A side note on the use of centurions" | P + P ‖ …" - Teamplay" | P×5 ‖ …" - Conclusion")~"
              R"~( | P×2 ‖ S | S)~"},
    {.file = "civilizations/hittite/hittite_dm_2.txt",
     .title = "Hittite DM",
     .credit = true,
     .shape = R"~(T ‖ "Units" ‖ "Heavy Catapults" | P ‖ "Vs. Elephants" | P ‖ "Vs. priests" | P + P)~"
              R"~( ‖ "Tactics vs Egyptian" | P ‖ "vs Choson Legions" | P ‖ "Felling Trees" | P ‖ "Attack Ground" | P)~"
              R"~( ‖ "Elephants" | P ‖ "Ele Rushes" | P×2 ‖ "Vs Cats" | P ‖ "Heavy Horse Archers" | P ‖ "Vs Legions")~"
              R"~( | P ‖ "Rushing" | P ‖ "Defending a HA rush" | P ‖ "HA in stopping a rush" | P)~"
              R"~( ‖ "The issue of the HHA upgrade" | P | "Pros: "… | "Cons: "… | P ‖ "Centurions" | P)~"
              R"~( ‖ "Cents and Cats" | P ‖ "Tactics" | P ‖ "Techs" | P ‖ "Priests" | P ‖ "Specific anti civ strats")~"
              R"~( ‖ "Choson (down with the evil empire =)" | P×2 ‖ "Walling alternatives" | P ‖ "Offensive maneuvers")~"
              R"~( | P ‖ "Hittites" | P ‖ "Persians" | P ‖ "Greeks" | P ‖ "Egyptians" | P ‖ "Babylonians" | P)~"
              R"~( ‖ "Sumarians" | P ‖ "Minoans" | P ‖ "Phoenicians" | P ‖ "Assyrians" | P ‖ "Shang, Yamato" | P)~"},
    {.file = "civilizations/hittite/hittite_dm_3.txt",
     .title = "Hittite 3 Minute Attack",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 ‖ P | "1. "… | "2. "… | "3. "… | "4. "… ‖ P | P×4)~"
              R"~( ‖ "TECHNOLOGY NEEDED FOR HITTITE TOWER AND ARCHER ATTACK:" | "1st round of clicking the Tech-")~"
              R"~( | "1) "… | "2) "… | "3) "… ‖ "2nd round of clicking the Tech-" | "1) "… | "2) "… | "3) "… | "4) "…)~"
              R"~( ‖ "3rd round of clicking Tech-" | "1) "… | "2) "… ‖ P | P ‖ P)~"},
    {.file = "civilizations/hittite/hittite_dm_4.txt",
     .title = "The Hittite Strategy Guide",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Hittite in RoR" | P ‖ "The Start" | P×3 ‖ "The Crushing Blow" | P ‖ "The Economy" | P)~"
              R"~( ‖ "The Steam Roll" ‖ "The Start" | P ‖ "Market First" | "Siege Workshop" | "Granary")~"
              R"~( | "Government Center" | "Storage Pit" | "Archery Range" ‖ P | P×2 ‖ "The Crushing Blow" | P×4)~"
              R"~( ‖ "The Economy" | P×3 ‖ "Things to Watch For" | P×2 ‖ "Defensive Planning" | P×3)~"
              R"~( ‖ "The Hittite Elephant/Tower Rush" | P ‖ "The Start" | P×2 ‖ "The Crushing Blow" | P×3)~"
              R"~( ‖ "The Economy" | P×2 ‖ "Conclusion" | P)~"},
    {.file = "civilizations/macedonian/macedonian_guide.txt",
     .title = "Macedonian Guide",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "Pre-game" | P ‖ "Bonuses:" | "+2 Line of Site - "…)~"
              R"~( | "+2 Piercing armour on academy units - "… | "1/2 price Stone Throwers and Ballistas - "…)~"
              R"~( ‖ "Problems" | "No wheel - "… | P | "Market Upgrades - "… ‖ "In the beginning" | P×9)~"
              R"~( ‖ "Non-Equalise" | P×2 ‖ "Early Bronze" | P×3 ‖ "Middle Bronze" | P×2 ‖ "Late Bronze" | P×3)~"
              R"~( ‖ "Combined Attacks" | P | "Macedonia, Minoan, and Hitite: "…)~"
              R"~( | "Macedonian, Phoenician, and Hitite: "… | "Macedonian, Hitite, and Babylonian: "…)~"
              R"~( | "Macedonian, Hitite, and Rome: "… | P×4 ‖ P×2 | P ‖ "["…"]")~"},
    {.file = "civilizations/minoan/minoan_composite_bowmen_1.txt",
     .title = " Minoan Composites",
     .credit = true,
     .shape = R"~(T ‖ P | P×5)~"},
    {.file = "civilizations/minoan/minoan_composite_bowmen_2.txt",
     .title = "Minoan Strat Guide",
     .credit = true,
     .shape = R"~(T ‖ "Strengths" | P×5 ‖ "Weaknesses" | P×6 ‖ "Stone/Tool Age" | P×6 ‖ "Bronze Age" | P×4)~"
              R"~( | "Onto the Offensive" | P×3 | "Composite Warfare: Zen and the art of Comps" | P×26 + P + P | P×9)~"
              R"~( ‖ "Composites vs. Cavalry" | P×21 ‖ "Iron Age" | P×9 + P | P×3)~"},
    {.file = "civilizations/minoan/minoan_guide_2.txt",
     .title = "A Guide to the Minoans",
     .credit = true,
     .shape = R"~(T ‖ P | "Stone age - "… | P×2 | "Tool age - "… | P | " "… | P | "Bronze age- "… | P×3)~"
              R"~( | "Iron age - "… | P×3 | "Make sure you always- "… | P×3 | " "… | P×3)~"},
    {.file = "civilizations/minoan/minoan_guide_1.txt",
     .title = "Minoan Tribe",
     .credit = true,
     .shape = R"~(T ‖ "Minoa Overview" | P×2 ‖ "Minoa in the Rise of Rome" | P + P | P×4 + P ‖ "Minoa - Stone Age")~"
              R"~( | P×3 ‖ "Minoa - Tool Age" | P×4 ‖ "Minoa - Bronze Age" | P×10 ‖ "Farming with Minoa" | P ‖ "Iron")~"
              R"~( | P×2 ‖ "Minoa in Deathmatch" | P + P | P ‖ "Minoa on the High Seas" | P | "In Summary: "… | P | S)~"},
    {.file = "civilizations/minoan/minoan_guide_3.txt",
     .title = "The Minoan Miracle in RoR Water Maps",
     .credit = true,
     .shape = R"~(T ‖ "Summary" | P×2 ‖ "Step by Step: Stone" | P×9 ‖ "Tool Time:@10-11 minutes" ‖ P | P×5)~"
              R"~( ‖ "Bronze: @15 minutes" | P×10 ‖ "Iron: Whenever is a Good Time" | P×4 ‖ "Things to Consider" | P×4)~"
              R"~( ‖ "In Summary" | P×2)~"},
    {.file = "civilizations/palmyran/palmyran_guide_1.txt",
     .title = "Palmyran Economy - The Startup",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 | "1 - "… | "2 - "… | "3 - "… | "4 - "… | P×13)~"},
    {.file = "civilizations/palmyran/palmyran_guide_2.txt",
     .title = "Palmyran Guide",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Table: 1" | "___/|Gathering Rates*|\___" | "Ressource | Palmyran | Normal | Bonus**")~"
              R"~( | "Wood .76 .56 .76" | "Stone .65 .45 .65" | "Gold .65 .45 .65" | "Forage .65 .45 Nil")~"
              R"~( | "Hunt .65 .45 .75" | "Fish .80 .60 Nil" | "Farm .45 .40 Nil" ‖ "*"… | "**"… | P ‖ "Table: 2")~"
              R"~( | "Productivity" | "Wood: 26% increased productivity" | "Stone: 45% increased productivity")~"
              R"~( | "Gold: 45% increased productivity" | "Forage: 45% increased productivity")~"
              R"~( | "Hunting: 45% increased productivity" | "Fishing: 33% increased productivity")~"
              R"~( | "Farming: 12% increased productivity" | P×2 + P | P×7)~"},
    {.file = "civilizations/persian/persian_guide_1.txt",
     .title = "Persian Guide ",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "Part 1 - Early Economy" | P×3 + P | P ‖ "Part 2 - Fight in Tool or in bronze?" | P×4)~"
              R"~( ‖ "Part 3: Bronze age Warfare" | P×12 ‖ "Part 4:  Iron Age-  Its go time!" | P + P + P | P ‖ P)~"
              R"~( | "1.  "… | "2.  "… | "3.  "… | "4.  "… | "5.  "… | "6.  "… | P)~"},
    {.file = "civilizations/persian/woes_of_persia.txt",
     .title = "Woes Of Persia",
     .credit = true,
     .shape = R"~(T ‖ "Inquery submitted by an Ensemble Studio's rep:" | "'"…"'" ‖ "Pre-requisite material" | P×4)~"
              R"~( ‖ "So what exactly are the persians positions of dominance?" | P×5)~"},
    {.file = "civilizations/persian/persian_dm_1.txt",
     .title = "Persian",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "The Universal Persian Strategy (UPS)" ‖ "The Start" | P×2 ‖ "The Crushing Blow" | P×2)~"
              R"~( ‖ "The Economy" | P)~"},
    {.file = "civilizations/persian/persian_dm_2.txt",
     .title = "Persian DM",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Here it is:" | "Introduction." | P ‖ "First Steps." | P ‖ "1st start." | P + P | P)~"
              R"~( ‖ "2nd start." | P ‖ "If the rush doesn’t kill the enemy." | P ‖ "Units Persia has troubles with.")~"
              R"~( | P ‖ "Helopolis." | P ‖ "Priests." | P ‖ "Heavy Horse Archers." | P ‖ "Other Eles." | P)~"
              R"~( ‖ "Stopping a Persia Rush." | P×2 ‖ "Points to Remember." | "· "… | "· "… | "· "… | "· "… | "· "…)~"
              R"~( | "· "… ‖ "Conclusion." | P ‖ P ‖ "["…"]")~"},
    {.file = "civilizations/persian/persian_guide_2.txt",
     .title = "Using Persians Effecively",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 | "Elephants: "… | "Gazelles: "… | "Lions and Gators: "… | P×2)~"},
    {.file = "civilizations/persian/persian_guide_3.txt",
     .title = "Persian Guide",
     .credit = true,
     .shape = R"~(T ‖ P + P ‖ "Tools Age" | P×2 ‖ P | P×14 | "to be continued...")~"},
    {.file = "civilizations/phoenician/phoenician_guide_1.txt",
     .title = "PHOENICAN: A GUIDE FOR BETTER PLAY",
     .credit = true,
     .shape = R"~(T ‖ "I. Introduction" | "- Versatility + Knowledge + Speed = Victory" ‖ "II. Wood Bonus")~"
              R"~( | "- My thoughts" | "- "… ‖ "III. The Tech Tree" | "- Bronze" | "- Iron" ‖ "IV. Now what?")~"
              R"~( | "- Practice, Practice, Practice" | "- Credits" ‖ "I. Introduction" | P×3 ‖ "Versatility)~"
              R"~( + Knowledge + Speed = Victory" | P×5 ‖ "II. Wood Bonus" | "-My Thoughts" | P + P | P×2 ‖ N | P)~"
              R"~( | "- "… | "- "… | "- "… | "- "… | "- "… | "- "… | P×6 | "- "… | "- "… | "- "… | P | "- "… | "- "…)~"
              R"~( | "- "… ‖ "ANALYSIS PROCEDURE" | P | "Phoenician Wood Cutting:" | P×3)~"
              R"~( ‖ "Phoenician vs Regular Villager" | P×3 | N ‖ "III. The Tech Tree" | P | "Phoenician" | P×3)~"
              R"~( ‖ "-Tool" | P ‖ "-Bronze" | P×3 + P + P | P ‖ "-Iron" | P + P + P | P + P + P | P + P | P×2)~"
              R"~( ‖ "IV. Now What?" | P ‖ "V. Credits" | "Special thanks to:" | P×5 | "("…")" | P ‖ S)~"},
    {.file = "civilizations/phoenician/phoenician_guide_2.txt",
     .title = "A Guide to the Phoenicians",
     .credit = true,
     .shape = R"~(T ‖ P | "The overall strategy and goal of this civilization: "… ‖ "Stone Age - "… + P)~"
              R"~( ‖ "Tool Age - "… | "1) "… | "2) "… | "3) "… | "4) "… ‖ P | P×3 ‖ "Bronze Age - "… | P)~"
              R"~( ‖ "Iron Age - "… | P ‖ P | "1) "… | "2) "… | "3) "…)~"
              R"~( | "Other comments for building this civilization successfully - "… | "Make sure you always - "…)~"
              R"~( | P×2 | "The best complementary civilization(s) for this civilization in a team game - "…)~"},
    {.file = "civilizations/phoenician/phoenician_guide_3.txt",
     .title = "Phoenician Guide",
     .credit = true,
     .shape = R"~(T ‖ "Phoenicia - Intro and more" ‖ "Introduction" | P×2 ‖ "Rise of Rome Changes" | P + P)~"
              R"~( ‖ "Stone Age" | P + P | P ‖ "Phoenicia - Tool, Bronze, and Iron ages" ‖ "Tool Age" | P ‖ "Bronze")~"
              R"~( | P×3 + P ‖ "Iron Age" | P×6 ‖ "Phoenicia - Deathmatch and Islands" ‖ "Deathmatch" | P + P | P×2)~"
              R"~( ‖ "Islands" | P×4 ‖ "Conclusion" | P)~"},
    {.file = "civilizations/phoenician/phoenician_guide_4.txt",
     .title = "Guide to Phoenicia and Rise of Rome in General.",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Getting started:" | P + P + P ‖ "After the first minute or so:" | P + P)~"
              R"~( ‖ "So you gotta dock huh:" | P + P ‖ "Transition to tool:" | P + P)~"
              R"~( ‖ "So you are tool age, big deal:" | P + P ‖ "Transitioning to bronze:" | P + P)~"
              R"~( ‖ "The final age Bronze??:" | P + P + P ‖ S×2 | S)~",
     .picture = {"phoe3.jpg", "Docking", PictureSizing::Standard}},
    {.file = "civilizations/roman/roman_dm.txt",
     .title = "Roman in DM",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ P | P×16)~"},
    {.file = "civilizations/roman/roman_guide_1.txt",
     .title = "Roman Guide",
     .credit = true,
     .shape = R"~(T ‖ "Introduction" | P×2 ‖ "Why Rome?" | P×2 ‖ "Why this strategy?" | P×3 ‖ "The strategy" | P×2)~"
              R"~( ‖ "Stone Age" ‖ "Opening move" | P×2 ‖ "The second building champion" | P ‖ "Scouting" | P ‖ …";")~"
              R"~( | …";" | …";" | …";" | …"." | P×3 ‖ "Achievements screen" | P ‖ "Villager population" | P×2)~"
              R"~( ‖ "During Tooling" | P | "gold/stone pit : "… | "extra barracks & houses : "… | "fish boats : "…)~"
              R"~( | "granary : "… ‖ "Tool Age" ‖ "Just tooled" | P)~"
              R"~( | "During bronzing part 1 - optimizing your economy and preparing bronze war" | P)~"
              R"~( | "3 forward barracks : "… | "gold mining : "… | "wall the shallows and chokepoints : "…)~"
              R"~( | "housing your units : "… | "build a scout : "… | "forward villager : "…)~"
              R"~( | "save resources for early bronze upgrades : "… | "fish boats & scout ships : "…)~"
              R"~( | "stone mining & towering : "… ‖ "During bronzing part 2 - researching upgrades" | P)~"
              R"~( | "woodworking : "… | "small wall : "… | "axeman upgrade : "… | "gold mining : "…)~"
              R"~( | "leather armor for infantry : "… | "stone mining : "… | "toolworking : "… | "watch tower : "…)~"
              R"~( ‖ "Axers" | P ‖ "Slingers" | P ‖ "Villager assignments before bronzing (wet non-island map)" | P)~"
              R"~( ‖ "Bronze Age" ‖ "Postulate" | P ‖ "First priority" | P ‖ "Market technologies & pit upgrades")~"
              R"~( | "market technologies : "… | "pit upgrades : "… ‖ "Preparing your army" | P ‖ "Let's rock!" | P)~"
              R"~( + P ‖ "If it goes wrong" | P×2 ‖ "Keep up the pressure" | P ‖ "Expanding your civilization" | P×2)~"
              R"~( ‖ "Reinforcing your outer base" | P ‖ "Keep the food coming in" | P ‖ "Walls & towers" | P)~"
              R"~( ‖ "Useful gov't upgrades" | P ‖ "Defense" | P ‖ "Late bronze armies" | P | "broad swordsmen : "…)~"
              R"~( | "improved bowmen : "… | "cavalry : "… | "chariots : "… | "hoplites : "… | "stone throwers : "…)~"
              R"~( | "priests : "… | "war galleys : "… ‖ "During ironing" | P ‖ "Iron Age")~"
              R"~( ‖ "Upgrading your existing units" | P ‖ "Building new units" | "long swordsmen : "…)~"
              R"~( | "phalanxes : "… | "scythe chariots : "… | "catapults & ballistas : "… | "priests : "…)~"
              R"~( | "triremes : "… | "catapult triremes : "… ‖ "Super units" | P×2 ‖ "Upgrades" | P)~"
              R"~( ‖ "Alternative iron strategy: Choson stylin'" | P×2)~"
              R"~( ‖ "The almighty wheeled siegecrafted jihaded villagers" | P ‖ "Conclusions" | P×2 ‖ P)~"
              R"~( {CR LF CR CR} P | P×2)~"},
    {.file = "civilizations/roman/roman_guide_2.txt",
     .title = "Roman Strategy Guide",
     .credit = true,
     .shape = R"~(T ‖ "Introduction" | P | "1) "… | "2) "… | "3) "… | P ‖ "Assumptions" | P×6)~"
              R"~( ‖ "Overview of Attributes and Advantages/Disadvantages" | P ‖ "1.) Buildings" | P + P)~"
              R"~( ‖ "2). Towers cost 50% less" | P + P | P ‖ "3). Short swordsmen and up attack 33% faster" | P + P)~"
              R"~( ‖ "Advantages" | "Super Military Units" | "Storage Pit Upgrades" | "Legions" | "Centurions")~"
              R"~( | "Juggernaughts" | "Scythe Chariots" | "Heavy Catapults" | "Helepoli" ‖ "Granary Upgrades")~"
              R"~( | "All Walls" | "All but Guard and Ballista Towers" ‖ "Market Upgrades" | "All but Irrigation")~"
              R"~( ‖ "Government Center Upgrades" | "All but Alchemy" ‖ "Disadvantages" | P×5 ‖ P | P×4)~"
              R"~( ‖ "Marching Through the Ages" | P ‖ "Stone Age Overall Strategy" | P×2 + P | "1) "… | "2) "… ‖ P)~"
              R"~( | P×2 ‖ "Research" | P ‖ "Units used" | P ‖ "Tool" | "Overall Strategy" | P×2 ‖ "Research" | P×2)~"
              R"~( ‖ "Units Used" | P ‖ "Bronze" | "Overall Strategy" | P×2 | "1). "… | "2). "… | "3). "… | P×2)~"
              R"~( ‖ "Research" | P ‖ "Units" | P ‖ "Iron" | "Overall Strategy" | P + P ‖ P | "1) Scythe/Cat")~"
              R"~( | "2) Scythe/Helo" | "3) Cat/Helo" ‖ P | P + P + P ‖ "Research" | P×2 ‖ "Units" | P×2)~"
              R"~( ‖ "Conquering the Maps" | P + P ‖ "Conclusion" | P×2)~"},
    {.file = "civilizations/shang/shang_scouts.txt",
     .title = "Shang Scout Rush",
     .credit = true,
     .shape = R"~(T ‖ " Intro" | P ‖ " Game Conditions" | P ‖ "Why Scouts?" | P ‖ "Foraging or Shorefishing?" | P)~"
              R"~( ‖ "Stone Analysis" | P×11 ‖ "Stone/Tool Transition Analysis" | P×3 ‖ "Tool Analysis" | P×9)~"
              R"~( ‖ " Aftermath" | P×2 ‖ " Practice" | P×2 ‖ " Desired Times" | P | "   1) "… | "   2) "… | "   3) "…)~"
              R"~( ‖ " Checklist" | P ‖ " Stone" | "   1) "… | "   2) "… | "   3) "… | "   4) "… | "   5) "…)~"
              R"~( | "   6) "… | "   7) "… | "   7) "… | "   8) "… | "   9) "… | "   10) "… | "   11) "… | "   12) "…)~"
              R"~( | "   13) "… | "   14) "… | "   15) "… ‖ "Foraging vills: 11" | "Chopping vills: 6")~"
              R"~( | "Scout vill: 1" | "Total pop: 18" ‖ " Stone/Tool Transition" | "   1) "… | "   2) "… | "   3) "…)~"
              R"~( | "   4) "… | "   5) "… | "Same vill allocation" | "Same pop" ‖ "Tool" | "   1) "… | "   2) "…)~"
              R"~( | "   3) "… | "   4) "… | "   5) "… | "   6) "… | "   7) "… | "   8) "… | "   9) "… | "   10) "…)~"
              R"~( | "   11) "… | "Same vill allocation" | "Scouts: 6" | "Pop: 24")~"},
    {.file = "civilizations/shang/shang_slingers.txt",
     .title = "Shang Slinger Rush",
     .credit = true,
     .shape = R"~(T ‖ " Intro" | P ‖ " Game Conditions" | P ‖ " Why Slingers?" | P ‖ " Foraging or Shorefishing?" | P)~"
              R"~( ‖ " Stone Analysis" | P×11 ‖ " Stone/Tool Transition Analysis" | P×4 ‖ " Tool Analysis" | P×7)~"
              R"~( ‖ " Aftermath" | P×2)~"},
    {.file = "civilizations/shang/shang_guide_1.txt",
     .title = "Shang Tribe",
     .credit = true,
     .shape = R"~(T ‖ "Shang: Introduction" | "Introduction" | P ‖ "Shang Bonuses:" | "30% cheaper villagers")~"
              R"~( | "Double strength walls" ‖ "Shang - Improvements and Villagers" | "Rise of Rome Improvements")~"
              R"~( | P×2 ‖ "Analyzing the Villager Bonus" | P×4 ‖ "Shang - Bonuses and Economy" | "Wall Bonus" | P + P)~"
              R"~( ‖ "Taking advantage of your economy" | P ‖ "Shang - Rushing and Powerups" | "Rushing" | P×2)~"
              R"~( ‖ "Powerups" | P×3 ‖ "Shang - Bronze and the New Iron" | "Shang Bronze" | P×3)~"
              R"~( ‖ "Psychology of new iron" | P×2 ‖ "Shang - Iron Age" | "Shang's Underrated Iron")~"
              R"~( | "Decent Siege - "… | "Scythe Power - "… | "Priests - "… | "Miscellaneous - "…)~"
              R"~( ‖ "Final Truth Behind Shang's Iron" | P ‖ "Iron Counter List" | "Catapults - "… | "Ballista - "…)~"
              R"~( | "Towers - "… | "Academy - "… | "Elephants - "… | "Scythes - "… | "Priests - "… | "Triremes - "…)~"
              R"~( ‖ "Shang - Conclusion" | P)~",
     .picture = {"slingerwall.jpg", "Glad those aren't Shang walls!", PictureSizing::Standard}},
    {.file = "civilizations/shang/shang_guide_2.txt",
     .title = "Shang Strategy",
     .credit = true,
     .shape = R"~(T ‖ P | P + P + P + " "… | P + P + " "… + " "…)~"},
    {.file = "civilizations/sumerian/sumerian_dm.txt",
     .title = "Sumeria, Shadow of a Giant",
     .credit = true,
     .shape = R"~(T ‖ "Intro" | P×2 ‖ "Hittite vs Sumeria Tech Tree comparison:" ‖ "Catapults - "…)~"
              R"~( ‖ "Elephants - "…" *" | "Towers - "… | "Scythes - "…" *" | "Centurians - "… | "Horse Archers - "…)~"
              R"~( | "Ele Archers - "… | "Economy - "… ‖ "Boats - "…" *" ‖ "Priests - "… | "Swordsmen - "…)~"
              R"~( ‖ "* Involves Rise of Rome units" ‖ P)~"},
    {.file = "civilizations/yamato/yamato_guide_1.txt",
     .title = "Yamato Tribe",
     .credit = true,
     .shape = R"~(T ‖ "Yamato Introduction" | …" J" | P×12 ‖ "Yamato - Then and Now" | P×3 + P | P×3)~"
              R"~( ‖ "Yamato - Enter the Rise of Rome" | P×2 ‖ "Stone Age" | P + P | P ‖ "Tool Age" | P×2 + P | P×2)~"
              R"~( ‖ "Yamato - Bronze Age" | P×6 ‖ "Yamato - Composite Bowmen" | P ‖ "Iron Age" | P + P)~"
              R"~( ‖ "Yamato - Conclusion" ‖ "Yamato in Deathmatch" | P ‖ "Yamato on the Sea" | P ‖ "In Summary" | P)~",
     .picture = {"1on2_1_1.jpg", "Outcome 1 camel vs 2 cavalry", PictureSizing::Standard}},
    {.file = "civilizations/yamato/yamato_guide_2.txt",
     .title = "Yamato Civilization",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Introduction " | P×5 ‖ P | P ‖ "Locating your enemy" | P×3 ‖ "Preparing the battle" | P)~"
              R"~( | "A) "… | "B) "… | P×2 ‖ "Attacking the enemy" | P×3 ‖ "Some final words" | P×2)~"},
    {.file = "civilizations/yamato/yamato_guide_3.txt",
     .title = "A Guide to the Yamato",
     .credit = true,
     .shape = R"~(T ‖ P | P×2 | "Stone age- "… + P | " "… | "Tool age- "… | P×2 + P | "Bronze age- "… | P + P)~"
              R"~( | "Iron age- "… + P + P | "Other comments for building this civilization successfully- "…)~"
              R"~( | "Make sure you always- "… | P×10)~"},
    {.file = "civilizations/assyrian/assyrian_overview.txt",
     .title = "Assyria Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×2 ‖ "Assyria has the following super units:" | "Ballista Towers")~"
              R"~( | "Heavy Catapults" | "Helepolis" | "Legions" | "Cataphracts")~"
              R"~( ‖ "For a graphical summary of Assyria, see the Full Tech Tree page.")~"
              R"~( ‖ "Default Games - Rating 6 (out of 10)" | P×2 ‖ "Island Games - Rating 6 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 3 (out of 10)" | P×6 ‖ "CA Hoardes?" | P×2)~"},
    {.file = "civilizations/babylonian/babylonian_overview.txt",
     .title = "Babylonia Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Babylonians have the following super units:" | "Ballista Towers")~"
              R"~( | "Heavy Catapults" | "Scythe Chariots" | "Legions")~"
              R"~( ‖ "For a graphical summary of the Babylonians, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 3 (out of 10)" | P×3 ‖ "Island Games - Rating 3 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 6 (out of 10)" | P)~"},
    {.file = "civilizations/carthaginian/carthaginian_overview.txt",
     .title = "Carthaginian Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Carthage has the following super units:" | "Centurions")~"
              R"~( | "Ballista Towers" | "Armoured Elephants" | "Helepoli")~"
              R"~( ‖ "For a graphical summary of Carthage, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 1 (out of 10)" | P×12 ‖ "Island Games - Rating 6 (out of 10)" | P×2)~"
              R"~( ‖ "Death Matches - Rating 7 (out of 10)" | P×5)~"},
    {.file = "civilizations/choson/choson_overview.txt",
     .title = "Choson Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 | "Choson has the following super units:" | "Ballista Towers" | "Legions")~"
              R"~( | "Cataphracts" | "Helepoli" ‖ "For a graphical summary of Choson, see the Full Tech Tree")~"
              R"~( ‖ "Default Games - Rating 2 (out of 10)" | P×2 ‖ "Island Games - Rating 1 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 10 (out of 10)" | P×2)~"},
    {.file = "civilizations/egyptian/egyptian_overview.txt",
     .title = "Egyptian Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Egypt has the following super units:" | "Ballista Towers")~"
              R"~( | "Scythe Chariots" | P ‖ "For a graphical summary of Egypt, see the Full Tech Tree")~"
              R"~( ‖ "Default Games - Rating 6 (out of 10)" | P×4 ‖ "Island Games - Rating 6 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 4 (out of 10)" | P×5 | "In Praise of Scythe Chariots" | P×5)~"},
    {.file = "civilizations/greek/greek_overview.txt",
     .title = "Greek Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A ‖ "Greece has the following super units:" | "Centurions")~"
              R"~( | "Ballista Towers" | "Heavy Catapults" | "Helepoli")~"
              R"~( ‖ "For a graphical summary of the Greeks, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 0 (out of 10)" | P×17 ‖ "Island Games - Rating 3 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 7 (out of 10)" | P ‖ "Greek Advantages" | P | "10. "… | "9. "… | "8. "…)~"
              R"~( | "7. "… | "6. "… | "5. "… | "4. "… | "3. "… | "2. "… | "1. "… | P)~"},
    {.file = "civilizations/hittite/hittite_overview_2.txt",
     .title = "Hittite Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Hittites have the following super units:" | "Ballista Towers")~"
              R"~( | "Armoured Elephants" | "Scythe Chariots" | "Heavy Catapults" | "Heavy Horse Archers")~"
              R"~( | "Centurions" | P ‖ "For a graphical summary of Hittite, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 6 (out of 10)" | P×3 ‖ "Island Games - Rating 6 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 10 (out of 10)" | P×5)~"},
    {.file = "civilizations/macedonian/macedonian_overview.txt",
     .title = "Macedonian Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×4 ‖ "Macedonia has the following super units:" | "Ballista Towers")~"
              R"~( | "Armoured Elephants" | "Centurions" | "Cataphracts" | "Heavy Horse Archers")~"
              R"~( ‖ "For a graphical summary of Macedonia, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 5 (out of 10)" | P×2 ‖ "Island Games - Rating 4 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 6 (out of 10)" | P×2 ‖ "The Macedonian Steamroller" | P + P)~"},
    {.file = "civilizations/minoan/minoan_overview.txt",
     .title = "Minoan Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Minoans have the following super units:" | "Helepoli")~"
              R"~( | "Heavy Catapults" | "Centurions")~"
              R"~( ‖ "For a graphical summary of the Minoans, see the Full Tech Tree")~"
              R"~( ‖ "Default Games - Rating 8 (out of 10)" | P×2 ‖ "Island Games - Rating 9 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 3 (out of 10)" | P)~"},
    {.file = "civilizations/palmyran/palmyran_overview.txt",
     .title = "Palmyran Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×4 ‖ "Palmyra has the following super units:" | "Ballista Towers")~"
              R"~( | "Armoured Elephants" | "Scythe Chariots" | "Heavy Catapults" | "Heavy Horse Archers")~"
              R"~( ‖ "For a graphical summary of Palmyra, see the Full Tech Tree")~"
              R"~( ‖ "Default Games - Rating 2 (out of 10)" | P×3 ‖ "Island Games - Rating 2 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 4 (out of 10)" | P×9 ‖ "The Palmyran Economy" | P + P | P ‖ P | P×4)~"},
    {.file = "civilizations/persian/persian_overview.txt",
     .title = "Persian Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Persia has the following super units:" | "Armoured Elephants")~"
              R"~( | "Legions" | "Heavy Horse Archers" | "Cataphracts")~"
              R"~( ‖ "For a graphical summary of Persia, see the Full Tech Tree")~"
              R"~( ‖ "Default Games - Rating 2 (out of 10)" | P×2 ‖ "Island Games - Rating 2 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 5 (out of 10)" | P ‖ "Dream Maps" | P)~"},
    {.file = "civilizations/phoenician/phoenician_overview.txt",
     .title = "Phoenician Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Phoenicia has the following super units:" | "Centurions" | "Legions")~"
              R"~( | "Scythe Chariots" | "Armoured Elephants" | "Ballista Towers")~"
              R"~( ‖ "For a graphical summary of Phoenicia, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 9 (out of 10)" | P×2 ‖ "Island Games - Rating 9 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 6 (out of 10)" | P ‖ "The Phoenician Wood Chopping Bonus" | P)~"
              R"~( ‖ "Game Civ Wood Seconds Rate Bonus true % increase" | "AoE "… | P | "RoR "… | P ‖ H | P×11)~"},
    {.file = "civilizations/roman/roman_overview.txt",
     .title = "Roman Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Rome has the following super units:" | "Centurions" | "Legions")~"
              R"~( | "Scythe Chariots" | "Heavy Catapults" | "Helepoli")~"
              R"~( ‖ "For a graphical summary of Rome, see the Full Tech Tree")~"
              R"~( ‖ " Default Games - Rating 8 (out of 10)" | P ‖ "Island Games - Rating 7 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 9 (out of 10)" | P×2 ‖ "Legions or Chariots?" | P×2 ‖ P | P×8)~"},
    {.file = "civilizations/shang/shang_overview.txt",
     .title = "Shang Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×2 ‖ "Shang has the following super units:" | "Scythe Chariots")~"
              R"~( | "Helepolis" | "Heavy Horse Archers" | "Cataphracts")~"
              R"~( ‖ "For a graphical summary of Shang, see the Full Tech Tree")~"
              R"~( ‖ "Default Games - Rating 10 (out of 10)" | P×2 ‖ "Island Games - Rating 9 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 1 (out of 10)" | P ‖ "Iron Age Military in RM" | P×11)~"},
    {.file = "civilizations/sumerian/sumerian_overview.txt",
     .title = "Sumerian Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Sumerians have the following super units:" | "Ballista Towers")~"
              R"~( | "Scythe Chariots" | "Heavy Catapults" | "Heavy Horse Archers" | "Centurions")~"
              R"~( ‖ "For a graphical summary of Sumeria, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 7 (out of 10)" | P×4 ‖ "Island Games - Rating 4 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 5 (out of 10)" | P×7 ‖ "The Slinger Rush" | P ‖ "Sumerian Farm Boys" | P)~"},
    {.file = "civilizations/yamato/yamato_overview.txt",
     .title = "Yamato Overview",
     .credit = true,
     .shape = R"~(T ‖ "Civ Attributes" | A×3 ‖ "Yamato has the following super units:" | "Centurions" | "Cataphracts")~"
              R"~( | "Heavy Horse Archers" ‖ "For a graphical summary of Yamato, see the Full Tech Tree.")~"
              R"~( ‖ "Default Games - Rating 5 (out of 10)" | P×7 ‖ "Island Games - Rating 7 (out of 10)" | P)~"
              R"~( ‖ "Death Matches - Rating 1 (out of 10)" | P ‖ "Whither now, Yamato?" | P×6)~"},
};

} // namespace

// The table can be called kFacts here and in the Beginner tests alike, because each stands in an
// unnamed namespace and so is private to its own source file.
TW_ARTICLE_FACTS(Civilizations, "civilizations", kFacts)

// ----------------------------------------------------------- the notation

TEST(ArticleShapes, APieceMayBeFixedAtItsEndOrAtBothEnds)
{
    // A small article made by hand, so that the notation is tested apart from the stored texts.
    // Its two pieces are the two cases in question: one to be fixed at both its start and its end,
    // the other at its end only.
    StrategyArticle a;
    a.titleLine = QStringLiteral("Sumeria, Shadow of a Giant (by A)");
    // {{heading}} is a mark within the stored text. A shape that opens with … leaves that part
    // unchecked and looks just at the words behind it, as the row of hittite_dm_1.txt does for
    // many of its headings.
    a.pieces = {{Separator::EmptyLine, QStringLiteral("Elephants - Hittite *")},
                {Separator::LineBreak, QStringLiteral("{{heading}} - Teamplay")}};
    ArticleFacts f;
    // Given without the bracket that follows it in the title line. Setting credit to true is what
    // allows for the (by A) there.
    f.title = "Sumeria, Shadow of a Giant";
    f.credit = true;
    // The first piece begins with the word Elephants and a dash and ends with a space and an
    // asterisk; the second ends with a dash and Teamplay. Whatever lies between or before is free,
    // so both hold.
    f.shape = R"(T ‖ "Elephants - "…" *" | …" - Teamplay")";
    // checkFacts returns its complaints as a list of texts, and an empty list when the article
    // fits. The texts are joined into the failure message, so a failing run says which fact was
    // wrong.
    EXPECT_TRUE(checkFacts(a, f).isEmpty()) << checkFacts(a, f).join(u'\n').toStdString();
    // Both endings are now slightly off: the first piece ends in an asterisk and not in a full
    // stop, and the second has no space after Teamplay. Each piece adds a complaint of its own,
    // hence the 2.
    f.shape = R"(T ‖ "Elephants - "…"*." | …"- Teamplay ")";
    EXPECT_EQ(checkFacts(a, f).size(), 2) << checkFacts(a, f).join(u'\n').toStdString();
    // The two ends may not overlap.
    f.shape = R"(T ‖ "Elephants - Hittite"…"Hittite *" | …"Teamplay")";
    // The fixed start is 19 characters long and the fixed end 9, together 28, but the text has
    // only 21: the word Hittite would have to serve both ends. The second piece does end in
    // Teamplay, so a single complaint is left.
    EXPECT_EQ(checkFacts(a, f).size(), 1);
}

// ------------------------------------------------------------ the dispatch

namespace {

// One chapter that the civilization list and the chapter list can choose.
struct Served {
    // Compared as a whole string with the entries of Tribes, so it must be spelled exactly as the
    // list of civilizations shows it.
    const char* civilization;
    // The key within the civilization's own dispatcher. It is of use only together with the
    // civilization: a chapter of one civilization finds nothing under another.
    const char* chapter;
    const char* title;    // what the title line begins with
    int pieces;           // after the title line
    const char* routine;  // the routine that writes it; nullptr: Tribes or PhoenieStrats writes it
};

// The file is not part of a row: entryOf finds it through the catalogue, so the title and the
// number of pieces are what show that a choice led to the right article. All titles but the first
// run on to the opening bracket of the credit, which fixes where the title ends. Persian Guide (1)
// has two spaces there because its title ends in a space itself. The pieces can be worked out from
// the shape in kFacts: an opening piece and P×15 give the 16 of Assyrian Chariots (1).
const Served kServed[] = {
    // Assyrian
    {"Assyrian", "Assyrian Chariots (1)", "Assyrian civilization (Lost name of author :( If your name should be here let me know)", 16, nullptr},
    {"Assyrian", "Assyrian Chariots (2)", "Assyrian strategy (", 17, nullptr},
    {"Assyrian", "Assyrian Guide (1)", "A Guide to the Assrians (", 59, nullptr},
    {"Assyrian", "Assyrian Guide (2)", "Assyrian Guide (", 22, "AssyrianGuide2"},
    {"Assyrian", "Assyrian Guide (3)", "Assyrian Guide (", 25, "AssyrianGuide3"},
    {"Assyrian", "Assyrian Overview", "Assyria Overview (", 25, "AssyGuidedrie"},
    // Babylonian
    {"Babylonian", "Babylonian DM (1)", "Babylon (", 19, "BabsDM"},
    {"Babylonian", "Babylonian DM (2)", "Babylonian DM (", 11, "BabsDMtwee"},
    {"Babylonian", "Babylonian Guide", "Babylonian Guide (", 9, "BabsGuidetwee"},
    {"Babylonian", "Babylonian Overview", "Babylonia Overview (", 18, "BabsGuide"},
    // Carthaginian
    {"Carthaginian", "Carthaginian Overview", "Carthaginian Overview (", 32, "CarthGuide"},
    {"Carthaginian", "Carthaginian Guide (1)", "Carthaginian Guide (", 6, "CarthGuidetwee"},
    {"Carthaginian", "Carthaginian Guide (2)", "Carthaginian Guide (", 17, "CarthGuidedrie"},
    // Choson
    {"Choson", "Choson DM (1)", "Choson in DM (", 23, "ChosonDM"},
    {"Choson", "Choson DM (2)", "How to play choson in RoR (", 18, "ChosonDMtwee"},
    {"Choson", "Choson DM (3)", "Choson secrets (", 7, "ChosonDMdrie"},
    {"Choson", "Choson DM (4)", "Choson (", 31, "ChosonDMvier"},
    {"Choson", "Choson DM (5)", "The Choson Strategy Guide: (", 47, "ChosonDMvijf"},
    {"Choson", "Choson Towers", "Tower rush with the Choson civilization (", 9, nullptr},
    {"Choson", "Choson Guide", "Choson Tribe (", 34, "ChosonTribe"},
    {"Choson", "Choson Overview", "Choson Overview (", 18, "ChosOver"},
    // Egyptian
    {"Egyptian", "Egyptian Chariots", " Egyptian Chariots (", 11, nullptr},
    {"Egyptian", "Egyptian Guide (1)", "Egyptian Tribe (", 35, "EgyptianTribe"},
    {"Egyptian", "Egyptian Guide (2)", "Egyptians (", 48, "EgyptianGuide"},
    {"Egyptian", "Egyptian Overview", "Egyptian Overview (", 28, "EgyOver"},
    // Greek
    {"Greek", "Greek DM (1)", "Using Da Greek (", 67, "UsingGreek"},
    {"Greek", "Greek DM (2)", "The Greek Strategy Guide (", 15, "GreekDM"},
    {"Greek", "Greek Guide (1)", "Greek Guide (", 42, "GreekGuide"},
    {"Greek", "Greek Guide (2)", "Greek Guide (", 25, "GreekGuidetwee"},
    {"Greek", "Greek Overview", "Greek Overview (", 43, "GreekOver"},
    // Hittite
    {"Hittite", "Hittite DM (1)", "Complete Hittite (", 66, "HittiteDM"},
    {"Hittite", "Hittite DM (2)", "Hittite DM (", 76, "HittiteDMtwee"},
    {"Hittite", "Hittite DM (3)", "Hittite 3 Minute Attack (", 29, "HittiteDMdrie"},
    {"Hittite", "Hittite DM (4)", "The Hittite Strategy Guide (", 53, "HittiteDMvier"},
    {"Hittite", "Hittite Overview (1)", "Hittite Overview (", 10, "HittiteOverview"},
    {"Hittite", "Hittite Overview (2)", "Hittite Overview (", 25, "HittiteOverviewtwee"},
    // Macedonian
    {"Macedonian", "Macedonian Guide", "Macedonian Guide (", 50, "MaceGuide"},
    {"Macedonian", "Macedonian Overview", "Macedonian Overview (", 23, "MaceOver"},
    // Minoan
    {"Minoan", "Minoan Composite Bowmen (1)", " Minoan Composites (", 6, nullptr},
    {"Minoan", "Minoan Composite Bowmen (2)", "Minoan Strat Guide (", 103, nullptr},
    {"Minoan", "Minoan Guide (1)", "Minoan Tribe (", 45, "MinoanTribe"},
    {"Minoan", "Minoan Guide (2)", "A Guide to the Minoans (", 24, nullptr},
    {"Minoan", "Minoan Guide (3)", "The Minoan Miracle in RoR Water Maps (", 44, "MinoanGuide"},
    {"Minoan", "Minoan Overview", "Minoan Overview (", 16, "MinoaOver"},
    // Palmyran
    {"Palmyran", "Palmyran Guide (1)", "Palmyran Economy - The Startup (", 20, nullptr},
    {"Palmyran", "Palmyran Guide (2)", "Palmyran Guide (", 33, "PalmyGuide"},
    {"Palmyran", "Palmyran Overview", "Palmyran Overview (", 37, "PalmyOver"},
    // Persian
    {"Persian", "Persian DM (1)", "Persian (", 10, "PersianDM"},
    {"Persian", "Persian DM (2)", "Persian DM (", 38, "PersianDMtwee"},
    {"Persian", "Persian Guide (1)", "Persian Guide  (", 39, nullptr},
    {"Persian", "Persian Guide (2)", "Using Persians Effecively (", 8, "PersianGuide"},
    {"Persian", "Persian Guide (3)", "Persian Guide (", 21, "PersianGuidetwee"},
    {"Persian", "Persian Overview", "Persian Overview (", 19, "PersiaOver"},
    {"Persian", "Woes Of Persia", "Woes Of Persia (", 13, nullptr},
    // Phoenician, through PhoenieStrats
    {"Phoenician", "Phoenician Guide (1)", "PHOENICAN: A GUIDE FOR BETTER PLAY (by ", 97, nullptr},
    {"Phoenician", "Phoenician Guide (2)", "A Guide to the Phoenicians (by ", 26, nullptr},
    {"Phoenician", "Phoenician Guide (3)", "Phoenician Guide (", 39, "PhoenieGuidedrie"},
    {"Phoenician", "Phoenician Guide (4)", "Guide to Phoenicia and Rise of Rome in General. (", 27, "PhoenieGuidevier"},
    {"Phoenician", "Phoenician Overview", "Phoenician Overview (", 37, "PhoenieOver"},
    // Roman
    {"Roman", "Roman DM", "Roman in DM (", 19, "RomanDM"},
    {"Roman", "Roman Guide (1)", "Roman Guide (", 141, "RomanStrategy"},
    {"Roman", "Roman Guide (2)", "Roman Strategy Guide (", 113, "RomanStrategytwee"},
    {"Roman", "Roman Overview", "Roman Overview (", 30, "RomanOver"},
    // Shang
    {"Shang", "Shang Scouts", "Shang Scout Rush (", 91, "ShangScoutRush"},
    {"Shang", "Shang Slingers", "Shang Slinger Rush (", 36, "ShangSlingerRush"},
    {"Shang", "Shang Guide (1)", "Shang Tribe (", 56, "ShangTribe"},
    {"Shang", "Shang Guide (2)", "Shang Strategy (", 9, nullptr},
    {"Shang", "Shang Overview", "Shang Overview (", 28, "ShangOver"},
    // Sumerian
    {"Sumerian", "Sumerian DM", "Sumeria, Shadow of a Giant (", 17, "SumDM"},
    {"Sumerian", "Sumerian Overview", "Sumerian Overview (", 30, "SumOver"},
    // Yamato
    {"Yamato", "Yamato Guide (1)", "Yamato Tribe (", 54, "YamatoTribe"},
    {"Yamato", "Yamato Guide (2)", "Yamato Civilization (", 26, nullptr},
    {"Yamato", "Yamato Guide (3)", "A Guide to the Yamato (", 28, nullptr},
    {"Yamato", "Yamato Overview", "Yamato Overview (", 28, "YamOver"},
};

using Routine = void (StrategyForm::*)();

// Lets a row of kServed or kPictures call a routine of StrategyForm by its name. The text and the
// member pointer of an entry are made from the same macro argument, so the two cannot drift apart.
const std::map<QString, Routine>& routines()
{
    // Built on the first call and kept, so the reference returned and the iterators found through
    // it stay valid for the whole run. TW_STRATEGY_ROUTINES applies the entry macro to one name
    // after another; a routine which that list does not name is not found here.
    static const std::map<QString, Routine> table = {
#define TW_ROUTINE_ENTRY(name) {QStringLiteral(#name), &StrategyForm::name},
        TW_STRATEGY_ROUTINES(TW_ROUTINE_ENTRY)
#undef TW_ROUTINE_ENTRY
    };
    return table;
}

// Records what a dispatch over the program's own library does.
class RecordingHost : public DispatchHost {
public:
    // Stands for the text chosen in the list of civilizations. A host as it is created has this
    // and the chapter empty, which is how the lists read when nothing is chosen.
    QString civilization;
    QString chapter;
    QStringList shown;  // "<title line>|own" or "<title line>|raised"
    // The descriptions of the errors that a dispatcher's handler passed on. It stays empty when no
    // error was raised, and also when an article answers for its picture itself.
    QStringList reported;
    bool failPictures = false;  // a picture left to the handler in force fails

    // Answers for the list of civilizations alone. A dispatcher that asked for the title of
    // another category would get an empty text and find no entry.
    QString titleText(int list) override { return list == CategoryCivilizations ? civilization : QString(); }
    QString chapterText() override { return chapter; }
    // own tells whether the article is written by a routine that deals with the errors of its
    // picture itself. The mark is joined to the title line, so one comparison checks both the
    // article and who answers for its picture.
    void showArticle(const StrategyArticle& a, bool own) override
    {
        // Recorded before any error is raised, so an article whose picture fails still counts as
        // shown. The brackets around the conditional are needed because + binds more tightly than
        // the question mark.
        shown << a.titleLine + (own ? QStringLiteral("|own") : QStringLiteral("|raised"));
        // Raises only where the error would really leave the article: it has a picture, and no
        // routine of its own stands ready to catch the failure. With own set nothing is raised,
        // and so nothing may turn up in reported.
        if (failPictures && a.picture && !own)
            raiseError(ErrFileNotFound);
    }
    // Turns a wrong kind of target into a test failure. ADD_FAILURE does not end the test, so the
    // remaining chapters are still tried.
    void showWindow(const QString&) override { ADD_FAILURE() << "no civilization chapter opens a window"; }
    // Reached through the dispatcher that handles errors, which for the civilizations is Tribes.
    // Keeping the description is enough to tell one error from another here.
    void reportError(const RuntimeError& e) override { reported << e.description(); }
};

// Follows the two steps of a dispatch without running it: Tribes leads from the civilization to a
// second dispatcher, and that leads from the chapter to the entry with the file and the routine.
// Roman DM is found through Tribes.Roman, a Phoenician chapter through PhoenieStrats. The result
// is nullptr when the civilization has no entry, when its entry is not a dispatcher, or when the
// dispatcher or the chapter is not found. Only the first two fields of s are read, so a caller may
// fill the others with anything.
const CatalogueEntry* entryOf(const Served& s)
{
    const StrategyCatalogue& catalogue = strategyData().catalogue();
    const CatalogueEntry* civ = catalogue.dispatcher(QStringLiteral("Tribes"))->match(QString::fromUtf8(s.civilization));
    // The entry's name is taken for the name of a dispatcher below, which is right for this kind
    // of target only.
    if (!civ || civ->target != CatalogueEntry::Target::Dispatcher)
        return nullptr;
    const Dispatcher* chapters = catalogue.dispatcher(civ->name);
    return chapters ? chapters->match(QString::fromUtf8(s.chapter)) : nullptr;
}

// Works on the real strategy window with its lists and its button. The CivilizationDispatch tests
// need no window: they read the catalogue or run a dispatcher with a RecordingHost.
class CivilizationTest : public StrategyWindowTest {
protected:
    // Civilization Strategies, a civilization and, when given, a chapter.
    void choose(const QString& civilization, const QString& chapter = {})
    {
        // The class name is needed. The choose declared here hides the one of the base class, so a
        // plain call with three arguments would not compile.
        StrategyWindowTest::choose(CategoryCivilizations, civilization, chapter);
    }

    // Lays down a loadable picture under each file name in kPictures, for a test in which no
    // message box may appear.
    void allPictures()
    {
        // 2slingervstower.jpg is made from a GIF sample. The name and the contents need not be of
        // the same kind, as the picture is expected to load all the same.
        makeBmps({QStringLiteral("assychar.gif=valid.gif"), QStringLiteral("bowmenvsslinger.jpg=valid.jpg"),
                  QStringLiteral("towersde.jpg=valid.jpg"), QStringLiteral("2slingervstower.jpg=valid.gif"),
                  QStringLiteral("phoe3.jpg=valid.jpg"), QStringLiteral("slingerwall.jpg=valid.jpg"),
                  QStringLiteral("1on2_1_1.jpg=valid.jpg")});
    }
};

} // namespace

// Ties kServed to the program's lists in both directions: a chapter without a row, a row without a
// chapter and a row entered twice all make the two lists differ. Other tests lean on this, since
// they walk kServed and would not notice a chapter it lacks.
TEST(CivilizationDispatch, ServesEveryChapterOfEveryCivilizationOnce)
{
    // The table above is the whole chapter list of every civilization, in list order.
    QStringList listed, served;
    // Each chapter is put behind its civilization with a slash, as in Roman/Roman DM, so a chapter
    // filed under the wrong civilization is caught as well.
    for (const QString& civ : civilizationTestOrder())
        for (const QString& chapter : CivilizationChapters(civ))
            listed << civ + u'/' + chapter;
    for (const Served& s : kServed)
        served << QString::fromUtf8(s.civilization) + u'/' + QString::fromUtf8(s.chapter);
    // The groups of rows do not follow civilizationTestOrder: Carthaginian is third in the table
    // and thirteenth there. Sorting both sides leaves just their contents to compare, duplicates
    // included.
    listed.sort();
    served.sort();
    EXPECT_EQ(served, listed);
    // Needed beside the comparison, which would also pass if a change took the same chapter out of
    // both sides, or if both were empty.
    EXPECT_EQ(served.size(), 74);

    // Tribes tests the civilizations in the order the list is filled.
    QStringList order;
    // The entries are taken as they stand and not sorted, because here the order itself is under
    // test.
    for (const CatalogueEntry& e : strategyData().catalogue().dispatcher(QStringLiteral("Tribes"))->entries)
        order << e.listTitle;
    EXPECT_EQ(order, civilizationTestOrder());
    // Written out as well, since the comparison above would still hold if the list and the
    // catalogue were reordered together.
    EXPECT_EQ(order, (QStringList{"Assyrian", "Babylonian", "Choson", "Egyptian", "Greek", "Hittite", "Minoan", "Persian",
                                  "Phoenician", "Shang", "Sumerian", "Yamato", "Carthaginian", "Macedonian", "Palmyran",
                                  "Roman"}));
    // Tribes is the dispatcher that catches errors. The loop below makes sure that no dispatcher
    // of chapters catches them before they get there.
    EXPECT_TRUE(strategyData().catalogue().dispatcher(QStringLiteral("Tribes"))->handlesErrors);

    for (const Served& s : kServed) {
        // Names the civilization and chapter in every failure of this round. Without it, all 74
        // rows would report the same place with no hint of which one failed.
        SCOPED_TRACE(std::string(s.civilization) + " / " + s.chapter);
        const CatalogueEntry* e = entryOf(s);
        // Ends the test if the row leads nowhere, as the checks that follow read through e.
        ASSERT_TRUE(e);
        // An entry carries the name of the dispatcher it belongs to. For fifteen of the
        // civilizations that name is made of Tribes, a dot and the civilization, as in
        // Tribes.Roman; Phoenician alone has a name of a different form.
        EXPECT_EQ(e->dispatcher, std::string(s.civilization) == "Phoenician"
                                     ? QStringLiteral("PhoenieStrats")
                                     : QStringLiteral("Tribes.") + QString::fromUtf8(s.civilization));
        // A chapter that a dispatcher writes itself has an empty routine in the catalogue, so the
        // nullptr of its row is turned into an empty text before the two are compared.
        EXPECT_EQ(e->routine, QString::fromUtf8(s.routine ? s.routine : ""));
        const Dispatcher* d = strategyData().catalogue().dispatcher(e->dispatcher);
        ASSERT_TRUE(d);
        // These dispatchers compare the text of the chapter list, where Tribes compares that of
        // the list of civilizations.
        EXPECT_TRUE(d->readsChapter);
        EXPECT_FALSE(d->handlesErrors) << "errors of a chapter go to the handler of Tribes";
    }
}

// Goes through the window once per row: choose, press, compare the pane with the stored article
// and then, where the row names a routine, call that alone and expect the same text. The rounds
// must not influence one another, so each one overwrites the pane and unloads the window.
TEST_F(CivilizationTest, EachChapterWritesItsOwnArticleFromTheTitleLineOn)
{
    // With all seven pictures in place no article has a reason to open a message box, and the
    // check after the loop relies on that.
    allPictures();
    for (const Served& s : kServed) {
        SCOPED_TRACE(std::string(s.civilization) + " / " + s.chapter);
        const CatalogueEntry* e = entryOf(s);
        ASSERT_TRUE(e);
        // A null article means that there is no text for the entry's file. The test stops then,
        // since the pieces and the title line are read next.
        const ArticlePtr a = strategyData().article(e->file);
        ASSERT_TRUE(a) << e->file.toStdString() << " is not laid down";
        // Pieces are counted without the title line, just as the T of a shape is left out of the
        // count. The cast brings size() to the type of the field.
        EXPECT_EQ(int(a->pieces.size()), s.pieces);
        // Only the beginning is compared, as the row leaves off where the credit starts. The text
        // as a whole is compared after the press.
        EXPECT_TRUE(a->titleLine.startsWith(QString::fromUtf8(s.title))) << a->titleLine.toStdString();

        // Makes sure that the text found later was written by this press, and shows that an
        // article replaces the one before it instead of being added behind it.
        form<OpstartForm>().setStoryText(QStringLiteral("the previous article"));
        choose(QString::fromUtf8(s.civilization), QString::fromUtf8(s.chapter));
        press();
        const QString text = pane();
        // Takes what stands before the first line break. The title line has to be at the very top
        // with its spaces intact: that of Egyptian Chariots, for one, begins with a space.
        EXPECT_EQ(text.section(QStringLiteral("\r\n"), 0, 0), a->titleLine);
        EXPECT_EQ(text, articleText(e->file));
        // Separators stand between the pieces and not behind the last one, so an article may not
        // end in a line break or in half of one.
        EXPECT_FALSE(text.endsWith(u'\n') || text.endsWith(u'\r'));
        EXPECT_EQ(strategy().windowState(), WindowState::Minimized);

        // The article's routine is an entry point of its own, whatever the lists hold.
        if (s.routine) {
            // The window is unloaded before the direct call, so that the two ways to the article,
            // through the lists and through the routine, are tested apart.
            strategy().Unload();
            // Set again because the pane still holds the very text expected below: the comparison
            // would pass even if the routine did nothing.
            form<OpstartForm>().setStoryText(QStringLiteral("the previous article"));
            const auto r = routines().find(QString::fromUtf8(s.routine));
            // A name in the row that the table of routines does not have ends the test here,
            // before the iterator is used for the call.
            ASSERT_NE(r, routines().end());
            (strategy().*(r->second))();
            // Compared with the text that the press gave and not with the file once more, which
            // holds the lists and the routine to the same result.
            EXPECT_EQ(pane(), text);
        }
        // Done for rows with and without a routine, so that the next round begins with an unloaded
        // window in either case.
        strategy().Unload();
    }
    // Asked once for all rows. The boxes are not cleared inside the loop, so a message from any
    // round would still be found here.
    EXPECT_TRUE(boxes().empty());
}

// Civilization and chapter are compared as whole strings, with their case and their spaces, and a
// miss ends the dispatch silently. A RecordingHost is used because it accepts texts that the lists
// do not offer.
TEST(CivilizationDispatch, EmptyAndNearMissChoicesWriteNothing)
{
    // The cases have an empty half, a different case, a space before or behind, a number left out,
    // or a good chapter under another civilization. Woes of Persia differs from the listed Woes Of
    // Persia in one letter, and Hittite Overview lacks the (1) or (2) that the two listed chapters
    // carry. The Phoenician cases try the same on PhoenieStrats, which does its own comparing.
    const struct {
        const char* civilization;
        const char* chapter;
    } cases[] = {
        {"", ""},
        {"", "Roman DM"},
        {"Roman", ""},
        {"Roman", "roman dm"},
        {"Roman", "Roman DM "},
        {"Roman", " Roman DM"},
        {"Roman", "Roman Guide"},
        {"roman", "Roman DM"},
        {"Roman ", "Roman DM"},
        {"Greek", "Roman DM"},
        {"Hittite", "Hittite Overview"},
        {"Persian", "Woes of Persia"},
        {"Assyrian", "Phoenician Overview"},
        {"Phoenician", ""},
        {"Phoenician", "Phoenician guide (1)"},
        {"Phoenician", "Phoenician Guide (1) "},
        {"Phoenician", "Phoenician Guide"},
        {"Phoenician", "Assyrian Overview"},
        {"phoenician", "Phoenician Guide (1)"},
        {"Rome", "Roman DM"},
    };
    for (const auto& k : cases) {
        // A new host for each case, so that shown and reported hold nothing from the case before.
        RecordingHost host;
        host.civilization = QString::fromUtf8(k.civilization);
        host.chapter = QString::fromUtf8(k.chapter);
        // Starting at Tribes puts both steps to the test: a wrong civilization is stopped at the
        // first, a wrong chapter under a good civilization at the second.
        runDispatcher(strategyData(), QStringLiteral("Tribes"), host);
        EXPECT_TRUE(host.shown.isEmpty()) << k.civilization << " / " << k.chapter << ": " << host.shown.join(u',').toStdString();
        // A choice that matches nothing is not an error, so the handler of Tribes has nothing to
        // report either.
        EXPECT_TRUE(host.reported.isEmpty());
    }
}

// Looks at the catalogue first and then runs each chapter in three ways: through both dispatchers,
// through PhoenieStrats alone, and through Tribes with no civilization. Together they show that
// Tribes decides on the civilization only and leaves the chapter entirely to PhoenieStrats.
TEST(CivilizationDispatch, PhoenicianChaptersPassThroughPhoenieStrats)
{
    const Dispatcher* tribes = strategyData().catalogue().dispatcher(QStringLiteral("Tribes"));
    const CatalogueEntry* phoenician = tribes->match(QStringLiteral("Phoenician"));
    // Ends the test if Tribes has no such entry, as its target and name are read next.
    ASSERT_TRUE(phoenician);
    // The kind of target is checked along with the name, because the name stands for a dispatcher
    // only when the target is one.
    EXPECT_EQ(phoenician->target, CatalogueEntry::Target::Dispatcher);
    EXPECT_EQ(phoenician->name, QStringLiteral("PhoenieStrats"));

    // PhoenieStrats reads the chapter itself and tests its keys in its own order.
    const Dispatcher* phoenie = strategyData().catalogue().dispatcher(QStringLiteral("PhoenieStrats"));
    ASSERT_TRUE(phoenie);
    QStringList keys;
    for (const CatalogueEntry& e : phoenie->entries)
        keys << e.listTitle;
    // Guide (4) is tested first and Guide (2) last. The keys all differ and are matched exactly,
    // so their order does not change which article a chapter gives; it is checked here as a fact
    // of its own.
    EXPECT_EQ(keys, (QStringList{"Phoenician Guide (4)", "Phoenician Guide (3)", "Phoenician Overview", "Phoenician Guide (1)",
                                 "Phoenician Guide (2)"}));

    // The same five chapters as the keys above, here in the order of the guide numbers. The titles
    // of (1) and (2) reach into the credit, up to the word by.
    const struct {
        const char* chapter;
        const char* title;
    } chapters[] = {
        {"Phoenician Guide (1)", "PHOENICAN: A GUIDE FOR BETTER PLAY (by "},
        {"Phoenician Guide (2)", "A Guide to the Phoenicians (by "},
        {"Phoenician Guide (3)", "Phoenician Guide ("},
        {"Phoenician Guide (4)", "Guide to Phoenicia and Rise of Rome in General. ("},
        {"Phoenician Overview", "Phoenician Overview ("},
    };
    for (const auto& k : chapters) {
        SCOPED_TRACE(k.chapter);
        // Through Tribes with the civilization chosen ...
        RecordingHost viaTribes;
        viaTribes.civilization = QStringLiteral("Phoenician");
        viaTribes.chapter = QString::fromUtf8(k.chapter);
        runDispatcher(strategyData(), QStringLiteral("Tribes"), viaTribes);
        // One choice gives exactly one article. The assertion also guards the access to the first
        // element that follows.
        ASSERT_EQ(viaTribes.shown.size(), 1);
        EXPECT_TRUE(viaTribes.shown[0].startsWith(QString::fromUtf8(k.title))) << viaTribes.shown[0].toStdString();
        // ... and PhoenieStrats alone gives the same article: the chapter is its choice.
        RecordingHost alone;
        // The civilization is left empty on purpose: PhoenieStrats has to find the article by the
        // chapter and nothing else.
        alone.chapter = viaTribes.chapter;
        runDispatcher(strategyData(), QStringLiteral("PhoenieStrats"), alone);
        // The marks own and raised are part of these texts, so the two ways must also agree on who
        // answers for the article's picture.
        EXPECT_EQ(alone.shown, viaTribes.shown);
        // Tribes compares no Phoenician chapter itself.
        RecordingHost withoutCivilization;
        // The reverse case, a good chapter without a civilization. Tribes stops at its first step,
        // as none of its entries matches an empty text.
        withoutCivilization.chapter = viaTribes.chapter;
        runDispatcher(strategyData(), QStringLiteral("Tribes"), withoutCivilization);
        EXPECT_TRUE(withoutCivilization.shown.isEmpty());
    }
}

// A press with a civilization but no chapter must leave the pane alone, open no message box and
// still minimize the window. Greek and Phoenician are both tried because the empty chapter is
// compared in two different places: in the Greek dispatcher under Tribes and in PhoenieStrats.
TEST_F(CivilizationTest, AChapterLeftEmptyByAChangeOfCivilizationWritesNothing)
{
    choose(QStringLiteral("Roman"), QStringLiteral("Roman DM"));
    press();
    // Kept for the comparisons in the loop, where the Roman article is the text that has to
    // survive.
    const QString roman = pane();
    // Without this the test could pass with an empty pane that merely stays empty.
    ASSERT_TRUE(roman.startsWith(QStringLiteral("Roman in DM (")));
    for (const char* civilization : {"Greek", "Phoenician"}) {
        SCOPED_TRACE(civilization);
        // The press before left the window minimized, so it is shown again for the next choice.
        strategy().Show();
        // Picks in the list of civilizations only. In the first round Roman DM is still chosen as
        // the chapter at this moment, and the change of civilization has to drop it.
        pick(c().KeuzeStrategy(CategoryCivilizations), QString::fromUtf8(civilization));
        // The chapter list is refilled with nothing chosen; Show Strategy stays enabled.
        EXPECT_EQ(comboText(c().WalkThrough), QString());
        // The press must really reach the dispatch. With a disabled button the pane could stay as
        // it is for that reason alone, and the checks below would prove nothing about an empty
        // chapter.
        ASSERT_TRUE(c().ShowCommand->isEnabled());
        press();
        // Equal to the Roman text, so the pane was neither cleared nor overwritten with an article
        // of the new civilization.
        EXPECT_EQ(pane(), roman);
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
    }
}

// ------------------------------------------------------------ the pictures

namespace {

// Joins a choice in the lists to what the picture window should show for it. Civilization and
// chapter are spelled as in kServed, so entryOf leads to the same article from either table.
struct PictureArticle {
    const char* civilization;
    const char* chapter;
    // The name under which the picture is looked for in the bmps folder. Its extension also
    // decides which corrupt sample a test puts there.
    const char* file;
    // Set only once the picture has loaded. Until then the window bears the caption of its design,
    // Information on Buildings.
    const char* caption;
    const char* routine;  // reports its own picture's failures; nullptr: Tribes' handler does
};

// Assyrian Chariots (1) is the one row without a routine, so it alone puts the handler of Tribes
// to the test. File and caption agree with the picture given for the same article in kFacts. A
// further article with a picture needs a row here, or the count at the end of the next test no
// longer comes out.
const PictureArticle kPictures[] = {
    {"Assyrian", "Assyrian Chariots (1)", "assychar.gif", "Assyrian Chariot", nullptr},
    {"Assyrian", "Assyrian Guide (3)", "bowmenvsslinger.jpg", "5 tool age bowmen vs 3 slingers", "AssyrianGuide3"},
    {"Choson", "Choson DM (4)", "towersde.jpg", "Defensive - Group Towering", "ChosonDMvier"},
    {"Choson", "Choson Guide", "2slingervstower.jpg", "2 slingers vs one tower", "ChosonTribe"},
    {"Phoenician", "Phoenician Guide (4)", "phoe3.jpg", "Docking", "PhoenieGuidevier"},
    {"Shang", "Shang Guide (1)", "slingerwall.jpg", "Glad those aren't Shang walls!", "ShangTribe"},
    {"Yamato", "Yamato Guide (1)", "1on2_1_1.jpg", "Outcome 1 camel vs 2 cavalry", "YamatoTribe"},
};

} // namespace

// Tells the two kinds of article apart by who answers for a failed picture. The host fails the
// pictures that no routine looks after, and the marks in shown and the errors in reported then
// tell which way was taken.
TEST(CivilizationDispatch, PicturesFailInTheScopeOfTheirWriter)
{
    for (const PictureArticle& p : kPictures) {
        SCOPED_TRACE(p.chapter);
        RecordingHost host;
        host.civilization = QString::fromUtf8(p.civilization);
        host.chapter = QString::fromUtf8(p.chapter);
        // Makes the host raise File not found for an article marked raised. One marked own is
        // recorded without an error.
        host.failPictures = true;
        // The error has to end in the handler of Tribes. If it got past the dispatcher, it would
        // come out of this call as an exception.
        EXPECT_NO_THROW(runDispatcher(strategyData(), QStringLiteral("Tribes"), host));
        // The host records an article before it fails the picture, so there is one entry for both
        // kinds.
        ASSERT_EQ(host.shown.size(), 1);
        // A routine reports its own picture; an article Tribes writes leaves it to Tribes' handler.
        EXPECT_TRUE(host.shown[0].endsWith(p.routine ? QStringLiteral("|own") : QStringLiteral("|raised")));
        // For Assyrian Chariots (1) this is one description. For the six rows with a routine the
        // list is empty, as the host raises nothing on their behalf.
        EXPECT_EQ(host.reported, p.routine ? QStringList() : QStringList{QStringLiteral("File not found")});
    }
    // No other chapter shows a picture.
    int withPicture = 0;
    // Adds 1 for each article that has a picture, since a bool counts as 0 or 1 in a sum. The loop
    // walks all of kServed and not kPictures, so an article with a picture but without a row there
    // is noticed: the sum must come to the seven rows of that table.
    for (const Served& s : kServed)
        withPicture += strategyData().article(entryOf(s)->file)->picture.has_value();
    EXPECT_EQ(withPicture, int(std::size(kPictures)));
}

// Takes each picture article through the window with the bmps folder in four different states, 28
// rounds in all. The text must not depend on the picture. What changes is the picture window and
// the message box, and the same results are expected whether a routine or Tribes reports the
// failure.
TEST_F(CivilizationTest, PictureArticlesWithThePicturePresentMissingOrCorrupt)
{
    // MissingFolder needs no preparation of its own, because every round begins by removing the
    // folder. The number in the trace follows this order, from 0 for Present to 3 for Corrupt.
    enum Outcome { Present, MissingFile, MissingFolder, Corrupt };
    for (const PictureArticle& p : kPictures) {
        for (Outcome outcome : {Present, MissingFile, MissingFolder, Corrupt}) {
            SCOPED_TRACE(std::string(p.chapter) + " / outcome " + std::to_string(int(outcome)));
            const QString file = QString::fromUtf8(p.file);
            // Removes what the round before left. Otherwise the good picture from Present would
            // still be found in the MissingFile round.
            QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
            // Present uses the JPEG sample even for the GIF name, so one size, 40 by 30 pixels,
            // holds for all rows. MissingFile puts a different picture in the folder, so that the
            // folder exists and only the file is absent; this is what separates File not found
            // from Path not found. Corrupt takes a broken sample of the kind that the extension
            // promises.
            if (outcome == Present)
                makeBmps({file + QStringLiteral("=valid.jpg")});
            else if (outcome == MissingFile)
                makeBmps({QStringLiteral("other.jpg=valid.jpg")});
            else if (outcome == Corrupt)
                makeBmps({file + (file.endsWith(u".gif") ? QStringLiteral("=corrupt.gif") : QStringLiteral("=corrupt.jpg"))});
            // The rounds share one record of message boxes. Emptied here, it holds the boxes of
            // this round alone, and the checks for none or exactly one make sense.
            msgbox_seam::clear();
            form<OpstartForm>().Show();
            // The form with the article text starts out minimized, so that finding it Normal at
            // the end is the effect of the press and not merely how it stood before.
            form<OpstartForm>().setWindowState(WindowState::Minimized);

            choose(QString::fromUtf8(p.civilization), QString::fromUtf8(p.chapter));
            press();
            // The text is complete and the picture window shown in every case.
            EXPECT_EQ(pane(), articleText(entryOf({p.civilization, p.chapter, "", 0, p.routine})->file));
            // The picture window must be visible in all four outcomes: a picture that cannot be
            // loaded does not keep it hidden.
            Buildings& b = form<Buildings>();
            EXPECT_TRUE(b.visible());
            if (outcome == Present) {
                EXPECT_TRUE(boxes().empty());
                EXPECT_EQ(b.caption(), QString::fromUtf8(p.caption));
                // The inner size is kept in twips and follows the sample, 40 pixels wide and 30
                // high, each multiplied by kTwipsPerPixel.
                EXPECT_EQ(b.scaleWidth(), 40 * kTwipsPerPixel);
                EXPECT_EQ(b.scaleHeight(), 30 * kTwipsPerPixel);
                // A picture that loads also puts the window in the top left corner. The last test
                // of the file starts from another position and so shows that it is really moved
                // there.
                EXPECT_EQ(b.left(), 0);
                EXPECT_EQ(b.top(), 0);
            } else {
                // The window keeps its design state: sizing, placing and caption are skipped.
                EXPECT_EQ(b.caption(), QStringLiteral("Information on Buildings"));
                // One failure gives one box: if a routine and Tribes both reported it, there would
                // be two. The assertion also guards the access to the first box below.
                ASSERT_EQ(boxes().size(), 1u);
                // An absent file and an absent folder each have a message of their own behind the
                // prefix Error. Corrupt falls to the last branch, a general message that, as
                // checked below, comes without the critical icon.
                const char* message = outcome == MissingFile     ? "Error: File not found"
                                      : outcome == MissingFolder ? "Error: Path not found"
                                                                 : "Unexpected error";
                EXPECT_EQ(boxes()[0].text, QString::fromUtf8(message));
                EXPECT_EQ(boxes()[0].icon, outcome == Corrupt ? MsgIcon::None : MsgIcon::Critical);
                EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
            }
            // Tribes returns normally either way, so Show Strategy ends as after any article.
            EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
            // The form that was minimized before the press is back, whether the picture loaded or
            // not.
            EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
            // Returns the window to its design state for the next round. After a Present round it
            // would otherwise keep that picture's caption, and the MissingFile round that follows
            // expects the caption of the design.
            b.Unload();
            strategy().Unload();
        }
    }
}

// No bmps folder is made in this test, so each routine meets an absent path. The call goes through
// a member pointer and not through a dispatcher, which leaves no handler of Tribes around it: an
// error that the routine let out would leave the call as an exception and fail the test.
TEST_F(CivilizationTest, ARoutineWithAPictureReportsItsFailureItself)
{
    // Called on its own, outside Tribes, the routine still handles its picture.
    for (const PictureArticle& p : kPictures) {
        // Passes over Assyrian Chariots (1), which has no routine to call; its picture is the
        // business of Tribes.
        if (!p.routine)
            continue;
        SCOPED_TRACE(p.routine);
        // Cleared for every routine, so that the single box expected below comes from this call
        // and not from the one before.
        msgbox_seam::clear();
        (strategy().*(routines().at(QString::fromUtf8(p.routine))))();
        // Exactly one box shows that the failure was reported, and reported once. The text and
        // icon that follow are the ones a run through the lists gives for an absent folder.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
        EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
        // Shown in spite of the failure, just as when the article is chosen in the lists.
        EXPECT_TRUE(form<Buildings>().visible());
        // Otherwise the window opened by one routine would still be visible for the next, and the
        // check above would hold without that routine having shown it.
        form<Buildings>().Unload();
    }
}

// Follows one picture window through a series of articles: with a picture, without one, with two
// more pictures, and with a picture that fails. The strategy window is unloaded between the steps
// but the picture window is not, so each article finds it as the one before left it.
TEST_F(CivilizationTest, ThePictureWindowStaysAsTheLastPictureLeftIt)
{
    // The samples are chosen for their sizes. valid.jpg is 40 by 30 pixels and valid.gif 1 by 1,
    // so a change from one picture to the other can be seen in the size of the window.
    makeBmps({QStringLiteral("assychar.gif=valid.jpg"), QStringLiteral("towersde.jpg=valid.jpg"),
              QStringLiteral("2slingervstower.jpg=valid.gif")});
    // One reference serves the whole test, because this window is not unloaded along the way.
    Buildings& b = form<Buildings>();

    // An article without a picture leaves the window as it is.
    choose(QStringLiteral("Assyrian"), QStringLiteral("Assyrian Chariots (1)"));
    press();
    // The next step expects this caption to be unchanged, so the test ends at once if the first
    // picture did not load.
    ASSERT_EQ(b.caption(), QStringLiteral("Assyrian Chariot"));
    // Away from the corner where a picture puts the window, so that staying in place and being
    // moved can be told apart.
    b.move(3000, 2000);
    strategy().Unload();
    // This article has no picture in kFacts. The press has to change the text and leave the
    // picture window as it is: visible, with the old caption and still at 3000.
    choose(QStringLiteral("Assyrian"), QStringLiteral("Assyrian Overview"));
    press();
    EXPECT_TRUE(pane().startsWith(QStringLiteral("Assyria Overview (")));
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(b.caption(), QStringLiteral("Assyrian Chariot"));
    EXPECT_EQ(b.left(), 3000);
    strategy().Unload();

    // The next picture replaces it, resizes and moves the window and changes the caption.
    choose(QStringLiteral("Choson"), QStringLiteral("Choson DM (4)"));
    press();
    EXPECT_EQ(b.caption(), QStringLiteral("Defensive - Group Towering"));
    strategy().Unload();
    // Moved away once more, because the picture just loaded has put the window back in the corner.
    b.move(3000, 2000);
    choose(QStringLiteral("Choson"), QStringLiteral("Choson Guide"));
    press();
    EXPECT_TRUE(pane().startsWith(QStringLiteral("Choson Tribe (")));
    EXPECT_EQ(b.caption(), QStringLiteral("2 slingers vs one tower"));
    // The GIF sample is a single pixel, so the window must have shrunk from the 40 by 30 of the
    // picture before.
    EXPECT_EQ(b.scaleWidth(), 1 * kTwipsPerPixel);
    EXPECT_EQ(b.scaleHeight(), 1 * kTwipsPerPixel);
    // The position was 3000 and 2000 just before the choice, so 0 in both means that the new
    // picture moved the window.
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
    strategy().Unload();

    // A picture that fails keeps the one before in place.
    QFile::remove(pathOf(QStringLiteral("bmps/towersde.jpg")));
    // This chapter showed its picture earlier in the test. Now only its file is gone, while the
    // bmps folder and the other pictures remain, which is why the message speaks of a file and not
    // of a path.
    choose(QStringLiteral("Choson"), QStringLiteral("Choson DM (4)"));
    press();
    EXPECT_TRUE(pane().startsWith(QStringLiteral("Choson (")));
    // Still the caption of Choson Guide: when a picture does not load, the steps that would follow
    // it, such as setting the caption, are left out.
    EXPECT_EQ(b.caption(), QStringLiteral("2 slingers vs one tower"));
    // 1 is the width of the GIF sample. The image itself is therefore the old one too, and was not
    // cleared before the failed attempt.
    EXPECT_EQ(b.ui().MyImage->picture().width(), 1);
    // The boxes are not cleared during this test, so a count of one also shows that none of the
    // steps before raised a message.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: File not found"));
}

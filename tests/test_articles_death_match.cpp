// The fixed facts of the Death Match articles.
#include "articlefacts.h"

using namespace tw;
using namespace tw::test;

namespace {

// Describes how each Death Match article must split into pieces, one row per text file. In .shape,
// T is the title line, | puts the next piece on a new line, ‖ leaves an empty line before it and
// ×n repeats a piece, so "T ‖ P | P×17" is a title, an empty line and 18 P pieces. Quoted text is
// a piece given by its words, and … after it means that only the start is given. Long shapes are
// adjacent raw literals, which the language joins with nothing between them, so separators and
// their spaces must stand inside the literals.
const ArticleFacts kFacts[] = {
    // Written by DeathMatch itself.
    {.file = "death_match/tips.txt", .title = "DM Tips", .credit = false, .shape = "T ‖ P | P×17"},
    {.file = "death_match/tribes_1.txt",
     .title = "Tribes",
     .credit = true,
     .shape = "T ‖ P | P×11 ‖ P | P×7 ‖ P | P×5",
     .picture = {"dmtribes.jpg", "The 12 AoE civs ranked for death match play", PictureSizing::Standard}},
    {.file = "death_match/teams.txt",
     .title = "Teams",
     .credit = true,
     .shape = R"~(T ‖ P | P×7 ‖ P ‖ "2on2" | P×2 ‖ "3on3" | L | "Weakness - "… | L | "Weakness - "… | L | "Weakness - "…)~"
              R"~( ‖ "4on4" | P×2 ‖ P | "Tribe Counter" | "Hittie:  Persian, Phoenician" | "Greek:  Hittie, Sumerian")~"
              R"~( | "Choson:  Greek" | "Babylonian:  Hittie, Sumerian" | "Phoenician: Greek, Babylonian" | "Persian:  Greek, Babylonian")~"},
    {.file = "death_match/tiny_islands.txt",
     .title = "DM Tiny Islands",
     .credit = true,
     .shape = R"~(T | "Settings:" | P×7 ‖ P | P×4 ‖ P ‖ P | P×7 ‖ P | P×2 ‖ P | P ‖ "tool:" | P×12)~"
              R"~( ‖ "when u reached bronze:" | P×5 ‖ "iron:" | P×6 ‖ "More hints" | "Phantom walling or fake walling" | P×8)~"
              R"~( | "-" | "no reveal map" | P×5 | "-" | "large isles" | P×4 | "-" | "iron age start" | P×9)~"
              R"~( | "-" | "deleting buildings" | P | "-" | "use of merchant ships" | P×4 | "-" | "juggernaughts and trees" | P)~"
              R"~( | "-" | "team play" | "'def' dm tiny isle game" | P×2 | "iron dm tiny isles game" | P×2 | "-" | P)~"},
    {.file = "death_match/pre_fight.txt", .title = "Pre-Fight", .credit = true, .shape = "T ‖ P | P×8"},

    // Basics, resources and tactics.
    {.file = "death_match/basics.txt",
     .title = "The Basics:",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Villagers Are Your Friends" | P ‖ "Know Which Super Units You want" | P ‖ "Farm Early, Farm Often" | P)~"
              R"~( ‖ "Know The Civilizations" | P ‖ "Always Upgrade At Storage Pit" | P)~"},
    {.file = "death_match/resources_1.txt",
     .title = "Resources",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Choson and other legion civs" | P×2 ‖ "Elephant Civs" | P×2 ‖ "General Tips" | P×2 ‖ "Gold" | P×3)~"
              R"~( ‖ "Conclusion" | P)~"},
    {.file = "death_match/resources_2.txt",
     .title = "DeathMatch Resource Management",
     .credit = true,
     .shape = R"~(T ‖ P + P ‖ "DeathMatch Resources Part 1" ‖ "Gathering Theory" | P ‖ "Market Upgrades" | P)~"
              R"~( ‖ "Offensive Gathering" | P×2 ‖ "Towncenter Base Production" | P×2 ‖ "DeathMatch Resources Part 2")~"
              R"~( ‖ "Resetting Farming" | P ‖ "Team Gathering and Tributes" | P ‖ "Applying Economic Concepts" | P ‖ "Conclusion" | P)~"},
    {.file = "death_match/hit_cho_x_2.txt",
     .title = "Hit + Cho x 2",
     .credit = true,
     .shape = R"~(T ‖ "Intro" | P ‖ "Choson" | P + P ‖ "Hittite" | P + P ‖ "General tips " | "1. "… | "2. "… | "3. "… | "4. "…)~"
              R"~( | "5. "… | "6. "… | "7. "… | "8. "… | "9. "… | "10. "…)~"},
    {.file = "death_match/starts.txt",
     .title = "DM Starts",
     .credit = true,
     .shape = R"~(T ‖ "DM Stone Age Start" | P×4 ‖ "DM Iron Age Start" | P×2 ‖ P | P×3 ‖ P | P×3 ‖ P | P)~"},
    {.file = "death_match/end_game_tactics.txt",
     .title = "End Game Tactics",
     .credit = true,
     .shape = R"~(T ‖ "Basics" | P×3 ‖ "Units" | P×9 ‖ "General tips" | P×8)~"},
    {.file = "death_match/strategies.txt",
     .title = "DM Strategies",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "Hill Country, Highland, Inland" ‖ "In LARGE map:" | "1. Town Centers:"… | "2. "… | "3. "… | "4. "…)~"
              R"~( | "5. "… | "6. "… ‖ "In MEDIUM map:" | "1.Town Centers:"… | "2."…)~"
              R"~( ‖ "In SMALL Map: (Elephant, priest, helepolis war)" | "1.Town Centers:"… | "2."… | "3."…)~"
              R"~( ‖ "In TINY Map: (Elephant war)" | "1.Town Centers:"… | "2."… | "3."…)~"
              R"~( ‖ "Islands (note 90% of island games are determined by who has most tree's)" ‖ "TINY Stone:" | P×2)~"
              R"~( ‖ "TINY Iron:" | P ‖ S | S)~"},

    // Starts and openings.
    {.file = "death_match/iron_age_start.txt",
     .title = "Iron Starts",
     .credit = true,
     .shape = R"~(T ‖ "The Start" | P×2 ‖ "Early Scouting" | P ‖ "Scouts vs HA" | P ‖ "Early Expansion" | P×3 ‖ "Styles" | P×2)~"
              R"~( ‖ "Resource Gathering" | P ‖ "Resources" | P×2 + P ‖ "Gathering technigues" | P + P ‖ "Tributes" | P)~"
              R"~( ‖ "Trading" | P ‖ "Teamwork" | P ‖ "DM Time-Frames" | P)~"},
    {.file = "death_match/starting_off_in_aoe_dm.txt",
     .title = "Starting off in Age of Empires Deathmatch",
     .credit = true,
     .shape = R"~(T ‖ "Basics:" ‖ "Mental multitasking" ‖ "Familiarity" | P + P | P + P×7 ‖ "Starting the game off:")~"
              R"~( ‖ "Hittite" | P + P×2 ‖ "Choson" | P ‖ "Rushing:" ‖ "Hittite" | P + P×3 | P ‖ "Choson" | P + P)~"
              R"~( ‖ "Setting up bases:" ‖ "Hittite" | P + P×5 ‖ "Choson" | P + P)~"},
    {.file = "death_match/openings.txt",
     .title = "DeathMatch Openings",
     .credit = true,
     .shape = R"~(T ‖ P | P ‖ "Iron Start Opening" | P ‖ "Multiple Town Centers" | P ‖ "Military Buildings and Upgrades" | P×2 + P)~"
              R"~( ‖ "Housing Project" | P ‖ "Far Distanced Expansions" | P ‖ "Unit and Building Advancement" | P + P | P×2)~"
              R"~( ‖ "Stone Start Opening" | P ‖ "Quick Tool Goal" | P ‖ "Transition to Tool" | P×2 ‖ "Tool Age" | P + P×2 | P + P)~"
              R"~( ‖ "Bronze Age" | P×4 ‖ "Iron Age" | P ‖ "Tool Age Opening" | P×4 ‖ "Bronze Start Opening" | P)~"},
    {.file = "death_match/stone_age_start.txt",
     .title = "Stone Age Starts",
     .credit = true,
     .shape = R"~(T ‖ "Intro" | P | L | "1. "… | "2. "… | P ‖ "Building/advancing in age order" | "1)"… | "2) "… | "3) "…)~"
              R"~( | "4) "… | "5) "… | "6) "… | "7) "… | "8) "… | P ‖ "Units and Rushing" | P ‖ "Stone/Tool age" | P)~"
              R"~( ‖ "Clubbers and Axers" | P ‖ "Scouts" | P ‖ "Bowmen?" | P ‖ "Towers" | P ‖ "Bronze Age" | P)~"
              R"~( ‖ "Ways to defend against Cav" | P ‖ "Walls" | P ‖ "Chariots and Chariot Archers" | P ‖ "Iron Age" | P)~"
              R"~( ‖ "Buildings to target" | P + P ‖ "Resources" | P ‖ "Techs." | P)~"},
    {.file = "death_match/tiny_maps.txt",
     .title = "Tiny Maps",
     .credit = true,
     .shape = R"~(T ‖ P | L | "1 "… | "2 "… | "3 "… ‖ "Pumping" | P ‖ "Towering" | P×2 ‖ "Razing" | P×3)~"
              R"~( ‖ "Units that are not as useful" | P×5 ‖ "Tribes" | P×10)~"},

    // Civilizations and towers.
    {.file = "death_match/tribes_3.txt",
     .title = "Rise of Rome Civ Overviews",
     .credit = true,
     .shape = R"~(T ‖ "1. Hittite" | "2. Rome, Choson" | "3. Persia, Carthage" | "4. Egypt, Greece, Sumeria, Bab" | "5. Pho, Minoa")~"
              R"~( | "6 Palmy, Assy" | "7. Mace" | "8. Shang, Yamato" ‖ "Hittite" | P×3 ‖ "Persia" | P + P | P×4)~"
              R"~( ‖ "Rome" | "Units: "… | "Bonuses: "… | L | P×2 | "The Roman legion, better than Cho’s?" | P + P | P + P | P)~"
              R"~( ‖ "Egypt" | P×3 + P | P×2)~"},
    {.file = "death_match/tribes_4.txt",
     .title = "RoR Civ Strenth Sheet",
     .credit = true,
     .shape = R"~(T ‖ P ‖ "Total Possable Points = 60" ‖ "Rushing 0-10" | P×4 ‖ "Power 0 - 30" | P×2 ‖ "Economy 0 - 10" | P + P)~"
              R"~( ‖ "Versatility 0-6" | P ‖ "P = primary unit" | "S = Secondary unit" ‖ "Cat P" | "Hele P, S" | "Legion P")~"
              R"~( | "HA S" | "Scythe P, S" | "Priest S" | "Cent S" | "Tower S" | "AE P, S" ‖ P + P ‖ "Endgame 0-4" | P ‖ P ‖ P)~",
     .picture = {"dmtribes2.jpg", "The RoR civ strength sheet: 16 civs rated for death match team games", PictureSizing::Standard}},
    {.file = "death_match/attacking_towers.txt",
     .title = "Siegecraft and Towers",
     .credit = true,
     .shape = R"~(T ‖ P | "What's the best unit for taking out enemy towers?" | P | "Melee units, Ballista - attack divided by 5")~"
              R"~( | "Catapults, Juggernauts - (attack plus 50) divided by 5" | "Villagers w/Siegecraft - (attack plus 40) divided by 5")~"
              R"~( | P×2 | "Unit                              Damage  Damage per 10 seconds")~"
              R"~( | "Villager w/Jihad + Siegecraft       10      67")~"
              R"~( | "Catapult (Sumerian)                 22      66")~"
              R"~( | "Juggernaut (Phoenician)             17      57")~"
              R"~( | "Helepolis                           8       53")~"
              R"~( | "Villager w/Siegecraft               8       53")~"
              R"~( | "Centurion (Hittite)                 7       47")~"
              R"~( | "Catapult                            22      44")~"
              R"~( | "Centurion (Greek)                   6       40")~"
              R"~( | "Juggernaut (Greek)                  17      34")~"
              R"~( | "Legion (Choson)                     4       27")~"
              R"~( | "Ballista                            8       27")~"
              R"~( | "Legion (Babylonian)                 3       20")~"
              R"~( | "War Elephant                        3       20")~"
              R"~( | "Archers                             1       7")~"
              R"~( | "Villager (no Jihad, no Siegecraft)  1       7")~"
              R"~( ‖ P | "How many villagers does it take to destroy a ballista tower?" | P ‖ "Unit Total")~"
              R"~( | "Villager with Jihad and Siegecraft 3" | "Villager with Siegecraft 9" | "Villager with Jihad 15" | "Villager 67")~"
              R"~( ‖ P ‖ "What is the 'simultaneous siege bug'?" | P ‖ "What about RoR expansion pack and armored elephants?" | P ‖ P | P)~"},
    {.file = "death_match/tribes_2.txt",
     .title = "DM Civilizations",
     .credit = true,
     .shape = R"~(T ‖ "Choson" | L×3 | P ‖ "Hittite" | L×3 | P ‖ "Greek" | L×2 | P ‖ "Babylonian" | L×3 | P)~"
              R"~( ‖ "Phoenician" | L×3 | P ‖ "Sumerian" | L×3 | P ‖ "Egyptian" | L×3 | P ‖ "Persian" | L×4 | P)~"
              R"~( ‖ "Assyrian" | L×2 | P ‖ "Minoan" | L×3 | P ‖ "Shang" | L×2 | P ‖ "Yamato" | L×3 | P)~"},
};

} // namespace

// Hands the table over with the folder name that begins every .file path in it. The other article
// test has a kFacts of its own; the unnamed namespaces keep the two apart when both are linked
// into one program.
TW_ARTICLE_FACTS(DeathMatch, "death_match", kFacts)

// The tower table, laid out by its column rules rather than copied: names
// from column 1, the damage per hit from column 37, the damage per 10
// seconds from column 45; the header's labels two columns left of the values.
TEST(DeathMatchArticles, TheTowerTableKeepsItsColumnsToTheCharacter)
{
    // One line of the tower table held as values instead of finished text, so that the padding is
    // worked out by the test and a wrong space in the article can't be copied into the
    // expectation.
    struct Row {
        const char* unit;
        int damage;
        int per10;
    };
    // The fifteen rows in the order the article has them, which is by falling damage per 10
    // seconds. Order counts, because row k is compared with the k-th piece after the header. The
    // longest name, "Villager (no Jihad, no Siegecraft)", has 34 characters and so still leaves
    // two spaces before the damage column.
    const Row rows[] = {
        {"Villager w/Jihad + Siegecraft", 10, 67}, {"Catapult (Sumerian)", 22, 66}, {"Juggernaut (Phoenician)", 17, 57},
        {"Helepolis", 8, 53}, {"Villager w/Siegecraft", 8, 53}, {"Centurion (Hittite)", 7, 47},
        {"Catapult", 22, 44}, {"Centurion (Greek)", 6, 40}, {"Juggernaut (Greek)", 17, 34},
        {"Legion (Choson)", 4, 27}, {"Ballista", 8, 27}, {"Legion (Babylonian)", 3, 20},
        {"War Elephant", 3, 20}, {"Archers", 1, 7}, {"Villager (no Jihad, no Siegecraft)", 1, 7},
    };
    // The article comes from the loaded data rather than from the window, because the checks below
    // need the single pieces and their separators, which the joined text no longer tells apart.
    const ArticlePtr a = strategyData().article(QStringLiteral("death_match/attacking_towers.txt"));
    // Stops the test here if the article isn't found, since everything below reads through this
    // pointer.
    ASSERT_TRUE(a);
    // "Unit" is padded to 34 characters and "Damage" to 8, which puts the labels at columns 1, 35
    // and 43. The values stand at 37 and 45, hence 34 here against 36 in the rows.
    const QString header = QStringLiteral("Unit").leftJustified(34) + QStringLiteral("Damage").leftJustified(8) +
                           QStringLiteral("Damage per 10 seconds");
    // Checks the test's own arithmetic before the header is used for searching: 34 + 8 + 21
    // characters for "Damage per 10 seconds" make 63. A mistyped label would otherwise show up
    // only as a header that can't be found.
    ASSERT_EQ(header.size(), 63);
    // Stays at -1 unless the header is found. The type is signed for that reason, and the index is
    // cast back to std::size_t wherever it is used on the pieces.
    qsizetype at = -1;
    // Looks for the header by its whole text, so the rows are found relative to it and paragraphs
    // may be added or removed above the table without touching this test. The loop runs to the
    // end, so the last match would count if there were several.
    for (std::size_t i = 0; i < a->pieces.size(); ++i)
        if (a->pieces[i].text == header)
            at = qsizetype(i);
    // Must come before the first use of the index: -1 cast to std::size_t would be a huge number.
    ASSERT_GE(at, 0) << "no header line";
    // A piece's separator is the one in front of it. The last table row shows this: an empty line
    // follows it in the shape, yet a plain line break is expected of it below. So this line says
    // that the header directly follows the paragraph above it.
    EXPECT_EQ(a->pieces[std::size_t(at)].separator, Separator::LineBreak);
    // The checks in the loop are EXPECTs, so one wrong row doesn't hide the state of the others.
    // The messages count rows from 1.
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        // The rows must follow the header without a gap: k = 0 reads the piece right after it, k =
        // 14 the fifteenth. A piece slipped in between would shift every later comparison by one.
        const ArticlePiece& p = a->pieces[std::size_t(at) + 1 + k];
        // Builds the line by padding the name to 36 and the damage to 8 characters, with the last
        // number left bare. "Archers", 1, 7 becomes 7 letters and 29 spaces, then "1" and 7
        // spaces, then "7". leftJustified doesn't cut longer text by default, so a name of more
        // than 36 characters would push the numbers to the right.
        const QString want = QString::fromUtf8(rows[k].unit).leftJustified(36) + QString::number(rows[k].damage).leftJustified(8) +
                             QString::number(rows[k].per10);
        // Compares character by character, so a tab or a single missing space in the article is
        // enough to fail.
        EXPECT_EQ(p.text, want) << "row " << k + 1;
        // The last number starts after 36 + 8 = 44 characters, so a line has 45 characters when
        // that number has one digit and 46 when it has two. "Archers" with 7 gives 45, "Ballista"
        // with 27 gives 46.
        EXPECT_EQ(p.text.size(), rows[k].per10 < 10 ? 45 : 46) << "row " << k + 1;
        // Holds for the first row as well, which has the header in front of it: no empty line may
        // split the table anywhere.
        EXPECT_EQ(p.separator, Separator::LineBreak) << "row " << k + 1;
        // The last number ends the line. Spaces after it can't be seen on screen, so they get a
        // check with a clear message of their own.
        EXPECT_FALSE(p.text.endsWith(u' ')) << "row " << k + 1;
    }
}

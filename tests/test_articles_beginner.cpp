// The fixed facts of the Beginner articles, and the paths from the strategy
// window to them.
#include "articlefacts.h"
#include "articlepaths.h"

#include <deque>
#include <string>

using namespace tw;
using namespace tw::test;

namespace {

// A chapter of "The Art of War": paragraphs numbered from 1 to last, the
// first after an empty line and the others on a new line; joined is the
// first of two numbers that one paragraph carries ("5,6. ").
const char* numberedChapter(int last, int joined = 0)
{
    // Each call keeps its finished string here for the rest of the run, because kFacts stores bare
    // char pointers into them. A deque leaves its elements in place when emplace_back adds
    // another. In a vector that grew, the strings would move, and pointers handed out earlier,
    // above all into short strings held inside the object, would dangle.
    static std::deque<std::string> shapes;
    std::string shape = "T";
    for (int n = 1; n <= last; ++n) {
        // Opens the quote around the fixed beginning of the paragraph; the end of the loop body
        // closes it after a full stop and a space. With the full stop inside the quote, paragraph
        // 1 cannot be taken for paragraph 10.
        shape += n == 1 ? " ‖ \"" : " | \"";
        // With the default of 0 this never holds, as n starts at 1. A joined number has to be
        // below last, because joined equal to last would put last + 1 into the shape as well.
        if (n == joined) {
            shape += std::to_string(n) + ',' + std::to_string(n + 1);
            // Steps over the second number of the pair, on top of the loop's own step: after 5,6
            // the next paragraph is 7.
            ++n;
        } else {
            shape += std::to_string(n);
        }
        shape += ". \"…";
    }
    // emplace_back returns the stored string, so the pointer is taken from the element in the
    // deque and not from the local, which is moved from here and ends with the call.
    return shapes.emplace_back(std::move(shape)).c_str();
}

// The 25 taunts: the number, two spaces after 1 to 9, one after 10 to 25.
const char* tauntLines()
{
    // Built once, on the first call, which comes from the initializer of kBasicTaunts. The spaces
    // after the number stand inside the quotes, so they are part of what must match: two after 9,
    // one after 10.
    static const std::string shape = [] {
        std::string s;
        for (int n = 1; n <= 25; ++n)
            s += (n == 1 ? " ‖ \"" : " | \"") + std::to_string(n) + (n < 10 ? "  " : " ") + "\"…";
        return s;
    }();
    return shape.c_str();
}

// Has to stand before kFacts: that table takes c_str() of this string while it is being
// initialized, and within one source file such objects are set up in the order of their
// definitions. Four pieces come before the taunts and 25 with them, which makes the 29 that kPaths
// gives for Basic Taunts.
const std::string kBasicTaunts = std::string("T ‖ P | L×2 | P") + tauntLines();

// One row per article file. In a shape ‖ is an empty line, | a new line, ×n repeats a piece, and …
// marks the side of a quoted text that is left open. The leading T is the title line and counts as
// no piece: T ‖ P | P×10 makes the 11 pieces kPaths gives for Bronze Hop. The villager_upgrades
// row needs the delimiter ~, because its text "(*)" has a bracket right before a quote, which
// would end a plain raw string.
const ArticleFacts kFacts[] = {
    {.file = "beginner/all_about_smurfing.txt",
     .title = "All About Smurfing",
     .credit = true,
     .shape = R"(T ‖ "Definition: "… ‖ P ‖ Q ‖ "Background: "… + P×2 | P | "Qualifiers: "… | P×2)"
              R"( | "Philosophies of the smurfer (or 'why people smurf'): "… + P | P×3 | "Those against smurfing: "… | P×2)"
              R"( | "Conclusion: "… | S)",
     .length = 8600,
     .picture = {"smurf.gif", "Smurfy!", PictureSizing::Standard}},
    {.file = "beginner/basic_taunts.txt", .title = "Basic Taunts", .credit = true, .shape = kBasicTaunts.c_str(), .length = 1200},
    {.file = "beginner/bronze_hop.txt", .title = "The Bronze Hop", .credit = true, .shape = "T ‖ P | P×10", .length = 3000},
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
    {.file = "beginner/early_upgrades.txt",
     .title = "Early Upgrades",
     .credit = true,
     .shape = R"(T ‖ P×4 ‖ "Calvary/Chariot - "… ‖ "Chariot Archers/Composite Bowmen - "… ‖ L | "Wheel - "… | "Writing - "…)"
              R"( | "Gold Mining - "… | "Wood Chopping - "… | "Farming - "… ‖ L | "Yamato - "… | "Assyrian - "… | "Minoan - "…)",
     .length = 2600},
    {.file = "beginner/farming.txt",
     .title = "Food and Farming",
     .credit = true,
     .shape = R"(T ‖ "How much food can I get for 10 minutes of farming?" | P ‖ "How many units can you buy with that food?" | P)"
              R"( ‖ "How many farms would I need to maintain perpetual training of my military units?" | P ‖ P)"
              R"( ‖ "How much does all of that technology research cost at the start of the game?" | P ‖ P)"
              R"( ‖ "How much does Jihad hamper my farm production?" | P×2)"
              R"( ‖ "The 3 other statisctics (.jpg format) can be found at {{folder}}\bmps. They are called Farm01.jpg,..., Farm04.jpg.")",
     .length = 3100,
     .picture = {"farm01.jpg", "Farm01", PictureSizing::Standard}},
    {.file = "beginner/food_gathering.txt",
     .title = "Food Gathering",
     .credit = true,
     .shape = "T ‖ P×8",
     .length = 2700,
     .picture = {"foodgathering.jpg",
                 "Food Gathering (Left click on the villager icon at FTT3 to see the gathering speed)",
                 PictureSizing::PictureSized}},
    {.file = "beginner/help_4_newbies.txt",
     .title = "What you need to know when starting at the Zone",
     .credit = true,
     .shape = R"(T ‖ L | L×8 ‖ L | L×24 | "Other:" | "-"…×4 ‖ L | L×2 ‖ L | L×22 ‖ L | L×22 ‖ L | L×4)",
     .length = 3800,
     .picture = {"peon.jpg", "Peon = Villager ?", PictureSizing::Standard}},
    {.file = "beginner/hotkeys_2.txt",
     .title = "Hotkeys",
     .credit = true,
     .shape = R"(T ‖ P | P ‖ "Building Hotkey Units Hotkey " | L ‖ L | L×3 ‖ L | L×5 ‖ L | L×4 ‖ L | L×2 ‖ L | L ‖ L | L×4 ‖ L | L)"
              R"( ‖ P | "Action Hotkey Units " | L×9 ‖ P | "Building/Structure Hotkey " | L×17 ‖ P | "To... Press... " | L×4)"
              R"( ‖ P | P×3 | "#" | L×3 | P×3)",
     .length = 6000},
    {.file = "beginner/in_the_beginning.txt",
     .title = "In The Beginning",
     .credit = true,
     .shape = R"(T ‖ P×6 | L×3 ‖ P×3 ‖ "Granary Placement" ‖ P ‖ "Important Points" | "-"…×5)",
     .length = 4400},
    {.file = "beginner/opening_theory.txt",
     .title = "Opening Theory",
     .credit = true,
     .shape = R"(T ‖ P | P ‖ H | L×3 ‖ "Granary" | P + P | P + P | P ‖ "Build orders:" | L×4 ‖ "Shore Fish" | P×5)"
              R"( ‖ "Build Orders:" | L×4 ‖ "Shore Fish and Forest" | P×3 ‖ "Build Orders:" | L×3)"
              R"( ‖ "Wildlife and Forest" | "Requirements:" | "-"…×3 ‖ P | P×2 ‖ "Build Orders:" | L×3)",
     .length = 9800},
    {.file = "beginner/pros_and_cons_of_1_0_speed.txt",
     .title = "The Pros and Cons of 1.0 Speed",
     .credit = true,
     .shape = "T ‖ P | P×15",
     .length = 3900},
    {.file = "beginner/resource_gathering.txt",
     .title = "Villager Resource gathering",
     .shape = "T | P×3",
     .length = 200,
     .picture = {"resources.jpg", "Villager Resource Gathering Rate Sheet", PictureSizing::Standard}},
    {.file = "beginner/trading_1.txt",
     .title = "Gold Trading",
     .credit = true,
     .shape = R"(T ‖ P | P×4 ‖ "Other notes and tips on gold trading:" | P×5)",
     .length = 3400,
     .picture = {"trading.gif", "Trading", PictureSizing::Standard}},
    {.file = "beginner/trading_2.txt",
     .title = "Trading",
     .credit = true,
     .shape = R"(T ‖ "What the manual says:" | P×3 ‖ "How it really works:" | P×4 | "*"… ‖ "Palmyran Trade" | P×3)"
              R"( ‖ "Trading Tips:" | Q | A | Q | A ‖ Q | A×2 ‖ Q | A ‖ Q | A ‖ Q | A)"
              R"( ‖ "Trading Distances" | "Tiles Gold Palmy" | L×40 ‖ L)",
     .length = 7300},
    {.file = "beginner/villager_upgrades.txt",
     .title = "Villager  Upgrades",
     .credit = true,
     .shape = R"~(T ‖ P×2 ‖ "Resource Gathering Rate" | L×8 ‖ L | L×5 ‖ L | L×5 ‖ "(*)"…)~",
     .length = 1300},
    {.file = "beginner/walling_1.txt",
     .title = "Wall in technique",
     .credit = true,
     .shape = R"(T ‖ P | "1"… | "2"… | "3"… | "4"…)",
     .length = 1500},
    {.file = "beginner/walling_2.txt",
     .title = "Wall in technique",
     .credit = true,
     .shape = R"(T ‖ P ‖ L | "1"… | "2"… ‖ L | "1"… | "2"… | "3"… | "4"… ‖ H | P + " "… | P×3 ‖ P)",
     .length = 3300},
    {.file = "beginner/early_scouting.txt",
     .title = "Early Scouting",
     .credit = true,
     .shape = "T ‖ P | P×5",
     .length = 2000,
     .picture = {"scouting.gif", "Using waypoints makes scouting easier", PictureSizing::Standard}},

    // The Art of War: the chapter's name is its title line.
    {.file = "beginner/art_of_war/00_introduction.txt",
     .title = "Introduction",
     .shape = R"(T ‖ L | "The Art of War" | "("… ‖ L | P ‖ L)",
     .length = 728},
    {.file = "beginner/art_of_war/01_laying_plans.txt", .title = "I. LAYING PLANS", .shape = numberedChapter(26, 5), .length = 3594},
    {.file = "beginner/art_of_war/02_waging_war.txt", .title = "II. WAGING WAR", .shape = numberedChapter(20, 13), .length = 3442},
    {.file = "beginner/art_of_war/03_attack_by_stratagem.txt", .title = "III. ATTACK BY STRATAGEM", .shape = numberedChapter(18), .length = 3789},
    {.file = "beginner/art_of_war/04_tactical_dispositions.txt", .title = "IV. TACTICAL DISPOSITIONS", .shape = numberedChapter(20), .length = 2821},
    {.file = "beginner/art_of_war/05_energy.txt", .title = "V. ENERGY", .shape = numberedChapter(23), .length = 3732},
    {.file = "beginner/art_of_war/06_weak_points_and_strong.txt", .title = "VI. WEAK POINTS AND STRONG", .shape = numberedChapter(34), .length = 5826},
    {.file = "beginner/art_of_war/07_maneuvering.txt", .title = "VII. MANEUVERING", .shape = numberedChapter(37), .length = 5048},
    {.file = "beginner/art_of_war/08_variation_in_tactics.txt", .title = "VIII. VARIATION IN TACTICS", .shape = numberedChapter(14), .length = 2485},
    {.file = "beginner/art_of_war/09_the_army_on_the_march.txt", .title = "IX.  THE ARMY ON THE MARCH", .shape = numberedChapter(45), .length = 6818},
    {.file = "beginner/art_of_war/10_terrain.txt", .title = "X. TERRAIN", .shape = numberedChapter(31), .length = 5655},
    {.file = "beginner/art_of_war/11_the_nine_situations.txt", .title = "XI. THE NINE SITUATIONS", .shape = numberedChapter(68), .length = 10725},
    {.file = "beginner/art_of_war/12_the_attack_by_fire.txt", .title = "XII. THE ATTACK BY FIRE", .shape = numberedChapter(22), .length = 2939},
    {.file = "beginner/art_of_war/13_the_use_of_spies.txt", .title = "XIII. THE USE OF SPIES", .shape = numberedChapter(27), .length = 4259},
};

// Every title of the Beginner list, and every chapter of "The Art of War".
const ArticlePath kPaths[] = {
    {.title = "All About Smurfing", .file = "beginner/all_about_smurfing.txt", .titleLine = "All About Smurfing", .credit = true, .pieces = 20, .picture = "Smurfy!"},
    {.title = "Basic Taunts", .file = "beginner/basic_taunts.txt", .titleLine = "Basic Taunts", .credit = true, .pieces = 29},
    {.title = "Bronze Hop", .file = "beginner/bronze_hop.txt", .titleLine = "The Bronze Hop", .credit = true, .pieces = 11},
    {.title = "Cavalry Rush", .file = "beginner/cavalry_rush.txt", .titleLine = "Cavalry Rush", .credit = true, .pieces = 22},
    {.title = "Cavalry vs Composite Bowman", .file = "beginner/cavalry_vs_composite_bowman.txt", .titleLine = "Cavalry vs Composite Bowmen",
     .credit = true, .pieces = 5},
    {.title = "Early Upgrades", .file = "beginner/early_upgrades.txt", .titleLine = "Early Upgrades", .credit = true, .pieces = 16},
    {.title = "Farming", .file = "beginner/farming.txt", .titleLine = "Food and Farming", .credit = true, .pieces = 14, .picture = "Farm01"},
    {.title = "Food Gathering", .file = "beginner/food_gathering.txt", .titleLine = "Food Gathering", .credit = true, .pieces = 8,
     .picture = "Food Gathering (Left click on the villager icon at FTT3 to see the gathering speed)", .pictureEndsPress = true},
    {.title = "Help 4 Newbies", .file = "beginner/help_4_newbies.txt", .titleLine = "What you need to know when starting at the Zone",
     .credit = true, .pieces = 93, .picture = "Peon = Villager ?"},
    {.title = "Hotkeys (1)", .window = "HotkeysForm"},
    {.title = "Hotkeys (2)", .file = "beginner/hotkeys_2.txt", .titleLine = "Hotkeys", .credit = true, .pieces = 78},
    {.title = "In The Beginning", .file = "beginner/in_the_beginning.txt", .titleLine = "In The Beginning", .credit = true, .pieces = 20},
    {.title = "Opening Theory", .file = "beginner/opening_theory.txt", .titleLine = "Opening Theory", .credit = true, .pieces = 48},
    {.title = "Pros and Cons of 1.0 Speed", .file = "beginner/pros_and_cons_of_1_0_speed.txt", .titleLine = "The Pros and Cons of 1.0 Speed",
     .credit = true, .pieces = 16},
    {.title = "Resource Gathering", .file = "beginner/resource_gathering.txt", .titleLine = "Villager Resource gathering", .pieces = 3,
     .picture = "Villager Resource Gathering Rate Sheet"},
    {.title = "Trading (1)", .file = "beginner/trading_1.txt", .titleLine = "Gold Trading", .credit = true, .pieces = 11, .picture = "Trading"},
    {.title = "Trading (2)", .file = "beginner/trading_2.txt", .titleLine = "Trading", .credit = true, .pieces = 71},
    {.title = "Villager Upgrades", .file = "beginner/villager_upgrades.txt", .titleLine = "Villager  Upgrades", .credit = true, .pieces = 24},
    {.title = "Walling (1)", .file = "beginner/walling_1.txt", .titleLine = "Wall in technique", .credit = true, .pieces = 5},
    {.title = "Walling (2)", .file = "beginner/walling_2.txt", .titleLine = "Wall in technique", .credit = true, .pieces = 16},
#define TW_ART_OF_WAR(name, path, count) \
    {.title = "The Art of War", .chapter = name, .file = "beginner/art_of_war/" path, .titleLine = name, .pieces = count}
    TW_ART_OF_WAR("Introduction", "00_introduction.txt", 6),
    TW_ART_OF_WAR("I. LAYING PLANS", "01_laying_plans.txt", 25),
    TW_ART_OF_WAR("II. WAGING WAR", "02_waging_war.txt", 19),
    TW_ART_OF_WAR("III. ATTACK BY STRATAGEM", "03_attack_by_stratagem.txt", 18),
    TW_ART_OF_WAR("IV. TACTICAL DISPOSITIONS", "04_tactical_dispositions.txt", 20),
    TW_ART_OF_WAR("V. ENERGY", "05_energy.txt", 23),
    TW_ART_OF_WAR("VI. WEAK POINTS AND STRONG", "06_weak_points_and_strong.txt", 34),
    TW_ART_OF_WAR("VII. MANEUVERING", "07_maneuvering.txt", 37),
    TW_ART_OF_WAR("VIII. VARIATION IN TACTICS", "08_variation_in_tactics.txt", 14),
    TW_ART_OF_WAR("IX.  THE ARMY ON THE MARCH", "09_the_army_on_the_march.txt", 45),
    TW_ART_OF_WAR("X. TERRAIN", "10_terrain.txt", 31),
    TW_ART_OF_WAR("XI. THE NINE SITUATIONS", "11_the_nine_situations.txt", 68),
    TW_ART_OF_WAR("XII. THE ATTACK BY FIRE", "12_the_attack_by_fire.txt", 22),
    TW_ART_OF_WAR("XIII. THE USE OF SPIES", "13_the_use_of_spies.txt", 27),
#undef TW_ART_OF_WAR
};

} // namespace

// The two tables are keyed differently: kFacts by file, kPaths by the title in the list. The
// wording need not agree: Farming opens the article headed Food and Farming, and Walling (1) and
// Walling (2) both lead to the title line Wall in technique. early_scouting.txt has a row in
// kFacts only, and Hotkeys (1) has one in kPaths only, which names a window instead of a file.
TW_ARTICLE_FACTS(Beginner, "beginner", kFacts)
TW_ARTICLE_PATHS(Beginner, CategoryBeginner, kPaths, WholeList)

// The one article that no list offers: its routine shows it.
TEST_F(ArticlePathTest, EarlyScoutingIsShownByItsRoutineOnly)
{
    EXPECT_FALSE(CategoryTitles(CategoryBeginner).contains(QStringLiteral("Early Scouting")));
    // Names the picture file the program will look for and, after the equals sign, the sample it
    // is made from. It has to be there before the routine runs, since the caption checked at the
    // end belongs to a picture that loaded.
    makeBmps({QStringLiteral("scouting.gif=valid.gif")});
    form<StrategyForm>().Show();
    // Called directly, with no title chosen and no button pressed, as no entry of the list leads
    // here.
    form<StrategyForm>().EarlyScouting();
    // The bracket after the title opens the credit, which the row in kFacts announces with credit
    // = true. The check after this one compares the whole text.
    EXPECT_TRUE(pane().startsWith(QStringLiteral("Early Scouting (")));
    EXPECT_EQ(pane(), articleText(QStringLiteral("beginner/early_scouting.txt")));
    EXPECT_EQ(form<Buildings>().caption(), QStringLiteral("Using waypoints makes scouting easier"));
}

// kFacts holds the last paragraph as it is stored, with the mark {{folder}}\bmps. Here the text on
// show is checked, in which the mark has given way to a real folder. On Windows the path has
// backslashes throughout; elsewhere the stored backslash has to come out as a slash. Since the
// comparison is made at the end of the pane, nothing may follow the sentence, not even a line
// break.
TEST_F(ArticlePathTest, FarmingNamesTheFolderTheProgramRunsFrom)
{
    choose(CategoryBeginner, QStringLiteral("Farming"));
    press();
    // The folder and the path after it are written with this platform's separator.
    EXPECT_TRUE(pane().endsWith(QStringLiteral("\r\n\r\nThe 3 other statisctics (.jpg format) can be found at ") +
                                QDir::toNativeSeparators(folder() + QStringLiteral("/bmps")) +
                                QStringLiteral(". They are called Farm01.jpg,..., Farm04.jpg.")))
        << pane().right(200).toStdString();
}

// Every other shape in kFacts puts an empty line after the title; this one, T | P×3, does not.
TEST_F(ArticlePathTest, ResourceGatheringHoldsNoEmptyLine)
{
    choose(CategoryBeginner, QStringLiteral("Resource Gathering"));
    press();
    EXPECT_FALSE(pane().contains(QStringLiteral("\r\n\r\n")));
    // The title and three paragraphs make four lines, so there are three line breaks between them
    // and none after the last.
    EXPECT_EQ(pane().count(QStringLiteral("\r\n")), 3);
}

// The Art of War writes nothing while no chapter is chosen, as after picking
// it following another title.
TEST_F(ArticlePathTest, TheArtOfWarWithoutAChapterWritesNothing)
{
    // A complete choice comes first, so the change to The Art of War happens in a window that
    // already had an article chosen.
    choose(CategoryBeginner, QStringLiteral("Farming"));
    pick(c().KeuzeStrategy(CategoryBeginner), QStringLiteral("The Art of War"));
    // A marker in place of an article. If the press wrote anything, even an empty text, the
    // comparison after it would fail.
    form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
    press();
    EXPECT_EQ(pane(), QStringLiteral("unchanged"));
    // The press still ends as it does after an article, with the strategy window minimized, though
    // nothing was written.
    EXPECT_EQ(form<StrategyForm>().windowState(), WindowState::Minimized);
    // Undoes the minimizing caused by the press before the next choice is made.
    form<StrategyForm>().setWindowState(WindowState::Normal);
    // Only the chapter is picked now, as The Art of War is still the chosen title. The whole text
    // is compared afterwards, so the marker must have been replaced and not added to.
    pick(c().WalkThrough, QStringLiteral("II. WAGING WAR"));
    press();
    EXPECT_EQ(pane(), articleText(QStringLiteral("beginner/art_of_war/02_waging_war.txt")));
    pick(c().WalkThrough, QStringLiteral("I. LAYING PLANS"));
    press();
    EXPECT_EQ(pane(), articleText(QStringLiteral("beginner/art_of_war/01_laying_plans.txt")));
}

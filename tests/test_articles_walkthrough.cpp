// The fixed facts of the campaign walkthroughs, and the paths from the
// strategy window to them.
#include "articlefacts.h"
#include "articlepaths.h"

using namespace tw;
using namespace tw::test;

namespace {

// Pins down the layout of 36 walkthrough articles in four campaigns, then follows chapter names to
// the articles they lead to. The first table covers all four campaigns, the second only the eight
// chapters of Glory Of Greece, and each goes to its own macro. The two written tests use neither
// table: one gives the dispatcher chapter names that must lead nowhere, the other reads a whole
// campaign from strategyData() and compares its chapters with each other. Members left out of a
// record, such as the credit in the Ascent Of Egypt entries, keep their defaults.
const ArticleFacts kFacts[] = {
    // Glory Of Greece: the scenario's name and the fan site's credit, then the paragraphs after empty lines.
    {.file = "walkthrough/glory_of_greece/01_landgrab.txt", .title = "Land Grab", .credit = true, .shape = "T ‖ P×3", .length = 1500},
    {.file = "walkthrough/glory_of_greece/02_citadel.txt", .title = "Citadel", .credit = true, .shape = "T ‖ P×4", .length = 1500},
    {.file = "walkthrough/glory_of_greece/03_ionian_expansion.txt", .title = "Ionian Expansion", .credit = true, .shape = "T ‖ P×4", .length = 1700},
    {.file = "walkthrough/glory_of_greece/04_trojan_war.txt", .title = "Trojan War", .credit = true, .shape = "T ‖ P×3", .length = 800},
    {.file = "walkthrough/glory_of_greece/05_ill_be_back.txt", .title = "I'll be back", .credit = true, .shape = "T ‖ P×4", .length = 1600},
    {.file = "walkthrough/glory_of_greece/06_siege_of_athens.txt", .title = "Siege of Athens", .credit = true, .shape = "T ‖ P×3", .length = 1500},
    {.file = "walkthrough/glory_of_greece/07_xenophons_march.txt", .title = "Xenophons March", .credit = true, .shape = "T ‖ P×3", .length = 1600},
    {.file = "walkthrough/glory_of_greece/08_wonders.txt", .title = "Wonders", .credit = true, .shape = "T ‖ P×4", .length = 1400},
    // Ascent Of Egypt: the scenario and its year, no credit; the credit line in parentheses after a line break.
    {.file = "walkthrough/ascent_of_egypt/01_hunting.txt", .title = "Hunting (8000 BCE)", .shape = R"(T | "("… ‖ P | P×2)"},
    {.file = "walkthrough/ascent_of_egypt/02_foraging.txt", .title = "Foraging (7000 BCE)", .shape = R"(T | "("… ‖ P | P×2)"},
    {.file = "walkthrough/ascent_of_egypt/03_discoveries.txt", .title = "Discoveries (6500 BCE)", .shape = R"(T | "("… ‖ P | P×2)"},
    {.file = "walkthrough/ascent_of_egypt/04_dawn_of_a_new_age.txt", .title = "Dawn of a New Age (6000 BCE)", .shape = R"(T | "("… ‖ P | P×2)"},
    {.file = "walkthrough/ascent_of_egypt/05_skirmish.txt", .title = "Skirmish (5500 BCE)", .shape = R"(T | "("… ‖ P)"},
    {.file = "walkthrough/ascent_of_egypt/06_farming.txt", .title = "Farming (5000 BCE)", .shape = R"(T | "("… ‖ P | P×3)"},
    {.file = "walkthrough/ascent_of_egypt/07_trade.txt", .title = "Trade (2000 BCE)", .shape = R"(T | "("… ‖ P | P×7)"},
    {.file = "walkthrough/ascent_of_egypt/08_crusade.txt", .title = "Crusade (1900 BCE)", .shape = R"(T | "("… ‖ P | P×2)"},
    {.file = "walkthrough/ascent_of_egypt/09_river_outpost.txt", .title = "River Outpost (1700 BCE)", .shape = R"(T | "("… ‖ P | P×3)"},
    {.file = "walkthrough/ascent_of_egypt/10_naval_battle.txt", .title = "Naval Battle (1650 BCE)", .shape = R"(T | "("… ‖ P | P×3)"},
    {.file = "walkthrough/ascent_of_egypt/11_a_wonder_of_the_world.txt", .title = "A Wonder of the World (1625 BCE)", .shape = R"(T | "("… ‖ P | P×3)"},
    {.file = "walkthrough/ascent_of_egypt/12_siege_in_canaan.txt", .title = "Siege in Canaan (1450 BCE)", .shape = R"(T | "("… ‖ P | P×3)"},
    // Voices Of Babylon: the scenario with a credit, the first paragraph after an empty line, the rest after line breaks.
    {.file = "walkthrough/voices_of_babylon/01_holy_man.txt", .title = "Holy Man", .credit = true, .shape = "T ‖ P | P×8"},
    {.file = "walkthrough/voices_of_babylon/02_tigris_valley.txt", .title = "Tigris Valley", .credit = true, .shape = "T ‖ P | P×7"},
    {.file = "walkthrough/voices_of_babylon/03_lost.txt", .title = "Lost", .credit = true, .shape = "T ‖ P | P×5"},
    {.file = "walkthrough/voices_of_babylon/04_ill_be_back.txt", .title = "I'll be back", .credit = true, .shape = "T ‖ P | P×6"},
    {.file = "walkthrough/voices_of_babylon/05_the_great_hunt.txt", .title = "The Great Hunt", .credit = true, .shape = "T ‖ P | P×5"},
    {.file = "walkthrough/voices_of_babylon/06_the_caravan.txt", .title = "The Caravan", .credit = true, .shape = "T ‖ P | P×2"},
    {.file = "walkthrough/voices_of_babylon/07_lord_of_the_euphrates.txt", .title = "Lord of the Euphrates", .credit = true, .shape = "T ‖ P | P×11"},
    {.file = "walkthrough/voices_of_babylon/08_ninevah.txt", .title = "Ninevah", .credit = true, .shape = "T ‖ P | P×15"},
    // Yamato Empire Of The Rising Sun: the scenario with a credit, the first paragraph after an empty line, the rest after line breaks.
    {.file = "walkthrough/yamato_empire/01_the_assassins.txt", .title = "The Assassins", .credit = true, .shape = "T ‖ P | P×3"},
    {.file = "walkthrough/yamato_empire/02_island_hopping.txt", .title = "Island Hopping", .credit = true, .shape = "T ‖ P | P×6"},
    {.file = "walkthrough/yamato_empire/03_capture.txt", .title = "Capture", .credit = true, .shape = "T ‖ P | P×7"},
    {.file = "walkthrough/yamato_empire/04_mountain_temple.txt", .title = "Mountain Temple", .credit = true, .shape = "T ‖ P | P×12"},
    {.file = "walkthrough/yamato_empire/05_the_canyon_of_death.txt", .title = "The Canyon Of Death", .credit = true, .shape = "T ‖ P | P×5"},
    {.file = "walkthrough/yamato_empire/06_oppression.txt", .title = "Oppression", .credit = true, .shape = "T ‖ P | P×7"},
    {.file = "walkthrough/yamato_empire/07_a_friend_in_need.txt", .title = "A Friend In Need", .credit = true, .shape = "T ‖ P | P×4"},
    {.file = "walkthrough/yamato_empire/08_tang_invasion.txt", .title = "Tang Invasion", .credit = true, .shape = "T ‖ P | P×4"},
};

// The chapters of the walkthroughs, in list order.
const ArticlePath kPaths[] = {
    // Glory Of Greece: written by Show Strategy itself; the title line has no numeral.
    {.title = "Glory Of Greece", .chapter = "I Landgrab", .file = "walkthrough/glory_of_greece/01_landgrab.txt",
     .titleLine = "Land Grab", .credit = true, .pieces = 3},
    {.title = "Glory Of Greece", .chapter = "II Citadel", .file = "walkthrough/glory_of_greece/02_citadel.txt",
     .titleLine = "Citadel", .credit = true, .pieces = 4},
    {.title = "Glory Of Greece", .chapter = "III Ionian Expansion", .file = "walkthrough/glory_of_greece/03_ionian_expansion.txt",
     .titleLine = "Ionian Expansion", .credit = true, .pieces = 4},
    {.title = "Glory Of Greece", .chapter = "IV Trojan War", .file = "walkthrough/glory_of_greece/04_trojan_war.txt",
     .titleLine = "Trojan War", .credit = true, .pieces = 3},
    {.title = "Glory Of Greece", .chapter = "V I'll be back", .file = "walkthrough/glory_of_greece/05_ill_be_back.txt",
     .titleLine = "I'll be back", .credit = true, .pieces = 4},
    {.title = "Glory Of Greece", .chapter = "VI Siege of Athens", .file = "walkthrough/glory_of_greece/06_siege_of_athens.txt",
     .titleLine = "Siege of Athens", .credit = true, .pieces = 3},
    {.title = "Glory Of Greece", .chapter = "VII Xenophons March", .file = "walkthrough/glory_of_greece/07_xenophons_march.txt",
     .titleLine = "Xenophons March", .credit = true, .pieces = 3},
    {.title = "Glory Of Greece", .chapter = "VIII Wonders", .file = "walkthrough/glory_of_greece/08_wonders.txt",
     .titleLine = "Wonders", .credit = true, .pieces = 4},
};

} // namespace

// The two tables share facts and have to change together: Citadel has the shape T ‖ P×4 above and
// pieces = 4 in its path, because the title line is not counted as a piece. The chapter name and
// the title line are separate texts, so the chapter "I Landgrab" leads to the title line "Land
// Grab".
TW_ARTICLE_FACTS(Walkthrough, "walkthrough", kFacts)
TW_ARTICLE_PATHS(Walkthrough, CategoryWalkthroughs, kPaths, ChaptersOfItsTitles)

// "IV I'll Be Back" is a chapter of "Voices Of Babylon": under "Glory Of
// Greece" it matches nothing.
TEST(WalkthroughArticlePaths, GloryOfGreeceKnowsOnlyItsOwnChapters)
{
    // One recorder serves all the rounds of the loop. The list and the title stay fixed, and only
    // the chapter changes.
    PathRecorder host;
    host.list = CategoryWalkthroughs;
    host.title = QStringLiteral("Glory Of Greece");
    for (const char* chapter : {"IV I'll Be Back", "I Hunting", "I Holy Man", "Land Grab"}) {
        host.chapter = QString::fromUtf8(chapter);
        // The same constant that set the list of the host picks the block to run. The two must
        // agree, or an empty result would say nothing about the walkthroughs.
        runDispatcher(strategyData(), showStrategyBlocks()[CategoryWalkthroughs], host);
        // This check does not stop the loop, so one run reports every chapter that shows
        // something, by name.
        EXPECT_TRUE(host.shown.isEmpty()) << chapter;
    }
}

// Every chapter of "Ascent Of Egypt" carries the same credit line, in parentheses.
TEST(WalkthroughArticles, AscentOfEgyptCreditsItsSourceAlikeInEveryChapter)
{
    const ChapteredArticle egypt = strategyData().chapteredArticle(CategoryWalkthroughs, QStringLiteral("Ascent Of Egypt"));
    // A fatal check, because the loop below would pass without testing anything if there were no
    // chapters. Twelve is also the number of Ascent Of Egypt records in kFacts.
    ASSERT_EQ(egypt.chapters.size(), 12u);
    // Stays empty until the first chapter supplies its line, which then becomes the standard for
    // the others.
    QString credit;
    for (const ChapteredArticle::Chapter& c : egypt.chapters) {
        // The article is dereferenced on the next line, so a chapter without one has to end the
        // test here.
        ASSERT_TRUE(c.article) << c.name.toStdString();
        // Two is the smallest count the shapes allow: Skirmish has just the credit line and one
        // paragraph. The check also makes the access to the first piece valid.
        ASSERT_GE(c.article->pieces.size(), 2u) << c.name.toStdString();
        // The title line is kept apart from the pieces, so the first piece is already the line in
        // parentheses.
        const QString line = c.article->pieces[0].text;
        // An empty line fails here too, since it neither starts nor ends with a parenthesis.
        EXPECT_TRUE(line.startsWith(u'(') && line.endsWith(u')')) << c.name.toStdString() << ": " << line.toStdString();
        if (credit.isEmpty())
            credit = line;
        // For the first chapter this compares the line with itself; the real comparisons are those
        // of the eleven chapters after it.
        EXPECT_EQ(line, credit) << c.name.toStdString();
    }
}

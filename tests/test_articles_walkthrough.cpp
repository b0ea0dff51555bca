// The fixed facts of the campaign walkthroughs, and the paths from the
// strategy window to them.
#include "articlefacts.h"
#include "articlepaths.h"

using namespace tw;
using namespace tw::test;

namespace {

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

TW_ARTICLE_FACTS(Walkthrough, "walkthrough", kFacts)
TW_ARTICLE_PATHS(Walkthrough, CategoryWalkthroughs, kPaths, ChaptersOfItsTitles)

// "IV I'll Be Back" is a chapter of "Voices Of Babylon": under "Glory Of
// Greece" it matches nothing.
TEST(WalkthroughArticlePaths, GloryOfGreeceKnowsOnlyItsOwnChapters)
{
    PathRecorder host;
    host.list = CategoryWalkthroughs;
    host.title = QStringLiteral("Glory Of Greece");
    for (const char* chapter : {"IV I'll Be Back", "I Hunting", "I Holy Man", "Land Grab"}) {
        host.chapter = QString::fromUtf8(chapter);
        runDispatcher(strategyData(), showStrategyBlocks()[CategoryWalkthroughs], host);
        EXPECT_TRUE(host.shown.isEmpty()) << chapter;
    }
}

// The fixed facts of the campaign walkthroughs.
#include "articlefacts.h"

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

} // namespace

TW_ARTICLE_FACTS(Walkthrough, "walkthrough", kFacts)

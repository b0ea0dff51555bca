/*
 * Holds the fixed texts of the strategy lists and hands them out by category number or by title.
 * The titles, tooltips and folder names are separate tables sharing the index 0 to 6, so a change
 * in the order of one must be made in the others. The titles of category 5 are the keys of the
 * civilization table, and some titles of categories 0, 1 and 4 are keys of the chapter table.
 * Unknown input gives an empty list, an empty string or -1, never an error.
 */
#include "strategylists.h"

#include <map>

namespace tw {

using namespace Qt::StringLiterals;

namespace {

// Category index -> titles, in the order they are added.
const std::array<QStringList, kCategoryCount>& titleTable()
{
    // The place in the outer array is the category number. The titles are also compared exactly
    // with the keys of the dispatch tables, so spelling, case and endings such as "(1)" are part
    // of the key: change one here and its row no longer matches.
    static const std::array<QStringList, kCategoryCount> table = {{
        // 0
        {u"Farming"_s, u"Trading (1)"_s, u"Trading (2)"_s, u"Basic Taunts"_s, u"In The Beginning"_s,
         u"Food Gathering"_s, u"Early Upgrades"_s, u"Villager Upgrades"_s, u"Cavalry Rush"_s,
         u"Cavalry vs Composite Bowman"_s, u"Walling (1)"_s, u"Walling (2)"_s, u"Hotkeys (1)"_s,
         u"Hotkeys (2)"_s, u"Help 4 Newbies"_s, u"All About Smurfing"_s, u"Bronze Hop"_s,
         u"Pros and Cons of 1.0 Speed"_s, u"Resource Gathering"_s, u"Opening Theory"_s, u"The Art of War"_s},
        // 1
        {u"Crappy Bronze"_s, u"Fast Bronze (1)"_s, u"Fast Bronze (2)"_s, u"Scout Rushing"_s, u"Powerup"_s,
         u"Dock Blocking"_s, u"Guerilla Warfare"_s, u"Surviving The Rush"_s, u"Chariot Dancing"_s,
         u"Fast Iron"_s, u"Team Strategy"_s, u"Brush"_s, u"Different Strategies"_s, u"Unorthodox Openings"_s,
         u"Free For Alls"_s, u"Villager Rush"_s, u"Dominant Timeframes"_s, u"The Art Of Empires"_s,
         u"Slinger Rush (1)"_s, u"Slinger Rush (2)"_s, u"Dock First"_s, u"Late Tool"_s, u"Resources"_s,
         u"Hi Res Iron"_s, u"Post Bronze"_s, u"Medit Analysis"_s, u"Woodcutting"_s, u"Thruth Cats"_s,
         u"Axemen Rush"_s, u"Anti Shang"_s, u"Tool Warfare"_s},
        // 2
        {u"Pre-Fight"_s, u"Teams"_s, u"Tribes (1)"_s, u"Tribes (2)"_s, u"Tiny Islands"_s, u"Tips"_s,
         u"Starts"_s, u"Attacking Towers"_s, u"Tiny Maps"_s, u"Tribes (3)"_s, u"Tribes (4)"_s, u"Openings"_s,
         u"Stone Age Start"_s, u"Starting off in AoE DM"_s, u"End Game Tactics"_s, u"Basics"_s,
         u"Strategies"_s, u"Iron Age Start"_s, u"Hit + Cho x 2"_s, u"Resources (1)"_s, u"Resources (2)"_s},
        // 3
        {u"Islands Strats for RoR"_s, u"Advanced Sea Strategies"_s, u"Tribes"_s, u"Ships"_s,
         u"Island Invasions"_s},
        // 4
        {u"Ascent Of Egypt"_s, u"Glory Of Greece"_s, u"Voices Of Babylon"_s, u"Yamato Empire Of The Rising Sun"_s},
        // 5
        {u"Assyrian"_s, u"Babylonian"_s, u"Choson"_s, u"Egyptian"_s, u"Greek"_s, u"Hittite"_s, u"Minoan"_s,
         u"Persian"_s, u"Phoenician"_s, u"Shang"_s, u"Sumerian"_s, u"Yamato"_s, u"Carthaginian"_s,
         u"Macedonian"_s, u"Palmyran"_s, u"Roman"_s},
        // 6
        {u"Armored Elephant (1)"_s, u"Armored Elephant (2)"_s, u"Horse Archer (1)"_s, u"Horse Archer (2)"_s,
         u"Scythes"_s, u"Towers"_s, u"Evaluation of the Hoplite"_s, u"Hoplites"_s, u"Priests (1)"_s,
         u"Priests (2)"_s},
    }};
    return table;
}

// Keyed by title alone, without the category, so a title with chapters must mean the same book
// wherever it stands. The map orders its keys, but the chapters keep the order written here.
const std::map<QString, QStringList>& chapterTable()
{
    // Chapter names are compared exactly as well. The two spaces in "IX.  THE ARMY ON THE MARCH"
    // count, and a table key with one space would leave that chapter without an article.
    static const std::map<QString, QStringList> table = {
        {u"The Art of War"_s,
         {u"Introduction"_s, u"I. LAYING PLANS"_s, u"II. WAGING WAR"_s, u"III. ATTACK BY STRATAGEM"_s,
          u"IV. TACTICAL DISPOSITIONS"_s, u"V. ENERGY"_s, u"VI. WEAK POINTS AND STRONG"_s,
          u"VII. MANEUVERING"_s, u"VIII. VARIATION IN TACTICS"_s, u"IX.  THE ARMY ON THE MARCH"_s,
          u"X. TERRAIN"_s, u"XI. THE NINE SITUATIONS"_s, u"XII. THE ATTACK BY FIRE"_s,
          u"XIII. THE USE OF SPIES"_s}},
        {u"Crappy Bronze"_s,
         {u"I Introduction"_s, u"II The Aims of Crappy Bronzing"_s, u"III The First Four Minutes"_s,
          u"IV The 2 Fish Start"_s, u"V Late Stone"_s, u"VI Achievements in Stone and Early Tool"_s,
          u"VII Defending against Early Rushes"_s, u"VIII The Art of Walling"_s,
          u"IX Hitting the Bronze Upgrade"_s, u"X Guide to Villager Booming"_s,
          u"XI Guiding Principles of Warfare"_s, u"XII Resource Equalisation"_s, u"XIII Afterword"_s}},
        {u"Ascent Of Egypt"_s,
         {u"I Hunting"_s, u"II Foraging"_s, u"III Discoveries"_s, u"IV Dawn of a New Age"_s, u"V Skirmish"_s,
          u"VI Farming"_s, u"VII Trade"_s, u"VIII Crusade"_s, u"IX River Outpost"_s, u"X Naval Battle"_s,
          u"XI A Wonder Of The World"_s, u"XII Siege In Canaan"_s}},
        {u"Glory Of Greece"_s,
         {u"I Landgrab"_s, u"II Citadel"_s, u"III Ionian Expansion"_s, u"IV Trojan War"_s, u"V I'll be back"_s,
          u"VI Siege of Athens"_s, u"VII Xenophons March"_s, u"VIII Wonders"_s}},
        {u"Voices Of Babylon"_s,
         {u"I Holy Man"_s, u"II Tigris Valley"_s, u"III Lost"_s, u"IV I'll Be Back"_s, u"V The Great Hunt"_s,
          u"VI The Caravan"_s, u"VII Lord Of The Euphrates"_s, u"VIII Ninevah"_s}},
        {u"Yamato Empire Of The Rising Sun"_s,
         {u"I The Assassins"_s, u"II Island Hopping"_s, u"III Capture"_s, u"IV Mountain Temple"_s,
          u"V The Canyon Of Death"_s, u"VI Oppression"_s, u"VII A Friend In Need"_s, u"VIII Tang Invasion"_s}},
    };
    return table;
}

// Kept apart from the chapter table because chapteredArticle picks one of the two by category.
// "Yamato" here and "Yamato Empire Of The Rising Sun" there are different keys.
const std::map<QString, QStringList>& civilizationTable()
{
    // There is an entry for each of the 16 titles of category 5; a civilization added there
    // without one here would get an empty chapter list. No fixed place can be assumed for the
    // overview: the Carthaginian list has it first, the Roman list last.
    static const std::map<QString, QStringList> table = {
        {u"Assyrian"_s,
         {u"Assyrian Chariots (1)"_s, u"Assyrian Chariots (2)"_s, u"Assyrian Guide (1)"_s,
          u"Assyrian Guide (2)"_s, u"Assyrian Guide (3)"_s, u"Assyrian Overview"_s}},
        {u"Babylonian"_s,
         {u"Babylonian DM (1)"_s, u"Babylonian DM (2)"_s, u"Babylonian Guide"_s, u"Babylonian Overview"_s}},
        {u"Choson"_s,
         {u"Choson DM (1)"_s, u"Choson DM (2)"_s, u"Choson DM (3)"_s, u"Choson DM (4)"_s, u"Choson DM (5)"_s,
          u"Choson Towers"_s, u"Choson Guide"_s, u"Choson Overview"_s}},
        {u"Egyptian"_s,
         {u"Egyptian Chariots"_s, u"Egyptian Guide (1)"_s, u"Egyptian Guide (2)"_s, u"Egyptian Overview"_s}},
        {u"Greek"_s,
         {u"Greek DM (1)"_s, u"Greek DM (2)"_s, u"Greek Guide (1)"_s, u"Greek Guide (2)"_s, u"Greek Overview"_s}},
        {u"Hittite"_s,
         {u"Hittite DM (1)"_s, u"Hittite DM (2)"_s, u"Hittite DM (3)"_s, u"Hittite DM (4)"_s,
          u"Hittite Overview (1)"_s, u"Hittite Overview (2)"_s}},
        {u"Minoan"_s,
         {u"Minoan Composite Bowmen (1)"_s, u"Minoan Composite Bowmen (2)"_s, u"Minoan Guide (1)"_s,
          u"Minoan Guide (2)"_s, u"Minoan Guide (3)"_s, u"Minoan Overview"_s}},
        {u"Persian"_s,
         {u"Persian DM (1)"_s, u"Persian DM (2)"_s, u"Persian Guide (1)"_s, u"Persian Guide (2)"_s,
          u"Persian Guide (3)"_s, u"Persian Overview"_s, u"Woes Of Persia"_s}},
        {u"Phoenician"_s,
         {u"Phoenician Guide (1)"_s, u"Phoenician Guide (2)"_s, u"Phoenician Guide (3)"_s,
          u"Phoenician Guide (4)"_s, u"Phoenician Overview"_s}},
        {u"Shang"_s,
         {u"Shang Scouts"_s, u"Shang Slingers"_s, u"Shang Guide (1)"_s, u"Shang Guide (2)"_s,
          u"Shang Overview"_s}},
        {u"Sumerian"_s,
         {u"Sumerian DM"_s, u"Sumerian Overview"_s}},
        {u"Yamato"_s,
         {u"Yamato Guide (1)"_s, u"Yamato Guide (2)"_s, u"Yamato Guide (3)"_s, u"Yamato Overview"_s}},
        {u"Carthaginian"_s,
         {u"Carthaginian Overview"_s, u"Carthaginian Guide (1)"_s, u"Carthaginian Guide (2)"_s}},
        {u"Macedonian"_s,
         {u"Macedonian Guide"_s, u"Macedonian Overview"_s}},
        {u"Palmyran"_s,
         {u"Palmyran Guide (1)"_s, u"Palmyran Guide (2)"_s, u"Palmyran Overview"_s}},
        {u"Roman"_s,
         {u"Roman DM"_s, u"Roman Guide (1)"_s, u"Roman Guide (2)"_s, u"Roman Overview"_s}},
    };
    return table;
}

} // namespace

// The range is checked before the cast, since -1 as size_t would become a huge index. The
// reference leads to a static list in both cases, so callers may keep it.
const QStringList& CategoryTitles(int category)
{
    static const QStringList none;
    if (category < 0 || category >= kCategoryCount)
        return none;
    return titleTable()[std::size_t(category)];
}

// Looked up by category number, not by screen position. A number outside 0 to 6 gives an empty
// string.
QString categoryTooltip(int category)
{
    static const std::array<QString, kCategoryCount> tips = {
        u"Beginner Strategies & Articles"_s, u"Random Map Strategies"_s, u"Death Match Strategies"_s, u"Sea Strategies"_s,
        u"Walkthroughs"_s,                   u"Civilization Strategies"_s, u"Unit Strategies"_s,
    };
    return category >= 0 && category < kCategoryCount ? tips[std::size_t(category)] : QString();
}

// Tells the caller whether to sort; nothing here sorts, and CategoryTitles returns the written
// order for walkthroughs and the rest alike.
bool categorySorted(int category)
{
    return category != CategoryWalkthroughs;
}

// A permutation of 0 to 6 in which each number stands once. Element 2 is 6, and 2 to 5 follow in
// elements 3 to 6, so from element 2 on the position and the category number differ and must not
// be mixed up.
const std::array<int, kCategoryCount>& categoryScreenOrder()
{
    static const std::array<int, kCategoryCount> order = {0, 1, 6, 2, 3, 4, 5};
    return order;
}

namespace {
// One list serves both directions, number to folder and folder to number, so the two cannot drift
// apart. The names must be distinct, or the search back would stop at the first of them.
const std::array<QString, kCategoryCount>& folders()
{
    static const std::array<QString, kCategoryCount> names = {
        u"beginner"_s, u"random_map"_s, u"death_match"_s, u"sea"_s, u"walkthrough"_s, u"civilizations"_s, u"unit"_s,
    };
    return names;
}
} // namespace

// Comes without a slash; callers add it, as in "sea" + "/" + "dispatch.table". Outside 0 to 6 the
// result is empty.
QString categoryFolder(int category)
{
    return category >= 0 && category < kCategoryCount ? folders()[std::size_t(category)] : QString();
}

// The reverse of categoryFolder: "sea" gives 3, and folder 3 is "sea" again. Case counts, so "Sea"
// gives -1, which loading uses to refuse a dispatch table in an unknown folder.
int categoryOfFolder(const QString& folder)
{
    for (int i = 0; i < kCategoryCount; ++i)
        if (folders()[std::size_t(i)] == folder)
            return i;
    return -1;
}

// A title without chapters, such as "Farming", gives the static empty list. Callers can therefore
// loop over the result without a test, but cannot tell an unknown title from one that has no
// chapters.
const QStringList& ChapterTitles(const QString& title)
{
    static const QStringList none;
    const auto& t = chapterTable();
    const auto it = t.find(title);
    return it == t.end() ? none : it->second;
}

// Searches the civilization table alone: "Sumerian" gives two names here and none from
// ChapterTitles.
const QStringList& CivilizationChapters(const QString& civilization)
{
    static const QStringList none;
    const auto& t = civilizationTable();
    const auto it = t.find(civilization);
    return it == t.end() ? none : it->second;
}

// Returns the title list itself and not a copy, so a change to the titles of category 5 changes
// this order too. It runs from "Assyrian" to "Roman" as written, not alphabetically.
const QStringList& civilizationTestOrder()
{
    return CategoryTitles(CategoryCivilizations);
}

// Tied to the titles of category 4 in the same way: four titles, each of which has its chapters in
// the chapter table.
const QStringList& walkthroughTestOrder()
{
    return CategoryTitles(CategoryWalkthroughs);
}

} // namespace tw

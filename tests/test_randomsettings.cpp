// The random-settings generator: its defaults, the draws of a generation in
// their order with an injected random sequence, the score from the clock, the
// Death Match resources rule, locked lists, the crosses, a refused value.
#include "testsupport.h"

#include "app/opstartform.h"
#include "core/random.h"
#include "core/randomsettings.h"
#include "quickref/randomsetsform.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QAbstractItemView>
#include <QTest>

using namespace tw;

namespace {

// What the window shows.
struct Settings {
    // The default member values matter: a test that leaves out the Score / Time fields in its
    // expected Settings is thereby asking for that row to be hidden.
    QString scenario;
    std::array<QString, 8> lists;  // ObjectCombos(0) .. (7)
    // Index 0 is Enable Cheating, 1 Fixed Positions, 2 Full Tech Tree and 3 Reveal, as the
    // captions beside the boxes show.
    std::array<bool, 4> crosses;
    QString scoreTimeLabel;  // empty: the Score / Time row is hidden
    QString scoreTime;
    // 14 when the row holds scores, 7 when it holds time limits, 0 when it is hidden.
    int scoreTimeCount = 0;
};

class RandomSettingsTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        // The clock is replaced after the base set-up. The lambda reads the member at each call,
        // so a test can change clock between two presses without installing it again.
        ProgramTest::SetUp();
        setSettingsClock([this] { return clock; });
    }
    void TearDown() override
    {
        // The installed lambda holds a pointer to this fixture, so it has to go before the fixture
        // is destroyed; otherwise a later reading of the clock would use a dead object.
        setSettingsClock({});
        ProgramTest::TearDown();
    }

    RandomSetsForm& generator() { return form<RandomSetsForm>(); }
    RandomSetsFormControls& c() { return generator().ui(); }

    // Reads the controls back into one value that can be compared. The label and the list of the
    // Score / Time row must be hidden or shown together, and this is checked on every reading.
    Settings shown()
    {
        Settings s;
        s.scenario = c().ObjectText->text();
        for (int i = 0; i < 8; ++i)
            s.lists[std::size_t(i)] = comboText(c().ObjectCombos(i));
        for (int i = 0; i < 4; ++i)
            s.crosses[std::size_t(i)] = c().ObjectPictures(i)->hasCross();
        // isHidden() tells whether the control itself was hidden, not whether it is on screen, so
        // the reading also works on a window that is loaded but not yet shown.
        if (!c().ObjectLabels(14)->isHidden()) {
            EXPECT_FALSE(c().ObjectCombos(8)->isHidden());
            s.scoreTimeLabel = c().ObjectLabels(14)->caption();
            s.scoreTime = comboText(c().ObjectCombos(8));
            s.scoreTimeCount = c().ObjectCombos(8)->count();
        } else {
            EXPECT_TRUE(c().ObjectCombos(8)->isHidden());
        }
        return s;
    }

    // One press of "Generate Random Settings" on these random numbers; every
    // one of them must be used.
    void generate(const std::vector<double>& draws, std::size_t left = 0)
    {
        // A press has to seed the generator exactly once, so the count is taken before the click
        // and compared with one more after it.
        const int seeds = rng().randomizeCount();
        rng().inject(draws);
        QTest::mouseClick(c().Command1, Qt::LeftButton);
        // The second argument is the number of injected values expected to stay unused. With the
        // default 0, a generation that makes one draw too few fails here even if the settings look
        // right; the message gives the number of draws really made.
        EXPECT_EQ(rng().injectedLeft(), left) << "draws made: " << draws.size() - rng().injectedLeft();
        EXPECT_EQ(rng().randomizeCount(), seeds + 1);
    }

    // Seconds since midnight. Written out, this value ends in 3, and that last digit goes into the
    // score.
    double clock = 45296.73;
};

// Compares field by field with EXPECT rather than as a whole, so one run reports all the differing
// controls by their index.
void expectSettings(const Settings& have, const Settings& want)
{
    EXPECT_EQ(have.scenario, want.scenario);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(have.lists[i], want.lists[i]) << "ObjectCombos(" << i << ")";
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(have.crosses[i], want.crosses[i]) << "ObjectPictures(" << i << ")";
    EXPECT_EQ(have.scoreTimeLabel, want.scoreTimeLabel);
    EXPECT_EQ(have.scoreTime, want.scoreTime);
    EXPECT_EQ(have.scoreTimeCount, want.scoreTimeCount);
}

// Map size, victory, [time or score], map type, age, scenario, resources,
// difficulty, population, the three boxes.
const std::vector<double> kScoreDraws = {0.0, 0.8, 0.99, 0.7, 0.5, 0.2, 0.9, 0.45, 0.99, 0.1, 0.6, 0.4};

} // namespace

// The expected value names no Score / Time fields, so the row must start hidden. Pathfinding is
// the seventh list and Fixed Positions the only crossed box.
TEST_F(RandomSettingsTest, DefaultsAfterLoading)
{
    generator().Load();  // as the splash screen does, without showing
    expectSettings(shown(), {.scenario = "Random Map",
                             .lists = {"Large", "Standard", "Inland", "Default", "Default", "Easiest", "Default", "50"},
                             .crosses = {false, true, false, false}});
    // shown() does not read the count of a hidden list, so the empty start of the list is checked
    // separately.
    EXPECT_EQ(c().ObjectCombos(8)->count(), 0);
    EXPECT_EQ(c().Command2->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(boxes().empty());
}

// Goes through the full set of entries instead of waiting for random draws to reach the longest
// ones. A new or longer entry that no longer fits its box fails here.
TEST_F(RandomSettingsTest, EveryValueShowsWholeInItsList)
{
    generator().Show();
    std::vector<std::pair<int, QStringList>> lists;
    for (int index = 0; index <= 7; ++index)
        lists.emplace_back(index, settingsListEntries(index));
    // List 8 appears twice because it serves two sets of entries, one for each kind of row; its
    // own table entry is empty.
    lists.emplace_back(8, timeLimitEntries());
    lists.emplace_back(8, scoreEntries());
    for (const auto& [index, entries] : lists) {
        LockedCombo* list = c().ObjectCombos(index);
        // The list is refilled from the table on each pass, which for list 8 also removes the time
        // limits before the scores are measured.
        list->clear();
        list->addItems(entries);
        EXPECT_EQ(list->size(), twipsSize(2055, 405)) << index;
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            const QString value = list->currentText();
            const QFont font = list->valueFont();
            // A value too wide for the box's own font may be given another one by valueFont(), and
            // the text measured in that font must fit the value area. The check below keeps such a
            // change to the values that need it.
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(value), list->valueArea().width()) << value.toStdString();
            // A value that fits keeps the box's own font.
            if (list->fontMetrics().horizontalAdvance(value) <= list->valueArea().width())
                EXPECT_EQ(font, list->font()) << value.toStdString();
        }
    }
}

// Pins the layout in twips, the unit of the tables below; the helpers convert to pixels before
// comparing, so the numbers here must not be read as pixels.
TEST_F(RandomSettingsTest, ControlsListsAndPlaces)
{
    EXPECT_EQ(generator().caption(), QStringLiteral("Random Settings"));
    EXPECT_EQ(generator().window()->size(), twipsSize(6810, 6465));
    EXPECT_EQ(generator().style().border, BorderStyle::Sizable);
    EXPECT_FALSE(generator().style().maxButton);

    // Each list shows its entries in the table's order, unsorted.
    for (int index = 0; index <= 7; ++index) {
        QStringList have;
        for (int i = 0; i < c().ObjectCombos(index)->count(); ++i)
            have << c().ObjectCombos(index)->itemText(i);
        // The order counts, not only the content: a draw picks an entry by its position, so a
        // sorted list would no longer agree with the table the generation uses.
        EXPECT_EQ(have, settingsListEntries(index)) << "ObjectCombos(" << index << ")";
    }
    EXPECT_EQ(c().ObjectCombos(8)->count(), 0);

    struct Caption {
        int index;
        const char* text;
        int left, top;
    };
    // The index is the label's number, not its place on the screen. Labels 0 to 7 stand 360 twips
    // above the list of the same number, while label 14 belongs to list 8. Label 14 is hidden at
    // this point, but its place is checked all the same.
    const Caption captions[] = {
        {13, "Scenario Settings", 0, 0},    {12, "Scenario", 120, 360},          {0, "Map Size", 120, 1320},
        {2, "Map Type", 2400, 1320},        {1, "Victory Condition", 120, 2280}, {3, "Starting Age", 2400, 2280},
        {5, "Difficulty Level", 4680, 2280}, {14, "Score / Time", 120, 3240},    {4, "Resources", 2400, 3240},
        {6, "Pathfinding", 4680, 3240},     {7, "Population Limit", 4680, 4200}, {9, "Enable Cheating", 720, 4680},
        {8, "Fixed Positions", 720, 5280},  {10, "Full Tech Tree", 3000, 5280},  {11, "Reveal", 5280, 5280},
    };
    for (const Caption& k : captions) {
        SCOPED_TRACE(k.text);
        Label* l = c().ObjectLabels(k.index);
        EXPECT_EQ(l->caption(), QString::fromLatin1(k.text));
        EXPECT_EQ(l->pos(), twipsPoint(k.left, k.top));
        EXPECT_EQ(foreColor(l), QColor(255, 255, 0));
    }
    EXPECT_EQ(c().ObjectLabels(13)->width(), px(6720));
    EXPECT_TRUE(c().ObjectLabels(14)->isHidden());

    // Position and size in twips, read as left, top, width, height. The lists go down the columns
    // in another order than their indices, so the second list in the left column is number 1 and
    // the first in the middle column is number 2.
    const std::pair<QWidget*, QRect> places[] = {
        {c().ObjectText, {120, 720, 6615, 405}},       {c().ObjectCombos(0), {120, 1680, 2055, 405}},
        {c().ObjectCombos(2), {2400, 1680, 2055, 405}}, {c().ObjectCombos(1), {120, 2640, 2055, 405}},
        {c().ObjectCombos(3), {2400, 2640, 2055, 405}}, {c().ObjectCombos(5), {4680, 2640, 2055, 405}},
        {c().ObjectCombos(8), {120, 3600, 2055, 405}},  {c().ObjectCombos(4), {2400, 3600, 2055, 405}},
        {c().ObjectCombos(6), {4680, 3600, 2055, 405}}, {c().ObjectCombos(7), {4680, 4560, 2055, 405}},
        {c().ObjectPictures(0), {120, 4560, 495, 495}}, {c().ObjectPictures(1), {120, 5160, 495, 495}},
        {c().ObjectPictures(2), {2400, 5160, 495, 495}}, {c().ObjectPictures(3), {4680, 5160, 495, 495}},
        {c().Command1, {120, 5760, 3255, 615}},         {c().Command2, {3480, 5760, 3255, 615}},
    };
    for (const auto& [w, r] : places)
        EXPECT_EQ(w->geometry(), twips(r.x(), r.y(), r.width(), r.height())) << w->metaObject()->className();
    EXPECT_TRUE(c().ObjectText->isReadOnly());
    EXPECT_EQ(c().Command1->text(), QStringLiteral("Generate Random Settings"));
}

// All cases run in one open window, one after another, so each generation must also overwrite what
// the previous one left, including the Score / Time row.
TEST_F(RandomSettingsTest, GenerationsReproduceExactSettings)
{
    generator().Show();
    struct Case {
        const char* name;
        std::vector<double> draws;
        double clock;
        Settings want;
    };
    // A list draw is multiplied by the number of entries and rounded down. In the first case the
    // map type draw 0.7 of 9 entries gives 6.3, so position 6, "Mediterranean"; the population
    // draw 0.99 of 8 gives 7.92, so position 7, "200". For the boxes a draw below 0.5 sets the
    // cross: 0.1, 0.6 and 0.4 give cross, none, cross.
    const Case cases[] = {
        {"score: k 4 and a clock ending in 3 give s 8, 3000", kScoreDraws, 45296.73,
         {.scenario = "Random Map",
          .lists = {"Tiny", "Score", "Mediterranean", "Tool Age", "High", "Moderate", "Default", "200"},
          .crosses = {false, true, false, true},
          .scoreTimeLabel = "Score", .scoreTime = "3000", .scoreTimeCount = 14}},
        {"death match: resources stay Default and the later draws are the same",
         {0.0, 0.8, 0.99, 0.7, 0.5, 0.7, 0.9, 0.45, 0.99, 0.1, 0.6, 0.4}, 45296.73,
         {.scenario = "Death Match",
          .lists = {"Tiny", "Score", "Mediterranean", "Tool Age", "Default", "Moderate", "Default", "200"},
          .crosses = {false, true, false, true},
          .scoreTimeLabel = "Score", .scoreTime = "3000", .scoreTimeCount = 14}},
        {"score: k 0 and a clock ending in 0 give s 1, 300",
         {0.99, 0.75, 0.0, 0.0, 0.0, 0.0, 0.0, 0.99, 0.0, 0.5, 0.5, 0.5}, 45290.0,
         {.scenario = "Random Map",
          .lists = {"Gigantic", "Score", "Small Islands", "Default", "Default", "Hardest", "Default", "25"},
          .crosses = {false, false, false, false},
          .scoreTimeLabel = "Score", .scoreTime = "300", .scoreTimeCount = 14}},
        {"score: k 4 and a clock ending in 9 give s 14, 1200",
         {0.5, 0.9, 0.8, 0.35, 0.2, 0.49, 0.4, 0.2, 0.3, 0.49, 0.49, 0.49}, 45296.49,
         {.scenario = "Random Map",
          .lists = {"Large", "Score", "Inland", "Nomad", "Medium", "Easy", "Default", "75"},
          .crosses = {false, true, true, true},
          .scoreTimeLabel = "Score", .scoreTime = "1200", .scoreTimeCount = 14}},
        {"score: k 0 and a whole-second clock ending in 6 give s 7, 900",
         {0.0, 0.8, 0.1, 0.7, 0.5, 0.2, 0.9, 0.45, 0.99, 0.1, 0.6, 0.4}, 45296.0,
         {.scenario = "Random Map",
          .lists = {"Tiny", "Score", "Mediterranean", "Tool Age", "High", "Moderate", "Default", "200"},
          .crosses = {false, true, false, true},
          .scoreTimeLabel = "Score", .scoreTime = "900", .scoreTimeCount = 14}},
        {"time limit",
         {0.2, 0.6, 0.3, 0.95, 0.99, 0.6, 0.7, 0.5, 0.5, 0.7, 0.2, 0.7}, 45296.73,
         {.scenario = "Death Match",
          .lists = {"Small", "Time Limit", "Narrows", "Iron Age", "Default", "Moderate", "Default", "125"},
          .crosses = {false, false, true, false},
          .scoreTimeLabel = "Time Limit", .scoreTime = "11,000 years (1:30 hr)", .scoreTimeCount = 7}},
        {"standard: eleven draws, no Score / Time row",
         {0.3, 0.1, 0.5, 0.4, 0.5, 0.0, 0.7, 0.6, 0.0, 0.0, 0.0}, 45296.73,
         {.scenario = "Death Match",
          .lists = {"Small", "Standard", "Highland", "Stone Age", "Default", "Hard", "Default", "125"},
          .crosses = {false, true, true, true}}},
        {"conquest",
         {0.3, 0.3, 0.5, 0.4, 0.1, 0.0, 0.7, 0.6, 0.9, 0.9, 0.9}, 45296.73,
         {.scenario = "Random Map",
          .lists = {"Small", "Conquest", "Highland", "Stone Age", "Default", "Hard", "Default", "125"},
          .crosses = {false, false, false, false}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The clock is set before the press because the score is worked out during the generation.
        clock = k.clock;
        generate(k.draws);
        expectSettings(shown(), k.want);
    }
    EXPECT_TRUE(boxes().empty());
}

// Whether the third draw is made depends on the victory condition. If it were made for nothing,
// each later setting would take its neighbour's number.
TEST_F(RandomSettingsTest, AStandardOrConquestGenerationMakesOneDrawLess)
{
    generator().Show();
    // The victory draw 0.1 of 4 entries gives position 0, "Standard". Eleven numbers are then
    // used, and the twelfth, 0.123, must still be waiting.
    std::vector<double> draws = {0.3, 0.1, 0.5, 0.4, 0.5, 0.0, 0.7, 0.6, 0.0, 0.0, 0.0, 0.123};
    generate(draws, 1);
}

// One list serves both scores and time limits, so it has to be emptied before each filling. The
// counts 14, 7, 7 and 14 would grow if entries were added to the old ones.
TEST_F(RandomSettingsTest, TheScoreTimeRowComesAndGoesAndIsRefilledFromEmpty)
{
    generator().Show();
    generate(kScoreDraws);
    EXPECT_EQ(shown().scoreTimeCount, 14);
    generate({0.3, 0.1, 0.5, 0.4, 0.5, 0.0, 0.7, 0.6, 0.0, 0.0, 0.0});  // Standard
    EXPECT_TRUE(c().ObjectLabels(14)->isHidden());
    EXPECT_EQ(c().ObjectCombos(8)->count(), 14);  // hidden, entries kept
    generate({0.2, 0.6, 0.3, 0.95, 0.99, 0.6, 0.7, 0.5, 0.5, 0.7, 0.2, 0.7});  // Time Limit
    EXPECT_EQ(shown().scoreTimeCount, 7);
    // The same draws except for the third: 0.0 picks the first and longest time limit. Filling the
    // list twice running with the same kind must also leave 7 entries.
    generate({0.2, 0.6, 0.0, 0.95, 0.99, 0.6, 0.7, 0.5, 0.5, 0.7, 0.2, 0.7});
    EXPECT_EQ(shown().scoreTime, QStringLiteral("15,000 years (2:00 hr)"));
    EXPECT_EQ(shown().scoreTimeCount, 7);
    generate(kScoreDraws);
    QStringList entries;
    for (int i = 0; i < c().ObjectCombos(8)->count(); ++i)
        entries << c().ObjectCombos(8)->itemText(i);
    // Going back to scores must give the full list in its order, with no time limit left over.
    EXPECT_EQ(entries, scoreEntries());
}

// Checks the tables without opening a window. Adding or removing one entry shifts what the draws
// select, so a change here also changes the expected settings of the generation tests.
TEST(RandomSettingsLists, TheListsHoldDistinctEntriesAndTheDefaultsAreAmongThem)
{
    // The generation's draws pick by position: the sizes are part of the rule.
    const int sizes[] = {6, 4, 9, 6, 3, 5, 3, 8};
    for (int list = 0; list <= 7; ++list) {
        SCOPED_TRACE(list);
        const QStringList& entries = settingsListEntries(list);
        EXPECT_EQ(int(entries.size()), sizes[list]);
        // A set drops duplicates, so equal sizes mean that no entry occurs twice.
        EXPECT_EQ(int(QSet<QString>(entries.begin(), entries.end()).size()), int(entries.size()));
        // Each list has to contain its own default, since the window selects the defaults from
        // these entries.
        EXPECT_TRUE(entries.contains(defaultSettings()[std::size_t(list)]));
    }
    // The Score / Time list has no fixed entries, and an index past the last list gives an empty
    // list instead of failing.
    EXPECT_TRUE(settingsListEntries(ScoreTimeList).isEmpty());
    EXPECT_TRUE(settingsListEntries(9).isEmpty());
    // The population limits rise by 25; the time limits fall from the longest.
    const QStringList& population = settingsListEntries(PopulationList);
    // Position 0 gives 25 and position 7 gives 200.
    for (int i = 0; i < int(population.size()); ++i)
        EXPECT_EQ(population[i].toInt(), 25 * (i + 1));
    // Takes the part before the first space and removes the comma, so "11,000 years (1:30 hr)"
    // becomes 11000.
    auto years = [](const QString& entry) { return entry.section(u' ', 0, 0).remove(u',').toInt(); };
    const QStringList& times = timeLimitEntries();
    ASSERT_EQ(times.size(), 7);
    for (int i = 1; i < int(times.size()); ++i)
        EXPECT_LT(years(times[i]), years(times[i - 1])) << qPrintable(times[i]);
    const QStringList& scores = scoreEntries();
    // Strictly rising also means that no score occurs twice. The order of this list is not the
    // order in which scoreFor() numbers the scores.
    for (int i = 1; i < int(scores.size()); ++i)
        EXPECT_GT(scores[i].toInt(), scores[i - 1].toInt());
    EXPECT_TRUE(scenarioEntries().contains(kDefaultScenario));
}

// No numbers are injected here, so the presses use the generator's own sequence. Two settings must
// stay fixed whatever is drawn: box 0, which has no draw among the three for boxes, and list 6.
TEST_F(RandomSettingsTest, EnableCheatingAndPathfindingNeverChange)
{
    generator().Show();
    for (int i = 0; i < 40; ++i) {
        c().Command1->click();
        // ASSERT ends the test at the first bad press, which avoids up to forty copies of the same
        // failure.
        ASSERT_FALSE(c().ObjectPictures(0)->hasCross());
        ASSERT_EQ(comboText(c().ObjectCombos(6)), QStringLiteral("Default"));
        // Every value shown is one of its list's entries.
        for (int l = 0; l < 8; ++l)
            ASSERT_GE(c().ObjectCombos(l)->currentIndex(), 0);
    }
    EXPECT_TRUE(boxes().empty());
}

// The draw k, from 0 to 4, and the last digit d of the clock are added as s = k + d + 1, which
// gives 1 to 14. The score is then looked up by s.
TEST(RandomSettingsScore, FromTheClocksLastDigitAndTheDraw)
{
    struct Case {
        int k, d, value;
    };
    // Neighbouring values of s are not neighbouring scores: k 0 with d 6 is s 7 and gives 900, k 0
    // with d 7 is s 8 and gives 3000. The smallest and the largest sum, 1 and 14, are both among
    // the cases.
    const Case cases[] = {{0, 0, 300}, {4, 9, 1200}, {0, 7, 3000}, {0, 6, 900}, {2, 2, 700}, {4, 5, 2400}, {3, 9, 1500}};
    for (const Case& c : cases)
        EXPECT_EQ(scoreFor(c.k, c.d), c.value) << "k " << c.k << ", d " << c.d;
    // Every s from 1 to 14 names one entry of the list, each a different one.
    QSet<QString> seen;
    // k stays 0 and d runs to 13, beyond any real digit, simply to reach each s once.
    for (int s = 1; s <= 14; ++s) {
        const QString value = QString::number(scoreFor(0, s - 1));
        EXPECT_TRUE(scoreEntries().contains(value)) << s;
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 14);
}

// The score depends on the last character of this text, so rounding and dropped zeros change the
// result. 45296.734 is written 45296.73 and ends in 3; 45296.0 is written without a decimal point
// and ends in 6, the digit of the whole seconds.
TEST(RandomSettingsScore, TheClockIsWrittenAsASingleWithSevenDigits)
{
    const std::pair<double, const char*> cases[] = {
        {45296.73, "45296.73"}, {45296.5, "45296.5"}, {45296.0, "45296"}, {45296.734, "45296.73"},
        {86399.99, "86399.99"}, {0.0, "0"},           {7.25, "7.25"},     {123.4567891, "123.4568"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(secondsSinceMidnightText(seconds), QString::fromLatin1(text)) << seconds;
}

// The steps are made one at a time on the controls, so a failure in the middle leaves a mixture of
// new and old settings rather than restoring the old ones.
TEST_F(RandomSettingsTest, AListThatRefusesAValueStopsTheGeneration)
{
    generator().Show();
    // Only the control loses the entry. The draw 0.7 still selects position 6 of the unchanged
    // table, and the list is then asked to show a value it does not have.
    c().ObjectCombos(2)->removeItem(6);  // "Mediterranean" is no longer an entry
    // Four of the twelve numbers are used, the one for the map type included, since the draw comes
    // before the refusal. That leaves 8.
    generate(kScoreDraws, 8);            // map size, victory, score, then the map type is refused
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Stop hitting that button dude."));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(boxes()[0].title, kProgramTitle);
    // What was set stays; the later steps are not made.
    const Settings s = shown();
    EXPECT_EQ(s.lists[0], QStringLiteral("Tiny"));
    EXPECT_EQ(s.lists[1], QStringLiteral("Score"));
    EXPECT_EQ(s.scoreTime, QStringLiteral("3000"));
    // The refused list keeps its earlier value, here the default, and the age and the boxes after
    // it are not touched.
    EXPECT_EQ(s.lists[2], QStringLiteral("Inland"));
    EXPECT_EQ(s.lists[3], QStringLiteral("Default"));
    EXPECT_EQ(s.crosses, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(generator().visible());
}

// Tries the ways a player can normally change a drop-down list: the arrow and jump keys, typing a
// first letter, the space bar, a click and the wheel.
TEST_F(RandomSettingsTest, TheListsAreLockedAgainstThePlayer)
{
    generator().Show();
    LockedCombo* list = c().ObjectCombos(0);
    list->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_T, Qt::Key_Space})
        QTest::keyClick(list, key);
    QTest::mouseClick(list, Qt::LeftButton);
    // A wheel turn of one notch downwards, built by hand and delivered at once by sendEvent(), so
    // its effect can be checked straight after.
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
    list->showPopup();
    EXPECT_FALSE(list->view()->isVisible());
    // "Large" is neither the first nor the last entry, so a step in either direction would have
    // shown.
    EXPECT_EQ(comboText(list), QStringLiteral("Large"));
}

// Uses box 1 because it is crossed by default, so no generation is needed to get a drawing with a
// cross.
TEST_F(RandomSettingsTest, TheCrossIsDrawnInRedAndClearedToTheBoxColour)
{
    generator().Show();
    TickBox* box = c().ObjectPictures(1);
    const QImage& drawing = box->drawing();
    // The drawing area is 4 pixels smaller than the box in both directions. ASSERT, because the
    // pixel positions below are worked out from this size.
    ASSERT_EQ(drawing.size(), box->size() - QSize(4, 4));
    const QPoint centre(drawing.width() / 2, drawing.height() / 2);
    EXPECT_EQ(QColor(drawing.pixel(centre)), QColor(255, 0, 0));
    // Near the upper left corner, where the first diagonal begins; the centre alone could not tell
    // two lines from one.
    EXPECT_EQ(QColor(drawing.pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(drawing.pixel(drawing.width() - 2, 1)), QColor(255, 0, 0));  // the second line's far end
    // High in the middle, between the two arms, where the background must show through.
    EXPECT_EQ(QColor(drawing.pixel(drawing.width() / 2, 2)), buttonFace());
    box->clear();
    EXPECT_EQ(QColor(box->drawing().pixel(centre)), buttonFace());
    EXPECT_FALSE(box->hasCross());
    // Box 0 has no cross at the start and has the same size, so the same centre point is valid for
    // it.
    EXPECT_EQ(QColor(c().ObjectPictures(0)->drawing().pixel(centre)), buttonFace());
}

TEST_F(RandomSettingsTest, LoadAppliesTheCursorRuleAndTheBackground)
{
    // The start window is shown first so that its picture exists for the comparison.
    form<OpstartForm>().Show();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Set before Load(), because that is when the window applies the rule. Unload() at the end
        // of the pass makes the second pass load again instead of keeping the first pass's
        // cursors.
        setMultipleCursors(on);
        generator().Load();
        // Equal cache keys mean that both windows share one image, not merely two that look alike.
        EXPECT_EQ(generator().picture().cacheKey(), form<OpstartForm>().picture().cacheKey());
        EXPECT_EQ(showsArrow(generator().window()), !on);
        const Qt::CursorShape listed = on ? aboutButtonCursor().shape() : Qt::ArrowCursor;
        EXPECT_EQ(c().Command1->cursor().shape(), listed);
        EXPECT_EQ(c().Command2->cursor().shape(), listed);
        for (int i = 0; i <= 7; ++i)
            EXPECT_EQ(c().ObjectCombos(i)->cursor().shape(), listed) << i;
        if (!on) {
            EXPECT_TRUE(showsArrow(c().ObjectText));
        }
        generator().Unload();
    }
}

// The generated settings live no longer than the loaded window: Cancel unloads it, and the next
// Show() loads it again with the defaults.
TEST_F(RandomSettingsTest, CancelClosesAndEveryLoadStartsFromTheDefaults)
{
    form<OpstartForm>().Show();
    generator().Show();
    generate(kScoreDraws);
    QTest::mouseClick(c().Command2, Qt::LeftButton);
    EXPECT_FALSE(generator().isLoaded());
    // The start window is still visible here, so closing the generator must not end the program.
    EXPECT_FALSE(programEnded());
    generator().Show();
    EXPECT_EQ(shown().lists[0], QStringLiteral("Large"));
    EXPECT_TRUE(c().ObjectLabels(14)->isHidden());
    EXPECT_EQ(shown().crosses, (std::array<bool, 4>{false, true, false, false}));

    form<OpstartForm>().Hide();  // a quick start
    // With the start window hidden, the same closing leaves no way back and has to end the
    // program.
    generator().window()->close();
    EXPECT_TRUE(programEnded());
}

/*
 * Holds the option lists of the settings and makes one random generation from them.
 * generateRandomSettings reseeds the source, then alternates draws with writes handed to the apply
 * callback; the first refusal returns false and leaves the earlier writes standing. Later steps
 * depend on earlier draws: the victory condition decides how the score or time list is treated,
 * and the scenario decides the resources. The pathfinding list is never written.
 * settingsClockSeconds reads a clock that can be replaced.
 */
#include "randomsettings.h"

#include "random.h"

#include <QTime>

#include <cmath>

namespace tw {

namespace {

QStringList latin(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* s : items)
        list << QString::fromLatin1(s);
    return list;
}

std::function<double()>& clockOverride()
{
    static std::function<double()> clock;
    return clock;
}

} // namespace

const QStringList& settingsListEntries(int list)
{
    static const std::array<QStringList, 9> lists = {
        latin({"Tiny", "Small", "Medium", "Large", "Huge", "Gigantic"}),
        latin({"Standard", "Conquest", "Time Limit", "Score"}),
        latin({"Small Islands", "Large Islands", "Coastal", "Inland", "Highland", "Continental", "Mediterranean",
               "Hill Country", "Narrows"}),
        latin({"Default", "Nomad", "Stone Age", "Tool Age", "Bronze Age", "Iron Age"}),
        latin({"Default", "Medium", "High"}),
        latin({"Easiest", "Easy", "Moderate", "Hard", "Hardest"}),
        latin({"Default", "Medium", "High"}),
        latin({"25", "50", "75", "100", "125", "150", "175", "200"}),
        QStringList(),
    };
    static const QStringList none;
    // Indexes 0 to 8 are valid, and 8 is itself an empty list; a negative or larger index gets the
    // shared empty list.
    return list >= 0 && list < int(lists.size()) ? lists[std::size_t(list)] : none;
}

const QStringList& timeLimitEntries()
{
    static const QStringList entries =
        latin({"15,000 years (2:00 hr)", "13,000 years (1:45 hr)", "11,000 years (1:30 hr)", "9,000 years (1:15 hr)",
               "7,000 years (60 min)", "5,000 years (40 min)", "3,000 years (25 min)"});
    return entries;
}

const QStringList& scoreEntries()
{
    static const QStringList entries = latin(
        {"300", "400", "500", "600", "700", "800", "900", "1200", "1500", "1800", "2100", "2400", "2700", "3000"});
    return entries;
}

const QStringList& scenarioEntries()
{
    static const QStringList entries = latin({"Random Map", "Death Match"});
    return entries;
}

const std::array<QString, 8>& defaultSettings()
{
    static const std::array<QString, 8> values = {
        QStringLiteral("Large"),   QStringLiteral("Standard"), QStringLiteral("Inland"),  QStringLiteral("Default"),
        QStringLiteral("Default"), QStringLiteral("Easiest"),  QStringLiteral("Default"), QStringLiteral("50"),
    };
    return values;
}

QString secondsSinceMidnightText(double seconds)
{
    // The float keeps about seven digits, and 'g' drops trailing zeros: 45296.5 gives "45296.5"
    // and 3600.0 gives "3600". The last character can thus belong to the fraction or to the whole
    // seconds.
    const float single = static_cast<float>(seconds);
    return QString::number(double(single), 'g', 7);
}

int scoreFor(int k, int lastDigit)
{
    // With k from 0 to 4 and a digit from 0 to 9, s runs from 1 to 14 and each result is an entry
    // of scoreEntries. k 2 and digit 3 give s 6 and 800; k 4 and digit 9 give s 14 and 3000 - 300
    // * 6 = 1200.
    const int s = 1 + k + lastDigit;
    return s <= 7 ? 200 + 100 * s : 3000 - 300 * (s - 8);
}

bool generateRandomSettings(RandomSource& random, const std::function<QString()>& clockText,
                            const std::function<bool(const SettingsWrite&)>& apply)
{
    using K = SettingsWrite::Kind;
    // pick counts from 1 and the list from 0, hence the - 1. The list must not be empty.
    auto pickFrom = [&](const QStringList& list) { return list.at(random.pick(int(list.size())) - 1); };
    auto setList = [&](int list, const QString& value) {
        return apply(SettingsWrite{.kind = K::ListValue, .list = list, .value = value});
    };

    random.Randomize();

    if (!setList(MapSizeList, pickFrom(settingsListEntries(MapSizeList))))
        return false;

    const QString victory = pickFrom(settingsListEntries(VictoryList));
    if (!setList(VictoryList, victory))
        return false;
    if (victory == QLatin1String("Time Limit")) {
        // The fill goes out before the value, because the list starts out empty.
        if (!apply(SettingsWrite{.kind = K::FillScoreTime, .value = victory, .entries = timeLimitEntries()}))
            return false;
        if (!setList(ScoreTimeList, pickFrom(timeLimitEntries())))
            return false;
    } else if (victory == QLatin1String("Score")) {
        if (!apply(SettingsWrite{.kind = K::FillScoreTime, .value = victory, .entries = scoreEntries()}))
            return false;
        const QString clock = clockText();
        const QChar last = clock.isEmpty() ? u'0' : clock.back();
        // An empty text, or one that ends in something other than a digit, counts as digit 0.
        const int d = last.isDigit() ? last.digitValue() : 0;
        const int k = int(std::floor(5 * random.Rnd()));
        if (!setList(ScoreTimeList, QString::number(scoreFor(k, d))))
            return false;
    } else {
        if (!apply(SettingsWrite{.kind = K::HideScoreTime}))
            return false;
    }

    if (!setList(MapTypeList, pickFrom(settingsListEntries(MapTypeList))))
        return false;
    if (!setList(StartingAgeList, pickFrom(settingsListEntries(StartingAgeList))))
        return false;

    const QString scenario = pickFrom(scenarioEntries());
    if (!apply(SettingsWrite{.kind = K::Scenario, .value = scenario}))
        return false;

    // Death Match plays on default resources; the draw is made all the same.
    const QString resources = pickFrom(settingsListEntries(ResourcesList));
    if (!setList(ResourcesList, scenario == QLatin1String("Random Map") ? resources : QStringLiteral("Default")))
        return false;

    if (!setList(DifficultyList, pickFrom(settingsListEntries(DifficultyList))))
        return false;
    // Draws 1 to 8 give "25" to "200", the same values as the population list.
    if (!setList(PopulationList, QString::number(random.pick(8) * 25)))
        return false;

    for (int box = 1; box <= 3; ++box) {
        // Clearing comes first, so a box whose draw is 2 ends up without a cross. A refused clear
        // returns before that box's draw.
        if (!apply(SettingsWrite{.kind = K::ClearBox, .box = box}))
            return false;
        if (random.pick(2) == 1 && !apply(SettingsWrite{.kind = K::CrossBox, .box = box}))
            return false;
    }
    return true;
}

double settingsClockSeconds()
{
    if (clockOverride())
        return clockOverride()();
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void setSettingsClock(std::function<double()> clock)
{
    // Setting an empty function brings back the system time.
    clockOverride() = std::move(clock);
}

} // namespace tw

#pragma once
// The random game settings: the lists of the settings window, its defaults
// and one generation, draw by draw in a fixed order. A generation hands each
// write to the window as it is made, so a write the window refuses stops it
// there, with the later draws not made.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tw {

class RandomSource;

// The lists ObjectCombos(0) .. (7), in list order.
enum SettingsList : int {
    MapSizeList = 0,
    VictoryList = 1,
    MapTypeList = 2,
    StartingAgeList = 3,
    ResourcesList = 4,
    DifficultyList = 5,
    PathfindingList = 6,
    PopulationList = 7,
    ScoreTimeList = 8,  // empty at design, filled by a generation
};
const QStringList& settingsListEntries(int list);
// The entries of the Score / Time list for "Time Limit" and for "Score".
const QStringList& timeLimitEntries();
const QStringList& scoreEntries();
// The two scenarios of ObjectText.
const QStringList& scenarioEntries();

// The value each list shows after loading ("Large", "Standard", ...).
const std::array<QString, 8>& defaultSettings();
inline const QString kDefaultScenario = QStringLiteral("Random Map");
// The tick box that has a cross after loading (Fixed Positions).
inline constexpr int kDefaultCrossedBox = 1;

// One write of a generation.
struct SettingsWrite {
    enum class Kind {
        Scenario,        // ObjectText = value
        ListValue,       // ObjectCombos(list) = value
        HideScoreTime,   // ObjectLabels(14) and ObjectCombos(8) hidden
        FillScoreTime,   // ObjectCombos(8) emptied and filled with entries; row shown; label = value
        ClearBox,        // ObjectPictures(box) cleared
        CrossBox,        // a cross drawn in ObjectPictures(box)
    };
    Kind kind;
    int list = -1;  // ListValue
    int box = -1;   // ClearBox, CrossBox
    QString value;
    QStringList entries;  // FillScoreTime
};

// The seconds since midnight as the score step reads them: a single-precision
// number in decimal, at most seven significant digits, no trailing zeros.
QString secondsSinceMidnightText(double seconds);

// The score from the clock text's last digit d and a draw k (0 to 4):
// s = 1 + k + d; 200 + 100 s for s up to 7, else 3000 - 300 (s - 8).
int scoreFor(int k, int lastDigit);

// One generation: reseeds random, then makes the draws in their order and
// hands each write to apply; a write that apply refuses (false) ends the
// generation, false then. clockText gives the seconds since midnight when
// the score step reads the clock.
bool generateRandomSettings(RandomSource& random, const std::function<QString()>& clockText,
                            const std::function<bool(const SettingsWrite&)>& apply);

// The clock the settings window reads (seconds since midnight); tests set
// their own.
double settingsClockSeconds();
void setSettingsClock(std::function<double()> clock);

} // namespace tw

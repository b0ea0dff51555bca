#pragma once
// The score system of the game, as the Score window shows it: five tabs of
// rows, each a scored item and its points.
#include <QString>
#include <vector>

namespace tw {

struct ScoreRow {
    QString item;
    QString points;
    QString note;  // a second line under the points, or empty
};

struct ScoreTab {
    QString caption;
    std::vector<ScoreRow> rows;
};

// "Military", "Economy", "Religion", "Technology", "Other", in this order.
const std::vector<ScoreTab>& scoreTabs();

} // namespace tw

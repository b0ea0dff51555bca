#pragma once
// The cheat codes of the game and of its expansion, as the cheat window shows
// them, and the table its caption chooses.
#include <QString>

#include <vector>

namespace tw {

struct CheatRow {
    QString code;     // what the player types
    QString result;   // what it does
    QString picture;  // a picture in the bmps folder, empty for none
};

enum class CheatSet { None, Game, Expansion };

// The table a caption chooses: "AoE Cheats" the game's, "RoR Cheats" the
// expansion's, anything else none.
CheatSet cheatSetOf(const QString& caption);

// The rows of a table, by scroll-bar value (empty for None).
const std::vector<CheatRow>& cheatRows(CheatSet set);

// The scroll bar's maximum for a table (the last row), -1 for None.
int cheatScrollerMaximum(CheatSet set);

} // namespace tw

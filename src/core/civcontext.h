#pragma once
// The civilization an information page describes, and what that civilization
// has: the two upgrade counts and the fourteen technology flags the subject
// rows read. Pure data; the information window gathers the inputs.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace tw::info {

// The technology flags, in their declared order.
enum class Tech : int {
    Siegecraft, Metallurgy, Jihad, Engineering, ChainMail, Ballistics, Aristocracy,
    Alchemy, Wheel, Nobility, Architecture, Mysticim, Polytheism, Afterlife,
};
inline constexpr int kTechCount = 14;

// A technology by the name a row cell gives it ("Chain Mail", "Metallurgy",
// "Mysticim"); the flag names themselves ("ChainMail") are accepted too.
std::optional<Tech> techByName(QStringView name);
QString techName(Tech t);

struct CivContext {
    QString civ = QStringLiteral("Gaia");  // the described civilization (trimmed)
    std::uint8_t Rangelengte = 3;
    std::uint8_t Shield = 3;
    std::array<bool, kTechCount> CivTechFlags{true, true, true, true, true, true, true,
                                              true, true, true, true, true, true, true};
    bool has(Tech t) const { return CivTechFlags[static_cast<int>(t)]; }
    // An exact, case-sensitive test of the described civilization.
    bool is(QStringView name) const { return civ == name; }
};

// The sixteen civilizations in index order (the Chooser's CivCheck order).
const QStringList& civilizations();

// Leading and trailing spaces removed (spaces only, as the captions pad them).
QString trimSpaces(const QString& s);

// What NaamCiv reads from the tree screen and the Chooser.
struct NaamCivInputs {
    QString welkeCiv;                       // FullTechTree.WelkeCiv
    std::array<bool, 16> civSelected{};     // HoofdForm.CivCheck(i) value
    std::array<QString, 16> civCaptions{};  // and caption, padding kept
    bool treeHas = false;                   // FullTechTree.HebbenCheck
    bool chooserHas = false;                // HoofdForm.HebbenCheck
    QString current;                        // NameCiv's caption before the step
};

// The caption NameCiv takes: the tree's civilization, else the Chooser's
// selected one, else the current caption; "Gaia" when empty, and "Gaia" when
// neither has-item box is ticked.
QString NaamCiv(const NaamCivInputs& in);

// The counts and flags of a described civilization; any name that is not one
// of the sixteen ("Gaia", "RoR Review") keeps the defaults.
CivContext Eigenschappen(const QString& describedCiv);

} // namespace tw::info

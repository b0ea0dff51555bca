#pragma once
// What the gathering-speed window shows: the villager's rate for each
// resource, the civilizations that change them, the window's caption and
// the sentences its rates explain themselves with. Pure data.
#include <QString>

#include <array>
#include <optional>

namespace tw::gathering {

// The seven rate labels, in the order of their frames on the window.
enum class Rate { Wood, Stone, Gold, Berrie, Hunt, Fish, Farm };
inline constexpr int kRateCount = 7;
inline constexpr std::array<Rate, kRateCount> kRates = {Rate::Wood, Rate::Stone, Rate::Gold, Rate::Berrie,
                                                        Rate::Hunt, Rate::Fish,  Rate::Farm};

// VillCiv for the normal villager.
inline const QString kGeneral = QStringLiteral("General");

// The label's name ("WoodLabel"), its gatherer word ("woodcutter"), its
// resource word ("wood") and its design rate ("0.56").
QString labelName(Rate r);
QString gatherer(Rate r);
QString resourceWord(Rate r);
QString designRate(Rate r);
inline const QString kFishBoatRate = QStringLiteral("0.40");

// The rate a civilization changes (drawn in light blue); nothing for a rate
// the civilization leaves, and for any name but the five with a bonus.
// Compared exactly.
std::optional<QString> civRate(const QString& villCiv, Rate r);

// VillCiv for the civilization the information window describes: the
// civilization itself, or "General" for "Gaia", "RoR Review" and any other
// name that is not one of the sixteen.
QString villagerCiv(const QString& describedCiv);

// "Gathering speed for a normal villager" for "General", otherwise
// "Gathering speed for a " + villCiv + " villager".
QString caption(const QString& villCiv);

// "A normal forager gathers 0.45 food in one second." for "General",
// otherwise "A " + villCiv + " forager gathers ...". rate is the label's text
// at the moment of hovering.
QString rateSentence(const QString& villCiv, Rate r, const QString& rate);
// "A fish boat gathers " + rate + " food in one second.", whatever VillCiv is.
QString fishBoatSentence(const QString& rate);

} // namespace tw::gathering

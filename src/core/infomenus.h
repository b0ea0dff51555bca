#pragma once
// The information window's menus and extras as data: the speed class and
// exact-speed message, the special facts, the attack-rate line and the
// building pictures. Civilization names are the described civilization,
// trimmed.
#include <QString>

#include <optional>

namespace tw::info {

// The speed menu's caption for a BuildingLabel ("Slow Speed Unit",
// "Medium Speed Unit", "Fast Speed Unit"); empty when the menu is hidden.
QString speedClass(const QString& buildingLabel);

// The exact-speed message of the speed menu.
QString exactSpeedMessage(const QString& buildingLabel, const QString& subject, const QString& civ,
                          const QString& exactSpeed, const QString& exactSpeed2);

// The special facts of a subject; none hides the special menu.
std::optional<QString> specialFacts(const QString& subject, const QString& civ);
// How many subject rows the special facts have (one row may serve two keys).
int specialFactRowCount();

// The attack-rate line ("A Gaia Hoplite attacks ones every 1.50 seconds");
// empty for a subject without a rate.
QString attackRateLine(const QString& subject, const QString& civ);

// The building picture a BuildingLabel opens ("\bmps\market.gif"); empty
// when the label has none.
QString buildingPictureFile(const QString& buildingLabel);

} // namespace tw::info

/*
 * Keeps the gathering rates in two constant tables, the design rates by label and the exceptions
 * by civilization, and builds the caption and sentences around them. Both tables are indexed by
 * the numeric value of Rate, so their order has to follow that enum. Rates stay text throughout;
 * nothing here calculates with them. villagerCiv yields a name that civRate, caption and
 * rateSentence can take as villCiv, with kGeneral marking the normal villager.
 */
#include "gatheringrates.h"

#include "civcontext.h"

namespace tw::gathering {

namespace {

struct RateRow {
    const char16_t* label;
    const char16_t* gatherer;
    const char16_t* resource;
    const char16_t* design;
};

// Rate::Fish has the value 5 and so picks the sixth row, shorefisher with 0.60.
constexpr RateRow kRows[kRateCount] = {
    {u"WoodLabel", u"woodcutter", u"wood", u"0.56"},   {u"StoneLabel", u"stoneminer", u"stone", u"0.45"},
    {u"GoldLabel", u"goldminer", u"gold", u"0.45"},    {u"BerrieLabel", u"forager", u"food", u"0.45"},
    {u"HuntLabel", u"hunter", u"food", u"0.45"},       {u"FishLabel", u"shorefisher", u"food", u"0.60"},
    {u"FarmLabel", u"farmer", u"food", u"0.40"},
};

// The civilizations that change rates; nullptr keeps the design rate.
// Columns: Wood, Stone, Gold, Berrie, Hunt, Fish, Farm.
struct CivRates {
    const char16_t* civ;
    const char16_t* rates[kRateCount];
};

constexpr CivRates kCivRates[] = {
    {u"Babylonian", {nullptr, u"0.65", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {u"Egyptian", {nullptr, nullptr, u"0.65", nullptr, nullptr, nullptr, nullptr}},
    {u"Persian", {nullptr, nullptr, nullptr, nullptr, u"0.75", nullptr, nullptr}},
    {u"Phoenician", {u"0.76", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {u"Palmyran", {u"0.76", u"0.65", u"0.65", u"0.65", u"0.65", u"0.80", u"0.45"}},
};

const RateRow& row(Rate r)
{
    return kRows[static_cast<int>(r)];
}

} // namespace

QString labelName(Rate r) { return QString::fromUtf16(row(r).label); }
QString gatherer(Rate r) { return QString::fromUtf16(row(r).gatherer); }
QString resourceWord(Rate r) { return QString::fromUtf16(row(r).resource); }
QString designRate(Rate r) { return QString::fromUtf16(row(r).design); }

std::optional<QString> civRate(const QString& villCiv, Rate r)
{
    for (const CivRates& c : kCivRates) {
        if (villCiv != QStringView(c.civ))
            continue;
        // Babylonian with Rate::Stone gives 0.65; with Rate::Wood the cell is null and the answer
        // is nothing. A civilization has one row, so the search ends here either way.
        if (const char16_t* rate = c.rates[static_cast<int>(r)])
            return QString::fromUtf16(rate);
        return std::nullopt;
    }
    return std::nullopt;
}

QString villagerCiv(const QString& describedCiv)
{
    return info::civilizations().contains(describedCiv) ? describedCiv : kGeneral;
}

QString caption(const QString& villCiv)
{
    if (villCiv == kGeneral)
        return QStringLiteral("Gathering speed for a normal villager");
    return QStringLiteral("Gathering speed for a ") + villCiv + QStringLiteral(" villager");
}

QString rateSentence(const QString& villCiv, Rate r, const QString& rate)
{
    // Ends in a space because the gatherer word follows directly: Persian, Rate::Hunt and 0.75
    // give "A Persian hunter gathers 0.75 food in one second."
    const QString who = villCiv == kGeneral ? QStringLiteral("A normal ") : QStringLiteral("A ") + villCiv + u' ';
    return who + gatherer(r) + QStringLiteral(" gathers ") + rate + u' ' + resourceWord(r) +
           QStringLiteral(" in one second.");
}

QString fishBoatSentence(const QString& rate)
{
    return QStringLiteral("A fish boat gathers ") + rate + QStringLiteral(" food in one second.");
}

} // namespace tw::gathering

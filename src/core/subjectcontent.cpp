/*
 * Looks up the texts of a subject by key in several tables and gives an empty string when nothing
 * is found. The tables are searched in a fixed order and the first match wins.
 */
#include "infotexts.h"
#include "subjectrows.h"

namespace tw::info {

namespace {

// Linear search with an exact, case-sensitive comparison. The result points into v, so v must
// outlive it.
template <class T>
const T* findIn(const std::vector<T>& v, QStringView key)
{
    for (const T& t : v)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

// The first table holding the key settles both texts: if its description is null, later tables are
// not tried.
const SubjectText* textOf(QStringView key)
{
    for (const auto* src : {&landUnitTexts(), &seaAndSpecialTexts(), &buildingTexts(), &technologyTexts(),
                            &romeAndAgeTexts()})
        if (const SubjectText* t = findIn(*src, key))
            return t;
    return nullptr;
}

} // namespace

QString subjectDescription(QStringView key)
{
    const SubjectText* t = textOf(key);
    return t && t->description ? QString::fromUtf8(t->description) : QString();
}

QString subjectHistory(QStringView key)
{
    const SubjectText* t = textOf(key);
    return t && t->history ? QString::fromUtf8(t->history) : QString();
}

QString subjectNote(QStringView key, QStringView name)
{
    // Key and name must both match, so different subjects can use the same note name.
    for (const auto* src : {&landUnitNotes(), &buildingNotes(), &romeAndAgeNotes(), &ageLines(), &heroCheatNotes()})
        for (const SubjectNote& n : *src)
            if (key == QLatin1String(n.key) && name == QLatin1String(n.name))
                return QString::fromUtf8(n.text);
    return {};
}

QString sourceToolTip(QStringView control)
{
    static const std::pair<const char*, const char*> tips[] = {
        {"StandGroundPic", "Stand Ground (D)"}, {"AttackGroundPic", "Attack Ground (T)"},
        {"BuildPic", "Build (B)"},              {"RepairPic", "Repair (R)"},
        {"HealPic", "Heal (E)"},                {"ConvertPic", "Convert (C)"},
        {"UnLoadPic", "Unload (L)"},
    };
    for (const auto& [name, text] : tips)
        if (control == QLatin1String(name))
            return QString::fromLatin1(text);
    return {};
}

} // namespace tw::info

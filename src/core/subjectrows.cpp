/*
 * Turns one row of text cells into the ordered control writes for one civilization, and finds rows
 * by key. rowWrites works out the civilization's overrides once, then hands cells and overrides to
 * helpers that append to one list; the row's own operations come last. A caller gets its row from
 * findRow, which indexes the table that rows joins from the family tables. Both keep their results
 * in function-local statics, built per table on first use, so row pointers stay valid while the
 * program runs.
 */
#include "subjectnotation.h"

#include <QHash>

#include <map>

namespace tw::info {

using namespace cells;

namespace {

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Speed and Speed2: a member, its value from the override or the cell.
void speedWrites(Writes& out, const QString& member, const char* cell, const QString* ovr)
{
    if (cell || ovr)
        out.push_back({Write::Member, member, ovr ? *ovr : text(cell)});
}

} // namespace

Writes rowWrites(const SubjectRow& row, const CivContext& ctx)
{
    Writes out;
    out.reserve(40);
    const Overrides o = overridesFor(row, ctx);

    if (row.hotkey)
        out.push_back(tip(QStringLiteral("BuildingPicture"), text(row.hotkey)));
    speedWrites(out, QStringLiteral("ExactSpeed"), row.speed, findOverride(o, "Speed"));
    speedWrites(out, QStringLiteral("ExactSpeed2"), row.speed2, findOverride(o, "Speed2"));
    if (row.prereq || row.notes)
        out.push_back({Write::Text, QStringLiteral("UpgrReq"), upgradeText(row)});
    if (row.pic)
        out.push_back(picture(QStringLiteral("BuildingPicture"), text(row.pic)));
    if (row.techPic)
        out.push_back(picture(QStringLiteral("PictureOfTechnologie"), text(row.techPic)));
    costWrites(out, row.costs, o);
    statWrites(out, row.attack, QStringLiteral("AttackSkill"), findOverride(o, "Attack"), ctx);
    statWrites(out, row.armor, QStringLiteral("Armor"), findOverride(o, "Armor"), ctx);
    // An override replaces the cell and counts as starred. Otherwise a trailing star is cut off
    // and becomes the flag: "500 / 500*" gives "500 / 500" with true, while "200 / 200" passes
    // unchanged with false.
    if (const QString* v = findOverride(o, "HP")) {
        valueWrites(out, QStringLiteral("Health(0)"), *v, true);
    } else if (row.hp) {
        QString hp = text(row.hp);
        const bool star = hp.endsWith(u'*');
        if (star)
            hp.chop(1);
        valueWrites(out, QStringLiteral("Health(0)"), hp, star);
    }
    hp2Writes(out, row.hp2, findOverride(o, "HP2"), ctx);
    statWrites(out, row.los, QStringLiteral("LOS"), findOverride(o, "LOS"), ctx);
    statWrites(out, row.range, QStringLiteral("Range"), findOverride(o, "Range"), ctx);
    if (row.result)
        out.push_back(caption(QStringLiteral("ResultOfTechnologie"), text(row.result)));
    if (row.age)
        out.push_back(caption(QStringLiteral("Age"), text(row.age)));
    if (row.hist) {
        // The prefix "of " is three characters, so "of Juggernaught" looks up the history of
        // Juggernaught. Text in neither form is written as it stands.
        const QString h = text(row.hist);
        QString body;
        if (h == u"own")
            body = subjectHistory(text(row.key));
        else if (h.startsWith(QLatin1String("of ")))
            body = subjectHistory(QStringView(h).mid(3));
        else
            body = h;
        out.push_back({Write::Text, QStringLiteral("MText"), body});
    }
    if (row.time)
        out.push_back({Write::AppendCaption, QStringLiteral("METijdProduction"), text(row.time)});
    // These run after the columns so that an operation such as "hide Range" has the last word over
    // what a cell wrote to the same control.
    for (const char* op : row.other)
        appendOpWrites(out, text(op), ctx);
    return out;
}

// ---------------------------------------------------------------- tables

namespace {

// The row tables each filler reads, from the files that hold them. A family
// of rows added later appends its table here.
std::vector<const std::vector<SubjectRow>*> sourcesOf(RowTable table)
{
    switch (table) {
    case RowTable::UnitChain:
        return {&landUnitRows(), &seaAndSpecialRows()};
    case RowTable::Buildings:
        return {&buildingRows()};
    case RowTable::Ages:
        return {&ageRows()};
    case RowTable::RiseOfRome:
        return {&romeRows()};
    case RowTable::Technologies:
        return {&technologyRows()};
    case RowTable::Towers:
        return {&towerRows()};
    case RowTable::HeroesCheats:
        return {&heroCheatRows()};
    }
    return {};
}

} // namespace

const std::vector<SubjectRow>& rows(RowTable table)
{
    static std::map<RowTable, std::vector<SubjectRow>> joined;
    auto it = joined.find(table);
    if (it == joined.end()) {
        std::vector<SubjectRow> all;
        // Rows are copied in source order, so for UnitChain the land units come before the boats.
        // The finished vector is not changed again, which findRow's pointers depend on.
        for (const auto* src : sourcesOf(table))
            all.insert(all.end(), src->begin(), src->end());
        it = joined.emplace(table, std::move(all)).first;
    }
    return it->second;
}

const SubjectRow* findRow(RowTable table, QStringView key)
{
    static std::map<RowTable, QHash<QString, const SubjectRow*>> index;
    auto it = index.find(table);
    if (it == index.end()) {
        QHash<QString, const SubjectRow*> h;
        for (const SubjectRow& r : rows(table)) {
            const QString k = QString::fromUtf8(r.key);
            // The first row with a key wins; a later duplicate stays in rows() but cannot be found
            // here. Keys match exactly, including case and trailing spaces.
            if (!h.contains(k))
                h.insert(k, &r);
        }
        it = index.emplace(table, std::move(h)).first;
    }
    return it->second.value(key.toString(), nullptr);
}

} // namespace tw::info

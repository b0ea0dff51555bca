#include "subjectrows.h"

#include "errors.h"
#include "infotexts.h"

#include <QHash>

#include <map>

namespace tw::info {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPara = QStringLiteral("\r\n\r\n");
const QString kPiercingTip = QStringLiteral("Piercing Armor.");

Write caption(const QString& target, const QString& value) { return {Write::Caption, target, value}; }
Write visible(const QString& target, bool on)
{
    Write w{Write::Visible, target, {}};
    w.n[0] = on ? 1 : 0;
    return w;
}
Write tip(const QString& target, const QString& value) { return {Write::ToolTip, target, value}; }
Write color9(const QString& target)
{
    Write w{Write::ForeColor, target, {}};
    w.n[0] = 9;
    return w;
}

[[noreturn]] void badNotation()
{
    raiseError(ErrInternal);
}

// ------------------------------------------------------------- overrides

const QStringList& overrideColumns()
{
    static const QStringList cols = {
        QStringLiteral("Food"),   QStringLiteral("Wood"),  QStringLiteral("Gold"), QStringLiteral("Stone"),
        QStringLiteral("Attack"), QStringLiteral("Armor"), QStringLiteral("HP2"),  QStringLiteral("HP"),
        QStringLiteral("LOS"),    QStringLiteral("Range"), QStringLiteral("Speed2"), QStringLiteral("Speed"),
    };
    return cols;
}

using Overrides = std::map<QString, QString>;

// "Col value, Col value" into the map (a piece that starts with no column
// name continues the previous value).
void parseAssignments(QStringView text, Overrides& out)
{
    QString last;
    for (QStringView piece : text.split(u", ")) {
        QString column;
        for (const QString& c : overrideColumns())
            if (piece.startsWith(c + u' ')) {
                column = c;
                break;
            }
        if (column.isEmpty()) {
            if (last.isEmpty())
                badNotation();
            out[last] += QStringLiteral(", ") + piece.toString();
            continue;
        }
        out[column] = piece.mid(column.size() + 1).toString();
        last = column;
    }
}

Overrides overridesFor(const SubjectRow& row, const CivContext& ctx)
{
    Overrides o;
    for (const char* line : row.civ) {
        const QString s = QString::fromUtf8(line);
        const qsizetype colon = s.indexOf(u':');
        if (colon < 0)
            badNotation();
        bool match = false;
        for (QStringView civ : QStringView(s).left(colon).split(u" or "))
            if (ctx.civ == civ.trimmed())
                match = true;
        if (match)
            parseAssignments(QStringView(s).mid(colon + 1).trimmed(), o);
    }
    return o;
}

const QString* find(const Overrides& o, const char* column)
{
    auto it = o.find(QString::fromLatin1(column));
    return it == o.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------- stat cells

struct Stat {
    enum Kind { Fixed, Cond, PlusFlag, PlusR, Macedonian, PA, PAFixed } kind = Fixed;
    QString a, b, plus;
    Tech flag = Tech::Alchemy;
    bool star = false;
};

Stat parseStat(QString s)
{
    Stat st;
    if (s.endsWith(u'*')) {
        st.star = true;
        s.chop(1);
    }
    if (s.startsWith(QLatin1String("PA "))) {
        s = s.mid(3);
        if (s.endsWith(QLatin1String(", no shield part"))) {
            st.kind = Stat::PAFixed;
            s.chop(16);
        } else {
            st.kind = Stat::PA;
        }
        st.a = s;
        return st;
    }
    if (s.endsWith(QLatin1String(", +2 Macedonian"))) {
        st.kind = Stat::Macedonian;
        st.a = s.chopped(15);
        return st;
    }
    if (s.endsWith(QLatin1String(", +R"))) {
        st.kind = Stat::PlusR;
        st.a = s.chopped(4);
        return st;
    }
    if (s.endsWith(QLatin1String("+R"))) {
        st.kind = Stat::PlusR;
        st.a = s.chopped(2);
        return st;
    }
    const qsizetype plus = s.indexOf(QLatin1String(", +"));
    if (plus > 0) {
        QString rest = s.mid(plus + 2);  // "+1 Alchemy" or "+3 if Afterlife"
        const qsizetype sp = rest.indexOf(u' ');
        if (sp < 0)
            badNotation();
        QString flag = rest.mid(sp + 1);
        if (flag.startsWith(QLatin1String("if ")))
            flag = flag.mid(3);
        const auto t = techByName(flag);
        if (!t)
            badNotation();
        st.kind = Stat::PlusFlag;
        st.a = s.left(plus);
        st.plus = rest.left(sp);
        st.flag = *t;
        return st;
    }
    const qsizetype sp = s.indexOf(u' ');
    if (sp > 0) {
        const QString value = s.left(sp);
        const auto t = techByName(QStringView(s).mid(sp + 1));
        const qsizetype slash = value.indexOf(u'/');
        if (t && slash > 0) {
            st.kind = Stat::Cond;
            st.a = value.left(slash);
            st.b = value.mid(slash + 1);
            st.flag = *t;
            return st;
        }
    }
    st.a = s;
    return st;
}

QString imageOf(const QString& label)
{
    if (label == u"AttackSkill")
        return QStringLiteral("AttackImage");
    if (label == u"Armor")
        return QStringLiteral("ArmorImage");
    if (label == u"Range")
        return QStringLiteral("RangeImage");
    return QStringLiteral("LOSImage");
}

void statWrites(Writes& out, const char* cell, const QString& target, const QString* ovr, const CivContext& ctx)
{
    if (!cell) {
        if (ovr) {
            out.push_back(caption(target, *ovr));
            out.push_back(color9(target));
        }
        return;
    }
    const Stat st = parseStat(QString::fromUtf8(cell));
    bool bonus = st.star;
    QString v = st.kind == Stat::Cond ? (ctx.has(st.flag) ? st.a : st.b) : st.a;
    if (ovr) {
        v = *ovr;
        bonus = true;
    }
    switch (st.kind) {
    case Stat::PlusFlag:
        if (ctx.has(st.flag))
            v += st.plus;
        break;
    case Stat::PlusR:
        v += u'+' + QString::number(ctx.Rangelengte);
        break;
    case Stat::Macedonian:
        if (ctx.is(u"Macedonian")) {
            v = QString::number(v.toInt() + 2);
            bonus = true;
        }
        break;
    case Stat::PA:
        if (ctx.Shield != 0)
            v += u'+' + QString::number(ctx.Shield);
        break;
    default:
        break;
    }
    if (st.kind == Stat::PA || st.kind == Stat::PAFixed) {
        const QString image = imageOf(target);
        out.push_back({Write::Picture, image, QStringLiteral("PiercingArmorImage")});
        out.push_back(visible(target, true));
        out.push_back(visible(image, true));
        out.push_back(tip(target, kPiercingTip));
        out.push_back(tip(image, kPiercingTip));
    }
    out.push_back(caption(target, v));
    if (bonus)
        out.push_back(color9(target));
}

// ------------------------------------------------------------- HP2

void hp2Writes(Writes& out, const char* cell, const QString* ovr, const CivContext& ctx)
{
    const QString target = QStringLiteral("Health(1)");
    auto applyOverride = [&] {
        if (!ovr)
            return;
        if (*ovr == u"hidden") {
            out.push_back(visible(target, false));
            return;
        }
        out.push_back(caption(target, *ovr));
        out.push_back(color9(target));
    };
    if (!cell) {
        applyOverride();
        return;
    }
    QString s = QString::fromUtf8(cell);
    bool star = false;
    QString tooltip;
    bool hasTip = false;
    const qsizetype tipAt = s.indexOf(QLatin1String("; tip "));
    if (tipAt >= 0) {
        tooltip = s.mid(tipAt + 6);
        hasTip = true;
        s.truncate(tipAt);
    }
    if (s.endsWith(u'*')) {
        star = true;
        s.chop(1);
    }
    if (s == u"hidden") {
        out.push_back(visible(target, false));
        applyOverride();
        return;
    }
    if (s == u"design") {
        applyOverride();
        return;
    }
    const qsizetype unless = s.indexOf(QLatin1String(", hidden unless "));
    if (unless >= 0) {
        const auto t = techByName(QStringView(s).mid(unless + 16));
        if (!t)
            badNotation();
        if (ovr) {
            out.push_back(caption(target, *ovr));
            out.push_back(color9(target));
        } else {
            if (s.left(unless) != u"design")
                out.push_back(caption(target, s.left(unless)));
            if (star)
                out.push_back(color9(target));
            if (!ctx.has(*t))
                out.push_back(visible(target, false));
        }
        return;
    }
    const qsizetype ifAt = s.indexOf(QLatin1String(" if "));
    if (ifAt >= 0) {
        const auto t = techByName(QStringView(s).mid(ifAt + 4));
        if (!t)
            badNotation();
        if (ctx.has(*t)) {
            out.push_back(caption(target, s.left(ifAt)));
            if (hasTip)
                out.push_back(tip(target, tooltip));
            if (star)
                out.push_back(color9(target));
        } else {
            out.push_back(visible(target, false));
        }
        applyOverride();
        return;
    }
    out.push_back(caption(target, s));
    if (hasTip)
        out.push_back(tip(target, tooltip));
    if (star)
        out.push_back(color9(target));
    applyOverride();
}

// ------------------------------------------------------------- texts

void noteWrites(QString& text, bool& started, const SubjectRow& row)
{
    if (!row.notes)
        return;
    const QString key = QString::fromUtf8(row.key);
    const QString notes = QString::fromUtf8(row.notes);
    for (QStringView item : QStringView(notes).split(u", ")) {
        QString sep = kPara;
        if (item.startsWith(u'+')) {
            sep = kCrLf;
            item = item.mid(1);
        }
        QString para;
        if (item == u"D")
            para = subjectDescription(key);
        else if (item.startsWith(u"D of "))
            para = subjectDescription(item.mid(5));
        else if (item.size() > 2 && item.at(1) == u'-' && item.at(0).isUpper())
            para = familyNote(item);
        else
            para = subjectNote(key, item);
        if (started)
            text += sep;
        text += para;
        started = true;
    }
}

void costWrites(Writes& out, const SubjectRow& row, const Overrides& o)
{
    std::map<QString, QString> base;
    std::vector<QString> order;
    const QString costs = row.costs ? QString::fromUtf8(row.costs) : QString();
    if (row.costs) {
        for (QStringView piece : QStringView(costs).split(u", ")) {
            const qsizetype sp = piece.indexOf(u' ');
            if (sp < 0)
                badNotation();
            const QString name = piece.left(sp).toString();
            base[name] = piece.mid(sp + 1).toString();
            order.push_back(name);
        }
    }
    for (const char* res : {"Food", "Wood", "Gold", "Stone"}) {
        const QString name = QString::fromLatin1(res);
        const QString* ovr = find(o, res);
        auto it = base.find(name);
        if (ovr) {
            out.push_back(caption(name, *ovr));
            out.push_back(color9(name));
        } else if (it != base.end()) {
            QString v = it->second;
            const bool star = v.endsWith(u'*');
            if (star)
                v.chop(1);
            out.push_back(caption(name, v));
            if (star)
                out.push_back(color9(name));
        }
    }
}

// ------------------------------------------------------------- hooks

QHash<QString, Hook>& hooks()
{
    static QHash<QString, Hook> table = [] {
        QHash<QString, Hook> h;
        h.insert(QStringLiteral("FramesHidden"), [](Writes& out, QStringView, const CivContext&) {
            for (const char* f : {"WhatFrame", "AttackFrame", "TextFrame"})
                out.push_back(visible(QString::fromLatin1(f), false));
        });
        h.insert(QStringLiteral("TimeMenuHidden"), [](Writes& out, QStringView, const CivContext&) {
            out.push_back({Write::TimeMenuHidden, QStringLiteral("METijdProduction"), {}});
        });
        h.insert(QStringLiteral("Capacity"), [](Writes& out, QStringView args, const CivContext&) {
            const qsizetype sp = args.indexOf(u' ');
            const QString pic = (sp < 0 ? args : args.left(sp)).toString();
            const QString tooltip = sp < 0 ? QString() : args.mid(sp + 1).toString();
            out.push_back(visible(QStringLiteral("AttackSkill"), true));
            out.push_back(visible(QStringLiteral("AttackImage"), true));
            out.push_back({Write::Picture, QStringLiteral("AttackImage"), pic});
            out.push_back(tip(QStringLiteral("AttackSkill"), tooltip));
            out.push_back(tip(QStringLiteral("AttackImage"), tooltip));
        });
        h.insert(QStringLiteral("TradePictures"), [](Writes& out, QStringView, const CivContext&) {
            const char* trade[][3] = {{"PictureOfTechnologie", "FoodImage", "Trade Food for Gold."},
                                      {"BijPicture(0)", "WoodImage", "Trade Wood For Gold."},
                                      {"BijPicture(1)", "StoneImage", "Trade Stone For Gold."}};
            for (auto& s : trade) {
                const QString target = QString::fromLatin1(s[0]);
                out.push_back(visible(target, true));
                out.push_back({Write::Picture, target, QString::fromLatin1(s[1])});
                out.push_back(tip(target, QString::fromLatin1(s[2])));
            }
        });
        h.insert(QStringLiteral("Hourglass"), [](Writes& out, QStringView, const CivContext&) {
            const QString skill = QStringLiteral("AttackSkill"), image = QStringLiteral("AttackImage");
            out.push_back(visible(skill, true));
            Write off{Write::Offset, skill, {}};
            off.n[0] = -50;
            out.push_back(off);
            out.push_back(caption(skill, QStringLiteral("100%")));
            out.push_back(visible(image, true));
            out.push_back({Write::Picture, image, QStringLiteral("ZandloperImage")});
            out.push_back(tip(skill, {}));
            out.push_back(tip(image, {}));
        });
        auto popDisplay = [](Writes& out, const QString& value, const QString& tooltip) {
            const QString skill = QStringLiteral("AttackSkill"), image = QStringLiteral("AttackImage");
            out.push_back(visible(skill, true));
            out.push_back(visible(image, true));
            out.push_back(caption(skill, value));
            out.push_back({Write::Picture, image, QStringLiteral("PopImage")});
            out.push_back(tip(skill, tooltip));
            out.push_back(tip(image, tooltip));
        };
        h.insert(QStringLiteral("PopulationDisplay"), [popDisplay](Writes& out, QStringView, const CivContext&) {
            popDisplay(out, QStringLiteral("0/4"), QStringLiteral("Result to the population limit."));
        });
        h.insert(QStringLiteral("TransportDisplay"), [popDisplay](Writes& out, QStringView args, const CivContext&) {
            popDisplay(out, args.toString(), QStringLiteral("Transport capacity."));
        });
        // Siegecraft and Alchemy each add one to the attack; Siegecraft adds
        // one to line of sight and range.
        h.insert(QStringLiteral("SlingerStats"), [](Writes& out, QStringView, const CivContext& ctx) {
            const bool siege = ctx.has(Tech::Siegecraft), alchemy = ctx.has(Tech::Alchemy);
            const int reach = siege ? 2 : 1;
            const int attack = 1 + int(siege) + int(alchemy);
            out.push_back(caption(QStringLiteral("AttackSkill"), QStringLiteral("2+%1").arg(attack)));
            out.push_back(caption(QStringLiteral("LOS"), QStringLiteral("5+%1").arg(reach)));
            out.push_back(caption(QStringLiteral("Range"), QStringLiteral("4+%1").arg(reach)));
        });
        // "Chain Mail" stands for the three chain-mail technologies.
        h.insert(QStringLiteral("ChainMailPictures"), [](Writes& out, QStringView, const CivContext&) {
            out.push_back(tip(QStringLiteral("PictureOfTechnologie"), QStringLiteral("Chain Mail Infantry")));
            const char* more[][2] = {{"BijPicture(0)", "T2:112"}, {"BijPicture(1)", "T2:113"}};
            for (auto& m : more) {
                const QString target = QString::fromLatin1(m[0]);
                out.push_back({Write::Picture, target, QString::fromLatin1(m[1])});
                out.push_back(visible(target, true));
            }
        });
        h.insert(QStringLiteral("PiercingArmor"), [](Writes& out, QStringView args, const CivContext& ctx) {
            const QByteArray cell = QByteArrayLiteral("PA ") + args.toUtf8() + QByteArrayLiteral(", no shield part");
            statWrites(out, cell.constData(), QStringLiteral("Range"), nullptr, ctx);
        });
        return h;
    }();
    return table;
}

// "a,b,c" into ints.
void numbers(QStringView s, int* n, int count)
{
    const auto parts = s.split(u',');
    if (parts.size() != count)
        badNotation();
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            badNotation();
    }
}

// "T = text" into the target and text ("T =" gives an empty text).
std::pair<QString, QString> assignment(QStringView rest)
{
    const qsizetype eq = rest.indexOf(u" =");
    if (eq < 0)
        badNotation();
    QStringView value = rest.mid(eq + 2);
    if (value.startsWith(u' '))
        value = value.mid(1);
    return {rest.left(eq).toString(), value.toString()};
}

// ------------------------------------------------------------- content

template <class T>
const T* findIn(const std::vector<T>& v, QStringView key)
{
    for (const T& t : v)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

const SubjectText* textOf(QStringView key)
{
    for (const auto* src : {&landUnitTexts(), &seaAndSpecialTexts(), &buildingTexts(), &technologyTexts(),
                            &romeAndAgeTexts()})
        if (const SubjectText* t = findIn(*src, key))
            return t;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- public

void appendOpWrites(Writes& out, QStringView op, const CivContext& ctx)
{
    const qsizetype sp = op.indexOf(u' ');
    const QStringView verb = sp < 0 ? op : op.left(sp);
    const QStringView rest = sp < 0 ? QStringView() : op.mid(sp + 1);
    if (verb == u"hide" || verb == u"show") {
        out.push_back(visible(rest.toString(), verb == u"show"));
    } else if (verb == u"copy" || verb == u"picture") {
        const qsizetype arrow = rest.indexOf(u" -> ");
        if (arrow < 0)
            badNotation();
        out.push_back({verb == u"copy" ? Write::CopyPicture : Write::Picture, rest.mid(arrow + 4).toString(),
                       rest.left(arrow).toString()});
    } else if (verb == u"tip") {
        auto [t, v] = assignment(rest);
        out.push_back(tip(t, v));
    } else if (verb == u"caption") {
        auto [t, v] = assignment(rest);
        out.push_back(caption(t, v));
    } else if (verb == u"member") {
        auto [t, v] = assignment(rest);
        out.push_back({Write::Member, t, v});
    } else if (verb == u"color") {
        auto [t, v] = assignment(rest);
        Write w{Write::ForeColor, t, {}};
        w.n[0] = v.toInt();
        out.push_back(w);
    } else if (verb == u"cursor") {
        const qsizetype s2 = rest.lastIndexOf(u' ');
        if (s2 < 0)
            badNotation();
        out.push_back({Write::Cursor, rest.left(s2).toString(), rest.mid(s2 + 1).toString()});
    } else if (verb == u"offset" || verb == u"place") {
        const qsizetype s2 = rest.indexOf(u' ');
        if (s2 < 0)
            badNotation();
        Write w{verb == u"offset" ? Write::Offset : Write::Geometry, rest.left(s2).toString(), {}};
        numbers(rest.mid(s2 + 1), w.n, verb == u"offset" ? 2 : 4);
        out.push_back(w);
    } else if (verb == u"untick") {
        out.push_back({Write::Untick, rest.toString(), {}});
    } else if (verb == u"left") {
        Write w{Write::WindowLeft, QStringLiteral("InfoForm"), {}};
        numbers(rest, w.n, 1);
        out.push_back(w);
    } else if (verb == u"open") {
        out.push_back({Write::OpenForm, rest.toString(), rest.toString()});
    } else {
        auto it = hooks().constFind(verb.toString());
        if (it == hooks().constEnd())
            badNotation();
        it.value()(out, rest, ctx);
    }
}

Writes opWrites(const std::vector<const char*>& ops, const CivContext& ctx)
{
    Writes out;
    for (const char* op : ops)
        appendOpWrites(out, QString::fromUtf8(op), ctx);
    return out;
}

void registerHook(const QString& name, Hook hook)
{
    hooks().insert(name, std::move(hook));
}

QStringList hookNames()
{
    QStringList names = hooks().keys();
    names.sort();
    return names;
}

Writes rowWrites(const SubjectRow& row, const CivContext& ctx)
{
    Writes out;
    out.reserve(40);
    const Overrides o = overridesFor(row, ctx);
    auto text = [](const char* s) { return QString::fromUtf8(s); };

    if (row.hotkey)
        out.push_back(tip(QStringLiteral("BuildingPicture"), text(row.hotkey)));
    if (row.speed || find(o, "Speed")) {
        const QString* v = find(o, "Speed");
        out.push_back({Write::Member, QStringLiteral("ExactSpeed"), v ? *v : text(row.speed)});
    }
    if (row.speed2 || find(o, "Speed2")) {
        const QString* v = find(o, "Speed2");
        out.push_back({Write::Member, QStringLiteral("ExactSpeed2"), v ? *v : text(row.speed2)});
    }
    if (row.prereq || row.notes) {
        QString t;
        bool started = false;
        if (row.prereq) {
            t = text(row.prereq);
            started = true;
        }
        noteWrites(t, started, row);
        out.push_back({Write::Text, QStringLiteral("UpgrReq"), t});
    }
    if (row.pic)
        out.push_back({Write::Picture, QStringLiteral("BuildingPicture"), text(row.pic)});
    if (row.techPic)
        out.push_back({Write::Picture, QStringLiteral("PictureOfTechnologie"), text(row.techPic)});
    costWrites(out, row, o);
    statWrites(out, row.attack, QStringLiteral("AttackSkill"), find(o, "Attack"), ctx);
    statWrites(out, row.armor, QStringLiteral("Armor"), find(o, "Armor"), ctx);
    if (row.hp || find(o, "HP")) {
        const QString* v = find(o, "HP");
        QString hp = v ? *v : text(row.hp);
        const bool star = !v && hp.endsWith(u'*');
        if (star)
            hp.chop(1);
        out.push_back(caption(QStringLiteral("Health(0)"), hp));
        if (v || star)
            out.push_back(color9(QStringLiteral("Health(0)")));
    }
    hp2Writes(out, row.hp2, find(o, "HP2"), ctx);
    statWrites(out, row.los, QStringLiteral("LOS"), find(o, "LOS"), ctx);
    statWrites(out, row.range, QStringLiteral("Range"), find(o, "Range"), ctx);
    if (row.result)
        out.push_back(caption(QStringLiteral("ResultOfTechnologie"), text(row.result)));
    if (row.age)
        out.push_back(caption(QStringLiteral("Age"), text(row.age)));
    if (row.hist) {
        const QString h = text(row.hist);
        QString body;
        if (h == u"own")
            body = subjectHistory(QString::fromUtf8(row.key));
        else if (h.startsWith(QLatin1String("of ")))
            body = subjectHistory(QStringView(h).mid(3));
        else
            body = h;
        out.push_back({Write::Text, QStringLiteral("MText"), body});
    }
    if (row.time)
        out.push_back({Write::AppendCaption, QStringLiteral("METijdProduction"), text(row.time)});
    for (const char* op : row.other)
        appendOpWrites(out, QString::fromUtf8(op), ctx);
    return out;
}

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
            if (!h.contains(k))
                h.insert(k, &r);
        }
        it = index.emplace(table, std::move(h)).first;
    }
    return it->second.value(key.toString(), nullptr);
}

// ---------------------------------------------------------------- page model

PageField* PageModel::find(const QString& control)
{
    for (auto& [name, field] : fields)
        if (name == control)
            return &field;
    return nullptr;
}

const PageField* PageModel::find(const QString& control) const
{
    for (const auto& [name, field] : fields)
        if (name == control)
            return &field;
    return nullptr;
}

PageField& PageModel::at(const QString& control)
{
    if (PageField* f = find(control))
        return *f;
    fields.emplace_back(control, PageField{});
    return fields.back().second;
}

void applyToModel(PageModel& page, const Writes& writes)
{
    for (const Write& w : writes) {
        switch (w.kind) {
        case Write::Caption:
            page.at(w.target).caption = w.value;
            break;
        case Write::AppendCaption:
            page.at(w.target).caption += w.value;
            break;
        case Write::Text:
            page.at(w.target).text = w.value;
            break;
        case Write::Visible:
            page.at(w.target).visible = w.n[0];
            break;
        case Write::ToolTip:
            page.at(w.target).tooltip = w.value;
            break;
        case Write::Picture:
            page.at(w.target).picture = w.value;
            break;
        case Write::CopyPicture: {
            QString t = sourceToolTip(w.value);
            if (const PageField* src = page.find(w.value); src && !src->tooltip.isEmpty())
                t = src->tooltip;
            PageField& f = page.at(w.target);
            f.picture = w.value;
            f.tooltip = t;
            break;
        }
        case Write::ForeColor:
            page.at(w.target).color = w.n[0];
            break;
        case Write::Member:
            if (w.target == u"ExactSpeed")
                page.members[0] = w.value;
            else if (w.target == u"ExactSpeed2")
                page.members[1] = w.value;
            else if (w.target == u"MoreInfLijn")
                page.members[2] = w.value;
            break;
        case Write::TimeMenuHidden:
            page.at(w.target).visible = 0;
            break;
        default:
            break;
        }
    }
}

} // namespace tw::info

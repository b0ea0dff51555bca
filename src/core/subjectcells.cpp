/*
 * Turns the text cells of a subject row into writes, records that each name a control and the
 * change to make to it. overridesFor collects the row's values for the current civilization,
 * findOverride gives the pointer that statWrites and hp2Writes take, and costWrites reads the
 * whole map. No control is touched here: the writes are appended to the caller's list, and some
 * later ones rely on coming after earlier ones. Text that breaks the notation ends in badNotation,
 * which does not return.
 */
#include "subjectnotation.h"

#include "errors.h"

namespace tw::info::cells {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPara = QStringLiteral("\r\n\r\n");
const QString kPiercingTip = QStringLiteral("Piercing Armor.");

// The lookup adds a space to each name, so "Speed" does not match a piece starting with "Speed2",
// whatever the order here. A column missing from this list is not recognised: its piece is joined
// to the value before it, or rejected when it comes first.
const QStringList& overrideColumns()
{
    static const QStringList cols = {
        QStringLiteral("Food"),   QStringLiteral("Wood"),  QStringLiteral("Gold"), QStringLiteral("Stone"),
        QStringLiteral("Attack"), QStringLiteral("Armor"), QStringLiteral("HP2"),  QStringLiteral("HP"),
        QStringLiteral("LOS"),    QStringLiteral("Range"), QStringLiteral("Speed2"), QStringLiteral("Speed"),
    };
    return cols;
}

// "Col value, Col value" into the map (a piece that starts with no column
// name continues the previous value).
void parseAssignments(QStringView text, Overrides& out)
{
    // Example: "Attack 4, x, LOS 5" splits into "Attack 4", "x" and "LOS 5". The second piece has
    // no column, so Attack becomes "4, x" and LOS becomes "5".
    QString last;
    for (QStringView piece : text.split(u", ")) {
        QString column;
        for (const QString& c : overrideColumns())
            if (piece.startsWith(c + u' ')) {
                column = c;
                break;
            }
        if (column.isEmpty()) {
            // last starts empty on each call, so a line cannot continue a value from the line
            // before it.
            if (last.isEmpty())
                badNotation();
            // The split removed the comma and the space, so they are put back.
            out[last] += QStringLiteral(", ") + piece.toString();
            continue;
        }
        // This replaces any earlier value, so when two lines fit the civilization, the later one
        // wins for a column they share.
        out[column] = piece.mid(column.size() + 1).toString();
        last = column;
    }
}

// A trailing "*" marks a value drawn in colour 9 for every civilization.
bool chopStar(QString& s)
{
    if (!s.endsWith(u'*'))
        return false;
    s.chop(1);
    return true;
}

// One parsed stat cell. a is the base value; b is the value without the tech and is filled for
// Cond alone, plus for PlusFlag alone. flag counts in just those two kinds; elsewhere its starting
// value is a filler that statWrites does not read.
struct Stat {
    enum Kind { Fixed, Cond, PlusFlag, PlusR, Macedonian, PA, PAFixed } kind = Fixed;
    QString a, b, plus;
    Tech flag = Tech::Alchemy;
    bool star = false;
};

// The first form that fits returns, so the order matters. The general ", +" form comes after the
// special endings because it would look up "Macedonian" as a tech and reject ", +R" for having no
// space. Text that fits no form is kept whole as a fixed value.
Stat parseStat(QString s)
{
    Stat st;
    // The star is the last character of the cell, so it must go before the endings below can
    // match.
    st.star = chopStar(s);
    if (s.startsWith(QLatin1String("PA "))) {
        s = s.mid(3);
        if (s.endsWith(QLatin1String(", no shield part"))) {
            st.kind = Stat::PAFixed;
            // The ending is 16 characters long: "PA 1, no shield part" leaves "1".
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
    // Tested before the plain "+R", which would match too and leave a comma and a space on the
    // value.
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
    // Example: "4, +1 Alchemy" has plus = 1, so rest is "+1 Alchemy", the base is "4" and the part
    // to add is "+1", sign included.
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
    // "5/3 Alchemy" gives "5" with the tech and "3" without it. Without a slash or a known tech
    // name the text falls through to a fixed value and raises no error.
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

// The picture control that goes with a stat label. Every label not tested here gets LOSImage, so a
// new stat label needs its own case.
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

// The tech name must run from at to the end of s, since everything from there on is looked up.
Tech flagAfter(QStringView s, qsizetype at)
{
    const auto t = techByName(s.mid(at));
    if (!t)
        badNotation();
    return *t;
}

} // namespace

Write caption(const QString& target, const QString& value) { return {Write::Caption, target, value}; }
Write tip(const QString& target, const QString& value) { return {Write::ToolTip, target, value}; }
Write picture(const QString& target, const QString& source) { return {Write::Picture, target, source}; }

Write visible(const QString& target, bool on)
{
    // The state travels in the number slot n[0]; the text stays empty.
    Write w{Write::Visible, target, {}};
    w.n[0] = on ? 1 : 0;
    return w;
}

Write color9(const QString& target)
{
    Write w{Write::ForeColor, target, {}};
    w.n[0] = 9;
    return w;
}

void valueWrites(Writes& out, const QString& target, const QString& value, bool bonus)
{
    // A value that is no bonus makes no colour write, so nothing here sets a label back to its
    // normal colour.
    out.push_back(caption(target, value));
    if (bonus)
        out.push_back(color9(target));
}

// Callers go on as if their check had passed, so raiseError must not return.
void badNotation()
{
    raiseError(ErrInternal);
}

// ------------------------------------------------------------- overrides

Overrides overridesFor(const SubjectRow& row, const CivContext& ctx)
{
    Overrides o;
    for (const char* line : row.civ) {
        const QString s = QString::fromUtf8(line);
        const qsizetype colon = s.indexOf(u':');
        // The first colon ends the list of civilizations, so values may contain colons themselves.
        // "A or B: HP 50" sets HP to "50" for A and for B.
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

// The pointer leads into the map and is good while that entry lives. nullptr means no override,
// which differs from an override with empty text.
const QString* findOverride(const Overrides& o, const char* column)
{
    auto it = o.find(QString::fromLatin1(column));
    return it == o.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------- stat cells

void statWrites(Writes& out, const char* cell, const QString& target, const QString* ovr, const CivContext& ctx)
{
    // Without a cell the label is left alone unless the civilization has its own value.
    if (!cell) {
        if (ovr)
            valueWrites(out, target, *ovr, true);
        return;
    }
    const Stat st = parseStat(QString::fromUtf8(cell));
    bool bonus = st.star;
    QString v = st.kind == Stat::Cond ? (ctx.has(st.flag) ? st.a : st.b) : st.a;
    // An override replaces the base value, not what the switch adds: "4, +1 Alchemy" with override
    // "6" shows "6+1" once the tech is there, in the bonus colour.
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
        // Added even when it is 0, unlike the shield part below.
        v += u'+' + QString::number(ctx.Rangelengte);
        break;
    case Stat::Macedonian:
        if (ctx.is(u"Macedonian")) {
            // Adds up instead of appending: "3" becomes "5". The base must be a plain whole
            // number, as toInt gives 0 for other text.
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
    // Piercing armor borrows the label and picture of another stat, so both are shown and given
    // its picture and tooltip before the value goes in.
    if (st.kind == Stat::PA || st.kind == Stat::PAFixed) {
        const QString image = imageOf(target);
        out.push_back(picture(image, QStringLiteral("PiercingArmorImage")));
        out.push_back(visible(target, true));
        out.push_back(visible(image, true));
        out.push_back(tip(target, kPiercingTip));
        out.push_back(tip(image, kPiercingTip));
    }
    valueWrites(out, target, v, bonus);
}

// ------------------------------------------------------------- HP2

void hp2Writes(Writes& out, const char* cell, const QString* ovr, const CivContext& ctx)
{
    const QString target = QStringLiteral("Health(1)");
    // An override after the cell: "hidden" hides the label, a value replaces the caption.
    auto overrideWrites = [&] {
        if (!ovr)
            return;
        if (*ovr == u"hidden")
            out.push_back(visible(target, false));
        else
            valueWrites(out, target, *ovr, true);
    };
    if (!cell) {
        overrideWrites();
        return;
    }
    QString s = QString::fromUtf8(cell);
    QString tooltip;
    bool hasTip = false;
    // The tooltip is cut off first, so that a star or an " if " inside it is not read as notation.
    // The star of the value therefore stands before "; tip ".
    const qsizetype tipAt = s.indexOf(QLatin1String("; tip "));
    if (tipAt >= 0) {
        tooltip = s.mid(tipAt + 6);
        hasTip = true;
        s.truncate(tipAt);
    }
    const bool star = chopStar(s);
    // A shown value: its caption, its tooltip, then colour 9 when starred.
    auto shown = [&](const QString& value) {
        out.push_back(caption(target, value));
        if (hasTip)
            out.push_back(tip(target, tooltip));
        if (star)
            out.push_back(color9(target));
    };

    // Example: "50, hidden unless Alchemy" has unless = 2, and the searched text is 16 long, so
    // the tech name starts at 18. For " if " the step is 4.
    const qsizetype unless = s.indexOf(QLatin1String(", hidden unless "));
    const qsizetype ifAt = s.indexOf(QLatin1String(" if "));
    // "hidden" hides the label, while "design" makes no write and leaves it as it stands; an
    // override may still follow either one.
    if (s == u"hidden") {
        out.push_back(visible(target, false));
    } else if (s == u"design") {
    } else if (unless >= 0) {
        // An override takes the value's place and keeps the label visible.
        const Tech flag = flagAfter(s, unless + 16);
        if (ovr) {
            valueWrites(out, target, *ovr, true);
        } else {
            if (s.left(unless) != u"design")
                out.push_back(caption(target, s.left(unless)));
            if (star)
                out.push_back(color9(target));
            // With the tech present nothing shows the label, so it must be visible already.
            if (!ctx.has(flag))
                out.push_back(visible(target, false));
        }
        // The override was dealt with above; going on to overrideWrites would write it twice.
        return;
    } else if (ifAt >= 0) {
        if (ctx.has(flagAfter(s, ifAt + 4)))
            shown(s.left(ifAt));
        else
            out.push_back(visible(target, false));
    } else {
        shown(s);
    }
    // Comes after the cell's own writes, so that the override has the last word when they are
    // applied in order.
    overrideWrites();
}

// ------------------------------------------------------------- costs, texts

void costWrites(Writes& out, const char* costs, const Overrides& o)
{
    // "Food 50, Gold 20*" gives Food "50" and Gold "20*"; the star is taken off when the value is
    // written. A resource named twice keeps its last value.
    std::map<QString, QString> base;
    if (costs) {
        const QString text = QString::fromUtf8(costs);
        for (QStringView piece : QStringView(text).split(u", ")) {
            const qsizetype sp = piece.indexOf(u' ');
            if (sp < 0)
                badNotation();
            base[piece.left(sp).toString()] = piece.mid(sp + 1).toString();
        }
    }
    // The writes follow this order, not that of the cell. A resource in neither the cell nor the
    // overrides gets no write, and other names in the cell are passed over.
    for (const char* res : {"Food", "Wood", "Gold", "Stone"}) {
        const QString name = QString::fromLatin1(res);
        if (const QString* ovr = findOverride(o, res)) {
            valueWrites(out, name, *ovr, true);
        } else if (auto it = base.find(name); it != base.end()) {
            QString v = it->second;
            const bool star = chopStar(v);
            valueWrites(out, name, v, star);
        }
    }
}

QString upgradeText(const SubjectRow& row)
{
    QString text = row.prereq ? QString::fromUtf8(row.prereq) : QString();
    // Tells whether a separator is due before the next paragraph. It goes by the presence of a
    // prereq, so even an empty one counts as a start.
    bool started = row.prereq != nullptr;
    if (!row.notes)
        return text;
    const QString key = QString::fromUtf8(row.key);
    const QString notes = QString::fromUtf8(row.notes);
    for (QStringView item : QStringView(notes).split(u", ")) {
        QString sep = kPara;
        // A leading "+" puts the paragraph on the next line instead of after a blank one.
        if (item.startsWith(u'+')) {
            sep = kCrLf;
            item = item.mid(1);
        }
        QString para;
        // "D" is the row's own description and "D of X" that of X. A capital followed by a dash
        // names a family note; anything else is a note of this row.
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
        // A note that is not found adds no text, but its separator stays.
        text += para;
        started = true;
    }
    return text;
}

} // namespace tw::info::cells

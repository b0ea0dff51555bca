/*
 * Reads the operations of a subject row, one line of text each, and appends the writes they stand
 * for. The first word is the verb and the rest its arguments; a verb not known here is looked up
 * among the hooks, and one found nowhere is an internal error. opWrites runs a list of operations
 * in order, so their writes come out in that order too.
 */
#include "subjectnotation.h"

namespace tw::info {

using namespace cells;

namespace {

// "a,b,c" into ints.
void numbers(QStringView s, int* n, int count)
{
    // n must have room for count values. Spaces around a number are allowed, but a missing or
    // extra number is an error.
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
    // The first " =" splits, so the value may hold another one: "T = a = b" gives "T" and "a = b".
    // One space after the sign is dropped; further ones belong to the value.
    const qsizetype eq = rest.indexOf(u" =");
    if (eq < 0)
        badNotation();
    QStringView value = rest.mid(eq + 2);
    if (value.startsWith(u' '))
        value = value.mid(1);
    return {rest.left(eq).toString(), value.toString()};
}

} // namespace

void appendOpWrites(Writes& out, QStringView op, const CivContext& ctx)
{
    const qsizetype sp = op.indexOf(u' ');
    const QStringView verb = sp < 0 ? op : op.left(sp);
    const QStringView rest = sp < 0 ? QStringView() : op.mid(sp + 1);
    if (verb == u"hide" || verb == u"show") {
        out.push_back(visible(rest.toString(), verb == u"show"));
    } else if (verb == u"copy" || verb == u"picture") {
        // The source stands on the left: "copy A -> B" has arrow = 1, so the target is "B" and the
        // text is "A".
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
        // Splits at the last space, so the target may contain spaces but the cursor name may not.
        const qsizetype s2 = rest.lastIndexOf(u' ');
        if (s2 < 0)
            badNotation();
        out.push_back({Write::Cursor, rest.left(s2).toString(), rest.mid(s2 + 1).toString()});
    } else if (verb == u"offset" || verb == u"place") {
        // Splits at the first space, the other way round from cursor, so the numbers may have
        // spaces after their commas.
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
        // Hooks come last, so one registered under the name of a verb above is not reached from
        // here.
        const Hook* hook = findHook(verb);
        if (!hook)
            badNotation();
        (*hook)(out, rest, ctx);
    }
}

Writes opWrites(const std::vector<const char*>& ops, const CivContext& ctx)
{
    Writes out;
    for (const char* op : ops)
        appendOpWrites(out, QString::fromUtf8(op), ctx);
    return out;
}

} // namespace tw::info

/*
 * Splits the bytes of the options file into fields, interprets the second and third as settings,
 * and builds the bytes to write back. Reading goes from readOptionFields() to interpretOptions(),
 * which cuts the value out of each line by position and not by its key. The writer must therefore
 * keep the exact key text and spacing that those positions assume.
 */
#include "optionsfile.h"

#include "textcodec.h"

namespace tw {

QStringList readOptionFields(const QByteArray& bytes, int maxFields)
{
    const QString text = decode1252(bytes.left(kOptionsReadLimit));
    QStringList fields;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto atLineEnd = [&](qsizetype k) { return text.at(k) == u'\r' || text.at(k) == u'\n'; };
    auto skipLineEnd = [&]() {
        if (i < n && text.at(i) == u'\r') {
            ++i;
            if (i < n && text.at(i) == u'\n')
                ++i;
        } else if (i < n && text.at(i) == u'\n') {
            ++i;
        }
    };
    // An empty field still counts: "a,,b" gives "a", "" and "b". A comma that ends the input adds
    // no empty field after it.
    while (i < n && fields.size() < maxFields) {
        while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
            ++i;
        QString field;
        if (i < n && text.at(i) == u'"') {
            ++i;
            // A quoted field may hold commas, but a missing closing quote ends it at the line end.
            while (i < n && text.at(i) != u'"' && !atLineEnd(i))
                field.append(text.at(i++));
            if (i < n && text.at(i) == u'"')
                ++i;
            // Whatever follows the closing quote up to the delimiter is dropped.
            while (i < n && text.at(i) != u',' && !atLineEnd(i))
                ++i;
        } else {
            while (i < n && text.at(i) != u',' && !atLineEnd(i))
                field.append(text.at(i++));
        }
        fields.append(field);
        if (i < n && text.at(i) == u',')
            ++i;
        else
            skipLineEnd();
    }
    return fields;
}

QString showLoginValue(const QString& line2)
{
    // "ShowLogin = " is 12 characters long, so "ShowLogin = True" leaves "True".
    return line2.mid(12);
}

QString multipleCursorsValue(const QString& line3)
{
    return line3.mid(18);
}

std::optional<bool> truthValue(const QString& value)
{
    const QString v = value.trimmed();
    if (v.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = v.toDouble(&isNumber);
    // Any nonzero number is true: "-1" gives true, "0.0" false.
    if (isNumber)
        return number != 0.0;
    return std::nullopt;
}

CursorsSetting cursorsSetting(const QString& value)
{
    // Compared untrimmed, unlike truthValue(): "TRUE " with a trailing space is Irregular.
    if (value.compare(u"TRUE", Qt::CaseInsensitive) == 0)
        return CursorsSetting::On;
    if (value.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        return CursorsSetting::Off;
    return CursorsSetting::Irregular;
}

OptionsRead interpretOptions(const QStringList& fields)
{
    // Field 0 is the comment line; a comma added to that comment would shift both settings by one
    // field.
    OptionsRead read;
    if (fields.size() >= 2)
        read.showLogin = truthValue(showLoginValue(fields.at(1))).value_or(true);
    if (fields.size() >= 3)
        read.cursors = cursorsSetting(multipleCursorsValue(fields.at(2)));
    return read;
}

QByteArray optionsFileBytes(bool showLogin, bool multipleCursors)
{
    const QString text = kOptionsComment + QStringLiteral("\r\n")
        + (showLogin ? QStringLiteral("ShowLogin = True") : QStringLiteral("ShowLogin = False")) + QStringLiteral("\r\n")
        + (multipleCursors ? QStringLiteral("MultipleCursors = True") : QStringLiteral("MultipleCursors = False"))
        + QStringLiteral("\r\n");
    return encode1252(text);
}

QByteArray defaultOptionsFileBytes()
{
    return optionsFileBytes(true, true);
}

} // namespace tw

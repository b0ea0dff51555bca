/*
 * Turns the bytes of an article file into a StrategyArticle, or throws ArticleFormatError at the
 * first fault. The parser splits the bytes into lines, decodes each one and hands it to the title,
 * piece or picture handler according to how it starts. Those handlers strip the closing '|', check
 * the remaining text character by character and store the result in the article being built. The
 * title must come first, then at least one piece, then at most one picture.
 */
#include "articleformat.h"

#include "textcodec.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

namespace tw {

// what_ is filled from text(), which reads the other three members, so they must be declared
// before what_ in the class: members are initialized in declaration order.
ArticleFormatError::ArticleFormatError(QString source, int line, QString message)
    : source_(std::move(source)), line_(line), message_(std::move(message)), what_(text().toUtf8())
{
}

QString ArticleFormatError::text() const
{
    if (line_ > 0)
        return QStringLiteral("%1:%2: %3").arg(source_).arg(line_).arg(message_);
    return QStringLiteral("%1: %2").arg(source_, message_);
}

// The marker names that checkText accepts besides folder; its error message lists them in this
// order.
const QStringList& contentMarkerKinds()
{
    static const QStringList kinds = {
        QStringLiteral("paragraph"), QStringLiteral("line"),  QStringLiteral("heading"),
        QStringLiteral("credit"),    QStringLiteral("quote"), QStringLiteral("signoff"),
    };
    return kinds;
}

namespace {

// The characters that Windows-1252 places at 0x80 to 0x9F.
const std::array<bool, 0x10000>& extra1252()
{
    // Indexed by the UTF-16 code unit itself and filled once, on first use, so a later lookup is a
    // single array read.
    static const std::array<bool, 0x10000> table = [] {
        std::array<bool, 0x10000> t{};
        for (int b = 0x80; b <= 0x9F; ++b) {
            bool ok = false;
            const QString s = decode1252(QByteArray(1, char(b)), &ok);
            // Byte 0x80 decodes to the euro sign and marks U+20AC. A byte that fails to decode, or
            // comes back as a control code up to U+009F, marks nothing.
            if (ok && s.size() == 1 && s.at(0).unicode() > 0x9F)
                t[s.at(0).unicode()] = true;
        }
        return t;
    }();
    return table;
}

} // namespace

bool printable1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x20 && u <= 0x7E)
        return true;
    if (u >= 0xA0 && u <= 0xFF)
        return true;
    // The first test turns away the control codes that passed neither range above. The table
    // covers every char16_t value, so the index cannot run past its end.
    return u > 0xFF && extra1252()[u];
}

namespace {

// Parses one article and is used once, since run moves the finished article out.
class Parser {
public:
    Parser(const QString& source) : source_(source) { article_.source = source; }

    StrategyArticle run(const QByteArray& bytes);

private:
    // Being noreturn, it can end a function that must return a value, as closedText does. The line
    // reported is whatever lineNo_ holds at the time.
    [[noreturn]] void fail(const QString& message) const { throw ArticleFormatError(source_, lineNo_, message); }

    struct Checked {
        // The text without a {{folder}} marker, but with content markers left in as written.
        // folderAt is the position in this text where the folder belongs, or -1 for none.
        QString text;
        qsizetype folderAt = -1;
        bool unwritten = false;
    };
    // offset: where the text starts in its line, for the columns of messages.
    Checked checkText(QStringView raw, qsizetype offset, bool allowFolder, const char* what) const;
    QStringView closedText(QStringView rest, const char* what) const;

    void title(QStringView line);
    void piece(QStringView line);
    void picture(QStringView line);

    QString source_;
    int lineNo_ = 0;
    StrategyArticle article_;
    // A flag of its own, because 'T |' is accepted as an empty title and empty text could not show
    // that the line was seen.
    bool haveTitle_ = false;
};

QString describe(QChar c)
{
    return QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
}

QStringView Parser::closedText(QStringView rest, const char* what) const
{
    // Only the last '|' is removed, so earlier ones are text: "a | b |" gives "a | b ". The result
    // is a view into the caller's line and must not outlive it.
    if (rest.endsWith(u'|'))
        return rest.chopped(1);
    if (!rest.isEmpty() && rest.back().isSpace() && rest.trimmed().endsWith(u'|'))
        fail(QStringLiteral("%1 ends in spaces after its closing '|': remove them (spaces that belong to the text go before the '|')").arg(QLatin1String(what)));
    fail(QStringLiteral("%1 must end with a closing '|' (it keeps spaces at the end of the text visible)").arg(QLatin1String(what)));
}

Parser::Checked Parser::checkText(QStringView raw, qsizetype offset, bool allowFolder, const char* what) const
{
    Checked out;
    // Columns count from 1 in the whole line. In "|| a", a tab and "b|", the text starts at offset
    // 3 and the tab is at index 1, so column 5 is reported.
    auto column = [offset](qsizetype i) { return offset + i + 1; };
    out.text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == u'\t')
            fail(QStringLiteral("tab character at column %1: align with spaces").arg(column(i)));
        if (!printable1252(c)) {
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                fail(QStringLiteral("control character %1 at column %2").arg(describe(c)).arg(column(i)));
            fail(QStringLiteral("character '%1' (%2) at column %3 has no Windows-1252 form")
                     .arg(c.isSurrogate() ? QStringLiteral("?") : QString(c), describe(c))
                     .arg(column(i)));
        }
        // Valid markers are skipped whole further down, so a '}}' met here has no opening. A
        // single brace is ordinary text.
        if (c == u'}' && i + 1 < raw.size() && raw.at(i + 1) == u'}')
            fail(QStringLiteral("'}}' at column %1 closes no marker").arg(column(i)));
        if (c == u'{' && i + 1 < raw.size() && raw.at(i + 1) == u'{') {
            const qsizetype end = raw.indexOf(u"}}", i + 2);
            if (end < 0)
                fail(QStringLiteral("marker '{{' at column %1 is not closed with '}}'").arg(column(i)));
            const QStringView inner = raw.mid(i + 2, end - i - 2);
            const qsizetype colon = inner.indexOf(u':');
            const QStringView name = colon < 0 ? inner : inner.left(colon);
            // With a note after a colon, folder does not match here and is rejected below as an
            // unknown marker.
            if (name == u"folder" && colon < 0) {
                if (!allowFolder)
                    fail(QStringLiteral("{{folder}} may stand only in a piece"));
                if (out.folderAt >= 0)
                    fail(QStringLiteral("{{folder}} stands twice in one piece"));
                // Measured in the output, not in the raw text: "Open {{folder}} now" gives "Open
                // now" with folderAt 5.
                out.folderAt = out.text.size();
                // Stops on the second closing brace; the loop's own increment then moves to the
                // character after the marker.
                i = end + 1;
                continue;
            }
            if (!contentMarkerKinds().contains(name.toString()))
                fail(QStringLiteral("unknown marker '{{%1}}' at column %2: use {{folder}} or one of {{%3}}, optionally with a note after a colon")
                         .arg(inner.toString())
                         .arg(column(i))
                         .arg(contentMarkerKinds().join(QStringLiteral("}}, {{"))));
            for (qsizetype k = i + 2; k < end; ++k)
                if (!printable1252(raw.at(k)))
                    fail(QStringLiteral("character %1 at column %2 inside a marker").arg(describe(raw.at(k))).arg(column(k)));
            out.unwritten = true;
            out.text += raw.mid(i, end + 2 - i);
            i = end + 1;
            continue;
        }
        out.text += c;
    }
    if (out.text.size() > kMaxPieceLength)
        fail(QStringLiteral("the %1 has %2 characters, at most %3 are allowed: split it into pieces joined with '+'")
                 .arg(QLatin1String(what))
                 .arg(out.text.size())
                 .arg(kMaxPieceLength));
    // Tested after the loop because the two markers can come in either order.
    if (out.unwritten && out.folderAt >= 0)
        fail(QStringLiteral("a piece that holds {{folder}} is fixed text and cannot hold a content marker"));
    return out;
}

void Parser::title(QStringView line)
{
    if (haveTitle_)
        fail(QStringLiteral("second title line: an article has one 'T ...|' line"));
    if (!article_.pieces.empty())
        fail(QStringLiteral("the title line must come before the pieces"));
    const Checked c = checkText(closedText(line.mid(2), "title line"), 2, false, "title line");
    article_.titleLine = c.text;
    article_.titleUnwritten = c.unwritten;
    article_.titleLineNumber = lineNo_;
    haveTitle_ = true;
}

void Parser::piece(QStringView line)
{
    if (!haveTitle_)
        fail(QStringLiteral("a piece before the title line: the first line of an article is 'T <title line>|'"));
    if (article_.picture)
        fail(QStringLiteral("a piece after the @picture line: the picture comes after the last piece"));
    Separator sep = Separator::LineBreak;
    qsizetype tokenLength = 0;
    static const QString kOddToken = separatorToken(Separator::LineBreakTwoCR);
    if (line.startsWith(u'|')) {
        // The whole run of bars is measured before choosing, so '||' is not taken for '|' followed
        // by text.
        while (tokenLength < line.size() && line.at(tokenLength) == u'|')
            ++tokenLength;
        if (tokenLength > 3)
            fail(QStringLiteral("'%1' is no separator: use '|' (line break), '||' (empty line) or '|||' (two empty lines)").arg(line.left(tokenLength).toString()));
        sep = tokenLength == 1 ? Separator::LineBreak : tokenLength == 2 ? Separator::EmptyLine : Separator::TwoEmptyLines;
    } else if (line.startsWith(u'+')) {
        tokenLength = 1;
        sep = Separator::Nothing;
    } else if (line.startsWith(kOddToken)) {
        tokenLength = kOddToken.size();
        sep = Separator::LineBreakTwoCR;
    } else {
        fail(QStringLiteral("unknown separator: the separators are '||', '|', '+', '|||' and '{CR LF CR CR}'"));
    }
    // Must come before the next test, which reads the character at tokenLength and would otherwise
    // go past the end of the line.
    if (tokenLength == line.size())
        fail(QStringLiteral("separator '%1' without text: write one space, the text and a closing '|' (an empty piece is '%1 |')").arg(separatorToken(sep)));
    if (line.at(tokenLength) != u' ')
        fail(QStringLiteral("separator '%1' must be followed by one space, then the text").arg(separatorToken(sep)));
    // Just one space is skipped; further ones belong to the text. '| |' leaves only the closing
    // bar and so gives an empty piece.
    const Checked c = checkText(closedText(line.mid(tokenLength + 1), "piece"), tokenLength + 1, true, "piece");
    ArticlePiece p;
    p.separator = sep;
    p.text = c.text;
    p.folderAt = c.folderAt;
    p.unwritten = c.unwritten;
    p.line = lineNo_;
    article_.pieces.push_back(std::move(p));
}

void Parser::picture(QStringView line)
{
    static const QRegularExpression form(QStringLiteral(R"(^@picture (standard|picture-sized) ([a-z0-9_\-]+\.(?:jpg|gif)) (.*)$)"));
    if (!haveTitle_ || article_.pieces.empty())
        fail(QStringLiteral("the @picture line comes after the last piece"));
    if (article_.picture)
        fail(QStringLiteral("second @picture line: an article shows at most one picture"));
    const QRegularExpressionMatch m = form.match(line.toString());
    if (!m.hasMatch())
        fail(QStringLiteral("a picture line is '@picture standard|picture-sized <file.jpg|file.gif in lower case> <caption>|'"));
    // The last group takes the rest of the line, closing '|' included, as closedText expects. Its
    // start in the line serves as the column offset.
    const Checked caption = checkText(closedText(m.capturedView(3), "picture caption"), m.capturedStart(3), false, "picture caption");
    if (caption.unwritten)
        fail(QStringLiteral("a picture caption is fixed text and cannot hold a content marker"));
    if (caption.text.isEmpty())
        fail(QStringLiteral("the picture has no caption"));
    ArticlePicture pic;
    pic.sizing = m.capturedView(1) == u"standard" ? PictureSizing::Standard : PictureSizing::PictureSized;
    pic.file = m.captured(2);
    pic.caption = caption.text;
    pic.line = lineNo_;
    article_.picture = pic;
}

StrategyArticle Parser::run(const QByteArray& bytes)
{
    // Checked before the loop has counted anything, hence the line number set by hand.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        lineNo_ = 1;
        fail(QStringLiteral("the file starts with a byte-order mark: save it as UTF-8 without one"));
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // The last line may lack a newline. A newline at the very end adds no empty line, because
        // start then equals the size and the loop stops.
        if (end < 0)
            end = bytes.size();
        ++lineNo_;
        QByteArrayView raw(bytes.constData() + start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.contains('\r'))
            fail(QStringLiteral("carriage return inside a line: line breaks come from separators only"));
        // A fresh stateless decoder for each line reports a cut-off sequence on the line where it
        // stands. Splitting the bytes first is sound, since a newline byte never occurs inside a
        // UTF-8 multi-byte character.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(raw);
        if (decoder.hasError())
            fail(QStringLiteral("the line is not valid UTF-8: save the file as UTF-8"));
        // Skipped lines have already been counted, so messages match the line numbers of an
        // editor. '#' marks a comment only in the first column.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.trimmed().isEmpty())
            fail(QStringLiteral("a line of spaces only: leave the line empty or write a piece ('| |' is an empty piece)"));
        // '@picture' is tested before the bare '@', which catches other directives. Any line
        // starting with '{' goes to piece, which accepts only the one separator spelled with
        // braces.
        if (line.startsWith(u"T "))
            title(line);
        else if (line.startsWith(u"@picture"))
            picture(line);
        else if (line.startsWith(u'@'))
            fail(QStringLiteral("unknown directive: the only one is @picture"));
        else if (line.startsWith(u'|') || line.startsWith(u'+') || line.startsWith(u'{'))
            piece(line);
        else
            fail(QStringLiteral("a line starts with 'T ' (the title line), a separator ('||', '|', '+', '|||' or '{CR LF CR CR}'), "
                                "'@picture' or '#' (a comment)"));
    }
    // What follows concerns the whole file, so the messages carry no line number.
    lineNo_ = 0;
    if (!haveTitle_)
        fail(QStringLiteral("no title line: an article starts with 'T <title line>|'"));
    if (article_.pieces.empty())
        fail(QStringLiteral("no pieces: an article has at least one piece after its title line"));
    // A member is not moved implicitly on return; without std::move the whole article would be
    // copied.
    return std::move(article_);
}

} // namespace

StrategyArticle parseArticle(const QByteArray& bytes, const QString& source)
{
    return Parser(source).run(bytes);
}

} // namespace tw

/*
 * Turns an article kept as a title line and pieces into one text, putting each piece's separator
 * before it and the folder where a piece asks for it. separatorText() gives the real characters
 * and separatorToken() a visible notation for them. composeArticle() sizes its buffer with
 * composedLength(), so the two must count alike.
 */
#include "strategyarticle.h"

namespace tw {

QStringView separatorText(Separator s)
{
    switch (s) {
    case Separator::EmptyLine: return u"\r\n\r\n";
    case Separator::LineBreak: return u"\r\n";
    case Separator::Nothing: return u"";
    case Separator::TwoEmptyLines: return u"\r\n\r\n\r\n";
    case Separator::LineBreakTwoCR: return u"\r\n\r\r";
    }
    return u"";
}

QString separatorToken(Separator s)
{
    switch (s) {
    case Separator::EmptyLine: return QStringLiteral("||");
    case Separator::LineBreak: return QStringLiteral("|");
    case Separator::Nothing: return QStringLiteral("+");
    case Separator::TwoEmptyLines: return QStringLiteral("|||");
    case Separator::LineBreakTwoCR: return QStringLiteral("{CR LF CR CR}");
    }
    return {};
}

int StrategyArticle::unwrittenCount() const
{
    int n = titleUnwritten ? 1 : 0;
    for (const ArticlePiece& p : pieces)
        n += p.unwritten ? 1 : 0;
    return n;
}

// Counts UTF-16 units. The path separator replaces one character with one, so it needs no
// correction here.
qsizetype composedLength(const StrategyArticle& article, qsizetype folderLength)
{
    qsizetype n = article.titleLine.size();
    for (const ArticlePiece& p : article.pieces) {
        n += separatorText(p.separator).size() + p.text.size();
        if (p.insertsFolder())
            n += folderLength;
    }
    return n;
}

QString composeArticle(const StrategyArticle& article, const QString& folder, QChar pathSeparator)
{
    QString text;
    text.reserve(composedLength(article, folder.size()));
    text += article.titleLine;
    for (const ArticlePiece& p : article.pieces) {
        text += separatorText(p.separator);
        if (p.insertsFolder()) {
            text += QStringView(p.text).left(p.folderAt);
            text += folder;
            QStringView rest = QStringView(p.text).mid(p.folderAt);
            // Only a backslash directly after the inserted folder is replaced; later ones in the
            // piece stay as written.
            if (rest.startsWith(u'\\')) {
                text += pathSeparator;
                rest = rest.mid(1);
            }
            text += rest;
        } else {
            text += p.text;
        }
    }
    return text;
}

// The first chapter with exactly this name, or null; the pointer is into the article's own list.
const ChapteredArticle::Chapter* ChapteredArticle::chapter(const QString& name) const
{
    for (const Chapter& c : chapters)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace tw

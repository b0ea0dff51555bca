#pragma once
// The article file format (articles/README.md): one article or chapter per
// file, UTF-8, one line per piece. The loader is strict: every fault is an
// ArticleFormatError naming the file and the line.
//
//   T Cavalry Rush (by Example Player)|
//   || Upgrades for cavalry|
//   | Toolworking (Tool Age, Storage Pit) ...|
//   + continued without a separator|
//   @picture standard trading.gif Trading|
#include "strategyarticle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

namespace tw {

class ArticleFormatError : public std::exception {
public:
    ArticleFormatError(QString source, int line, QString message);
    const QString& source() const noexcept { return source_; }
    int line() const noexcept { return line_; }
    const QString& message() const noexcept { return message_; }
    // "beginner/farming.txt:12: message" (no line part when line is 0).
    QString text() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString source_;
    int line_;
    QString message_;
    QByteArray what_;
};

// Reads one article file; source names it in errors and in the article.
StrategyArticle parseArticle(const QByteArray& bytes, const QString& source);

// The marker of the program's folder inside a piece: {{folder}}.
inline const QString kFolderMarker = QStringLiteral("{{folder}}");
// The kinds of content marker for text not yet written: {{paragraph}},
// {{line}}, ... each optionally with a note: {{paragraph: what it is about}}.
const QStringList& contentMarkerKinds();

// True when every character of text is a printable Windows-1252 character
// (no tab, no control character).
bool printable1252(QChar c);

} // namespace tw

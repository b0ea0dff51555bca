#pragma once
// The main screen's quotes: the 43 fixed entries, the texts the links build
// from them and the bytes of the exported quotes file.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw {

class RandomSource;

inline constexpr int kQuoteCount = 43;
inline const QString kQuotesFileName = QStringLiteral("quotes.txt");
inline const QString kQuotesPrintedSentence =
    QStringLiteral("All Quotes have been printed in 'quotes.txt' in your application directory");

// The entries in their fixed order; each is its lines joined by CR LF, with
// no line break at its end.
const QStringList& quoteEntries();

// Every entry in order, separated by CR LF CR LF.
QString allQuotesText(const QStringList& quotes);

// One entry drawn at random: the source is reseeded from the clock, then
// entry Int(n * Rnd()) + 1 is taken. Empty for an empty list.
QString randomQuote(const QStringList& quotes, RandomSource& random);

// What the quotes file holds: the text followed by CR LF, in Windows-1252.
QByteArray quotesFileBytes(const QString& text);

} // namespace tw

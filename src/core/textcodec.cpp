/*
 * Converts between 8-bit file bytes and Qt text and cuts text into lines. Each conversion uses a
 * fresh stateless converter, so no call affects the next, and the fit test is simply an encoding
 * whose bytes are dropped.
 */
#include "textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace tw {

namespace {
constexpr const char* kCodec = "windows-1252";
}

QString decode1252(const QByteArray& bytes, bool* ok)
{
    QStringDecoder decoder(kCodec, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // ok also turns false when Qt offers no converter for the code page.
    if (ok)
        *ok = decoder.isValid() && !decoder.hasError();
    return text;
}

QByteArray encode1252(const QString& text, bool* ok)
{
    QStringEncoder encoder(kCodec, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

bool fitsWin1252(const QString& text)
{
    bool ok = false;
    encode1252(text, &ok);
    return ok;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            // The LF of a CR LF pair is skipped, or it would add an empty line.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

} // namespace tw

#pragma once
// Windows-1252, the 8-bit code page of every file the program reads or writes.
#include <QByteArray>
#include <QString>

namespace tw {

// Decodes bytes as Windows-1252. ok is false when a byte has no character.
QString decode1252(const QByteArray& bytes, bool* ok = nullptr);

// Encodes text as Windows-1252. ok is false when a character has no byte.
QByteArray encode1252(const QString& text, bool* ok = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool fitsWin1252(const QString& text);

// Splits text into lines at CR LF, a lone CR or a lone LF. A final line break
// adds no empty line.
QStringList splitLines(const QString& text);

} // namespace tw

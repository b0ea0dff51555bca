#pragma once
// options.txt: its reading rule and the bytes the program writes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tw {

inline constexpr const char* kOptionsFileName = "options.txt";
inline const QString kOptionsComment = QStringLiteral("'Options. You can manually change the settings here.");

// The first maxFields fields of the file: each ends at a comma or at the end
// of a line (CR LF, LF or CR); leading spaces are skipped and a field in
// double quotes is taken without them. Only the start of a huge file is read.
QStringList readOptionFields(const QByteArray& bytes, int maxFields = 3);

// Line 2 from its 13th character, line 3 from its 19th ("" when shorter).
QString showLoginValue(const QString& line2);
QString multipleCursorsValue(const QString& line3);

// A truth value: "True" or "False" in any letter case, or a number (0 false).
std::optional<bool> truthValue(const QString& value);

enum class CursorsSetting { On, Off, Irregular };
// "TRUE" / "FALSE" without regard to letter case; anything else is irregular.
CursorsSetting cursorsSetting(const QString& value);

struct OptionsRead {
    bool showLogin = true;                              // irregular counts as True
    CursorsSetting cursors = CursorsSetting::Irregular; // missing is irregular
};
OptionsRead interpretOptions(const QStringList& fields);

// The three lines, each ended by CR LF.
QByteArray optionsFileBytes(bool showLogin, bool multipleCursors);
QByteArray defaultOptionsFileBytes();

// How much of options.txt the reader looks at; a larger file is cut there.
inline constexpr qint64 kOptionsReadLimit = 64 * 1024;

} // namespace tw

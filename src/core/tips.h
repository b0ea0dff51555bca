#pragma once
// The tips files beside the program (TIPS.TXT for the game, TIPS.TXX for the
// expansion): one tip a line, read in Windows-1252, and the steps between
// tips.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw {

class RandomSource;

// The file a caption chooses: "AoE Tips" TIPS.TXT, "RoR Tips" TIPS.TXX,
// anything else none (empty).
QString tipsFileName(const QString& caption);

// The tips of a file's bytes: one a line, split at CR LF, a lone CR or a
// lone LF; a final line break adds no tip, an empty line is an empty tip.
QStringList splitTips(const QByteArray& bytes);

struct TipsFile {
    enum class Status {
        Read,      // tips holds the file's lines (possibly none)
        Missing,   // no such file in the folder
        Unreadable,// the file exists but cannot be opened or read
        NotText,   // the file holds bytes that are not text (a NUL byte)
    };
    Status status = Status::Missing;
    QString path;  // the file looked for (its real name when found)
    QStringList tips;
};

// How much of a tips file is read: a tips file of the game is a few
// kilobytes. Of a larger file the lines that end within the limit are read.
inline constexpr qint64 kTipsReadLimit = 1024 * 1024;

// Reads the tips file of a caption in folder; the name is matched without
// regard to letter case. A folder of that name is no file (Missing); a pipe
// or device is not opened (Unreadable).
TipsFile readTipsFile(const QString& folder, const QString& fileName);

// The text of the tip area: "That " and the tip, or the line that tells why
// there is no tip.
QString tipText(const QString& tip);
QString tipsFileNotFoundText(const QString& path);
QString tipsFileEmptyText(const QString& path);
QString tipsFileUnreadableText(const QString& path);
QString tipsFileNotTextText(const QString& path);

// Steps between tips numbered 1 to count (count > 0): forward and back wrap
// around; a random tip is Int(count * r) + 1.
int nextTip(int current, int count);
int previousTip(int current, int count);
int randomTip(int count, RandomSource& random);

} // namespace tw

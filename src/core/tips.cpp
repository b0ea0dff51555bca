/*
 * Turns a caption into a file name, the file into a list of tips, and a tip or a failure into the
 * text to show. Reading reports its outcome in a status and not by an exception, so a caller
 * checks the status before the tips. Stepping works on tip numbers that start at 1, while the list
 * starts at 0.
 */
#include "tips.h"

#include "errors.h"
#include "programfolder.h"
#include "random.h"
#include "textcodec.h"

#include <QFileInfo>

#include <algorithm>

namespace tw {

QString tipsFileName(const QString& caption)
{
    if (caption == QLatin1String("AoE Tips"))
        return QStringLiteral("TIPS.TXT");
    if (caption == QLatin1String("RoR Tips"))
        return QStringLiteral("TIPS.TXX");
    return {};
}

QStringList splitTips(const QByteArray& bytes)
{
    return splitLines(decode1252(bytes));
}

TipsFile readTipsFile(const QString& folder, const QString& fileName)
{
    TipsFile result;
    const QString found = findEntry(folder, fileName);
    // The path is set before any check, so the failure texts can name the file.
    result.path = folder + u'/' + (found.isEmpty() ? fileName : found);
    const QFileInfo info(result.path);
    if (found.isEmpty() || info.isDir()) {
        result.status = TipsFile::Status::Missing;
        return result;
    }
    QByteArray bytes;
    try {
        // The extra byte tells a file of exactly the limit from a larger one.
        bytes = readFileBytes(result.path, kTipsReadLimit + 1);
    } catch (const RuntimeError&) {
        // Unreadable, or a pipe or device, which is never opened.
        result.status = TipsFile::Status::Unreadable;
        return result;
    }
    if (bytes.size() > kTipsReadLimit) {
        // Cut to the lines that end within the limit.
        bytes.truncate(kTipsReadLimit);
        const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        // With no line break within the limit nothing is kept, and the status is still Read. A CR
        // left over from a cut CR LF pair adds no tip, as splitLines takes it for the final break.
        bytes.truncate(end < 0 ? 0 : end);
    }
    if (bytes.contains('\0')) {
        result.status = TipsFile::Status::NotText;
        return result;
    }
    result.status = TipsFile::Status::Read;
    result.tips = splitTips(bytes);
    return result;
}

QString tipText(const QString& tip)
{
    return QStringLiteral("That ") + tip;
}

QString tipsFileNotFoundText(const QString& path)
{
    return QStringLiteral("That ") + path + QStringLiteral(" was not found ?");
}

QString tipsFileEmptyText(const QString& path)
{
    return QStringLiteral("That ") + path + QStringLiteral(" holds no tips yet: it is empty.");
}

QString tipsFileUnreadableText(const QString& path)
{
    return QStringLiteral("That ") + path + QStringLiteral(" could not be read.");
}

QString tipsFileNotTextText(const QString& path)
{
    return QStringLiteral("That ") + path + QStringLiteral(" is not a text file, so it holds no tips.");
}

int nextTip(int current, int count)
{
    // With 5 tips, 4 leads to 5 and 5 to 1.
    return current >= count ? 1 : current + 1;
}

int previousTip(int current, int count)
{
    return current <= 1 ? count : current - 1;
}

int randomTip(int count, RandomSource& random)
{
    return random.pick(count);
}

} // namespace tw

#include "programfolder.h"

#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tw {

namespace {
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
QString& workingFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    programFolderOverride() = folder;
}

QString workingFolder()
{
    if (!workingFolderOverride().isEmpty())
        return workingFolderOverride();
    return QDir::currentPath();
}

void setWorkingFolder(const QString& folder)
{
    workingFolderOverride() = folder;
}

QString findEntry(const QString& dir, const QString& name)
{
    QDir d(dir);
    if (!d.exists())
        return {};
    if (QFileInfo::exists(d.filePath(name)))
        return name;
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString pathIn(const QString& dir, const QString& name)
{
    const QString found = findEntry(dir, name);
    return dir + u'/' + (found.isEmpty() ? name : found);
}

QString existingFileInProgramSubfolder(const QString& sub, const QString& name)
{
    const QString base = programFolder();
    const QString subName = findEntry(base, sub);
    if (subName.isEmpty() || !QFileInfo(base + u'/' + subName).isDir())
        raiseError(ErrPathNotFound);
    const QString dir = base + u'/' + subName;
    const QString fileName = findEntry(dir, name);
    if (fileName.isEmpty() || !QFileInfo(dir + u'/' + fileName).isFile())
        raiseError(ErrFileNotFound);
    return dir + u'/' + fileName;
}

void requireExistingFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        raiseError(ErrPathNotFound);
    if (!info.isFile())
        raiseError(ErrFileNotFound);
}

QByteArray readFileBytes(const QString& path, qint64 maxBytes)
{
    requireExistingFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raiseError(ErrPathFileAccess);
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        raiseError(ErrPathFileAccess);
    return bytes;
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        raiseError(ErrPathNotFound);
    // Only a regular file is ever replaced: a folder, a pipe or a device of
    // that name is left alone (opening a pipe would block for good).
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        raiseError(ErrPathFileAccess);
    // A file the user has made read-only stays as it is.
    if (info.exists() && !info.isWritable())
        raiseError(ErrPermissionDenied);
    // Written whole beside the file and renamed over it, so the folder holds
    // the old file or the new one, never a partial one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        raiseError(ErrPathFileAccess);
    // flush() reports a short write (a full disk) that commit() would let pass.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        raiseError(ErrPathFileAccess);
    }
    if (!file.commit())
        raiseError(ErrPathFileAccess);
}

} // namespace tw

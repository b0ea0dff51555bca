#pragma once
// The program's folder (the executable's folder) and the case-insensitive
// lookup of files in it.
#include <QByteArray>
#include <QString>

namespace tw {

// The folder of the executable, unless a test has set another one.
QString programFolder();
void setProgramFolder(const QString& folder);

// The current working folder (the tips files live there).
QString workingFolder();
void setWorkingFolder(const QString& folder);

// The entry of dir whose name equals name without regard to letter case
// (an exact match wins); an empty string when there is none.
QString findEntry(const QString& dir, const QString& name);

// The path of name inside dir: the existing entry found without regard to
// letter case, else dir + "/" + name.
QString pathIn(const QString& dir, const QString& name);

// The path of a file in the folder sub of the program's folder, looked up
// without regard to letter case. Throws ErrPathNotFound when the folder is
// missing and ErrFileNotFound when the file is.
QString existingFileInProgramSubfolder(const QString& sub, const QString& name);

// Throws ErrPathNotFound when the folder of path is missing and
// ErrFileNotFound when the file is.
void requireExistingFile(const QString& path);

// Reads a regular file, whole or its first maxBytes; throws ErrPathNotFound,
// ErrFileNotFound (also for a folder, pipe or device of that name) or
// ErrPathFileAccess.
QByteArray readFileBytes(const QString& path, qint64 maxBytes = -1);

// Creates or replaces a regular file with exactly these bytes, atomically: a
// failed or interrupted save leaves the old file as it was. Throws
// ErrPathNotFound when the folder is missing, ErrPermissionDenied or
// ErrPathFileAccess when it cannot be written (also when the name is taken by
// a folder, pipe or device).
void writeFileBytes(const QString& path, const QByteArray& bytes);

} // namespace tw

/*
 * Turns error numbers into the text reported for them and throws them. raiseError passes only the
 * number, as the one-argument RuntimeError constructor fetches the text through errorDescription.
 */
#include "errors.h"

namespace tw {

QString errorDescription(int number)
{
    switch (number) {
    case ErrFileNotFound: return QStringLiteral("File not found");
    case ErrPathNotFound: return QStringLiteral("Path not found");
    case ErrPathFileAccess: return QStringLiteral("Path/File access error");
    case ErrPermissionDenied: return QStringLiteral("Permission denied");
    case ErrDiskFull: return QStringLiteral("Disk full");
    case ErrInvalidPicture: return QStringLiteral("Invalid picture");
    case ErrSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrInternal: return QStringLiteral("Internal error");
    // A number without a case, such as 5, still gets a text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raiseError(int number)
{
    throw RuntimeError(number);
}

} // namespace tw

#pragma once
// Pictures read from the bmps folder beside the program.
#include <QPixmap>
#include <QString>

namespace tw {

inline const QString kBmpsFolder = QStringLiteral("bmps");

// The path of a bmps picture: the folder and the file are looked up without
// regard to letter case. Throws ErrPathNotFound when the folder is missing
// and ErrFileNotFound when the file is.
QString bmpsPicturePath(const QString& fileName);

// Loads a GIF or JPEG picture from the bmps folder. Throws ErrPathNotFound,
// ErrFileNotFound, or ErrInvalidPicture when the file does not decode.
QPixmap loadBmpsPicture(const QString& fileName);

// Loads a picture from a full path, with the same errors.
QPixmap loadPictureFile(const QString& path);

} // namespace tw

#pragma once
// The pictures of the bmps folder: every file of the program's table drawn
// at a size that suits where it is shown, and written as a real GIF or JPEG.
#include "core/bmpsfiles.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tw::art {

// The picture of one file of the set.
QImage drawBmpsPicture(const BmpsFile& file);

// The file's bytes in the format its name gives (.gif through giflib, .jpg
// through Qt's writer); empty on failure with the reason in error.
QByteArray encodeBmpsPicture(const BmpsFile& file, QString* error = nullptr);

// Writes the whole set into folder (created when missing). Returns one line
// per file that could not be written; empty when every file was written.
QStringList writeBmpsFolder(const QString& folder);

} // namespace tw::art

#pragma once
// GIF files through giflib: the picture is reduced to at most 256 colours
// (median cut) and written as one GIF89a image.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tw::art {

// The GIF file's bytes; empty on failure, with the reason in error.
QByteArray encodeGif(const QImage& image, QString* error = nullptr);

} // namespace tw::art

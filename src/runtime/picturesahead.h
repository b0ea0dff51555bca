#pragma once
// The pictures a start shows first, drawn by the build (art/builtin.h,
// picturesDrawnAhead) and compiled into the program: the source that
// defines this function is written by tornwick_makebmps --ahead.
#include <QImage>
#include <QSize>
#include <QString>

namespace tw {

// The picture drawn ahead for name at size, pixel for pixel as drawBuiltin
// draws it; a null image when the build drew none for them.
QImage pictureDrawnAhead(const QString& name, QSize size);

} // namespace tw

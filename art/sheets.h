#pragma once
// What the statistics sheets of the bmps folder share: the dark canvas, the
// parchment sheet with its title and double frame, and fitted text.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace tw::art {

inline const QColor kPaper(240, 230, 204);
inline const QColor kInk(44, 30, 18);

QImage canvas(int w, int h);
// The double frame round a picture.
void frame(QPainter& p, const QRectF& r);
// Text fitted into r, from px down to a few pixels smaller, on two lines at most.
void textAt(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& c, bool bold = true,
            Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, bool serif = false);
// Parchment with a title, a subtitle (none when empty), a rule and the frame.
QImage sheet(int w, int h, const QString& title, const QString& subtitle);

} // namespace tw::art

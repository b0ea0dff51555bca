/*
 * Makes the titled paper ground and the small text that other pictures are drawn on, using the
 * helpers of art/painting.h.
 */
#include "art/sheets.h"

#include "art/painting.h"

#include <QPainter>

#include <algorithm>

namespace tw::art {

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(30, 24, 18));
    return img;
}

void frame(QPainter& p, const QRectF& r)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 12, 6), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(200, 160, 80, 180), 1));
    p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
    p.restore();
}

void textAt(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& c, bool bold,
            Qt::Alignment a, bool serif)
{
    TextStyle st;
    st.colour = c;
    st.halo = QColor(0, 0, 0, 0);
    st.bold = bold;
    st.align = a;
    st.serif = serif;
    st.maxLines = 2;
    // Allows shrinking by 4 pixels but not below 6, so 24 may go down to 20. A px under 6 leaves
    // no size to try and draws nothing.
    drawFittedText(p, r, text, px, std::max(6, px - 4), st);
}

QImage sheet(int w, int h, const QString& title, const QString& subtitle)
{
    QImage img = canvas(w, h);
    // Texture and vignette write the pixels directly, so they come before the painter is opened.
    // The seed comes from the title, so sheets with different titles get a different grain.
    paintTexture(img, kPaper, stableHash(title), 0.12, 1.4, false);
    paintVignette(img, 0.25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    textAt(p, QRectF(16, 8, w - 32, 32), title, 24, QColor(90, 40, 20), true, Qt::AlignCenter, true);
    if (!subtitle.isEmpty())
        textAt(p, QRectF(16, 38, w - 32, 18), subtitle, 12, QColor(80, 60, 40), false, Qt::AlignCenter);
    p.setPen(QPen(QColor(140, 90, 40), 1.5));
    p.drawLine(QPointF(40, 58), QPointF(w - 40, 58));
    frame(p, QRectF(0, 0, w, h));
    return img;
}

} // namespace tw::art

#pragma once
// Drawing helpers shared by the built-in pictures and the bmps pictures:
// fonts, text fitted into a box, textures and a few colour rules.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace tw::art {

// Liberation Sans (Arial's metrics) and Liberation Serif (Times New Roman's).
QFont sansFont(int pixelSize, bool bold = true);
QFont serifFont(int pixelSize, bool bold = true);

// A stable 32-bit hash of a text, for seeding textures and picking tints.
quint32 stableHash(const QString& text);

// Draws text word-wrapped inside box at the largest pixel size between
// minPx and maxPx that fits, narrowing the letters to 80 % before giving up
// on a size. A halo colour with alpha > 0 outlines the letters so that they
// stay legible on any ground. Returns the pixel size used.
struct TextStyle {
    QColor colour = Qt::white;
    QColor halo = QColor(0, 0, 0, 200);
    bool serif = false;
    bool bold = true;
    Qt::Alignment align = Qt::AlignCenter;
    int maxLines = 3;
};
int drawFittedText(QPainter& p, const QRectF& box, const QString& text, int maxPx, int minPx,
                   const TextStyle& style = {});

// One line of text at a given size, with a halo.
void drawLine(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour, const QColor& halo, Qt::Alignment align = Qt::AlignCenter);

// A soft-grained texture on the whole image: value noise in several octaves
// over a base colour, plus faint veins. amount is the strength (0..1).
void paintTexture(QImage& image, const QColor& base, quint32 seed, double amount, double scale = 1.0,
                  bool veins = true);

// Darkens the edges of the image (a vignette) by up to strength (0..1).
void paintVignette(QImage& image, double strength);

// Fills and outlines a path.
void fillStroke(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width);

// A path through the given x, y pairs, closed.
QPainterPath polygonPath(std::initializer_list<qreal> xy);

// Mixes two colours: t = 0 gives a, 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);

// A bevelled plate: rounded rectangle with a light top edge and a dark
// bottom edge, in the given colour.
void drawPlate(QPainter& p, const QRectF& r, const QColor& colour, qreal radius, qreal bevel);

} // namespace tw::art

/*
 * Supplies the text, texture and shape drawing that pictures are built from. Text is measured
 * first, wrapped and shrunk until it fits, and then drawn letter outline first and fill second.
 * Textures come from a hash of the pixel position and a seed, with no random state, so the same
 * arguments give the same pixels. Functions that take a painter put its state back before they
 * return, while the two that take an image write its 32-bit pixels directly and so must not run
 * while a painter is open on it.
 */
#include "art/painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw::art {

QFont sansFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // QFont refuses a pixel size of 0 or less, so the size is held at 1 or more.
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont serifFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    return f;
}

// FNV-1a taken over UTF-16 units instead of bytes. Unlike qHash it has no seed that could vary
// between runs. Changing it alters each texture seeded from a text; an empty text gives the start
// value.
quint32 stableHash(const QString& text)
{
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

namespace {

// Splits text into lines that fit width with the metrics given; false when
// a single word is wider than the width.
bool wrapLines(const QString& text, const QFontMetricsF& fm, qreal width, QStringList& lines)
{
    // On a false return the list may hold the lines gathered so far, so the caller must not use it
    // then.
    lines.clear();
    const QStringList paragraphs = text.split(u'\n');
    for (const QString& para : paragraphs) {
        // Runs of blanks collapse into one, but an empty paragraph still yields an empty line:
        // "A", two line breaks and "B" make three lines.
        const QStringList words = para.split(u' ', Qt::SkipEmptyParts);
        QString line;
        for (const QString& w : words) {
            if (fm.horizontalAdvance(w) > width)
                return false;
            const QString candidate = line.isEmpty() ? w : line + u' ' + w;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
            } else {
                lines << line;
                line = w;
            }
        }
        lines << line;
    }
    return true;
}

void drawHaloText(QPainter& p, const QPointF& at, const QString& text, const QColor& colour, const QColor& halo,
                  qreal haloWidth)
{
    if (halo.alpha() > 0 && haloWidth > 0) {
        // The pen is twice the halo's width because half of a stroke falls inside the letter,
        // where the text drawn afterwards covers it. The order therefore matters.
        QPainterPath path;
        path.addText(at, p.font(), text);
        QPen pen(halo, haloWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.setPen(colour);
    p.drawText(at, text);
}

} // namespace

// Goes down from maxPx and tries four widths at each size; the first that fits is drawn. At minPx
// the limits on lines and height no longer count, so text may overrun the box rather than vanish.
// A word too wide even at 80 % there, an empty text or a tiny box draws nothing and returns 0.
int drawFittedText(QPainter& p, const QRectF& box, const QString& text, int maxPx, int minPx, const TextStyle& style)
{
    if (text.isEmpty() || box.width() < 2 || box.height() < 2)
        return 0;
    const double stretches[] = {1.0, 0.92, 0.85, 0.8};
    for (int px = maxPx; px >= minPx; --px) {
        QFont f = style.serif ? serifFont(px, style.bold) : sansFont(px, style.bold);
        const QFontMetricsF fm(f);
        const qreal lineH = fm.height() * 0.92;
        for (double s : stretches) {
            QStringList lines;
            // The text is measured unstretched, so the box is widened instead: at 0.8 a box of 100
            // wraps at 125, which the scaling below brings back to 100.
            if (!wrapLines(text, fm, box.width() / s, lines))
                continue;
            if (lines.size() > style.maxLines && px > minPx)
                continue;
            const qreal total = lineH * lines.size();
            if (total > box.height() + 0.5 && px > minPx)
                continue;
            p.save();
            p.setFont(f);
            // About a ninth of the letter size: 18 pixels give 2, while 6 give the minimum of 0.8
            // and 36 the maximum of 3.
            const qreal haloW = style.halo.alpha() > 0 ? std::clamp(px / 9.0, 0.8, 3.0) : 0;
            qreal y = box.top();
            if (style.align & Qt::AlignVCenter)
                y += (box.height() - total) / 2;
            else if (style.align & Qt::AlignBottom)
                y += box.height() - total;
            for (const QString& line : lines) {
                const qreal w = fm.horizontalAdvance(line) * s;
                qreal x = box.left();
                if (style.align & Qt::AlignHCenter)
                    x += (box.width() - w) / 2;
                else if (style.align & Qt::AlignRight)
                    x += box.width() - w;
                p.save();
                // Lines stand at 92 % of the font's height, and half of what is saved is taken off
                // above the letters: a height of 20 gives a spacing of 18.4 and moves the baseline
                // up by 0.8.
                p.translate(x, y + fm.ascent() - (fm.height() - lineH) / 2);
                p.scale(s, 1.0);
                // The halo is divided by s because the painter's scaling narrows it again
                // sideways.
                drawHaloText(p, QPointF(0, 0), line, style.colour, style.halo, haloW / s);
                p.restore();
                y += lineH;
            }
            p.restore();
            return px;
        }
    }
    return 0;
}

// Neither wraps nor shrinks, so a text longer than the box runs over its edges.
void drawLine(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              const QColor& halo, Qt::Alignment align)
{
    p.save();
    p.setFont(font);
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
        x += (box.width() - w) / 2;
    else if (align & Qt::AlignRight)
        x += box.width() - w;
    qreal y = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
    if (align & Qt::AlignTop)
        y = box.top() + fm.ascent();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - fm.descent();
    // A font sized in points reports a pixel size of -1 and so gets the thinnest halo.
    drawHaloText(p, QPointF(x, y), text, colour, halo, std::clamp(font.pixelSize() / 10.0, 0.8, 3.0));
    p.restore();
}

namespace {

// Unsigned arithmetic lets negative coordinates and overflow wrap in a defined way. The shifts and
// multiplications spread neighbouring positions over the whole 32 bits.
inline quint32 hash2(int x, int y, quint32 seed)
{
    quint32 h = seed ^ (quint32(x) * 0x27d4eb2du) ^ (quint32(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

inline double lattice(int x, int y, quint32 seed) { return (hash2(x, y, seed) & 0xffff) / 65535.0; }

double valueNoise(double x, double y, quint32 seed)
{
    // floor() and not a plain cast, which would round towards zero and leave fx negative left of
    // the origin. The weights 3t² - 2t³ are flat at the lattice points, which avoids visible
    // creases: 0.25 becomes 0.156 and 0.5 stays 0.5.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double fbm(double x, double y, quint32 seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + quint32(i) * 7919u);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights keeps the result within 0..1: five octaves add up to 0.96875.
    // At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

} // namespace

void paintTexture(QImage& image, const QColor& base, quint32 seed, double amount, double scale, bool veins)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    const double r0 = base.redF(), g0 = base.greenF(), b0 = base.blueF();
    // The smooth part of the texture on a coarse grid, interpolated per
    // pixel; only the grain is computed for every pixel.
    constexpr int step = 4;
    // Two points more than whole steps, because each pixel also reads its right and lower
    // neighbours: a width of 10 gives 4 points, and x = 9 reads points 2 and 3.
    const int gw = w / step + 2, gh = h / step + 2;
    std::vector<double> coarse(size_t(gw) * size_t(gh));
    for (int gy = 0; gy < gh; ++gy) {
        for (int gx = 0; gx < gw; ++gx) {
            const double nx = gx * step / (48.0 * scale), ny = gy * step / (48.0 * scale);
            double n = fbm(nx, ny, seed, 5) - 0.5;  // broad mottling
            if (veins) {
                const double v = fbm(nx * 0.6 + 11.0, ny * 0.6, seed ^ 0x51ed27u, 4);
                // Dark veins run where the second noise passes through 0.5: the full 0.3 is taken
                // off there, and only about a third of it at 0.54.
                n -= 0.3 * std::exp(-std::pow((v - 0.5) * 26.0, 2.0));
            }
            coarse[size_t(gy) * size_t(gw) + size_t(gx)] = n;
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int gy = y / step;
        const double fy = (y % step) / double(step);
        for (int x = 0; x < w; ++x) {
            const int gx = x / step;
            const double fx = (x % step) / double(step);
            const double* c0 = &coarse[size_t(gy) * size_t(gw) + size_t(gx)];
            const double* c1 = c0 + gw;
            double n = (c0[0] * (1 - fx) + c0[1] * fx) * (1 - fy) + (c1[0] * (1 - fx) + c1[1] * fx) * fy;
            n += 0.35 * (lattice(x, y, seed ^ 0x9e3779b9u) - 0.5);  // fine grain
            const double k = 1.0 + amount * n;
            const int r = std::clamp(int(std::lround(r0 * k * 255)), 0, 255);
            const int g = std::clamp(int(std::lround(g0 * k * 255)), 0, 255);
            const int b = std::clamp(int(std::lround(b0 * k * 255)), 0, 255);
            // The pixels come out opaque, whatever alpha the base colour has.
            line[x] = qRgb(r, g, b);
        }
    }
}

// Expects a 32-bit image and does not convert it. The distance is measured in half widths and half
// heights, so the shading follows the image's shape: a strength of 0.25 leaves about 75 % at the
// corners and 88 % at the middle of an edge.
void paintVignette(QImage& image, double strength)
{
    const int w = image.width(), h = image.height();
    const double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / 1.42);
            const double k = 1.0 - strength * d * d;
            const QRgb c = line[x];
            line[x] = qRgba(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k), qAlpha(c));
        }
    }
}

void fillStroke(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, qreal width)
{
    p.save();
    p.setBrush(fill);
    // Width 0 must switch the pen off, since Qt draws a pen of width 0 as a line one pixel wide.
    if (width > 0)
        p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

QPainterPath polygonPath(std::initializer_list<qreal> xy)
{
    QPainterPath path;
    const std::vector<qreal> v(xy);
    // An odd value at the end has no partner and is ignored.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        if (i == 0)
            path.moveTo(v[i], v[i + 1]);
        else
            path.lineTo(v[i], v[i + 1]);
    }
    path.closeSubpath();
    return path;
}

// Alpha is mixed too. t is not clamped, so callers must keep it within 0..1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void drawPlate(QPainter& p, const QRectF& r, const QColor& colour, qreal radius, qreal bevel)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    if (bevel > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour.lighter(170), bevel));
        // Moved inwards by the bevel so that the edge lines stay on the plate; they also stop half
        // a radius short of the sides, clear of the round corners.
        const QRectF in = r.adjusted(bevel, bevel, -bevel, -bevel);
        p.drawLine(QPointF(in.left() + radius / 2, in.top()), QPointF(in.right() - radius / 2, in.top()));
        p.setPen(QPen(colour.darker(220), bevel));
        p.drawLine(QPointF(in.left() + radius / 2, in.bottom()), QPointF(in.right() - radius / 2, in.bottom()));
    }
    p.restore();
}

} // namespace tw::art

/*
 * Draws small pictograms with QPainter in a design square of 100 by 100 units, y growing downward.
 * drawEmblem moves and scales the painter so that this square fits the target rectangle, bundles
 * painter, inks and level into a D, and switches on the emblem to one drawing function or a few
 * direct calls. Those functions build paths from literal coordinates and pass them to the helpers
 * of D, whose filled shapes end in fillStroke with the ink's line colour. Nothing sorts the
 * shapes: later calls paint over earlier ones, so the order of statements is the order of depth.
 * Code that moves, turns or clips the painter brackets it with save and restore, because the next
 * shape uses the same painter.
 */
#include "art/emblems.h"

#include "art/painting.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw::art {

namespace {

// Scales with the picture like every other length here: an emblem 50 pixels wide turns 3.2 units
// into 1.6 pixels. Small details pass a thinner width of their own so that their outline does not
// swallow them.
constexpr qreal kLine = 3.2;  // outline width in design units

// These colours stay the same whatever ink the caller passes. Parts that must follow the caller's
// scheme use d.ink instead.
const QColor kSky(120, 170, 220);
const QColor kWater(58, 118, 178);
const QColor kGold(232, 184, 52);
const QColor kStone(176, 170, 160);
const QColor kLeaf(86, 146, 60);
const QColor kBerry(196, 36, 60);
const QColor kSkin(232, 190, 150);
const QColor kDark(40, 28, 18);

// A closed or open path through points, smoothed (Catmull-Rom).
QPainterPath smoothPath(const std::vector<QPointF>& pts, bool closed, double tension = 0.5)
{
    // The curve runs through every given point, and its control points come from the neighbours of
    // each segment. Tension scales how far they lie from the points: 0 would give straight edges,
    // while the default 0.5 gives the usual sixth of the distance between the neighbours.
    QPainterPath path;
    const int n = int(pts.size());
    // One point or none gives an empty path. The check also protects pts[0] and the remainder by n
    // below.
    if (n < 2)
        return path;
    // Neighbours past the ends wrap round on a closed path and repeat the end point on an open
    // one. In C++ the remainder of a negative number is negative, hence the added n: with five
    // points, index -1 becomes -1 + 5 = 4, the last point.
    auto at = [&](int i) {
        if (closed)
            return pts[size_t((i % n + n) % n)];
        return pts[size_t(std::clamp(i, 0, n - 1))];
    };
    path.moveTo(pts[0]);
    // A closed path needs one more segment, from the last point back to the first.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // With p0 = (0, 0), p2 = (60, 0) and tension 0.5, c1 lies 60 * 0.5 / 3 = 10 units to the
        // right of p1. The next segment takes its c1 from the same pair of neighbours, so the
        // direction does not jump at p2.
        const QPointF c1 = p1 + (p2 - p0) * (tension / 3.0);
        const QPointF c2 = p2 - (p3 - p1) * (tension / 3.0);
        path.cubicTo(c1, c2, p2);
    }
    // The last curve already ends on the first point. Closing joins the two ends, so the outline
    // has a proper corner there and not two loose ends.
    if (closed)
        path.closeSubpath();
    return path;
}

// Turns a flat list x, y, x, y into points. A number left over at the end is dropped, since the
// loop needs a full pair; writing the test as i + 1 < size also holds for an empty list, where
// size - 1 would wrap round.
std::vector<QPointF> pts(std::initializer_list<qreal> xy)
{
    std::vector<QPointF> v;
    const std::vector<qreal> a(xy);
    for (size_t i = 0; i + 1 < a.size(); i += 2)
        v.emplace_back(a[i], a[i + 1]);
    return v;
}

// The drawing context: painter in design units and the inks.
struct D {
    // Painter and ink are held by reference, so both must outlive this object; drawEmblem creates
    // it for the length of one call. The methods are const because they change the painter and not
    // the struct.
    QPainter& p;
    const Ink& ink;
    // Passed on as the caller gave it, so each picture that uses it as an index must clamp it
    // first. Others compare with >=, which also accepts larger values.
    int level;

    // The common outlet of the outlined shapes below. Changing how outlines look here changes
    // nearly every emblem.
    void shape(const QPainterPath& path, const QColor& fill, qreal lw = kLine) const
    {
        fillStroke(p, path, fill, ink.line, lw);
    }
    void poly(std::initializer_list<qreal> xy, const QColor& fill, qreal lw = kLine) const
    {
        shape(polygonPath(xy), fill, lw);
    }
    // The shape is closed, so the first point must not be repeated at the end. A lower t pulls the
    // curve towards straight edges: the flask uses 0.15, most bodies 0.3 to 0.5.
    void smooth(std::initializer_list<qreal> xy, const QColor& fill, qreal lw = kLine, double t = 0.5) const
    {
        shape(smoothPath(pts(xy), true, t), fill, lw);
    }
    void rect(qreal x, qreal y, qreal w, qreal h, const QColor& fill, qreal radius = 0, qreal lw = kLine) const
    {
        QPainterPath path;
        if (radius > 0)
            path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
        else
            path.addRect(QRectF(x, y, w, h));
        shape(path, fill, lw);
    }
    // The radius is measured to the middle of the outline, so half of the line width lies outside
    // it.
    void circle(qreal cx, qreal cy, qreal r, const QColor& fill, qreal lw = kLine) const
    {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), r, r);
        shape(path, fill, lw);
    }
    void ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QColor& fill, qreal lw = kLine) const
    {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), rx, ry);
        shape(path, fill, lw);
    }
    // A thick bar between two points, outlined.
    void bar(qreal x1, qreal y1, qreal x2, qreal y2, qreal width, const QColor& fill, qreal lw = kLine * 0.8) const
    {
        // The stroker turns the line into an area, which can then be filled and outlined like any
        // other shape. Its round caps add half the width at both ends: a bar of width 4 from y 50
        // to 86 covers 48 to 88.
        QPainterPath line;
        line.moveTo(x1, y1);
        line.lineTo(x2, y2);
        QPainterPathStroker s;
        s.setWidth(width);
        s.setCapStyle(Qt::RoundCap);
        shape(s.createStroke(line), fill, lw);
    }
    // A plain stroked line without outline.
    void stroke(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& c, qreal width) const
    {
        // Save and restore keep this pen from leaking into whatever is drawn next.
        p.save();
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        p.restore();
    }
    void strokePath(const QPainterPath& path, const QColor& c, qreal width) const
    {
        p.save();
        // drawPath also fills with the current brush, so without NoBrush an open curve would get a
        // filled belly. Callers that want an outlined cord call this twice, first wide in the line
        // colour and then narrower in the real one.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.restore();
    }
    void dot(qreal cx, qreal cy, qreal r, const QColor& c) const
    {
        p.save();
        // Without NoPen the painter's current pen would add a ring round the dot.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.restore();
    }
    void waves(qreal y, qreal x1 = 4, qreal x2 = 96) const
    {
        QPainterPath w;
        w.moveTo(x1, y);
        // Each turn adds a crest and a trough of 6 units; the comma keeps both curves in the loop
        // body. The step is fixed, so the line may run past x2: with the defaults the last wave
        // starts at 88 and ends at 100. A quadratic curve gets only halfway to its control point,
        // so the waves rise and fall 2 units and not 4.
        for (qreal x = x1; x < x2; x += 12)
            w.quadTo(x + 3, y - 4, x + 6, y), w.quadTo(x + 9, y + 4, x + 12, y);
        strokePath(w, kWater.lighter(130), 3.2);
    }
};

// ---- Buildings -------------------------------------------------------------

void townCenter(const D& d)
{
    // A central hall under a tall roof between two lower wings.
    d.rect(6, 58, 26, 28, d.ink.fill);
    d.rect(68, 58, 26, 28, d.ink.fill);
    d.poly({3, 60, 19, 48, 35, 60}, d.ink.wood);
    d.poly({65, 60, 81, 48, 97, 60}, d.ink.wood);
    // The hall comes after the wings and overlaps them by 2 units on both sides (30 against 32, 70
    // against 68), which hides their inner edges.
    d.rect(30, 40, 40, 46, d.ink.fill);
    d.poly({24, 43, 50, 18, 76, 43}, d.ink.accent);
    d.bar(50, 19, 50, 4, 2.6, d.ink.wood, 1.6);
    d.poly({51, 4, 64, 8, 51, 12}, d.ink.accent, 2);
    QPainterPath door;
    door.moveTo(42, 86);
    door.lineTo(42, 66);
    // Qt measures arc angles from the right, counter-clockwise, so 180 is the left end and a sweep
    // of -180 goes over the top to the right. The box starts at 58 and is 16 high, so its middle
    // is y 66, where the side of the door ended; another box would add a slanted joining line. The
    // other arched doors use the same scheme.
    door.arcTo(QRectF(42, 58, 16, 16), 180, -180);
    door.lineTo(58, 86);
    door.closeSubpath();
    d.shape(door, kDark, 2);
    d.rect(44, 46, 12, 8, kDark, 0, 2);
    d.rect(14, 66, 9, 9, kDark, 0, 1.8);
    d.rect(77, 66, 9, 9, kDark, 0, 1.8);
    d.stroke(4, 86, 96, 86, d.ink.line, 3);
}

// The roof is wider than the walls by 8 units on both sides, and its foot at y 57 lies 3 units
// below the wall top at 54, so the wall's upper edge disappears behind it.
void house(const D& d)
{
    d.rect(24, 54, 52, 32, d.ink.fill);
    d.poly({16, 57, 50, 26, 84, 57}, d.ink.wood);
    d.rect(44, 66, 13, 20, kDark, 0, 2);
    d.rect(29, 62, 9, 8, kDark, 0, 2);
}

void barracks(const D& d)
{
    // The battlements come before the wall, which starts at y 46 and covers their lowest 2 units,
    // so that they seem to grow out of it. The step of 14.4 puts the sixth at 82, close to the
    // right end of the wall.
    for (int i = 0; i < 6; ++i)
        d.rect(10 + i * 14.4, 38, 9, 10, d.ink.fill, 0, 2.6);
    d.rect(10, 46, 80, 40, d.ink.fill);
    d.rect(43, 62, 14, 24, kDark, 0, 2);
    d.bar(22, 54, 34, 78, 3.5, d.ink.wood, 2);
    d.bar(34, 54, 22, 78, 3.5, d.ink.wood, 2);
    d.bar(66, 54, 78, 78, 3.5, d.ink.wood, 2);
    d.bar(78, 54, 66, 78, 3.5, d.ink.wood, 2);
    d.bar(50, 38, 50, 12, 3, d.ink.wood);
    d.poly({51, 12, 70, 17, 51, 23}, d.ink.accent, 2.4);
}

void archeryRange(const D& d)
{
    d.rect(8, 56, 40, 30, d.ink.fill);
    d.poly({4, 58, 28, 40, 52, 58}, d.ink.wood);
    d.rect(22, 68, 11, 18, kDark, 0, 2);
    // The legs go in before the target, whose disc of radius 22 then hides their upper ends.
    d.bar(62, 60, 56, 88, 3, d.ink.wood);
    d.bar(82, 60, 88, 88, 3, d.ink.wood);
    // Each smaller circle covers the middle of the one before, so the rings must be drawn from the
    // outside in.
    d.circle(72, 48, 22, d.ink.fill);
    d.circle(72, 48, 15, d.ink.accent, 2);
    d.circle(72, 48, 8, d.ink.fill, 2);
    d.circle(72, 48, 3, d.ink.accent, 1.5);
    d.bar(46, 30, 70, 46, 2.2, d.ink.wood, 1.5);
    d.poly({44, 26, 50, 30, 44, 33}, d.ink.accent, 1.5);
}

void stable(const D& d)
{
    d.poly({12, 86, 12, 50, 50, 24, 88, 50, 88, 86}, d.ink.wood);
    d.poly({20, 52, 50, 32, 80, 52}, d.ink.fill, 2.4);
    QPainterPath door;
    door.moveTo(34, 86);
    door.lineTo(34, 64);
    // The middle of this box is 52 + 12 = 64, where the left side of the door ends. The arch is 32
    // wide but only 12 high, so it is flatter than a half circle.
    door.arcTo(QRectF(34, 52, 32, 24), 180, -180);
    door.lineTo(66, 86);
    door.closeSubpath();
    d.shape(door, kDark, 2.4);
    d.stroke(36, 66, 64, 84, d.ink.wood, 2.6);
    d.stroke(64, 66, 36, 84, d.ink.wood, 2.6);
    QPainterPath shoe;
    shoe.moveTo(43, 36);
    // arcTo first joins the current point to the start of the arc, so the short line from (43, 36)
    // to (43, 43) belongs to the shoe. The positive sweep passes through the bottom, which leaves
    // the shape open upwards.
    shoe.arcTo(QRectF(43, 36, 14, 14), 180, 180);
    QPainterPathStroker s;
    s.setWidth(4);
    d.shape(s.createStroke(shoe), d.ink.metal, 1.6);
}

// Splits the circle into twice as many slices as teeth. Even slices lie at the full radius and odd
// ones at 0.78 of it; since neighbours share an angle, the line between them is a radial flank.
// With 9 teeth there are 18 slices of 20 degrees, and a radius of 22 alternates with 17.16.
void gearPath(const D& d, qreal cx, qreal cy, qreal r, int teeth, const QColor& fill)
{
    QPainterPath g;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = M_PI * 2 * i / (teeth * 2);
        const double a1 = M_PI * 2 * (i + 1) / (teeth * 2);
        const qreal rr = (i % 2 == 0) ? r : r * 0.78;
        const QPointF p0(cx + rr * std::cos(a0), cy + rr * std::sin(a0));
        const QPointF p1(cx + rr * std::cos(a1), cy + rr * std::sin(a1));
        // The first corner has to start the path with moveTo, otherwise the outline would begin at
        // the origin.
        if (i == 0)
            g.moveTo(p0);
        else
            g.lineTo(p0);
        g.lineTo(p1);
    }
    g.closeSubpath();
    // The hub lies inside the toothed outline, so under the odd-even rule its points count as
    // enclosed twice and stay unfilled. What was painted before shows through the hole.
    g.addEllipse(QPointF(cx, cy), r * 0.3, r * 0.3);
    g.setFillRule(Qt::OddEvenFill);
    d.shape(g, fill, 2.6);
}

void siegeWorkshop(const D& d)
{
    d.rect(8, 48, 52, 38, d.ink.fill);
    d.poly({4, 50, 30, 30, 64, 44, 64, 50}, d.ink.wood);
    d.rect(20, 62, 16, 24, kDark, 0, 2);
    // The gear is drawn last because its left edge, 70 - 22 = 48, reaches over the building, which
    // ends at 60.
    gearPath(d, 70, 66, 22, 9, d.ink.metal);
}

void columns(const D& d, qreal x0, qreal x1, qreal top, qreal bottom, int n, const QColor& c)
{
    const qreal step = (x1 - x0) / (n - 1);
    for (int i = 0; i < n; ++i)
        d.rect(x0 + i * step - 3.6, top, 7.2, bottom - top, c, 0, 2.2);
}

void academy(const D& d)
{
    d.rect(6, 80, 88, 8, d.ink.fill);
    columns(d, 16, 84, 46, 80, 5, d.ink.fill);
    d.rect(8, 34, 84, 12, d.ink.fill);
    d.rect(12, 26, 76, 8, d.ink.accent, 0, 2.4);
    // The disc spans y 31 to 49 and so crosses both beams and the tops of the columns, which is
    // why it follows them.
    d.circle(50, 40, 9, d.ink.metal, 2.4);
    d.dot(50, 40, 2.5, d.ink.line);
}

void temple(const D& d)
{
    // Two steps of 6 units each, the lower one 4 units wider on both sides, carry the columns. The
    // gable overhangs the beam by 2 units and hides its upper edge.
    d.rect(6, 82, 88, 6, d.ink.fill);
    d.rect(10, 76, 80, 6, d.ink.fill);
    columns(d, 18, 82, 46, 76, 4, d.ink.fill);
    d.rect(10, 40, 80, 7, d.ink.fill);
    d.poly({8, 41, 50, 16, 92, 41}, d.ink.accent);
    d.circle(50, 32, 4, d.ink.fill, 2);
}

void governmentCenter(const D& d)
{
    d.rect(8, 80, 84, 8, d.ink.fill);
    d.rect(16, 52, 68, 28, d.ink.fill);
    // The columns stand on a wall of the same fill, so they are darkened a little to be told apart
    // from it.
    columns(d, 22, 78, 56, 80, 5, d.ink.fill.darker(110));
    d.rect(12, 46, 76, 7, d.ink.fill);
    QPainterPath dome;
    dome.moveTo(24, 46);
    // The box is 56 high with its middle at y 46, so the arc draws only its upper half: a dome 52
    // wide and 28 high, standing on the beam. Closing the path gives it a flat foot.
    dome.arcTo(QRectF(24, 18, 52, 56), 180, -180);
    dome.closeSubpath();
    d.shape(dome, d.ink.accent);
    d.rect(46, 10, 8, 10, d.ink.fill, 0, 2.2);
    d.stroke(38, 24, 38, 44, d.ink.accent.lighter(140), 2);
}

void storagePit(const D& d)
{
    d.poly({6, 46, 50, 24, 94, 46, 88, 50, 12, 50}, d.ink.wood);
    d.bar(16, 50, 16, 86, 4, d.ink.wood, 2);
    d.bar(84, 50, 84, 86, 4, d.ink.wood, 2);
    // Three logs lie 11 units apart, and the two of the upper row sit over the gaps between them.
    // With a radius of 6 the neighbours overlap by about a unit, so no background shows through.
    for (int i = 0; i < 3; ++i)
        d.circle(30 + i * 11, 80, 6, d.ink.wood.lighter(120), 2);
    d.circle(36, 69, 6, d.ink.wood.lighter(120), 2);
    d.circle(47, 69, 6, d.ink.wood.lighter(120), 2);
    d.rect(60, 72, 14, 12, kStone, 2, 2);
    d.rect(70, 64, 12, 10, kStone, 2, 2);
    d.rect(62, 60, 9, 11, kGold, 2, 2);
    d.stroke(6, 86, 94, 86, d.ink.line, 3);
}

void granary(const D& d)
{
    d.rect(14, 48, 30, 38, d.ink.fill);
    d.poly({10, 50, 29, 24, 48, 50}, d.ink.wood);
    d.rect(52, 42, 34, 44, d.ink.fill);
    d.poly({48, 44, 69, 14, 90, 44}, d.ink.wood);
    d.rect(63, 66, 12, 20, kDark, 0, 2);
    // The three slats lie at y 58, 66 and 74 and stop 4 units short of the wall's edges.
    for (int i = 0; i < 3; ++i)
        d.stroke(18, 58 + i * 8, 40, 58 + i * 8, d.ink.line, 1.5);
}

void market(const D& d)
{
    d.rect(12, 62, 76, 24, d.ink.fill);
    d.bar(16, 44, 16, 62, 4, d.ink.wood, 2);
    d.bar(84, 44, 84, 62, 4, d.ink.wood, 2);
    d.poly({6, 30, 94, 30, 86, 48, 14, 48}, d.ink.fill);
    // The awning narrows from 88 units at the top to 72 at the bottom and is divided into eight
    // strips, 11 wide above and 9 below. Every second one gets the accent colour: for i = 1 the
    // strip runs from 28..39 at the top to 32..41 at the bottom. The plain awning underneath
    // supplies the other four.
    for (int i = 0; i < 4; ++i) {
        const qreal x0 = 6 + i * 22, x1 = x0 + 11;
        const qreal b0 = 14 + i * 18, b1 = b0 + 9;
        d.poly({x0, 30, x1, 30, b1, 48, b0, 48}, d.ink.accent, 1.6);
    }
    QPainterPath amph = smoothPath(pts({30, 48, 36, 52, 37, 60, 33, 64, 27, 64, 23, 60, 24, 52}), true);
    d.shape(amph, d.ink.wood.lighter(125), 2);
    d.circle(54, 58, 5, kGold, 1.8);
    d.circle(64, 58, 5, kBerry, 1.8);
    d.circle(74, 58, 5, kLeaf, 1.8);
}

void farm(const D& d)
{
    d.poly({6, 88, 94, 88, 80, 48, 20, 48}, QColor(214, 178, 92));
    for (int i = 1; i < 6; ++i) {
        // Both the front edge (88 wide) and the back edge (60 wide) are divided into sixths, and
        // points of equal share are joined, so the furrows draw together with distance. For i = 3
        // both ends are at x 50, a vertical line.
        const qreal xb = 6 + i * (88.0 / 6), xt = 20 + i * (60.0 / 6);
        d.stroke(xb, 86, xt, 50, QColor(150, 110, 50), 2);
    }
    d.bar(76, 48, 76, 26, 3, QColor(220, 190, 90), 1.6);
    d.bar(70, 50, 66, 30, 3, QColor(220, 190, 90), 1.6);
    d.bar(82, 50, 86, 30, 3, QColor(220, 190, 90), 1.6);
    d.ellipse(76, 22, 4, 7, kGold, 1.6);
    d.ellipse(65, 27, 3.5, 6, kGold, 1.6);
    d.ellipse(87, 27, 3.5, 6, kGold, 1.6);
    d.rect(66, 40, 20, 5, d.ink.wood, 1, 1.6);
}

void dock(const D& d)
{
    d.rect(4, 70, 92, 22, kWater, 0, 0);
    d.waves(78);
    d.waves(88);
    // The posts are drawn over the water and before the deck, so they stand in the waves while
    // their upper ends vanish under the planks.
    for (int i = 0; i < 5; ++i)
        d.bar(12 + i * 18, 62, 12 + i * 18, 84, 4, d.ink.wood, 2);
    d.rect(6, 56, 88, 8, d.ink.wood.lighter(115));
    d.rect(12, 36, 26, 20, d.ink.fill);
    d.poly({8, 38, 25, 24, 42, 38}, d.ink.accent);
    d.bar(70, 56, 70, 16, 4, d.ink.wood, 2);
    d.bar(70, 18, 90, 24, 3, d.ink.wood, 2);
    d.stroke(88, 24, 88, 42, d.ink.line, 1.6);
    d.rect(84, 42, 8, 7, d.ink.wood.lighter(120), 1, 1.6);
}

void wonder(const D& d)
{
    // Four tiers, each 12 units high, 88, 68, 48 and 28 wide and all centred on x 50. Alternate
    // tiers are darkened so that the steps stay distinct.
    const QColor c = d.ink.fill;
    d.rect(6, 74, 88, 12, c.darker(112));
    d.rect(16, 62, 68, 12, c);
    d.rect(26, 50, 48, 12, c.darker(106));
    d.rect(36, 38, 28, 12, c);
    d.poly({40, 38, 50, 16, 60, 38}, kGold);
    d.rect(45, 74, 10, 12, kDark, 0, 2);
}

void wall(const D& d)
{
    // Zero and below give a palisade of pointed stakes, 1 a low stone wall, and 2 and above a
    // higher wall with a tower in the middle.
    if (d.level <= 0) {
        for (int i = 0; i < 7; ++i) {
            const qreal x = 10 + i * 12;
            d.poly({x, 86, x, 44, x + 5, 36, x + 10, 44, x + 10, 86}, d.ink.wood, 2.4);
        }
        d.stroke(8, 58, 92, 58, d.ink.line, 2.4);
        return;
    }
    // A smaller y is higher: the wall is 86 - 46 = 40 units tall at level 1 and 50 above that.
    // Battlements and courses are measured from top and follow it.
    const qreal top = d.level == 1 ? 46 : 36;
    for (int i = 0; i < 6; ++i)
        d.rect(8 + i * 15.2, top - 10, 9, 10, kStone, 0, 2.4);
    d.rect(8, top, 84, 86 - top, kStone);
    // The test y < 86 leaves out a course on the foot line itself, where the wall's outline
    // already runs. At level 1 the lines fall on 56, 66 and 76.
    for (qreal y = top + 10; y < 86; y += 10)
        d.stroke(8, y, 92, y, d.ink.line, 1.4);
    if (d.level >= 2) {
        // The tower must follow the courses, since it has to cover them where it stands.
        d.rect(36, 18, 28, 68, kStone.lighter(108));
        for (int i = 0; i < 3; ++i)
            d.rect(36 + i * 10.5, 10, 7, 9, kStone.lighter(108), 0, 2.2);
        d.rect(45, 34, 10, 14, kDark, 0, 2);
    }
}

void tower(const D& d)
{
    // The clamp sends every negative level to the wooden tower; anything above 0 goes to the stone
    // branch, which is taller from level 2 on.
    switch (std::clamp(d.level, 0, 3)) {
    case 0:  // watch tower: wooden legs, a hut on top
        d.bar(34, 88, 42, 40, 4, d.ink.wood, 2);
        d.bar(66, 88, 58, 40, 4, d.ink.wood, 2);
        d.stroke(38, 70, 62, 56, d.ink.wood, 3);
        d.stroke(62, 70, 38, 56, d.ink.wood, 3);
        d.rect(30, 24, 40, 18, d.ink.fill);
        d.poly({24, 26, 50, 8, 76, 26}, d.ink.wood);
        d.rect(44, 29, 12, 8, kDark, 0, 2);
        break;
    default: {
        const bool tall = d.level >= 2;
        const qreal top = tall ? 26 : 34;
        for (int i = 0; i < 4; ++i)
            d.rect(28 + i * 12.5, top - 10, 7, 10, kStone, 0, 2.2);
        d.poly({28, top, 72, top, 76, 88, 24, 88}, kStone);
        d.rect(44, top + 12, 12, 16, kDark, 0, 2);
        // The courses begin 8 units below the window, which ends at top + 28, so that they do not
        // cut through it. With top at 34 they lie at 70 and 81.
        for (qreal y = top + 36; y < 86; y += 11)
            d.stroke(26, y, 74, y, d.ink.line, 1.2);
        if (d.level == 2) {
            d.bar(50, top - 10, 50, 4, 3, d.ink.wood);
            d.poly({51, 4, 68, 8, 51, 13}, d.ink.accent, 2.2);
        }
        if (d.level == 3) {
            // At this level top is 26, so bowstave, bolt and head are centred on y 10 and the
            // battlements are drawn underneath them.
            d.stroke(30, top - 16, 70, top - 16, d.ink.line, 2);
            QPainterPath bow;
            bow.moveTo(60, top - 30);
            bow.quadTo(74, top - 16, 60, top - 2);
            d.strokePath(bow, d.ink.wood, 4);
            d.bar(30, top - 16, 66, top - 16, 3, d.ink.wood, 1.6);
            d.poly({70, top - 16, 64, top - 20, 64, top - 12}, d.ink.metal, 1.6);
        }
        break;
    }
    }
}

// ---- Weapons and foot soldiers ------------------------------------------

void swordAt(const D& d, qreal cx, qreal cy, qreal angle, qreal length, qreal width)
{
    // The sword is built upright with its point up, and the origin lies on the blade; a positive
    // angle then turns it clockwise. Width is half the breadth of the blade.
    d.p.save();
    d.p.translate(cx, cy);
    d.p.rotate(angle);
    // For a length of 70 the point is at -43.4 and the guard at 14. The grip runs from 19 to 31.6
    // and the pommel is centred at 32.6, so the sword ends just past half its length below the
    // origin.
    const qreal tip = -length * 0.62, guard = length * 0.2;
    d.poly({0, tip, width, tip + width * 2.2, width, guard, -width, guard, -width, tip + width * 2.2}, d.ink.metal);
    d.stroke(0, tip + 6, 0, guard - 2, d.ink.metal.darker(130), 1.2);
    d.rect(-width - 9, guard, 2 * width + 18, 5, kGold, 1.5, 2.2);
    d.rect(-3.2, guard + 5, 6.4, length * 0.18, d.ink.wood, 1, 2);
    d.circle(0, guard + 6 + length * 0.18, 4.2, kGold, 2);
    d.p.restore();
}

void spearAt(const D& d, qreal x1, qreal y1, qreal x2, qreal y2)
{
    // The shaft goes in first, so its round end is tucked under the head drawn over it.
    d.bar(x1, y1, x2, y2, 3.6, d.ink.wood, 1.8);
    // The line runs from the point back to the butt, because the head is modelled pointing up,
    // with its tail along +y. QLineF counts angles counter-clockwise and rotate turns clockwise,
    // hence the minus sign. Check with an upright spear from (50, 90) to (50, 10): the angle is
    // 270, and -270 - 90 = -360 means no turn.
    const QLineF l(x2, y2, x1, y1);
    d.p.save();
    d.p.translate(x2, y2);
    d.p.rotate(-l.angle() - 90);
    d.smooth({0, -2, 5, 9, 0, 20, -5, 9}, d.ink.metal, 2, 0.3);
    d.p.restore();
}

// Rim, face and boss are fixed shares of the radius, so the shield keeps its look at any size; a
// radius of 28 gives a face of 21.84 and a boss of 6.16.
void roundShield(const D& d, qreal cx, qreal cy, qreal r, const QColor& c)
{
    d.circle(cx, cy, r, c);
    d.circle(cx, cy, r * 0.78, c.lighter(112), 1.6);
    d.circle(cx, cy, r * 0.22, d.ink.metal, 1.8);
}

void club(const D& d)
{
    // The shaft is drawn before the round head, and the knobs after it, so that their outlines
    // stand out on its edge.
    d.smooth({26, 88, 33, 92, 64, 36, 54, 30}, d.ink.wood, kLine, 0.2);
    d.circle(61, 26, 15, d.ink.wood.lighter(112));
    d.circle(73, 18, 4.5, d.ink.wood.lighter(112), 2);
    d.circle(68, 40, 4.5, d.ink.wood.lighter(112), 2);
    d.circle(50, 16, 4.5, d.ink.wood.lighter(112), 2);
}

void axe(const D& d)
{
    d.bar(26, 90, 62, 12, 6, d.ink.wood);
    d.smooth({54, 16, 66, 22, 86, 8, 90, 30, 84, 50, 66, 36, 58, 34}, d.ink.metal, kLine, 0.35);
}

void sword(const D& d)
{
    // The level indexes the two tables below, so it must stay within 0 to 2. Level 1 makes the
    // blade broader, level 2 longer but slim again.
    const int l = std::clamp(d.level, 0, 2);
    const qreal length[] = {70, 78, 92};
    const qreal width[] = {5.5, 8, 5.5};
    swordAt(d, 50, 50, 40, length[l], width[l]);
}

void legion(const D& d)
{
    // The sword comes first and ends up behind the shield, which hides part of its blade and hilt.
    swordAt(d, 62, 46, 30, 84, 6);
    d.rect(14, 22, 42, 64, d.ink.accent, 10);
    d.rect(19, 27, 32, 54, d.ink.accent.lighter(115), 8, 1.6);
    d.stroke(35, 26, 35, 82, kGold, 3);
    d.stroke(18, 54, 52, 54, kGold, 3);
    d.circle(35, 54, 6, d.ink.metal, 2);
}

void hoplite(const D& d)
{
    // Spear first, shield second, so the shaft seems to pass behind the shield.
    spearAt(d, 14, 94, 82, 6);
    roundShield(d, 42, 60, 28, QColor(200, 140, 60));
    d.poly({30, 50, 54, 50, 42, 72}, d.ink.accent, 1.6);
}

void phalanx(const D& d)
{
    // Both spears are drawn before either shield. The second shield covers the first by 10 units,
    // from x 42 to 52, which makes them a row.
    spearAt(d, 10, 92, 70, 4);
    spearAt(d, 34, 96, 92, 14);
    roundShield(d, 30, 62, 22, QColor(200, 140, 60));
    roundShield(d, 64, 62, 22, QColor(190, 130, 56));
}

void helmetAt(const D& d, qreal cx, qreal cy, qreal s, bool transverse)
{
    // A bronze helmet in profile, facing left, with its crest.
    d.p.save();
    // The helmet is modelled round the origin and about 100 units high with its crest, so the
    // callers place and size it with cx, cy and s. The scale applies to the outline width as well.
    d.p.translate(cx, cy);
    d.p.scale(s, s);
    // The transverse crest is a narrow upright fan, the other a long ridge from front to back.
    // Either one is drawn before the bowl, which covers its foot.
    if (transverse)
        d.smooth({-8, -30, -14, -52, 2, -60, 16, -52, 10, -30}, d.ink.accent, kLine, 0.45);
    else
        d.smooth({-26, -26, -22, -44, 0, -52, 26, -46, 40, -26, 32, -14, 24, -32, 0, -38, -16, -30}, d.ink.accent,
                 kLine, 0.45);
    const QColor bronze(214, 160, 70);
    d.smooth({30, 34, 34, 6, 28, -18, 6, -32, -18, -28, -32, -10, -34, 12, -28, 34, -12, 36, -10, 12, 2, 6, 12, 12,
              12, 34},
             bronze, kLine, 0.35);
    // Eye slit and the opening below it are one polygon, so no outline runs across the place where
    // they meet.
    d.poly({-34, -8, -6, -8, -4, -1, -14, 2, -14, 22, -20, 22, -20, 2, -34, -1}, kDark, 1.6);
    d.stroke(20, -16, 26, 24, bronze.darker(135), 2.4);
    d.p.restore();
}

void centurion(const D& d)
{
    // Part of the sword is meant to lie behind the helmet, so it has to come first.
    swordAt(d, 64, 56, 35, 70, 5.5);
    helmetAt(d, 44, 56, 1.05, true);
}

void bowAt(const D& d, qreal cx, qreal cy, qreal s, bool recurve)
{
    // Both bows are modelled round the origin with their belly to the right and the arrow pointing
    // right along y 0. Horse, elephant and chariot archers reuse this at scales from 0.4 to 0.45.
    d.p.save();
    d.p.translate(cx, cy);
    d.p.scale(s, s);
    QPainterPath bow;
    // The recurve bow consists of three curves whose ends bend back to x -24; the upper and lower
    // halves mirror each other in y. The plain bow is a single curve from -18 to -18.
    if (recurve) {
        bow.moveTo(-24, -44);
        bow.cubicTo(-14, -40, -10, -38, -8, -30);
        bow.cubicTo(18, -12, 18, 12, -8, 30);
        bow.cubicTo(-10, 38, -14, 40, -24, 44);
    } else {
        bow.moveTo(-18, -42);
        bow.cubicTo(30, -30, 30, 30, -18, 42);
    }
    QPainterPathStroker st;
    st.setWidth(6);
    st.setCapStyle(Qt::RoundCap);
    d.shape(st.createStroke(bow), d.ink.wood, 2);
    // The string must join the tips, so its x follows the kind of bow. A change of the end points
    // above has to be repeated here.
    d.stroke(recurve ? -24 : -18, -43, recurve ? -24 : -18, 43, d.ink.fill, 1.6);
    d.bar(-40, 0, 30, 0, 2.6, d.ink.wood.lighter(120), 1.4);
    d.poly({38, 0, 28, -5, 28, 5}, d.ink.metal, 1.8);
    d.poly({-40, 0, -46, -6, -34, -6, -30, 0, -34, 6, -46, 6}, d.ink.accent, 1.6);
    d.p.restore();
}

void sling(const D& d)
{
    QPainterPath cord;
    cord.moveTo(26, 16);
    cord.cubicTo(18, 50, 40, 74, 60, 72);
    QPainterPath cord2;
    cord2.moveTo(30, 14);
    cord2.cubicTo(50, 30, 70, 52, 66, 70);
    // Each cord is drawn twice, and the difference of the widths leaves about 1.1 units of dark
    // edge on both sides.
    d.strokePath(cord, d.ink.line, 4.5);
    d.strokePath(cord, d.ink.wood.lighter(130), 2.2);
    d.strokePath(cord2, d.ink.line, 4.5);
    d.strokePath(cord2, d.ink.wood.lighter(130), 2.2);
    d.ellipse(63, 74, 10, 7, d.ink.wood);
    // The stone sits 4 units higher than the pouch and is drawn after it, so it appears to lie in
    // it.
    d.circle(63, 70, 5.5, kStone, 2);
    d.circle(28, 14, 5, d.ink.wood, 2);
    QPainterPath motion;
    motion.moveTo(76, 40);
    motion.quadTo(90, 56, 82, 80);
    d.strokePath(motion, d.ink.fill, 2);
}

// ---- Mounts ----------------------------------------------------------------

void horseHead(const D& d, QColor coat, int armour)
{
    // A coat set in the ink wins over the colour the calling emblem chose. A QColor made without a
    // value is invalid, which here means that the caller has no wish.
    if (d.ink.coat.isValid())
        coat = d.ink.coat;
    const auto head = smoothPath(
        pts({86, 98, 86, 64, 80, 40, 72, 24, 72, 8, 64, 18, 56, 6, 52, 20, 38, 28, 24, 42, 12, 62, 10, 72, 16, 80,
             30, 80, 44, 70, 52, 74, 56, 98}),
        true, 0.35);
    d.shape(head, coat);
    // The mane shares the points (80, 40), (86, 64) and (86, 98) with the back of the head, so the
    // two meet without a gap. Move such a point in both lists.
    const auto mane = smoothPath(pts({72, 22, 84, 34, 94, 58, 96, 98, 86, 98, 86, 64, 80, 40}), true, 0.4);
    d.shape(mane, coat.darker(180));
    d.dot(38, 40, 3.4, d.ink.line);
    d.dot(15, 70, 2, d.ink.line);
    d.stroke(30, 58, 46, 66, d.ink.line, 2);
    // The armour adds up: 1 gives the face plate, 2 and more the neck plate and plume as well. The
    // face plate covers the eye drawn above, so another is set on top of it.
    if (armour >= 1) {
        d.smooth({22, 48, 36, 30, 52, 26, 58, 36, 44, 52, 28, 62}, d.ink.metal, 2.4, 0.3);
        d.dot(44, 38, 2.4, d.ink.line);
    }
    if (armour >= 2) {
        d.smooth({56, 26, 66, 20, 80, 40, 86, 64, 86, 90, 70, 88, 64, 60}, d.ink.metal.darker(108), 2.4, 0.3);
        d.smooth({60, 12, 66, 0, 74, 4, 70, 16}, d.ink.accent, 2, 0.3);
    }
}

void wheelAt(const D& d, qreal cx, qreal cy, qreal r, bool scythe = false)
{
    // The blade goes in before the wheel, which hides its root. It reaches 1.9 radii to the left
    // of the hub.
    if (scythe) {
        d.smooth({cx, cy - 3, cx - r * 1.7, cy - 6, cx - r * 1.9, cy, cx, cy + 3}, d.ink.metal, 2);
    }
    d.circle(cx, cy, r, d.ink.wood);
    // A fully transparent fill leaves just the inner ring and keeps the wood below visible.
    d.circle(cx, cy, r * 0.72, QColor(0, 0, 0, 0), 1.6);
    // Six spokes, 60 degrees apart, run from the hub to the inner ring at 0.72 of the radius. The
    // hub cap afterwards covers the point where they meet.
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * i / 3;
        d.stroke(cx, cy, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a), d.ink.line, 2);
    }
    d.circle(cx, cy, r * 0.2, d.ink.metal, 1.6);
}

void chariot(const D& d, bool scythe, bool archer)
{
    d.p.save();
    // The horse is modelled for the whole square. Scaled by 0.7 and moved right, its x range of
    // about 10 to 96 becomes 37 to 97, which leaves the left side for the car.
    d.p.translate(30, -4);
    d.p.scale(0.7, 0.7);
    horseHead(d, QColor(150, 98, 56), 0);
    d.p.restore();
    d.poly({6, 48, 46, 48, 42, 72, 10, 72}, d.ink.accent);
    d.bar(40, 70, 70, 66, 3, d.ink.wood, 1.6);
    wheelAt(d, 26, 74, 18, scythe);
    if (archer) {
        d.p.save();
        // Together with the shift of -28 the bow is centred at (22, 16), above the car.
        d.p.translate(0, -28);
        bowAt(d, 22, 44, 0.45, false);
        d.p.restore();
    }
}

void elephantHead(const D& d, int armour)
{
    const QColor skin(150, 150, 156);
    d.smooth({50, 16, 84, 10, 96, 40, 90, 78, 70, 84, 58, 60}, skin.darker(110));
    const auto head = smoothPath(
        pts({52, 12, 70, 26, 70, 52, 56, 66, 42, 72, 34, 84, 30, 96, 22, 98, 16, 90, 22, 76, 24, 62, 18, 46, 22, 26,
             34, 14}),
        true, 0.4);
    d.shape(head, skin);
    d.smooth({30, 58, 18, 62, 8, 70, 10, 74, 22, 70, 34, 66}, QColor(248, 244, 230), 2, 0.4);
    d.dot(38, 34, 3.2, d.ink.line);
    if (armour >= 1) {
        // The plate is drawn over the eye set just above; the three dots climb along it from (34,
        // 28) to (52, 24).
        d.smooth({24, 24, 38, 10, 56, 14, 62, 30, 46, 42, 28, 44}, d.ink.metal, 2.4, 0.35);
        for (int i = 0; i < 3; ++i)
            d.dot(34 + i * 9, 28 - i * 2, 2, d.ink.line);
    }
}

void camel(const D& d)
{
    // A whole camel in profile, facing left: hump, long neck, thin legs.
    const QColor coat(206, 164, 104);
    // The legs come before the body, which hides their upper ends. The front pair leans 2 units to
    // the left, the hind pair 2 to the right.
    for (qreal x : {38.0, 48.0})
        d.bar(x, 60, x - 2, 92, 4.5, coat.darker(112), 1.6);
    for (qreal x : {72.0, 82.0})
        d.bar(x, 60, x + 2, 92, 4.5, coat.darker(112), 1.6);
    d.smooth({90, 58, 84, 40, 72, 26, 60, 28, 52, 40, 42, 44, 34, 32, 30, 18, 20, 12, 8, 16, 6, 24, 18, 26, 24, 34, 30,
              52, 38, 64, 64, 66, 86, 64},
             coat, kLine, 0.4);
    d.dot(17, 17, 2.4, d.ink.line);
    d.smooth({90, 58, 98, 62, 96, 70, 90, 64}, coat.darker(130), 1.6, 0.4);
}

// ---- Siege -----------------------------------------------------------------

void stoneThrower(const D& d, int heavy)
{
    d.rect(8, 72, 84, 8, d.ink.wood);
    wheelAt(d, 22, 84, 10);
    wheelAt(d, 78, 84, 10);
    // Transparent again: this gives only the outline of the frame, and the two thick bars are then
    // laid along its sides.
    d.poly({38, 72, 52, 34, 66, 72}, QColor(0, 0, 0, 0));
    d.bar(38, 72, 52, 36, 4.5, d.ink.wood, 2);
    d.bar(66, 72, 52, 36, 4.5, d.ink.wood, 2);
    d.bar(18, 66, 80, 18, 5, d.ink.wood.lighter(112), 2);
    d.ellipse(82, 15, 9, 5, d.ink.wood, 2);
    d.circle(84, 9, 6, kStone, 2);
    d.circle(52, 36, 4, d.ink.metal, 1.8);
    // 0 is the plain machine, 1 adds a metal block, and 2 adds two braces besides. The braces get
    // shorter with height because their ends follow the slanting legs, which stand about 22 units
    // apart at y 64 and about 12 at y 52.
    if (heavy >= 1) {
        d.rect(12, 58, 16, 14, d.ink.metal, 2, 2);
        d.stroke(12, 64, 28, 64, d.ink.line, 1.6);
    }
    if (heavy >= 2) {
        d.stroke(41, 64, 63, 64, d.ink.metal, 3);
        d.stroke(45, 52, 59, 52, d.ink.metal, 3);
    }
}

void ballista(const D& d)
{
    d.bar(30, 90, 50, 56, 4, d.ink.wood, 2);
    d.bar(70, 90, 50, 56, 4, d.ink.wood, 2);
    d.rect(12, 46, 74, 9, d.ink.wood);
    QPainterPath bow;
    bow.moveTo(66, 14);
    bow.quadTo(84, 50, 66, 86);
    QPainterPathStroker st;
    st.setWidth(6);
    st.setCapStyle(Qt::RoundCap);
    d.shape(st.createStroke(bow), d.ink.wood.lighter(115), 2);
    // The two strings run from the tips of the bow to one point at x 22, which shows it drawn.
    // They start exactly where the bow path begins and ends.
    d.stroke(66, 14, 22, 50, d.ink.fill, 1.4);
    d.stroke(66, 86, 22, 50, d.ink.fill, 1.4);
    d.bar(20, 44, 90, 44, 2.6, d.ink.wood.darker(110), 1.4);
    d.poly({98, 44, 88, 39, 88, 49}, d.ink.metal, 1.8);
}

void helepolis(const D& d)
{
    d.poly({26, 84, 34, 16, 66, 16, 74, 84}, d.ink.wood);
    for (int i = 0; i < 4; ++i)
        d.rect(32 + i * 9, 8, 6, 8, d.ink.wood, 0, 2);
    for (int i = 0; i < 3; ++i)
        d.rect(42, 26 + i * 18, 16, 9, kDark, 0, 2);
    // Each lower line is a unit longer at both ends, since the tower widens towards its foot.
    for (int i = 0; i < 3; ++i)
        d.stroke(30 - i, 40 + i * 18, 70 + i, 40 + i * 18, d.ink.line, 1.4);
    wheelAt(d, 32, 86, 9);
    wheelAt(d, 68, 86, 9);
    d.bar(58, 30, 94, 30, 2.4, d.ink.wood.darker(110), 1.4);
    d.poly({98, 30, 90, 26, 90, 34}, d.ink.metal, 1.6);
}

// ---- Ships -----------------------------------------------------------------

void hull(const D& d, qreal left, qreal right, qreal deck, qreal keel, const QColor& c)
{
    // Deck is the smaller y and keel the larger. Both ends rise above the deck, by 8 units on the
    // left and 10 on the right, and reach past left by 4 and past right by 6, so a hull given as
    // 22 to 78 covers 18 to 84.
    QPainterPath h;
    h.moveTo(left - 4, deck - 8);
    h.quadTo(left + 2, keel, left + 16, keel);
    h.lineTo(right - 12, keel);
    h.quadTo(right, keel - 2, right + 6, deck - 10);
    h.lineTo(right - 4, deck);
    h.lineTo(left + 4, deck);
    h.closeSubpath();
    d.shape(h, c);
    d.stroke(left + 4, deck + 5, right - 6, deck + 5, c.darker(150), 1.6);
}

void mastSail(const D& d, qreal x, qreal top, qreal deck, qreal halfWidth, bool square, bool stripes)
{
    d.bar(x, deck, x, top, 3.2, d.ink.wood, 1.6);
    if (square) {
        QPainterPath s;
        s.moveTo(x - halfWidth, top + 4);
        s.lineTo(x + halfWidth, top + 4);
        // Both side edges have their control points moved 4 units to the right, so the left edge
        // curves inwards and the right one outwards, as if wind filled the sail from the left.
        s.quadTo(x + halfWidth + 4, (top + deck) / 2, x + halfWidth, deck - 8);
        s.lineTo(x - halfWidth, deck - 8);
        s.quadTo(x - halfWidth + 4, (top + deck) / 2, x - halfWidth, top + 4);
        d.shape(s, d.ink.fill);
        if (stripes) {
            d.p.save();
            // The stripes are plain upright lines longer than the sail, and the clip cuts them to
            // its curved shape. Restore removes the clip; otherwise the rest of the ship would be
            // cut as well.
            d.p.setClipPath(s);
            for (qreal xx = x - halfWidth + 4; xx < x + halfWidth; xx += 10)
                d.stroke(xx, top, xx, deck, d.ink.accent, 4);
            d.p.restore();
            // The stripes have painted over the inner half of the outline, so it is drawn once
            // more.
            d.strokePath(s, d.ink.line, kLine);
        }
    } else {
        // The triangular sail lies entirely to the right of the mast and is 1.6 half widths long
        // at its foot: 38.4 units for a half width of 24.
        d.poly({x + 2, top, x + halfWidth * 1.6, deck - 8, x + 2, deck - 8}, d.ink.fill);
    }
}

void oars(const D& d, qreal left, qreal right, qreal y, int rows)
{
    // Each further row is set 3 units lower and 3 to the right, so the rows show between one
    // another. The blades end 7 units further left and 14 lower than they start.
    for (int r = 0; r < rows; ++r)
        for (qreal x = left + 6 + r * 3; x < right - 8; x += 9)
            d.stroke(x, y + r * 3, x - 7, y + 14 + r * 3, d.ink.wood.darker(120), 2);
}

void ship(const D& d, Emblem e)
{
    // All ships share one deck and one keel line, so they sit at the same height above the waves.
    const qreal deck = 62, keel = 78;
    // The waves go in before the hull. Levels of 5 and more leave them out, so a ship can also be
    // drawn without water.
    if (d.level < 5)
        d.waves(90);
    switch (e) {
    case Emblem::FishingBoat:
        hull(d, 22, 78, deck, keel, d.ink.wood);
        d.bar(44, deck, 44, 24, 3, d.ink.wood, 1.6);
        d.bar(44, 26, 82, 46, 2.4, d.ink.wood, 1.4);
        for (int i = 0; i < 4; ++i)
            d.stroke(70 + i * 4, 42 + i * 2, 64 + i * 5, 84, d.ink.fill, 1.2);
        d.stroke(64, 62, 86, 62, d.ink.fill, 1.2);
        d.stroke(66, 72, 86, 72, d.ink.fill, 1.2);
        // In several of these pictures a higher level adds to the same ship: here and for the
        // trade boat a second sail, for the transport two more passengers.
        if (d.level >= 1)
            mastSail(d, 36, 20, deck, 12, false, false);
        break;
    case Emblem::TradeBoat:
        hull(d, 12, 88, deck, keel, d.ink.wood);
        mastSail(d, 46, 10, deck, 24, true, true);
        d.rect(66, deck - 10, 10, 10, d.ink.wood.lighter(125), 1, 1.8);
        d.rect(20, deck - 10, 10, 10, d.ink.wood.lighter(125), 1, 1.8);
        if (d.level >= 1)
            mastSail(d, 76, 24, deck, 10, true, false);
        break;
    case Emblem::Transport:
        hull(d, 10, 90, deck, keel, d.ink.wood);
        mastSail(d, 54, 16, deck, 18, true, false);
        for (int i = 0; i < (d.level >= 1 ? 4 : 2); ++i)
            d.circle(20 + i * 9, deck - 6, 5, kSkin, 1.8);
        break;
    case Emblem::ScoutShip:
        hull(d, 16, 84, deck, keel, d.ink.wood);
        mastSail(d, 42, 12, deck, 24, false, false);
        break;
    // These two differ only in the number of rows of oars, three against one.
    case Emblem::WarGalley:
    case Emblem::Trireme:
        hull(d, 8, 88, deck, keel, d.ink.wood.darker(110));
        oars(d, 8, 88, keel - 8, e == Emblem::Trireme ? 3 : 1);
        mastSail(d, 48, 10, deck, 22, true, true);
        d.poly({92, keel - 6, 100, keel - 4, 92, keel - 1}, d.ink.metal, 1.6);
        break;
    case Emblem::CatapultTrireme:
    case Emblem::Juggernaught: {
        const bool big = e == Emblem::Juggernaught;
        hull(d, 6, 90, deck, keel, d.ink.wood.darker(115));
        oars(d, 6, 90, keel - 8, big ? 3 : 2);
        d.bar(30, deck - 2, 64, 16, 4, d.ink.wood.lighter(112), 1.8);
        d.poly({36, deck, 46, 42, 56, deck}, d.ink.wood, 2);
        d.circle(66, 13, 5.5, kStone, 2);
        // The heavier of the pair has three rows of oars and additionally gets the metal block on
        // deck and the ram at the waterline.
        if (big) {
            d.rect(70, deck - 14, 16, 14, d.ink.metal, 2, 2);
            d.poly({94, keel - 8, 102, keel - 4, 94, keel}, d.ink.metal, 1.6);
        }
        break;
    }
    case Emblem::FireGalley:
        hull(d, 10, 86, deck, keel, d.ink.wood.darker(110));
        oars(d, 10, 86, keel - 8, 1);
        mastSail(d, 42, 14, deck, 18, true, false);
        // The small yellow flame has to follow the large orange one, inside which it lies.
        d.smooth({78, 56, 74, 42, 82, 30, 84, 40, 90, 26, 96, 44, 92, 56}, QColor(240, 120, 30), 2, 0.45);
        d.smooth({82, 56, 80, 46, 86, 40, 90, 48, 88, 56}, QColor(255, 214, 80), 1.4, 0.45);
        break;
    // drawEmblem passes just the nine ships handled above. Any other emblem would give waves
    // without a ship.
    default:
        break;
    }
}

// ---- People ----------------------------------------------------------------

void bust(const D& d, const QColor& tunic, const QColor& skin)
{
    // The shoulders run down to y 98, near the lower edge of the square, and the head is painted
    // over the neckline.
    d.smooth({16, 98, 20, 70, 34, 58, 66, 58, 80, 70, 84, 98}, tunic, kLine, 0.4);
    d.circle(50, 36, 16, skin);
}

void villager(const D& d)
{
    bust(d, QColor(120, 140, 70), kSkin);
    d.ellipse(50, 24, 24, 6, QColor(222, 196, 110));
    // The crown of the hat stands on the brim, so it follows it; the eyes come last, below the
    // brim.
    d.smooth({38, 24, 42, 10, 58, 10, 62, 24}, QColor(222, 196, 110), 2.4);
    d.bar(74, 96, 86, 54, 4, d.ink.wood, 1.8);
    d.rect(78, 44, 18, 10, d.ink.metal, 1.5, 2);
    d.dot(44, 38, 1.8, d.ink.line);
    d.dot(56, 38, 1.8, d.ink.line);
}

void priest(const D& d)
{
    d.bar(80, 98, 80, 20, 3.4, d.ink.wood, 1.8);
    d.circle(80, 16, 7, kGold, 2);
    d.smooth({14, 98, 18, 64, 32, 52, 68, 52, 82, 64, 86, 98}, QColor(236, 236, 244), kLine, 0.4);
    // The hood is drawn over the robe and the face over the hood, which leaves a rim of cloth
    // round the face.
    d.smooth({28, 60, 30, 24, 50, 12, 70, 24, 72, 60, 62, 50, 38, 50}, QColor(220, 220, 232), kLine, 0.4);
    d.circle(50, 38, 12, kSkin);
    d.stroke(50, 64, 50, 94, kGold, 3);
    d.stroke(42, 72, 58, 72, kGold, 3);
}

void laurelAt(const D& d, qreal cx, qreal cy, qreal r, const QColor& c)
{
    // Draws six leaves up each side, starting at the bottom, since with y downward an angle of pi
    // / 2 points down. The angles run from 0.35 to 2.45 radians away from it, which leaves a small
    // gap below and a wider one of about 79 degrees at the top.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 2 + side * (0.35 + i * 0.42);
            const qreal x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            d.p.save();
            d.p.translate(x, y);
            // An ellipse looks the same after half a turn, so 60 degrees on one side and 120 on
            // the other are mirror images and the leaves of both halves slant alike.
            d.p.rotate(qRadiansToDegrees(a) + (side > 0 ? 60 : 120));
            d.ellipse(0, 0, 6, 2.8, c, 1.4);
            d.p.restore();
        }
    }
}

void heroBust(const D& d)
{
    d.smooth({12, 98, 16, 68, 34, 56, 66, 56, 84, 68, 88, 98}, d.ink.accent, kLine, 0.4);
    d.smooth({30, 98, 38, 62, 62, 62, 70, 98}, d.ink.metal, 2.4, 0.4);
    d.circle(50, 36, 17, kSkin);
    // The wreath has a radius of 19 against 17 for the head, so the leaves lie along its edge and
    // must be drawn after it.
    laurelAt(d, 50, 32, 19, kLeaf.lighter(110));
    d.dot(44, 38, 2, d.ink.line);
    d.dot(56, 38, 2, d.ink.line);
}

// ---- Signs -----------------------------------------------------------------

void hammerAt(const D& d, qreal cx, qreal cy, qreal angle, qreal s)
{
    // The hammer is modelled upright round the origin. The handle starts at -20 and the head ends
    // at -18, so the head drawn second covers the joint.
    d.p.save();
    d.p.translate(cx, cy);
    d.p.rotate(angle);
    d.p.scale(s, s);
    d.rect(-4, -20, 8, 60, d.ink.wood, 2);
    d.rect(-20, -34, 40, 16, d.ink.metal, 3);
    d.p.restore();
}

void pick(const D& d)
{
    d.bar(30, 92, 62, 22, 6, d.ink.wood);
    QPainterPath head;
    head.moveTo(20, 24);
    // The head goes out along one curve and returns along a flatter one. The two are about 8 units
    // apart in the middle and meet at the tips, so the stroked shape is thick in the middle and
    // thin at the ends.
    head.quadTo(54, 2, 92, 30);
    head.quadTo(56, 18, 20, 24);
    QPainterPathStroker s;
    s.setWidth(7);
    s.setCapStyle(Qt::RoundCap);
    d.shape(s.createStroke(head), d.ink.metal);
}

void logs(const D& d)
{
    const QColor bark = d.ink.wood;
    // x is the left end of the log and y its axis. The cut face sits on the right end and is drawn
    // over it, with a smaller ring inside. The three axes are 20 units apart, exactly one log's
    // thickness, so the logs rest on each other.
    auto logAt = [&](qreal x, qreal y, qreal len) {
        d.rect(x, y - 10, len, 20, bark, 3);
        d.ellipse(x + len, y, 7, 10, bark.lighter(150));
        d.ellipse(x + len, y, 3, 5, bark.lighter(120), 1.4);
    };
    logAt(10, 76, 66);
    logAt(24, 56, 62);
    logAt(14, 36, 56);
}

void goldPile(const D& d)
{
    const QColor g = kGold;
    // Three tones of one colour keep the lumps apart: the darker one is drawn first, at the back,
    // and the lightest lies on top.
    d.poly({8, 88, 20, 62, 40, 56, 50, 70, 42, 88}, g.darker(115));
    d.poly({36, 88, 46, 54, 64, 44, 80, 58, 92, 88}, g);
    d.poly({26, 64, 36, 36, 54, 30, 60, 48, 46, 60}, g.lighter(115));
    d.stroke(50, 38, 56, 44, QColor(255, 250, 210), 2.5);
    d.stroke(66, 56, 72, 62, QColor(255, 250, 210), 2.5);
}

void stonePile(const D& d)
{
    d.poly({8, 88, 14, 62, 38, 58, 44, 88}, kStone.darker(112));
    d.poly({40, 88, 46, 54, 76, 50, 92, 88}, kStone);
    d.poly({24, 60, 32, 32, 58, 28, 64, 52, 40, 58}, kStone.lighter(112));
}

void wheat(const D& d)
{
    const QColor stalk(200, 170, 80);
    // Five stalks start 4 units apart at the foot and end 12 apart at the ear, which makes the
    // sheaf fan out. The middle one is the tallest, with its top at 14 against 30 for the outer
    // two.
    for (int i = -2; i <= 2; ++i) {
        const qreal top = 14 + std::abs(i) * 8;
        d.bar(50 + i * 4, 94, 50 + i * 12, top + 20, 2.4, stalk, 1.2);
        // The grains sit alternately 3 units left and right of the stalk's upper end. The tie is
        // drawn after all stalks because it goes round them.
        for (int k = 0; k < 4; ++k)
            d.ellipse(50 + i * 12 + (k % 2 ? 3 : -3), top + 4 + k * 6, 3.2, 5, kGold, 1.4);
    }
    d.rect(36, 70, 28, 6, d.ink.wood, 2, 1.8);
}

void plow(const D& d)
{
    d.bar(10, 30, 70, 66, 6, d.ink.wood);
    d.bar(60, 66, 90, 66, 6, d.ink.wood);
    d.poly({62, 66, 84, 66, 92, 86, 70, 82}, d.ink.metal);
    d.bar(70, 60, 80, 30, 4, d.ink.wood, 2);
    d.stroke(6, 92, 94, 92, QColor(150, 110, 50), 3);
}

void waterDrop(const D& d)
{
    d.smooth({50, 8, 74, 50, 72, 74, 50, 92, 28, 74, 26, 50}, kWater.lighter(120), kLine, 0.5);
    d.smooth({40, 62, 42, 74, 52, 80, 44, 70}, QColor(220, 240, 255), 1, 0.5);
}

void coin(const D& d)
{
    d.circle(50, 52, 38, kGold);
    d.circle(50, 52, 30, kGold.lighter(110), 2);
    d.p.save();
    d.p.setPen(d.ink.line);
    d.p.setFont(serifFont(40, true));
    // The text box is 60 units square with its centre at (50, 52), the centre of the coin. The pen
    // set above gives the text its colour.
    d.p.drawText(QRectF(20, 22, 60, 60), Qt::AlignCenter, QStringLiteral("$"));
    d.p.restore();
}

void crown(const D& d)
{
    d.poly({14, 76, 10, 30, 30, 52, 50, 22, 70, 52, 90, 30, 86, 76}, kGold);
    d.rect(14, 74, 72, 12, kGold.darker(110), 2);
    d.circle(50, 80, 4, kBerry, 1.6);
    d.circle(30, 80, 3, kWater, 1.4);
    d.circle(70, 80, 3, kWater, 1.4);
}

void scroll(const D& d)
{
    d.rect(22, 20, 56, 64, QColor(240, 226, 186), 2);
    d.ellipse(22, 20, 8, 6, QColor(220, 200, 150));
    d.rect(14, 14, 72, 12, QColor(220, 200, 150), 6);
    d.rect(14, 78, 72, 12, QColor(220, 200, 150), 6);
    // The last line stops at 56 and not 70, like the end of a paragraph.
    for (int i = 0; i < 5; ++i)
        d.stroke(30, 36 + i * 9, i == 4 ? 56 : 70, 36 + i * 9, d.ink.line, 2);
}

void column(const D& d)
{
    d.rect(22, 84, 56, 8, d.ink.fill);
    d.rect(30, 24, 40, 60, d.ink.fill);
    for (int i = 1; i < 4; ++i)
        d.stroke(30 + i * 10, 26, 30 + i * 10, 82, d.ink.line, 1.4);
    d.rect(18, 14, 64, 10, d.ink.fill, 3);
    d.circle(22, 24, 6, d.ink.fill, 2);
    d.circle(78, 24, 6, d.ink.fill, 2);
}

// Same wreath at every level, with the leaves turning from green to gold at level 1.
void laurel(const D& d) { laurelAt(d, 50, 50, 32, d.level >= 1 ? kGold : kLeaf.darker(105)); }

void flask(const D& d)
{
    // The low tension keeps the glass almost straight-sided with slightly rounded corners. The
    // liquid uses the same value so that its edges run along the glass.
    d.smooth({42, 10, 58, 10, 58, 36, 86, 82, 80, 92, 20, 92, 14, 82, 42, 36}, QColor(220, 236, 240), kLine, 0.15);
    d.smooth({30, 64, 70, 64, 84, 84, 78, 90, 22, 90, 16, 84}, QColor(120, 200, 120), 2, 0.15);
    d.rect(38, 4, 24, 8, d.ink.wood, 2, 2);
    d.circle(44, 76, 3, QColor(220, 255, 220), 1);
    d.circle(56, 70, 2, QColor(220, 255, 220), 1);
}

void arc(const D& d)
{
    QPainterPath a;
    a.moveTo(10, 86);
    a.quadTo(50, -6, 88, 78);
    // This sets its own pen because strokePath draws solid lines only, and clears the brush so
    // that the area under the arc is not filled.
    QPen pen(QColor(150, 60, 30), 5, Qt::DashLine, Qt::RoundCap);
    d.p.save();
    d.p.setPen(pen);
    d.p.setBrush(Qt::NoBrush);
    d.p.drawPath(a);
    d.p.restore();
    d.p.save();
    d.p.translate(86, 76);
    // The head is modelled pointing right. The curve ends in the direction from its control point
    // (50, -6) to (88, 78), about 66 degrees downwards, and 62 comes close to that.
    d.p.rotate(62);
    d.poly({10, 0, -4, -7, -4, 7}, d.ink.metal, 2);
    d.p.restore();
    d.circle(12, 86, 6, d.ink.accent, 2);
}

// Corners alternate between the outer radius r1 and the inner r2, half a point apart. The start at
// -pi / 2 puts the first point straight up: for the star at (50, 52) with r1 = 44 that is (50, 8),
// and five points give steps of 36 degrees.
QPainterPath starPath(qreal cx, qreal cy, qreal r1, qreal r2, int points)
{
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + M_PI * i / points;
        const qreal r = (i % 2 == 0) ? r1 : r2;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

void sun(const D& d)
{
    for (int i = 0; i < 12; ++i) {
        const double a = M_PI * i / 6;
        // Each ray runs from radius 28 to 42. The disc ends at 22, so even with the round caps a
        // small gap remains between them.
        d.bar(50 + 28 * std::cos(a), 50 + 28 * std::sin(a), 50 + 42 * std::cos(a), 50 + 42 * std::sin(a), 5, kGold, 1.6);
    }
    d.circle(50, 50, 22, kGold.lighter(110));
}

void eye(const D& d)
{
    QPainterPath e;
    e.moveTo(6, 50);
    // The lids get only halfway to their control points, to y 29 and 71. The iris, 33 to 67,
    // therefore fits between them.
    e.quadTo(50, 8, 94, 50);
    e.quadTo(50, 92, 6, 50);
    d.shape(e, QColor(250, 248, 240));
    d.circle(50, 50, 17, kWater);
    d.circle(50, 50, 8, d.ink.line, 0);
    d.dot(45, 45, 3.5, QColor(255, 255, 255));
}

void ankh(const D& d)
{
    QPainterPath loop;
    loop.addEllipse(QPointF(50, 28), 14, 18);
    QPainterPathStroker s;
    s.setWidth(10);
    QPainterPath shape = s.createStroke(loop);
    QPainterPath bars;
    bars.addRoundedRect(QRectF(45, 44, 10, 48), 2, 2);
    bars.addRoundedRect(QRectF(22, 46, 56, 10), 2, 2);
    // Loop and bars overlap, and united merges them into one area, so the outline runs round the
    // whole sign and not across the joints. The hole of the loop stays open.
    shape = shape.united(bars);
    d.shape(shape, kGold);
}

void crossedSwords(const D& d)
{
    // Equal angles of opposite sign give mirror images; the second sword lies on top.
    swordAt(d, 50, 50, 40, 84, 5.5);
    swordAt(d, 50, 50, -40, 84, 5.5);
}

void flame(const D& d)
{
    d.smooth({50, 94, 22, 76, 24, 50, 38, 30, 40, 46, 50, 6, 62, 34, 66, 22, 78, 48, 78, 76}, QColor(236, 100, 30), kLine,
             0.45);
    d.smooth({50, 92, 36, 78, 38, 58, 50, 40, 58, 56, 64, 50, 66, 76}, QColor(255, 200, 60), 2, 0.45);
}

void halo(const D& d)
{
    d.ellipse(50, 22, 26, 9, QColor(0, 0, 0, 0), 0);
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 22), 26, 9);
    // Stroking the ellipse gives a ring 6 units thick whose inner and outer edges can both be
    // outlined. The heart below is built from curves mirrored about x 50.
    QPainterPathStroker s;
    s.setWidth(6);
    d.shape(s.createStroke(ring), kGold, 1.6);
    QPainterPath heart;
    heart.moveTo(50, 90);
    heart.cubicTo(10, 64, 16, 34, 36, 36);
    heart.cubicTo(44, 36, 50, 44, 50, 48);
    heart.cubicTo(50, 44, 56, 36, 64, 36);
    heart.cubicTo(84, 34, 90, 64, 50, 90);
    d.shape(heart, kBerry);
}

void healCross(const D& d)
{
    d.circle(50, 50, 40, QColor(250, 250, 246));
    QPainterPath c;
    c.addRect(QRectF(40, 18, 20, 64));
    c.addRect(QRectF(18, 40, 64, 20));
    // The two bars overlap in the middle. Under the path's default odd-even rule that square would
    // stay empty, and the outlines would cross it; simplified merges the bars into one cross.
    d.shape(c.simplified(), QColor(200, 40, 40));
}

void heater(const D& d, qreal cx, qreal cy, qreal s, const QColor& c)
{
    // The shield is modelled round the origin, 72 wide and 84 high. Its inner field repeats the
    // shape about 8 to 10 units further in, and the cross bars end on that field's edge, so the
    // two must change together.
    d.p.save();
    d.p.translate(cx, cy);
    d.p.scale(s, s);
    QPainterPath sh;
    sh.moveTo(-36, -40);
    sh.lineTo(36, -40);
    sh.lineTo(36, -6);
    sh.cubicTo(36, 20, 14, 36, 0, 44);
    sh.cubicTo(-14, 36, -36, 20, -36, -6);
    sh.closeSubpath();
    d.shape(sh, c);
    QPainterPath in;
    in.moveTo(-28, -32);
    in.lineTo(28, -32);
    in.lineTo(28, -6);
    in.cubicTo(28, 14, 10, 28, 0, 34);
    in.cubicTo(-10, 28, -28, 14, -28, -6);
    in.closeSubpath();
    d.shape(in, c.lighter(115), 1.4);
    d.stroke(0, -32, 0, 34, c.darker(140), 3);
    d.stroke(-28, -10, 28, -10, c.darker(140), 3);
    d.p.restore();
}

void armour(const D& d)
{
    d.smooth({20, 16, 36, 12, 50, 20, 64, 12, 80, 16, 84, 40, 76, 88, 24, 88, 16, 40}, d.ink.metal, kLine, 0.3);
    d.smooth({36, 12, 50, 30, 64, 12, 60, 8, 50, 14, 40, 8}, d.ink.metal.darker(110), 2, 0.3);
    for (int i = 0; i < 3; ++i)
        d.stroke(26, 52 + i * 11, 74, 52 + i * 11, d.ink.line, 1.6);
    d.stroke(50, 30, 50, 86, d.ink.line, 1.4);
}

void cart(const D& d)
{
    // The loads stand on the upper edge of the cart at y 40, and the wheels come last because they
    // cover its lower edge.
    d.poly({10, 40, 80, 40, 76, 66, 14, 66}, d.ink.wood);
    d.rect(18, 26, 16, 14, d.ink.wood.lighter(125), 1, 1.8);
    d.rect(38, 22, 18, 18, d.ink.wood.lighter(130), 1, 1.8);
    d.circle(64, 32, 8, kGold, 1.8);
    d.bar(78, 54, 98, 46, 3, d.ink.wood, 1.6);
    wheelAt(d, 28, 72, 14);
    wheelAt(d, 64, 72, 14);
}

void hourglass(const D& d)
{
    d.rect(18, 8, 64, 10, d.ink.wood, 3);
    d.rect(18, 82, 64, 10, d.ink.wood, 3);
    // Both bulbs are one polygon that narrows to 8 units at the middle. The sand is drawn on it in
    // two parts, and the thin stream last, from the neck down into the heap.
    d.poly({26, 18, 74, 18, 54, 50, 74, 82, 26, 82, 46, 50}, QColor(220, 236, 244));
    d.poly({34, 26, 66, 26, 52, 46, 48, 46}, QColor(232, 200, 110), 1.2);
    d.poly({50, 60, 70, 80, 30, 80}, QColor(232, 200, 110), 1.2);
    d.stroke(50, 48, 50, 78, QColor(232, 200, 110), 2);
}

void meat(const D& d)
{
    d.smooth({14, 40, 30, 18, 58, 16, 76, 36, 70, 58, 52, 70, 30, 66}, QColor(186, 70, 54), kLine, 0.5);
    d.smooth({24, 40, 36, 26, 56, 26, 66, 40, 52, 56, 32, 56}, QColor(214, 110, 84), 1.4, 0.5);
    d.bar(62, 60, 84, 84, 8, QColor(244, 238, 222));
    d.circle(88, 80, 6, QColor(244, 238, 222), 2);
    d.circle(80, 90, 6, QColor(244, 238, 222), 2);
}

void berries(const D& d)
{
    d.smooth({10, 88, 8, 60, 24, 38, 48, 26, 74, 34, 92, 58, 90, 88}, kLeaf);
    // One row per berry, giving its centre, so berries can be added or moved here without touching
    // the loop.
    const qreal b[][2] = {{30, 56}, {44, 44}, {60, 52}, {72, 66}, {40, 68}, {56, 72}, {24, 76}, {76, 82}};
    for (const auto& xy : b)
        d.circle(xy[0], xy[1], 6, kBerry, 1.8);
}

void fish(const D& d)
{
    d.smooth({10, 50, 30, 30, 60, 28, 78, 44, 78, 56, 60, 72, 30, 70}, QColor(150, 176, 200), kLine, 0.5);
    d.poly({76, 50, 96, 30, 92, 50, 96, 70}, QColor(130, 156, 186));
    d.dot(26, 46, 3.4, d.ink.line);
    d.stroke(44, 36, 48, 64, QColor(110, 136, 170), 2);
}

void tree(const D& d)
{
    d.rect(44, 60, 12, 32, d.ink.wood);
    // The crown reaches down to y 68 and covers the top of the trunk, which begins at 60.
    d.smooth({50, 6, 80, 26, 88, 52, 70, 68, 30, 68, 12, 52, 20, 26}, kLeaf);
    d.smooth({40, 22, 52, 14, 60, 24, 52, 30}, kLeaf.lighter(130), 1, 0.5);
}

void person(const D& d)
{
    d.circle(50, 26, 16, d.ink.fill);
    d.smooth({18, 94, 22, 60, 36, 46, 64, 46, 78, 60, 82, 94}, d.ink.fill, kLine, 0.4);
}

void target(const D& d)
{
    d.circle(50, 50, 40, d.ink.fill);
    d.circle(50, 50, 28, d.ink.accent, 2);
    d.circle(50, 50, 16, d.ink.fill, 2);
    d.circle(50, 50, 6, d.ink.accent, 1.6);
}

void lightning(const D& d)
{
    d.poly({58, 4, 22, 56, 46, 56, 36, 96, 80, 38, 54, 38, 70, 4}, QColor(255, 220, 60));
}

void arrowGlyph(const D& d)
{
    d.bar(12, 88, 76, 24, 4, d.ink.wood, 2);
    d.poly({90, 10, 64, 20, 80, 36}, d.ink.metal);
    d.poly({12, 88, 10, 72, 18, 74, 26, 82, 28, 90, 14, 92}, d.ink.accent, 1.8);
}

void standGround(const D& d)
{
    heater(d, 50, 44, 0.9, QColor(70, 110, 170));
    d.stroke(12, 92, 88, 92, d.ink.fill, 5);
    // The small triangle points down, across the ground line at y 92 and below the shield, which
    // ends at about y 84.
    d.poly({50, 96, 38, 82, 62, 82}, d.ink.fill, 2);
}

void attackGround(const D& d)
{
    // The rings of the target are flattened to ellipses, so it seems to lie on the ground. As with
    // the upright target, they go from large to small.
    d.ellipse(58, 78, 34, 14, QColor(150, 110, 60));
    d.ellipse(58, 78, 22, 9, d.ink.accent, 2);
    d.ellipse(58, 78, 9, 4, d.ink.fill, 1.6);
    QPainterPath a;
    a.moveTo(8, 60);
    a.quadTo(24, 2, 54, 62);
    QPen pen(d.ink.fill, 3, Qt::DashLine, Qt::RoundCap);
    d.p.save();
    d.p.setPen(pen);
    d.p.setBrush(Qt::NoBrush);
    d.p.drawPath(a);
    d.p.restore();
    d.circle(40, 26, 9, kStone);
}

void bricks(const D& d, qreal x, qreal y, qreal w, qreal h)
{
    const qreal bh = h / 3;
    for (int r = 0; r < 3; ++r) {
        // Every brick is a third of the width, and the middle row is shifted left by half a brick.
        // The max and min below cut the bricks that stick out: a width of 60 gives bricks of 20,
        // 20, 20 in the outer rows and 10, 20, 20, 10 in the middle.
        const qreal off = (r % 2) ? w / 6 : 0;
        // The - 1 absorbs rounding: three thirds may add up to slightly less than w, and without
        // it a sliver of a fourth brick would be drawn.
        for (qreal bx = x - off; bx < x + w - 1; bx += w / 3) {
            const qreal x0 = std::max(x, bx), x1 = std::min(x + w, bx + w / 3);
            d.rect(x0, y + r * bh, x1 - x0, bh, QColor(186, 96, 70), 0, 2);
        }
    }
}

void build(const D& d)
{
    bricks(d, 8, 58, 60, 34);
    hammerAt(d, 68, 38, 40, 0.75);
}

void repair(const D& d)
{
    bricks(d, 8, 58, 60, 34);
    // The crack goes on after the bricks that build also uses, and before the hammer.
    d.stroke(30, 58, 38, 72, d.ink.line, 2.4);
    d.stroke(38, 72, 34, 92, d.ink.line, 2.4);
    hammerAt(d, 70, 36, 40, 0.7);
    QPainterPath plus;
    plus.addRect(QRectF(74, 70, 8, 24));
    plus.addRect(QRectF(66, 78, 24, 8));
    // Merged for the same reason as the healing cross: otherwise the middle of the plus would stay
    // unfilled.
    d.shape(plus.simplified(), QColor(90, 200, 90), 2);
}

void convert(const D& d)
{
    for (int i = 0; i < 2; ++i) {
        d.p.save();
        d.p.translate(50, 50);
        // The second arrow is the first one turned by half a circle about the centre (50, 50).
        d.p.rotate(180 * i);
        QPainterPath a;
        // arcMoveTo starts the path on the arc itself; a plain arcTo would first draw a line from
        // the origin.
        a.arcMoveTo(QRectF(-36, -36, 72, 72), 200);
        a.arcTo(QRectF(-36, -36, 72, 72), 200, 130);
        d.strokePath(a, d.ink.line, 9);
        d.strokePath(a, kGold, 5);
        const QPointF end = a.currentPosition();
        d.p.translate(end);
        // The arc ends at 200 + 130 = 330 degrees. The sum here is -60, which turns a head
        // pointing right 60 degrees counter-clockwise, exactly the direction in which the arc is
        // travelling there. If the arc's angles change, this has to change with them. It also
        // relies on the translate before it, which puts the origin at the arc's end.
        d.p.rotate(-330 + 90 + 180);
        d.poly({0, -10, 12, 0, 0, 10}, kGold, 2);
        d.p.restore();
    }
    d.circle(50, 50, 12, QColor(250, 250, 246));
}

void unload(const D& d)
{
    hull(d, 14, 70, 52, 68, d.ink.wood);
    // The water stops near the right end of the ship, which leaves that side free for the arrow
    // that leads down from the deck.
    d.waves(82, 4, 70);
    d.bar(56, 40, 86, 70, 6, d.ink.fill, 2);
    d.poly({92, 82, 70, 78, 88, 60}, d.ink.fill);
    d.circle(36, 44, 6, kSkin, 1.8);
}

void flint(const D& d)
{
    d.poly({50, 6, 72, 40, 70, 70, 50, 94, 30, 70, 28, 40}, QColor(150, 150, 156));
    d.poly({50, 6, 60, 40, 50, 94, 40, 40}, QColor(176, 176, 184), 1.4);
    d.bar(50, 94, 50, 100, 5, d.ink.wood, 1.6);
}

void question(const D& d)
{
    d.circle(50, 50, 44, QColor(44, 150, 70));
    d.circle(50, 50, 38, QColor(60, 176, 86), 0);
    d.p.save();
    d.p.setFont(serifFont(70, true));
    QPainterPath q;
    // The character becomes a path, so it can be outlined and centred by its true shape; text is
    // placed by its baseline, which says little about where the middle of the mark is. The font
    // must be set first, since the path takes it from the painter.
    q.addText(0, 0, d.p.font(), QStringLiteral("?"));
    const QRectF b = q.boundingRect();
    // Moves the middle of the bounding box to (50, 50), whatever font was actually found.
    q.translate(50 - b.center().x(), 50 - b.center().y());
    fillStroke(d.p, q, QColor(255, 255, 255), QColor(20, 60, 30), 2);
    d.p.restore();
}

void openHand(const D& d)
{
    const QColor skin = kSkin;
    // Fingers, thumb and palm are one closed curve, with its points alternating between fingertips
    // and the gaps between them.
    d.smooth({24, 96, 22, 60, 18, 50, 24, 46, 32, 56, 30, 22, 38, 20, 42, 48, 44, 12, 52, 12, 54, 46, 58, 16, 66, 18,
              64, 50, 72, 28, 80, 30, 76, 66, 68, 96},
             skin, kLine, 0.35);
}

void arrowLeft(const D& d)
{
    d.poly({8, 50, 46, 16, 46, 36, 92, 36, 92, 64, 46, 64, 46, 84}, d.ink.fill);
}

// The mirror image of arrowLeft, with each x replaced by 100 - x. Change both together to keep
// them a pair.
void arrowRight(const D& d)
{
    d.poly({92, 50, 54, 16, 54, 36, 8, 36, 8, 64, 54, 64, 54, 84}, d.ink.fill);
}

void homeArrow(const D& d)
{
    d.poly({50, 8, 92, 46, 80, 46, 80, 90, 20, 90, 20, 46, 8, 46}, d.ink.fill);
    d.rect(42, 62, 16, 28, d.ink.accent, 0, 2);
}

void check(const D& d)
{
    d.poly({8, 52, 22, 38, 40, 58, 80, 12, 94, 26, 40, 88}, QColor(90, 200, 90));
}

void crossGlyph(const D& d)
{
    d.poly({14, 26, 26, 14, 50, 38, 74, 14, 86, 26, 62, 50, 86, 74, 74, 86, 50, 62, 26, 86, 14, 74, 38, 50},
           QColor(220, 60, 50));
}

void gazelle(const D& d)
{
    const QColor coat(200, 150, 90);
    d.smooth({20, 50, 40, 44, 70, 44, 80, 34, 86, 38, 84, 52, 74, 60, 70, 66, 30, 66, 22, 60}, coat);
    for (qreal x : {28.0, 36.0, 64.0, 72.0})
        d.bar(x, 62, x + (x < 50 ? -2 : 2), 92, 3, coat, 1.4);
    d.stroke(80, 34, 72, 10, d.ink.line, 2.4);
    d.stroke(84, 34, 80, 10, d.ink.line, 2.4);
    d.dot(82, 40, 1.8, d.ink.line);
}

void lion(const D& d)
{
    const QColor coat(212, 162, 80);
    d.smooth({14, 56, 40, 46, 70, 48, 78, 60, 74, 70, 30, 72}, coat);
    for (qreal x : {24.0, 34.0, 60.0, 70.0})
        d.bar(x, 66, x, 92, 4, coat, 1.4);
    // The mane is drawn over the body and the face over the mane, 2 units off its centre.
    d.circle(76, 44, 18, QColor(160, 96, 40));
    d.circle(78, 46, 11, coat);
    d.dot(82, 42, 1.8, d.ink.line);
    d.stroke(14, 56, 6, 40, d.ink.line, 2.4);
}

void alligator(const D& d)
{
    const QColor coat(90, 130, 70);
    d.smooth({4, 60, 30, 50, 60, 48, 96, 54, 96, 62, 60, 66, 30, 68}, coat, kLine, 0.35);
    for (qreal x : {34.0, 46.0, 66.0, 78.0})
        d.bar(x, 64, x - 4, 78, 4, coat, 1.4);
    // Five triangles, each 8 units wide, start at x 30, 38, 46, 54 and 62, so each begins where
    // the last one ended.
    for (qreal x = 30; x < 70; x += 8)
        d.poly({x, 50, x + 4, 44, x + 8, 50}, coat.darker(120), 1.2);
    d.dot(84, 52, 2, d.ink.line);
}

void cow(const D& d)
{
    d.smooth({14, 40, 64, 38, 72, 46, 72, 70, 16, 70, 10, 56}, QColor(246, 244, 238));
    d.ellipse(30, 50, 8, 6, kDark, 0);
    d.ellipse(54, 60, 7, 5, kDark, 0);
    for (qreal x : {20.0, 30.0, 56.0, 66.0})
        d.bar(x, 66, x, 90, 5, QColor(246, 244, 238), 1.4);
    d.smooth({70, 40, 90, 36, 96, 50, 88, 60, 74, 58}, QColor(246, 244, 238));
    d.poly({78, 36, 74, 26, 82, 34}, QColor(220, 210, 190), 1.4);
    d.dot(86, 44, 1.8, d.ink.line);
}

void dragon(const D& d)
{
    // A long-bodied dragon: a winding body with a crest, a horned head
    // breathing fire, two clawed legs.
    const QColor scale(64, 140, 76);
    // The wing comes first because the body has to pass in front of it.
    QPainterPath wing;
    wing.moveTo(66, 46);
    wing.lineTo(56, 4);
    wing.lineTo(26, 20);
    wing.quadTo(32, 30, 28, 40);
    wing.quadTo(38, 38, 42, 50);
    wing.quadTo(50, 44, 58, 54);
    wing.closeSubpath();
    d.shape(wing, scale.darker(125));
    d.stroke(56, 6, 40, 46, d.ink.line, 1.6);
    d.stroke(56, 6, 52, 50, d.ink.line, 1.6);
    // This is the centre line of the body and is used several times: to place the spines, for the
    // strokes that give the body its thickness, and to find where the legs begin. Changing it
    // moves all of these along.
    QPainterPath body;
    body.moveTo(4, 74);
    body.cubicTo(18, 50, 34, 92, 52, 70);
    body.cubicTo(66, 52, 70, 40, 80, 38);
    for (int i = 0; i < 7; ++i) {
        // Seven positions from 12 to 84 percent of the length, which leaves the tail and the part
        // under the head free.
        const qreal t = 0.12 + i * 0.12;
        const QPointF at = body.pointAtPercent(t);
        // Qt gives the direction of the path in degrees counter-clockwise, while the arithmetic
        // below works with y downward, so the sign is flipped along with the change to radians.
        const qreal a = qDegreesToRadians(-body.angleAtPercent(t));
        const QPointF n(std::sin(a), -std::cos(a));
        d.poly({at.x() - 4 * std::cos(a) - n.x() * 3, at.y() - 4 * std::sin(a) - n.y() * 3, at.x() - n.x() * 12,
                at.y() - n.y() * 12, at.x() + 4 * std::cos(a) - n.x() * 3, at.y() + 4 * std::sin(a) - n.y() * 3},
               QColor(226, 190, 70), 1.4);
    }
    // Three strokes over each other make the body: 16 wide for the outline, 11 for the scales and
    // 3 for a light streak, which leaves an edge of 2.5 units. They also cover the feet of the
    // spines, whose tips lie 12 units from the centre line.
    d.strokePath(body, d.ink.line, 16);
    d.strokePath(body, scale, 11);
    d.strokePath(body, scale.lighter(130), 3);
    for (qreal t : {0.3, 0.62}) {
        const QPointF at = body.pointAtPercent(t);
        d.bar(at.x(), at.y(), at.x() - 4, at.y() + 16, 5, scale, 1.6);
        d.stroke(at.x() - 8, at.y() + 18, at.x() + 2, at.y() + 18, d.ink.line, 2);
    }
    // The head is drawn over the end of the body at (80, 38) and so hides its round cap.
    d.smooth({74, 30, 86, 26, 98, 34, 96, 44, 84, 48, 74, 44}, scale, kLine, 0.4);
    d.poly({80, 28, 76, 12, 86, 26}, QColor(236, 226, 200), 1.6);
    d.poly({86, 27, 88, 12, 92, 28}, QColor(236, 226, 200), 1.6);
    d.dot(88, 34, 2.2, QColor(250, 220, 40));
    d.smooth({97, 40, 108, 36, 116, 42, 108, 48}, QColor(240, 120, 30), 1.6, 0.4);
}

void robot(const D& d)
{
    d.rect(30, 10, 40, 28, d.ink.metal, 4);
    d.dot(42, 24, 4, QColor(240, 60, 60));
    d.dot(58, 24, 4, QColor(240, 60, 60));
    d.stroke(50, 10, 50, 2, d.ink.line, 2);
    d.rect(24, 40, 52, 36, d.ink.metal.darker(110), 4);
    d.rect(12, 42, 10, 30, d.ink.metal, 3);
    d.rect(78, 42, 10, 30, d.ink.metal, 3);
    d.rect(30, 76, 14, 20, d.ink.metal, 2);
    d.rect(56, 76, 14, 20, d.ink.metal, 2);
    d.rect(38, 48, 24, 8, QColor(80, 160, 220), 2, 1.6);
}

void rocketCar(const D& d)
{
    d.poly({6, 66, 14, 50, 36, 46, 46, 30, 74, 30, 84, 46, 96, 50, 96, 66}, d.ink.accent);
    d.poly({50, 34, 70, 34, 76, 46, 48, 46}, QColor(160, 210, 240), 2);
    // The wheels overlap the lower edge of the car, so they follow it, and the rocket is then laid
    // on top.
    wheelAt(d, 26, 70, 11);
    wheelAt(d, 76, 70, 11);
    d.bar(30, 30, 62, 14, 6, d.ink.metal, 2);
    d.poly({64, 12, 72, 10, 66, 18}, d.ink.accent, 1.4);
    d.circle(46, 34, 6, kSkin, 1.8);
}

void baby(const D& d)
{
    wheelAt(d, 22, 76, 16);
    wheelAt(d, 78, 76, 16);
    d.bar(22, 76, 50, 56, 4, d.ink.metal, 1.6);
    d.bar(50, 56, 78, 76, 4, d.ink.metal, 1.6);
    d.bar(64, 40, 70, 56, 3, d.ink.metal, 1.6);
    d.smooth({40, 56, 42, 36, 58, 36, 60, 56}, QColor(150, 200, 240), 2);
    d.circle(50, 24, 12, kSkin);
    d.bar(58, 40, 84, 34, 4, kDark, 1.4);
}

void medusa(const D& d)
{
    for (int i = 0; i < 7; ++i) {
        // The angles run from 1.05 to 1.95 pi, which is the upper half of the head because y grows
        // downward. Each snake starts on the head's edge at radius 18 and ends at 38; bending
        // first one way and then the other gives it a curl.
        const double a = M_PI * (1.05 + i * 0.15);
        QPainterPath snake;
        snake.moveTo(50 + 18 * std::cos(a), 44 + 18 * std::sin(a));
        snake.quadTo(50 + 30 * std::cos(a - 0.2), 44 + 30 * std::sin(a - 0.2), 50 + 38 * std::cos(a + 0.1),
                     44 + 38 * std::sin(a + 0.1));
        d.strokePath(snake, d.ink.line, 7);
        d.strokePath(snake, kLeaf, 4);
    }
    d.smooth({18, 98, 22, 72, 36, 62, 64, 62, 78, 72, 82, 98}, QColor(120, 150, 110), kLine, 0.4);
    // The head covers the round ends of the snakes, so it must come after them.
    d.circle(50, 44, 18, QColor(170, 200, 150));
    d.dot(43, 42, 2.4, QColor(240, 220, 60));
    d.dot(57, 42, 2.4, QColor(240, 220, 60));
}

void nukeTrooper(const D& d)
{
    d.smooth({18, 98, 22, 70, 36, 58, 64, 58, 78, 70, 82, 98}, QColor(90, 110, 80), kLine, 0.4);
    d.circle(50, 36, 16, kSkin);
    // The helmet reaches down to y 34 and covers the upper part of the head; the weapon is drawn
    // last because it lies across the chest.
    d.smooth({32, 34, 34, 16, 50, 12, 66, 16, 68, 34}, QColor(90, 110, 80), 2.4, 0.4);
    d.bar(30, 80, 94, 56, 7, d.ink.metal.darker(110), 2);
    d.circle(96, 55, 4, QColor(120, 255, 120), 1.4);
}

// The program's own mark: a round tower under a flame.
void mark(const D& d)
{
    const QColor stone(226, 214, 186);
    // The flame is drawn first and its foot at y 44 disappears behind the battlements, which begin
    // at 42. The tower in turn covers the lowest part of no more than those, from y 50 on.
    d.smooth({50, 4, 64, 22, 62, 36, 50, 44, 38, 36, 36, 22}, QColor(238, 128, 36), kLine, 0.5);
    d.smooth({50, 16, 58, 28, 56, 38, 50, 42, 44, 38, 42, 28}, QColor(255, 214, 90), 1.6, 0.5);
    for (int i = 0; i < 4; ++i)
        d.rect(29 + i * 11.5, 42, 8, 8, stone, 0, 2.4);
    d.poly({28, 50, 72, 50, 78, 94, 22, 94}, stone);
    QPainterPath door;
    door.moveTo(43, 94);
    door.lineTo(43, 78);
    door.arcTo(QRectF(43, 71, 14, 14), 180, -180);
    door.lineTo(57, 94);
    door.closeSubpath();
    d.shape(door, QColor(60, 38, 22), 2);
    d.rect(46, 56, 8, 10, QColor(60, 38, 22), 0, 2);
    d.stroke(26, 68, 74, 68, QColor(120, 100, 80), 1.4);
}

} // namespace

// Draws emblem e as large as fits into r, centred, and leaves the painter as it found it. The
// shorter side sets the scale: in a rectangle of 200 by 100 at the origin the picture covers x 50
// to 150.
void drawEmblem(QPainter& p, const QRectF& r, Emblem e, const Ink& ink, int level)
{
    // None and rectangles under one unit in either direction draw nothing, which also rules out a
    // zero or negative scale below.
    if (e == Emblem::None || r.width() < 1 || r.height() < 1)
        return;
    const qreal side = std::min(r.width(), r.height());
    p.save();
    // Set after save, so the caller's own render hint comes back with restore.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The translation has to come before the scale; the other way round, the offset itself would
    // be scaled.
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
    const D d{p, ink, level};
    using E = Emblem;
    // No case may return, or the restore at the end would be skipped. There is no default either,
    // so a compiler that checks switches over an enum can point out an emblem that has no case.
    switch (e) {
    case E::TownCenter: townCenter(d); break;
    case E::House: house(d); break;
    case E::Barracks: barracks(d); break;
    case E::ArcheryRange: archeryRange(d); break;
    case E::Stable: stable(d); break;
    case E::SiegeWorkshop: siegeWorkshop(d); break;
    case E::Academy: academy(d); break;
    case E::StoragePit: storagePit(d); break;
    case E::Granary: granary(d); break;
    case E::Market: market(d); break;
    case E::Farm: farm(d); break;
    case E::Dock: dock(d); break;
    case E::Temple: temple(d); break;
    case E::GovernmentCenter: governmentCenter(d); break;
    case E::Wonder: wonder(d); break;
    case E::Wall: wall(d); break;
    case E::Tower: tower(d); break;
    case E::Club: club(d); break;
    case E::Axe: axe(d); break;
    case E::Sword: sword(d); break;
    case E::Legion: legion(d); break;
    case E::Hoplite: hoplite(d); break;
    case E::Phalanx: phalanx(d); break;
    case E::Centurion: centurion(d); break;
    case E::Bow: bowAt(d, 50, 50, 1.0, false); break;
    case E::CompositeBow: bowAt(d, 50, 50, 1.0, true); break;
    case E::Sling: sling(d); break;
    // The level goes in directly as the amount of armour; the scout below gets 0 and so is
    // unarmoured at every level.
    case E::Horse: horseHead(d, QColor(150, 98, 56), level); break;
    case E::ScoutHorse:
        horseHead(d, QColor(186, 140, 90), 0);
        d.bar(70, 96, 94, 4, 3, d.ink.wood, 1.6);
        d.poly({94, 4, 98, 18, 90, 16}, d.ink.metal, 1.6);
        break;
    case E::Chariot: chariot(d, false, false); break;
    case E::ScytheChariot: chariot(d, true, false); break;
    case E::ChariotArcher: chariot(d, false, true); break;
    case E::HorseArcher:
        horseHead(d, QColor(120, 80, 50), level);
        p.save();
        // With this shift the bow is centred at (18, 38), in front of the horse's face. From level
        // 1 on it is the recurve bow, at the same step where the horse gets its face plate.
        p.translate(-6, 8);
        bowAt(d, 24, 30, 0.42, level >= 1);
        p.restore();
        break;
    case E::Elephant: elephantHead(d, 0); break;
    case E::ArmoredElephant: elephantHead(d, 1); break;
    case E::ElephantArcher:
        elephantHead(d, 0);
        bowAt(d, 76, 24, 0.4, false);
        break;
    case E::Camel: camel(d); break;
    case E::StoneThrower: stoneThrower(d, 0); break;
    // Shares the machine of the StoneThrower case, which passes 0. The clamp limits the sum to 1
    // or 2, the two heavier forms.
    case E::Catapult: stoneThrower(d, 1 + std::clamp(level, 0, 1)); break;
    case E::Ballista: ballista(d); break;
    case E::Helepolis: helepolis(d); break;
    case E::FishingBoat:
    case E::TradeBoat:
    case E::Transport:
    case E::ScoutShip:
    case E::WarGalley:
    case E::Trireme:
    case E::CatapultTrireme:
    case E::Juggernaught:
    // The nine ships share one function, which needs the emblem itself to choose the hull and
    // rigging.
    case E::FireGalley: ship(d, e); break;
    case E::Villager: villager(d); break;
    case E::Priest: priest(d); break;
    case E::HeroBust: heroBust(d); break;
    case E::Hammer: hammerAt(d, 50, 50, 35, 1.0); break;
    case E::Pick: pick(d); break;
    case E::Log: logs(d); break;
    case E::GoldNugget: goldPile(d); break;
    case E::StoneBlock: stonePile(d); break;
    case E::Wheat: wheat(d); break;
    case E::Plow: plow(d); break;
    case E::WaterDrop: waterDrop(d); break;
    case E::Wheel: wheelAt(d, 50, 50, 40); break;
    case E::Coin: coin(d); break;
    case E::Crown: crown(d); break;
    case E::Scroll: scroll(d); break;
    case E::Column: column(d); break;
    case E::Gear: gearPath(d, 50, 50, 42, 10, d.ink.metal); break;
    case E::Laurel: laurel(d); break;
    case E::Flask: flask(d); break;
    case E::Arc: arc(d); break;
    case E::Star: d.shape(starPath(50, 52, 44, 18, 5), kGold); break;
    case E::Sun: sun(d); break;
    case E::Eye: eye(d); break;
    case E::Ankh: ankh(d); break;
    case E::CrossedSwords: crossedSwords(d); break;
    case E::Flame: flame(d); break;
    case E::Halo: halo(d); break;
    case E::HealCross: healCross(d); break;
    case E::Shield: heater(d, 50, 48, 1.05, QColor(70, 110, 170)); break;
    case E::RoundShield: roundShield(d, 50, 50, 42, QColor(200, 140, 60)); break;
    case E::TowerShieldSign:
        d.rect(26, 6, 48, 88, QColor(160, 60, 50), 8);
        d.rect(32, 12, 36, 76, QColor(180, 76, 62), 6, 1.6);
        d.circle(50, 50, 8, d.ink.metal, 2);
        break;
    case E::Armour: armour(d); break;
    case E::Cart: cart(d); break;
    case E::Hourglass: hourglass(d); break;
    case E::Meat: meat(d); break;
    case E::Berries: berries(d); break;
    case E::Fish: fish(d); break;
    case E::Tree: tree(d); break;
    case E::Person: person(d); break;
    case E::Target: target(d); break;
    case E::Lightning: lightning(d); break;
    case E::Arrow: arrowGlyph(d); break;
    case E::StandGround: standGround(d); break;
    case E::AttackGround: attackGround(d); break;
    case E::Build: build(d); break;
    case E::Repair: repair(d); break;
    case E::Convert: convert(d); break;
    case E::Unload: unload(d); break;
    case E::Flint: flint(d); break;
    case E::Helmet: helmetAt(d, 50, 60, 1.12, false); break;
    case E::Question: question(d); break;
    case E::OpenHand: openHand(d); break;
    case E::ArrowLeft: arrowLeft(d); break;
    case E::ArrowRight: arrowRight(d); break;
    case E::HomeArrow: homeArrow(d); break;
    case E::Check: check(d); break;
    case E::Cross: crossGlyph(d); break;
    case E::Gazelle: gazelle(d); break;
    case E::Lion: lion(d); break;
    case E::Alligator: alligator(d); break;
    case E::Cow: cow(d); break;
    case E::Dragon: dragon(d); break;
    case E::Robot: robot(d); break;
    case E::RocketCar: rocketCar(d); break;
    case E::Baby: baby(d); break;
    case E::Medusa: medusa(d); break;
    case E::NukeTrooper: nukeTrooper(d); break;
    case E::Mark: mark(d); break;
    // Already handled by the early return; it is listed so that the switch names every case it
    // expects.
    case E::None: break;
    }
    // Undoes the translation, scale and render hint set since the save above.
    p.restore();
}

} // namespace tw::art

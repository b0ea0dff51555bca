/*
 * Draws the pictures of a strategy-game site in code and writes them to a folder as JPEG or GIF.
 * Writing goes file by file: a BmpsFile record goes through encodeBmpsPicture to drawBmpsPicture,
 * which picks a drawing function by kind and, for statistics, by file name. The drawing functions
 * share small helpers: a landscape or parchment sheet goes down first, then figures and text, then
 * the caption band and frame. Pictures are composed from fixed coordinates and constant tables,
 * with noise seeded from names. QPainter allows one active painter per image, so article pictures
 * end their own painter before finish() opens another.
 */
#include "art/bmpsart.h"

#include "art/emblems.h"
#include "art/gifwriter.h"
#include "art/painting.h"
#include "art/sheets.h"
#include "art/subjects.h"
#include "art/woodtables.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tw::art {

namespace {

const QColor kGoldText(246, 218, 136);

// Sky and ground meeting at the horizon.
void landscape(QPainter& p, const QRectF& r, qreal horizon, const QColor& sky, const QColor& ground)
{
    // The horizon is a distance below r.top(), not an absolute y. Callers pass a share of the
    // height, for example 240 * 0.52 = 124.8. Sky and ground each get their own gradient, and both
    // are brightest where they meet, which gives the impression of distance.
    QLinearGradient s(r.topLeft(), QPointF(r.left(), r.top() + horizon));
    s.setColorAt(0, sky.darker(130));
    s.setColorAt(1, sky.lighter(125));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon), s);
    QLinearGradient g(QPointF(r.left(), r.top() + horizon), r.bottomLeft());
    g.setColorAt(0, ground.lighter(115));
    g.setColorAt(1, ground.darker(140));
    p.fillRect(QRectF(r.left(), r.top() + horizon, r.width(), r.height() - horizon), g);
    // A far line of hills.
    QPainterPath hills;
    hills.moveTo(r.left(), r.top() + horizon);
    // Each step adds one 20 px hump that starts and ends on the horizon. The control point lies 2
    // to 14 px above it, and a quadratic curve rises half as far as its control point, so the
    // hills are 1 to 7 px high. The loop runs past the right edge so that the last hump is not cut
    // short inside the picture.
    for (qreal x = r.left(); x <= r.right() + 20; x += 20)
        hills.quadTo(x + 10, r.top() + horizon - 8 - 6 * std::sin(x / 37.0), x + 20, r.top() + horizon);
    hills.closeSubpath();
    // Lightening by 108 and then darkening by 112 leaves the hills slightly darker than the plain
    // ground colour, so they stand out from the bright ground at the horizon.
    p.fillPath(hills, ground.lighter(108).darker(112));
}

// Paints a soft, flat shadow and restores the painter afterwards, so the caller's pen and brush
// survive. In a 100 x 100 rectangle the centre of the shadow lies at y = 50 + 38 = 88, and the
// ellipse is 84 wide and 12 high.
void shadowUnder(QPainter& p, const QRectF& r)
{
    // The emblems stand on a ground line near 88 % of their square.
    const qreal side = std::min(r.width(), r.height());
    const QPointF foot(r.center().x(), r.center().y() + side * 0.38);
    // The gradient is a circle of the same radius as the long half axis of the ellipse. The shadow
    // therefore fades out fully at its left and right ends, while its flat upper and lower edges
    // near the middle stay dark.
    QRadialGradient g(foot, side * 0.42);
    g.setColorAt(0, QColor(0, 0, 0, 100));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(foot, side * 0.42, side * 0.06);
    p.restore();
}

// The shadow has to come first so that the emblem covers the part of it behind its feet. Places
// that call drawEmblem directly instead, such as the flying cow or the lightning, get no shadow
// and so do not seem to stand on the ground.
void figure(QPainter& p, const QRectF& r, Emblem e, int level = 0, const Ink& ink = {})
{
    shadowUnder(p, r);
    drawEmblem(p, r, e, ink, level);
}

// A standing soldier with his weapon beside him.
void soldier(QPainter& p, const QRectF& r, Emblem weapon, const QColor& tunic)
{
    // The body is drawn in a 100 x 100 coordinate system that is scaled to the largest square
    // centred in r. Line widths scale with it: at a side of 60 the 3-unit outline becomes 1.8 px.
    shadowUnder(p, r);
    const qreal side = std::min(r.width(), r.height());
    p.save();
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
    const QColor line(40, 28, 18);
    QPainterPath legs;
    legs.addRoundedRect(QRectF(36, 66, 9, 26), 3, 3);
    legs.addRoundedRect(QRectF(53, 66, 9, 26), 3, 3);
    fillStroke(p, legs, QColor(120, 84, 56), line, 2.4);
    fillStroke(p, polygonPath({28, 74, 32, 42, 42, 36, 56, 36, 66, 42, 70, 74}), tunic, line, 3);
    QPainterPath head;
    head.addEllipse(QPointF(49, 24), 12, 12);
    fillStroke(p, head, QColor(232, 190, 150), line, 3);
    p.restore();
    // This comes after restore(), so it is in the caller's coordinates again. The weapon starts 42
    // % of the side from the left and is 62 % wide, so it ends at 104 %, just past the right edge.
    // It is measured from r.left() and not from the centred square, so body and weapon line up as
    // intended when r is square, as it is in the calls below.
    drawEmblem(p, QRectF(r.left() + side * 0.42, r.top() + side * 0.12, side * 0.62, side * 0.62), weapon);
}

// The caption band at the foot of a picture.
void captionBand(QPainter& p, const QRectF& band, const QString& text, int maxPx = 20)
{
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(20, 12, 6, 200));
    g.setColorAt(1, QColor(10, 6, 2, 240));
    p.fillRect(band, g);
    p.setPen(QPen(QColor(200, 160, 80), 1));
    // The half pixel puts the centre of the 1 px line in the middle of a pixel row. On the exact
    // edge, antialiasing would smear it over two rows.
    p.drawLine(band.topLeft() + QPointF(0, 0.5), band.topRight() + QPointF(0, 0.5));
    TextStyle st;
    st.serif = true;
    st.colour = kGoldText;
    st.maxLines = 2;
    // The text keeps 6 px clear at the sides and 2 px above and below, so that it does not touch
    // the gold line or the picture frame that callers draw afterwards.
    drawFittedText(p, band.adjusted(6, 2, -6, -2), text, maxPx, 8, st);
}

// ---- Buildings ---------------------------------------------------------------

Emblem buildingEmblem(const QString& subject)
{
    // An unknown subject still gives a picture: the lookup returns null and the plain house stands
    // in.
    const Subject* s = findSubject(subject);
    return s ? s->emblem : Emblem::House;
}

// Draws one building, or a row of all stages when the subject is Towers or Walls. The row pictures
// are wider, 400 px instead of 320, to make room for the names under the figures.
QImage buildingPicture(const BmpsFile& f)
{
    const bool row = f.subject == u"Towers" || f.subject == u"Walls";
    const int w = row ? 400 : 320, h = 240;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, QRectF(0, 0, w, h), h * 0.52, QColor(120, 170, 214), QColor(112, 142, 70));
    if (f.subject == u"Towers") {
        const char* names[] = {"Watch Tower", "Sentry Tower", "Guard Tower", "Ballista Tower"};
        for (int i = 0; i < 4; ++i) {
            // Four cells 96 px apart start at x = 14, 110, 206 and 302, and the last ends at 386,
            // inside the 400 px width. The cell width of 84 leaves a gap of 12 px.
            const QRectF r(14 + i * 96, 44, 84, 130);
            // Later towers get a taller rectangle while its bottom stays at y = 178, where the
            // names start. For i = 0 it runs from 48 with height 130, for i = 3 from 30 with
            // height 148. The index also serves as the emblem's level.
            figure(p, QRectF(r.left(), r.top() + 4 - i * 6, r.width(), r.height() + i * 6), Emblem::Tower, i);
            textAt(p, QRectF(r.left() - 6, 178, r.width() + 12, 18), QString::fromUtf8(names[i]), 12,
                   QColor(255, 255, 255), true, Qt::AlignCenter);
        }
    } else if (f.subject == u"Walls") {
        const char* names[] = {"Small Wall", "Medium Wall", "Fortification"};
        for (int i = 0; i < 3; ++i) {
            // Cells start at 16, 144 and 272 and are 112 wide, so the row ends at 384 and keeps
            // the same 16 px margin on both sides.
            const QRectF r(16 + i * 128, 50, 112, 120);
            figure(p, r, Emblem::Wall, i);
            textAt(p, QRectF(r.left(), 176, r.width(), 18), QString::fromUtf8(names[i]), 13, QColor(255, 255, 255),
                   true, Qt::AlignCenter);
        }
    } else if (f.subject == u"Iron Age buildings") {
        // Not used: otherbuildings.jpg is drawn by ironAgeBuildings().
    } else {
        // The width is 320 in this branch, so the 190 px square starts at x = 65. Its ground line
        // is at about y = 14 + 0.88 * 190 = 181, clear of the caption band that begins at 202.
        figure(p, QRectF((w - 190) / 2.0, 14, 190, 190), buildingEmblem(f.subject));
    }
    // A row picture shows several things, so it takes the longer caption of the record; a single
    // building is labelled with its subject. The same test decided the width above, so a new row
    // subject has to be added in both places.
    captionBand(p, QRectF(0, h - 38, w, 38), f.subject == u"Towers" || f.subject == u"Walls" ? f.caption : f.subject,
                22);
    frame(p, QRectF(0, 0, w, h));
    return img;
}

QImage ironAgeBuildings(const BmpsFile& f)
{
    const int w = 420, h = 260;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, QRectF(0, 0, w, h), h * 0.5, QColor(150, 180, 214), QColor(150, 136, 90));
    // One ink for all four buildings gives them a common look: pale stone as the fill and a
    // red-brown accent.
    Ink roman;
    roman.fill = QColor(236, 230, 214);
    roman.accent = QColor(176, 70, 50);
    const Emblem row[] = {Emblem::GovernmentCenter, Emblem::Temple, Emblem::Academy, Emblem::Tower};
    const char* names[] = {"Government Center", "Temple", "Academy", "Tower"};
    for (int i = 0; i < 4; ++i) {
        // The 100 px cells are 102 px apart, so the last one runs from 314 to 414 in a picture 420
        // wide. A fifth building would not fit without a new width.
        const QRectF r(8 + i * 102, 52, 100, 130);
        // The tower is the one figure here with a higher level, 2; the others use level 0.
        figure(p, r, row[i], i == 3 ? 2 : 0, roman);
        textAt(p, QRectF(r.left(), 184, r.width(), 16), QString::fromUtf8(names[i]), 11, QColor(255, 255, 255), true,
               Qt::AlignCenter);
    }
    textAt(p, QRectF(12, 10, w - 24, 26), QStringLiteral("The Rise of Rome: Iron Age look"), 18, QColor(40, 30, 20),
           true, Qt::AlignCenter, true);
    captionBand(p, QRectF(0, h - 40, w, 40), f.caption, 18);
    frame(p, QRectF(0, 0, w, h));
    return img;
}

// ---- Civilizations -----------------------------------------------------------

struct CivLook {
    // This is both the lookup key and UTF-8 text. It is compared with the subject of the file
    // record exactly, including case.
    const char* name;
    Emblem emblem;
    QColor tint;
    // Chooses the game title printed under the civilization's name.
    bool expansion;
};

// The first entry doubles as the fallback of civLook(), so reordering the table changes what an
// unknown name shows.
const CivLook kCivs[] = {
    {"Assyrian", Emblem::ChariotArcher, QColor(150, 90, 40), false},
    {"Babylonian", Emblem::Wonder, QColor(60, 96, 150), false},
    {"Carthaginian", Emblem::Elephant, QColor(120, 50, 90), true},
    {"Choson", Emblem::Tower, QColor(70, 120, 110), false},
    {"Egyptian", Emblem::Ankh, QColor(190, 150, 70), false},
    {"Greek", Emblem::Helmet, QColor(50, 90, 160), false},
    {"Hittite", Emblem::Chariot, QColor(150, 70, 40), false},
    {"Macedonian", Emblem::Phalanx, QColor(130, 40, 40), true},
    {"Minoan", Emblem::WarGalley, QColor(40, 120, 150), false},
    {"Palmyran", Emblem::Camel, QColor(170, 120, 60), true},
    {"Persian", Emblem::Crown, QColor(110, 50, 120), false},
    {"Phoenician", Emblem::TradeBoat, QColor(120, 40, 100), false},
    {"Roman", Emblem::Legion, QColor(160, 40, 40), true},
    {"Shang", Emblem::Dragon, QColor(170, 60, 40), false},
    {"Sumerian", Emblem::Wheel, QColor(120, 110, 60), false},
    {"Yamato", Emblem::HorseArcher, QColor(150, 40, 60), false},
};

// Returns a reference into the constant table above, so the result stays valid and the caller must
// not free or change it.
const CivLook& civLook(const QString& name)
{
    for (const CivLook& c : kCivs)
        if (name == QString::fromUtf8(c.name))
            return c;
    // No name matched. The picture then carries the requested name, which comes from the file
    // record, with the emblem and tint of the first entry.
    return kCivs[0];
}

QImage civilizationPicture(const BmpsFile& f)
{
    // The description window shows the picture unstretched in a box that
    // fits 187 x 137 pixels.
    const int w = 187, h = 137;
    const CivLook& c = civLook(f.subject);
    QImage img = canvas(w, h);
    // The seed comes from the subject, so a civilization gets the same texture on each run, and
    // different names normally get different grain.
    paintTexture(img, c.tint, stableHash(f.subject), 0.35, 0.6, true);
    paintVignette(img, 0.45);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The glow is centred at about (60, 60) with a radius of 68.5 px, behind the emblem, whose box
    // is centred at (54, 58). It has to be painted after the dark vignette and before the emblem.
    QRadialGradient glow(QPointF(w * 0.32, h * 0.44), h * 0.5);
    glow.setColorAt(0, QColor(255, 240, 200, 120));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(img.rect(), glow);
    drawEmblem(p, QRectF(8, 12, 92, 92), c.emblem);
    TextStyle st;
    st.serif = true;
    st.colour = kGoldText;
    st.align = Qt::AlignCenter;
    st.maxLines = 1;
    // The name starts at x = 98, two pixels inside the emblem's box, and is 187 - 104 = 83 px
    // wide, which leaves 6 px to the right edge. One line is allowed here because the subtitle
    // begins right below, at y = 64.
    drawFittedText(p, QRectF(98, 24, w - 104, 40), f.subject, 24, 10, st);
    TextStyle sub;
    sub.colour = QColor(240, 232, 214);
    sub.bold = false;
    sub.maxLines = 2;
    drawFittedText(p, QRectF(100, 64, w - 106, 34),
                   c.expansion ? QStringLiteral("The Rise of Rome") : QStringLiteral("Age of Empires"), 11, 8, sub);
    captionBand(p, QRectF(0, h - 26, w, 26), QStringLiteral("The ") + f.subject + QStringLiteral(" civilization"), 13);
    frame(p, QRectF(0, 0, w, h));
    return img;
}

// ---- Cheats ------------------------------------------------------------------

QImage cheatPicture(const BmpsFile& f)
{
    const int w = 240, h = 190;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Names are compared in lower case and by their beginning, so extensions, trailing numbers and
    // capitals in the file name do not matter.
    const QString n = f.name.toLower();
    QColor sky(70, 40, 90), ground(90, 110, 60);
    if (n.startsWith(u"flyingdutchman"))
        ground = QColor(110, 130, 70);
    landscape(p, QRectF(0, 0, w, h), h * 0.55, sky, ground);
    // The main figure's box runs from (50, 26) to (190, 146). The branches below shift it or take
    // offsets from its edges, so moving it moves most of their extras too.
    const QRectF hero(w * 0.5 - 70, 26, 140, 120);
    // One branch applies at most. A name that matches none of them still gets the landscape, the
    // code and the caption, just without a figure.
    if (n.startsWith(u"medusa")) {
        figure(p, hero, Emblem::Medusa);
    } else if (n.startsWith(u"nuketrooper")) {
        figure(p, hero, Emblem::NukeTrooper);
        p.setPen(QPen(QColor(120, 255, 120), 3));
        // The green shot goes from (184, 90) by the figure's right side to (236, 66) near the
        // picture's edge. It is drawn after the figure so that it lies on top.
        p.drawLine(QPointF(hero.right() - 6, hero.top() + 64), QPointF(w - 4, hero.top() + 40));
    } else if (n.startsWith(u"emc2trooper")) {
        // The trooper stands 40 px further left to leave room for the long dashed arc. The arc
        // starts at (150, 86), bends towards a control point at the top edge and lands at (230,
        // 146).
        figure(p, hero.translated(-40, 0), Emblem::NukeTrooper);
        QPainterPath arc;
        arc.moveTo(hero.right() - 40, hero.top() + 60);
        arc.quadTo(w - 30, 0, w - 10, hero.bottom());
        p.setPen(QPen(QColor(255, 230, 80), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        textAt(p, QRectF(w - 84, 30, 80, 16), QStringLiteral("range 88"), 11, QColor(255, 240, 160), true,
               Qt::AlignRight | Qt::AlignVCenter);
    } else if (n.startsWith(u"flyingdutchman")) {
        figure(p, hero, Emblem::Juggernaught, 5);
    } else if (n.startsWith(u"bigdaddy") || n.startsWith(u"bigmomma")) {
        Ink ink;
        if (n.startsWith(u"bigmomma"))
            ink.accent = QColor(220, 80, 150);
        figure(p, hero, Emblem::RocketCar, 0, ink);
    } else if (n.startsWith(u"blackrider")) {
        Ink ink;
        // Only the coat colour changes; the rest of the ink keeps its defaults.
        ink.coat = QColor(44, 36, 36);
        figure(p, hero, Emblem::HorseArcher, 1, ink);
    } else if (n.startsWith(u"darkrain")) {
        figure(p, hero.translated(-34, 0), Emblem::Tree);
        figure(p, QRectF(hero.right() - 50, hero.top() + 40, 80, 80), Emblem::CompositeBow);
    } else if (n.startsWith(u"jackbenimble")) {
        figure(p, QRectF(14, 60, 110, 100), Emblem::Catapult);
        drawEmblem(p, QRectF(130, 18, 70, 60), Emblem::Cow);
        p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::DashLine));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. This
        // one starts at 40 degrees and spans 100, which gives the top of the ellipse: the path of
        // the cow above the catapult.
        p.drawArc(QRectF(60, 30, 140, 120), 40 * 16, 100 * 16);
    } else if (n.startsWith(u"dragon")) {
        figure(p, hero.adjusted(-10, 0, 10, 0), Emblem::Dragon);
    } else if (n.startsWith(u"pow")) {
        figure(p, hero, Emblem::Baby);
    } else if (n.startsWith(u"saint")) {
        figure(p, hero, Emblem::Priest);
        drawEmblem(p, QRectF(hero.right() - 10, 18, 50, 70), Emblem::Lightning);
    } else if (n.startsWith(u"robot")) {
        figure(p, hero, Emblem::Robot);
    }
    // The code as the cheat window shows it: yellow capitals.
    TextStyle code;
    code.colour = QColor(255, 255, 0);
    code.halo = QColor(0, 0, 0, 220);
    code.maxLines = 1;
    // The code is written after the figures because some of them reach up to y = 18 and would
    // otherwise cover it. The strong dark halo keeps the yellow readable on any of them.
    drawFittedText(p, QRectF(6, 4, w - 12, 22), f.caption, 16, 9, code);
    captionBand(p, QRectF(0, h - 30, w, 30), f.subject, 16);
    frame(p, QRectF(0, 0, w, h));
    return img;
}

// ---- Maps ----------------------------------------------------------------------

double noise2(double x, double y, quint32 seed)
{
    // Gives each lattice point a fixed pseudo-random value. The same seed and coordinates give the
    // same value, so neighbouring cells agree on the corners they share and the noise has no
    // seams.
    auto hash = [seed](int xi, int yi) {
        // Casting to unsigned first makes negative coordinates and the overflowing products wrap
        // in a defined way.
        quint32 h = seed ^ (quint32(xi) * 0x27d4eb2du) ^ (quint32(yi) * 0x165667b1u);
        h ^= h >> 15;
        h *= 0x85ebca6bu;
        h ^= h >> 13;
        // The low 16 bits are scaled to 0 .. 1, both ends included.
        return (h & 0xffff) / 65535.0;
    };
    // floor() rather than a plain cast, which would round -0.5 to 0 and make the cells on both
    // sides of zero share one lattice point. The fractions below then stay in 0 .. 1 for negative
    // input as well.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // The curve 3t² - 2t³ is flat at 0 and 1, so the slope is zero at cell borders and the lattice
    // does not show as creases. At t = 0.25 it gives 0.156, at t = 0.5 exactly 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hash(xi, yi), b = hash(xi + 1, yi), c = hash(xi, yi + 1), d = hash(xi + 1, yi + 1);
    // Bilinear blend of the four corners. With sx = sy = 0 it gives a, and with both at 1 the
    // terms add up to d, so the result stays within the range of the corners, 0 .. 1.
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

// Adds five layers of noise2, each finer and half as strong as the one before. The result lies
// between 0 and just under 1, so callers subtract 0.5 to get bumps in both directions.
double fractal(double x, double y, quint32 seed)
{
    double s = 0, amp = 0.5;
    for (int i = 0; i < 5; ++i) {
        // Each layer gets its own seed, so the fine detail is not a shrunken copy of the coarse
        // shapes.
        s += amp * noise2(x, y, seed + quint32(i) * 101u);
        // The factor is 2.1 and not 2 so that the lattice lines of the layers do not fall on top
        // of each other at regular places.
        x *= 2.1;
        y *= 2.1;
        amp *= 0.5;
    }
    // The weights 0.5 + 0.25 + 0.125 + 0.0625 + 0.03125 add up to 0.96875, so dividing by 0.97
    // stretches the sum to a maximum of about 0.999. With another number of layers this divisor
    // has to change.
    return s / 0.97;
}

// Builds a small terrain image first and then draws it as a tilted diamond. The heights are
// computed in a pass of their own because the deposits, placed after the colouring, need to look
// them up again.
QImage mapPicture(const BmpsFile& f)
{
    const int n = 128;  // map cells per side
    QImage terrain(n, n, QImage::Format_RGB32);
    const QString kind = f.subject;
    // Seeding from the kind of map makes the same coastline come out each time the picture is
    // drawn.
    const quint32 seed = stableHash(kind);
    // One value per cell, row by row: cell (x, y) is at y * n + x, 16384 values in all.
    std::vector<double> height(size_t(n * n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Cell centres mapped to -1 .. 1. The first column gives -0.992 and the last 0.992, so
            // the map is symmetric about its middle. The distance r reaches about 1.4 in the
            // corners.
            const double u = (x + 0.5) / n * 2 - 1, v = (y + 0.5) / n * 2 - 1;
            const double r = std::sqrt(u * u + v * v);
            // Dividing by 22 makes the largest bumps about 22 cells wide. The value runs from -0.5
            // to just under 0.5 and bends the smooth shapes below into natural coasts.
            const double rough = fractal(x / 22.0, y / 22.0, seed) - 0.5;
            double land;  // > 0 is land
            // Without roughness, Continental has its coast at r = 0.72, with sea outside.
            // Mediterranean is the reverse, with sea inside r = 0.5. Narrows depends on u alone,
            // so water fills a strip where |u| is below about 0.14, running the full length of the
            // map. Elsewhere a lake needs a roughness below about -0.39, which is rare.
            if (kind == u"Continental")
                land = 0.72 - r + rough * 0.5;
            else if (kind == u"Mediterranean")
                land = r - 0.5 + rough * 0.45;
            else if (kind == u"Narrows")
                land = std::abs(u) * 0.7 - 0.1 + rough * 0.35;
            else  // Hill Country: land everywhere, a few lakes
                land = 0.35 + rough * 0.9;
            height[size_t(y * n + x)] = land;
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double hgt = height[size_t(y * n + x)];
            QColor c;
            // Height bands from the bottom up: deep water below -0.06, shallow water up to 0, sand
            // up to 0.03, and above that grass or forest. The tests rely on this order, as each
            // one assumes the lower bands are already taken.
            if (hgt < -0.06)
                c = QColor(28, 70, 130);
            else if (hgt < 0)
                c = QColor(52, 110, 168);
            else if (hgt < 0.03)
                c = QColor(196, 180, 120);
            else {
                // A changed seed and an offset of 40 separate the forest noise from the height
                // noise, so woods do not simply follow the coastline.
                const double forest = fractal(x / 9.0 + 40, y / 9.0, seed ^ 0x5bd1e995u);
                // The share of brown in the grass. Other maps count half the height, so they stay
                // greener: a height of 0.6 gives 0.6 in Hill Country and 0.3 elsewhere. Clamping
                // keeps the mix between the two colours.
                const double elev = kind == u"Hill Country" ? std::clamp(hgt, 0.0, 1.0) : std::clamp(hgt * 0.5, 0.0, 1.0);
                c = mix(QColor(96, 150, 62), QColor(150, 140, 96), elev);
                if (kind == u"Hill Country") {
                    const double shade = fractal(x / 6.0, y / 6.0, seed + 9) - 0.5;
                    // The factor ranges from 70 to 129. QColor::lighter() darkens below 100, so
                    // one call produces both the lit and the shaded slopes.
                    c = c.lighter(100 + int(shade * 60));
                }
                // Forest replaces the finished grass colour, so woods are one flat green without
                // elevation or shading. The threshold of 0.62 keeps them to patches.
                if (forest > 0.62)
                    c = QColor(40, 92, 40);
            }
            terrain.setPixelColor(x, y, c);
        }
    }
    // Gold and stone deposits on land.
    for (int i = 0; i < 26; ++i) {
        // The noise doubles as a repeatable random number. It is scaled to 0 .. 120 and shifted by
        // 4, so x lies in 4 .. 124. With the second cell of the 2 x 2 deposit it reaches 125 at
        // most, within the 128 cells. The same holds for y.
        const int x = int(noise2(i * 3.7, 1.3, seed) * (n - 8)) + 4;
        const int y = int(noise2(1.7, i * 5.1, seed) * (n - 8)) + 4;
        // The limit of 0.05 lies above the sand, so deposits avoid water and beach. Only the upper
        // left cell is tested. Rejected positions are not tried again, so a map usually shows
        // fewer than 26 deposits.
        if (height[size_t(y * n + x)] > 0.05)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    terrain.setPixelColor(x + dx, y + dy, i % 2 ? QColor(240, 200, 40) : QColor(200, 200, 200));
    }

    const int w = 320, h = 220;
    QImage img = canvas(w, h);
    paintTexture(img, QColor(40, 32, 24), seed, 0.3, 0.6, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The diamond of the map, as the game's mini-map shows it.
    const qreal mapW = 292, mapH = 146;
    p.save();
    // Moves the origin to the middle of the diamond at (160, 85). The map is drawn around 0, so
    // rotation and scaling leave its centre in place.
    p.translate(w / 2.0, 12 + mapH / 2);
    // Painter transformations act on the drawing in reverse order: the square is turned first and
    // squeezed afterwards. A turned square of 128 cells is 128 * 1.414 = 181 wide and high, and
    // these factors bring it to 292 x 146. Swapping the two calls would give a stretched rectangle
    // standing askew instead of a diamond.
    p.scale(mapW / (n * std::sqrt(2.0)), mapH / (n * std::sqrt(2.0)));
    p.rotate(45);
    p.drawImage(QRectF(-n / 2.0, -n / 2.0, n, n), terrain);
    // Still in map coordinates, so the pen is scaled along with the map: 1.2 cells become about
    // 1.9 px across and 1 px down before the turn is taken into account.
    p.setPen(QPen(QColor(230, 200, 130), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-n / 2.0, -n / 2.0, n, n));
    // Four starting positions.
    const QColor players[] = {QColor(40, 60, 230), QColor(230, 40, 40), QColor(240, 230, 40), QColor(180, 110, 60)};
    // Where the players start, in the map's own units (-1 .. 1 across).
    const qreal reach = kind == u"Continental" ? 0.3 : kind == u"Mediterranean" ? 0.52 : 0.45;
    // The corners are at reach * 1.414 from the centre. Continental gives 0.42, well inside its
    // coast at 0.72; Mediterranean gives 0.74, outside the sea at 0.5. Even with the strongest
    // roughness these and the Narrows starts stay on land. After the turn the four points appear
    // at the top, bottom, right and left of the diamond.
    const QPointF starts[] = {{-reach, -reach}, {reach, reach}, {reach, -reach}, {-reach, reach}};
    for (int i = 0; i < 4; ++i) {
        // Half the map is 64 cells, so a reach of 0.3 puts a start 19.2 cells from each axis. The
        // 6-cell squares are turned with the map and show up as small diamonds.
        const QPointF at = starts[i] * (n / 2.0);
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(players[i]);
        p.drawRect(QRectF(at.x() - 3, at.y() - 3, 6, 6));
    }
    p.restore();
    captionBand(p, QRectF(0, h - 40, w, 40), f.subject + QStringLiteral(" — a Rise of Rome map"), 18);
    frame(p, QRectF(0, 0, w, h));
    return img;
}

// ---- Tables and charts ----------------------------------------------------------

struct Column {
    QString title;
    // In pixels, and not stretched to fit: the widths of one table should add up to the width of
    // its rectangle. The food table, for example, has 150 + 60 + 210 = 420.
    qreal width;
    // The default suits text; columns of figures are centred. It applies to the heading and the
    // cells alike.
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// A ruled table on parchment with an optional sign in front of each row.
void table(QPainter& p, const QRectF& r, const std::vector<Column>& cols, const std::vector<QStringList>& rows,
           const std::vector<Emblem>& signs = {}, int px = 13)
{
    // The heading counts as one more row. Five rows in a height of 214 give 214 / 6 = 35.7 px
    // each. With no rows the heading fills the whole rectangle.
    const qreal rowH = r.height() / (rows.size() + 1);
    p.save();
    p.fillRect(QRectF(r.left(), r.top(), r.width(), rowH), QColor(110, 66, 30));
    qreal x = r.left();
    for (const Column& c : cols) {
        textAt(p, QRectF(x + 4, r.top(), c.width - 8, rowH), c.title, px, QColor(255, 244, 214), true, c.align);
        x += c.width;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const qreal y = r.top() + rowH * (i + 1);
        if (i % 2 == 1)
            p.fillRect(QRectF(r.left(), y, r.width(), rowH), QColor(120, 80, 30, 30));
        x = r.left();
        // Stops at the shorter of the two, so a row with too few cells leaves the rest blank and
        // extra cells are ignored.
        for (size_t k = 0; k < cols.size() && k < size_t(rows[i].size()); ++k) {
            QRectF cell(x + 4, y, cols[k].width - 8, rowH);
            // The signs are matched to rows by position. The list may be empty or shorter than the
            // rows, and Emblem::None skips a single row; in these cases the text starts at the
            // left edge.
            if (k == 0 && i < signs.size() && signs[i] != Emblem::None) {
                drawEmblem(p, QRectF(cell.left(), y + 2, rowH - 4, rowH - 4), signs[i]);
                // The text moves right by the row height plus 2, because the sign is a square of
                // rowH - 4 at the start of the cell. Taller rows therefore leave less room for the
                // first column.
                cell.setLeft(cell.left() + rowH + 2);
            }
            textAt(p, cell, rows[i][int(k)], px, kInk, k == 0, cols[k].align);
            x += cols[k].width;
        }
        p.setPen(QPen(QColor(120, 90, 50, 140), 1));
        // The rule goes on the top edge of each row. The bottom of the last row needs none, since
        // the outer border is drawn there.
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.setPen(QPen(QColor(80, 50, 24), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

// One line of a bar chart. The value is in the same unit as the chart's maximum, and the sign goes
// in front of the label.
struct Bar {
    QString label;
    double value;
    Emblem sign;
};

// Draws horizontal bars that share the height of r evenly. The maximum must be above zero and
// should be no less than the largest value: nothing clips a longer bar.
void barChart(QPainter& p, const QRectF& r, const std::vector<Bar>& bars, double max, const QString& unit,
              int decimals)
{
    const qreal rowH = r.height() / bars.size();
    const qreal labelW = r.width() * 0.32;
    for (size_t i = 0; i < bars.size(); ++i) {
        const qreal y = r.top() + i * rowH;
        drawEmblem(p, QRectF(r.left(), y + rowH * 0.1, rowH * 0.8, rowH * 0.8), bars[i].sign);
        textAt(p, QRectF(r.left() + rowH, y, labelW - rowH, rowH), bars[i].label, 14, kInk, true);
        // The left 32 % holds sign and label, and 70 px on the right are kept for the number. In a
        // chart 440 px wide the labels take 140.8 and the full bar length is 229.2.
        const qreal x0 = r.left() + labelW, full = r.width() - labelW - 70;
        // With a maximum of 0.65 the value 0.60 gives 229.2 * 0.923 = 211.6 px. Callers pass a
        // maximum a little above their largest value, so the longest bar does not quite fill the
        // space.
        const qreal len = full * bars[i].value / max;
        QLinearGradient g(QPointF(x0, y), QPointF(x0, y + rowH));
        g.setColorAt(0, QColor(214, 150, 60));
        g.setColorAt(1, QColor(150, 86, 30));
        p.setPen(QPen(QColor(80, 44, 16), 1));
        p.setBrush(g);
        p.drawRect(QRectF(x0, y + rowH * 0.22, len, rowH * 0.56));
        // The number follows the end of its bar rather than standing in a column, so its position
        // depends on the length.
        textAt(p, QRectF(x0 + len + 6, y, 70, rowH), QString::number(bars[i].value, 'f', decimals) + unit, 13, kInk,
               true);
    }
}

// The table text is fixed in the code. The rates here are repeated in resourceSheet() and
// foodChart(), so a changed value has to be updated in all three.
QImage foodTable(const BmpsFile& f)
{
    QImage img = sheet(460, 300, QStringLiteral("Food Gathering Table"),
                       QStringLiteral("Food per second for one villager or boat, no bonuses"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    table(p, QRectF(20, 68, 420, 214),
          {{QStringLiteral("Method"), 150}, {QStringLiteral("Rate"), 60, Qt::AlignCenter},
           {QStringLiteral("Worth knowing"), 210}},
          {{QStringLiteral("Shore fish"), QStringLiteral("0.60"), QStringLiteral("Fastest; few spots near the coast")},
           {QStringLiteral("Berries"), QStringLiteral("0.45"), QStringLiteral("Build a granary beside the bushes")},
           {QStringLiteral("Hunting"), QStringLiteral("0.45"), QStringLiteral("Gazelles; elephants fight back")},
           {QStringLiteral("Farming"), QStringLiteral("0.40"), QStringLiteral("Steady; rebuild when it runs out")},
           {QStringLiteral("Fishing boat"), QStringLiteral("0.40"), QStringLiteral("Deep-water fish from the dock")}},
          {Emblem::Fish, Emblem::Berries, Emblem::Gazelle, Emblem::Farm, Emblem::FishingBoat}, 13);
    Q_UNUSED(f);
    return img;
}

QImage resourceSheet(const BmpsFile& f)
{
    QImage img = sheet(480, 360, QStringLiteral("Villager Resource Gathering Rates"),
                       QStringLiteral("Units per second, as the gathering-speed window gives them"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rates here are for the plain civilizations; the third column gives the rate that
    // replaces them, not an amount to add. Rows and signs are matched by position, eight of each.
    table(p, QRectF(18, 68, 444, 272),
          {{QStringLiteral("Resource"), 150}, {QStringLiteral("Rate"), 60, Qt::AlignCenter},
           {QStringLiteral("Civilization bonus"), 234}},
          {{QStringLiteral("Wood"), QStringLiteral("0.56"), QStringLiteral("Phoenician, Palmyran 0.76")},
           {QStringLiteral("Stone"), QStringLiteral("0.45"), QStringLiteral("Babylonian, Palmyran 0.65")},
           {QStringLiteral("Gold"), QStringLiteral("0.45"), QStringLiteral("Egyptian, Palmyran 0.65")},
           {QStringLiteral("Berries"), QStringLiteral("0.45"), QStringLiteral("Palmyran 0.65")},
           {QStringLiteral("Hunt"), QStringLiteral("0.45"), QStringLiteral("Persian 0.75, Palmyran 0.65")},
           {QStringLiteral("Shore fish"), QStringLiteral("0.60"), QStringLiteral("Palmyran 0.80")},
           {QStringLiteral("Farm"), QStringLiteral("0.40"), QStringLiteral("Palmyran 0.45")},
           {QStringLiteral("Fishing boat"), QStringLiteral("0.40"), QStringLiteral("none")}},
          {Emblem::Tree, Emblem::StoneBlock, Emblem::GoldNugget, Emblem::Berries, Emblem::Gazelle, Emblem::Fish,
           Emblem::Farm, Emblem::FishingBoat},
          13);
    Q_UNUSED(f);
    return img;
}

QImage foodChart(const BmpsFile& f)
{
    QImage img = sheet(480, 300, QStringLiteral("Food Gathering"),
                       QStringLiteral("Food per second for one gatherer: the five ways compared"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The maximum of 0.65 is shared by all bars, so their lengths can be compared directly; 0.40
    // comes out two thirds as long as 0.60.
    barChart(p, QRectF(24, 70, 440, 210),
             {{QStringLiteral("Shore fishing"), 0.60, Emblem::Fish},
              {QStringLiteral("Berries"), 0.45, Emblem::Berries},
              {QStringLiteral("Hunting"), 0.45, Emblem::Gazelle},
              {QStringLiteral("Farming"), 0.40, Emblem::Farm},
              {QStringLiteral("Boat fishing"), 0.40, Emblem::FishingBoat}},
             0.65, QString(), 2);
    Q_UNUSED(f);
    return img;
}

// The farm statistics: a chart of the food in a farm, then one table a sheet.
QImage farmFoodChart()
{
    QImage img = sheet(480, 320, QStringLiteral("Farm statistics 1: food in a farm"),
                       QStringLiteral("One farmer gathers 0.40 food a second: 240 food in 10 minutes"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The values are totals after each upgrade, in steps of 75 from 250 to 475, on a scale that
    // ends at 520. The unit text starts with a space because the chart appends it straight to the
    // number.
    barChart(p, QRectF(24, 70, 440, 170),
             {{QStringLiteral("No upgrade"), 250, Emblem::Farm},
              {QStringLiteral("Domestication"), 325, Emblem::Wheat},
              {QStringLiteral("Plow"), 400, Emblem::Plow},
              {QStringLiteral("Irrigation"), 475, Emblem::WaterDrop}},
             520, QStringLiteral(" food"), 0);
    // The times follow from 0.40 food a second: 250 / 0.40 = 625 seconds, or 10:25, and 475 / 0.40
    // = 1187.5 seconds, or about 19:48. They must be worked out again if a rate or farm size
    // changes.
    textAt(p, QRectF(24, 248, 440, 56),
           QStringLiteral("A farm of 250 food lasts one farmer about 10 minutes 25 seconds; with all three "
                          "upgrades (475 food) about 19 minutes 48 seconds."),
           13, kInk, false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// Everything one farm sheet needs, so that adding a sheet takes a table entry and no new drawing
// code.
struct FarmTable {
    const char* name;  // the start of the file name, lower case
    QString title;
    QString subtitle;
    std::vector<Column> columns;
    std::vector<QStringList> rows;
    // One sign per row, in the same order as the rows.
    std::vector<Emblem> signs;
};

// The last one also draws any other farm sheet.
const std::vector<FarmTable>& farmTables()
{
    // Built on the first call and kept for the life of the program, so references into it stay
    // valid. Numbers are rounded in the cautious direction. In farm02, 240 food at 50 each is 4.8
    // and is shown as 4. In farm03, a villager of 50 food every 20 seconds needs 150 a minute; a
    // farmer brings 24, so 6.25 farms become 7.
    static const std::vector<FarmTable> tables = {
        {"farm02",
         QStringLiteral("Farm statistics 2: what 240 food buys"),
         QStringLiteral("The food of one farmer's 10 minutes, spent on one kind of unit"),
         {{QStringLiteral("Unit"), 170}, {QStringLiteral("Cost"), 130, Qt::AlignCenter},
          {QStringLiteral("Units"), 140, Qt::AlignCenter}},
         {{QStringLiteral("Villager"), QStringLiteral("50F"), QStringLiteral("4")},
          {QStringLiteral("Clubman"), QStringLiteral("50F"), QStringLiteral("4")},
          {QStringLiteral("Bowman"), QStringLiteral("40F 20W"), QStringLiteral("6")},
          {QStringLiteral("Short Swordsman"), QStringLiteral("35F 15G"), QStringLiteral("6")},
          {QStringLiteral("Scout"), QStringLiteral("100F"), QStringLiteral("2")},
          {QStringLiteral("Hoplite"), QStringLiteral("60F 40G"), QStringLiteral("4")},
          {QStringLiteral("Cavalry"), QStringLiteral("70F 80G"), QStringLiteral("3")}},
         {Emblem::Villager, Emblem::Club, Emblem::Bow, Emblem::Sword, Emblem::ScoutHorse, Emblem::Hoplite,
          Emblem::Horse}},
        {"farm03",
         QStringLiteral("Farm statistics 3: farms for non-stop training"),
         QStringLiteral("Farmers (one to a farm, 0.40 food a second) to feed one building"),
         {{QStringLiteral("Training"), 170}, {QStringLiteral("Food a minute"), 140, Qt::AlignCenter},
          {QStringLiteral("Farms"), 130, Qt::AlignCenter}},
         {{QStringLiteral("Villager (0:20)"), QStringLiteral("150"), QStringLiteral("7")},
          {QStringLiteral("Axeman (0:27)"), QStringLiteral("111"), QStringLiteral("5")},
          {QStringLiteral("Bowman (0:30)"), QStringLiteral("80"), QStringLiteral("4")},
          {QStringLiteral("Scout (0:30)"), QStringLiteral("200"), QStringLiteral("9")},
          {QStringLiteral("Hoplite (0:36)"), QStringLiteral("100"), QStringLiteral("5")},
          {QStringLiteral("Cavalry (0:40)"), QStringLiteral("105"), QStringLiteral("5")},
          {QStringLiteral("Horse Archer (0:40)"), QStringLiteral("75"), QStringLiteral("4")}},
         {Emblem::Villager, Emblem::Axe, Emblem::Bow, Emblem::ScoutHorse, Emblem::Hoplite, Emblem::Horse,
          Emblem::HorseArcher}},
        {"farm04",
         QStringLiteral("Farm statistics 4: early research"),
         QStringLiteral("What the first ages and upgrades cost"),
         {{QStringLiteral("Research"), 190}, {QStringLiteral("Food"), 80, Qt::AlignCenter},
          {QStringLiteral("Other"), 80, Qt::AlignCenter}, {QStringLiteral("Age"), 90, Qt::AlignCenter}},
         {{QStringLiteral("Tool Age"), QStringLiteral("500"), QStringLiteral("-"), QStringLiteral("Stone")},
          {QStringLiteral("Domestication"), QStringLiteral("200"), QStringLiteral("50W"), QStringLiteral("Tool")},
          {QStringLiteral("Woodworking"), QStringLiteral("75"), QStringLiteral("120W"), QStringLiteral("Tool")},
          {QStringLiteral("Bronze Age"), QStringLiteral("800"), QStringLiteral("-"), QStringLiteral("Tool")},
          {QStringLiteral("Wheel"), QStringLiteral("175"), QStringLiteral("75W"), QStringLiteral("Bronze")},
          {QStringLiteral("Plow"), QStringLiteral("250"), QStringLiteral("75W"), QStringLiteral("Bronze")},
          {QStringLiteral("Irrigation"), QStringLiteral("300"), QStringLiteral("100W"), QStringLiteral("Iron")}},
         {Emblem::Hammer, Emblem::Wheat, Emblem::Log, Emblem::Helmet, Emblem::Wheel, Emblem::Plow,
          Emblem::WaterDrop}},
    };
    return tables;
}

// Sheet 1 is a chart and is handled apart; the others come from farmTables() and differ in their
// data alone.
QImage farmSheet(const BmpsFile& f)
{
    const QString n = f.name.toLower();
    if (n.startsWith(u"farm01"))
        return farmFoodChart();
    const auto& tables = farmTables();
    // A table matches when the file name starts with its key, so whatever follows the number is
    // ignored. The first match wins.
    const auto named = std::find_if(tables.begin(), tables.end(),
                                    [&n](const FarmTable& t) { return n.startsWith(QLatin1String(t.name)); });
    // The order of the tables matters here: the last one is used for farm names without an entry.
    // The list is constant and not empty, so back() is valid.
    const FarmTable& t = named != tables.end() ? *named : tables.back();
    QImage img = sheet(480, 320, t.title, t.subtitle);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    table(p, QRectF(20, 68, 440, 234), t.columns, t.rows, t.signs, 13);
    return img;
}

QImage dominantUnits(const BmpsFile& f)
{
    QImage img = sheet(520, 320, QStringLiteral("Dominant Timeframes"),
                       QStringLiteral("The units that usually decide the game in each age"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rows have different numbers of units, so each holds its own list; the drawing loop takes
    // them from left to right.
    struct AgeRow {
        const char* age;
        std::vector<std::pair<Emblem, const char*>> units;
    };
    const AgeRow ages[] = {
        {"Stone Age", {{Emblem::Club, "Clubman"}, {Emblem::Villager, "Villager"}}},
        {"Tool Age", {{Emblem::Axe, "Axeman"}, {Emblem::Bow, "Bowman"}, {Emblem::ScoutHorse, "Scout"}}},
        {"Bronze Age",
         {{Emblem::Horse, "Cavalry"}, {Emblem::ChariotArcher, "Chariot Archer"}, {Emblem::CompositeBow, "Composite Bowman"},
          {Emblem::Hoplite, "Hoplite"}}},
        {"Iron Age",
         {{Emblem::Catapult, "Heavy Catapult"}, {Emblem::HorseArcher, "Heavy Horse Archer"},
          {Emblem::Centurion, "Centurion"}, {Emblem::Elephant, "War Elephant"}}},
    };
    for (int i = 0; i < 4; ++i) {
        // The bands are 58 high at steps of 62, which leaves a 4 px gap. The last one runs from
        // 252 to 310 on a sheet 320 high.
        const qreal y = 66 + i * 62;
        QLinearGradient g(QPointF(20, y), QPointF(500, y));
        // The left end gets more opaque with each age, from 60 to 150, while the right end stays
        // at 10, so later ages look heavier.
        g.setColorAt(0, QColor(120, 70, 30, 60 + i * 30));
        g.setColorAt(1, QColor(120, 70, 30, 10));
        p.fillRect(QRectF(20, y, 480, 58), g);
        textAt(p, QRectF(26, y, 100, 58), QString::fromUtf8(ages[i].age), 15, QColor(90, 40, 20), true,
               Qt::AlignLeft | Qt::AlignVCenter, true);
        qreal x = 130;
        for (const auto& [e, name] : ages[i].units) {
            // Two units are the heavy versions in this chart, so their emblems are drawn at level
            // 1. The choice goes by emblem, so the same emblem in another row would be raised too.
            drawEmblem(p, QRectF(x, y + 4, 34, 34), e, Ink{}, e == Emblem::Catapult || e == Emblem::HorseArcher ? 1 : 0);
            textAt(p, QRectF(x - 12, y + 38, 70, 18), QString::fromUtf8(name), 10, kInk, true, Qt::AlignHCenter | Qt::AlignVCenter);
            // Up to four units fit: they start at 130, 222, 314 and 406, and the last label ends
            // at 464, inside the band that ends at 500.
            x += 92;
        }
    }
    Q_UNUSED(f);
    return img;
}

// The decisive late units and, for each civilization, whether it has them
// (from the tree's own lists of missing items).
struct CivRow {
    const char* civ;
    bool expansion;
    // A pair names one item by the same two numbers as SuperUnit. The list holds what is missing,
    // so an item that is left out counts as available.
    std::vector<std::pair<int, int>> lacks;  // screen, index
};

// The rows are in alphabetical order, which decides the order of equal totals in civGrid(). Many
// pairs name items that are not in kSuperUnits; they have no effect on the totals.
const CivRow kCivRows[] = {
    {"Assyrian", false, {{1, 1}, {1, 2}, {1, 4}, {1, 6}, {1, 7}, {2, 7}, {2, 8}, {2, 9}, {2, 21}, {2, 22}, {2, 53}, {4, 19}, {4, 20}}},
    {"Babylonian", false, {{1, 4}, {1, 6}, {1, 13}, {1, 14}, {2, 7}, {2, 8}, {2, 21}, {2, 22}, {2, 53}, {2, 54}, {2, 55}, {4, 18}, {4, 19}, {4, 20}}},
    {"Carthaginian", true, {{1, 2}, {1, 3}, {1, 6}, {1, 13}, {1, 14}, {1, 35}, {2, 9}, {2, 51}, {2, 55}, {4, 19}, {4, 20}}},
    {"Choson", false, {{1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 11}, {1, 12}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 21}, {2, 22}, {2, 51}, {2, 53}, {4, 19}, {4, 20}}},
    {"Egyptian", false, {{1, 5}, {1, 6}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 33}, {1, 34}, {1, 35}, {2, 8}, {2, 21}, {2, 22}, {2, 52}, {2, 53}}},
    {"Greek", false, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 33}, {1, 34}, {1, 35}, {2, 6}, {2, 7}, {2, 9}, {2, 51}, {2, 53}, {2, 55}}},
    {"Hittite", false, {{1, 1}, {1, 2}, {1, 7}, {1, 13}, {1, 14}, {1, 34}, {1, 35}, {2, 54}, {2, 55}, {4, 18}, {4, 19}, {4, 20}}},
    {"Macedonian", true, {{1, 3}, {1, 4}, {1, 11}, {1, 12}, {1, 14}, {1, 34}, {1, 35}, {2, 6}, {2, 9}, {2, 51}, {4, 20}}},
    {"Minoan", false, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 35}, {2, 7}, {2, 9}, {2, 51}, {2, 53}, {2, 54}, {2, 55}}},
    {"Palmyran", true, {{1, 4}, {1, 14}, {1, 34}, {1, 35}, {2, 8}, {2, 22}, {2, 55}, {4, 19}, {4, 20}}},
    {"Persian", false, {{1, 3}, {1, 12}, {1, 13}, {1, 14}, {2, 4}, {2, 9}, {2, 20}, {2, 21}, {2, 22}, {2, 51}}},
    {"Phoenician", false, {{1, 5}, {1, 6}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {2, 54}, {2, 55}}},
    {"Roman", true, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}, {2, 7}, {2, 53}, {2, 54}, {2, 55}}},
    {"Shang", false, {{1, 4}, {1, 12}, {1, 34}, {1, 35}, {2, 7}, {2, 21}, {2, 22}, {2, 53}, {4, 18}, {4, 19}, {4, 20}}},
    {"Sumerian", false, {{1, 1}, {1, 2}, {1, 4}, {1, 13}, {1, 14}, {1, 35}, {2, 7}, {2, 8}, {2, 52}, {2, 54}, {2, 55}, {4, 19}, {4, 20}}},
    {"Yamato", false, {{1, 3}, {1, 4}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 33}, {1, 34}, {1, 35}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 51}, {2, 53}}},
};

struct SuperUnit {
    // Together these two form the key that is looked up in CivRow::lacks. A wrong number would not
    // fail visibly: the unit would just appear as available to more civilizations.
    int screen, index;
    const char* name;
    Emblem emblem;
    // Passed on to the emblem, to choose the stronger version of a unit.
    int level;
    // Marks units that are left out of the sheet for the base game.
    bool expansion;
};

// The order here is the order of the columns. Seven units belong to both sheets, and the three
// marked true are added for the expansion.
const SuperUnit kSuperUnits[] = {
    {1, 12, "Heavy Catapult", Emblem::Catapult, 1, false},
    {1, 6, "Heavy Horse Archer", Emblem::HorseArcher, 1, false},
    {2, 22, "Centurion", Emblem::Centurion, 0, false},
    {2, 55, "Cataphract", Emblem::Horse, 2, false},
    {1, 35, "Legion", Emblem::Legion, 0, false},
    {2, 53, "War Elephant", Emblem::Elephant, 0, false},
    {4, 20, "Juggernaught", Emblem::Juggernaught, 0, false},
    {1, 14, "Helepolis", Emblem::Helepolis, 0, true},
    {2, 7, "Armored Elephant", Emblem::ArmoredElephant, 0, true},
    {2, 9, "Scythe Chariot", Emblem::ScytheChariot, 0, true},
};

// Both numbers have to match, since the same index occurs on several screens. The lists are short,
// so a plain search is enough.
bool lacks(const CivRow& c, int screen, int index)
{
    return std::find(c.lacks.begin(), c.lacks.end(), std::make_pair(screen, index)) != c.lacks.end();
}

// Draws a grid of civilizations against late units, ranked by how many of the units each one has.
// Without the expansion it covers 12 civilizations and 7 units, with it 16 and 10.
QImage civGrid(const BmpsFile& f, bool expansion)
{
    // Pointers into the constant table, so nothing is copied and they stay valid while the sheet
    // is drawn.
    std::vector<const SuperUnit*> units;
    for (const SuperUnit& u : kSuperUnits)
        if (expansion || !u.expansion)
            units.push_back(&u);
    struct Ranked {
        const CivRow* row;
        int count;
    };
    std::vector<Ranked> civs;
    for (const CivRow& c : kCivRows) {
        if (!expansion && c.expansion)
            continue;
        // Counts the chosen units that are not in the lacking list. Assyrian lacks {1, 6}, {2,
        // 22}, {2, 53} and {4, 20}, so it scores 3 of 7. With the expansion it gains {1, 14} but
        // lacks {2, 7} and {2, 9}, which makes 4 of 10.
        int n = 0;
        for (const SuperUnit* u : units)
            n += lacks(c, u->screen, u->index) ? 0 : 1;
        civs.push_back({&c, n});
    }
    // Highest total first. The stable sort keeps equal totals in table order; a plain sort could
    // put them in any order.
    std::stable_sort(civs.begin(), civs.end(), [](const Ranked& a, const Ranked& b) { return a.count > b.count; });

    const qreal nameW = 120, cellW = 58, rowH = 22, top = 124;
    // The sheet grows with its content: 120 + 58 * 7 + 80 = 606 by 124 + 22 * 12 + 24 = 412 for
    // the base game, and 780 by 500 with the expansion. The 80 covers the left margin of 20 and
    // the 60 px column of totals.
    const int w = int(nameW + cellW * units.size() + 80), h = int(top + rowH * civs.size() + 24);
    QImage img = sheet(w, h, expansion ? QStringLiteral("Rise of Rome civilization strength sheet") : f.caption,
                       expansion ? QStringLiteral("The decisive late units of the sixteen civilizations")
                                 : QStringLiteral("By the decisive late units each civilization can field"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t k = 0; k < units.size(); ++k) {
        // The same formula places the column in the body loop below, so both must change together
        // or the ticks no longer stand under their units.
        const qreal x = 20 + nameW + k * cellW;
        drawEmblem(p, QRectF(x + (cellW - 32) / 2, 62, 32, 32), units[k]->emblem, Ink{}, units[k]->level);
        TextStyle st;
        st.colour = kInk;
        // A fully transparent halo turns the outline off, since dark text on parchment does not
        // need one.
        st.halo = QColor(0, 0, 0, 0);
        st.maxLines = 2;
        drawFittedText(p, QRectF(x, 95, cellW, 26), QString::fromUtf8(units[k]->name), 10, 7, st);
    }
    textAt(p, QRectF(20 + nameW + units.size() * cellW, top - 24, 60, 20), QStringLiteral("Total"), 12, kInk, true,
           Qt::AlignCenter);
    for (size_t i = 0; i < civs.size(); ++i) {
        const qreal y = top + i * rowH;
        if (i % 2 == 0)
            p.fillRect(QRectF(16, y, w - 32, rowH), QColor(120, 80, 30, 32));
        // The number is the position in the sorted list, so civilizations with equal totals still
        // get different numbers.
        textAt(p, QRectF(22, y, nameW - 4, rowH), QString::number(i + 1) + QStringLiteral(". ") +
                                                      QString::fromUtf8(civs[i].row->civ),
               12, kInk, true);
        for (size_t k = 0; k < units.size(); ++k) {
            const qreal x = 20 + nameW + k * cellW;
            const bool has = !lacks(*civs[i].row, units[k]->screen, units[k]->index);
            drawEmblem(p, QRectF(x + cellW / 2 - 8, y + 3, 16, 16), has ? Emblem::Check : Emblem::None);
            // A short dash marks a missing unit, so the cell reads as a definite no rather than as
            // left blank. It is 8 px long and centred like the tick.
            if (!has) {
                p.setPen(QPen(QColor(150, 120, 90), 1.5));
                p.drawLine(QPointF(x + cellW / 2 - 4, y + rowH / 2), QPointF(x + cellW / 2 + 4, y + rowH / 2));
            }
        }
        textAt(p, QRectF(20 + nameW + units.size() * cellW, y, 60, rowH), QString::number(civs[i].count), 12, kInk,
               true, Qt::AlignCenter);
    }
    return img;
}

// The title comes from the file record, while the figures are fixed. Twelve ships and the heading
// share 340 px, about 26 px each, which is why the text is set at 12 and not 13. Ships with an
// improved version share one emblem in neighbouring rows.
QImage shipSheet(const BmpsFile& f)
{
    QImage img = sheet(520, 420, f.caption, QStringLiteral("Every boat and ship of the Dock"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    table(p, QRectF(16, 66, 488, 340),
          {{QStringLiteral("Ship"), 170}, {QStringLiteral("Cost"), 110, Qt::AlignCenter},
           {QStringLiteral("HP"), 60, Qt::AlignCenter}, {QStringLiteral("Attack"), 70, Qt::AlignCenter},
           {QStringLiteral("Range"), 78, Qt::AlignCenter}},
          {{QStringLiteral("Fishing Boat"), QStringLiteral("50W"), QStringLiteral("45"), QStringLiteral("-"), QStringLiteral("-")},
           {QStringLiteral("Fishing Ship"), QStringLiteral("50W"), QStringLiteral("75"), QStringLiteral("-"), QStringLiteral("-")},
           {QStringLiteral("Trade Boat"), QStringLiteral("100W"), QStringLiteral("200"), QStringLiteral("-"), QStringLiteral("-")},
           {QStringLiteral("Merchant Ship"), QStringLiteral("100W"), QStringLiteral("250"), QStringLiteral("-"), QStringLiteral("-")},
           {QStringLiteral("Light Transport"), QStringLiteral("150W"), QStringLiteral("150"), QStringLiteral("-"), QStringLiteral("-")},
           {QStringLiteral("Heavy Transport"), QStringLiteral("150W"), QStringLiteral("200"), QStringLiteral("-"), QStringLiteral("-")},
           {QStringLiteral("Scout Ship"), QStringLiteral("135W"), QStringLiteral("120"), QStringLiteral("5"), QStringLiteral("5")},
           {QStringLiteral("War Galley"), QStringLiteral("135W"), QStringLiteral("160"), QStringLiteral("8"), QStringLiteral("6")},
           {QStringLiteral("Trireme"), QStringLiteral("135W"), QStringLiteral("200"), QStringLiteral("12"), QStringLiteral("7")},
           {QStringLiteral("Catapult Trireme"), QStringLiteral("135W 75G"), QStringLiteral("120"), QStringLiteral("35"), QStringLiteral("9")},
           {QStringLiteral("Juggernaught"), QStringLiteral("135W 75G"), QStringLiteral("200"), QStringLiteral("35"), QStringLiteral("10")},
           {QStringLiteral("Fire Galley"), QStringLiteral("115W 40G"), QStringLiteral("200"), QStringLiteral("24"), QStringLiteral("1")}},
          {Emblem::FishingBoat, Emblem::FishingBoat, Emblem::TradeBoat, Emblem::TradeBoat, Emblem::Transport,
           Emblem::Transport, Emblem::ScoutShip, Emblem::WarGalley, Emblem::Trireme, Emblem::CatapultTrireme,
           Emblem::Juggernaught, Emblem::FireGalley},
          12);
    return img;
}

// ---- Article illustrations ---------------------------------------------------------

QImage scene(int w, int h, const QColor& sky, const QColor& ground, qreal horizon = 0.45)
{
    // Gives a fresh picture with the landscape alone. The caller paints on it with a painter of
    // its own and closes with finish().
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, QRectF(0, 0, w, h), h * horizon, sky, ground);
    return img;
}

// Adds the caption and frame that complete an article picture. It comes last because the band has
// to cover figures that reach into the bottom 36 px.
void finish(QImage& img, const QString& caption)
{
    // A second painter on the same image fails to start while another is active. That is why the
    // callers run p.end() before they come here.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    captionBand(p, QRectF(0, img.height() - 36, img.width(), 36), caption, 17);
    frame(p, QRectF(0, 0, img.width(), img.height()));
}

// Saves and restores the painter, so the caller's pen and brush are unchanged afterwards. The
// brush is switched off because drawPath() would otherwise fill the area enclosed by an open
// curve.
void dashedPath(QPainter& p, const QPainterPath& path, const QColor& c, qreal width = 2)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::DashLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

void water(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(70, 130, 190));
    g.setColorAt(1, QColor(30, 80, 140));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(160, 200, 240, 120), 1.5));
    // Rows of small wave crests 14 px apart. The start of each row shifts by the remainder of y *
    // 1.7 divided by 30: for y = 8 that is 13.6, for y = 22 it is 7.4. The crests thus do not line
    // up in columns. The pen set here stays on the painter after the call.
    for (qreal y = r.top() + 8; y < r.bottom(); y += 14)
        for (qreal x = r.left() + std::fmod(y * 1.7, 30); x < r.right(); x += 40)
            p.drawArc(QRectF(x, y, 12, 6), 0, 180 * 16);
}

QImage articlePicture(const BmpsFile& f)
{
    // The beginning of the file name selects the scene, in lower case. Each matching branch
    // finishes and returns its own picture, and names that match none reach the plain scene at the
    // end.
    const QString n = f.name.toLower();
    const int w = 400, h = 280;
    if (n.startsWith(u"trading")) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        water(p, QRectF(0, 0, w, h));
        p.fillRect(QRectF(0, 0, 90, h), QColor(110, 140, 70));
        p.fillRect(QRectF(w - 90, 0, 90, h), QColor(130, 140, 80));
        figure(p, QRectF(40, 80, 110, 110), Emblem::Dock);
        figure(p, QRectF(w - 150, 60, 110, 110), Emblem::Dock);
        // The route bends down and then up between the two docks. It is drawn before the boat so
        // that the line passes behind it.
        QPainterPath route;
        route.moveTo(140, 150);
        route.cubicTo(200, 230, 240, 40, w - 140, 130);
        dashedPath(p, route, QColor(255, 240, 180), 2.5);
        figure(p, QRectF(160, 120, 90, 90), Emblem::TradeBoat);
        drawEmblem(p, QRectF(w - 110, 176, 44, 44), Emblem::Coin);
        textAt(p, QRectF(w - 160, 26, 150, 20), QStringLiteral("The longer the route, the more gold"), 11,
               QColor(255, 255, 255), true, Qt::AlignCenter);
        // Releases the image so that finish() can open its own painter. The same step comes before
        // finish() in the other branches that paint.
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"smurf")) {
        QImage img = scene(w, h, QColor(90, 120, 170), QColor(100, 120, 70));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A villager behind a mask: the same player under another name.
        figure(p, QRectF(140, 60, 130, 150), Emblem::Villager);
        // The mask is placed by hand over the face of the villager, so its coordinates depend on
        // the figure's box above. If that box moves or changes size, the band, the two eyes and
        // the two strings have to follow.
        p.setBrush(QColor(30, 30, 40));
        p.setPen(QPen(Qt::black, 1));
        p.drawRoundedRect(QRectF(183, 110, 44, 13), 6, 6);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(196, 116.5), 4, 3);
        p.drawEllipse(QPointF(214, 116.5), 4, 3);
        p.setPen(QPen(QColor(30, 30, 40), 2));
        p.drawLine(QPointF(183, 116), QPointF(172, 112));
        p.drawLine(QPointF(227, 116), QPointF(238, 112));
        // Draws a name label. It changes the shared painter's pen and brush, so code after a call
        // has to set its own, as the strike-through below does.
        auto tag = [&](const QRectF& r, const QString& t, const QColor& c) {
            p.setBrush(QColor(250, 246, 230));
            p.setPen(QPen(QColor(60, 40, 20), 1.5));
            p.drawRoundedRect(r, 6, 6);
            textAt(p, r.adjusted(4, 0, -4, 0), t, 13, c, true, Qt::AlignCenter);
        };
        tag(QRectF(20, 40, 120, 30), QStringLiteral("Old_Name"), QColor(150, 40, 40));
        tag(QRectF(w - 150, 40, 130, 30), QStringLiteral("New_Player?"), QColor(40, 90, 40));
        // Crosses out the old name: the line runs at y = 55, the middle of the label from 40 to
        // 70. It must come after the label or it would be painted over.
        p.setPen(QPen(QColor(120, 40, 40), 3));
        p.drawLine(QPointF(26, 55), QPointF(134, 55));
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"peon")) {
        QImage img = scene(w, h, QColor(110, 160, 210), QColor(110, 140, 70));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        figure(p, QRectF(40, 50, 160, 170), Emblem::Villager);
        textAt(p, QRectF(210, 80, 170, 40), QStringLiteral("Peon"), 30, QColor(255, 255, 255), true, Qt::AlignCenter,
               true);
        textAt(p, QRectF(210, 120, 170, 30), QStringLiteral("="), 28, QColor(255, 240, 160), true, Qt::AlignCenter);
        textAt(p, QRectF(210, 150, 170, 40), QStringLiteral("Villager"), 30, QColor(255, 255, 255), true,
               Qt::AlignCenter, true);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"scouting")) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintTexture(img, QColor(90, 120, 60), 41, 0.35, 0.8, false);
        p.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 0, 60));
        QPainterPath fog;
        // The fog starts as the full picture, and the explored places are cut out of it further
        // down.
        fog.addRect(QRectF(0, 0, w, h));
        QPainterPath seen;
        // The first point is where the scout starts; the other four are the stops, in the order of
        // the route. The loops below that begin at 1 skip the start, so it gets no flag and no
        // number.
        const QPointF flags[] = {{70, 200}, {150, 70}, {260, 110}, {330, 200}, {200, 200}};
        seen.moveTo(flags[0]);
        for (const QPointF& f2 : flags)
            seen.addEllipse(f2, 46, 46);
        // Subtracting the circles leaves holes of radius 46 around all five points, so the ground
        // there stays bright and the rest goes dark. The route and flags follow afterwards and
        // remain visible over the fog.
        p.fillPath(fog.subtracted(seen), QColor(10, 10, 10, 170));
        QPainterPath route;
        route.moveTo(flags[0]);
        for (int i = 1; i < 5; ++i)
            route.lineTo(flags[i]);
        dashedPath(p, route, QColor(255, 255, 255), 2);
        for (int i = 1; i < 5; ++i) {
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(flags[i], flags[i] - QPointF(0, 22));
            p.setBrush(QColor(230, 40, 40));
            // A red pennant to the right of the pole: 10 px high at the pole, with its tip 14 px
            // out. The negative x becomes a shift to the right because the offset is subtracted.
            p.drawPolygon(QPolygonF({flags[i] - QPointF(0, 22), flags[i] - QPointF(-14, 17), flags[i] - QPointF(0, 12)}));
            textAt(p, QRectF(flags[i].x() + 4, flags[i].y() - 10, 20, 14), QString::number(i), 11,
                   QColor(255, 255, 255));
        }
        figure(p, QRectF(flags[0].x() - 26, flags[0].y() - 40, 52, 52), Emblem::ScoutHorse);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"longberries")) {
        QImage img = scene(w, h, QColor(120, 170, 210), QColor(110, 140, 60), 0.35);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        figure(p, QRectF(10, 90, 120, 120), Emblem::TownCenter);
        // The three bushes overlap, 24 px apart at 60 px wide, with the middle one 40 px lower, so
        // they read as one patch.
        for (int i = 0; i < 3; ++i)
            figure(p, QRectF(w - 120 + i * 24, 90 + (i % 2) * 40, 60, 60), Emblem::Berries);
        QPainterPath walk;
        walk.moveTo(120, 180);
        walk.quadTo(200, 240, w - 110, 160);
        dashedPath(p, walk, QColor(255, 255, 255), 2);
        // The middle villager stands 20 px lower, which follows the downward bend of the dashed
        // path.
        for (int i = 0; i < 3; ++i)
            figure(p, QRectF(150 + i * 60, 170 + (i == 1 ? 20 : 0), 44, 44), Emblem::Villager);
        textAt(p, QRectF(130, 30, 250, 40), QStringLiteral("A long walk with every load of berries"), 14,
               QColor(40, 30, 20), true, Qt::AlignCenter);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"dockblock")) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(0, 0, w, h), QColor(110, 140, 70));
        water(p, QRectF(150, 0, 100, h));
        // The lighter patch is the one crossing of the stream, from y = 96 to 166. The dock drawn
        // over it is 88 px wide in a stream of 100, so it visibly fills the passage.
        p.fillRect(QRectF(150, 96, 100, 70), QColor(120, 170, 200));
        textAt(p, QRectF(150, 74, 100, 20), QStringLiteral("shallows"), 11, QColor(255, 255, 255), true,
               Qt::AlignCenter);
        figure(p, QRectF(156, 96, 88, 76), Emblem::Dock);
        figure(p, QRectF(20, 100, 60, 60), Emblem::Villager);
        soldier(p, QRectF(74, 106, 62, 62), Emblem::Sword, QColor(190, 50, 40));
        drawEmblem(p, QRectF(104, 60, 40, 40), Emblem::Cross);
        figure(p, QRectF(290, 90, 90, 90), Emblem::TownCenter);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"yamato1")) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        landscape(p, QRectF(0, 0, w, h), h * 0.4, QColor(200, 120, 110), QColor(60, 110, 160));
        // The water starts exactly at the horizon and covers all of the ground. What remains of
        // the landscape is the sky and the line of hills, which look like a distant shore.
        water(p, QRectF(0, h * 0.4, w, h * 0.6));
        for (int i = 0; i < 4; ++i)
            figure(p, QRectF(16 + i * 94, 80 + (i % 2) * 36, 90, 90), i == 0 ? Emblem::Trireme : Emblem::WarGalley);
        figure(p, QRectF(w - 110, 150, 80, 80), Emblem::HorseArcher);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"assychar")) {
        QImage img = scene(w, h, QColor(210, 170, 110), QColor(190, 160, 100));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        figure(p, QRectF(90, 20, 220, 220), Emblem::ChariotArcher);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"phoe3")) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        landscape(p, QRectF(0, 0, w, h), h * 0.35, QColor(130, 170, 210), QColor(110, 140, 70));
        // The horizon is at 98 and the water begins at 154, which leaves a strip of land between
        // them for the tree and the back of the dock.
        water(p, QRectF(0, h * 0.55, w, h * 0.45));
        figure(p, QRectF(20, 60, 150, 150), Emblem::Dock);
        figure(p, QRectF(170, 120, 100, 100), Emblem::TradeBoat);
        figure(p, QRectF(270, 130, 100, 100), Emblem::WarGalley);
        figure(p, QRectF(290, 40, 80, 80), Emblem::Tree);
        p.end();
        finish(img, f.caption);
        return img;
    }
    // Shared layout for the pictures that compare two groups. It captures the local sizes and the
    // file record, and returns a finished picture. The level applies to the right side alone; the
    // left side is drawn at level 0.
    auto versus = [&](Emblem left, int nLeft, const QString& leftName, Emblem right, int nRight,
                      const QString& rightName, int rightLevel = 0) {
        QImage img = scene(w, h, QColor(130, 170, 210), QColor(120, 140, 70));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // When either side has more than three units, both sides shrink from 70 to 52 px, so that
        // the two groups keep the same scale.
        const qreal s = nLeft > 3 || nRight > 3 ? 52 : 70;
        // Both sides face each other: soldiers are drawn facing right and
        // mounts facing left, so one of them is mirrored on each side.
        auto unit = [&](const QRectF& r, Emblem e, int level, const QColor& tunic, bool leftSide) {
            const bool foot = e == Emblem::Bow || e == Emblem::Sling || e == Emblem::Sword;
            p.save();
            // Mirroring is needed when the drawn direction is wrong for the side. A foot soldier
            // on the left and a mount on the right already face the middle; for the other two
            // pairings foot and leftSide differ.
            if (foot != leftSide) {
                // Together these map x to 2 * centre - x, a flip about the middle of the unit's
                // own box. The unit stays in place; a scale of -1 alone would throw it off the
                // picture to the left.
                p.translate(r.center().x() * 2, 0);
                p.scale(-1, 1);
            }
            // A tower is enlarged to 1.8 times the width and 2.2 times the height of a unit, for
            // example 126 x 154 instead of 70 x 70. Most of the growth goes up and to the left, so
            // it keeps clear of the right edge of the picture.
            if (foot)
                soldier(p, r, e, tunic);
            else if (e == Emblem::Tower)
                figure(p, r.adjusted(-r.width() * 0.5, -r.height() * 0.9, r.width() * 0.3, r.height() * 0.3), e, level);
            else
                figure(p, r, e, level);
            p.restore();
        };
        // The vertical distance between the first and last unit, at 62 % of the unit size per step
        // and at most 150. Five units of 52 px span 129 px and three span 64.5; a single unit
        // spans 0.
        const qreal spanL = std::min(150.0, (nLeft - 1) * s * 0.62), spanR = std::min(150.0, (nRight - 1) * s * 0.62);
        // The group is centred on y = 130, and every second unit stands 0.8 of a unit further in,
        // which makes a zigzag of two columns. The test for a single unit avoids dividing zero by
        // zero, which would give an invalid position.
        for (int i = 0; i < nLeft; ++i)
            unit(QRectF(24 + (i % 2) * s * 0.8, 130 - spanL / 2 + i * (nLeft > 1 ? spanL / (nLeft - 1) : 0) - s / 2,
                        s, s),
                 left, 0, QColor(60, 90, 170), true);
        // The same layout measured from the right edge, so the zigzag steps towards the middle
        // here as well.
        for (int i = 0; i < nRight; ++i)
            unit(QRectF(w - 24 - s - (i % 2) * s * 0.8,
                        130 - spanR / 2 + i * (nRight > 1 ? spanR / (nRight - 1) : 0) - s / 2, s, s),
                 right, rightLevel, QColor(190, 50, 40), false);
        textAt(p, QRectF(w / 2.0 - 40, 100, 80, 40), QStringLiteral("vs"), 30, QColor(255, 240, 170), true,
               Qt::AlignCenter, true);
        textAt(p, QRectF(10, 14, 180, 20), leftName, 14, QColor(40, 30, 20), true, Qt::AlignLeft | Qt::AlignVCenter);
        textAt(p, QRectF(w - 190, 14, 180, 20), rightName, 14, QColor(40, 30, 20), true,
               Qt::AlignRight | Qt::AlignVCenter);
        p.end();
        finish(img, f.caption);
        return img;
    };
    if (n.startsWith(u"bowmenvsslinger"))
        return versus(Emblem::Bow, 5, QStringLiteral("5 Bowmen (Tool Age)"), Emblem::Sling, 3, QStringLiteral("3 Slingers"));
    if (n.startsWith(u"2slingervstower"))
        return versus(Emblem::Sling, 2, QStringLiteral("2 Slingers"), Emblem::Tower, 1, QStringLiteral("1 Tower"), 1);
    if (n.startsWith(u"1on2"))
        return versus(Emblem::Camel, 1, QStringLiteral("1 Camel Rider"), Emblem::Horse, 2, QStringLiteral("2 Cavalry"));
    if (n.startsWith(u"towersde")) {
        QImage img = scene(w, h, QColor(130, 170, 210), QColor(110, 140, 70), 0.3);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The points lie close enough for the ranges, 220 x 100 px each, to overlap widely, which
        // is what the text in the picture says.
        const QPointF towers[] = {{150, 120}, {230, 110}, {190, 170}};
        // All ranges are drawn before any tower. In a single loop the range of a later tower would
        // lie over an earlier one.
        for (const QPointF& t : towers) {
            p.setPen(QPen(QColor(255, 255, 255, 120), 1.5, Qt::DashLine));
            p.setBrush(QColor(255, 255, 255, 24));
            p.drawEllipse(t + QPointF(0, 30), 110, 50);
        }
        for (const QPointF& t : towers)
            figure(p, QRectF(t.x() - 40, t.y() - 50, 80, 90), Emblem::Tower, 1);
        soldier(p, QRectF(20, 150, 64, 64), Emblem::Sword, QColor(190, 50, 40));
        soldier(p, QRectF(w - 84, 140, 64, 64), Emblem::Bow, QColor(190, 50, 40));
        textAt(p, QRectF(10, 14, w - 20, 20), QStringLiteral("Towers built close together cover one another"), 14,
               QColor(40, 30, 20), true, Qt::AlignCenter);
        p.end();
        finish(img, f.caption);
        return img;
    }
    if (n.startsWith(u"slingerwall")) {
        QImage img = scene(w, h, QColor(130, 170, 210), QColor(120, 130, 70));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The wall pieces are 80 px wide at steps of 66, so they overlap by 14 px and look like
        // one wall.
        for (int i = 0; i < 3; ++i)
            figure(p, QRectF(190 + i * 66, 60, 80, 120), Emblem::Wall, 1);
        for (int i = 0; i < 4; ++i)
            soldier(p, QRectF(20 + (i % 2) * 60, 64 + i * 34, 60, 60), Emblem::Sling, QColor(190, 50, 40));
        p.end();
        finish(img, f.caption);
        return img;
    }
    // Any other article gets an empty landscape with its caption, so an unknown name still yields
    // a valid picture.
    QImage img = scene(w, h, QColor(130, 170, 210), QColor(120, 140, 70));
    finish(img, f.caption);
    return img;
}

} // namespace

// Chooses the drawing function for a record and returns the picture without encoding it. The kind
// decides first; statistics are then told apart by file name, because they have little in common.
QImage drawBmpsPicture(const BmpsFile& file)
{
    switch (file.kind) {
    case BmpsKind::Building:
        return file.subject == u"Iron Age buildings" ? ironAgeBuildings(file) : buildingPicture(file);
    case BmpsKind::Civilization: return civilizationPicture(file);
    case BmpsKind::Cheat: return cheatPicture(file);
    case BmpsKind::Map: return mapPicture(file);
    case BmpsKind::Statistic: {
        const QString n = file.name.toLower();
        // These names are compared in full, including the extension, so food.jpg and
        // foodgathering.jpg cannot be confused. Renaming one of these files in the list without
        // changing it here would turn its picture into a blank sheet.
        if (n == u"food.jpg")
            return foodTable(file);
        if (n == u"resources.jpg")
            return resourceSheet(file);
        if (n == u"foodgathering.jpg")
            return foodChart(file);
        // The one test by prefix in this list, because farmSheet() tells the numbered sheets apart
        // itself.
        if (n.startsWith(u"farm"))
            return farmSheet(file);
        if (n == u"power.jpg")
            return dominantUnits(file);
        if (n == u"dmtribes.jpg")
            return civGrid(file, false);
        if (n == u"dmtribes2.jpg")
            return civGrid(file, true);
        if (n == u"ships.jpg")
            return shipSheet(file);
        // Zero means that the name is not one of the wood tables; any other result is the number
        // of the table to draw.
        if (const int table = wood::tableNumber(n))
            return wood::drawTable(table);
        // A statistic without a drawing of its own becomes an empty sheet with the caption as its
        // title.
        return sheet(480, 320, file.caption, QString());
    }
    case BmpsKind::Article: return articlePicture(file);
    }
    // Reached when the kind is none of those listed, so that the function returns an image on
    // every path.
    return canvas(320, 240);
}

// Returns the bytes of the picture file, or an empty array on failure. The error text is optional:
// the JPEG branch checks the pointer before writing to it, and the GIF branch hands it on.
QByteArray encodeBmpsPicture(const BmpsFile& file, QString* error)
{
    // Neither branch needs an alpha channel, so both start from the same plain 32-bit format.
    const QImage image = drawBmpsPicture(file).convertToFormat(QImage::Format_RGB32);
    // The extension of the name decides the format, in any mixture of capitals. Everything that is
    // not .gif is written as JPEG, whatever its extension says.
    if (file.name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return encodeGif(image, error);
    QByteArray bytes;
    // The buffer writes straight into the array, so the array has to be declared first and outlive
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        // The partly filled array is dropped, since callers take a non-empty result as success.
        return {};
    }
    return bytes;
}

// Writes all pictures of the list into the folder and returns one message per problem. An empty
// list means that none was noticed.
QStringList writeBmpsFolder(const QString& folder)
{
    QStringList problems;
    // mkpath() also creates missing parent folders and succeeds when the folder already exists.
    // Without a folder no file could be written, so this is the one problem that ends the work at
    // once.
    if (!QDir().mkpath(folder))
        return {QStringLiteral("%1: cannot create the folder").arg(folder)};
    for (const BmpsFile& f : bmpsFiles()) {
        QString why;
        const QByteArray bytes = encodeBmpsPicture(f, &why);
        // An empty result stands for failure. The file is skipped before anything is opened, so an
        // older copy on disk is left as it was, and the loop goes on with the next picture.
        if (bytes.isEmpty()) {
            problems << QStringLiteral("%1: %2").arg(f.name, why);
            continue;
        }
        QFile out(folder + u'/' + f.name);
        // Truncating removes the tail of a longer file of the same name. The number of bytes is
        // compared as well, so a write that stops part of the way is reported too.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            problems << QStringLiteral("%1: %2").arg(f.name, out.errorString());
            continue;
        }
        out.close();
    }
    return problems;
}

} // namespace tw::art

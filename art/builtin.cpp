/*
 * Draws pictures in code from a name and a size, with no image file read here. drawBuiltin settles
 * the size, splits the name at its first slash into a family and a rest, and hands the rest to
 * that family's drawing function. Most tiles share one path: a Subject picks a Scheme, tileGround
 * lays the textured ground, emblems and badges go on top, and labelBand closes the lower edge with
 * text. Names are matched by words they contain, so the order of the tests decides which picture a
 * name with two such words gets. What no family claims ends in labelledTile, so an unknown name
 * still yields a picture. The functions keep no state between calls; the list in
 * picturesDrawnAhead is built once and not changed.
 */
#include "art/builtin.h"

#include "art/emblems.h"
#include "art/painting.h"
#include "art/subjects.h"
#include "core/treeitems.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tw::art {

namespace {

// Schemes are brace-initialised by position, so a new or moved field shifts the colours in
// schemeOf, ageTile, commandTile and buttonPicture alike.
struct Scheme {
    QColor base;    // tile ground
    QColor band;    // label band
    QColor border;  // outer edge
};

// The building matters for technologies alone, where it tints the tile by the place of research;
// itemTile passes the subject's main emblem for it. Heroes are the one family whose border is
// lighter than its ground. Family::Other breaks out to the neutral brown at the end.
Scheme schemeOf(Family f, Emblem building = Emblem::None)
{
    switch (f) {
    case Family::Building: return {QColor(148, 64, 46), QColor(70, 26, 18), QColor(40, 16, 10)};
    case Family::Infantry: return {QColor(52, 86, 138), QColor(20, 34, 64), QColor(12, 20, 40)};
    case Family::Archer: return {QColor(48, 108, 60), QColor(18, 46, 24), QColor(10, 28, 14)};
    case Family::Cavalry: return {QColor(150, 102, 40), QColor(68, 44, 14), QColor(40, 26, 8)};
    case Family::Siege: return {QColor(96, 78, 118), QColor(40, 30, 54), QColor(24, 18, 34)};
    case Family::Ship: return {QColor(28, 104, 128), QColor(8, 44, 58), QColor(4, 26, 36)};
    case Family::Technology:
        switch (building) {
        case Emblem::Market: return {QColor(176, 124, 34), QColor(80, 54, 10), QColor(48, 32, 6)};
        case Emblem::GovernmentCenter: return {QColor(156, 112, 56), QColor(70, 48, 20), QColor(42, 28, 10)};
        case Emblem::Temple: return {QColor(168, 136, 60), QColor(76, 60, 20), QColor(46, 36, 10)};
        default: return {QColor(146, 110, 46), QColor(64, 46, 16), QColor(38, 26, 8)};
        }
    case Family::Hero: return {QColor(104, 50, 124), QColor(44, 18, 56), QColor(200, 160, 60)};
    case Family::Special: return {QColor(118, 104, 86), QColor(50, 42, 32), QColor(30, 24, 18)};
    case Family::Cheat: return {QColor(150, 34, 84), QColor(64, 10, 34), QColor(36, 6, 20)};
    case Family::Age: return {QColor(110, 100, 90), QColor(46, 40, 34), QColor(26, 22, 18)};
    case Family::Other: break;
    }
    return {QColor(96, 84, 70), QColor(42, 36, 30), QColor(24, 20, 16)};
}

// The fill is needed because a new QImage of a given size holds undefined pixels. Callers that
// cover the whole ground take black; icons and logos that must let the window show through take
// transparent.
QImage blank(QSize size, bool transparent = false)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(transparent ? Qt::transparent : Qt::black);
    return img;
}

// The ground of a tile: a gradient with a soft light behind the emblem, a
// little grain and a bevelled edge.
QImage tileGround(QSize size, const Scheme& sc, quint32 seed)
{
    // The texture goes in before the painter is opened, so the pixels are not changed underneath
    // an active painter. The scale follows the width but stops at 0.25: a tile 100 wide gets 0.5,
    // one of 50 or less gets 0.25.
    QImage img = blank(size);
    const int w = img.width(), h = img.height();
    paintTexture(img, sc.base, seed, 0.18, std::max(0.25, w / 200.0), false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The light sits above the middle, behind the emblem. It runs from translucent white to
    // translucent black, and beyond the radius the dark end carries on, so the lower corners of a
    // 50 x 50 tile are fully shaded.
    QRadialGradient glow(QPointF(w * 0.5, h * 0.36), std::max(w, h) * 0.62);
    glow.setColorAt(0, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(img.rect(), glow);
    // The edge grows with the tile: 80 pixels give a pen of 2, while 40 or fewer stay at 1.
    const qreal e = std::max(1.0, std::min(w, h) / 40.0);
    p.setPen(QPen(sc.border, e));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle is inset by half the pen width; without that,
    // the outer half of the border would be cut off at the image edge.
    p.drawRect(QRectF(e / 2, e / 2, w - e, h - e));
    p.setPen(QPen(sc.base.lighter(150), std::max(1.0, e * 0.6)));
    // The bevel is a lighter line along the top and left, placed at one and a half edge widths so
    // it lies just inside the border and does not paint over it.
    p.drawLine(QPointF(e * 1.5, e * 1.5), QPointF(w - e * 1.5, e * 1.5));
    p.drawLine(QPointF(e * 1.5, e * 1.5), QPointF(e * 1.5, h - e * 1.5));
    return img;
}

// Rank marks, stacked downwards from the top of the box. The height is divided by 3.2 so that
// three marks fit: the third starts at 1.9 units and ends at 2.95. A fourth would reach 3.9 and
// run out of the box.
void chevrons(QPainter& p, const QRectF& box, int count)
{
    if (count <= 0)
        return;
    const qreal cw = box.width(), ch = box.height() / 3.2;
    for (int i = 0; i < count; ++i) {
        // The step of 0.95 is a little less than the 1.05 height of one mark, so the marks nest:
        // the next point rises between the arms of the one above without touching it.
        const qreal y = box.top() + i * ch * 0.95;
        QPainterPath c = polygonPath({box.left(), y + ch * 0.45, box.left() + cw / 2, y, box.right(), y + ch * 0.45,
                                      box.right(), y + ch * 1.05, box.left() + cw / 2, y + ch * 0.6, box.left(),
                                      y + ch * 1.05});
        fillStroke(p, c, QColor(240, 200, 70), QColor(60, 40, 10), std::max(0.6, cw / 14));
    }
}

// A round medallion for a second emblem on a tile. The gradient's centre is moved up and left to
// make the disc look domed. Pen and brush are restored before the emblem is drawn, so the caller's
// painter settings survive.
void badgeDisc(QPainter& p, const QPointF& c, qreal r, Emblem e, int level = 0)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, QColor(252, 246, 226));
    g.setColorAt(1, QColor(214, 196, 150));
    p.save();
    p.setBrush(g);
    p.setPen(QPen(QColor(50, 34, 16), std::max(0.8, r / 9)));
    p.drawEllipse(c, r, r);
    p.restore();
    drawEmblem(p, QRectF(c.x() - r * 0.78, c.y() - r * 0.78, r * 1.56, r * 1.56), e, Ink{}, level);
}

// The band is more transparent at its top edge and nearly solid from 35% down, so the foot of the
// emblem fades into it while the text keeps a dark ground. The side margins are 6% of the band's
// height, not of its width.
void labelBand(QPainter& p, const QRectF& band, const Scheme& sc, const QString& text, int maxPx, int minPx)
{
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    QColor top = sc.band;
    top.setAlpha(150);
    QColor bottom = sc.band;
    bottom.setAlpha(235);
    g.setColorAt(0, top);
    g.setColorAt(0.35, bottom);
    g.setColorAt(1, bottom);
    p.fillRect(band, g);
    TextStyle st;
    st.colour = QColor(255, 250, 236);
    st.halo = QColor(0, 0, 0, 150);
    st.maxLines = 3;
    drawFittedText(p, band.adjusted(band.height() * 0.06, 0, -band.height() * 0.06, 0), text, maxPx, minPx, st);
}

// Only cheats change the accent; the other families draw with the default Ink.
Ink inkFor(Family f)
{
    Ink ink;
    if (f == Family::Cheat)
        ink.accent = QColor(120, 200, 255);
    return ink;
}

// The shared tile for items, tree entries, resources and the fallback. Drawing order matters:
// ground, emblems, badges, rank marks, then the label band, which covers whatever reaches below
// 64% of the height. The ground's seed comes from the subject's key, so the same key and size ask
// for the same grain.
QImage itemTile(const Subject& sub, QSize size)
{
    const Scheme sc = schemeOf(sub.family, sub.emblem);
    QImage img = tileGround(size, sc, stableHash(sub.key));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal m = std::max(1.0, std::min(w, h) * 0.05);
    // On a 50 x 50 tile the margin is 2.5, and this box spans 3 to 47 across and 2.25 to 32.75
    // down. The band starts at 32, so the two overlap by less than a pixel and leave no gap.
    const QRectF emblemBox(m * 1.2, m * 0.9, w - m * 2.4, h * 0.66 - m);
    const Ink ink = inkFor(sub.family);

    if (sub.family == Family::Hero) {
        // The wreath is drawn first in a box slightly larger than the emblem's, and the hero's own
        // emblem in a smaller one on top, so the leaves stay visible around it.
        drawEmblem(p, emblemBox.adjusted(-m, -m * 0.4, m, m * 0.6), Emblem::Laurel, ink, 1);
        drawEmblem(p, emblemBox.adjusted(emblemBox.width() * 0.14, emblemBox.height() * 0.1,
                                         -emblemBox.width() * 0.14, -emblemBox.height() * 0.04),
                   sub.emblem, ink, sub.level);
        p.setPen(QPen(QColor(230, 190, 80), std::max(1.0, m * 0.6)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(m * 0.7, m * 0.7, w - m * 1.4, h - m * 1.4));
    } else if (sub.family == Family::Technology && sub.badge != Emblem::None) {
        // A technology with a badge shows two things at once: its main emblem in the left 70% and
        // the badge on a disc at the lower right. A technology without a badge takes the general
        // branch below and fills the whole box.
        const QRectF b(emblemBox.left() - m * 0.6, emblemBox.top(), emblemBox.width() * 0.7, emblemBox.height() * 0.9);
        drawEmblem(p, b, sub.emblem, ink);
        const qreal r = emblemBox.height() * 0.34;
        badgeDisc(p, QPointF(emblemBox.right() - r * 0.8, emblemBox.bottom() - r * 0.9), r, sub.badge);
        // The second badge is looked at only when there is a first one. It is 62% of the first
        // one's radius and sits at the upper right, clear of the larger disc.
        if (sub.badge2 != Emblem::None) {
            const qreal r2 = r * 0.62;
            badgeDisc(p, QPointF(emblemBox.right() - r2 * 0.5, emblemBox.top() + r2 * 1.05), r2, sub.badge2);
        }
    } else {
        drawEmblem(p, emblemBox, sub.emblem, ink, sub.level);
        // Cheats drop their badge, and a lightning sign in the upper left corner marks them
        // instead.
        if (sub.badge != Emblem::None && sub.family != Family::Cheat) {
            const qreal r = emblemBox.height() * 0.27;
            badgeDisc(p, QPointF(emblemBox.left() + r * 0.9, emblemBox.bottom() - r * 0.85), r, sub.badge);
        }
        if (sub.family == Family::Cheat) {
            const qreal r = emblemBox.height() * 0.22;
            drawEmblem(p, QRectF(m, m, r * 2, r * 2), Emblem::Lightning, ink);
        }
    }
    // Rank marks stand at the upper right, but technologies have theirs at the upper left because
    // the second badge may take the right corner. A rank of 0 or less draws nothing.
    if (sub.rank > 0 && sub.family != Family::Technology) {
        const qreal cw = std::max(5.0, w * 0.13);
        chevrons(p, QRectF(w - cw - m * 1.2, m * 1.2, cw, cw * 1.3), sub.rank);
    } else if (sub.rank > 0) {
        const qreal cw = std::max(5.0, w * 0.11);
        chevrons(p, QRectF(m * 1.4, m * 1.2, cw, cw * 1.3), sub.rank);
    }
    // Label sizes follow the height: a tile 100 high starts at 19 pixels and may go down to 12.
    // The floors of 7 and 5 keep small tiles from asking for unreadable or zero font sizes.
    const QRectF band(0, h * 0.64, w, h * 0.36);
    labelBand(p, band.adjusted(m * 0.5, 0, -m * 0.5, -m * 0.5), sc, sub.label,
              std::max(7, int(std::lround(h * 0.19))), std::max(5, int(std::lround(h * 0.12))));
    return img;
}

// Age pictures: each age its own material.
QImage ageTile(int index, QSize size)
{
    const QColor bases[] = {QColor(120, 116, 108), QColor(126, 88, 52), QColor(176, 110, 44), QColor(84, 98, 116)};
    const Emblem emblems[] = {Emblem::Flint, Emblem::Hammer, Emblem::Helmet, Emblem::CrossedSwords};
    const char* numerals[] = {"I", "II", "III", "IV"};
    // The index reads three arrays of four entries, so it is clamped before use. drawBuiltin
    // already sends other values elsewhere; the clamp keeps a new caller from reading past the
    // ends.
    index = std::clamp(index, 0, 3);
    // darker() divides the brightness by the percentage, so the band has the base's brightness
    // over 2.6 and the border over 4. A change to the base colour carries through to both.
    Scheme sc{bases[index], bases[index].darker(260), bases[index].darker(400)};
    QImage img = tileGround(size, sc, 0xA6E0u + quint32(index));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal m = std::max(1.0, std::min(w, h) * 0.05);
    const QRectF emblemBox(m * 2, m * 1.2, w - m * 4, h * 0.6 - m);
    // The second age shows two tools, shifted 12% of the box to either side so they cross. It
    // names both emblems here, so changing its entry in the array has no effect on the picture.
    if (index == 1) {
        drawEmblem(p, emblemBox.translated(-emblemBox.width() * 0.12, 0), Emblem::Pick);
        drawEmblem(p, emblemBox.translated(emblemBox.width() * 0.12, 0), Emblem::Hammer);
    } else {
        drawEmblem(p, emblemBox, emblems[index]);
    }
    TextStyle roman;
    roman.serif = true;
    roman.colour = QColor(250, 226, 150);
    roman.align = Qt::AlignLeft | Qt::AlignTop;
    drawFittedText(p, QRectF(m * 1.5, m, w * 0.4, h * 0.3), QString::fromLatin1(numerals[index]),
                   std::max(7, int(h * 0.2)), 5, roman);
    labelBand(p, QRectF(m * 0.5, h * 0.62, w - m, h * 0.38 - m * 0.5), sc, ageName(index),
              std::max(7, int(std::lround(h * 0.19))), std::max(5, int(std::lround(h * 0.12))));
    return img;
}

// Turns the part after "age/" into an index counted from 0, so "2" means the bronze age and is
// drawn with the numeral III. A number is returned unchecked, and a text with no known beginning,
// the empty one included, gives -1; the caller must test the range before drawing.
int ageIndex(const QString& rest)
{
    bool ok = false;
    const int n = rest.toInt(&ok);
    if (ok)
        return n;
    const QString l = rest.toLower();
    if (l.startsWith(u"stone"))
        return 0;
    if (l.startsWith(u"tool"))
        return 1;
    if (l.startsWith(u"bronze"))
        return 2;
    if (l.startsWith(u"iron"))
        return 3;
    return -1;
}

// Command pictures: a stone button with the command's sign.
QImage commandTile(const QString& name, QSize size)
{
    const QString l = name.toLower();
    Emblem e = Emblem::Target;
    QString label = name;
    if (l.contains(u"stand"))
        e = Emblem::StandGround, label = QStringLiteral("Stand Ground");
    else if (l.contains(u"attack"))
        e = Emblem::AttackGround, label = QStringLiteral("Attack Ground");
    else if (l.contains(u"repair"))
        e = Emblem::Repair, label = QStringLiteral("Repair");
    else if (l.contains(u"build"))
        e = Emblem::Build, label = QStringLiteral("Build");
    else if (l.contains(u"heal"))
        e = Emblem::HealCross, label = QStringLiteral("Heal");
    else if (l.contains(u"convert"))
        e = Emblem::Convert, label = QStringLiteral("Convert");
    else if (l.contains(u"unload"))
        e = Emblem::Unload, label = QStringLiteral("Unload");
    Scheme sc{QColor(92, 96, 104), QColor(34, 36, 42), QColor(18, 18, 22)};
    QImage img = tileGround(size, sc, stableHash(name));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal m = std::max(1.0, std::min(w, h) * 0.06);
    drawEmblem(p, QRectF(m * 1.8, m * 1.2, w - m * 3.6, h * 0.64 - m), e);
    labelBand(p, QRectF(m * 0.5, h * 0.66, w - m, h * 0.34 - m * 0.5), sc, label,
              std::max(7, int(std::lround(h * 0.17))), std::max(5, int(std::lround(h * 0.11))));
    return img;
}

// Expects lower-case text. The words are cut short to catch variants: "armo" fits armor and
// armour, "berr" fits berry and berries. The first match wins and a star stands for anything
// unknown.
Emblem statEmblem(const QString& l)
{
    if (l.contains(u"pierc"))
        return Emblem::Arrow;
    if (l.contains(u"food"))
        return Emblem::Meat;
    if (l.contains(u"wood"))
        return Emblem::Log;
    if (l.contains(u"gold"))
        return Emblem::GoldNugget;
    if (l.contains(u"stone"))
        return Emblem::StoneBlock;
    if (l.contains(u"pop"))
        return Emblem::Person;
    if (l.contains(u"attack"))
        return Emblem::Sword;
    if (l.contains(u"armo"))
        return Emblem::Shield;
    if (l.contains(u"range"))
        return Emblem::Bow;
    if (l.contains(u"sight") || l.contains(u"los"))
        return Emblem::Eye;
    if (l.contains(u"hour") || l.contains(u"time"))
        return Emblem::Hourglass;
    if (l.contains(u"hit") || l.contains(u"health") || l.contains(u"hp"))
        return Emblem::HealCross;
    if (l.contains(u"berr"))
        return Emblem::Berries;
    if (l.contains(u"fish"))
        return Emblem::Fish;
    return Emblem::Star;
}

// Statistic icons: the sign alone on a clear ground, so it sits on the
// black statistics panel and on the cost bar alike.
QImage statIcon(const QString& name, QSize size)
{
    QImage img = blank(size, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString l = name.toLower();
    const qreal s = std::min(size.width(), size.height());
    // The sign is drawn in the largest centred square. At the default 33 x 23 that is 23 pixels
    // wide, starting 5 from the left.
    const QRectF box((size.width() - s) / 2.0, (size.height() - s) / 2.0, s, s);
    // Pierce is tested before attack, so "pierce attack" gets the shield with an arrow and not the
    // sword. The arrow's box is 90% of the square, moved towards the lower right so the shield
    // shows behind it.
    if (l.contains(u"pierc")) {
        drawEmblem(p, box, Emblem::Shield);
        drawEmblem(p, box.adjusted(s * 0.2, s * 0.2, s * 0.1, s * 0.1), Emblem::Arrow);
    } else if (l.contains(u"sword") || l.contains(u"attack")) {
        // The sword's box is enlarged by a quarter on each side, half as large again as the
        // square, so the blade fills the small icon; what passes the image edge is clipped.
        drawEmblem(p, box.adjusted(-s * 0.25, -s * 0.25, s * 0.25, s * 0.25), Emblem::Sword, Ink{}, 1);
    } else {
        drawEmblem(p, box, statEmblem(l));
    }
    return img;
}

// Expects lower-case text. Named animals come before the general words, so "elephant hunt" shows
// the elephant and not meat. Unlike the statistic icons, wood is shown here as a standing tree;
// wheat stands for an unknown resource.
Emblem resourceEmblem(const QString& l)
{
    if (l.contains(u"wood") || l.contains(u"tree"))
        return Emblem::Tree;
    if (l.contains(u"stone"))
        return Emblem::StoneBlock;
    if (l.contains(u"gold"))
        return Emblem::GoldNugget;
    if (l.contains(u"berr"))
        return Emblem::Berries;
    if (l.contains(u"gazelle") || l.contains(u"deer"))
        return Emblem::Gazelle;
    if (l.contains(u"elephant"))
        return Emblem::Elephant;
    if (l.contains(u"lion"))
        return Emblem::Lion;
    if (l.contains(u"alligator") || l.contains(u"crocodile"))
        return Emblem::Alligator;
    if (l.contains(u"fish"))
        return Emblem::Fish;
    if (l.contains(u"farm"))
        return Emblem::Farm;
    if (l.contains(u"hunt") || l.contains(u"meat") || l.contains(u"food"))
        return Emblem::Meat;
    return Emblem::Wheat;
}

QImage resourceTile(const QString& name, QSize size)
{
    Subject sub;
    sub.key = name;
    sub.label = name;
    // An empty name has no first character to change, hence the test. The capital goes into the
    // label alone; the key keeps the name as given.
    if (!sub.label.isEmpty())
        sub.label[0] = sub.label[0].toUpper();
    sub.family = Family::Special;
    sub.emblem = resourceEmblem(name.toLower());
    QImage img = itemTile(sub, size);
    return img;
}

// Window backgrounds: dark grained stone, quiet enough for white and yellow
// captions, each window with its own tint.
QColor backgroundTint(const QString& l)
{
    if (l.contains(u"ror") || l.contains(u"rome"))
        return QColor(70, 34, 30);
    if (l.contains(u"login"))
        return QColor(44, 40, 48);
    if (l.contains(u"splash"))
        return QColor(40, 34, 28);
    if (l.contains(u"about"))
        return QColor(46, 38, 30);
    if (l.contains(u"strip") || l.contains(u"ages") || l.contains(u"column"))
        return QColor(34, 30, 26);
    if (l.contains(u"panel") || l.contains(u"info"))
        return QColor(40, 36, 32);
    return QColor(56, 44, 32);
}

// The half-pixel insets put a pen one pixel wide exactly on a pixel row, so the lines stay sharp
// under antialiasing. With whole-number edges they land on pixels 4 and 7, the inner one fainter.
void frameLines(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor c1 = c;
    c1.setAlpha(90);
    p.setPen(QPen(c1, 1));
    p.drawRect(r.adjusted(4.5, 4.5, -4.5, -4.5));
    QColor c2 = c;
    c2.setAlpha(50);
    p.setPen(QPen(c2, 1));
    p.drawRect(r.adjusted(7.5, 7.5, -7.5, -7.5));
    p.restore();
}

// Mark, name and optional tagline in one row. The mark is a square as high as the box, and the
// text begins 5% of that height after it. With a tagline the name keeps the upper 68% and the
// tagline runs from 66% to 96%.
void drawWordmark(QPainter& p, const QRectF& box, bool withMark, bool withTagline)
{
    const qreal h = box.height();
    qreal x = box.left();
    if (withMark) {
        drawEmblem(p, QRectF(x, box.top(), h, h), Emblem::Mark);
        x += h * 1.05;
    }
    const QRectF textBox(x, box.top(), box.right() - x, withTagline ? h * 0.68 : h);
    TextStyle st;
    st.serif = true;
    st.colour = QColor(244, 214, 128);
    st.halo = QColor(30, 16, 4, 220);
    st.align = Qt::AlignLeft | Qt::AlignVCenter;
    st.maxLines = 1;
    drawFittedText(p, textBox, QStringLiteral("TORNWICK"), int(textBox.height() * 0.9), 6, st);
    if (withTagline) {
        TextStyle t;
        t.colour = QColor(236, 228, 210);
        t.halo = QColor(0, 0, 0, 160);
        t.bold = false;
        t.align = Qt::AlignLeft | Qt::AlignVCenter;
        t.maxLines = 1;
        drawFittedText(p, QRectF(x + 2, box.top() + h * 0.66, box.right() - x - 2, h * 0.3),
                       QStringLiteral("A companion for Age of Empires"), int(h * 0.22), 5, t);
    }
}

// Texture and vignette are applied to the whole image before the painter opens. The layout then
// follows from the first matching word: strip, splash, about or login. A name with none of these
// gets plain ground, framed when large enough.
QImage background(const QString& name, QSize size)
{
    const QString l = name.toLower();
    QImage img = blank(size);
    const QColor tint = backgroundTint(l);
    paintTexture(img, tint, stableHash(name), 0.42, 1.6, true);
    paintVignette(img, 0.35);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A strip returns early, so the frame and the titles below are not drawn on it. Its seven
    // lines divide the height into eighths, and the dark line on the right sets it off from what
    // stands beside it.
    if (l.contains(u"strip") || l.contains(u"ages") || l.contains(u"column")) {
        // The tree's age column: a darker strip with faint bands.
        for (int i = 1; i < 8; ++i) {
            p.setPen(QPen(QColor(255, 230, 170, 18), 1));
            p.drawLine(QPointF(3, h * i / 8.0), QPointF(w - 3, h * i / 8.0));
        }
        p.setPen(QPen(QColor(0, 0, 0, 140), 2));
        p.drawLine(QPointF(w - 1, 0), QPointF(w - 1, h));
        return img;
    }
    // The two frame lines reach 8 pixels in from every edge, so a picture under 60 pixels either
    // way goes without them.
    if (w >= 60 && h >= 60)
        frameLines(p, QRectF(0, 0, w, h), QColor(230, 200, 140));
    if (l.contains(u"splash")) {
        // The title stands in the splash screen's own picture; the ground
        // carries the mark and what the program is.
        const qreal s = std::min(w * 0.36, h * 0.56);
        drawEmblem(p, QRectF(w * 0.1, (h - s) / 2, s, s), Emblem::Mark);
        TextStyle t;
        t.colour = QColor(236, 228, 210);
        t.bold = false;
        t.align = Qt::AlignLeft | Qt::AlignVCenter;
        t.maxLines = 5;
        drawFittedText(p, QRectF(w * 0.52, h * 0.34, w * 0.4, h * 0.32),
                       QStringLiteral("Units, buildings, technologies, the full technology tree, the "
                                      "civilizations and a library of strategies, kept open beside the game."),
                       int(h * 0.04), 9, t);
    } else if (l.contains(u"about")) {
        // The mark is limited by both width and height, and the text column starts 3% of the width
        // after its right edge. The title and the main text are placed from this size, so changing
        // it moves them too.
        const qreal s = std::min(w * 0.3, h * 0.62);
        drawEmblem(p, QRectF(w * 0.05, h * 0.12, s, s), Emblem::Mark);
        const qreal x = w * 0.08 + s;
        TextStyle st;
        st.serif = true;
        st.colour = QColor(244, 214, 128);
        st.align = Qt::AlignLeft | Qt::AlignVCenter;
        st.maxLines = 1;
        drawFittedText(p, QRectF(x, h * 0.12, w * 0.86 - x, h * 0.2), QStringLiteral("TORNWICK"), int(h * 0.16), 8, st);
        TextStyle t;
        t.colour = QColor(240, 234, 220);
        t.bold = false;
        t.align = Qt::AlignLeft | Qt::AlignTop;
        t.maxLines = 8;
        drawFittedText(p, QRectF(x, h * 0.36, w * 0.82 - x, h * 0.4),
                       QStringLiteral("A reference and study companion for players of Age of Empires and its "
                                      "expansion The Rise of Rome: units, buildings, technologies, the full "
                                      "technology tree, civilizations and strategy articles."),
                       int(h * 0.055), 7, t);
        TextStyle f = t;
        f.colour = QColor(214, 204, 184);
        drawFittedText(p, QRectF(w * 0.05, h * 0.8, w * 0.76, h * 0.14),
                       QStringLiteral("Made by the Tornwick developers · tornwick.example.org\n"
                                      "Not made by or affiliated with the makers of the game."),
                       int(h * 0.045), 6, f);
    } else if (l.contains(u"login")) {
        // The options dialog's controls start below 2280 twips: its top
        // carries the program's mark and name.
        const qreal top = std::min(h, 152.0);
        const qreal s = top * 0.74;
        drawEmblem(p, QRectF(w * 0.06, top * 0.12, s, s), Emblem::Mark);
        const qreal x = w * 0.06 + s * 1.1;
        TextStyle st;
        st.serif = true;
        st.colour = QColor(244, 214, 128);
        st.align = Qt::AlignLeft | Qt::AlignVCenter;
        st.maxLines = 1;
        drawFittedText(p, QRectF(x, top * 0.18, w * 0.94 - x, top * 0.36), QStringLiteral("TORNWICK"),
                       int(top * 0.3), 8, st);
        TextStyle t;
        t.colour = QColor(236, 228, 210);
        t.bold = false;
        t.align = Qt::AlignLeft | Qt::AlignTop;
        t.maxLines = 2;
        drawFittedText(p, QRectF(x + 2, top * 0.56, w * 0.94 - x, top * 0.3),
                       QStringLiteral("Choose how the program starts"), int(top * 0.11), 7, t);
    }
    return img;
}

QImage logo(const QString& rest, QSize size)
{
    const QString l = rest.toLower();
    QImage img = blank(size, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // "logo" with nothing after it means the program's own logo. When the width is under 1.6 times
    // the height there is no room for words and the mark stands alone. The tagline needs a height
    // of at least 40.
    if (l.isEmpty() || l.contains(u"tornwick") || l.contains(u"program")) {
        if (w < h * 1.6) {
            drawEmblem(p, QRectF(0, 0, w, h), Emblem::Mark);
        } else {
            drawWordmark(p, QRectF(w * 0.02, h * 0.08, w * 0.96, h * 0.84), true, h >= 40);
        }
        return img;
    }
    // A title plate of our own for the game's and the expansion's names.
    const bool rome = l.contains(u"rome") || l.contains(u"ror") || l.contains(u"expansion");
    // The texture is prepared on an image of its own because the painter is already open on the
    // result. It is opaque, so drawing it in covers the transparent ground completely.
    QImage ground = blank(size);
    paintTexture(ground, rome ? QColor(104, 36, 30) : QColor(70, 58, 44), stableHash(rest), 0.3, 0.8, false);
    p.drawImage(0, 0, ground);
    p.setPen(QPen(QColor(222, 186, 96), std::max(1.0, h / 24)));
    p.setBrush(Qt::NoBrush);
    const qreal e = std::max(2.0, h / 14);
    p.drawRect(QRectF(e, e, w - 2 * e, h - 2 * e));
    const qreal s = h * 0.7;
    drawEmblem(p, QRectF(e * 2, (h - s) / 2, s, s), rome ? Emblem::Legion : Emblem::Helmet);
    drawEmblem(p, QRectF(w - e * 2 - s, (h - s) / 2, s, s), rome ? Emblem::Laurel : Emblem::Hoplite);
    QString title = rest;
    if (l == u"aoe" || l == u"game" || l.contains(u"age of empires"))
        title = QStringLiteral("Age of Empires");
    else if (rome)
        title = QStringLiteral("The Rise of Rome");
    TextStyle st;
    st.serif = true;
    st.colour = QColor(246, 220, 140);
    st.halo = QColor(20, 10, 2, 220);
    st.maxLines = 2;
    // The title's box is the same distance from both sides, one edge width clear of each emblem.
    // For 200 x 56, the edge is 4 and the emblem 39.2, so the text runs from 51.2 to 148.8.
    drawFittedText(p, QRectF(e * 3 + s, e * 2, w - 2 * (e * 3 + s), h - 4 * e), title, int(h * 0.42), 7, st);
    return img;
}

QImage icon(QSize size)
{
    QImage img = blank(size, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(size.width(), size.height());
    // The insets leave room for the gold rim. At 32 pixels the circle runs from 1.6 to 30.4 and
    // the pen is 2 wide, so the outer rim ends at 31.4 and is not cut off.
    const QRectF r((size.width() - s) / 2 + s * 0.02, (size.height() - s) / 2 + s * 0.02, s * 0.96, s * 0.96);
    QRadialGradient g(r.center() - QPointF(s * 0.15, s * 0.2), s * 0.7);
    g.setColorAt(0, QColor(150, 52, 36));
    g.setColorAt(1, QColor(70, 20, 12));
    p.setBrush(g);
    p.setPen(QPen(QColor(226, 180, 80), std::max(1.0, s / 16)));
    p.drawEllipse(r.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03));
    drawEmblem(p, r.adjusted(s * 0.14, s * 0.1, -s * 0.14, -s * 0.16), Emblem::Mark);
    return img;
}

// The cursors are drawn for 32 x 32 with the hot spots their callers use:
// the program's arrow at (1, 1), the button's pointing hand at (6, 1).
QImage cursorImage(const QString& rest, QSize size)
{
    QImage img(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(24, 14, 6);
    if (rest.toLower().contains(u"button")) {
        const QColor skin(250, 224, 170);
        QPainterPath hand;
        hand.addRoundedRect(QRectF(3.5, 1.0, 6, 16), 3, 3);                  // pointing finger
        hand.addRoundedRect(QRectF(9.0, 9.5, 5, 9), 2.5, 2.5);               // middle finger
        hand.addRoundedRect(QRectF(13.5, 10.5, 5, 9), 2.5, 2.5);             // ring finger
        hand.addRoundedRect(QRectF(18.0, 12.0, 4.5, 8.5), 2.2, 2.2);         // little finger
        hand.addRoundedRect(QRectF(3.5, 14.0, 19, 13), 4, 4);                // palm
        QPainterPath thumb;
        thumb.moveTo(4.5, 22);
        thumb.quadTo(0.0, 18.5, 0.8, 15.5);
        thumb.quadTo(2.2, 13.5, 5.0, 16.5);
        thumb.closeSubpath();
        // The overlapping shapes are merged into one outline. Left separate, each finger's edge
        // would be stroked across the palm, and the default odd-even fill would leave holes where
        // two shapes overlap.
        hand = hand.united(thumb).simplified();
        fillStroke(p, hand, skin, outline, 1.4);
        p.setPen(QPen(QColor(180, 130, 70), 0.9));
        // Merging removed the edges between the fingers, so three short lines put them back.
        p.drawLine(QPointF(9.5, 15), QPointF(9.5, 18));
        p.drawLine(QPointF(14, 15.5), QPointF(14, 19));
        p.drawLine(QPointF(18.5, 16.5), QPointF(18.5, 19.5));
        // The cuff is drawn last and overlaps the bottom of the palm by one pixel, which hides the
        // hand's lower outline. The path is built by a lambda called on the spot.
        fillStroke(p, [] {
            QPainterPath cuff;
            cuff.addRoundedRect(QRectF(4.5, 26.0, 17, 5), 1.5, 1.5);
            return cuff;
        }(), QColor(190, 140, 50), outline, 1.2);
    } else {
        const bool building = rest.toLower().contains(u"building");
        if (building) {
            // The arrow with a small house: "click to see the building".
            QImage house(QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
            house.fill(Qt::transparent);
            {
                // This painter lives in its own block so that it has finished before the house is
                // drawn onto the cursor. The arrow is drawn afterwards and lies over the house.
                QPainter hp(&house);
                drawEmblem(hp, QRectF(0, 0, 16, 16), Emblem::House);
            }
            p.drawImage(QPointF(15, 15), house);
        }
        const qreal o = building ? 1 : 0;  // the building cursor's hot spot is (2, 2)
        QPainterPath arrow = polygonPath({1 + o, 1 + o, 1 + o, 23 + o, 7 + o, 18 + o, 11.5 + o, 28 + o, 15.5 + o, 26.2 + o,
                                          11 + o, 16.5 + o, 19 + o, 16.5 + o});
        QLinearGradient g(QPointF(1, 1), QPointF(16, 26));
        g.setColorAt(0, QColor(255, 236, 170));
        g.setColorAt(1, QColor(206, 150, 54));
        p.setBrush(g);
        // The mitred join keeps the arrow's point sharp where the hot spot lies; a round or
        // bevelled join would blunt it.
        p.setPen(QPen(outline, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(arrow);
    }
    // Painting must be finished before the image is scaled or returned.
    p.end();
    if (size.isValid() && size != img.size())
        return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

// Tests run from the particular to the general: "go back" is found before plain "back", so the
// first gets the open hand and the second a left arrow. With no match there is no emblem and the
// name itself becomes the label.
QImage buttonPicture(const QString& rest, QSize size)
{
    const QString l = rest.toLower();
    Emblem e = Emblem::None;
    QString label;
    if (l.contains(u"next") || l.contains(u"forward"))
        e = Emblem::ArrowRight, label = QStringLiteral("Next");
    else if (l.contains(u"prev"))
        e = Emblem::ArrowLeft, label = QStringLiteral("Previous");
    else if (l.contains(u"main") || l.contains(u"home") || l.contains(u"tree"))
        e = Emblem::HomeArrow, label = QStringLiteral("Main screen");
    else if (l.contains(u"question") || l.contains(u"help") || l.contains(u"info"))
        e = Emblem::Question, label = QStringLiteral("Information");
    else if (l.contains(u"hand") || l.contains(u"go back") || l.contains(u"goback"))
        e = Emblem::OpenHand, label = QStringLiteral("Go back");
    else if (l.contains(u"exit") || l.contains(u"close") || l.contains(u"cancel"))
        e = Emblem::Cross, label = QStringLiteral("Exit");
    else if (l.contains(u"ok") || l.contains(u"return") || l.contains(u"about") || l.contains(u"done"))
        e = Emblem::Check, label = QStringLiteral("Return");
    else if (l.contains(u"back"))
        e = Emblem::ArrowLeft, label = QStringLiteral("Back");
    else
        label = rest;
    const qreal w = size.width(), h = size.height();
    Scheme sc{QColor(104, 88, 66), QColor(44, 36, 26), QColor(22, 16, 10)};
    QImage img = tileGround(size, sc, stableHash(rest));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = std::max(2.0, std::min(w, h) * 0.1);
    // Wide buttons show emblem and label side by side. At 120 x 40 the margin is 4, the emblem 32
    // and the text starts at 38, leaving 78 pixels. Narrower buttons show the emblem alone, and
    // the words only when there is no emblem.
    if (w > h * 1.6) {
        const qreal s = h - 2 * m;
        if (e != Emblem::None)
            drawEmblem(p, QRectF(m, m, s, s), e);
        TextStyle st;
        st.colour = QColor(255, 246, 220);
        st.maxLines = 2;
        const qreal x0 = e != Emblem::None ? m * 1.5 + s : m;
        drawFittedText(p, QRectF(x0, m * 0.6, w - x0 - m, h - m * 1.2), label, int(h * 0.36), 6, st);
    } else if (e != Emblem::None) {
        drawEmblem(p, QRectF(m, m, w - 2 * m, h - 2 * m), e);
    } else {
        TextStyle st;
        st.colour = QColor(255, 246, 220);
        drawFittedText(p, QRectF(m, m, w - 2 * m, h - 2 * m), label, int(h * 0.3), 6, st);
    }
    return img;
}

// Two different bars: a green health bar with a black outline, or dark wood. The health words are
// tested first and return. The wood gets the four resource signs when the name contains "cost" or
// is empty, otherwise it stays bare.
QImage bar(const QString& rest, QSize size)
{
    const QString l = rest.toLower();
    QImage img = blank(size);
    const qreal w = size.width(), h = size.height();
    if (l.contains(u"hit") || l.contains(u"hp") || l.contains(u"health")) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(140, 240, 120));
        g.setColorAt(0.5, QColor(40, 170, 50));
        g.setColorAt(1, QColor(16, 90, 24));
        p.fillRect(QRectF(0, 0, w, h), g);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        return img;
    }
    // The cost bar: dark wood with the resource signs before the cost labels,
    // dark enough under them for the costs in white and light blue, with a
    // lighter edge on top.
    paintTexture(img, QColor(56, 38, 24), stableHash(rest), 0.25, 0.5, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(104, 80, 56), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    p.setPen(QPen(QColor(20, 12, 6), 1));
    p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    if (l.contains(u"cost") || l.isEmpty()) {
        const qreal s = h * 0.84;
        const Emblem signs[] = {Emblem::Log, Emblem::Meat, Emblem::GoldNugget, Emblem::StoneBlock};
        const int labelLeft[] = {500, 1500, 2500, 3480};  // twips, where the cost labels stand
        // The two arrays go together by index. Dividing by 15 turns twips into pixels: the first
        // label stands at 33.3, and in a bar 25 high its sign is 21 wide and runs from 10.3 to
        // 31.3, two pixels short of the label. The positions do not depend on the bar's width, so
        // they must follow the labels if those move.
        for (int i = 0; i < 4; ++i)
            drawEmblem(p, QRectF(labelLeft[i] / 15.0 - s - 2, (h - s) / 2, s, s), signs[i]);
    }
    return img;
}

QImage splashPicture(const QString& rest, QSize size)
{
    const QString l = rest.toLower();
    QImage img = blank(size, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The last digit or a word picks the part: 3 or "title" is the program's name, 2 or "sub" the
    // game's names. Any other name gets the game link picture.
    if (l.endsWith(u'3') || l.contains(u"title")) {
        drawWordmark(p, QRectF(0, 0, w, h), true, false);
    } else if (l.endsWith(u'2') || l.contains(u"sub")) {
        TextStyle st;
        st.colour = QColor(240, 232, 214);
        st.maxLines = 3;
        drawFittedText(p, QRectF(1, 1, w - 2, h - 2), QStringLiteral("Age of Empires & The Rise of Rome"),
                       int(h * 0.36), 6, st);
    } else {
        // The game itself: a small plug and socket (the window crosses it
        // out: the program never talks to the game).
        QImage plate = blank(size);
        paintTexture(plate, QColor(60, 70, 84), 77, 0.2, 0.3, false);
        p.drawImage(0, 0, plate);
        const qreal s = h * 0.8;
        drawEmblem(p, QRectF((w - s) / 2, (h - s) / 2, s, s), Emblem::Gear);
        TextStyle st;
        st.colour = QColor(255, 255, 255);
        drawFittedText(p, QRectF(1, h * 0.6, w - 2, h * 0.38), QStringLiteral("game link"), int(h * 0.3), 5, st);
    }
    return img;
}

// A long strip or a tall panel: textured ground with the name if it fits.
QImage plate(const QString& name, QSize size)
{
    QImage img = blank(size);
    paintTexture(img, QColor(64, 50, 36), stableHash(name), 0.3, 0.6, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 12, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    if (std::min(size.width(), size.height()) >= 14) {
        TextStyle st;
        st.colour = QColor(246, 236, 210);
        st.maxLines = 1;
        drawFittedText(p, QRectF(4, 2, size.width() - 8, size.height() - 4), name.section(u'/', -1),
                       std::min(18, int(size.height() * 0.6)), 6, st);
    }
    return img;
}

// Strictly more than three to one: 150 x 50 is still a tile, 151 x 50 is a strip. Multiplying
// avoids a division by zero and any rounding.
bool isStrip(QSize size)
{
    return size.width() > size.height() * 3 || size.height() > size.width() * 3;
}

// An illustrated card for pictures a window shows for decoration.
QImage pictureCard(const QString& rest, QSize size)
{
    const QString l = rest.toLower();
    const qreal w = size.width(), h = size.height();
    if (l.contains(u"bar"))
        return bar(rest, size);
    if (l.contains(u"panel") || l.contains(u"strip"))
        return background(rest, size);
    if (l.startsWith(u"main")) {
        // A tall panel down the main screen's left side: temple, soldier, ship.
        QImage img = blank(size);
        paintTexture(img, QColor(70, 54, 38), stableHash(rest), 0.35, 1.0, true);
        paintVignette(img, 0.3);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(214, 178, 100), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 4, w - 8, h - 8));
        // Three emblems at steps of 31% of the height. With the size capped at 26%, the last one
        // starts at 68% and ends at 94%, inside the frame.
        const qreal s = std::min(w * 0.74, h * 0.26);
        const Emblem column[] = {Emblem::Temple, Emblem::Hoplite, Emblem::Trireme};
        for (int i = 0; i < 3; ++i)
            drawEmblem(p, QRectF((w - s) / 2, h * 0.06 + i * h * 0.31, s, s), column[i]);
        // The dividers lie at 33% and 64%, in the gaps between one emblem's end at 32% and 63% and
        // the next one's start at 37% and 68%.
        for (int i = 1; i < 3; ++i) {
            p.setPen(QPen(QColor(214, 178, 100, 120), 1));
            p.drawLine(QPointF(w * 0.2, h * 0.02 + i * h * 0.31), QPointF(w * 0.8, h * 0.02 + i * h * 0.31));
        }
        return img;
    }
    if (isStrip(size))
        return plate(rest, size);
    // The subject found for the name is the starting point; the cases below replace label, emblem
    // and family, while its key, rank and badges stay. The family also brings the colours, and for
    // the cheat card the lightning sign.
    Subject sub = subjectFor(rest);
    if (l.contains(u"zone") || l.contains(u"online") || l.contains(u"play")) {
        sub.label = QStringLiteral("Play online");
        sub.emblem = Emblem::Sun;
        sub.family = Family::Other;
    } else if (l.contains(u"cheat") || l.contains(u"king arthur") || l.contains(u"dragon")) {
        sub.label = QStringLiteral("King Arthur");
        sub.emblem = Emblem::Dragon;
        sub.family = Family::Cheat;
    } else if (l.contains(u"tip")) {
        sub.label = QStringLiteral("Tip");
        sub.emblem = Emblem::Scroll;
        sub.family = Family::Technology;
    }
    return itemTile(sub, size);
}

// The last resort for a name. The last part alone is used to find the subject, but the whole name
// becomes the key, so equal endings in different families still have different keys for the
// ground's texture.
QImage labelledTile(const QString& name, QSize size)
{
    if (isStrip(size))
        return plate(name, size);
    Subject sub = subjectFor(name.section(u'/', -1));
    sub.key = name;
    return itemTile(sub, size);
}

} // namespace

// Sizes for callers that give none, chosen by the family before the first slash whatever its case.
// Families not listed get 50 x 50.
QSize defaultSize(const QString& name)
{
    const QString family = name.section(u'/', 0, 0).toLower();
    if (family == u"cursor" || family == u"icon")
        return QSize(32, 32);
    if (family == u"background")
        return QSize(728, 503);
    if (family == u"stat")
        return QSize(33, 23);
    if (family == u"command")
        return QSize(54, 54);
    return QSize(50, 50);
}

// A static local: built at the first call, and the returned reference stays valid while the
// program runs. The login background is listed with its own size because defaultSize would give
// 728 x 503; the other entries match their defaults.
const std::vector<PictureAhead>& picturesDrawnAhead()
{
    static const std::vector<PictureAhead> pictures = {
        {"background/login", QSize(374, 321)},  // 5610 x 4815 twips
        {"icon/program", QSize(32, 32)},
        {"cursor/program", QSize(32, 32)},
        {"cursor/button", QSize(32, 32)},
    };
    return pictures;
}

QImage drawBuiltin(const QString& name, QSize size)
{
    // isEmpty also catches a width or height of 0, on which no painter could work.
    if (!size.isValid() || size.isEmpty())
        size = defaultSize(name);
    // Each side is capped separately, so 8000 x 100 becomes 4096 x 100 and the proportions are not
    // kept. At four bytes a pixel this limits one image to 64 MiB.
    size = size.boundedTo(QSize(4096, 4096));
    const QString family = name.section(u'/', 0, 0).toLower();
    // Everything after the first slash is kept, further slashes included: "tree/3/12" leaves
    // "3/12". A name without a slash leaves an empty rest, which logo() and bar() treat as their
    // standard picture. The family is compared in lower case, but the rest keeps its case because
    // it can become a label.
    const QString rest = name.section(u'/', 1);
    if (family == u"item")
        return itemTile(subjectFor(rest), size);
    if (family == u"tree") {
        // The two numbers are read from the rest. A missing or unreadable one becomes 0, and the
        // lookup goes ahead with it. If no tree item is found, the null pointer leads to a tile
        // labelled from the name.
        const TreeItem* t = findTreeItem(rest.section(u'/', 0, 0).toInt(), rest.section(u'/', 1, 1).toInt());
        return t ? itemTile(subjectFor(QString::fromLatin1(t->subject)), size) : labelledTile(name, size);
    }
    if (family == u"age" || family == u"age2") {
        const int i = ageIndex(rest);
        // This is the range test ageIndex leaves to its caller: -1 and numbers such as 7 get a
        // labelled tile instead of an age.
        return i >= 0 && i < 4 ? ageTile(i, size) : labelledTile(name, size);
    }
    if (family == u"command")
        return commandTile(rest, size);
    if (family == u"stat")
        return statIcon(rest, size);
    if (family == u"resource")
        return resourceTile(rest, size);
    if (family == u"background")
        return background(rest, size);
    if (family == u"logo")
        return logo(rest, size);
    if (family == u"icon")
        return icon(size);
    if (family == u"cursor")
        return cursorImage(rest, size);
    if (family == u"button")
        return buttonPicture(rest, size);
    if (family == u"bar")
        return bar(rest, size);
    if (family == u"splash")
        return splashPicture(rest, size);
    if (family == u"info") {
        // The information window's own decoration.
        const QString l = rest.toLower();
        if (l.contains(u"bar"))
            return bar(rest, size);
        // The fixed text replaces the name, so all information panels of one size are drawn from
        // the same tint and seed.
        return background(QStringLiteral("info panel"), size);
    }
    if (family == u"picture")
        return pictureCard(rest, size);
    return labelledTile(name, size);
}

} // namespace tw::art

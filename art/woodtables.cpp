/*
 * Draws fifteen numbered sheets that compare how fast three groups of villagers bring in wood. The
 * rates come from one model, trip(), which splits a round into chopping, walking and felling; the
 * table functions call it for varying groups, upgrades and distances and turn the results into
 * text. Each fills a Grid, gridSheet() sizes a parchment for it and drawGrid() paints it.
 * tableNumber() turns a file name into a number, and drawTable() picks the builder for it. Many
 * headings and notes are fixed text that quotes figures, so they must be changed together with the
 * constants.
 */
#include "art/woodtables.h"

#include "art/emblems.h"
#include "art/painting.h"
#include "art/sheets.h"
#include "core/gatheringrates.h"

#include <QRegularExpression>

#include <functional>
#include <vector>

namespace tw::art::wood {

namespace {

const QColor kHeadInk(255, 244, 214);
const QColor kBand(110, 66, 30);

// The trip model. Chop rates are the gathering window's; each woodcutting
// upgrade adds 2 to the load (its "+2 woodcutting"), the Wheel and the
// Assyrian and Yamato bonus 30% each to the speed.
constexpr double kBaseLoad = 10.0;
constexpr double kPhoenicianLoad = 13.0;
constexpr double kLoadPerUpgrade = 2.0;
constexpr double kBaseSpeed = 1.1;
constexpr double kSpeedBonus = 1.3;
constexpr double kFellingSeconds = 5.0;

// Wood a second while standing at the tree, parsed from the text in which the rates arrive. Yassy
// takes the general rate too, because that group differs from Regular in walking speed alone.
double chopRate(Group g)
{
    if (g == Group::Phoenician)
        return gathering::civRate(QStringLiteral("Phoenician"), gathering::Rate::Wood).value_or(QString()).toDouble();
    return gathering::designRate(gathering::Rate::Wood).toDouble();
}

// The columns of the tables by distance. Adding or removing one also means changing
// distanceWidths(), and distanceHead() relies on the first entry being 1.
const double kDistances[] = {1, 2, 3, 4, 5, 6, 8, 10};
constexpr double kTripTiles = 4;

QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
QString percent(double more) { return QStringLiteral("+%1%").arg(qRound(more * 100)); }

QString groupName(Group g)
{
    switch (g) {
    case Group::Regular: return QStringLiteral("Regular");
    case Group::Yassy: return QStringLiteral("Yassy");
    case Group::Phoenician: return QStringLiteral("Phoenician");
    }
    return {};
}

// The group's name inside a sentence: "a regular villager", "a Yassy villager".
QString groupWord(Group g)
{
    return g == Group::Regular ? QStringLiteral("regular") : groupName(g);
}

// ---- Drawing ---------------------------------------------------------------

struct Grid {
    QStringList head;
    // Needs an entry for every heading, since drawGrid() reads one per heading without a check.
    std::vector<qreal> widths;         // the first column's, then each other's
    std::vector<QStringList> rows;
    // Left empty for a table without signs. Otherwise entry i belongs to row i, and a list that is
    // too short leaves the later rows bare.
    std::vector<int> signs;            // per row: an upgrade index for the signs, or -1
};

// A ruled table: a dark band of headings, striped rows, the first column in
// bold with the signs of its upgrades in front.
void drawGrid(QPainter& p, const QRectF& r, const Grid& g, int px = 13)
{
    // The heading band counts as one more row, so eight rows in a height of 270 make nine bands of
    // 30. The extra one also keeps the divisor above zero when there are no rows.
    const qreal rowH = r.height() / qreal(g.rows.size() + 1);
    p.save();
    p.fillRect(QRectF(r.left(), r.top(), r.width(), rowH), kBand);
    qreal x = r.left();
    for (int k = 0; k < g.head.size(); ++k) {
        const Qt::Alignment a = k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        textAt(p, QRectF(x + 4, r.top(), g.widths[size_t(k)] - 8, rowH), g.head[k], px, kHeadInk, true, a);
        x += g.widths[size_t(k)];
    }
    for (size_t i = 0; i < g.rows.size(); ++i) {
        const qreal y = r.top() + rowH * qreal(i + 1);
        if (i % 2 == 1)
            p.fillRect(QRectF(r.left(), y, r.width(), rowH), QColor(120, 80, 30, 30));
        x = r.left();
        for (int k = 0; k < g.rows[i].size() && size_t(k) < g.widths.size(); ++k) {
            QRectF cell(x + 4, y, g.widths[size_t(k)] - 8, rowH);
            if (k == 0 && i < g.signs.size() && g.signs[i] >= 0) {
                const Upgrades u = upgrades(g.signs[i]);
                const qreal s = std::min<qreal>(rowH - 4, 22);
                QRectF box(cell.left(), y + (rowH - s) / 2, s, s);
                // Index 5, for example, means two woodcutting upgrades and the Wheel: a log drawn
                // with the value 2, then a wheel. Without woodcutting a tree takes the log's
                // place.
                if (u.woodcutting > 0)
                    drawEmblem(p, box, Emblem::Log, {}, u.woodcutting);
                else
                    drawEmblem(p, box, Emblem::Tree);
                box.translate(s + 1, 0);
                if (u.wheel)
                    drawEmblem(p, box, Emblem::Wheel);
                // Room for both signs is taken even when the wheel is missing, so that the names
                // start at the same x: with signs of 22 that is 2 * 22 + 6 = 50 pixels.
                cell.setLeft(cell.left() + 2 * s + 6);
            }
            const Qt::Alignment a = k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            textAt(p, cell, g.rows[i][k], px, kInk, k == 0, a);
            x += g.widths[size_t(k)];
        }
        p.setPen(QPen(QColor(120, 90, 50, 140), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // Column rules.
    x = r.left();
    p.setPen(QPen(QColor(120, 90, 50, 90), 1));
    // Stops before the last column, whose right edge belongs to the frame drawn below.
    for (size_t k = 0; k + 1 < g.widths.size(); ++k) {
        x += g.widths[k];
        p.drawLine(QPointF(x, r.top() + rowH), QPointF(x, r.bottom()));
    }
    p.setPen(QPen(QColor(80, 50, 24), 1.5));
    // A brush left on the painter would fill the rectangle over the finished table.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

// A sheet holding one grid and a note under it.
QImage gridSheet(int n, const QString& title, const QString& subtitle, const Grid& g, const QString& note)
{
    const int w = 640;
    const int rowH = 30;
    const int tableH = rowH * int(g.rows.size() + 1);
    const int h = 72 + tableH + 60;
    QString heading = title;
    // The title must not be empty, since its first character is accessed directly.
    heading[0] = heading[0].toUpper();
    QImage img = sheet(w, h, QStringLiteral("Table %1: %2").arg(n).arg(heading), subtitle);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Grid scaled = g;
    qreal sum = 0;
    for (qreal c : g.widths)
        sum += c;
    // Widths become shares of the 600 pixels between the margins, so a builder may give any
    // proportions: out of a total of 630, a column of 150 becomes about 143. Working on a copy
    // leaves the caller's grid as it was.
    for (qreal& c : scaled.widths)
        c = c * (w - 40) / sum;
    drawGrid(p, QRectF(20, 70, w - 40, tableH), scaled);
    textAt(p, QRectF(24, 74 + tableH, w - 48, 50), note, 12, kInk, false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// ---- The tables --------------------------------------------------------------

QStringList distanceHead(const QString& first)
{
    QStringList head{first};
    for (double d : kDistances)
        head << QStringLiteral("%1 tiles").arg(d);
    head[1] = QStringLiteral("1 tile");
    return head;
}

std::vector<qreal> distanceWidths() { return {150, 60, 60, 60, 60, 60, 60, 60, 60}; }

std::vector<int> allUpgrades()
{
    std::vector<int> v;
    for (int i = 0; i < kUpgradeCount; ++i)
        v.push_back(i);
    return v;
}

// Wood a second at each distance, one row per upgrade combination.
QImage ratesByDistance(int n, Group g, int treeWood, const QString& title, const QString& note)
{
    Grid grid{distanceHead(QStringLiteral("Upgrades")), distanceWidths(), {}, allUpgrades()};
    for (int i = 0; i < kUpgradeCount; ++i) {
        QStringList row{upgradeName(i)};
        // At a chop rate of 0.56, a regular villager without upgrades, 4 tiles away with 75-wood
        // trees, chops for 17.9 s, walks for 7.3 s and fells for 0.7 s: 10 wood in 25.8 s, shown
        // as 0.388.
        for (double d : kDistances)
            row << fixed(trip(g, upgrades(i), d, treeWood).rate(), 3);
        grid.rows.push_back(row);
    }
    return gridSheet(n, title,
                     QStringLiteral("Wood a second by distance from the tree to the storage pit; %1-wood trees")
                         .arg(treeWood),
                     grid, note);
}

// One trip taken apart at 4 tiles.
QImage tripTable(int n, Group g, const QString& note)
{
    Grid grid{{QStringLiteral("Upgrades"), QStringLiteral("Load"), QStringLiteral("Chopping"),
               QStringLiteral("Walking"), QStringLiteral("Felling"), QStringLiteral("Trip"),
               QStringLiteral("Wood/s")},
              {150, 70, 80, 80, 80, 80, 80},
              {},
              allUpgrades()};
    for (int i = 0; i < kUpgradeCount; ++i) {
        // No tree size is passed, so the default of trip() applies, and the 75-wood trees in the
        // subtitle have to agree with it.
        const Trip t = trip(g, upgrades(i), kTripTiles);
        grid.rows.push_back({upgradeName(i), fixed(t.load, 0), fixed(t.chop, 1) + QStringLiteral(" s"),
                             fixed(t.walk, 1) + QStringLiteral(" s"), fixed(t.felling, 1) + QStringLiteral(" s"),
                             fixed(t.total(), 1) + QStringLiteral(" s"), fixed(t.rate(), 3)});
    }
    return gridSheet(n, QStringLiteral("one trip of a %1 villager").arg(groupWord(g)),
                     QStringLiteral("4 tiles from the storage pit, 75-wood trees; chop rate %1 wood a second")
                         .arg(fixed(chopRate(g), 2)),
                     grid, note);
}

// How much more wood one group brings than another with the same upgrades.
QImage leadTable(int n, Group a, Group b, const QString& note)
{
    Grid grid{distanceHead(QStringLiteral("Upgrades")), distanceWidths(), {}, allUpgrades()};
    for (int i = 0; i < kUpgradeCount; ++i) {
        QStringList row{upgradeName(i)};
        // Upgrades, distance and trees are the same on both sides, so the ratio shows the effect
        // of the group alone. Yassy against Regular at 4 tiles without upgrades, at a chop rate of
        // 0.56: 0.415 over 0.388 is 1.07, shown as +7%.
        for (double d : kDistances)
            row << percent(trip(a, upgrades(i), d).rate() / trip(b, upgrades(i), d).rate() - 1);
        grid.rows.push_back(row);
    }
    return gridSheet(n, QStringLiteral("%1 against %2").arg(groupName(a), groupWord(b)),
                     QStringLiteral("How much more wood a %1 villager brings, same upgrades, 75-wood trees")
                         .arg(groupName(a)),
                     grid, note);
}

QImage factors()
{
    Grid grid{{QStringLiteral("Group"), QStringLiteral("Chop rate"), QStringLiteral("Load None/Ww/Ar/Cr"),
               QStringLiteral("Speed"), QStringLiteral("With Wheel")},
              {150, 90, 170, 90, 90},
              {},
              {}};
    for (Group g : {Group::Regular, Group::Yassy, Group::Phoenician}) {
        QStringList loads;
        // Neither load nor speed depends on distance, so the 1 tile passed here and below is
        // arbitrary. The loads come out as 10/12/14/16, or 13/15/17/19 for Phoenician.
        for (int w = 0; w < 4; ++w)
            loads << fixed(trip(g, {w, false}, 1).load, 0);
        grid.rows.push_back({groupName(g), fixed(chopRate(g), 2), loads.join(u'/'),
                             fixed(trip(g, {}, 1).speed, 2), fixed(trip(g, {0, true}, 1).speed, 2)});
    }
    // A row typed in by hand with labels of its own, so the headings do not apply to it. Its 5 s
    // must follow kFellingSeconds.
    grid.rows.push_back({QStringLiteral("Trees"), QStringLiteral("75 wood"), QStringLiteral("40 wood lone trees"),
                         QStringLiteral("Felling"), QStringLiteral("5 s")});
    return gridSheet(1, QStringLiteral("the six factors"),
                     QStringLiteral("Chop rate in wood a second at the tree; load in wood; speed in tiles a second"),
                     grid,
                     QStringLiteral("Yassy: Assyrian and Yamato, villagers 30% faster. Each woodcutting upgrade adds 2 "
                                    "to the load; the Wheel adds 30% to the speed."));
}

QImage walking()
{
    // Three speeds cover the six cases of group and Wheel: Regular with the Wheel and Yassy
    // without it both get one bonus, and Phoenician walks like Regular. They come to 1.10, 1.43
    // and 1.86 tiles a second.
    const double speeds[] = {kBaseSpeed, kBaseSpeed * kSpeedBonus, kBaseSpeed * kSpeedBonus * kSpeedBonus};
    Grid grid{{QStringLiteral("Distance"), QStringLiteral("%1 (Regular)").arg(fixed(speeds[0], 2)),
               QStringLiteral("%1 (Regular Wh, Yassy)").arg(fixed(speeds[1], 2)),
               QStringLiteral("%1 (Yassy Wh)").arg(fixed(speeds[2], 2))},
              {130, 150, 190, 150},
              {},
              {}};
    for (double d : kDistances) {
        QStringList row{d == 1 ? QStringLiteral("1 tile") : QStringLiteral("%1 tiles").arg(d)};
        for (double s : speeds)
            row << fixed(2 * d / s, 1) + QStringLiteral(" s");
        grid.rows.push_back(row);
    }
    return gridSheet(2, QStringLiteral("walking time"),
                     QStringLiteral("Seconds for the walk from the tree to the pit and back, by speed in tiles a second"),
                     grid, QStringLiteral("Phoenician villagers walk at the regular speed."));
}

QImage upgradeWorth()
{
    // One purchase: from is the combination held before it and to the one after, so Artisanship
    // compares index 4 with 2, not with None. The last field repeats the wood part of the cost
    // text and must agree with it.
    struct Step {
        const char* name;
        const char* cost;
        int from, to;
        double wood;
    };
    // Upgrade combinations by index: 0 None, 1 Wh, 2 Ww, 4 Ar, 6 Cr.
    const Step steps[] = {{"Wheel", "175F 75W", 0, 1, 75},
                          {"Woodworking", "75F 120W", 0, 2, 120},
                          {"Artisanship", "170F 150W", 2, 4, 150},
                          {"Craftsmanship", "240F 200W", 4, 6, 200}};
    Grid grid{{QStringLiteral("Upgrade"), QStringLiteral("Cost"), QStringLiteral("Regular"), QStringLiteral("Yassy"),
               QStringLiteral("Phoenician"), QStringLiteral("Wood back")},
              {175, 100, 85, 85, 100, 100},
              {},
              {1, 2, 4, 6}};
    for (const Step& s : steps) {
        QStringList row{QString::fromLatin1(s.name), QString::fromLatin1(s.cost)};
        double regularGain = 0;
        for (Group g : {Group::Regular, Group::Yassy, Group::Phoenician}) {
            const double gain =
                trip(g, upgrades(s.to), kTripTiles).rate() - trip(g, upgrades(s.from), kTripTiles).rate();
            if (g == Group::Regular)
                regularGain = gain;
            row << QStringLiteral("+%1").arg(fixed(gain, 3));
        }
        // Ten woodcutters gain ten times regularGain each second. For the Wheel, at a chop rate of
        // 0.56, that is 0.27, so its 75 wood is back after 278 s, shown as 4.6 min. The food part
        // of the cost does not count here.
        row << QStringLiteral("%1 min").arg(fixed(s.wood / (10 * regularGain) / 60, 1));
        grid.rows.push_back(row);
    }
    return gridSheet(13, QStringLiteral("what each upgrade adds"),
                     QStringLiteral("Wood a second gained by one villager at 4 tiles, over the upgrade before it"),
                     grid,
                     QStringLiteral("Wood back: minutes for ten regular woodcutters to cut the upgrade's wood cost "
                                    "back. The Wheel also speeds every other villager."));
}

QImage woodcutters()
{
    struct Line {
        Group g;
        int upgrade;
    };
    const Line lines[] = {{Group::Regular, 0}, {Group::Regular, 2},    {Group::Regular, 3},
                          {Group::Yassy, 0},   {Group::Yassy, 2},      {Group::Yassy, 3},
                          {Group::Phoenician, 0}, {Group::Phoenician, 2}, {Group::Phoenician, 3}};
    const double tiles[] = {2, 4, 6, 8};
    Grid grid{{QStringLiteral("Villager"), QStringLiteral("2 tiles"), QStringLiteral("4 tiles"),
               QStringLiteral("6 tiles"), QStringLiteral("8 tiles")},
              {220, 100, 100, 100, 100},
              {},
              {}};
    for (const Line& l : lines) {
        grid.signs.push_back(l.upgrade);
        QStringList row{groupName(l.g) + u' ' + upgradeName(l.upgrade)};
        // 100 wood a minute is 1.667 a second. A regular villager without upgrades brings 0.388 at
        // 4 tiles, so 4.3 are needed, the figure the note uses.
        for (double d : tiles)
            row << fixed(100.0 / 60.0 / trip(l.g, upgrades(l.upgrade), d).rate(), 1);
        grid.rows.push_back(row);
    }
    return gridSheet(14, QStringLiteral("woodcutters for 100 wood a minute"),
                     QStringLiteral("Villagers needed by distance to the pit, 75-wood trees"), grid,
                     QStringLiteral("Round up: 4.3 means five woodcutters, or four and a shorter walk."));
}

QImage summary()
{
    Grid grid{{QStringLiteral("Upgrades"), QStringLiteral("Regular 4"), QStringLiteral("Yassy 4"),
               QStringLiteral("Phoen. 4"), QStringLiteral("Regular 8"), QStringLiteral("Yassy 8"),
               QStringLiteral("Phoen. 8")},
              {150, 80, 80, 80, 80, 80, 80},
              {},
              allUpgrades()};
    for (int i = 0; i < kUpgradeCount; ++i) {
        QStringList row{upgradeName(i)};
        // Distance is the outer loop because the headings list the three groups at 4 tiles, then
        // the three at 8.
        for (double d : {4.0, 8.0})
            for (Group g : {Group::Regular, Group::Yassy, Group::Phoenician})
                row << fixed(trip(g, upgrades(i), d).rate(), 3);
        grid.rows.push_back(row);
    }
    return gridSheet(15, QStringLiteral("summary"),
                     QStringLiteral("Wood a second for every group and upgrade, 4 and 8 tiles from the pit"), grid,
                     QStringLiteral("75-wood trees. The pit's place moves these figures more than any single "
                                    "upgrade does."));
}

} // namespace

// The remainder is the Wheel and the quotient counts woodcutting upgrades, so 5 is two upgrades
// with the Wheel, "ArWh". upgradeName() lists its names in this same order, so the two must change
// together. The index is not checked here.
Upgrades upgrades(int index)
{
    return {index / 2, index % 2 == 1};
}

QString upgradeName(int index)
{
    static const char* const names[kUpgradeCount] = {"None", "Wh", "Ww", "WwWh", "Ar", "ArWh", "Cr", "CrWh"};
    return index >= 0 && index < kUpgradeCount ? QString::fromLatin1(names[index]) : QString();
}

// Load and speed are set first because the three times are worked out from them. treeWood must not
// be 0, as it is a divisor.
Trip trip(Group g, Upgrades u, double tiles, int treeWood)
{
    Trip t{};
    t.load = (g == Group::Phoenician ? kPhoenicianLoad : kBaseLoad) + kLoadPerUpgrade * u.woodcutting;
    // The two bonuses multiply instead of adding up: Yassy with the Wheel walks 1.1 * 1.3 * 1.3 =
    // 1.859 tiles a second, not 1.1 * 1.6.
    t.speed = kBaseSpeed * (g == Group::Yassy ? kSpeedBonus : 1.0) * (u.wheel ? kSpeedBonus : 1.0);
    t.chop = t.load / chopRate(g);
    t.walk = 2 * tiles / t.speed;
    // Felling is paid once a tree, so a load bears only the share of the tree it uses up: 10 wood
    // from a 75-wood tree costs 0.67 of the 5 s, from a 40-wood tree 1.25 s.
    t.felling = kFellingSeconds * t.load / treeWood;
    return t;
}

// Takes a bare name with exactly two digits, in any letter case: "Table05.jpg" gives 5, while
// "table5.jpg", "table16.jpg" and a name with a folder in front give 0, meaning no table.
int tableNumber(const QString& fileName)
{
    static const QRegularExpression name(QStringLiteral("^table(\\d\\d)\\.jpg$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = name.match(fileName);
    if (!m.hasMatch())
        return 0;
    const int n = m.captured(1).toInt();
    return n >= 1 && n <= 15 ? n : 0;
}

QImage drawTable(int n)
{
    // Seconds a tile of distance adds to a trip, without and with the Wheel.
    const auto perTile = [](Group g) {
        // The walk for one tile covers it both ways, so it is also what each further tile adds:
        // for Yassy 2 / 1.43 = 1.40 s, and 1.08 s with the Wheel.
        return QStringLiteral("Every tile of distance adds %1 seconds to a trip without the Wheel, %2 with it.")
            .arg(fixed(trip(g, {}, 1).walk, 2), fixed(trip(g, {0, true}, 1).walk, 2));
    };
    // Cases that call a shared builder repeat their number as its first argument, which goes into
    // the sheet's title, so change both together. Figures quoted in the notes, such as 0.56 and
    // 0.76, do not follow the rates by themselves.
    switch (n) {
    case 1: return factors();
    case 2: return walking();
    case 3:
        return tripTable(3, Group::Regular,
                         QStringLiteral("About two thirds of every trip is spent at the tree, so a bigger load "
                                        "saves less walking than it seems."));
    case 4:
        return ratesByDistance(4, Group::Regular, 40, QStringLiteral("regular villager, 40-wood trees"),
                               QStringLiteral("Lone trees are felled almost twice as often as forest trees."));
    case 5:
        return ratesByDistance(5, Group::Regular, 75,
                               QStringLiteral("Wood gathering rate for one regular villager (75 Wood trees)"),
                               QStringLiteral("The base line of every other table. The gathering window's 0.56 is "
                                              "the axe alone; the walk takes the rest."));
    case 6: return tripTable(6, Group::Yassy, perTile(Group::Yassy));
    case 7:
        return ratesByDistance(7, Group::Yassy, 75, QStringLiteral("Yassy villager, 75-wood trees"),
                               QStringLiteral("Yassy None equals Regular Wh: the bonus is a free Wheel."));
    case 8:
        return leadTable(8, Group::Yassy, Group::Regular,
                         QStringLiteral("The Yassy lead grows with the walk and shrinks with the load."));
    case 9: return tripTable(9, Group::Phoenician, perTile(Group::Phoenician));
    case 10:
        return ratesByDistance(10, Group::Phoenician, 75, QStringLiteral("Phoenician villager, 75-wood trees"),
                               QStringLiteral("Chop rate 0.76 and a load of 13 before any upgrade."));
    case 11:
        return leadTable(11, Group::Phoenician, Group::Regular,
                         QStringLiteral("The Phoenician lead is largest beside the pit."));
    case 12:
        return leadTable(12, Group::Phoenician, Group::Yassy,
                         QStringLiteral("Per tile walked both pay the same time for each wood: the Phoenician "
                                        "gain is all at the tree, and it thins as the walk grows."));
    case 13: return upgradeWorth();
    case 14: return woodcutters();
    case 15: return summary();
    }
    // Reached for numbers outside 1 to 15, including the 0 from tableNumber(): the caller gets a
    // small sheet without a table.
    return sheet(320, 200, QStringLiteral("Table"), QString());
}

} // namespace tw::art::wood

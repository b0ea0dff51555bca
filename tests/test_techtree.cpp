// The four technology-tree screens and the main screen's civilization menu.
#include "testsupport.h"

#include "app/opstartform.h"
#include "reference/fulltechtree.h"
#include "reference/fulltechtreemenu.h"
#include "reference/gatheringratesform.h"
#include "reference/infoform.h"
#include "reference/resourcesform.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace tw;

namespace {

class TechTreeTest : public test::ProgramTest {
protected:
    // Gives a null string while the window is not loaded, so comparing the caption also proves
    // that a click has loaded it.
    static QString infoCaption() { return form<InfoForm>().isLoaded() ? form<InfoForm>().caption() : QString(); }
    // Clicks on every screen record their result in this one check box on screen 1, so it is read
    // from there whatever screen was clicked.
    static bool hebben() { return form<FullTechTree>().ui().HebbenCheck->value(); }
    static QString welkeCiv() { return form<FullTechTree>().ui().WelkeCiv->caption(); }

    // The thin frames of a screen, by index.
    static std::vector<int> thinFrames(int screen)
    {
        // A frame of width 1 marks an item the chosen civilization lacks, width 2 one it has. Any
        // other width raises a failure here, so callers need not look for it. The indices come in
        // the order the control array yields them, and the callers compare them with ascending
        // lists.
        std::vector<int> thin;
        for (const auto& [index, shape] : treeScreen(screen).ui().Shape1)
            if (shape->borderWidth() == 1)
                thin.push_back(index);
            else
                EXPECT_EQ(shape->borderWidth(), 2);
        return thin;
    }

    // A fatal assertion needs a void function, so a missing entry is reported with ADD_FAILURE and
    // a null pointer returned. The search goes by object name, which can differ from the text
    // shown: "Choson" is displayed as "Ancient Choson".
    QAction* entry(QMenu& menu, const char* name)
    {
        for (QAction* a : menu.actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        ADD_FAILURE() << "no menu entry " << name;
        return nullptr;
    }
};

// Reads lists such as "0-7, 10, 100-117". A part without a dash splits into one element, so its
// front and back are the same and the loop adds just that number. The example gives 8 + 1 + 18 =
// 27 indices.
std::set<int> indexSet(const char* ranges)
{
    std::set<int> out;
    for (const QString& part : QString::fromLatin1(ranges).split(u',')) {
        const QStringList ends = part.trimmed().split(u'-');
        for (int i = ends.front().toInt(); i <= ends.back().toInt(); ++i)
            out.insert(i);
    }
    return out;
}

} // namespace

// ------------------------------------------------------------------ windows

TEST_F(TechTreeTest, ScreensHaveTheirCaptionsSizesButtonsAndItems)
{
    // A null prev or next says that the screen has no such button, which is the case at the two
    // ends of the sequence.
    struct Row {
        int screen;
        const char* caption;
        int width, height, buttonTop;
        const char* prev;
        const char* next;
        const char* indices;
    };
    const Row rows[] = {
        {1, "Full Tech Tree (1/4)", 6330, 7890, 7320, nullptr, "Go to Full Tech Tree (2/4)", "0-7, 10-14, 20-23, 30-35"},
        {2, "Full Tech Tree (2/4)", 10890, 6960, 6360, "Go to Full Tech Tree (1/4)", "Go to Full Tech Tree (3/4)",
         "0-9, 20-22, 50-55, 100-113"},
        {3, "Full Tech Tree (3/4)", 9660, 7965, 7320, "Go to Full Tech Tree (2/4)", "Go to Full Tech Tree (4/4)",
         "0-7, 10, 100-117"},
        {4, "Full Tech Tree (4/4)", 10935, 7665, 7080, "Return to Full Tech Tree (3/4)", nullptr,
         "0-7, 9-20, 50-56, 100-106"},
    };
    // Adds up the items over all screens: 23 + 33 + 27 + 34 = 117. An item that is added or
    // dropped has to be entered in its row's indices and in this sum.
    int total = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen);
        TreeScreen& t = treeScreen(r.screen);
        TreeControls& c = t.ui();
        EXPECT_FALSE(t.visible());
        EXPECT_EQ(t.caption(), QString::fromLatin1(r.caption));
        EXPECT_EQ(t.scaleWidth(), r.width);
        EXPECT_EQ(t.scaleHeight(), r.height);
        EXPECT_TRUE(t.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(t.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(t.window()->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(t.window()->font().pointSizeF(), 12.0);

        EXPECT_EQ(c.Command1->toolTip(), QStringLiteral("Return to the main screen"));
        EXPECT_EQ(QRect(leftOf(c.Command1), topOf(c.Command1), widthOf(c.Command1), heightOf(c.Command1)),
                  QRect(1080, r.buttonTop, 1215, 525));
        EXPECT_TRUE(c.Command1->text().isEmpty());
        // Fatal, because the blocks below use the pointers whenever the row names a tooltip.
        ASSERT_EQ(c.PrevScreenCommand != nullptr, r.prev != nullptr);
        ASSERT_EQ(c.NextScreenCommand != nullptr, r.next != nullptr);
        if (r.prev) {
            EXPECT_EQ(c.PrevScreenCommand->toolTip(), QString::fromLatin1(r.prev));
            EXPECT_EQ(leftOf(c.PrevScreenCommand), 2400);
            EXPECT_EQ(topOf(c.PrevScreenCommand), r.buttonTop);
        }
        if (r.next) {
            EXPECT_EQ(c.NextScreenCommand->toolTip(), QString::fromLatin1(r.next));
            EXPECT_EQ(leftOf(c.NextScreenCommand), 3720);
            EXPECT_EQ(topOf(c.NextScreenCommand), r.buttonTop);
        }

        std::set<int> images, shapes;
        // The indices have gaps, so the loop takes them from the control array itself; counting
        // from 0 would ask for controls that do not exist, such as index 8 on screen 1.
        for (const auto& [i, image] : c.InfImage) {
            images.insert(i);
            // Each picture is paired with the frame of the same index. Clicks and marking rely on
            // that pairing, so a picture without its frame ends the test here.
            ASSERT_TRUE(c.Shape1.contains(i));
            EXPECT_EQ(c.Shape1(i)->geometry(), image->geometry()) << i;
            EXPECT_EQ(c.Shape1(i)->borderWidth(), 2) << i;
            EXPECT_FALSE(image->picture().isNull()) << i;
        }
        for (const auto& [i, shape] : c.Shape1)
            shapes.insert(i);
        EXPECT_EQ(images, indexSet(r.indices));
        EXPECT_EQ(shapes, images);
        total += c.InfImage.count();

        // Only screen 1 carries the state the information window reads.
        EXPECT_EQ(c.WelkeCiv != nullptr, r.screen == 1);
        EXPECT_EQ(c.HebbenCheck != nullptr, r.screen == 1);
        // The hidden age pictures exist on screen 1 only; on the others the array has to be empty
        // and not merely unused.
        EXPECT_EQ(c.AgeImage2.count(), r.screen == 1 ? 4 : 0);
    }
    EXPECT_EQ(total, 117);

    TreeControls& first = form<FullTechTree>().ui();
    // WelkeCiv and HebbenCheck are kept as hidden controls: they hold state for other windows and
    // are not meant for the player's eye.
    EXPECT_TRUE(first.WelkeCiv->isHidden());
    EXPECT_TRUE(first.WelkeCiv->caption().isEmpty());
    EXPECT_TRUE(first.HebbenCheck->isHidden());
    EXPECT_EQ(first.HebbenCheck->text(), QStringLiteral("hebben?"));
    EXPECT_FALSE(first.HebbenCheck->value());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(first.AgeImage2(i)->isHidden());
}

TEST_F(TechTreeTest, ItemsStandAtTheirPlacesWithTheirTooltipsFramesAndStyles)
{
    struct Row {
        int screen, index;
        const char* tooltip;
        int left, top, width, height;
        QRgb colour;
        Qt::PenStyle style;
    };
    // Tooltips are compared letter for letter, with odd spellings, double blanks and uneven
    // brackets as they stand. Changing one here needs the same change in the design data.
    const Row rows[] = {
        {1, 20, "Towncenter  (Tech)", 1080, 120, 750, 750, 0xFF0000, Qt::SolidLine},
        {1, 21, "Barracks (Tech)", 4680, 120, 765, 750, 0xFF0000, Qt::SolidLine},
        {1, 7, "Slinger (RoR)", 4680, 1440, 750, 750, 0xFFFFFF, Qt::DotLine},
        {1, 10, "Stone Thrower", 4200, 2760, 750, 750, 0x0000FF, Qt::SolidLine},
        {1, 35, "Legion (Upgrade)", 5520, 6360, 750, 750, 0x0000FF, Qt::DotLine},
        {2, 4, "Academy", 4440, 3000, 750, 750, 0xFF0000, Qt::DotLine},
        {2, 5, "", 10080, 5400, 750, 750, 0xC0C000, Qt::SolidLine},
        {2, 100, "Tool Working (Research)", 6720, 1800, 750, 750, 0xFFFF00, Qt::SolidLine},
        {2, 106, "Bronze Shield Research)", 8400, 3000, 750, 750, 0xFFFF00, Qt::SolidLine},
        {2, 111, "Iron Shield (Upgrade)", 8400, 4200, 735, 705, 0xFFFF00, Qt::DotLine},
        {3, 3, "House (Non-Tech)", 2760, 600, 750, 750, 0xC0C000, Qt::SolidLine},
        {3, 5, "Governement Center (Tech)", 7080, 4200, 750, 750, 0xFF0000, Qt::SolidLine},
        {3, 105, "The Wheel (Research)", 2760, 4200, 750, 750, 0xFFFF00, Qt::DotLine},
        {3, 107, "Craftmanship (Upgrade)", 1080, 6360, 750, 750, 0xFFFF00, Qt::DotLine},
        {3, 108, "Siegecraft (Upgrade)", 1920, 6360, 750, 735, 0xFFFF00, Qt::DotLine},
        {3, 112, "Writing (Research)", 8040, 5160, 750, 750, 0xFFFF00, Qt::SolidLine},
        {4, 10, "Fishing boat", 7440, 480, 750, 750, 0x0000FF, Qt::SolidLine},
        {4, 20, "Juggernaught (Upgrade)", 10080, 6120, 735, 750, 0x0000FF, Qt::DotLine},
        {4, 50, "Small wall  (Non-Tech, Research)", 5760, 1680, 750, 750, 0xC0C000, Qt::SolidLine},
        {4, 52, "Fortification  (Non-Tech, Upgrade)", 5760, 5280, 750, 750, 0xC0C000, Qt::DotLine},
        {4, 106, "Fanactism (Research)", 4320, 5280, 750, 750, 0xFFFF00, Qt::DotLine},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.screen << ":" << r.index);
        TreeControls& c = treeScreen(r.screen).ui();
        ImageBox* image = c.InfImage(r.index);
        EXPECT_EQ(image->toolTip(), QString::fromLatin1(r.tooltip));
        EXPECT_EQ(QRect(leftOf(image), topOf(image), widthOf(image), heightOf(image)),
                  QRect(r.left, r.top, r.width, r.height));
        // rgb() carries the alpha value in its top byte; the mask removes it so that the plain
        // colour can be compared.
        EXPECT_EQ(c.Shape1(r.index)->borderColor().rgb() & 0xFFFFFF, r.colour);
        EXPECT_EQ(c.Shape1(r.index)->borderStyle(), r.style);
    }
}

TEST_F(TechTreeTest, AThinDottedFrameIsPlainlyBrokenAFullOneWhole)
{
    // The top edge of a frame as drawn: for each pixel, whether the frame lights it.
    auto topEdge = [](ShapeControl* shape, int row) {
        // The shape is drawn on a transparent image, so any opaque pixel was painted by the shape
        // itself.
        QImage drawn(shape->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // Empty render flags leave out the window background, which the default flags would paint.
        // With it the gaps between the dashes could no longer be told from the line by their
        // alpha.
        shape->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        std::vector<bool> lit;
        // Takes a pixel as lit only if it is more than half opaque, so faint smoothing at the end
        // of a dash counts as gap.
        for (int x = 0; x < drawn.width(); ++x)
            lit.push_back(qAlpha(drawn.pixel(x, row)) > 128);
        return lit;
    };
    ShapeControl* shape = treeScreen(3).ui().Shape1(114);  // Engineering, dotted
    ASSERT_EQ(shape->borderStyle(), Qt::DotLine);

    shape->setBorderWidth(1);
    const std::vector<bool> thin = topEdge(shape, 0);
    // The two bounds below keep the lit share between a quarter and a half of the edge: on an edge
    // of 50 pixels, from 13 to 25 lit ones.
    const auto litCount = std::count(thin.begin(), thin.end(), true);
    EXPECT_LE(litCount * 2, qsizetype(thin.size()));  // at most half of it lit
    EXPECT_GE(litCount * 4, qsizetype(thin.size()));  // and plainly there
    // Dashes and the gaps between them are at least two pixels long each:
    // single dots run together into a faint line.
    std::vector<int> runs;  // alternating lengths, from the first dash
    // Turns the edge into run lengths. Pixels before the first dash are skipped, so even places in
    // runs are dashes and odd ones gaps: dark, lit, lit, dark, dark, lit, lit becomes 2, 2, 2.
    for (std::size_t x = 0; x < thin.size(); ++x) {
        if (runs.empty() && !thin[x])
            continue;
        // Once runs has an entry an earlier pixel has been seen, so x is at least 1 here and x - 1
        // stays inside the vector.
        if (runs.empty() || thin[x] != thin[x - 1])
            runs.push_back(0);
        ++runs.back();
    }
    // Runs start with a dash and alternate, so an even number of them means that the last is a
    // gap. It may be cut short by the end of the edge and is not judged.
    if (!runs.empty() && runs.size() % 2 == 0)
        runs.pop_back();  // the edge may end in a gap
    // Five runs are three dashes with two gaps between them, the least that shows a repeating
    // pattern.
    ASSERT_GE(runs.size(), 5u);
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)  // the last dash may be cut by the corner
        EXPECT_GE(runs[i], 2) << (i % 2 == 0 ? "dash " : "gap ") << i / 2;

    shape->setBorderWidth(2);
    // At width 2 the top edge covers pixel rows 0 and 1. Both must be lit from end to end,
    // although the border style of this shape is still the dotted one.
    for (int row : {0, 1}) {
        const std::vector<bool> full = topEdge(shape, row);
        EXPECT_EQ(std::count(full.begin(), full.end(), true), qsizetype(full.size())) << row;
    }
}

TEST_F(TechTreeTest, AgeColumnAndBandLines)
{
    struct Row {
        int screen;
        int ageTops[4];
        int lineRight;
        int lineTops[4];
    };
    const Row rows[] = {
        {1, {120, 1440, 2760, 5160}, 6240, {1080, 2520, 4920, 7200}},
        {2, {480, 1800, 3000, 4200}, 10800, {1560, 2760, 3960, 6240}},
        {3, {600, 1800, 4200, 6360}, 9600, {1560, 3960, 6120, 7200}},
        {4, {480, 1680, 2880, 5280}, 10800, {1440, 2640, 5040, 6960}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen);
        TreeControls& c = treeScreen(r.screen).ui();
        // The column is the same 8055 high on each screen. That is more than the tallest of them,
        // 7965, so it reaches the lower edge everywhere and is cut off by the window.
        EXPECT_EQ(QRect(leftOf(c.Picture1), topOf(c.Picture1), widthOf(c.Picture1), heightOf(c.Picture1)),
                  QRect(0, 0, 975, 8055));
        for (int i = 0; i < 4; ++i) {
            ImageBox* age = c.AgeImage(i);
            // The age pictures are children of the column, so their positions count from its
            // corner. As the column stands at 0,0, the numbers are the same as in the window.
            EXPECT_EQ(age->parentWidget(), c.Picture1);
            EXPECT_EQ(QRect(leftOf(age), topOf(age), widthOf(age), heightOf(age)), QRect(120, r.ageTops[i], 750, 750));
            EXPECT_EQ(c.Shape2(i)->borderWidth(), 2);
            // Both ends have the same height, so each line is level. It starts at 1080, to the
            // right of the column that ends at 975.
            EXPECT_EQ(c.Line1(i)->ends(), QLine(1080, r.lineTops[i], r.lineRight, r.lineTops[i]));
        }
        // The design tooltips, lengthened once by the load step.
        EXPECT_EQ(c.AgeImage(0)->toolTip(), QStringLiteral("Stone Age  (Advance to Tool Age cost 500F)"));
        EXPECT_EQ(c.AgeImage(1)->toolTip(), QStringLiteral("Tool Age  (Advance to Bronze Age cost 800F)"));
        EXPECT_EQ(c.AgeImage(2)->toolTip(), QStringLiteral("Bronze Age  (Advance to Iron Age cost 1000F and 800G)"));
        EXPECT_EQ(c.AgeImage(3)->toolTip(), QStringLiteral("Iron Age"));
    }
    form<FullTechTree>().Unload();
    // After the unload the screen is built again, so the longer text has to be made from the
    // design tooltip once more. If the load step worked on its own earlier result, the addition
    // would appear twice.
    EXPECT_EQ(form<FullTechTree>().ui().AgeImage(0)->toolTip(), QStringLiteral("Stone Age  (Advance to Tool Age cost 500F)"));
}

TEST_F(TechTreeTest, LoadCopiesTheMainBackgroundAndAppliesTheCursorRule)
{
    for (bool multiple : {true, false}) {
        SCOPED_TRACE(multiple);
        // The setting is changed before the screens are loaded, because it is the loading that
        // reads it.
        setMultipleCursors(multiple);
        form<OpstartForm>().Show();
        for (int s = 1; s <= kTreeScreens; ++s) {
            TreeScreen& t = treeScreen(s);
            TreeControls& c = t.ui();
            EXPECT_EQ(t.picture().cacheKey(), mainScreenPicture().cacheKey());
            std::vector<QWidget*> buttons{c.Command1};
            if (c.PrevScreenCommand)
                buttons.push_back(c.PrevScreenCommand);
            if (c.NextScreenCommand)
                buttons.push_back(c.NextScreenCommand);
            for (QWidget* b : buttons) {
                // With several cursors in use each button must carry the very cursor of the About
                // button, which the cache key of its pixmap proves. Otherwise the plain arrow is
                // enough.
                if (multiple)
                    EXPECT_EQ(b->cursor().pixmap().cacheKey(), aboutButtonCursor().pixmap().cacheKey());
                else
                    EXPECT_TRUE(showsArrow(b));
            }
            EXPECT_EQ(showsArrow(t.window()), !multiple);
            // The array's lower bound is asked for instead of assuming an index, since the item
            // numbers have gaps.
            EXPECT_EQ(showsArrow(c.InfImage(c.InfImage.lbound())), !multiple);
            EXPECT_EQ(showsArrow(c.AgeImage(3)), !multiple);
            // Unloading makes the second pass load the screen anew under the other setting; a
            // screen left loaded would keep the cursors of the first pass.
            t.Unload();
        }
    }
}

// --------------------------------------------------------------- connectors

namespace {

// Orders the ends so that x1 <= x2 and y1 <= y2: (5,9)-(5,2) becomes (5,2)-(5,9). For level and
// upright lines this is still the same line. A slanted one could turn into the other diagonal, but
// the network test demands straight segments.
QLine normalised(QLine l)
{
    return QLine(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2()), std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2()));
}

// Compares the spans of both lines in x and in y. For level and upright segments overlap in both
// means that they touch. Shared ends count: (0,10)-(100,10) meets (100,10)-(100,50). A line whose
// two ends are equal serves as a single point.
bool meet(QLine a, QLine b)
{
    a = normalised(a);
    b = normalised(b);
    return a.x1() <= b.x2() && b.x1() <= a.x2() && a.y1() <= b.y2() && b.y1() <= a.y2();
}

// Corners count as edge, points inside the frame do not. The rectangle has to be built from two
// corner points, so that right() and bottom() are the true edges; built from a width, QRect would
// put them one unit short.
bool onEdge(QPoint p, QRect r)  // r: left, top, right, bottom in twips
{
    const bool inX = p.x() >= r.left() && p.x() <= r.right();
    const bool inY = p.y() >= r.top() && p.y() <= r.bottom();
    return (inX && (p.y() == r.top() || p.y() == r.bottom())) || (inY && (p.x() == r.left() || p.x() == r.right()));
}

// All comparisons are strict, so a line that runs along an edge or ends on it does not cross. With
// a frame from 100 to 850, a level line from 850 to 1200 gives false, one from 840 gives true if
// its height lies inside the frame. A line that is not upright is taken as level.
bool crossesInterior(QLine s, QRect r)
{
    s = normalised(s);
    if (s.x1() == s.x2())
        return s.x1() > r.left() && s.x1() < r.right() && s.y1() < r.bottom() && s.y2() > r.top();
    return s.y1() > r.top() && s.y1() < r.bottom() && s.x1() < r.right() && s.x2() > r.left();
}

} // namespace

TEST_F(TechTreeTest, ConnectorsFormExactlyTheNetworksOfTheTree)
{
    // In networks a semicolon parts the groups and dashes part the item numbers of one group. Each
    // group is compared as a set, so its order has no meaning: "21-22-7" says that the three are
    // joined, not which one leads to which.
    struct Row {
        int screen;
        int segments;
        const char* networks;
    };
    const Row rows[] = {
        {1, 28, "20-21; 21-22-7; 21-30; 30-31; 31-32; 32-33; 33-34; 34-35; 22-0; 22-3-1-23-4-5; 1-2; 5-6; 23-10; "
                "23-13; 10-11; 11-12; 13-14"},
        {2, 38, "0-1-2; 1-3; 3-50; 3-51-6-52-4-53; 2-100-101-102-103-106; 100-104; 101-105; 102-107; 103-108; "
                "104-109; 105-110; 106-111; 107-112; 108-113; 111-8; 51-9; 52-54; 54-55; 53-7; 4-20; 20-21; 21-22"},
        {3, 35, "10-0; 0-1; 0-3; 1-2; 4-2; 2-5; 2-100-101-102-103-105; 100-104; 104-107; 101-108; 102-109; 103-106; "
                "106-110; 5-6; 5-111-7-112-113-114-115-116-117"},
        {4, 37, "0-1-3; 1-2; 1-50; 1-53; 10-3; 10-11; 3-12; 12-13; 3-14-16-7; 14-15; 16-17; 17-18; 18-19; 19-20; "
                "2-4; 4-9; 4-100-101-102-103-104-105-106; 50-51; 51-52; 53-54; 54-55; 55-56"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen);
        TreeControls& c = treeScreen(r.screen).ui();
        // Built from corner points, which keeps right() equal to left plus width. The connector
        // ends are compared with these edges exactly, in twips, so being one unit off would make
        // an end look loose.
        std::map<int, QRect> frames;
        for (const auto& [i, shape] : c.Shape1)
            frames[i] = QRect(QPoint(leftOf(shape), topOf(shape)), QPoint(leftOf(shape) + widthOf(shape), topOf(shape) + heightOf(shape)));

        std::vector<QLine> segs;
        for (const auto& [i, line] : c.VerbindLijnen)
            segs.push_back(line->ends());
        // Counts lines, not networks. One network can be made of several lines, so this number is
        // higher than that of the groups in the row.
        EXPECT_EQ(int(segs.size()), r.segments);

        // Straight, clear of every picture, and anchored at both ends.
        for (std::size_t k = 0; k < segs.size(); ++k) {
            const QLine s = segs[k];
            EXPECT_TRUE(s.x1() == s.x2() || s.y1() == s.y2()) << k;
            EXPECT_NE(s.p1(), s.p2()) << k;
            for (const auto& [i, f] : frames)
                EXPECT_FALSE(crossesInterior(s, f)) << "segment " << k << " crosses item " << i;
            // An end is held either by the edge of some item or by another connector. The end is
            // passed to meet as a line of no length. The segment itself is left out, since it
            // would always touch its own end.
            for (QPoint end : {s.p1(), s.p2()}) {
                bool anchored = std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return onEdge(end, f.second); });
                for (std::size_t o = 0; o < segs.size() && !anchored; ++o)
                    anchored = o != k && meet(QLine(end, end), segs[o]);
                EXPECT_TRUE(anchored) << "loose end of segment " << k;
            }
        }

        // Segments that meet form one network; each joins the items its ends touch.
        std::vector<int> group(segs.size());
        // Every segment starts as a group of its own, pointing to itself. Groups are then merged
        // through their roots, so touching is passed on: if a meets b and b meets c, all three
        // share one root even when a and c are far apart.
        for (std::size_t k = 0; k < segs.size(); ++k)
            group[k] = int(k);
        // The lambda has to be a std::function held by reference, because it calls itself. On the
        // way back it stores the root found, which shortens later searches.
        std::function<int(int)> root = [&](int k) { return group[k] == k ? k : group[k] = root(group[k]); };
        // Starting b after a visits each pair once. The roots are joined and not the segments
        // themselves, so that everything already merged with either one moves along.
        for (std::size_t a = 0; a < segs.size(); ++a)
            for (std::size_t b = a + 1; b < segs.size(); ++b)
                if (meet(segs[a], segs[b]))
                    group[root(int(a))] = root(int(b));
        // Collects, for each root, the items its segments touch. Only the ends are looked at, so a
        // line that passes along a frame does not join that item.
        std::map<int, std::set<int>> joined;
        for (std::size_t k = 0; k < segs.size(); ++k)
            for (QPoint end : {segs[k].p1(), segs[k].p2()})
                for (const auto& [i, f] : frames)
                    if (onEdge(end, f))
                        joined[root(int(k))].insert(i);
        // A multiset keeps equal groups apart, so two separate networks that join the same items
        // do not count as one.
        std::multiset<std::set<int>> found, expected;
        for (const auto& [g, items] : joined)
            found.insert(items);
        // Each group is turned into a set of numbers: "22-3-1-23-4-5" becomes {1, 3, 4, 5, 22,
        // 23}, the form in which the drawn networks were collected.
        for (const QString& network : QString::fromLatin1(r.networks).split(QStringLiteral("; "))) {
            std::set<int> items;
            for (const QString& i : network.split(u'-'))
                items.insert(i.toInt());
            expected.insert(items);
        }
        EXPECT_EQ(found, expected);
        std::set<int> roots;
        for (std::size_t k = 0; k < segs.size(); ++k)
            roots.insert(root(int(k)));
        // A network that touches no item has a root but no entry in joined. Comparing only the
        // found groups would overlook it; comparing the two counts does not.
        EXPECT_EQ(joined.size(), roots.size());  // no network joins nothing
    }
}

TEST_F(TechTreeTest, RenderedScreenShowsFramesConnectorsAndThinDottedFrames)
{
    form<OpstartForm>().Show();
    TreeScreen& t = treeScreen(4);
    t.Show();
    QImage before = t.window()->grab().toImage();
    auto at = [](const QImage& img, int x, int y) { return img.pixelColor(px(x), px(y)).rgb() & 0xFFFFFF; };
    // A connector between Dock and Trade boat, the Temple's red frame, the
    // Juggernaught's blue frame.
    EXPECT_EQ(at(before, 9600, 855), 0xFF0000u);
    // The Temple's frame runs from 2880 to 3630, so this looks at the middle of its left edge,
    // away from the corners.
    EXPECT_EQ(at(before, 2640, 3255), 0xFF0000u);
    EXPECT_EQ(before.pixelColor(px(10080) + 1, px(6495)).rgb() & 0xFFFFFF, 0x0000FFu);

    // Thinned for the Macedonians: the Temple's dotted frame leaves gaps.
    thinTreeFrames(QStringLiteral("Macedonian"));
    QImage after = t.window()->grab().toImage();
    // Walks down the left edge of the Temple's frame and sorts its pixels into red and not red. A
    // whole frame would leave other near zero, a missing one red; more than ten of both shows a
    // broken line.
    int red = 0, other = 0;
    for (int y = px(2880); y < px(3630); ++y)
        ((after.pixelColor(px(2640), y).rgb() & 0xFFFFFF) == 0xFF0000u ? red : other)++;
    EXPECT_GT(red, 10);
    EXPECT_GT(other, 10);
    // One pixel further in lay the second half of the full frame. After thinning it must no longer
    // be red, at any height, so one sample is enough.
    EXPECT_NE(after.pixelColor(px(2640) + 1, px(3100)).rgb() & 0xFFFFFF, 0xFF0000u);  // one pixel wide
}

// ------------------------------------------------------------------- clicks

TEST_F(TechTreeTest, ItemClickSetsHebbenCheckFromTheFrameThenOpensTheItem)
{
    QMenu menu;
    buildFullTechTreeMenu(&menu);
    // Loads the screens and makes their frames whole, so that what is thin afterwards comes from
    // the Greek entry alone.
    resetTreeFrames();
    entry(menu, "Greek")->trigger();
    EXPECT_EQ(welkeCiv(), QStringLiteral("Greek"));
    EXPECT_TRUE(form<FullTechTree>().visible());

    // Greek Hoplite is available, Greek Legion is not; a real click on the picture.
    ImageBox* hoplite = treeScreen(2).ui().InfImage(20);
    // The result rests on the width of the frame: Hoplite, 20 on screen 2, is not among the items
    // the Greeks lack and keeps a full frame, while Legion, 35 on screen 1, is thinned and gives
    // false.
    QTest::mouseClick(hoplite, Qt::LeftButton);
    EXPECT_TRUE(hebben());
    EXPECT_EQ(infoCaption(), QStringLiteral("Information on Hoplite"));
    EXPECT_TRUE(form<InfoForm>().visible());

    QTest::mouseClick(treeScreen(1).ui().InfImage(35), Qt::LeftButton);
    EXPECT_FALSE(hebben());
    EXPECT_EQ(infoCaption(), QStringLiteral("Information on Legion"));

    // Screen 3 holds two Town Centers; the Wonder has no tooltip.
    form<FullTechTree3>().InfImage_Click(6);
    EXPECT_TRUE(hebben());
    EXPECT_EQ(infoCaption(), QStringLiteral("Information on Towncenter"));
    form<FullTechTree3>().InfImage_Click(0);
    EXPECT_EQ(infoCaption(), QStringLiteral("Information on Towncenter"));
    form<FullTechTree2>().InfImage_Click(5);
    EXPECT_EQ(infoCaption(), QStringLiteral("Information on Wonder"));

    // An index outside the table does nothing.
    form<FullTechTree4>().InfImage_Click(105);  // Jihad, which the Greeks lack
    EXPECT_FALSE(hebben());
    // Index 8 lies in the gap between 7 and 9 of this screen. The caption must therefore still be
    // that of the click before it.
    form<FullTechTree4>().InfImage_Click(8);
    EXPECT_FALSE(hebben());
    EXPECT_EQ(infoCaption(), QStringLiteral("Information on Jihad"));
}

TEST_F(TechTreeTest, EveryItemOpensItsOwnSubject)
{
    // No civilization is chosen, so all frames have full width and every click has to tick
    // HebbenCheck. The subject is compared, not the tooltip, as the two can differ.
    for (int s = 1; s <= kTreeScreens; ++s)
        for (const TreeItem& item : treeScreenDesign(s).items) {
            treeScreen(s).InfImage_Click(item.index);
            EXPECT_EQ(infoCaption(), QStringLiteral("Information on ") + QString::fromLatin1(item.subject))
                << s << ":" << item.index;
            EXPECT_TRUE(hebben());
        }
    // The keys the item routines open, one of each kind.
    EXPECT_EQ(QString::fromLatin1(findTreeItem(2, 103)->subject), QStringLiteral("Leather Armor Archers"));
    // Subjects are keys, spelled as the design has them. Item 105 of screen 3 has the key "Wheel"
    // while its tooltip says "The Wheel (Research)".
    EXPECT_EQ(QString::fromLatin1(findTreeItem(3, 100)->subject), QStringLiteral("Wood Working"));
    EXPECT_EQ(QString::fromLatin1(findTreeItem(3, 105)->subject), QStringLiteral("Wheel"));
    EXPECT_EQ(QString::fromLatin1(findTreeItem(4, 101)->subject), QStringLiteral("Mysticim"));
}

TEST_F(TechTreeTest, AgeClickOpensTheAgeWhoseLayoutClearsHebbenCheck)
{
    // The click itself leaves HebbenCheck alone; the age layout unticks it.
    const char* ages[] = {"Stone Age", "Tool Age", "Bronze Age", "Iron Age"};
    for (int s = 1; s <= kTreeScreens; ++s)
        for (int i = 0; i < 4; ++i) {
            // Ticked anew before every click. The first age click unticks the box, and the later
            // ones would otherwise prove nothing.
            form<FullTechTree>().ui().HebbenCheck->setValue(true);
            QTest::mouseClick(treeScreen(s).ui().AgeImage(i), Qt::LeftButton);
            EXPECT_EQ(infoCaption(), QStringLiteral("Information on ") + QLatin1String(ages[i]));
            EXPECT_FALSE(hebben());
        }
}

TEST_F(TechTreeTest, PicturesForTheInformationWindowAreTheControlsOwn)
{
    EXPECT_FALSE(form<FullTechTree3>().isLoaded());
    // Asking for a picture has to load the screen it stands on without showing it, since the
    // information window can need one before the player has opened that screen.
    const QPixmap farm = treeItemPicture(3, 4);
    EXPECT_TRUE(form<FullTechTree3>().isLoaded());
    EXPECT_FALSE(form<FullTechTree3>().visible());
    EXPECT_EQ(farm.cacheKey(), form<FullTechTree3>().ui().InfImage(4)->picture().cacheKey());
    // Tells two items of one screen apart, so a function that ignored the index and returned a
    // fixed picture would not pass.
    EXPECT_NE(farm.cacheKey(), treeItemPicture(3, 2).cacheKey());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(agePicture(i).cacheKey(), form<FullTechTree>().ui().AgeImage2(i)->picture().cacheKey());
    EXPECT_NE(agePicture(0).cacheKey(), agePicture(1).cacheKey());
}

// ------------------------------------------------------------------- paging

TEST_F(TechTreeTest, NextAndPreviousPageThroughTheScreens)
{
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    form<FullTechTree>().Show();
    form<FullTechTree>().NextScreenCommand_Click();
    // Going forward from screen 1 minimises the main screen too, not just the screen being left.
    EXPECT_EQ(main.windowState(), WindowState::Minimized);
    EXPECT_EQ(form<FullTechTree>().windowState(), WindowState::Minimized);
    EXPECT_TRUE(form<FullTechTree2>().visible());
    EXPECT_EQ(form<FullTechTree2>().windowState(), WindowState::Normal);

    form<FullTechTree2>().NextScreenCommand_Click();
    form<FullTechTree3>().NextScreenCommand_Click();
    EXPECT_EQ(form<FullTechTree3>().windowState(), WindowState::Minimized);
    EXPECT_TRUE(form<FullTechTree4>().visible());
    EXPECT_EQ(form<FullTechTree4>().windowState(), WindowState::Normal);

    // Going back minimises the screen left and restores the one before it, which was minimised and
    // not unloaded on the way forward. The main screen stays minimised.
    form<FullTechTree4>().PrevScreenCommand_Click();
    EXPECT_EQ(form<FullTechTree4>().windowState(), WindowState::Minimized);
    EXPECT_TRUE(form<FullTechTree3>().visible());
    EXPECT_EQ(form<FullTechTree3>().windowState(), WindowState::Normal);
    EXPECT_EQ(main.windowState(), WindowState::Minimized);

    // A previous screen closed meanwhile comes back visible, not hidden.
    form<FullTechTree2>().window()->close();
    EXPECT_FALSE(form<FullTechTree2>().isLoaded());
    form<FullTechTree3>().PrevScreenCommand_Click();
    EXPECT_TRUE(form<FullTechTree2>().visible());
    EXPECT_EQ(form<FullTechTree2>().windowState(), WindowState::Normal);
    EXPECT_EQ(form<FullTechTree3>().windowState(), WindowState::Minimized);
    // Screen 2 was closed while the main screen was minimised. That is not the same as hidden, so
    // the program goes on.
    EXPECT_FALSE(programEnded());
}

TEST_F(TechTreeTest, ReturnClosesTheTreeAndItsHelpersAndRestoresTheMainScreen)
{
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    QMenu menu;
    buildFullTechTreeMenu(&menu);
    resetTreeFrames();
    entry(menu, "Persian")->trigger();
    // Persians have this item, so the click ticks HebbenCheck. Together with the civilization's
    // name and the thin frames it gives Return something to clear.
    form<FullTechTree2>().InfImage_Click(100);
    EXPECT_TRUE(hebben());
    form<FullTechTree>().NextScreenCommand_Click();
    form<GatheringRatesForm>().Show();
    form<ResourcesForm>().Show();

    // Return is pressed on screen 2 while the others are loaded as well, so closing has to reach
    // beyond the screen whose button was used.
    form<FullTechTree2>().Command1_Click();
    for (int s = 1; s <= kTreeScreens; ++s)
        EXPECT_FALSE(treeScreen(s).isLoaded()) << s;
    EXPECT_FALSE(form<GatheringRatesForm>().isLoaded());
    EXPECT_FALSE(form<ResourcesForm>().isLoaded());
    EXPECT_EQ(main.windowState(), WindowState::Normal);
    EXPECT_FALSE(programEnded());

    // The screens come back in their design state.
    EXPECT_TRUE(welkeCiv().isEmpty());
    // This state lives in the controls themselves, and unloading is what clears it. Screen 2 had
    // thin frames for the Persians, such as 4 and 20, and has none when it loads again.
    EXPECT_FALSE(hebben());
    EXPECT_TRUE(thinFrames(2).empty());
}

TEST_F(TechTreeTest, WithTheMainScreenHiddenClosingAScreenEndsTheProgram)
{
    // Quick start: Return ends the program when the first screen closes.
    form<FullTechTree>().Show();
    // Loaded but not shown, as a second screen that Return would have to close. It is still loaded
    // at the end, so the program ends at the first closing and the rest are not worked through.
    form<FullTechTree2>().Load();
    form<FullTechTree>().Command1_Click();
    EXPECT_TRUE(programEnded());
    EXPECT_TRUE(form<FullTechTree2>().isLoaded());
}

TEST_F(TechTreeTest, ClosingAScreenFollowsTheExitRule)
{
    form<OpstartForm>().Show();
    form<FullTechTree3>().Show();
    form<FullTechTree3>().window()->close();
    EXPECT_FALSE(form<FullTechTree3>().isLoaded());
    EXPECT_FALSE(programEnded());

    // The same action is tried again with one thing changed: the main screen is now hidden instead
    // of visible, and this alone turns closing a screen into the end of the program.
    form<OpstartForm>().Hide();
    form<FullTechTree4>().Show();
    form<FullTechTree4>().window()->close();
    EXPECT_TRUE(programEnded());
}

// --------------------------------------------------------------------- menu

TEST_F(TechTreeTest, MenuHoldsGaiaAndTheSixteenCivilizationsInOrder)
{
    QMenu menu;
    buildFullTechTreeMenu(&menu);
    EXPECT_EQ(menu.title(), QStringLiteral("Full Tech Tree"));
    QStringList shown;
    // Text and object name are put into one string, so a single comparison covers wording, order
    // and the names by which entries are found. Separators show as "-" with their own names, and
    // their places are checked too.
    for (QAction* a : menu.actions())
        shown << (a->isSeparator() ? QStringLiteral("-") : a->text()) + u'=' + a->objectName();
    EXPECT_EQ(shown.join(u','),
              QStringLiteral("Gaia=General,-=OpenLijn2,Ancient Choson=Choson,Assyrian=Assyrian,Babylonian=Babylonian,"
                             "Egyptian=Egyptian,Greek=Greek,Hittite=Hittite,Minoan=Minoan,Persian=Persian,"
                             "Phoenician=Phoenician,Shang=Shang,Sumerian=Sumerian,Yamato=Yamato,-=Openlijn1,"
                             "Carthaginian=Carthaginian,Macedonian=Macedonian,Palmyran=Palmyran,Roman=Roman"));
}

TEST_F(TechTreeTest, EachCivilizationThinsExactlyTheItemsItLacks)
{
    // As the lists give them: screen, index and name of every missing item.
    struct Row {
        // The object name of the menu entry. It is not always what ends up in WelkeCiv: "General"
        // leads to "Gaia".
        const char* entry;
        const char* welkeCiv;
        // Stated apart from the list, so that an item lost from or doubled in the long text below
        // shows up as a wrong number.
        int count;
        const char* lacks;
    };
    const Row rows[] = {
        {"Assyrian", "Assyrian", 24, "screen 1: 1 Improved Bowman, 2 Composite Bowman, 4 Elephant Archer, 6 Heavy Horse Archer, 7 Slinger; screen 2: 7 Armored Elephant, 8 Tower Shield, 9 Scythe Chariot, 21 Phalanx, 22 Centurion, 53 War Elephant, 106 Bronze Shield, 110 Chain Mail Infantry, 111 Iron Shield, 112 Chain Mail Cavalry, 113 Chain Mail Archer; screen 3: 111 Nobility, 113 Architecture, 114 Engineering, 115 Aristocracy, 116 Alchemy; screen 4: 15 Heavy transport, 19 Catapult Trireme, 20 Juggernaught"},
        {"Babylonian", "Babylonian", 20, "screen 1: 4 Elephant Archer, 6 Heavy Horse Archer, 13 Ballista, 14 Helepolis; screen 2: 7 Armored Elephant, 8 Tower Shield, 21 Phalanx, 22 Centurion, 53 War Elephant, 54 Heavy Cavalry, 55 Cataphract, 109 Metallurgy, 110 Chain Mail Infantry, 111 Iron Shield, 112 Chain Mail Cavalry, 113 Chain Mail Archer; screen 4: 15 Heavy transport, 18 Trireme, 19 Catapult Trireme, 20 Juggernaught"},
        {"Carthaginian", "Carthaginian", 19, "screen 1: 2 Composite Bowman, 3 Chariot Archer, 6 Heavy Horse Archer, 13 Ballista, 14 Helepolis, 35 Legion; screen 2: 9 Scythe Chariot, 51 Chariot, 55 Cataphract, 109 Metallurgy, 110 Chain Mail Infantry, 112 Chain Mail Cavalry, 113 Chain Mail Archer; screen 3: 108 Siegecraft; screen 4: 19 Catapult Trireme, 20 Juggernaught, 52 Fortification, 102 Astrology, 106 Fanaticism"},
        {"Choson", "Choson", 26, "screen 1: 2 Composite Bowman, 3 Chariot Archer, 4 Elephant Archer, 6 Heavy Horse Archer, 11 Catapult, 12 Heavy Catapult; screen 2: 6 Camel Rider, 7 Armored Elephant, 8 Tower Shield, 9 Scythe Chariot, 21 Phalanx, 22 Centurion, 51 Chariot, 53 War Elephant, 110 Chain Mail Infantry, 111 Iron Shield, 112 Chain Mail Cavalry, 113 Chain Mail Archer; screen 3: 111 Nobility, 114 Engineering, 115 Aristocracy, 116 Alchemy; screen 4: 7 Fire Galley, 15 Heavy transport, 19 Catapult Trireme, 20 Juggernaught"},
        {"Egyptian", "Egyptian", 19, "screen 1: 5 Horse Archer, 6 Heavy Horse Archer, 11 Catapult, 12 Heavy Catapult, 13 Ballista, 14 Helepolis, 33 Broad Swordsman, 34 Long Swordsman, 35 Legion; screen 2: 8 Tower Shield, 21 Phalanx, 22 Centurion, 52 Cavalry, 53 War Elephant, 106 Bronze Shield, 111 Iron Shield; screen 3: 108 Siegecraft, 109 Coinage; screen 4: 7 Fire Galley"},
        {"Greek", "Greek", 20, "screen 1: 1 Improved Bowman, 2 Composite Bowman, 3 Chariot Archer, 4 Elephant Archer, 5 Horse Archer, 6 Heavy Horse Archer, 33 Broad Swordsman, 34 Long Swordsman, 35 Legion; screen 2: 6 Camel Rider, 7 Armored Elephant, 9 Scythe Chariot, 51 Chariot, 53 War Elephant, 55 Cataphract, 109 Metallurgy; screen 4: 5 Martyrdom, 7 Fire Galley, 103 Monotheism, 105 Jihad"},
        {"Hittite", "Hittite", 22, "screen 1: 1 Improved Bowman, 2 Composite Bowman, 7 Slinger, 13 Ballista, 14 Helepolis, 34 Long Swordsman, 35 Legion; screen 2: 54 Heavy Cavalry, 55 Cataphract; screen 4: 5 Martyrdom, 6 Medicine, 11 Fishing ship, 15 Heavy transport, 18 Trireme, 19 Catapult Trireme, 20 Juggernaught, 100 Polytheism, 101 Mysticim, 103 Monotheism, 104 Afterlife, 105 Jihad, 106 Fanaticism"},
        {"Macedonian", "Macedonian", 29, "screen 1: 3 Chariot Archer, 4 Elephant Archer, 11 Catapult, 12 Heavy Catapult, 14 Helepolis, 34 Long Swordsman, 35 Legion; screen 2: 6 Camel Rider, 9 Scythe Chariot, 51 Chariot; screen 3: 105 Wheel, 107 Craftsmanship, 108 Siegecraft, 111 Nobility, 114 Engineering; screen 4: 4 Temple, 5 Martyrdom, 6 Medicine, 7 Fire Galley, 9 Priest, 20 Juggernaught, 52 Fortification, 100 Polytheism, 101 Mysticim, 102 Astrology, 103 Monotheism, 104 Afterlife, 105 Jihad, 106 Fanaticism"},
        {"Minoan", "Minoan", 22, "screen 1: 3 Chariot Archer, 4 Elephant Archer, 5 Horse Archer, 6 Heavy Horse Archer, 35 Legion; screen 2: 7 Armored Elephant, 9 Scythe Chariot, 51 Chariot, 53 War Elephant, 54 Heavy Cavalry, 55 Cataphract; screen 4: 5 Martyrdom, 7 Fire Galley, 52 Fortification, 55 Guard tower, 56 Ballista tower, 101 Mysticim, 102 Astrology, 103 Monotheism, 104 Afterlife, 105 Jihad, 106 Fanaticism"},
        {"Palmyran", "Palmyran", 26, "screen 1: 4 Elephant Archer, 14 Helepolis, 34 Long Swordsman, 35 Legion; screen 2: 8 Tower Shield, 22 Centurion, 55 Cataphract, 109 Metallurgy; screen 3: 7 Logistics, 106 Plow, 107 Craftsmanship, 109 Coinage, 110 Irrigation, 114 Engineering, 115 Aristocracy; screen 4: 5 Martyrdom, 6 Medicine, 15 Heavy transport, 19 Catapult Trireme, 20 Juggernaught, 52 Fortification, 55 Guard tower, 56 Ballista tower, 100 Polytheism, 101 Mysticim, 103 Monotheism"},
        {"Persian", "Persian", 21, "screen 1: 3 Chariot Archer, 12 Heavy Catapult, 13 Ballista, 14 Helepolis; screen 2: 4 Academy, 9 Scythe Chariot, 20 Hoplite, 21 Phalanx, 22 Centurion, 51 Chariot; screen 3: 104 Artisanship, 105 Wheel, 106 Plow, 107 Craftsmanship, 108 Siegecraft, 109 Coinage, 110 Irrigation, 115 Aristocracy, 117 Ballistics; screen 4: 7 Fire Galley, 56 Ballista tower"},
        {"Phoenician", "Phoenician", 15, "screen 1: 5 Horse Archer, 6 Heavy Horse Archer, 11 Catapult, 12 Heavy Catapult, 13 Ballista, 14 Helepolis; screen 2: 54 Heavy Cavalry, 55 Cataphract, 109 Metallurgy, 110 Chain Mail Infantry, 112 Chain Mail Cavalry, 113 Chain Mail Archer; screen 3: 108 Siegecraft, 113 Architecture; screen 4: 7 Fire Galley"},
        {"Roman", "Roman", 17, "screen 1: 2 Composite Bowman, 3 Chariot Archer, 4 Elephant Archer, 5 Horse Archer, 6 Heavy Horse Archer; screen 2: 6 Camel Rider, 7 Armored Elephant, 53 War Elephant, 54 Heavy Cavalry, 55 Cataphract; screen 3: 110 Irrigation, 116 Alchemy; screen 4: 7 Fire Galley, 55 Guard tower, 56 Ballista tower, 102 Astrology, 104 Afterlife"},
        {"Shang", "Shang", 19, "screen 1: 4 Elephant Archer, 12 Heavy Catapult, 34 Long Swordsman, 35 Legion; screen 2: 7 Armored Elephant, 21 Phalanx, 22 Centurion, 53 War Elephant; screen 3: 108 Siegecraft, 109 Coinage, 114 Engineering, 115 Aristocracy, 116 Alchemy, 117 Ballistics; screen 4: 15 Heavy transport, 18 Trireme, 19 Catapult Trireme, 20 Juggernaught, 56 Ballista tower"},
        {"Sumerian", "Sumerian", 23, "screen 1: 1 Improved Bowman, 2 Composite Bowman, 4 Elephant Archer, 13 Ballista, 14 Helepolis, 35 Legion; screen 2: 7 Armored Elephant, 8 Tower Shield, 52 Cavalry, 54 Heavy Cavalry, 55 Cataphract, 109 Metallurgy, 111 Iron Shield; screen 3: 107 Craftsmanship, 109 Coinage; screen 4: 15 Heavy transport, 19 Catapult Trireme, 20 Juggernaught, 102 Astrology, 103 Monotheism, 104 Afterlife, 105 Jihad, 106 Fanaticism"},
        {"Yamato", "Yamato", 26, "screen 1: 3 Chariot Archer, 4 Elephant Archer, 11 Catapult, 12 Heavy Catapult, 13 Ballista, 14 Helepolis, 33 Broad Swordsman, 34 Long Swordsman, 35 Legion; screen 2: 6 Camel Rider, 7 Armored Elephant, 8 Tower Shield, 9 Scythe Chariot, 51 Chariot, 53 War Elephant; screen 4: 5 Martyrdom, 6 Medicine, 7 Fire Galley, 52 Fortification, 55 Guard tower, 56 Ballista tower, 101 Mysticim, 102 Astrology, 103 Monotheism, 105 Jihad, 106 Fanaticism"},
        {"General", "Gaia", 0, ""},
    };
    QMenu menu;
    buildFullTechTreeMenu(&menu);
    // Splits "12 Heavy Catapult" into the index 12 and the rest as the name. Names with blanks
    // stay whole, because only the first blank after the digits divides.
    const QRegularExpression item(QStringLiteral("^(\\d+) (.+)$"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        std::map<int, std::vector<int>> expected;
        // The Gaia row has an empty list. Skipping empty parts leaves expected without entries, so
        // no item is looked up and every frame has to stay whole.
        for (const QString& screenPart : QString::fromLatin1(r.lacks).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            // Fixed places in "screen 1: 1 Improved Bowman": the digit stands at 7 and the items
            // start at 10. This holds for one-digit screen numbers with one blank after the colon.
            const int screen = screenPart.mid(7, 1).toInt();
            for (const QString& text : screenPart.mid(10).split(QStringLiteral(", "))) {
                const auto m = item.match(text);
                ASSERT_TRUE(m.hasMatch()) << text.toStdString();
                const int index = m.captured(1).toInt();
                const TreeItem* it = findTreeItem(screen, index);
                ASSERT_NE(it, nullptr) << text.toStdString();
                // The listed name is the item's, by its tooltip or its subject.
                const QString name = m.captured(2);
                // Cuts the tooltip at the first " (" and trims it, since some have two blanks
                // there: "Small wall  (Non-Tech, Research)" becomes "Small wall".
                const QString tip = QString::fromLatin1(it->tooltip).section(QStringLiteral(" ("), 0, 0).trimmed();
                // Either name will do. "Wheel" does not match the tooltip "The Wheel" but does
                // match the item's subject. The check keeps a mistyped index from passing under
                // the name of another item.
                EXPECT_TRUE(name.compare(tip, Qt::CaseInsensitive) == 0 ||
                            name.compare(QLatin1String(it->subject), Qt::CaseInsensitive) == 0)
                    << text.toStdString();
                expected[screen].push_back(index);
            }
        }

        // The button makes all frames whole before a civilization is chosen. Without it the thin
        // frames of the previous row would remain and be counted for this one. The menu is then
        // hidden, and the entry triggered directly.
        FullTechTreeC_Click(&menu);
        menu.hide();
        for (int s = 1; s <= kTreeScreens; ++s)
            EXPECT_TRUE(thinFrames(s).empty());
        entry(menu, r.entry)->trigger();

        int count = 0;
        for (int s = 1; s <= kTreeScreens; ++s) {
            // Indexing the map creates an empty list for a screen the row does not mention, so
            // such a screen is held to have no thin frame at all.
            std::vector<int> want = expected[s];
            // Sorted because the thin frames are expected in ascending order; the comparison of
            // two vectors depends on order.
            std::sort(want.begin(), want.end());
            EXPECT_EQ(thinFrames(s), want) << "screen " << s;
            count += int(want.size());
        }
        EXPECT_EQ(count, r.count);
        // The Wonder is in none of the lists, so its frame has to stay full for every
        // civilization.
        EXPECT_EQ(treeScreen(2).frameWidth(5), 2);  // the Wonder
        EXPECT_EQ(welkeCiv(), QString::fromLatin1(r.welkeCiv));
        EXPECT_TRUE(form<FullTechTree>().visible());
        // Marking has to load the other screens to change their frames, but only screen 1 may
        // appear.
        for (int s = 2; s <= kTreeScreens; ++s)
            EXPECT_FALSE(treeScreen(s).visible());
    }
}

TEST_F(TechTreeTest, ButtonResetsEveryFrameAndADismissedMenuKeepsWelkeCiv)
{
    QMenu menu;
    buildFullTechTreeMenu(&menu);
    FullTechTreeC_Click(&menu);
    // The button loads every screen hidden to reset it.
    for (int s = 1; s <= kTreeScreens; ++s) {
        EXPECT_TRUE(treeScreen(s).isLoaded());
        EXPECT_FALSE(treeScreen(s).visible());
    }
    menu.hide();
    entry(menu, "Roman")->trigger();
    // Item 2 of screen 1 is the Composite Bowman, which the Romans lack. It is the same item that
    // is clicked further down, once the frames are whole again.
    EXPECT_EQ(treeScreen(1).frameWidth(2), 1);

    FullTechTreeC_Click(&menu);
    menu.hide();
    EXPECT_EQ(welkeCiv(), QStringLiteral("Roman"));
    for (int s = 1; s <= kTreeScreens; ++s)
        EXPECT_TRUE(thinFrames(s).empty());
    // WelkeCiv still says Roman, yet the click ticks HebbenCheck. Availability is read from the
    // width of the frame and not worked out from the civilization's name.
    form<FullTechTree>().InfImage_Click(2);
    EXPECT_TRUE(hebben());

    // Gaia after a civilization leaves no thin frame.
    entry(menu, "Macedonian")->trigger();
    // The Macedonians have the longest list, 29 items spread over all four screens, so a frame
    // that is not reset would be noticed on any of them.
    FullTechTreeC_Click(&menu);
    menu.hide();
    entry(menu, "General")->trigger();
    EXPECT_EQ(welkeCiv(), QStringLiteral("Gaia"));
    for (int s = 1; s <= kTreeScreens; ++s)
        EXPECT_TRUE(thinFrames(s).empty());
}

TEST_F(TechTreeTest, MarkingChangesOpenScreensInPlaceAndShowsScreenOne)
{
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    form<FullTechTree3>().Show();
    // Minimised by hand, so that the check after the choice can show that marking leaves the main
    // screen's state alone.
    main.setWindowState(WindowState::Minimized);
    QMenu menu;
    buildFullTechTreeMenu(&menu);
    FullTechTreeC_Click(&menu);
    menu.hide();
    entry(menu, "Shang")->trigger();
    // These are the Shang items listed for screen 3. The screen was open before the choice and has
    // to change in place, without being hidden, minimised or loaded anew.
    EXPECT_EQ(thinFrames(3), (std::vector<int>{108, 109, 114, 115, 116, 117}));
    EXPECT_TRUE(form<FullTechTree3>().visible());
    EXPECT_EQ(form<FullTechTree3>().windowState(), WindowState::Normal);
    EXPECT_TRUE(form<FullTechTree>().visible());
    EXPECT_EQ(main.windowState(), WindowState::Minimized);

    // After Return the screens load again hidden and only screen 1 shows.
    form<FullTechTree>().Command1_Click();
    FullTechTreeC_Click(&menu);
    menu.hide();
    entry(menu, "Choson")->trigger();
    EXPECT_EQ(welkeCiv(), QStringLiteral("Choson"));
    // Differs from the Shang list in both directions: 111 is thin now, while 108, 109 and 117 are
    // whole again. Neither civilization's marks may be carried into the other's.
    EXPECT_EQ(thinFrames(3), (std::vector<int>{111, 114, 115, 116}));
    EXPECT_TRUE(form<FullTechTree>().visible());
    for (int s = 2; s <= kTreeScreens; ++s)
        EXPECT_FALSE(treeScreen(s).visible());

    // RoR Review written over the marking leaves the frames as they are.
    form<FullTechTree>().ui().WelkeCiv->setCaption(QStringLiteral("RoR Review"));
    // Item 114 is still thin from the Choson choice. The click unticks HebbenCheck although
    // WelkeCiv now holds a text that names no civilization, so the caption plays no part in the
    // result.
    form<FullTechTree3>().InfImage_Click(114);
    EXPECT_FALSE(hebben());
    EXPECT_EQ(thinFrames(3), (std::vector<int>{111, 114, 115, 116}));
}

// The Rise of Rome overview: its list and what each entry opens (boxes,
// information windows on "RoR Review", map pictures centred over the window),
// the two clickable pictures, the texts we wrote for it.
#include "testsupport.h"

#include "app/opstartform.h"
#include "core/rortexts.h"
#include "core/textcodec.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/rorform.h"
#include "reference/fulltechtree.h"
#include "reference/infoform.h"
#include "runtime/buildingsform.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QDir>
#include <QTest>

using namespace tw;

namespace {

// Box texts break their lines with this pair. A lone carriage return or line feed is not a
// separator, so it stays inside a line, where the check on box lines finds it.
const QString kCrLf = QStringLiteral("\r\n");

// The helpers fetch a form anew by its type instead of keeping a reference. form<T>() hands out
// the same object until forms().destroyAll() is called, so a stored reference would not outlive
// that call, while these helpers do.
class RoRTest : public test::ProgramTest {
protected:
    RoRForm& ror() { return form<RoRForm>(); }
    RoRFormControls& c() { return ror().ui(); }
    Buildings& picture() { return form<Buildings>(); }
    // exists() is asked first because form<Buildings>() creates the window when there is none. The
    // question alone must not bring the picture window into being.
    bool pictureShown() { return forms().exists<Buildings>() && picture().visible(); }

    void open()
    {
        // The RoR window is shown second and so ends up as the active one. It has to be on show
        // before doubleClick(), which works from the place where the list has laid out its lines.
        form<OpstartForm>().Show();
        ror().Show();
    }
    // A double click on the list line at index.
    void doubleClick(int index)
    {
        QListWidget* list = c().List1;
        list->setCurrentRow(index);
        QListWidgetItem* item = list->item(index);
        // visualItemRect() answers in viewport coordinates, so a line scrolled out of sight would
        // give a point outside the viewport. Scrolling has to come before the rectangle is taken.
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        // A player's double click begins with a plain click, so one is sent first. Both go to the
        // viewport, the child widget that receives the mouse events of a Qt item view, not to the
        // list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The label belongs to the tech tree window, which the RoR window writes to. Reading ui()
    // loads that window hidden if need be, so the tree does not have to be shown.
    QString welkeCiv() { return form<FullTechTree>().ui().WelkeCiv->caption(); }
};

// The lines of a box text.
QStringList linesOf(const QString& text)
{
    // Empty parts are kept: a text that ends in a break yields one more, empty line, and an empty
    // text yields a single empty line.
    return text.split(kCrLf);
}

} // namespace

TEST_F(RoRTest, TheListHoldsItsTwentySixEntries)
{
    // The order here fixes the row numbers used by the other tests. The headings stand at rows 0,
    // 5, 11, 16 and 21, each followed by its own entries, and the last map type is row 25.
    const QStringList want = {
        QStringLiteral("\u00B7 Four new civilizations:"), "   -Carthaginian", "   -Macedonian", "   -Palmyran",
        "   -Roman",
        QStringLiteral("\u00B7 Five new units:"), "   -Armored Elephant", "   -Camel Rider", "   -Fire Galley",
        "   -Scythe Chariot", "   -Slinger",
        QStringLiteral("\u00B7 Four new technologies:"), "   -Logistics", "   -Martyrdom", "   -Medicine",
        "   -Tower Shield",
        QStringLiteral("\u00B7 Four new campaigns."), "   -Expansion Pack Ave Caesar", "   -Expansion Pack Enemies of Rome",
        "   -Expansion Pack Pax Romana", "   -Expansion Pack Rise Of Rome",
        QStringLiteral("\u00B7 New map types:"), "   -Continental", "   -Hill Country", "   -Mediterranean",
        "   -Narrows",
    };
    QStringList have;
    for (int i = 0; i < c().List1->count(); ++i)
        have << c().List1->item(i)->text();
    EXPECT_EQ(have, want);
    // With sorting on, the list widget would order the lines by their text, tear the entries from
    // their headings and change what each row number means.
    EXPECT_FALSE(c().List1->isSortingEnabled());
}

TEST_F(RoRTest, WindowAndControls)
{
    EXPECT_EQ(ror().caption(), QStringLiteral("Rise of Rome"));
    // Sizes are given in twips, fifteen to a pixel: 8625 by 5595 is a client area of 575 by 373
    // pixels.
    EXPECT_EQ(ror().window()->size(), twipsSize(8625, 5595));
    EXPECT_FALSE(ror().picture().isNull());
    EXPECT_NE(ror().picture().cacheKey(), form<OpstartForm>().picture().cacheKey());  // a background of its own
    // These are twips too, relative to the window. The list, for example, comes to x 8, y 24,
    // width 337 and height 214 in pixels.
    const std::pair<QWidget*, QRect> places[] = {
        {c().Label2, {120, 0, 8415, 375}},     {c().List1, {120, 360, 5055, 3210}},
        {c().Picture1, {5280, 360, 3255, 3210}}, {c().Text1, {1200, 3720, 4815, 1815}},
        {c().Image1, {0, 3720, 1170, 1830}},    {c().Image2, {6120, 3600, 2610, 2100}},
    };
    for (const auto& [w, r] : places)
        EXPECT_EQ(w->geometry(), twips(r.x(), r.y(), r.width(), r.height())) << w->metaObject()->className();
    EXPECT_EQ(c().Label2->caption(),
              QStringLiteral("The Age of Empires Expansion Pack: Rise Of Rome includes these new features:"));
    EXPECT_EQ(foreColor(c().Label2), QColor(255, 255, 0));
    EXPECT_EQ(c().List1->toolTip(), QStringLiteral("Double click a new element to recieve more information"));
    EXPECT_EQ(c().Picture1->toolTip(), QStringLiteral("New unit, the Armored Elephant"));
    EXPECT_EQ(c().Image1->toolTip(), QStringLiteral("Other Tower Building. Double Click To See More New Buildings"));
    EXPECT_EQ(c().Image2->toolTip(),
              QStringLiteral("New Cheat Code (King Arthur). Double Click To See More Cheat Codes"));
    EXPECT_FALSE(c().Text1->isReadOnly());
    // Without wrapping, a line on the screen ends only where the text itself has a break, so each
    // novelty keeps to one line.
    EXPECT_EQ(c().Text1->lineWrapMode(), QPlainTextEdit::NoWrap);

    // Every picture is drawn within the window, none cut at its edges.
    for (ImageBox* image : {c().Picture1, c().Image1, c().Image2}) {
        // scaled() ignores the aspect ratio by default, so the image fills the control exactly and
        // its pixel coordinates are those of the control.
        const QImage drawn = image->picture().toImage().scaled(image->size());
        // The window's area is moved into the control's coordinates. Comparing control rectangles
        // would not do: Image2 reaches to 6120 + 2610 = 8730 twips, beyond the window's 8625, so
        // what counts is where visible pixels lie.
        const QRect inside = QRect(QPoint(), ror().window()->size()).translated(-image->pos());
        // Starts empty and grows into the smallest rectangle around the pixels that are not fully
        // transparent. A picture with nothing visible leaves it empty, which the first check below
        // reports.
        QRect painted;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 0)
                    painted |= QRect(x, y, 1, 1);
        EXPECT_FALSE(painted.isEmpty());
        EXPECT_TRUE(inside.contains(painted)) << image->toolTip().toStdString();
    }
}

TEST_F(RoRTest, TheNoveltiesAreSixBulletLines)
{
    const QStringList lines = linesOf(c().Text1->text());
    ASSERT_EQ(lines.size(), 6);
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("\u00B7 "))) << line.toStdString();
        EXPECT_TRUE(fitsWin1252(line));
    }
}

TEST_F(RoRTest, HeadingsOpenTheirSummaryBox)
{
    open();
    const std::pair<int, QString> headings[] = {
        {0, QStringLiteral("The four new civilizations, including the Carthginian, the Macedonian, the Palmyran and the "
                           "Roman civilization.")},
        {5, QStringLiteral("The five new units including, the Armored Elephant, the Camel Rider, the Scythe Chariot, the "
                           "Fire Galley and the Slinger.")},
        {11, QStringLiteral("Four new technologies including, Logistics, Martyrdom, Medicine and Tower Shield.")},
        {16, QStringLiteral("Four new Expansion Pack campaigns, including 'Ave Ceasar', 'Enemies of Rome', 'Pax Romana' "
                            "and 'Rise of Rome'.")},
        {21, QStringLiteral("Four new map types, including Continental, Hill Country, Mediterranean and Narrow maps.")},
    };
    for (const auto& [index, sentence] : headings) {
        SCOPED_TRACE(index);
        // Boxes recorded in the previous round are dropped, so the count of one below speaks for
        // this heading alone.
        msgbox_seam::clear();
        doubleClick(index);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, sentence);
        // A heading's box has no icon and bears the program's title, unlike the histories and
        // campaigns, which have an information icon and a title of their own.
        EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
        EXPECT_EQ(boxes()[0].title, kProgramTitle);
        EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(welkeCiv(), QStringLiteral("RoR Review"));
    }
}

TEST_F(RoRTest, HistoriesAndCampaignsInTheirBoxes)
{
    open();
    struct Case {
        int index;
        const char* title;
        // The length of this vector is the number of boxes expected and each value the number of
        // lines in that box: {12, 10} means two boxes, the first of 12 lines and the second of 10.
        std::vector<int> lines;  // per box
    };
    const Case cases[] = {
        {1, "Carthage: The Torn in Rome's Side", {12, 10}},
        {2, "Macedonian: The World's First Great Conqueror", {13, 5}},
        {3, "Palmyra: Zenobia's Rebellion", {12, 12}},
        {4, "Rome", {11, 3}},
        {17, "Expansion Pack Ave Caesar", {6}},
        {18, "Expansion Pack Enemies of Rome", {6}},
        {19, "Expansion Pack Pax Romana", {6}},
        {20, "Expansion Pack Rise of Rome", {5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        msgbox_seam::clear();
        doubleClick(k.index);
        // This has to stop the test on a mismatch, since the loop below indexes boxes() up to the
        // expected count.
        ASSERT_EQ(boxes().size(), k.lines.size());
        for (std::size_t b = 0; b < k.lines.size(); ++b) {
            const MsgBoxCall& box = boxes()[b];
            EXPECT_EQ(box.title, QString::fromLatin1(k.title));
            EXPECT_EQ(box.icon, MsgIcon::Information);
            EXPECT_EQ(box.buttons, MsgButtons::OkOnly);
            EXPECT_FALSE(box.text.endsWith(kCrLf));
            EXPECT_TRUE(fitsWin1252(box.text));
            const QStringList lines = linesOf(box.text);
            EXPECT_EQ(int(lines.size()), k.lines[b]) << "box " << b + 1;
            // Exactly three blanks open the first line: the second condition rules out a fourth.
            EXPECT_TRUE(lines.first().startsWith(QStringLiteral("   ")) && !lines.first().startsWith(QStringLiteral("    ")));
            for (const QString& line : lines) {
                EXPECT_LE(line.size(), 82) << line.toStdString();
                // Catches empty lines and short scraps left over from breaking a paragraph by
                // hand.
                EXPECT_GE(line.trimmed().size(), 10) << line.toStdString();
                // The text was split at the pair only, so a carriage return or line feed found
                // here is a break that lacks its partner.
                EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n') || line.contains(u'\t'));
                EXPECT_FALSE(line.endsWith(u' ')) << line.toStdString();
            }
        }
    }
}

TEST_F(RoRTest, TheSecondHistoryBoxOpensWhenTheFirstIsClosed)
{
    open();
    int shownWhileOpen = 0;
    // The hook captures a local variable by reference, so it is taken out again straight after the
    // double click, before that variable goes out of scope.
    msgbox_seam::setOnShow([&](const MsgBoxCall&) { shownWhileOpen = int(boxes().size()); });
    doubleClick(4);  // "Roman"
    msgbox_seam::setOnShow({});
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Rome"));
    EXPECT_EQ(boxes()[1].title, QStringLiteral("Rome"));
    EXPECT_NE(boxes()[0].text, boxes()[1].text);
    EXPECT_LE(shownWhileOpen, 2);
}

TEST_F(RoRTest, UnitsAndTechnologiesOpenTheInformationWindowOnRoRReview)
{
    open();
    const std::pair<int, const char*> entries[] = {
        {6, "Armored Elephant"}, {7, "Camel Rider"}, {8, "Fire Galley"}, {9, "Scythe Chariot"}, {10, "Slinger"},
        {12, "Logistics"},       {13, "Martyrdom"},  {14, "Medicine"},   {15, "Tower Shield"},
    };
    for (const auto& [index, subject] : entries) {
        SCOPED_TRACE(subject);
        // Another civilization is put back before each round. Otherwise the caption left by the
        // previous entry would satisfy the check even if this entry wrote nothing.
        form<FullTechTree>().ui().WelkeCiv->setCaption(QStringLiteral("Greek"));
        doubleClick(index);
        EXPECT_EQ(welkeCiv(), QStringLiteral("RoR Review"));
        InfoForm& info = form<InfoForm>();
        ASSERT_TRUE(info.visible());
        EXPECT_EQ(info.caption(), QStringLiteral("Information on ") + QString::fromLatin1(subject));
        // Neither has-item box is ticked: the window describes Gaia.
        EXPECT_EQ(info.ui().NameCiv->caption().trimmed(), QStringLiteral("Gaia"));
    }
    EXPECT_TRUE(boxes().empty());

    // With the tree's has-item box ticked the window names "RoR Review".
    form<FullTechTree>().ui().HebbenCheck->setValue(true);
    // Row 10 was already opened in the loop, where the window named Gaia. The other name now comes
    // from the tick alone.
    doubleClick(10);
    EXPECT_EQ(form<InfoForm>().ui().NameCiv->caption().trimmed(), QStringLiteral("RoR Review"));
}

TEST_F(RoRTest, MapsAreCentredOverTheWindow)
{
    // Each entry reads as the name in the bmps folder, then the sample it is made from. The
    // samples here are JPEG data under GIF names, so loading has to go by the content and not by
    // the extension.
    makeBmps({QStringLiteral("continental.gif=valid.jpg"), QStringLiteral("hillcountry.gif=valid.jpg"),
              QStringLiteral("meditteranean.gif=valid.jpg"), QStringLiteral("Narrows.GIF=valid.jpg")});
    open();
    const std::pair<int, const char*> maps[] = {
        {22, "Continental"}, {23, "Hill Country"}, {24, "Meditteranean Map"}, {25, "Narrows"}};
    for (const auto& [index, caption] : maps) {
        SCOPED_TRACE(caption);
        // Minimizing anew in each round makes the return to the normal state visible for every
        // map. The events are sent straight to the list's viewport, so they arrive although the
        // window is minimized.
        ror().setWindowState(WindowState::Minimized);
        doubleClick(index);
        EXPECT_EQ(ror().windowState(), WindowState::Normal);
        ASSERT_TRUE(pictureShown());
        EXPECT_EQ(picture().caption(), QString::fromLatin1(caption));
        EXPECT_EQ(picture().window()->size(), QSize(40, 30));  // the whole picture
        const int left = ror().left() + ror().width() / 2 - picture().width() / 2;
        const int top = ror().top() + ror().height() / 2 - picture().height() / 2;
        // A window stands on whole pixels, so the computed place goes to pixels and back before it
        // is compared: 1007 twips become 67 pixels, which read back as 1005.
        EXPECT_EQ(picture().left(), toTwips(px(left)));
        EXPECT_EQ(picture().top(), toTwips(px(top)));
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(RoRTest, AMapThatDoesNotLoadIsReported)
{
    struct Case {
        const char* name;
        bool folder;
        QStringList files;
        QString text;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"no bmps folder", false, {}, QStringLiteral("Error: Path not found"), MsgIcon::Critical},
        {"file missing", true, {}, QStringLiteral("Error: File not found"), MsgIcon::Critical},
        {"not a picture", true, {QStringLiteral("narrows.gif=corrupt.gif")}, QStringLiteral("Unecpected error"),
         MsgIcon::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts without the folder. The first needs it to stay away, and the others
        // must not find files from the case before.
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        if (k.folder)
            makeBmps(k.files);
        open();
        form<FullTechTree>().ui().WelkeCiv->setCaption(QStringLiteral("Greek"));
        msgbox_seam::clear();
        doubleClick(25);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, k.text);
        EXPECT_EQ(boxes()[0].icon, k.icon);
        EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(boxes()[0].title, kProgramTitle);
        EXPECT_FALSE(pictureShown());
        EXPECT_EQ(welkeCiv(), QStringLiteral("RoR Review"));  // done before the failure
        // The forms are thrown away so that the next case opens fresh ones. A reference to a form
        // taken before this call must not be used after it.
        forms().destroyAll();
    }
}

TEST_F(RoRTest, ADoubleClickWithoutASelectionOnlyWritesRoRReview)
{
    open();
    c().List1->setCurrentRow(-1);
    // The handler is called directly because a mouse double click on a line would select that line
    // first.
    ror().List1_DblClick();
    EXPECT_EQ(welkeCiv(), QStringLiteral("RoR Review"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(forms().exists<InfoForm>() && form<InfoForm>().visible());
}

TEST_F(RoRTest, TheBuildingsPictureIsCentredOverTheWindow)
{
    makeBmps({QStringLiteral("otherbuildings.jpg=valid.jpg")});
    open();
    ror().setWindowState(WindowState::Minimized);
    QTest::mouseDClick(c().Image1, Qt::LeftButton);
    EXPECT_EQ(ror().windowState(), WindowState::Normal);
    ASSERT_TRUE(pictureShown());
    EXPECT_EQ(picture().caption(), QStringLiteral("Some of the new buildings in Iron Age."));
    EXPECT_EQ(picture().left(), toTwips(px(ror().left() + ror().width() / 2 - picture().width() / 2)));
    EXPECT_EQ(picture().top(), toTwips(px(ror().top() + ror().height() / 2 - picture().height() / 2)));

    // Broken or missing: "Unexpected error" (spelt right here), or the file error.
    makeBmps({QStringLiteral("otherbuildings.jpg=corrupt.jpg")});
    // The picture from the first half is closed, so the last check of this test tells whether one
    // of the two failing attempts opened it again.
    picture().Unload();
    QTest::mouseDClick(c().Image1, Qt::LeftButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
    // Only the file goes and the folder stays, which is why the error names the file and not the
    // path.
    QFile::remove(pathOf(QStringLiteral("bmps/otherbuildings.jpg")));
    QTest::mouseDClick(c().Image1, Qt::LeftButton);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, QStringLiteral("Error: File not found"));
    EXPECT_EQ(boxes()[1].icon, MsgIcon::Critical);
    EXPECT_FALSE(pictureShown());
}

TEST_F(RoRTest, TheCheatPictureStandsBesideTheCheatWindowsFrameOnItsFirstShowing)
{
    makeBmps({QStringLiteral("dragon.jpg=valid.jpg")});
    test::FakeFrames frames;
    open();
    frames.frame(ror().window());
    QTest::mouseDClick(c().Image2, Qt::LeftButton);
    CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
    ASSERT_TRUE(pictureShown());
    // The window manager frames the picture first, then the cheat window.
    frames.frame(picture().window());
    frames.frame(cheats.window());
    // geometry() covers the client area only. Adding the margins of the frame gives the outer
    // rectangle, and it is the outer rectangles that have to line up.
    const QRect cheatFrame = cheats.window()->geometry().marginsAdded(frames.tool);
    const QRect pictureFrame = picture().window()->geometry().marginsAdded(frames.tool);
    EXPECT_EQ(cheatFrame.topLeft(), twipsPoint(1365, 2430));
    EXPECT_EQ(pictureFrame.top(), cheatFrame.top());
    // QRect::right() is left + width - 1, so one is added to reach the first pixel beyond the
    // cheat window. The gap after it is 100 twips.
    EXPECT_EQ(pictureFrame.left(), cheatFrame.right() + 1 + px(100));
    EXPECT_EQ(picture().window()->size(), QSize(40, 30));
}

TEST_F(RoRTest, TheCheatPictureOpensTheExpansionsCheats)
{
    makeBmps({QStringLiteral("dragon.jpg=valid.jpg")});
    open();
    QTest::mouseDClick(c().Image2, Qt::LeftButton);
    CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
    ASSERT_TRUE(cheats.visible());
    EXPECT_EQ(cheats.caption(), QStringLiteral("RoR Cheats"));
    EXPECT_EQ(cheats.ui().CheatLabel(0)->caption(), QStringLiteral("KING ARTHUR"));
    EXPECT_EQ(cheats.ui().CheatLabel(1)->caption(), QStringLiteral("TRANSFORM BIRDS INTO DRAGONS"));
    // Equal cache keys mean that both windows share one pixmap, not merely that the two pictures
    // look alike.
    EXPECT_EQ(cheats.picture().cacheKey(), form<OpstartForm>().picture().cacheKey());
    ASSERT_TRUE(pictureShown());
    EXPECT_EQ(picture().caption(), QStringLiteral("Picture of cheat:"));
    EXPECT_EQ(picture().top(), cheats.top());
    EXPECT_EQ(picture().left(), toTwips(px(cheats.left() + cheats.width() + 100)));
    EXPECT_EQ(picture().window()->size(), QSize(40, 30));
    // The scroller goes on in the expansion's table.
    cheats.ui().Scroller->setValue(3);
    EXPECT_EQ(cheats.ui().CheatLabel(0)->caption(), QStringLiteral("CONVERT THIS!"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(RoRTest, WithoutTheDragonTheCheatWindowStaysOpen)
{
    // No bmps folder is made in this test, so loading the picture fails on the path. The cheat
    // window must already be open and filled by then.
    open();
    QTest::mouseDClick(c().Image2, Qt::LeftButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
    EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(form<CheatDatabaseForm>().visible());
    EXPECT_EQ(form<CheatDatabaseForm>().ui().CheatLabel(0)->caption(), QStringLiteral("KING ARTHUR"));
    EXPECT_FALSE(pictureShown());
}

TEST_F(RoRTest, CursorsOnLoadAndClosingNeverEndsTheProgram)
{
    form<OpstartForm>().Show();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        setMultipleCursors(on);
        // The cursors are set while loading, so the window need not be shown. The Unload() at the
        // end of the round makes the next Load() run in full with the other setting.
        ror().Load();
        EXPECT_EQ(showsArrow(ror().window()), !on);
        for (QWidget* w : {static_cast<QWidget*>(c().Image1), static_cast<QWidget*>(c().Image2)})
            EXPECT_EQ(w->cursor().shape(), on ? aboutButtonCursor().shape() : Qt::ArrowCursor);
        // The list and the unit's picture keep the arrow under both settings.
        EXPECT_TRUE(showsArrow(c().List1));
        EXPECT_TRUE(showsArrow(c().Picture1));
        ror().Unload();
    }
    // With the other window hidden, the RoR window is the only one of the two on show when it
    // closes, the case in which closing the last window could end the program.
    form<OpstartForm>().Hide();  // even in a quick start
    ror().Show();
    ror().window()->close();
    EXPECT_FALSE(programEnded());
    EXPECT_FALSE(ror().isLoaded());
}

// The strategy window, Show Strategy and the article pictures.
#include "strategywindowtest.h"
#include "printqt.h"

#include "app/opstartform.h"
#include "core/programfolder.h"
#include "core/strategycatalogue.h"
#include "core/strategylists.h"
#include "quickref/hotkeysform.h"
#include "runtime/buildingsform.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>

#include <functional>

using namespace tw;

namespace {

// Entries are copied in display order, so one comparison with another QStringList checks number,
// text and order at once. An empty box gives an empty list, which is what the state tests expect
// of every category that is not chosen.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The list is taken by value, so the in-place sort leaves the caller's list alone. The walk
// through the states compares categories 0, 2 and 5 in this order, but category 4 in the order
// CategoryTitles gives.
QStringList sortedIgnoringCase(QStringList list)
{
    list.sort(Qt::CaseInsensitive);
    return list;
}

// The four short helpers each do one thing a player can do, so a test can stop and look between a
// category, a title and a chapter. Only useLibrary changes where articles come from; tests that do
// not call it run on the program's own articles.
class StrategyTest : public test::StrategyWindowTest {
protected:
    void open() { strategy().Show(); }
    // Clicks the button instead of setting its state, because some tests choose a category that is
    // already chosen and expect its list to be filled afresh.
    void category(int index) { c().Option1(index)->click(); }
    void pickTitle(int list, const QString& text) { pick(c().KeuzeStrategy(list), text); }
    void pickChapter(const QString& text) { pick(c().WalkThrough, text); }

    // A small library in a folder of its own, for the cases that the
    // program's own articles do not show.
    void useLibrary(const std::vector<std::pair<QString, QByteArray>>& files)
    {
        // A fatal assertion returns from this helper only, and needs it to return void; the test
        // that called it goes on and is marked as failed.
        ASSERT_TRUE(library_.isValid());
        for (const auto& [path, bytes] : files) {
            const QString full = library_.path() + u'/' + path;
            // Opening a QFile for writing does not create folders, so the parents are made first.
            // For "random_map/crappy_bronze/01.txt" this makes both levels; folders that exist
            // already are no error.
            QDir().mkpath(QFileInfo(full).path());
            QFile f(full);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The QFile is destroyed at the end of each pass, which flushes and closes it, so the
            // bytes are on disk before the next file and before the root is switched.
            f.write(bytes);
        }
        // Comes last, so that the library is complete whether its tables are read at this call or
        // only at the first press.
        setStrategyDataRoot(library_.path());
    }

private:
    // GoogleTest builds a new fixture for each test, so each has a folder of its own, which is
    // removed together with the fixture.
    QTemporaryDir library_;
};

} // namespace

// ------------------------------------------------------------ the window

TEST_F(StrategyTest, OpensWithNothingChosenAndTheFocusOnGoBack)
{
    open();
    StrategyForm& f = strategy();
    EXPECT_EQ(f.caption(), QStringLiteral("Different Strategys"));
    // The design value goes to pixels and back, so the expectation carries the same rounding as a
    // size the window holds in pixels.
    EXPECT_EQ(f.scaleWidth(), toTwips(px(5010)));
    // Asks the window for its own focus widget instead of asking the application, so the check
    // does not depend on the window being the active one.
    EXPECT_EQ(f.window()->focusWidget(), c().Command2);
    for (int i = 0; i < kCategoryCount; ++i) {
        EXPECT_FALSE(c().Option1(i)->isChecked()) << i;
        EXPECT_EQ(c().Option1(i)->toolTip(), categoryTooltip(i));
        EXPECT_EQ(c().KeuzeStrategy(i)->toolTip(), categoryTooltip(i));
    }
    EXPECT_EQ(c().ShowCommand->text(), QStringLiteral("&Show Strategy"));
    EXPECT_EQ(c().Command2->text(), QStringLiteral("&Go Back"));
    EXPECT_EQ(f.window()->defaultButton(), c().ShowCommand);
    EXPECT_EQ(f.window()->cancelButton(), c().Command2);

    // Rows from the top: Beginner, Random Map, Unit, Death Match, Sea, Walkthroughs, Civilization.
    const int rowOf[kCategoryCount] = {240, 600, 1320, 1680, 2040, 2400, 960};
    // rowOf is indexed by category, not by row. Category 6 stands at 960, between category 1 at
    // 600 and category 2 at 1320, so index order and screen order differ.
    for (int i = 0; i < kCategoryCount; ++i) {
        EXPECT_EQ(topOf(c().Option1(i)), toTwips(px(rowOf[i]))) << i;
        EXPECT_EQ(topOf(c().KeuzeStrategy(i)), toTwips(px(rowOf[i]))) << i;
    }

    // Tab order: the buttons, the lists and the option buttons from the top, the chapter list.
    std::vector<QWidget*> expected = {c().ShowCommand, c().Command2};
    // This is the order of the rows on screen: 240, 600, 960, 1320, 1680, 2040, 2400. The option
    // buttons below use the same sequence, and with two buttons and the chapter list there are 17
    // widgets in all.
    for (int i : {0, 1, 6, 2, 3, 4, 5})
        expected.push_back(c().KeuzeStrategy(i));
    for (int i : {0, 1, 6, 2, 3, 4, 5})
        expected.push_back(c().Option1(i));
    expected.push_back(c().WalkThrough);
    std::vector<QWidget*> chain;
    QWidget* w = c().ShowCommand;
    // Qt's focus chain is a ring that also holds widgets of no interest here, so only the expected
    // ones are collected. The loop ends when all are found or when it is back at ShowCommand; in
    // the second case the chain is too short and the comparison fails.
    do {
        if (std::find(expected.begin(), expected.end(), w) != expected.end())
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != c().ShowCommand && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

TEST_F(StrategyTest, WalksItsStatesByTheChoicesOfThePlayer)
{
    // Each step acts on the state the previous one left and then describes the whole window, not
    // just what changed. Moving or removing a step therefore changes what the later ones start
    // from.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool showEnabled;
        int filledList;  // the one enabled title list, -1 none
        QStringList titles;
        QString title;  // the title shown
        bool chapterEnabled;
        QStringList chapters;
        QString chapter;  // the chapter shown
    };
    // The expected lists come from the catalogue, so they follow a change of its titles. The
    // literal first and last titles checked at the end are what ties the sorted order to fixed
    // text.
    const QStringList beginner = sortedIgnoringCase(CategoryTitles(0));
    const QStringList civilizations = sortedIgnoringCase(CategoryTitles(5));
    const QString artOfWar = QStringLiteral("The Art of War");
    // ShowCommand, once enabled, stays so until a category is clicked. After "Farming" it remains
    // enabled for The Art of War without a chapter, whereas Glory Of Greece picked straight after
    // a category click leaves it disabled until a chapter is picked.
    const std::vector<Step> steps = {
        {"opened", [] {}, false, -1, {}, {}, false, {}, {}},
        {"category", [&] { category(0); }, false, 0, beginner, {}, false, {}, {}},
        {"single title", [&] { pickTitle(0, QStringLiteral("Farming")); }, true, 0, beginner, QStringLiteral("Farming"), false, {}, {}},
        {"multi-part title", [&] { pickTitle(0, artOfWar); }, true, 0, beginner, artOfWar, true, ChapterTitles(artOfWar), {}},
        {"chapter", [&] { pickChapter(QStringLiteral("IX.  THE ARMY ON THE MARCH")); }, true, 0, beginner, artOfWar, true,
         ChapterTitles(artOfWar), QStringLiteral("IX.  THE ARMY ON THE MARCH")},
        {"category changed", [&] { category(4); }, false, 4, CategoryTitles(4), {}, false, {}, {}},
        {"campaign", [&] { pickTitle(4, QStringLiteral("Glory Of Greece")); }, false, 4, CategoryTitles(4),
         QStringLiteral("Glory Of Greece"), true, ChapterTitles(QStringLiteral("Glory Of Greece")), {}},
        {"campaign chapter", [&] { pickChapter(QStringLiteral("V I'll be back")); }, true, 4, CategoryTitles(4),
         QStringLiteral("Glory Of Greece"), true, ChapterTitles(QStringLiteral("Glory Of Greece")), QStringLiteral("V I'll be back")},
        {"other campaign", [&] { pickTitle(4, QStringLiteral("Voices Of Babylon")); }, true, 4, CategoryTitles(4),
         QStringLiteral("Voices Of Babylon"), true, ChapterTitles(QStringLiteral("Voices Of Babylon")), {}},
        {"civilizations", [&] { category(5); }, false, 5, civilizations, {}, false, {}, {}},
        {"civilization", [&] { pickTitle(5, QStringLiteral("Carthaginian")); }, false, 5, civilizations, QStringLiteral("Carthaginian"),
         true, {QStringLiteral("Carthaginian Overview"), QStringLiteral("Carthaginian Guide (1)"), QStringLiteral("Carthaginian Guide (2)")},
         {}},
        {"same category again", [&] { category(5); }, false, 5, civilizations, {}, false, {}, {}},
        {"death match title", [&] { category(2); pickTitle(2, QStringLiteral("Hit + Cho x 2")); }, true, 2,
         sortedIgnoringCase(CategoryTitles(2)), QStringLiteral("Hit + Cho x 2"), false, {}, {}},
        {"reopened", [&] { c().Command2->click(); open(); }, false, -1, {}, {}, false, {}, {}},
    };
    // The window must be open before the loop, because the first step does nothing and only checks
    // the state found on opening.
    open();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(c().ShowCommand->isEnabled(), s.showEnabled);
        for (int i = 0; i < kCategoryCount; ++i) {
            QComboBox* list = c().KeuzeStrategy(i);
            // With filledList at -1 no index matches, so all lists are expected disabled, empty
            // and without a shown title. Otherwise exactly one list is enabled, and a list left
            // filled by an earlier category is caught.
            EXPECT_EQ(list->isEnabled(), i == s.filledList) << "list " << i;
            EXPECT_EQ(items(list), i == s.filledList ? s.titles : QStringList()) << "list " << i;
            EXPECT_EQ(comboText(list), i == s.filledList ? s.title : QString()) << "list " << i;
        }
        EXPECT_EQ(c().WalkThrough->isEnabled(), s.chapterEnabled);
        EXPECT_EQ(items(c().WalkThrough), s.chapters);
        EXPECT_EQ(comboText(c().WalkThrough), s.chapter);
    }
    // The sorted Beginner list, as the player sees it.
    EXPECT_EQ(beginner.front(), QStringLiteral("All About Smurfing"));
    EXPECT_EQ(beginner.back(), QStringLiteral("Walling (2)"));
}

TEST_F(StrategyTest, RefillingAListRaisesNoPick)
{
    open();
    category(1);
    pickTitle(1, QStringLiteral("Crappy Bronze"));
    // Makes sure the pick took effect first; otherwise the checks for a disabled chapter list
    // below would hold without anything having been cleared.
    ASSERT_TRUE(c().WalkThrough->isEnabled());
    // The program's own refills (another category, the same category again) are no picks.
    category(1);
    // If filling the list counted as a pick, the handler for picked titles would run and could
    // enable this button or the chapter list again. Both must stay as the category click leaves
    // them.
    EXPECT_FALSE(c().ShowCommand->isEnabled());
    EXPECT_FALSE(c().WalkThrough->isEnabled());
    EXPECT_EQ(c().WalkThrough->count(), 0);
}

TEST_F(StrategyTest, ActivationTakesTheMainScreensPictureAndTheCursorRule)
{
    form<OpstartForm>().Load();
    open();
    // Equal cache keys mean that both pixmaps share the same data, which is stricter than looking
    // alike.
    EXPECT_EQ(strategy().picture().cacheKey(), mainScreenPicture().cacheKey());
    EXPECT_FALSE(showsArrow(c().ShowCommand));
    EXPECT_FALSE(showsArrow(strategy().window()));
    // The lists keep the arrow even while the window and its button show another cursor, so the
    // rule is not one cursor for everything in the window.
    EXPECT_TRUE(showsArrow(c().KeuzeStrategy(0)));

    // The window is unloaded and opened again after the setting changes, so the second half looks
    // at a fresh window and not at cursors left from the first.
    strategy().Unload();
    setMultipleCursors(false);
    open();
    EXPECT_TRUE(showsArrow(strategy().window()));
    EXPECT_TRUE(showsArrow(c().ShowCommand));
    EXPECT_TRUE(showsArrow(c().Command2));
}

TEST_F(StrategyTest, ClosingBringsTheMainScreenBackAndStartsAfresh)
{
    minimiseMainScreen();
    // Without a choice made here, the empty list and disabled button after reopening would not
    // show that closing dropped the old state.
    choose(0, QStringLiteral("Farming"));
    // The key goes to the window, not to Command2. Command2 is its cancel button, so Escape has to
    // take the same way as Go Back.
    QTest::keyClick(strategy().window(), Qt::Key_Escape);
    EXPECT_FALSE(strategy().isLoaded());
    EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
    open();
    EXPECT_EQ(c().KeuzeStrategy(0)->count(), 0);
    EXPECT_FALSE(c().ShowCommand->isEnabled());
}

// ---------------------------------------------------------- Show Strategy

TEST_F(StrategyTest, ShowStrategyWritesTheArticleAndHandsTheMainScreenBack)
{
    // Seeds the pane with text that must vanish; comparing the whole pane afterwards shows that
    // the article replaces it and is not appended.
    form<OpstartForm>().setStoryText(QStringLiteral("A quote of the day\r\n- somebody"));
    minimiseMainScreen();
    choose(0, QStringLiteral("Cavalry Rush"));
    press();
    const QString text = articleText(QStringLiteral("beginner/cavalry_rush.txt"));
    EXPECT_EQ(pane(), text);
    EXPECT_TRUE(pane().startsWith(QStringLiteral("Cavalry Rush (")));
    EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
    EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
    EXPECT_TRUE(boxes().empty());

    // Shown again with the choices kept: the same text once.
    strategy().setWindowState(WindowState::Normal);
    // A second press on unchanged choices must write the article afresh. Were it added to the
    // pane, the text would stand there twice and the comparison would fail.
    press();
    EXPECT_EQ(pane(), text);
    EXPECT_EQ(comboText(c().KeuzeStrategy(0)), QStringLiteral("Cavalry Rush"));
}

TEST_F(StrategyTest, EnterOnAListPressesShowStrategy)
{
    choose(1, QStringLiteral("Powerup"));
    // The focus is put on the list so that Return arrives there first and still has to reach the
    // default button.
    c().KeuzeStrategy(1)->setFocus();
    QTest::keyClick(c().KeuzeStrategy(1), Qt::Key_Return);
    EXPECT_EQ(pane(), articleText(QStringLiteral("random_map/powerup.txt")));
    EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
}

TEST_F(StrategyTest, AChapterReplacesThePreviousChapter)
{
    choose(4, QStringLiteral("Glory Of Greece"), QStringLiteral("I Landgrab"));
    press();
    EXPECT_TRUE(pane().startsWith(QStringLiteral("Land Grab (")));
    // Only the chapter changes; category and title stay from the first press. Comparing the whole
    // pane shows that nothing of the first chapter remains.
    pickChapter(QStringLiteral("VIII Wonders"));
    press();
    EXPECT_EQ(pane(), articleText(QStringLiteral("walkthrough/glory_of_greece/08_wonders.txt")));
}

TEST_F(StrategyTest, WhatMatchesNothingWritesNothingAndStillMinimises)
{
    // Each case first makes a complete choice to enable ShowCommand and then picks another title,
    // which empties the shown chapter. That is how a press with no matching entry can come about.
    struct Case {
        const char* name;
        // The member shares its name with the test helper. Inside the lambdas the bare name choose
        // is the helper; only k.choose() calls this one.
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"campaign without a chapter",
         [&] {
             choose(4, QStringLiteral("Glory Of Greece"), QStringLiteral("I Landgrab"));
             pickTitle(4, QStringLiteral("Voices Of Babylon"));
         }},
        {"book without a chapter",
         [&] {
             choose(0, QStringLiteral("Farming"));
             pickTitle(0, QStringLiteral("The Art of War"));
         }},
        {"civilization without a chapter",
         [&] {
             choose(5, QStringLiteral("Roman"), QStringLiteral("Roman DM"));
             pickTitle(5, QStringLiteral("Greek"));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
        minimiseMainScreen();
        k.choose();
        // Guards the point of the case: were the button disabled, unchanged text would say nothing
        // about what a press does with an incomplete choice.
        ASSERT_TRUE(c().ShowCommand->isEnabled());
        press();
        EXPECT_EQ(pane(), QStringLiteral("unchanged"));
        EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
        EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
        // Drops category, title and chapter, so the next case starts with nothing chosen.
        strategy().Unload();
    }
}

TEST_F(StrategyTest, ListsShowEveryTitleAndChapterWholeAtTheirDesignWidth)
{
    strategy().Show();
    // Every entry of the open list fits the list's visible width, and the
    // box shows each chosen entry whole.
    auto expectWhole = [](ComboBox* box, const QRect& design) {
        EXPECT_EQ(box->geometry(), design);
        // The list is opened for real, because the view has its final width only when it is laid
        // out in its popup.
        box->showPopup();
        QAbstractItemView* view = box->view();
        // This is the margin Qt's common style leaves beside an item's text. It is counted twice
        // below, for the left and right side, so text that only just fits the bare viewport still
        // fails.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (int i = 0; i < box->count(); ++i)
            EXPECT_LE(view->fontMetrics().horizontalAdvance(box->itemText(i)) + 2 * margin, view->viewport()->width())
                << box->itemText(i).toStdString();
        box->hidePopup();
        // The loop below moves the box through all its entries, so the entry chosen before is
        // remembered and put back at the end.
        const int chosen = box->currentIndex();
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            EXPECT_LE(QFontMetrics(box->valueFont()).horizontalAdvance(box->itemText(i)), box->valueArea().width())
                << box->itemText(i).toStdString();
        }
        box->setCurrentIndex(chosen);
    };
    for (int category = 0; category < 7; ++category) {
        SCOPED_TRACE(category);
        c().Option1(category)->click();
        ComboBox* titles = c().KeuzeStrategy(category);
        // A title list is handed its own geometry, so for it the helper measures text widths only.
        // The chapter list is held to a fixed rectangle as well.
        expectWhole(titles, titles->geometry());
        for (int t = 0; t < titles->count(); ++t) {
            pick(titles, titles->itemText(t));
            // Titles that are a single article leave the chapter list empty and have nothing to
            // measure there.
            if (c().WalkThrough->count() > 0) {
                SCOPED_TRACE(titles->itemText(t).toStdString());
                expectWhole(c().WalkThrough, twips(120, 240, 3015, 345));
            }
        }
    }
}

TEST_F(StrategyTest, HotkeysOneOpensTheHotkeysWindowInsteadOfAnArticle)
{
    form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
    choose(0, QStringLiteral("Hotkeys (1)"));
    press();
    EXPECT_TRUE(form<HotkeysForm>().visible());
    // This title opens a window and writes no text, yet the press ends like any other, with the
    // strategy window minimised.
    EXPECT_EQ(pane(), QStringLiteral("unchanged"));
    EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
}

TEST_F(StrategyTest, APictureSizedPictureShowsWholeWithItsFrameInTheTopLeftCorner)
{
    // Each entry reads target=sample. The samples differ in size on purpose: valid.jpg is 40 by 30
    // pixels and valid.gif 1 by 1, and the second is stored under a .jpg name and still has to
    // load.
    makeBmps({QStringLiteral("foodgathering.jpg=valid.jpg"), QStringLiteral("dockblock.jpg=valid.gif")});
    test::FakeFrames frames;
    const QMargins m = frames.tool;
    choose(0, QStringLiteral("Food Gathering"));
    press();
    EXPECT_EQ(pane(), articleText(QStringLiteral("beginner/food_gathering.txt")));
    Buildings& b = form<Buildings>();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(b.caption(), QStringLiteral("Food Gathering (Left click on the villager icon at FTT3 to see the gathering speed)"));
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
    // Once the window manager has framed it, the frame stands in the corner
    // and the whole picture inside it.
    frames.frameAll();
    // The outer frame stands at 0,0, so the area inside starts at the left and top margins. The
    // outer width checked below is therefore 40 plus both side margins, the height 30 plus top and
    // bottom.
    EXPECT_EQ(b.window()->geometry(), QRect(QPoint(m.left(), m.top()), QSize(40, 30)));
    EXPECT_EQ(widthOf(b.ui().MyImage), 40 * kTwipsPerPixel);
    EXPECT_EQ(b.width(), toTwips(40 + m.left() + m.right()));
    EXPECT_EQ(b.height(), toTwips(30 + m.top() + m.bottom()));
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
    EXPECT_EQ(strategy().windowState(), WindowState::Minimized);

    // Another picture replaces it, resizes the window, moves it back to the
    // corner and changes the caption.
    b.move(3000, 2000);
    strategy().Unload();
    choose(1, QStringLiteral("Dock Blocking"));
    press();
    EXPECT_EQ(b.caption(), QStringLiteral("Dock Blocking"));
    // The window shrinks from 40 by 30 to 1 by 1 and, having been moved away before the press, has
    // to return to the corner.
    EXPECT_EQ(b.window()->geometry(), QRect(QPoint(m.left(), m.top()), QSize(1, 1)));
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
}

TEST_F(StrategyTest, APictureThatFailsInsideTheDispatchEndsThePress)
{
    struct Case {
        const char* name;
        QStringList bmps;  // empty list and noFolder: no bmps folder at all
        bool noFolder;
        QString message;
        MsgIcon icon;
    };
    // The cases separate three failures: the folder exists but lacks the file, the folder is gone,
    // and the file is there but cannot be decoded. The last also differs in its icon.
    const Case cases[] = {
        {"missing file", {}, false, QStringLiteral("Error: File not found"), MsgIcon::Critical},
        {"missing folder", {}, true, QStringLiteral("Error: Path not found"), MsgIcon::Critical},
        {"not a picture", {QStringLiteral("foodgathering.jpg=corrupt.jpg")}, false, QStringLiteral("Unexpected error"), MsgIcon::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        // Called even with an empty list: the missing-file case needs an existing, empty folder,
        // or it would turn into the missing-folder case.
        if (!k.noFolder)
            makeBmps(k.bmps);
        // Drops the boxes of the previous case, so that the count of one below speaks of this
        // press alone.
        msgbox_seam::clear();
        minimiseMainScreen();
        choose(0, QStringLiteral("Food Gathering"));
        press();
        // The text is complete, the picture window open in its design state.
        EXPECT_EQ(pane(), articleText(QStringLiteral("beginner/food_gathering.txt")));
        Buildings& b = form<Buildings>();
        EXPECT_TRUE(b.visible());
        // The caption is still the design one, so a picture that fails to load must not get as far
        // as setting its own caption.
        EXPECT_EQ(b.caption(), QStringLiteral("Information on Buildings"));
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, k.message);
        EXPECT_EQ(boxes()[0].icon, k.icon);
        EXPECT_EQ(boxes()[0].title, kProgramTitle);
        EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
        // The press ended there: the window keeps its state and its choices.
        EXPECT_EQ(strategy().windowState(), WindowState::Normal);
        EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Minimized);
        EXPECT_EQ(comboText(c().KeuzeStrategy(0)), QStringLiteral("Food Gathering"));
        // Both windows are unloaded, so the next case cannot pass on a picture window or choices
        // left over from this one.
        b.Unload();
        strategy().Unload();
    }
}

TEST_F(StrategyTest, AFailedPictureLeavesTheEarlierPictureInPlace)
{
    // Only the first picture is provided. The second press asks for foodgathering.jpg, which is
    // absent, and so fails while the first picture is showing.
    makeBmps({QStringLiteral("dockblock.jpg=valid.jpg")});
    choose(1, QStringLiteral("Dock Blocking"));
    press();
    Buildings& b = form<Buildings>();
    // Taken before the failing press, as the value the window has to keep; the picture's own width
    // of 40 pixels is checked separately.
    const int width = b.width();
    strategy().Unload();
    choose(0, QStringLiteral("Food Gathering"));
    press();
    EXPECT_EQ(b.caption(), QStringLiteral("Dock Blocking"));
    EXPECT_EQ(b.width(), width);
    EXPECT_EQ(b.ui().MyImage->picture().width(), 40);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: File not found"));
}

// An article routine with a picture, and an article written inside a
// dispatcher that handles its own errors: their failures end normally.
TEST_F(StrategyTest, PicturesOfRoutinesAndOfHandlingDispatchersFailWithoutEndingThePress)
{
    // Two ways to an article are set up. "Farming" goes from its dispatcher to a routine, while
    // "Tribes (1)" is written inline by a dispatcher marked as handling errors.
    useLibrary({
        {QStringLiteral("beginner/dispatch.table"),
         "dispatcher ShowCommand_Click.Beginner reads title 0\n\"Farming\" -> routine Farming farming.txt\n"},
        {QStringLiteral("beginner/farming.txt"),
         "T Food and Farming (by A. Farmer)|\n|| How slowly farms yield.|\n"
         "|| The 3 other statisctics (.jpg format) can be found at {{folder}}\\bmps. They are called Farm01.jpg,..., Farm04.jpg.|\n"
         "@picture standard farm01.jpg Farm01|\n"},
        {QStringLiteral("death_match/dispatch.table"),
         "dispatcher DeathMatch reads title 2 handles errors\n\"Tribes (1)\" -> inline tribes_1.txt\n"},
        {QStringLiteral("death_match/tribes_1.txt"), "T Tribes (by B)|\n|| Ranked.|\n@picture standard dmtribes.jpg The 12 AoE civs ranked for death match play|\n"},
    });
    // The expected text has one blank line between paragraphs, no line end after the last, nothing
    // of the @picture line, and the native path of the bmps folder where the library has
    // {{folder}}.
    const QString farming = QStringLiteral("Food and Farming (by A. Farmer)\r\n\r\nHow slowly farms yield.\r\n\r\n"
                                           "The 3 other statisctics (.jpg format) can be found at ") +
                            QDir::toNativeSeparators(folder() + QStringLiteral("/bmps")) +
                            QStringLiteral(". They are called Farm01.jpg,..., Farm04.jpg.");
    struct Case {
        const char* name;
        int list;
        QString title;
        QStringList bmps;
        bool noFolder;
        QString message;
        QString pane;
    };
    const Case cases[] = {
        {"routine, missing file", 0, QStringLiteral("Farming"), {}, false, QStringLiteral("Error: File not found"), farming},
        {"routine, not a picture", 0, QStringLiteral("Farming"), {QStringLiteral("farm01.jpg=corrupt.gif")}, false,
         QStringLiteral("Unexpected error"), farming},
        {"handling dispatcher, missing folder", 2, QStringLiteral("Tribes (1)"), {}, true, QStringLiteral("Error: Path not found"),
         QStringLiteral("Tribes (by B)\r\n\r\nRanked.")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        if (!k.noFolder)
            makeBmps(k.bmps);
        msgbox_seam::clear();
        minimiseMainScreen();
        choose(k.list, k.title);
        press();
        EXPECT_EQ(pane(), k.pane);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, k.message);
        EXPECT_TRUE(form<Buildings>().visible());
        // This is the reverse of a picture that fails in the dispatch itself, where the strategy
        // window stays normal and the main screen minimised.
        EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
        EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
        form<Buildings>().Unload();
        strategy().Unload();
    }

    // A standard picture shows whole: the window's frame comes around it.
    makeBmps({QStringLiteral("farm01.jpg=valid.jpg")});
    // The last failing case left a box behind; it has to go before the empty check can speak for
    // this press.
    msgbox_seam::clear();
    choose(0, QStringLiteral("Farming"));
    press();
    EXPECT_TRUE(boxes().empty());
    Buildings& b = form<Buildings>();
    EXPECT_EQ(b.caption(), QStringLiteral("Farm01"));
    // The scale sizes leave out the frame, so they equal the picture's 40 by 30 pixels exactly,
    // whatever frame surrounds the window.
    EXPECT_EQ(b.scaleWidth(), 40 * kTwipsPerPixel);
    EXPECT_EQ(b.scaleHeight(), 30 * kTwipsPerPixel);
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
}

TEST_F(StrategyTest, EveryRoutineIsAnEntryPointOverTheTables)
{
    // The table holds a dispatcher that selects by chapter and a routine tied to one file. Called
    // directly, the first depends on the choices in the window and the second does not.
    useLibrary({
        {QStringLiteral("random_map/dispatch.table"),
         "dispatcher ShowCommand_Click.RandomMap reads title 1\n\"Crappy Bronze\" -> dispatcher CrappyBronze\n"
         "dispatcher CrappyBronze reads chapter\n\"I Introduction\" -> routine CrappyIntroduction crappy_bronze/01.txt\n"},
        {QStringLiteral("random_map/crappy_bronze/01.txt"), "T Crappy Bronze Revisited (by C)|\n|| I Introduction|\n"},
    });
    open();
    form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
    strategy().CrappyBronze();  // no chapter chosen
    EXPECT_EQ(pane(), QStringLiteral("unchanged"));
    // Writes its article although no category, title or chapter is chosen, since the table ties
    // the routine's name to its file.
    strategy().CrappyIntroduction();
    EXPECT_EQ(pane(), QStringLiteral("Crappy Bronze Revisited (by C)\r\n\r\nI Introduction"));
    strategy().DeathMatch();  // no table: nothing
}

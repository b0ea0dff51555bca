// The known-bugs window: its sorted titles, the eleven articles in their
// fixed structure, showing one replaces the text, closing.
#include "testsupport.h"

#include "articlefacts.h"

#include "app/opstartform.h"
#include "core/knownbugs.h"
#include "core/programfolder.h"
#include "core/textcodec.h"
#include "quickref/bugsform.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace tw;

namespace {

// Checks the known-bugs articles twice, first as data and then through the window that shows them.
// The table pairs each list title with the article expected behind it, and the data tests look
// articles up by that title. The window tests share a fixture that opens the form and clicks real
// list rows, then compare the text box with knownBugText(), so the data tests vouch for the text
// and the window tests for its display. The last test covers the cursors and when closing the
// window ends the program.
struct BugFacts {
    const char* title;  // in the list
    test::ArticleFacts facts;
    // Has one entry for each piece that paragraphsOf() keeps, so rating lines get none. "Simple
    // Bugs" has thirteen pieces: three ratings and the closing heading drop out, which leaves the
    // nine lengths given.
    std::vector<int> paragraphs;  // about this many characters each, in order
};

// The list title and the title inside the article differ on purpose: the latter starts with a
// space, "Units From Houses Bug" is spelled with a small "from" there, and "Simple Bugs (2)" has
// the same inner title as "Simple Bugs".
const BugFacts kBugs[] = {
    {"Farm Bug",
     {.file = "bugs/farm_bug.txt", .title = " Farm Bug", .credit = true,
      .shape = "T ‖ \"Effects: RoR, AoE, Severity: Major\" ‖ P | P | P | P | P | P"},
     {210, 270, 250, 210, 240, 180}},
    {"Multiple TC Bug",
     {.file = "bugs/multiple_tc_bug.txt", .title = " Multiple TC Bug", .credit = true,
      .shape = "T ‖ \"Effects: AoE. Severity: Major\" ‖ P"},
     {660}},
    {"Repair Bug",
     {.file = "bugs/repair_bug.txt", .title = " Repair Bug", .credit = true,
      .shape = "T ‖ \"Effects: RoR/AoE. Severity: Minor\" ‖ P | P"},
     {810, 200}},
    {"Siege Bug", {.file = "bugs/siege_bug.txt", .title = " Siege Bug", .credit = true, .shape = "T ‖ P"}, {820}},
    {"Simple Bugs",
     {.file = "bugs/simple_bugs.txt", .title = " Simple Bugs", .credit = true,
      .shape = "T ‖ P | \"Effects: RoR. Severity: Minor\" ‖ P | \"Effects: RoR, AoE. Severity: Minor\" ‖ P "
               "| \"Effects: RoR, AoE. Severty: Major\" ‖ P ‖ P ‖ P ‖ P ‖ P ‖ P ‖ \"The Tower Bug\""},
     {170, 60, 30, 110, 420, 90, 210, 20, 60}},
    {"Simple Bugs (2)",
     {.file = "bugs/simple_bugs_2.txt", .title = " Simple Bugs", .credit = true,
      .shape = "T ‖ P | \"Effects: RoR, AoE. Severty: Minor\" ‖ P | \"Effects: RoR, AoE. Severty: Major\" "
               "‖ P | \"Efects: RoR, AoE. Severty: /\" ‖ P | \"Effects: AoE. Severty: Minor\" "
               "‖ P | \"Effects: RoR, AoE. Severty: Minor\" ‖ P | \"Effects: RoR, AoE. Severty: Minor\" "
               "‖ P | \"Effects: RoR, AoE. Severty: Minor\""},
     {150, 270, 230, 270, 240, 270, 420}},
    {"The Wood Bug",
     {.file = "bugs/the_wood_bug.txt", .title = " The Wood Bug", .credit = false,
      .shape = "T ‖ \"Effects: / Severty: Major\" ‖ P | P"},
     {60, 180}},
    {"Tower Triggering Bug",
     {.file = "bugs/tower_triggering_bug.txt", .title = " Tower Triggering Bug", .credit = true,
      .shape = "T ‖ P | P | P | P | P | P | P"},
     {120, 50, 40, 50, 30, 60, 160}},
    {"Town Center Bug",
     {.file = "bugs/town_center_bug.txt", .title = " Town Center Bug", .credit = true,
      .shape = "T ‖ P | P | P | P | P | P | P | P | P"},
     {440, 100, 290, 20, 20, 20, 25, 150, 250}},
    {"Units From Houses Bug",
     {.file = "bugs/units_from_houses_bug.txt", .title = " Units from Houses Bug", .credit = true,
      .shape = "T ‖ \"Effects: AoE. Severity: MAJOR\" ‖ P | P | P"},
     {90, 520, 760}},
    {"Way Point Bug",
     {.file = "bugs/way_point_bug.txt", .title = " Way Point Bug", .credit = false,
      .shape = "T ‖ \"Effects: / Severty: Major\" ‖ P | P | P"},
     {60, 160, 100}},
};

// The content pieces of an article: those that are not a rating line or
// the closing heading.
std::vector<QString> paragraphsOf(const StrategyArticle& a)
{
    // Ratings are recognised by the word before the second colon, in both spellings the articles
    // use, so even the line starting with "Efects:" is left out. The heading must match as a
    // whole. The order is kept, since the lengths are compared by index.
    std::vector<QString> texts;
    for (const ArticlePiece& p : a.pieces)
        if (!p.text.contains(QStringLiteral("Severty:")) && !p.text.contains(QStringLiteral("Severity:")) &&
            p.text != QStringLiteral("The Tower Bug"))
            texts.push_back(p.text);
    return texts;
}

class BugsTest : public test::ProgramTest {
protected:
    BugsForm& bugs() { return form<BugsForm>(); }
    BugsFormControls& c() { return bugs().ui(); }
    // Shows the start window first, so that it is there while the bugs window is in use.
    void open()
    {
        form<OpstartForm>().Show();
        bugs().Show();
    }
    // A failed assertion here leaves only this helper, not the test that called it; the checks
    // after the call still run.
    void click(const QString& title)
    {
        const auto found = c().LijstBugs->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << title.toStdString();
        QListWidget* list = c().LijstBugs;
        // The rectangle of an item is relative to the viewport, so the row has to be scrolled into
        // view before its centre can be clicked.
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
};

} // namespace

TEST(KnownBugArticles, HoldTheirFixedStructure)
{
    for (const BugFacts& b : kBugs) {
        SCOPED_TRACE(b.title);
        const ArticlePtr a = knownBugArticle(QString::fromUtf8(b.title));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->source, QString::fromUtf8(b.facts.file));
        EXPECT_EQ(a->unwrittenCount(), 0);
        EXPECT_FALSE(a->picture);
        // Each fault becomes a failure of its own, and the trace above adds the title of the bug.
        for (const QString& fault : test::checkFacts(*a, b.facts))
            ADD_FAILURE() << fault.toStdString();
        for (const ArticlePiece& p : a->pieces)
            EXPECT_TRUE(p.separator == Separator::EmptyLine || p.separator == Separator::LineBreak);
        const std::vector<QString> paragraphs = paragraphsOf(*a);
        // Fatal, because the loop uses one index for both vectors.
        ASSERT_EQ(paragraphs.size(), b.paragraphs.size());
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            // A quarter more or less is accepted, in whole numbers: 210 allows 157 to 262
            // characters, and 20 allows 15 to 25.
            const int want = b.paragraphs[i];
            const int have = int(paragraphs[i].size());
            EXPECT_TRUE(have >= want * 3 / 4 && have <= want * 5 / 4)
                << "paragraph " << i + 1 << ": " << have << " characters, about " << want << " expected";
        }
        const QString text = knownBugText(QString::fromUtf8(b.title));
        EXPECT_TRUE(fitsWin1252(text));
        // Line breaks in the text are a carriage return and a newline, so this also rules out a
        // closing pair.
        EXPECT_FALSE(text.endsWith(u'\n'));
    }
}

TEST(KnownBugArticles, SharedTitlesAndOpenings)
{
    const ArticlePtr simple = knownBugArticle(QStringLiteral("Simple Bugs"));
    const ArticlePtr simple2 = knownBugArticle(QStringLiteral("Simple Bugs (2)"));
    ASSERT_TRUE(simple && simple2);
    EXPECT_TRUE(simple->titleLine.startsWith(QStringLiteral(" Simple Bugs (")));
    EXPECT_TRUE(simple2->titleLine.startsWith(QStringLiteral(" Simple Bugs (")));
    EXPECT_NE(simple->titleLine, simple2->titleLine);  // different credits
    EXPECT_NE(simple->pieces[0].text, simple2->pieces[0].text);

    // Both exploits that no longer work open with the same note on version 1.0b.
    const ArticlePtr wood = knownBugArticle(QStringLiteral("The Wood Bug"));
    const ArticlePtr way = knownBugArticle(QStringLiteral("Way Point Bug"));
    ASSERT_TRUE(wood && way);
    // The first piece of both articles is the rating line; the note is the second.
    EXPECT_EQ(wood->pieces[1].text, way->pieces[1].text);
    EXPECT_TRUE(wood->pieces[1].text.contains(QStringLiteral("1.0b")));

    EXPECT_EQ(knownBugArticle(QStringLiteral("Farm bug")), nullptr);  // exact comparison
    // A null string compares equal to an empty one, so either result passes.
    EXPECT_EQ(knownBugText(QString()), QString());
}

TEST_F(BugsTest, WindowAndSortedTitles)
{
    EXPECT_EQ(bugs().caption(), QStringLiteral("Known AoE/RoR Bugs"));
    // Sizes are given in twips, 1440 to the inch. At 96 dpi that is 15 to the pixel, which makes
    // this window 462 by 354 pixels.
    EXPECT_EQ(bugs().window()->size(), twipsSize(6930, 5310));
    EXPECT_FALSE(bugs().style().maxButton);
    EXPECT_EQ(c().LijstBugs->geometry(), twips(120, 240, 2415, 4905));
    EXPECT_EQ(c().InfoBugs->geometry(), twips(2640, 240, 4215, 4935));
    EXPECT_TRUE(c().InfoBugs->isReadOnly());
    EXPECT_DOUBLE_EQ(c().InfoBugs->font().pointSizeF(), 9.75);
    EXPECT_EQ(c().InfoBugs->text(), QString());
    QStringList titles;
    for (int i = 0; i < c().LijstBugs->count(); ++i)
        titles << c().LijstBugs->item(i)->text();
    // The extra parentheses keep the macro from taking the commas between the braces as separate
    // arguments.
    EXPECT_EQ(titles, (QStringList{"Farm Bug", "Multiple TC Bug", "Repair Bug", "Siege Bug", "Simple Bugs",
                                   "Simple Bugs (2)", "The Wood Bug", "Tower Triggering Bug", "Town Center Bug",
                                   "Units From Houses Bug", "Way Point Bug"}));
}

TEST_F(BugsTest, OpensWithNoTitleChosenAndEveryTitleWhole)
{
    open();
    QCoreApplication::processEvents();
    EXPECT_EQ(c().LijstBugs->currentRow(), -1);  // no row looks chosen
    // The list takes the focus as the player tabs into it: its first row
    // becomes the current one, which chooses nothing.
    c().LijstBugs->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The current row and the selection are separate in Qt: focus may set the first without
    // touching the second, and only a chosen title may fill the text box.
    EXPECT_TRUE(c().LijstBugs->selectedItems().isEmpty());
    EXPECT_EQ(c().InfoBugs->text(), QString());
    EXPECT_TRUE(boxes().empty());

    // At its design width the list shows every title whole, without a
    // horizontal scroll bar.
    QListWidget* list = c().LijstBugs;
    EXPECT_EQ(list->geometry(), twips(120, 240, 2415, 4905));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // Qt's common style indents item text by this metric plus one pixel, so the same sum gives the
    // place where the text starts.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const int right = list->visualItemRect(item).left() + margin + list->fontMetrics().horizontalAdvance(item->text());
        // The viewport excludes the frame and any vertical scroll bar, so it is the width that is
        // really left for the text.
        EXPECT_LE(right, list->viewport()->width()) << item->text().toStdString();
    }
}

TEST_F(BugsTest, AClickShowsTheArticleAndReplacesTheLastOne)
{
    open();
    // The second value is the rating line, null for "Siege Bug", whose article goes straight from
    // the title to its paragraph.
    const std::pair<const char*, const char*> firstLines[] = {
        {"Farm Bug", "Effects: RoR, AoE, Severity: Major"},
        {"Units From Houses Bug", "Effects: AoE. Severity: MAJOR"},
        {"Siege Bug", nullptr},
        {"Way Point Bug", "Effects: / Severty: Major"},
    };
    // Nothing is cleared between the rounds, so the exact comparison fails if a text is added to
    // the last one.
    for (const auto& [title, rating] : firstLines) {
        SCOPED_TRACE(title);
        click(QString::fromLatin1(title));
        const QString text = c().InfoBugs->text();
        EXPECT_EQ(text, knownBugText(QString::fromLatin1(title)));
        // The title, the empty line and the first piece make at least three lines, which is all
        // that "Siege Bug" has.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(u' '));
        EXPECT_EQ(lines[1], QString());
        if (rating)
            EXPECT_EQ(lines[2], QString::fromLatin1(rating));
    }
    // This article has no credit, so the line break follows its title directly.
    EXPECT_TRUE(c().InfoBugs->text().startsWith(QStringLiteral(" Way Point Bug\r\n\r\n")));

    click(QStringLiteral("Units From Houses Bug"));
    EXPECT_TRUE(c().InfoBugs->text().startsWith(QStringLiteral(" Units from Houses Bug (")));
    EXPECT_FALSE(c().InfoBugs->text().contains(QStringLiteral("Way Point")));

    // The keyboard moves the selection and shows that article too.
    c().LijstBugs->setFocus();
    // The row clicked last is the one just above "Way Point Bug", so a single step down reaches
    // it.
    QTest::keyClick(c().LijstBugs, Qt::Key_Down);
    EXPECT_EQ(c().InfoBugs->text(), knownBugText(QStringLiteral("Way Point Bug")));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(BugsTest, AnItemThatIsNoTitleChangesNothing)
{
    open();
    click(QStringLiteral("Repair Bug"));
    const QString before = c().InfoBugs->text();
    c().LijstBugs->addItem(QStringLiteral("repair bug"));
    // Takes the added item to be the last row. The handler is then called directly, so the check
    // does not depend on the row change having triggered it.
    c().LijstBugs->setCurrentRow(c().LijstBugs->count() - 1);
    bugs().LijstBugs_Click();
    // A text was chosen beforehand so that keeping it can be told from blanking the box.
    EXPECT_EQ(c().InfoBugs->text(), before);
}

TEST_F(BugsTest, TheTextCannotBeEdited)
{
    open();
    click(QStringLiteral("Siege Bug"));
    const QString before = c().InfoBugs->text();
    c().InfoBugs->setFocus();
    QTest::keyClicks(c().InfoBugs, QStringLiteral("typed"));
    QTest::keyClick(c().InfoBugs, Qt::Key_Backspace);
    EXPECT_EQ(c().InfoBugs->text(), before);
    EXPECT_FALSE(c().InfoBugs->toPlainText().contains(QStringLiteral("typed")));
}

TEST_F(BugsTest, LoadCursorsAndTheExitRule)
{
    form<OpstartForm>().Show();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // The setting has to be in place before Load(), and the window is closed in each round so
        // that the next one loads it anew.
        setMultipleCursors(on);
        bugs().Load();
        // Equal cache keys mean that both forms hold the same image data, not just images that
        // look alike.
        EXPECT_EQ(bugs().picture().cacheKey(), form<OpstartForm>().picture().cacheKey());
        // Only the window itself follows the setting; the list and the text box keep the arrow in
        // both rounds.
        EXPECT_EQ(showsArrow(bugs().window()), !on);
        EXPECT_TRUE(showsArrow(c().LijstBugs));
        EXPECT_TRUE(showsArrow(c().InfoBugs));
        bugs().window()->close();
        EXPECT_FALSE(bugs().isLoaded());
        EXPECT_FALSE(programEnded());
    }
    // With the start window hidden, closing the bugs window ends the program, which it did not do
    // in the loop above.
    form<OpstartForm>().Hide();
    bugs().Show();
    bugs().window()->close();
    EXPECT_TRUE(programEnded());
}

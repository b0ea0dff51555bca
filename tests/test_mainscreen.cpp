// The main screen: layout, buttons and menus, the reading pane, the quote
// links, the cheat picture, closing; and the About, Score and picture windows.
#include "testsupport.h"

#include "app/aboutform.h"
#include "app/opstartform.h"
#include "app/scoreform.h"
#include "chooser/hoofdform.h"
#include "core/abouttext.h"
#include "core/errors.h"
#include "core/programfolder.h"
#include "core/quotes.h"
#include "core/random.h"
#include "core/scoresystem.h"
#include "core/textcodec.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/rorform.h"
#include "quickref/tipsform.h"
#include "runtime/buildingsform.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"
#include "strategy/strategyform.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace tw;

namespace {

// CR LF is the line break inside entries and pane text. Splitting on it leaves a lone CR or LF
// inside a line, where the quote checks can catch it.
const QString kCrLf = QStringLiteral("\r\n");
// Separates the entries of the full quote list and the paragraphs of the About text. Splitting on
// it gives the entries back only because no entry holds an empty line itself.
const QString kBlankLine = QStringLiteral("\r\n\r\n");

// Fixture for the tests of the main screen and the windows it opens. Tests either send mouse and
// key events to the controls or call the form's handlers directly. Those that loop over cases end
// a round with forms().destroyAll(), so nothing taken from main() or c() may be kept from one
// round to the next.
class MainScreenTest : public test::ProgramTest {
protected:
    // Looks the form up at each call instead of keeping a reference, so it still works after
    // forms().destroyAll().
    OpstartForm& main() { return form<OpstartForm>(); }
    OpstartControls& c() { return main().ui(); }

    // The main screen as the splash screen leaves it: loaded, shown, active.
    void showMain()
    {
        // Load() fills the form but leaves it hidden; Show() then activates it, and the activation
        // turns the links green and sets focus and cursors. Tests of the state before activation
        // call Load() alone.
        main().Load();
        main().Show();
    }

    // A mouse move over w near its centre, through the window system (a move
    // to where the mouse already is would not count).
    static void hover(QWidget* w)
    {
        // The counter lives across calls and tests, so the x offset alternates between 1 and 0.
        // Two hovers in a row over the same widget therefore differ by one pixel and both count as
        // moves.
        static int step = 0;
        QTest::mouseMove(w, w->rect().center() + QPoint(++step % 2, 0));
    }

    // One tick of a running timer, driven directly.
    static void fire(QTimer* timer)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // without the tick.
        ASSERT_TRUE(timer->isActive());
        // QTimer acts only on an event that carries its own id. sendEvent() delivers it at once,
        // so the timer's handler has run when fire() returns and no test has to wait out the
        // interval.
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }

    // Empty parts are kept, so a blank line within an entry shows up as an empty line and fails
    // the check for it.
    static QStringList linesOf(const QString& entry) { return entry.split(kCrLf); }
};

QStringList actionTexts(const QMenu* menu)
{
    // Takes the entries in menu order. A separator is an action too and would appear here with its
    // own text, usually an empty one.
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

} // namespace

// ------------------------------------------------------------------ quotes

TEST_F(MainScreenTest, QuoteEntriesHaveTheirFixedLineStructure)
{
    const QStringList& quotes = quoteEntries();
    // Must stop the test here: the loop below indexes up to kQuoteCount, and a shorter list would
    // be read past its end.
    ASSERT_EQ(quotes.size(), kQuoteCount);

    // The line layouts an entry can have. Each has its own case further down with the exact number
    // of lines and the form of the author, address or bracketed line.
    enum class Kind { Saying, Verse, Latin, Notice, NoticeWithAddress, EnDash, NarrowAuthor, Creator };
    // Positions count from 1, while the list counts from 0: position 4 is quotes.at(3) and must
    // have three lines. Positions not named here must be plain two-line sayings, so inserting or
    // moving an entry means renumbering these cases.
    auto kindOf = [](int position) {
        switch (position) {
        case 1: return Kind::Verse;
        case 4: return Kind::Latin;
        case 5: case 6: return Kind::Notice;
        case 20: return Kind::EnDash;
        case 36: case 37: case 40: case 43: return Kind::NoticeWithAddress;
        case 41: return Kind::NarrowAuthor;
        case 42: return Kind::Creator;
        default: return Kind::Saying;
        }
    };
    // Three spaces, a hyphen, a space, then the name. The patterns are anchored at the line start,
    // so this one and the narrow one with two spaces never match the same line.
    const QRegularExpression author(QStringLiteral("^   - \\S.*$"));
    const QRegularExpression narrowAuthor(QStringLiteral("^  - \\S.*$"));
    // As wide as the regular author line, but with the en dash U+2013 in place of the hyphen. The
    // print test looks for the same character as a single byte in the file.
    const QRegularExpression dashAuthor(QStringLiteral("^   \u2013 \\S.*$"));
    // The brackets must enclose the whole line. Only lowercase letters are allowed in the optional
    // host prefixes and path parts, so a digit, a hyphen or a trailing slash makes the match fail.
    const QRegularExpression address(QStringLiteral("^\\(http://([a-z]+\\.)*example\\.org(/[a-z]+)*\\)$"));
    const QRegularExpression inParentheses(QStringLiteral("^\\(.+\\)$"));

    // Collects the entries already met, so that a quote that occurs twice fails at its second
    // position.
    QSet<QString> seen;
    for (int position = 1; position <= kQuoteCount; ++position) {
        SCOPED_TRACE(position);
        const QString& entry = quotes.at(position - 1);
        // The printed list is written in Windows-1252, so a character outside that code page could
        // not reach the file intact.
        EXPECT_TRUE(fitsWin1252(entry));
        EXPECT_FALSE(seen.contains(entry));
        seen.insert(entry);
        const QStringList lines = linesOf(entry);
        for (const QString& line : lines) {
            // An empty line inside an entry would look like the gap between two entries in the
            // full list.
            EXPECT_FALSE(line.trimmed().isEmpty());
            // The split has removed the proper CR LF pairs, so a CR or LF still found here is a
            // stray one.
            EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n') || line.contains(u'\t'));
        }
        // Only the verse, the notices and the creator's line lack a regular author line.
        switch (kindOf(position)) {
        case Kind::Saying:
            // The count is asserted in each case before a line is indexed, since a missing line
            // would otherwise be read out of range.
            ASSERT_EQ(lines.size(), 2);
            EXPECT_TRUE(author.match(lines[1]).hasMatch()) << lines[1].toStdString();
            break;
        case Kind::Verse:
            ASSERT_EQ(lines.size(), 4);
            EXPECT_TRUE(narrowAuthor.match(lines[3]).hasMatch());
            break;
        case Kind::Latin:
            ASSERT_EQ(lines.size(), 3);
            EXPECT_TRUE(inParentheses.match(lines[1]).hasMatch());
            EXPECT_TRUE(author.match(lines[2]).hasMatch());
            break;
        case Kind::Notice:
            ASSERT_EQ(lines.size(), 1);
            // A notice has no author; this also catches an author that was put on the same line as
            // the text.
            EXPECT_FALSE(lines[0].contains(QStringLiteral(" - ")));
            break;
        case Kind::NoticeWithAddress:
            ASSERT_EQ(lines.size(), 2);
            EXPECT_TRUE(address.match(lines[1]).hasMatch()) << lines[1].toStdString();
            break;
        case Kind::EnDash:
            ASSERT_EQ(lines.size(), 2);
            EXPECT_TRUE(dashAuthor.match(lines[1]).hasMatch());
            break;
        case Kind::NarrowAuthor:
            ASSERT_EQ(lines.size(), 2);
            EXPECT_TRUE(narrowAuthor.match(lines[1]).hasMatch());
            break;
        case Kind::Creator:
            ASSERT_EQ(lines.size(), 3);
            EXPECT_TRUE(narrowAuthor.match(lines[1]).hasMatch());
            EXPECT_TRUE(inParentheses.match(lines[2]).hasMatch());
            break;
        }
        // Web addresses only in the address lines, and all of them invented.
        if (kindOf(position) != Kind::NoticeWithAddress) {
            EXPECT_FALSE(entry.contains(QStringLiteral("http")) || entry.contains(QStringLiteral("www.")));
        }
    }
}

TEST_F(MainScreenTest, LoadPutsOneRandomEntryIntoThePane)
{
    // Only the increase is compared, so reseeding done earlier does not matter.
    const int reseeds = rng().randomizeCount();
    // The injected number stands in for the next random draw. With 43 entries, 0.999999 * 43 is
    // 42.99..., which is cut off to index 42, the last entry; this proves that the top of the
    // range does not run past the list.
    rng().inject({0.999999});
    main().Load();
    EXPECT_FALSE(main().visible());
    EXPECT_EQ(main().Quotes, quoteEntries());
    EXPECT_EQ(main().storyText(), quoteEntries().at(42));
    EXPECT_EQ(rng().randomizeCount(), reseeds + 1);

    // "View A Random Quote" reseeds and draws again; it replaces whatever the pane held.
    main().AboutCommand_Click();
    // Puts the About text into the pane first, so the quote drawn next has something other than a
    // quote to replace. The injected 0.0 then gives index 0, the other end of the range.
    rng().inject({0.0});
    main().Label3_Click();
    EXPECT_EQ(main().storyText(), quoteEntries().at(0));
    EXPECT_EQ(rng().randomizeCount(), reseeds + 2);
}

TEST_F(MainScreenTest, ViewAllQuotesShowsTheListOnceHoweverOftenItIsClicked)
{
    showMain();
    main().Label1_Click();
    const QString all = main().storyText();
    EXPECT_TRUE(all.startsWith(quoteEntries().first() + kBlankLine));
    // The last entry has to follow a line break and end the text, so nothing may be added after
    // the list.
    EXPECT_TRUE(all.endsWith(kCrLf + quoteEntries().last()));
    // Splitting yields exactly the entries only if each gap is one blank line and the text neither
    // begins nor ends with one.
    EXPECT_EQ(all.split(kBlankLine), quoteEntries());
    // The second click must write the list afresh; appending would double it.
    main().Label1_Click();
    EXPECT_EQ(main().storyText(), all);
}

TEST_F(MainScreenTest, PrintAllQuotesWritesTheFileFromThePaneAndOverwritesIt)
{
    // The older list sits under an upper-case name, so the test also covers a file whose name
    // differs from the program's spelling in letter case.
    writeFile(QStringLiteral("QUOTES.TXT"), QByteArray("an older list\r\n"));
    showMain();
    const QString all = allQuotesText(quoteEntries());
    // The closing sentence belongs to the pane only. The file is compared with the list alone
    // further down.
    const QString done = all + kBlankLine + kQuotesPrintedSentence;
    // Clicked twice: the second run starts with a pane that already ends in the closing sentence
    // and a file that already holds the list, and neither may grow.
    main().Label2_Click();
    main().Label2_Click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(main().storyText(), done);
    // The file that was there (found whatever its letter case) holds one list.
    const QByteArray bytes = readFile(QStringLiteral("QUOTES.TXT"));
    // The file is the encoded list plus one final line break.
    EXPECT_EQ(bytes, encode1252(all) + "\r\n");
    EXPECT_TRUE(bytes.endsWith("\r\n") && !bytes.endsWith("\r\n\r\n"));
    // N entries have N - 1 gaps, so 43 entries give 42. A third line break in a row would raise
    // the count, because overlapping matches are counted as well.
    EXPECT_EQ(bytes.count("\r\n\r\n"), kQuoteCount - 1);
    EXPECT_TRUE(bytes.contains("   \x96 "));  // the en dash in Windows-1252
    EXPECT_FALSE(fileExists(QStringLiteral("quotes.txt")) && !fileExists(QStringLiteral("QUOTES.TXT")));
}

TEST_F(MainScreenTest, PrintFailureIsReportedAndLeavesTheListAndUsableLinks)
{
    // arrange sets up the fault; text and icon are what the message box must then show. A
    // recognised error gives its own text with the critical icon, another failure the general text
    // without an icon.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString text;
        MsgIcon icon;
    };
    // The first case points the program at a folder that does not exist. The second puts a
    // directory where the file should go, which cannot be opened for writing whatever rights the
    // user has. That directory stays in the test folder, so a case added after it would still meet
    // it.
    const std::vector<Case> cases = {
        {"folder gone", [this] { setProgramFolder(pathOf(QStringLiteral("gone"))); },
         QStringLiteral("Error: Path not found"), MsgIcon::Critical},
        {"not writable", [this] { QDir(folder()).mkdir(QStringLiteral("quotes.txt")); },
         QStringLiteral("Unexpected error"), MsgIcon::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The screen is brought up before the fault is arranged, so only the printing can fail and
        // not the start.
        showMain();
        k.arrange();
        main().Label2_Click();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, k.text);
        EXPECT_EQ(boxes()[0].icon, k.icon);
        EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
        // The list was put into the pane before the write failed, and the sentence that reports
        // success is missing.
        EXPECT_EQ(main().storyText(), allQuotesText(quoteEntries()));
        // A failed print must still colour the link and start the timer; otherwise the link would
        // not get back to green.
        EXPECT_EQ(foreColorIndex(c().Label2), LightBlue);
        EXPECT_TRUE(c().Timer1->isActive());
        fire(c().Timer1);
        EXPECT_EQ(foreColorIndex(c().Label2), Green);
        // The next round needs new forms, an empty list of boxes, since it expects exactly one,
        // and the real program folder again.
        forms().destroyAll();
        msgbox_seam::clear();
        setProgramFolder(folder());
    }
}

TEST_F(MainScreenTest, LinksFlashAndReturnToGreenWhenTheTimerFires)
{
    showMain();
    for (Label* link : {c().Label1, c().Label2, c().Label3}) {
        EXPECT_EQ(foreColorIndex(link), Green);  // the activation step
        EXPECT_FALSE(link->underline());
    }
    EXPECT_FALSE(c().Timer1->isActive());
    // The flash lasts half a second. The test checks the interval here and fires the tick itself.
    EXPECT_EQ(c().Timer1->interval(), 500);

    // A click takes the underline off while the mouse still rests on the link.
    hover(c().Label3);
    EXPECT_TRUE(c().Label3->underline());
    // 0.5 * 43 is 21.5, cut off to index 21.
    rng().inject({0.5});
    QTest::mouseClick(c().Label3, Qt::LeftButton);
    EXPECT_EQ(main().storyText(), quoteEntries().at(21));
    EXPECT_FALSE(c().Label3->underline());
    EXPECT_EQ(foreColorIndex(c().Label3), LightBlue);
    EXPECT_TRUE(c().Timer1->isActive());
    // The mouse has not left the link, so a move of a single pixel is enough to underline it again
    // after the click.
    hover(c().Label3);
    EXPECT_TRUE(c().Label3->underline());

    // The colour of a link that was not clicked is set back too.
    setForeColor(c().Label1, DarkRed);
    fire(c().Timer1);
    for (Label* link : {c().Label1, c().Label2, c().Label3})
        EXPECT_EQ(foreColorIndex(link), Green);
    // One tick ends the flash; the timer must not go on running.
    EXPECT_FALSE(c().Timer1->isActive());
}

TEST_F(MainScreenTest, HoverUnderlinesOneLinkAndOtherPartsClearIt)
{
    showMain();
    // Gives one character for each link from Label1 to Label3, so "-U-" means that only the second
    // is underlined. One comparison thus checks that a link gained its line and that the others
    // lost theirs.
    auto underlined = [this] {
        QString s;
        for (Label* link : {c().Label1, c().Label2, c().Label3})
            s += link->underline() ? u'U' : u'-';
        return s;
    };
    hover(c().Label1);
    EXPECT_EQ(underlined(), QStringLiteral("U--"));
    hover(c().Label2);
    EXPECT_EQ(underlined(), QStringLiteral("-U-"));
    hover(c().Label3);
    EXPECT_EQ(underlined(), QStringLiteral("--U"));

    // The logo frames do nothing.
    for (QWidget* frame : {static_cast<QWidget*>(c().Frame2), static_cast<QWidget*>(c().Frame3),
                           static_cast<QWidget*>(c().Frame4)}) {
        // Two pixels from the left edge is still the frame itself, as the pictures inside begin
        // 120 twips in. Label3 has to keep the underline it got above.
        QTest::mouseMove(frame, QPoint(2, frame->height() - 3));
        EXPECT_EQ(underlined(), QStringLiteral("--U"));
    }

    // The pane is entered through its viewport, because a Qt scroll area receives its mouse events
    // there and not on the outer widget.
    std::vector<std::pair<const char*, QWidget*>> clearing = {
        {"StoryText", c().StoryText->viewport()},
        {"Frame1", c().Frame1},
        {"BackGroundImage", c().BackGroundImage},
        {"Picture1", c().Picture1},
        {"AgeOfEmpiresLogo(0)", c().AgeOfEmpiresLogo(0)},
        {"AgeOfEmpiresLogo(1)", c().AgeOfEmpiresLogo(1)},
    };
    for (CommandButton* b : {c().AboutCommand, c().RoRCommand, c().FullTechTreeC, c().HotKeys, c().ScoreSystem,
                             c().CivilizationChooser, c().Strategy, c().CheatDatabase, c().Tips, c().RandomSets,
                             c().BugCommand, c().InfoOnCommand, c().ExitCommand})
        clearing.emplace_back("button", b);
    for (const auto& [name, w] : clearing) {
        SCOPED_TRACE(name);
        // Each round underlines Label2 again, so it is the widget under test that clears it and
        // not the one before.
        hover(c().Label2);
        ASSERT_EQ(underlined(), QStringLiteral("-U-"));
        // The frame's centre is covered by the pane, which spans 120 to 5535 twips across, so a
        // plain hover would test the pane a second time.
        if (w == c().Frame1)
            QTest::mouseMove(w, QPoint(3, w->height() / 2));  // the frame's own edge, beside the pane
        else
            hover(w);
        EXPECT_EQ(underlined(), QStringLiteral("---"));
    }
    // The window's free area, between the buttons.
    hover(c().Label1);
    // The "About" button ends at 1320 + 375 = 1695 twips and the next button starts at 1800, so
    // 1755 falls in the gap between them, and 9900 lies within their width.
    QTest::mouseMove(main().window(), twipsPoint(9900, 1755));
    EXPECT_EQ(underlined(), QStringLiteral("---"));
}

// ------------------------------------------------------------ reading pane

TEST_F(MainScreenTest, ThePaneKeepsItsExactTextAndShowsWhatAFreshWriteWouldShow)
{
    main().Load();
    // Pieces as the articles append them, a CR LF split across two writes
    // and a lone CR among them.
    const QStringList pieces = {QStringLiteral("\r\n\r\nFirst piece  "), QStringLiteral("\r\nsecond\r"),
                                QStringLiteral("\nthird"), QStringLiteral("\r\n\r\nfourth\r\r"),
                                QStringLiteral("fifth |"), QString()};
    // Replaces the random quote that Load() put into the pane, so the expected text starts from a
    // known state.
    main().setStoryText(QStringLiteral("A Title"));
    // storyText() must return the plain concatenation of the pieces with every CR and LF kept,
    // although the text document turns line ends into blocks.
    QString expected = QStringLiteral("A Title");
    for (const QString& piece : pieces) {
        main().appendStoryText(piece);
        expected += piece;
    }
    EXPECT_EQ(main().storyText(), expected);
    // A second box gets the whole text in one write. Equal text and block counts show that a CR LF
    // split over two appends did not turn into two line breaks.
    TextBox fresh(nullptr);
    fresh.setText(expected);
    EXPECT_EQ(c().StoryText->toPlainText(), fresh.toPlainText());
    EXPECT_EQ(c().StoryText->document()->blockCount(), fresh.document()->blockCount());
    // Appending must not scroll: the reader stays at the top of the article.
    EXPECT_EQ(c().StoryText->verticalScrollBar()->value(), 0);
}

// ------------------------------------------------------------ main screen

TEST_F(MainScreenTest, ControlsStandAtTheirPlaces)
{
    // Loaded but not shown, because the links' colour checked further down is the one they have
    // before the first activation.
    main().Load();
    FormWindow* w = main().window();
    EXPECT_EQ(main().caption(), QStringLiteral("Tornwick"));
    EXPECT_EQ(w->size(), twipsSize(10920, 7545));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->picture().isNull());

    // A control with its expected parent and its place inside that parent.
    struct Place {
        const char* name;
        QWidget* control;
        QWidget* container;
        QRect rect;  // twips
    };
    const std::vector<Place> places = {
        {"Frame2", c().Frame2, w, {360, 0, 3855, 1215}},
        {"AgeOfEmpiresLogo(0)", c().AgeOfEmpiresLogo(0), c().Frame2, {120, 240, 3645, 900}},
        {"Frame3", c().Frame3, w, {4440, 0, 4095, 1215}},
        {"AgeOfEmpiresLogo(1)", c().AgeOfEmpiresLogo(1), c().Frame3, {120, 240, 3885, 900}},
        {"Frame4", c().Frame4, w, {8760, 0, 2055, 1215}},
        {"Picture1", c().Picture1, c().Frame4, {120, 175, 1815, 975}},
        {"BackGroundImage", c().BackGroundImage, w, {240, 1560, 3015, 5730}},
        {"Frame1", c().Frame1, w, {3120, 1320, 5655, 6135}},
        {"StoryText", c().StoryText, c().Frame1, {120, 240, 5415, 5655}},
        {"AboutCommand", c().AboutCommand, w, {9000, 1320, 1815, 375}},
        {"RoRCommand", c().RoRCommand, w, {9000, 1800, 1815, 375}},
        {"FullTechTreeC", c().FullTechTreeC, w, {9000, 2280, 1815, 375}},
        {"HotKeys", c().HotKeys, w, {9000, 2760, 1815, 375}},
        {"ScoreSystem", c().ScoreSystem, w, {9000, 3240, 1815, 375}},
        {"CivilizationChooser", c().CivilizationChooser, w, {9000, 3720, 1815, 375}},
        {"Strategy", c().Strategy, w, {9000, 4200, 1815, 375}},
        {"CheatDatabase", c().CheatDatabase, w, {9000, 4680, 1815, 375}},
        {"Tips", c().Tips, w, {9000, 5160, 1815, 375}},
        {"RandomSets", c().RandomSets, w, {9000, 5640, 1815, 375}},
        {"BugCommand", c().BugCommand, w, {9000, 6120, 1815, 375}},
        {"InfoOnCommand", c().InfoOnCommand, w, {9000, 6600, 1815, 375}},
        {"ExitCommand", c().ExitCommand, w, {9000, 7080, 1815, 375}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // Geometry is relative to the parent, so the coordinates mean something only if the
        // container is the right one.
        EXPECT_EQ(p.control->parentWidget(), p.container);
        EXPECT_EQ(p.control->geometry(), twips(p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height()));
    }
    const std::vector<std::pair<QWidget*, const char*>> captions = {
        {c().AboutCommand, "About"}, {c().RoRCommand, "Rise of Rome"}, {c().FullTechTreeC, "Full Tech Tree"},
        {c().HotKeys, "Hot Keys"}, {c().ScoreSystem, "Score System"}, {c().CivilizationChooser, "Civilization Chooser"},
        {c().Strategy, "Strategy"}, {c().CheatDatabase, "Cheat Database"}, {c().Tips, "Tips 'n Tricks"},
        {c().RandomSets, "Random Settings"}, {c().BugCommand, "Bugs"}, {c().InfoOnCommand, "Information On"},
        {c().ExitCommand, "Exit"},
    };
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(static_cast<QPushButton*>(button)->text(), QString::fromLatin1(caption));
    // This is what lets Esc end the program from the main screen.
    EXPECT_EQ(w->cancelButton(), c().ExitCommand);

    // The links: sized to their text, in one row under the pane, side by side.
    const std::vector<std::pair<Label*, std::pair<int, const char*>>> links = {
        {c().Label1, {120, "View All Quotes"}},
        {c().Label2, {1560, "Print All Quotes into file"}},
        {c().Label3, {3720, "View A Random Quote"}},
    };
    for (const auto& [link, want] : links) {
        EXPECT_EQ(link->pos(), twipsPoint(want.first, 5880));
        EXPECT_EQ(link->text(), QString::fromLatin1(want.second));
        // The width depends on the font in use, so it is compared with the size hint and not with
        // a fixed number. For the same reason the checks below make sure that the links neither
        // overlap nor run out of the frame.
        EXPECT_EQ(link->size(), link->sizeHint());
        EXPECT_TRUE(link->font().bold());
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(foreColor(link), orange());  // before the first activation
    }
    EXPECT_LT(c().Label1->geometry().right(), c().Label2->geometry().left());
    EXPECT_LT(c().Label2->geometry().right(), c().Label3->geometry().left());
    EXPECT_LE(c().Label3->geometry().right(), c().Frame1->width());

    EXPECT_TRUE(c().StoryText->isReadOnly());
    EXPECT_EQ(c().StoryText->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(c().StoryText->font().pointSizeF(), 9.75);
    // A text box would show the text cursor over its viewport by default, so the arrow has to be
    // set there.
    EXPECT_EQ(c().StoryText->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(c().AgeOfEmpiresLogo(0)->toolTip(), QStringLiteral("Age of Empires logo"));
    EXPECT_EQ(c().AgeOfEmpiresLogo(1)->toolTip(), QStringLiteral("Rise of Rome logo"));
    EXPECT_EQ(c().Picture1->toolTip(), QStringLiteral("Play it free on the zone!"));
}

TEST_F(MainScreenTest, ActivationFocusesAboutAndAppliesTheCursorRule)
{
    // A function and not a list, because the controls are different objects after destroyAll() at
    // the end of a round.
    auto others = [this] {
        return std::vector<QWidget*>{c().RoRCommand, c().FullTechTreeC, c().HotKeys, c().ScoreSystem,
                                     c().CivilizationChooser, c().Strategy, c().CheatDatabase, c().Tips,
                                     c().RandomSets, c().BugCommand, c().ExitCommand, c().InfoOnCommand};
    };
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Must come before the screen is shown, as the rule is applied on activation.
        setMultipleCursors(on);
        showMain();
        EXPECT_EQ(main().window()->focusWidget(), c().AboutCommand);
        EXPECT_EQ(showsArrow(c().AboutCommand), !on);
        EXPECT_EQ(showsArrow(main().window()), !on);
        for (QWidget* b : others()) {
            EXPECT_EQ(showsArrow(b), !on);
            if (on) {
                // Equal cache keys mean that the buttons share one pixmap, not merely pictures
                // that look alike.
                EXPECT_EQ(b->cursor().pixmap().cacheKey(), c().AboutCommand->cursor().pixmap().cacheKey());
            }
        }
        // Other windows take their button cursor from the "About" button.
        EXPECT_EQ(aboutButtonCursor().pixmap().cacheKey(), c().AboutCommand->cursor().pixmap().cacheKey());
        forms().destroyAll();
    }
}

TEST_F(MainScreenTest, ButtonsOpenTheirWindowsOverTheMainScreen)
{
    // One row for each button that opens a window. target is a function, so the form is looked up
    // after the click and not while the table is being built.
    struct Opens {
        const char* button;
        std::function<void(OpstartForm&)> click;
        std::function<Form&()> target;
        const char* caption;
    };
    const std::vector<Opens> table = {
        {"About", &OpstartForm::AboutCommand_Click, [] () -> Form& { return form<frmAbout>(); }, "About"},
        {"Rise of Rome", &OpstartForm::RoRCommand_Click, [] () -> Form& { return form<RoRForm>(); }, "Rise of Rome"},
        {"Hot Keys", &OpstartForm::HotKeys_Click, [] () -> Form& { return form<HotkeysForm>(); }, "Hotkeys"},
        {"Score System", &OpstartForm::ScoreSystem_Click, [] () -> Form& { return form<ScoreForm>(); }, "Score System"},
        {"Civilization Chooser", &OpstartForm::CivilizationChooser_Click,
         [] () -> Form& { return form<HoofdForm>(); }, "Civilization Chooser"},
        {"Strategy", &OpstartForm::Strategy_Click, [] () -> Form& { return form<StrategyForm>(); },
         "Different Strategys"},
        {"Random Settings", &OpstartForm::RandomSets_Click, [] () -> Form& { return form<RandomSetsForm>(); },
         "Random Settings"},
        {"Bugs", &OpstartForm::BugCommand_Click, [] () -> Form& { return form<BugsForm>(); }, "Known AoE/RoR Bugs"},
    };
    showMain();
    for (const Opens& o : table) {
        SCOPED_TRACE(o.button);
        o.click(main());
        EXPECT_TRUE(o.target().visible());
        EXPECT_EQ(o.target().caption(), QString::fromLatin1(o.caption));
        // The opened window must be the active one, while the main screen stays visible and in its
        // normal state behind it.
        EXPECT_EQ(Form::activeForm(), &o.target());
        EXPECT_EQ(main().windowState(), WindowState::Normal);
        EXPECT_TRUE(main().visible());
    }
    // The strategy window comes back to its normal state.
    form<StrategyForm>().setWindowState(WindowState::Minimized);
    QTest::mouseClick(c().Strategy, Qt::LeftButton);
    EXPECT_EQ(form<StrategyForm>().windowState(), WindowState::Normal);
}

TEST_F(MainScreenTest, MenuButtonsPopUpTheirMenusAndEntriesOpenTheirWindows)
{
    showMain();
    // Each button with its menu and the full list of entries. An empty list means that the menu is
    // checked only for having entries; the first one of those longer menus is checked after the
    // loop.
    const std::vector<std::tuple<CommandButton*, QMenu*, QStringList>> popups = {
        {c().CheatDatabase, c().EMCheats, {QStringLiteral("AoE Cheats"), QStringLiteral("RoR Cheats")}},
        {c().Tips, c().METips, {QStringLiteral("AoE Tips"), QStringLiteral("RoR Tips")}},
        {c().InfoOnCommand, c().MEInfoOn, {}},
        {c().FullTechTreeC, c().MEFullTechTree, {}},
    };
    for (const auto& [button, menu, entries] : popups) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_FALSE(menu->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);  // returns at once: the menu does not block
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(menu->actions().isEmpty());
        if (!entries.isEmpty()) {
            EXPECT_EQ(actionTexts(menu), entries);
        }
        // An open popup takes the mouse input, so it has to be gone before the next button is
        // clicked.
        menu->hide();
    }
    EXPECT_EQ(actionTexts(c().MEInfoOn).first(), QStringLiteral("Age"));
    EXPECT_EQ(actionTexts(c().MEFullTechTree).first(), QStringLiteral("Gaia"));

    // trigger() runs the entry's action as if it had been chosen, without opening the menu.
    c().AoETips->trigger();
    EXPECT_TRUE(form<TipsForm>().visible());
    EXPECT_EQ(form<TipsForm>().caption(), QStringLiteral("AoE Tips"));
    c().RoRTips->trigger();
    EXPECT_EQ(form<TipsForm>().caption(), QStringLiteral("RoR Tips"));

    // "AoE Cheats" on a cheat window open in its expansion mode re-captions it
    // and brings it up; its labels wait for the scroller.
    makeBmps({QStringLiteral("dragon.jpg=valid.jpg")});
    // The picture made just above lets this step succeed; without it a message box would appear
    // and fail the last check of the test.
    c().RoRCheats->trigger();
    // Brings the main screen to the front, so that the cheat window is active afterwards only if
    // "AoE Cheats" raised it.
    form<OpstartForm>().Show();
    c().AoECheats->trigger();
    CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
    EXPECT_EQ(cheats.caption(), QStringLiteral("AoE Cheats"));
    EXPECT_EQ(Form::activeForm(), &cheats);
    EXPECT_EQ(cheats.ui().CheatLabel(0)->caption(), QStringLiteral("KING ARTHUR"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MainScreenTest, RoRCheatsOutcomesWithAndWithoutItsPicture)
{
    struct Case {
        const char* name;
        QStringList bmps;  // empty: no folder
        bool makeFolder;
        QString message;   // empty: no box
        MsgIcon icon;
    };
    // An entry of bmps reads "name in the folder=sample file". The last case spells the name as
    // "Dragon.JPG", so the picture must be found whatever its letter case.
    const std::vector<Case> cases = {
        {"no folder", {}, false, QStringLiteral("Error: Path not found"), MsgIcon::Critical},
        {"no file", {QStringLiteral("pow.jpg=valid.jpg")}, true, QStringLiteral("Error: File not found"),
         MsgIcon::Critical},
        {"corrupt", {QStringLiteral("dragon.jpg=corrupt.jpg")}, true, QStringLiteral("Unexpected error"), MsgIcon::None},
        {"picture", {QStringLiteral("Dragon.JPG=valid.jpg")}, true, QString(), MsgIcon::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Pictures left by the round before would change the outcome, so each case starts without
        // the folder.
        QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
        if (k.makeFolder)
            makeBmps(k.bmps);
        showMain();
        c().RoRCheats->trigger();

        // The cheat window is shown, captioned and labelled in every case.
        CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
        EXPECT_TRUE(cheats.visible());
        EXPECT_EQ(cheats.caption(), QStringLiteral("RoR Cheats"));
        EXPECT_EQ(cheats.ui().CheatLabel(0)->caption(), QStringLiteral("KING ARTHUR"));
        EXPECT_EQ(cheats.ui().CheatLabel(1)->caption(), QStringLiteral("TRANSFORM BIRDS INTO DRAGONS"));

        Buildings& picture = form<Buildings>();
        if (k.message.isEmpty()) {
            EXPECT_TRUE(boxes().empty());
            ASSERT_TRUE(picture.visible());
            EXPECT_EQ(picture.caption(), QStringLiteral("Picture of cheat:"));
            EXPECT_EQ(picture.top(), cheats.top());
            // The picture stands 100 twips to the right of the cheat window. That is no whole
            // number of pixels (6.67 at 96 dpi), so the expected value is converted to pixels and
            // back just as a window position is.
            EXPECT_EQ(picture.left(), toTwips(px(cheats.left() + cheats.width() + 100)));
            // The whole picture (40 x 30 pixels) is visible.
            EXPECT_EQ(picture.ui().MyImage->size(), QSize(40, 30));
            EXPECT_EQ(picture.window()->size(), QSize(40, 30));
        } else {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, k.message);
            EXPECT_EQ(boxes()[0].icon, k.icon);
            EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
            EXPECT_FALSE(picture.visible());
            // The caption is still the initial one, so it may be changed only after the picture
            // has loaded.
            EXPECT_EQ(picture.caption(), QStringLiteral("Information on Buildings"));
        }
        forms().destroyAll();
        msgbox_seam::clear();
    }
}

TEST_F(MainScreenTest, ShowRoRCheatsThrowsTheFailingStepToItsCaller)
{
    main().Load();  // hidden, as in a quick start
    try {
        // The menu entry turns the error into a message box, as the test before shows. The method
        // itself lets it through and leaves the report to its caller.
        main().ShowRoRCheats();
        FAIL() << "no error without the bmps folder";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrPathNotFound);
    }
    EXPECT_TRUE(boxes().empty());
    // The cheat window comes up before the picture is loaded, so it remains open after the error.
    EXPECT_TRUE(form<CheatDatabaseForm>().visible());
    EXPECT_FALSE(form<Buildings>().visible());
}

TEST_F(MainScreenTest, ExitEscAndTheCloseBoxEndTheProgramAtOnce)
{
    // Esc is sent to the reading pane and not to the button, so the key has to get from the
    // focused text to the window's cancel button.
    const std::vector<std::pair<const char*, std::function<void(OpstartForm&)>>> ways = {
        {"Exit", [](OpstartForm& f) { QTest::mouseClick(f.ui().ExitCommand, Qt::LeftButton); }},
        {"Esc", [](OpstartForm& f) { QTest::keyClick(f.ui().StoryText, Qt::Key_Escape); }},
        {"close box", [](OpstartForm& f) { f.window()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        showMain();
        main().CivilizationChooser_Click();
        main().ScoreSystem_Click();
        // The two windows opened above are in front by now; showing the main screen again makes it
        // the active one before it is closed.
        main().Show();
        c().StoryText->setFocus();
        close(main());
        // Ending the program shows here as a flag while the test process runs on, so the flag has
        // to be reset before the next way is tried.
        EXPECT_TRUE(programEnded());
        // No other closing step ran: the windows were hidden, not unloaded.
        for (Form* f : {static_cast<Form*>(&main()), static_cast<Form*>(&form<HoofdForm>()),
                        static_cast<Form*>(&form<ScoreForm>())}) {
            EXPECT_TRUE(f->isLoaded());
            EXPECT_FALSE(f->visible());
        }
        forms().destroyAll();
        resetProgramEnded();
    }
}

// ------------------------------------------------------------------- About

TEST_F(MainScreenTest, AboutWritesTheIntroductionOnceAndShowsTheAboutWindow)
{
    const QString text = aboutGameText();
    const QStringList parts = text.split(kBlankLine);
    // A title and seven paragraphs, separated by blank lines.
    ASSERT_EQ(parts.size(), 8);
    EXPECT_EQ(parts[0], QStringLiteral("About Age of Empires"));
    for (const QString& paragraph : parts) {
        EXPECT_FALSE(paragraph.isEmpty());
        // The text was split at its blank lines, so a line break still found here would be a
        // single one in the middle of a paragraph.
        EXPECT_FALSE(paragraph.contains(u'\r') || paragraph.contains(u'\n'));
        EXPECT_TRUE(fitsWin1252(paragraph));
    }
    EXPECT_FALSE(text.endsWith(kCrLf));

    showMain();
    // Fills the pane with the quote list, so the introduction has to replace it. The second click
    // on "About" then shows that the text is not appended to itself.
    main().Label1_Click();
    QTest::mouseClick(c().AboutCommand, Qt::LeftButton);
    main().Show();
    QTest::mouseClick(c().AboutCommand, Qt::LeftButton);
    EXPECT_EQ(main().storyText(), text);
    frmAbout& about = form<frmAbout>();
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(about.caption(), QStringLiteral("About"));
    EXPECT_EQ(about.ui().lblVersion->text(), QStringLiteral("Version 2.2.4.1"));
    EXPECT_EQ(foreColorIndex(about.ui().lblVersion), Yellow);
    EXPECT_EQ(about.ui().cmdOK->toolTip(), QStringLiteral("Return"));
    // The button carries an icon in place of a caption; the tool tip names what it does.
    EXPECT_TRUE(about.ui().cmdOK->text().isEmpty());
    EXPECT_FALSE(about.ui().cmdOK->icon().isNull());
}

TEST_F(MainScreenTest, AboutWindowClosesOnEnterAndEscAndEndsAQuickStart)
{
    showMain();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        main().AboutCommand_Click();
        // Fetched anew for each key, since closing the window unloads the form.
        frmAbout& about = form<frmAbout>();
        ASSERT_TRUE(about.visible());
        QTest::keyClick(about.window(), key);
        EXPECT_FALSE(about.isLoaded());
        // With the main screen visible, closing this window only returns to it. The end of the
        // test covers the hidden main screen, where the same step ends the program.
        EXPECT_FALSE(programEnded());
        EXPECT_EQ(main().storyText(), aboutGameText());
    }
    // The cursor rule on activation, with the button listed.
    setMultipleCursors(false);
    main().AboutCommand_Click();
    EXPECT_TRUE(showsArrow(form<frmAbout>().ui().cmdOK));
    EXPECT_TRUE(showsArrow(form<frmAbout>().window()));

    // With the main screen hidden, closing it ends the program.
    main().Hide();
    form<frmAbout>().cmdOK_Click();
    EXPECT_TRUE(programEnded());
}

// ------------------------------------------------------------------- Score

TEST_F(MainScreenTest, ScoreTabsHoldTheirRowsAndReopenOnMilitary)
{
    const std::vector<ScoreTab>& tabs = scoreTabs();
    ASSERT_EQ(tabs.size(), 5u);
    showMain();
    ScoreForm& score = form<ScoreForm>();
    score.Show();
    EXPECT_EQ(score.ui().SSTab1->currentIndex(), 0);
    EXPECT_EQ(score.caption(), QStringLiteral("Score System"));
    EXPECT_TRUE(score.window()->windowFlags() & Qt::Tool);
    QTabWidget* tab = score.ui().SSTab1;
    ASSERT_EQ(tab->count(), 5);
    const QStringList captions = {QStringLiteral("Military"), QStringLiteral("Economy"), QStringLiteral("Religion"),
                                  QStringLiteral("Technology"), QStringLiteral("Other")};
    // Rows per tab, in the order of the captions above: four under Military, two under Other.
    const std::vector<std::size_t> rowCounts = {4, 6, 6, 4, 2};
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(tab->tabText(t), captions[t]);
        const auto& items = score.ui().itemLabels[std::size_t(t)];
        const auto& points = score.ui().pointLabels[std::size_t(t)];
        // The label lists and the data are indexed with the same r below, so their lengths must
        // agree first.
        ASSERT_EQ(items.size(), rowCounts[std::size_t(t)]);
        ASSERT_EQ(tabs[std::size_t(t)].rows.size(), rowCounts[std::size_t(t)]);
        // Makes the page current, so that it has its laid-out height when the rows are measured
        // against it. It also leaves the last tab selected after the loop, which the check on
        // reopening relies on.
        tab->setCurrentIndex(t);
        QWidget* page = tab->widget(t);
        int previousBottom = 0;
        for (std::size_t r = 0; r < items.size(); ++r) {
            const ScoreRow& row = tabs[std::size_t(t)].rows[r];
            EXPECT_EQ(items[r]->text(), row.item);
            EXPECT_EQ(points[r]->text(), row.points);
            EXPECT_EQ(items[r]->parentWidget(), page);
            // Rows stand one under the other, whole, inside the page.
            EXPECT_GE(items[r]->heightForWidth(items[r]->width()), 0);
            // The wrapped text may need no more height than the label has, or its last line would
            // be cut off. The check above keeps this one from passing on -1, which Qt returns when
            // the height does not depend on the width.
            EXPECT_LE(items[r]->heightForWidth(items[r]->width()), items[r]->height());
            EXPECT_GT(items[r]->y(), previousBottom);
            EXPECT_EQ(points[r]->y(), items[r]->y());
            EXPECT_GT(points[r]->x(), items[r]->geometry().right());
            // Null for a row without a note. The list has an entry for every row, so the same
            // index works for all three columns.
            QWidget* note = score.ui().noteLabels[std::size_t(t)][r];
            // The row ends at the lower of the item text and the note, or the points label where
            // there is no note. The next item has to start below that line.
            const int bottom = std::max(items[r]->geometry().bottom(),
                                        (note ? note : points[r])->geometry().bottom());
            EXPECT_LT(bottom, page->height());
            previousBottom = bottom;
        }
    }
    EXPECT_EQ(score.ui().pointLabels[0][2]->text(), QStringLiteral("# kills - # losses"));
    EXPECT_EQ(score.ui().noteLabels[0][2]->text(), QStringLiteral("(value must be positive)"));
    EXPECT_EQ(score.ui().itemLabels[1][3]->text(),
              QStringLiteral("Largest Villager population (includes trade, transport and fishing vessels)"));
    EXPECT_EQ(score.ui().pointLabels[4][0]->text(), QStringLiteral("-100 points"));

    // The loop stopped on the last tab, so finding tab 0 after reopening proves that the selection
    // was reset.
    EXPECT_EQ(tab->currentIndex(), 4);
    score.window()->close();
    EXPECT_FALSE(score.isLoaded());
    EXPECT_FALSE(programEnded());
    // The form object outlives its unloading, so the same reference can be shown again, which
    // loads the window afresh.
    score.Show();
    EXPECT_EQ(score.ui().SSTab1->currentIndex(), 0);
}

// ---------------------------------------------------------- picture window

TEST_F(MainScreenTest, PictureWindowLoadsSizesAndKeepsItsPictureOnFailure)
{
    Buildings& picture = form<Buildings>();
    EXPECT_EQ(picture.caption(), QStringLiteral("Information on Buildings"));
    EXPECT_TRUE(picture.window()->windowFlags() & Qt::Tool);
    EXPECT_EQ(picture.imageWidth(), 0);

    // Turns the outcome into a number, 0 for success, so that each attempt fits on one line.
    auto errorOf = [&](const QString& name) {
        try {
            picture.loadPicture(name);
            return 0;
        } catch (const RuntimeError& e) {
            return e.number();
        }
    };
    // Has to run before makeBmps() creates the folder: a missing folder is reported as a path
    // error, a missing file in an existing folder as a file error.
    EXPECT_EQ(errorOf(QStringLiteral("valid.jpg")), ErrPathNotFound);
    makeBmps({QStringLiteral("valid.jpg=valid.jpg"), QStringLiteral("one.gif=valid.gif"),
              QStringLiteral("bad.jpg=corrupt.jpg")});
    // Here the name comes with the folder and backslashes, below with a forward slash or as a bare
    // file name; loadPicture() has to find the folder in all three forms.
    EXPECT_EQ(errorOf(QStringLiteral("\\bmps\\valid.jpg")), 0);
    EXPECT_EQ(picture.imageWidth(), toTwips(40));
    EXPECT_EQ(picture.imageHeight(), toTwips(30));
    picture.Show();
    // Placed away from its starting point, so that the last checks can tell that resizing to
    // another picture leaves the window where it is.
    picture.move(600, 450);
    picture.sizeToPicture();
    EXPECT_EQ(picture.scaleWidth(), toTwips(40));
    EXPECT_EQ(picture.scaleHeight(), toTwips(30));
    // The outer size includes any window frame and so can only be equal to or larger than the
    // inner size.
    EXPECT_GE(picture.width(), picture.scaleWidth());
    EXPECT_GE(picture.height(), picture.scaleHeight());

    // A picture that fails keeps the one shown.
    const qint64 shown = picture.ui().MyImage->picture().cacheKey();
    EXPECT_EQ(errorOf(QStringLiteral("missing.jpg")), ErrFileNotFound);
    // The file exists but cannot be decoded, which is a different error from a missing one.
    EXPECT_EQ(errorOf(QStringLiteral("bad.jpg")), ErrInvalidPicture);
    EXPECT_EQ(picture.ui().MyImage->picture().cacheKey(), shown);

    // The same window shows the next picture, resized.
    FormWindow* window = picture.window();
    // The window pointer kept above is compared afterwards, to show that the form resized its
    // window and did not make a new one.
    EXPECT_EQ(errorOf(QStringLiteral("bmps/one.gif")), 0);
    picture.sizeToPicture();
    EXPECT_EQ(picture.window(), window);
    EXPECT_EQ(picture.ui().MyImage->size(), QSize(1, 1));
    EXPECT_EQ(window->size(), QSize(1, 1));
    EXPECT_EQ(picture.left(), 600);
    EXPECT_EQ(picture.top(), 450);
}

// ------------------------------------------------------------- rendering

// Renders the windows (to PNG files in TORNWICK_RENDER_DIR when it is set, to
// be looked at); each picture has its window's size.
TEST_F(MainScreenTest, WindowsRenderAtTheirDesignSizes)
{
    // Without the variable the pictures go into the test's own folder. A folder named by the
    // variable must already exist, because saving a pixmap does not create it.
    QString dir = qEnvironmentVariable("TORNWICK_RENDER_DIR");
    if (dir.isEmpty())
        dir = folder();
    auto render = [&](QWidget* w, const QString& name, QSize size) {
        const QPixmap shot = w->grab();
        // Compared in device-independent pixels, so a scaled display does not change the expected
        // size.
        EXPECT_EQ(shot.deviceIndependentSize().toSize(), size) << name.toStdString();
        EXPECT_TRUE(shot.save(dir + u'/' + name + QStringLiteral(".png")));
    };
    // Fixes the quote at the first entry, so the picture is the same in every run.
    rng().inject({0.0});
    showMain();
    hover(c().Label2);
    render(main().window(), QStringLiteral("main"), twipsSize(10920, 7545));
    // The rectangle around the row of links with a margin of 8 pixels, enlarged three times to
    // make the underline and the spacing easy to see. Its size is not checked.
    const QRect links = c().Label1->geometry().united(c().Label3->geometry()).adjusted(-8, -8, 8, 8);
    c().Frame1->grab(links).scaled(links.size() * 3).save(dir + QStringLiteral("/main-links.png"));
    main().Label1_Click();
    render(main().window(), QStringLiteral("main-all"), twipsSize(10920, 7545));
    main().AboutCommand_Click();
    render(main().window(), QStringLiteral("main-about"), twipsSize(10920, 7545));
    render(form<frmAbout>().window(), QStringLiteral("about"), twipsSize(7710, 4260));
    ScoreForm& score = form<ScoreForm>();
    score.Show();
    for (int t = 0; t < score.ui().SSTab1->count(); ++t) {
        score.ui().SSTab1->setCurrentIndex(t);
        // One picture for each tab, numbered from score-0.
        render(score.window(), QStringLiteral("score-%1").arg(t), twipsSize(7305, 4170));
    }
    // Without this file the step below would report an error and leave the picture window at no
    // known size. The sample is 40 x 30 pixels, which is the size expected at the end.
    makeBmps({QStringLiteral("dragon.jpg=valid.jpg")});
    main().RoRCheats_Click();
    render(form<Buildings>().window(), QStringLiteral("buildings"), QSize(40, 30));
}

// The article files, their loader and composer, the dispatch tables and the
// checks over the whole library.
#include "testsupport.h"
#include "printqt.h"

#include "core/articlereport.h"
#include "core/strategycatalogue.h"
#include "strategy/strategyform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>

using namespace tw;

namespace {

// Each text gets the same made-up source name, and ArticleLoaderFaults compares e.source() with
// it, so the two strings must change together.
StrategyArticle parse(const QByteArray& text)
{
    return parseArticle(text, QStringLiteral("test/article.txt"));
}

// A folder laid out like articles/, written file by file.
class Tree {
public:
    // The check only records a failure and lets the test run on. The ASSERT macros return from the
    // function they stand in, which a constructor does not allow.
    Tree() { EXPECT_TRUE(dir_.isValid()); }
    QString root() const { return dir_.path(); }
    // Creates the folders above the file first, so a nested path such as
    // beginner/art_of_war/00.txt needs no preparation. A failed ASSERT_TRUE leaves only this
    // method; the calling test carries on without the file. QFile closes when it goes out of
    // scope, so the bytes are on disk before anything reads the tree.
    void write(const QString& path, const QByteArray& bytes)
    {
        const QString full = dir_.path() + u'/' + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private:
    // Deletes the folder with everything in it when the Tree is destroyed. Articles are still read
    // while a dispatch runs, so a Tree has to be declared before the StrategyData built on it and
    // must outlive it.
    QTemporaryDir dir_;
};

// Records what a dispatch does.
class RecordingHost : public DispatchHost {
public:
    // Selected title by title list number, the number a table gives after "reads title". Tests
    // fill in just the lists they need.
    std::map<int, QString> titles;
    QString chapter;
    QStringList shown;  // "<title line>|own" or "<title line>|raised"
    QStringList windows;
    QStringList reported;
    // When set, showArticle raises File not found for a raised article that has a picture.
    // Articles shown as own are not affected.
    bool failPictures = false;

    // A list without an entry gives an empty string. Asking count first keeps operator[] from
    // adding an entry for that list.
    QString titleText(int list) override { return titles.count(list) ? titles[list] : QString(); }
    QString chapterText() override { return chapter; }
    void showArticle(const StrategyArticle& a, bool own) override
    {
        // The article is recorded before the error is raised, so shown also holds an article whose
        // picture then failed.
        shown << a.titleLine + (own ? QStringLiteral("|own") : QStringLiteral("|raised"));
        if (failPictures && a.picture && !own)
            raiseError(ErrFileNotFound);
    }
    void showWindow(const QString& name) override { windows << name; }
    // Keeps just the description, which is what the tests compare. An entry here means that a
    // dispatcher caught the error and passed it to the host instead of letting it leave
    // runDispatcher.
    void reportError(const RuntimeError& e) override { reported << e.description(); }
};

} // namespace

// ----------------------------------------------------------------- composer

TEST(ArticleComposer, WritesEverySeparatorAndKeepsEveryCharacterOfThePieces)
{
    // The comment line and the empty line give no piece but still count as lines. A separator is
    // followed by exactly one space that is dropped, so "+  spaced |" keeps one leading space and
    // its trailing one. Only the last bar of a line closes it: "|| |a|b||" yields "|a|b|". "| |"
    // is a piece with empty text that still writes its line break.
    const StrategyArticle a = parse(
        "# a comment line\n"
        "T  Title  line (by A)|\n"
        "|| first|\n"
        "\n"
        "| second |\n"
        "+ joined|\n"
        "||| after two empty lines|\n"
        "{CR LF CR CR} odd|\n"
        "| |\n"
        "+  spaced |\n"
        "| &rsquo;[b]bold[/b] ’ … é ½|\n"
        "|| |a|b||\n"
        "|| Found at {{folder}}\\bmps. They are called Table01.jpg,..., Table15.jpg.|\n");
    // One bar writes one CR LF, two bars write two, three write three, and + writes nothing. The
    // braces spell out their characters one by one, so {CR LF CR CR} becomes "\r\n\r\r". Entities,
    // bold tags and doubled spaces come through as typed.
    const QString expected = QStringLiteral(" Title  line (by A)"
                                            "\r\n\r\nfirst"
                                            "\r\nsecond "
                                            "joined"
                                            "\r\n\r\n\r\nafter two empty lines"
                                            "\r\n\r\rodd"
                                            "\r\n"
                                            " spaced "
                                            "\r\n&rsquo;[b]bold[/b] ’ … é ½"
                                            "\r\n\r\n|a|b|"
                                            "\r\n\r\nFound at C:\\Games\\Tornwick\\bmps. They are called Table01.jpg,..., Table15.jpg.");
    // The folder is given without a closing backslash; the one before "bmps" belongs to the piece
    // itself.
    const QString text = composeArticle(a, QStringLiteral("C:\\Games\\Tornwick"));
    EXPECT_EQ(text, expected);
    // A folder written with slashes goes on with a slash; the fixed text stays.
    EXPECT_TRUE(composeArticle(a, QStringLiteral("/opt/tornwick"), u'/')
                    .endsWith(QStringLiteral("\r\n\r\nFound at /opt/tornwick/bmps. They are called Table01.jpg,..., "
                                             "Table15.jpg.")));
    // 17 is the length of "C:\Games\Tornwick": 3 for the drive and its backslash, 5 for Games, 1
    // for the next backslash and 8 for Tornwick. The length worked out from that number alone has
    // to match the text composed with the real folder.
    EXPECT_EQ(composedLength(a, 17), text.size());
    EXPECT_EQ(a.pieces.size(), 10u);
    EXPECT_EQ(a.pieces[0].line, 3);
    // {{folder}} is filled in while composing and does not count as text still to be written,
    // unlike {{credit}}, {{line}} and {{paragraph}}.
    EXPECT_EQ(a.unwrittenCount(), 0);
}

TEST(ArticleComposer, AcceptsWindowsLineEndsAndCountsContentMarkers)
{
    // The last line has no line end at all, which is accepted as well. The \r before each \n must
    // not end up in a piece or hide the closing bar.
    const StrategyArticle a = parse("T Early Upgrades ({{credit}})|\r\n"
                                    "|| Wheel - {{line: what it is worth}}|\r\n"
                                    "| Writing - shared sight of allies|\r\n"
                                    "| {{paragraph}}|");
    EXPECT_TRUE(a.titleUnwritten);
    EXPECT_TRUE(a.pieces[0].unwritten);
    EXPECT_FALSE(a.pieces[1].unwritten);
    // One for the title and one each for the first and third pieces; the second piece has no
    // marker.
    EXPECT_EQ(a.unwrittenCount(), 3);
    // Content markers stay in the composed text word for word, including the note after the colon.
    // No piece here holds {{folder}}, so an empty folder will do.
    EXPECT_EQ(composeArticle(a, {}), QStringLiteral("Early Upgrades ({{credit}})\r\n\r\nWheel - {{line: what it is worth}}"
                                                    "\r\nWriting - shared sight of allies\r\n{{paragraph}}"));
}

TEST(ArticleComposer, ReadsThePictureLine)
{
    // After @picture come the sizing word, the file name and the caption. The caption is
    // everything up to the closing bar, so it may hold spaces and dots, as the second article
    // shows.
    const StrategyArticle a = parse("T Farming|\n| x|\n@picture standard farm01.jpg Farm01|\n");
    ASSERT_TRUE(a.picture);
    EXPECT_EQ(a.picture->file, QStringLiteral("farm01.jpg"));
    EXPECT_EQ(a.picture->caption, QStringLiteral("Farm01"));
    EXPECT_EQ(a.picture->sizing, PictureSizing::Standard);
    const StrategyArticle b = parse("T Dock|\n| x|\n@picture picture-sized dockblock.jpg Any minute now... He never did place that granary.|");
    EXPECT_EQ(b.picture->sizing, PictureSizing::PictureSized);
    EXPECT_EQ(b.picture->caption, QStringLiteral("Any minute now... He never did place that granary."));
}

// ------------------------------------------------------------------ loader

struct LoaderFault {
    // Becomes the last part of the test's name through the lambda at the end of the suite.
    // GoogleTest needs these names to be unique and free of spaces and punctuation.
    const char* name;
    QByteArray text;
    // Counted from 1. 0 stands for a fault of the file as a whole, such as a title with no pieces
    // after it, where no single line is to blame.
    int line;
    // Only a part of the message, so the wording around it may change without breaking the row.
    const char* message;
};

class ArticleLoaderFaults : public ::testing::TestWithParam<LoaderFault> {};

TEST_P(ArticleLoaderFaults, NameTheFileAndTheLine)
{
    const LoaderFault& f = GetParam();
    try {
        // Has to throw. If it returns, FAIL ends the test as accepted text; an exception of
        // another type is not caught here and GoogleTest reports it as a failure.
        parse(f.text);
        FAIL() << "accepted";
    } catch (const ArticleFormatError& e) {
        EXPECT_EQ(e.source(), QStringLiteral("test/article.txt"));
        EXPECT_EQ(e.line(), f.line) << e.text().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(f.message))) << e.text().toStdString();
    }
}

// Columns count from 1 and include the separator and its space: in "| a\tb|" the bar is 1, the
// space 2, the a 3 and the tab 4. The length limit counts the text alone, so 941 times x is one
// over 940 whatever stands around it. The order is fixed too: title, pieces, then the picture
// line, with a row for each way of breaking it.
INSTANTIATE_TEST_SUITE_P(
    Article, ArticleLoaderFaults,
    ::testing::Values(
        LoaderFault{"Empty", "", 0, "no title line"},
        LoaderFault{"NoPieces", "T Title|\n", 0, "no pieces"},
        LoaderFault{"TitleUnclosed", "T Title\n| x|\n", 1, "closing '|'"},
        LoaderFault{"SpacesAfterBar", "T Title|\n| x| \n", 2, "ends in spaces after its closing '|'"},
        LoaderFault{"PieceUnclosed", "T Title|\n| trailing space \n", 2, "closing '|'"},
        LoaderFault{"NoSpaceAfterSeparator", "T Title|\n|x|\n", 2, "followed by one space"},
        LoaderFault{"FourBars", "T Title|\n|||| x|\n", 2, "no separator"},
        LoaderFault{"UnknownSeparator", "T Title|\n{CR LF} x|\n", 2, "unknown separator"},
        LoaderFault{"NoSeparator", "T Title|\nTribes are ranked here.|\n", 2, "a line starts with 'T ' (the title line), a separator"},
        LoaderFault{"SeparatorAlone", "T Title|\n|\n", 2, "without text"},
        LoaderFault{"Tab", "T Title|\n| a\tb|\n", 2, "tab character at column 4"},
        LoaderFault{"ControlCharacter", "T Title|\n| a\x01|\n", 2, "control character U+0001 at column 4"},
        LoaderFault{"OutsideWindows1252", "T Title|\n| snow \xE2\x98\x83|\n", 2, "has no Windows-1252 form"},
        LoaderFault{"InvalidUtf8", "T Title|\n| \xC3|\n", 2, "not valid UTF-8"},
        LoaderFault{"ByteOrderMark", "\xEF\xBB\xBFT Title|\n| x|\n", 1, "byte-order mark"},
        LoaderFault{"CarriageReturnInside", "T Title|\n| a\rb|\n", 2, "carriage return inside a line"},
        LoaderFault{"SpacesOnlyLine", "T Title|\n   \n| a|\n", 2, "spaces only"},
        LoaderFault{"PieceBeforeTitle", "| x|\nT Title|\n", 1, "before the title line"},
        LoaderFault{"SecondTitle", "T A|\nT B|\n", 2, "second title line"},
        LoaderFault{"TooLong", "T Title|\n| " + QByteArray(941, 'x') + "|\n", 2, "941 characters, at most 940"},
        LoaderFault{"UnknownMarker", "T Title|\n| {{paragraf}}|\n", 2, "unknown marker '{{paragraf}}' at column 3"},
        LoaderFault{"UnclosedMarker", "T Title|\n| {{paragraph|\n", 2, "not closed"},
        LoaderFault{"StrayClose", "T Title|\n| a}} b|\n", 2, "closes no marker"},
        LoaderFault{"FolderTwice", "T Title|\n| {{folder}} {{folder}}|\n", 2, "twice"},
        LoaderFault{"FolderInTitle", "T {{folder}}|\n| a|\n", 1, "only in a piece"},
        LoaderFault{"FolderAndMarker", "T Title|\n| {{folder}} {{line}}|\n", 2, "cannot hold a content marker"},
        LoaderFault{"PictureUpperCase", "T Title|\n| a|\n@picture standard Photo.JPG Cap|\n", 3, "a picture line is"},
        LoaderFault{"PictureSizing", "T Title|\n| a|\n@picture large a.jpg Cap|\n", 3, "a picture line is"},
        LoaderFault{"PieceAfterPicture", "T Title|\n| a|\n@picture standard a.jpg Cap|\n| b|\n", 4, "after the @picture line"},
        LoaderFault{"PictureBeforePieces", "T Title|\n@picture standard a.jpg Cap|\n", 2, "after the last piece"},
        LoaderFault{"PictureWithoutCaption", "T Title|\n| a|\n@picture standard a.jpg |\n", 3, "no caption"},
        LoaderFault{"UnknownDirective", "T Title|\n| a|\n@caption x|\n", 3, "unknown directive"}),
    [](const auto& info) { return std::string(info.param.name); });

// -------------------------------------------------------------- the tables

struct TableFault {
    // Ends up in the test's name, under the same rules as LoaderFault::name.
    const char* name;
    QByteArray table;
    // Part of the expected message. There is no field for the line, because the test only asks
    // that the error names one at all.
    const char* message;
};

class DispatchTableFaults : public ::testing::TestWithParam<TableFault> {};

TEST_P(DispatchTableFaults, AreRefusedWithTheirLine)
{
    Tree tree;
    tree.write(QStringLiteral("beginner/dispatch.table"), GetParam().table);
    try {
        // Tables are read and checked in the constructor, so a bad one throws here before any
        // dispatch. None of the article files named in these tables exist in the tree, and that
        // must not be what is complained about.
        StrategyData data(tree.root());
        FAIL() << "accepted";
    } catch (const ArticleFormatError& e) {
        // The source is the path below the root, not the full path of the temporary folder.
        EXPECT_EQ(e.source(), QStringLiteral("beginner/dispatch.table"));
        EXPECT_GT(e.line(), 0);
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message))) << e.text().toStdString();
    }
}

// Several rows keep the tables a plain tree: a file is named once, a routine writes one article,
// and a dispatcher is reached from one place at most. In Cycle, X.A and X.B are each reached
// exactly once, so counting how often they are reached would not find it; the loop has to be
// looked for separately.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, DispatchTableFaults,
    ::testing::Values(
        TableFault{"RowFirst", "\"A\" -> inline a.txt\n", "before the first 'dispatcher' line"},
        TableFault{"KeyTwice", "dispatcher X reads title 0\n\"A\" -> inline a.txt\n\"A\" -> inline b.txt\n", "stands twice"},
        TableFault{"BadTarget", "dispatcher X reads title 0\n\"A\" -> article a.txt\n", "a target is"},
        TableFault{"BadFile", "dispatcher X reads title 0\n\"A\" -> inline Opening.TXT\n", "is no article file"},
        TableFault{"ParentFolder", "dispatcher X reads title 0\n\"A\" -> inline ../a.txt\n", "is no article file"},
        TableFault{"UnknownWindow", "dispatcher X reads title 0\n\"A\" -> window TipsForm\n", "no window"},
        TableFault{"UnknownDispatcher", "dispatcher X reads title 0\n\"A\" -> dispatcher Y\n", "no dispatcher Y is defined"},
        TableFault{"FileTwice", "dispatcher X reads title 0\n\"A\" -> inline a.txt\n\"B\" -> routine B a.txt\n", "named twice"},
        TableFault{"RoutineTwice", "dispatcher X reads title 0\n\"A\" -> routine R a.txt\n\"B\" -> routine R b.txt\n", "already writes"},
        TableFault{"RoutineNamedLikeDispatcher", "dispatcher X reads title 0\n\"A\" -> routine X a.txt\n", "name of a dispatcher"},
        TableFault{"TitleListOutOfRange", "dispatcher X reads title 7\n", "0 to 6"},
        TableFault{"BadHeader", "dispatcher X reads titles\n", "a dispatcher line is"},
        TableFault{"DefinedTwice", "dispatcher X reads title 0\ndispatcher X reads chapter\n", "defined twice"},
        TableFault{"ReachedTwice", "dispatcher X reads title 0\n\"A\" -> dispatcher Y\n\"B\" -> dispatcher Y\ndispatcher Y reads chapter\n",
                   "already reached"},
        TableFault{"InnerUnreached", "dispatcher X.Y reads chapter\n", "reached from nowhere"},
        TableFault{"Cycle", "dispatcher X.A reads chapter\n\"a\" -> dispatcher X.B\ndispatcher X.B reads chapter\n\"b\" -> dispatcher X.A\n",
                   "reaches itself"},
        TableFault{"UnknownLine", "dispatcher X reads title 0\nrow \"A\" inline a.txt\n", "unknown line"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DispatchTables, DispatchByExactTextInTableOrderAndReachChaptersAndWindows)
{
    Tree tree;
    // The ArtOfWar row stands above the definition of that dispatcher, so a row may name one that
    // follows later in the table. missing.txt is deliberately not written to the tree.
    tree.write(QStringLiteral("beginner/dispatch.table"),
               "dispatcher ShowCommand_Click.Beginner reads title 0\n"
               "\"Farming\"        -> routine Farming farming.txt\n"
               "\"Not laid down\"  -> inline missing.txt\n"
               "\"Hotkeys (1)\"    -> window HotkeysForm\n"
               "\"The Art of War\" -> dispatcher ArtOfWar\n"
               "dispatcher ArtOfWar reads chapter\n"
               "\"Introduction\"   -> inline art_of_war/00.txt\n");
    tree.write(QStringLiteral("beginner/farming.txt"), "T Food and Farming|\n|| x|\n");
    tree.write(QStringLiteral("beginner/art_of_war/00.txt"), "T Introduction|\n|| x|\n");
    const StrategyData data(tree.root());
    const QString block = QStringLiteral("ShowCommand_Click.Beginner");

    // title is put into title list 0 and chapter into the chapter text; shown and windows are the
    // complete records expected afterwards, so an empty list means that nothing may happen.
    struct Case {
        const char* title;
        const char* chapter;
        QStringList shown;
        QStringList windows;
    };
    // "Farming" goes through a routine and is shown as own, while inline targets are shown as
    // raised. "The Art of War" passes control to ArtOfWar, which then looks up the chapter, so an
    // empty chapter shows nothing. "Not laid down" has a row but no file, and that is silent
    // rather than an error.
    const Case cases[] = {
        {"Farming", "", {QStringLiteral("Food and Farming|own")}, {}},
        {"farming", "", {}, {}},    // case counts
        {"Farming ", "", {}, {}},   // and spaces
        {"", "", {}, {}},
        {"Not laid down", "", {}, {}},
        {"Hotkeys (1)", "", {}, {QStringLiteral("HotkeysForm")}},
        {"The Art of War", "Introduction", {QStringLiteral("Introduction|raised")}, {}},
        {"The Art of War", "", {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh host for each case, since the records only ever grow.
        RecordingHost host;
        host.titles[0] = QString::fromUtf8(c.title);
        host.chapter = QString::fromUtf8(c.chapter);
        runDispatcher(data, block, host);
        EXPECT_EQ(host.shown, c.shown) << c.title;
        EXPECT_EQ(host.windows, c.windows) << c.title;
    }

    RecordingHost host;
    // Runs the routine directly, without a title, and must give the same result as reaching it
    // through the "Farming" row.
    runRoutine(data, QStringLiteral("Farming"), host);
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("Food and Farming|own")});
}

TEST(DispatchTables, OnlyADispatcherWithAHandlerStopsAnError)
{
    Tree tree;
    // "handles errors" at the end of the header is what sets this dispatcher apart from UnitGuides
    // below. Both articles are inline and have pictures, so the host raises the same error for
    // each.
    tree.write(QStringLiteral("death_match/dispatch.table"),
               "dispatcher DeathMatch reads title 2 handles errors\n"
               "\"Tribes (1)\" -> inline tribes_1.txt\n");
    tree.write(QStringLiteral("unit/dispatch.table"),
               "dispatcher UnitGuides reads title 6\n"
               "\"Ships\" -> inline ships.txt\n");
    tree.write(QStringLiteral("death_match/tribes_1.txt"), "T Tribes|\n|| x|\n@picture standard dmtribes.jpg Tribes|\n");
    tree.write(QStringLiteral("unit/ships.txt"), "T Ships|\n|| x|\n@picture standard ships.jpg Ships|\n");
    const StrategyData data(tree.root());

    RecordingHost handled;
    handled.failPictures = true;
    handled.titles[2] = QStringLiteral("Tribes (1)");
    // The error stops at the dispatcher and reaches the host through reportError.
    EXPECT_NO_THROW(runDispatcher(data, QStringLiteral("DeathMatch"), handled));
    EXPECT_EQ(handled.reported, QStringList{QStringLiteral("File not found")});

    RecordingHost unhandled;
    unhandled.failPictures = true;
    unhandled.titles[6] = QStringLiteral("Ships");
    // Without a handler the RuntimeError leaves runDispatcher, and the caller has to deal with it.
    // Nothing is reported to the host on the way.
    EXPECT_THROW(runDispatcher(data, QStringLiteral("UnitGuides"), unhandled), RuntimeError);
    EXPECT_TRUE(unhandled.reported.isEmpty());
}

TEST(DispatchTables, AnArticleThatDoesNotReadIsAnUnexpectedErrorAtRunTime)
{
    Tree tree;
    tree.write(QStringLiteral("sea/dispatch.table"), "dispatcher SeaStrategy reads title 3 handles errors\n\"Ships\" -> inline ships.txt\n");
    // The title lacks its closing bar, so the file exists but cannot be parsed.
    tree.write(QStringLiteral("sea/ships.txt"), "T Ships\n");
    // Must succeed in spite of the bad article: building the data checks the tables, and the
    // article is only parsed when a dispatch asks for it.
    const StrategyData data(tree.root());
    RecordingHost host;
    host.titles[3] = QStringLiteral("Ships");
    runDispatcher(data, QStringLiteral("SeaStrategy"), host);
    EXPECT_TRUE(host.shown.isEmpty());
    ASSERT_EQ(host.reported.size(), 1);
    // A broken article must not be taken for an absent file; compare the "Not laid down" case
    // above, where an absent file reports nothing.
    EXPECT_NE(host.reported[0], errorDescription(ErrFileNotFound));
}

// ------------------------------------------------------------ the library

TEST(ArticleLibrary, HasNoFaults)
{
    // Each fault becomes a failure of its own, so one run lists them all. In the comparison below,
    // the filter on "/" leaves out files directly in the articles folder and keeps those in
    // subfolders.
    const QStringList compiled = checkLibrary(kCompiledArticles);
    for (const QString& fault : compiled)
        ADD_FAILURE() << fault.toStdString();
    // The files on disk are the ones compiled in.
    EXPECT_EQ(ArticleSource(QStringLiteral(TORNWICK_ARTICLES_DIR)).files().filter(QStringLiteral("/")).join(u'\n').toStdString(),
              ArticleSource(kCompiledArticles).files().join(u'\n').toStdString());
}

TEST(ArticleLibrary, EveryRoutineOfTheTablesIsAnEntryPointOfTheStrategyWindow)
{
    // A routine added to a dispatch table or renamed there needs the same change in StrategyForm,
    // and the other way round.
    EXPECT_EQ(StrategyForm::routineNames(), strategyData().catalogue().routineNames());
}

TEST(ArticleLibrary, EveryCategoryWithArticlesHasItsFactsTable)
{
    for (int category = 0; category < kCategoryCount; ++category) {
        const QString folder = categoryFolder(category);
        // True once one entry of the category has an article that can be had. A category whose
        // entries all lack their files asks for no test file.
        bool laidDown = false;
        for (const CatalogueEntry* e : strategyData().catalogue().articleEntries())
            laidDown = laidDown || (e->category == category && strategyData().article(e->file));
        if (laidDown) {
            // Looks in the source folder while the test runs and proves only that the file exists,
            // not that it is built or what it checks.
            EXPECT_TRUE(QFile::exists(QStringLiteral(TORNWICK_TESTS_DIR "/test_articles_") + folder + QStringLiteral(".cpp")))
                << "tests/test_articles_" << folder.toStdString() << ".cpp";
        }
    }
}

TEST(ArticleLibrary, ChapteredArticlesFollowTheirChapterLists)
{
    const ChapteredArticle greece = strategyData().chapteredArticle(CategoryWalkthroughs, QStringLiteral("Glory Of Greece"));
    // A fatal check, because the lines below index into chapters and dereference what chapter()
    // returns.
    ASSERT_EQ(greece.chapters.size(), 8u);
    EXPECT_EQ(greece.chapters[4].name, QStringLiteral("V I'll be back"));
    ASSERT_TRUE(greece.chapter(QStringLiteral("V I'll be back")));
    ASSERT_TRUE(greece.chapter(QStringLiteral("V I'll be back"))->article);
    // The numeral belongs to the chapter name only; the title line of the article starts without
    // it.
    EXPECT_TRUE(greece.chapter(QStringLiteral("V I'll be back"))->article->titleLine.startsWith(QStringLiteral("I'll be back (")));
    // Chapters are found by exact text. This name differs from the real one in its numeral and its
    // capital B.
    EXPECT_FALSE(greece.chapter(QStringLiteral("IV I'll Be Back")));

    const ChapteredArticle carthage = strategyData().chapteredArticle(CategoryCivilizations, QStringLiteral("Carthaginian"));
    ASSERT_EQ(carthage.chapters.size(), 3u);
    EXPECT_EQ(carthage.chapters[0].name, QStringLiteral("Carthaginian Overview"));
}

struct LibraryFault {
    const char* name;
    // Paths below the root with their contents; together they are the whole library of the case.
    std::vector<std::pair<const char*, QByteArray>> files;
    const char* fault;
};

class LibraryFaults : public ::testing::TestWithParam<LibraryFault> {};

TEST_P(LibraryFaults, AreFound)
{
    Tree tree;
    for (const auto& [path, bytes] : GetParam().files)
        tree.write(QString::fromUtf8(path), bytes);
    const QStringList faults = checkLibrary(tree.root());
    // Searches the list instead of comparing it whole, because such a small library has other
    // faults too: one with only a sea table also lacks the dispatcher for block 0. On failure
    // every fault found is printed.
    EXPECT_FALSE(faults.filter(QString::fromUtf8(GetParam().fault)).isEmpty()) << faults.join(u'\n').toStdString();
}

// These tables load without error; the faults show only when they are held against the title and
// chapter lists or the article files. "Ship" is a valid key, for instance, but title list 3 offers
// "Ships". An empty piece passes the parser, as the composer test shows, yet is a fault here when
// it comes last.
INSTANTIATE_TEST_SUITE_P(
    Check, LibraryFaults,
    ::testing::Values(
        LibraryFault{"MissingBlock", {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 3\n"}},
                     "no dispatcher ShowCommand_Click.Beginner for block 0"},
        LibraryFault{"TitleWithoutRow", {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 3\n\"Ships\" -> inline ships.txt\n"}},
                     "title list 3 offers \"Tribes\" but dispatcher SeaStrategy has no row"},
        LibraryFault{"KeyNotInList", {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 3\n\"Ship\" -> inline ships.txt\n"}},
                     "key \"Ship\" of SeaStrategy is not in title list 3"},
        LibraryFault{"WrongList", {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 2\n"}}, "must read title list 3"},
        LibraryFault{"ChapterKeys",
                     {{"walkthrough/dispatch.table",
                       "dispatcher ShowCommand_Click.Walkthroughs reads title 4\n\"Glory Of Greece\" -> dispatcher G.G\n"
                       "dispatcher G.G reads chapter\n\"IV I'll Be Back\" -> inline g/4.txt\n"}},
                     "key \"IV I'll Be Back\" of G.G is not in the chapter list of \"Glory Of Greece\""},
        LibraryFault{"ChaptersWithoutDispatcher", {{"walkthrough/dispatch.table", "dispatcher ShowCommand_Click.Walkthroughs reads title 4\n"}},
                     "\"Voices Of Babylon\" has chapters but leads to no dispatcher"},
        LibraryFault{"Orphan", {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 3\n"}, {"sea/old.txt", "T Old|\n| x|\n"}},
                     "sea/old.txt: no dispatch table names this article"},
        LibraryFault{"BadArticle",
                     {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 3\n\"Ships\" -> inline ships.txt\n"},
                      {"sea/ships.txt", "T The Ships|\n| x\n"}},
                     "sea/ships.txt:2:"},
        LibraryFault{"EmptyLastPiece",
                     {{"sea/dispatch.table", "dispatcher SeaStrategy reads title 3\n\"Ships\" -> inline ships.txt\n"},
                      {"sea/ships.txt", "T The Ships|\n| x|\n| |\n"}},
                     "sea/ships.txt:3: the last piece is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArticleContent, Report)
{
    const std::vector<ContentRow> rows = contentReport(strategyData());
    const QString report = formatContentReport(rows);
    // Printed on success as well, so each run shows how far the library has come.
    std::cout << report.toStdString();
    int laidDown = 0, unwritten = 0;
    for (const ContentRow& r : rows) {
        EXPECT_TRUE(r.fault.isEmpty()) << r.fault.toStdString();
        // laidDown of a row is a yes or no and adds 1 or 0, which makes the sum the number of
        // articles present.
        laidDown += r.laidDown;
        unwritten += r.unwritten;
        // One known article is pinned down in detail, including the form of reachedBy: the key in
        // quotes, then the dispatcher that holds it.
        if (r.file == u"beginner/cavalry_vs_composite_bowman.txt") {
            EXPECT_TRUE(r.laidDown);
            EXPECT_EQ(r.pieces, 6);
            EXPECT_TRUE(r.reachedBy.contains(QStringLiteral("\"Cavalry vs Composite Bowman\" in ShowCommand_Click.Beginner")));
        }
    }
    // One row for each catalogue entry, whether or not its article is laid down, so gaps stay
    // visible in the report.
    EXPECT_EQ(rows.size(), strategyData().catalogue().articleEntries().size());
    EXPECT_TRUE(report.contains(QStringLiteral("%1 of %2 articles laid down").arg(laidDown).arg(rows.size())));
#if TORNWICK_REQUIRE_CONTENT
    // Only a build that sets TORNWICK_REQUIRE_CONTENT to a non-zero value insists on a complete
    // library. If the macro is undefined, the preprocessor takes it as 0 and gaps are merely
    // reported.
    EXPECT_EQ(laidDown, int(rows.size())) << "articles not laid down";
    EXPECT_EQ(unwritten, 0) << "pieces still to write";
#else
    (void)unwritten;
#endif
}

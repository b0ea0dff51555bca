#pragma once
// The paths from the strategy window to the articles of a category: every
// (title, chapter) of a table shows its article, title line first, with its
// picture; texts that match no key write nothing. Each category's rows live
// in tests/test_articles_<category>.cpp beside its facts:
//
//   const ArticlePath kPaths[] = {
//       {.title = "Farming", .file = "beginner/farming.txt", .titleLine = "Food and Farming",
//        .credit = true, .pieces = 14, .picture = "Farm01"},
//       {.title = "Hotkeys (1)", .window = "HotkeysForm"},
//   };
//   TW_ARTICLE_PATHS(Beginner, CategoryBeginner, kPaths, WholeList)
#include "strategywindowtest.h"
#include "printqt.h"

#include "app/opstartform.h"
#include "core/strategycatalogue.h"
#include "core/strategylists.h"
#include "quickref/hotkeysform.h"
#include "runtime/buildingsform.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <set>
#include <vector>

namespace tw::test {

struct ArticlePath {
    const char* title = nullptr;      // the text of the category's title list
    const char* chapter = nullptr;    // the text of the chapter list; nullptr: a single article
    const char* file = nullptr;       // the article it shows, under articles/
    const char* titleLine = nullptr;  // its first line without the credit; nullptr: it has no title line
    bool credit = false;              // a space and a credit in parentheses follow the title line
    int pieces = 0;                   // pieces after the title line
    const char* picture = nullptr;    // the caption of its picture; nullptr: none
    bool pictureEndsPress = false;    // written by Show Strategy itself: a failed picture ends the press
    const char* window = nullptr;     // a window shown instead of an article
};

inline void PrintTo(const ArticlePath& p, std::ostream* os)
{
    *os << (p.title ? p.title : "?");
    if (p.chapter)
        *os << " / " << p.chapter;
}

// Whether the table must hold every title of its category's list, or only
// every chapter of the titles it names.
enum class PathCoverage { WholeList, ChaptersOfItsTitles };
inline constexpr PathCoverage WholeList = PathCoverage::WholeList;
inline constexpr PathCoverage ChaptersOfItsTitles = PathCoverage::ChaptersOfItsTitles;

class ArticlePathTest : public StrategyWindowTest {
protected:
    void closeWindows()
    {
        for (Form* f : std::initializer_list<Form*>{&form<Buildings>(), &form<HotkeysForm>(), &form<StrategyForm>()})
            if (f->isLoaded())
                f->Unload();
    }
    // A bmps folder that holds every picture of the rows.
    void makeBmpsFor(const std::vector<ArticlePath>& rows)
    {
        QStringList files;
        for (const ArticlePath& p : rows)
            if (p.file)
                if (const ArticlePtr a = strategyData().article(QString::fromUtf8(p.file)); a && a->picture)
                    files << a->picture->file + (a->picture->file.endsWith(u".gif") ? QStringLiteral("=valid.gif") : QStringLiteral("=valid.jpg"));
        makeBmps(files);
    }

    void checkPathsShowTheirArticles(int category, const std::vector<ArticlePath>& rows);
    void checkFailedPicturesByScope(int category, const std::vector<ArticlePath>& rows);
};

inline QString firstLine(const QString& text)
{
    const qsizetype end = text.indexOf(u'\r');
    return end < 0 ? text : text.left(end);
}

inline void ArticlePathTest::checkPathsShowTheirArticles(int category, const std::vector<ArticlePath>& rows)
{
    makeBmpsFor(rows);
    for (const ArticlePath& p : rows) {
        SCOPED_TRACE(::testing::PrintToString(p));
        form<OpstartForm>().Show();
        form<OpstartForm>().setWindowState(WindowState::Minimized);
        form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
        choose(category, QString::fromUtf8(p.title), p.chapter ? QString::fromUtf8(p.chapter) : QString());
        press();
        EXPECT_EQ(form<StrategyForm>().windowState(), WindowState::Minimized);
        EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
        EXPECT_TRUE(boxes().empty()) << boxes().front().text.toStdString();
        if (p.window) {
            EXPECT_EQ(pane(), QStringLiteral("unchanged"));
            EXPECT_TRUE(form<HotkeysForm>().visible());
            EXPECT_STREQ(p.window, "HotkeysForm");
            closeWindows();
            continue;
        }
        const QString file = QString::fromUtf8(p.file);
        const ArticlePtr a = strategyData().article(file);
        ASSERT_TRUE(a) << p.file << " is not laid down";
        EXPECT_EQ(pane(), articlePaneText(*a)) << "not the text of " << p.file;
        EXPECT_EQ(int(a->pieces.size()), p.pieces);
        const QString line = firstLine(pane());
        if (p.titleLine) {
            const QString title = QString::fromUtf8(p.titleLine);
            if (p.credit) {
                EXPECT_TRUE(line.startsWith(title + QStringLiteral(" (")) && line.endsWith(u')')) << line.toStdString();
            } else {
                EXPECT_EQ(line, title);
            }
        } else {
            EXPECT_FALSE(line.startsWith(QString::fromUtf8(p.title))) << line.toStdString();
        }
        // Nothing follows the last piece, save where it is the empty piece.
        if (!a->pieces.back().text.isEmpty()) {
            EXPECT_FALSE(pane().endsWith(u'\n') || pane().endsWith(u'\r'));
        }
        Buildings& b = form<Buildings>();
        if (p.picture) {
            EXPECT_TRUE(b.visible());
            EXPECT_EQ(b.caption(), QString::fromUtf8(p.picture));
            EXPECT_EQ(b.left(), 0);
            EXPECT_EQ(b.top(), 0);
        } else {
            EXPECT_FALSE(b.isLoaded()) << "an article without a picture opened the picture window";
        }
        closeWindows();
    }
}

// Without a bmps folder: the text stands whole and "Error: Path not found"
// is reported; a routine's picture lets the press end normally, a picture of
// an article Show Strategy writes itself ends it with the window open.
inline void ArticlePathTest::checkFailedPicturesByScope(int category, const std::vector<ArticlePath>& rows)
{
    QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
    for (const ArticlePath& p : rows) {
        if (!p.picture)
            continue;
        SCOPED_TRACE(::testing::PrintToString(p));
        msgbox_seam::clear();
        form<OpstartForm>().Show();
        form<OpstartForm>().setWindowState(WindowState::Minimized);
        choose(category, QString::fromUtf8(p.title), p.chapter ? QString::fromUtf8(p.chapter) : QString());
        press();
        EXPECT_EQ(pane(), articleText(QString::fromUtf8(p.file)));
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: Path not found"));
        EXPECT_EQ(boxes()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(form<Buildings>().visible());
        EXPECT_EQ(form<StrategyForm>().windowState(), p.pictureEndsPress ? WindowState::Normal : WindowState::Minimized);
        EXPECT_EQ(form<OpstartForm>().windowState(), p.pictureEndsPress ? WindowState::Minimized : WindowState::Normal);
        closeWindows();
    }
}

// Records what a dispatch writes, for texts that no list can show.
class PathRecorder : public DispatchHost {
public:
    int list = -1;
    QString title;
    QString chapter;
    QStringList shown;

    QString titleText(int l) override { return l == list ? title : QString(); }
    QString chapterText() override { return chapter; }
    void showArticle(const StrategyArticle& a, bool) override { shown << a.source; }
    void showWindow(const QString& name) override { shown << name; }
    void reportError(const RuntimeError& e) override { shown << e.description(); }
};

// Case, space and spacing variants of a key that are no key themselves.
inline QStringList keyVariants(const QString& key, const QStringList& keys)
{
    QString collapsed = key;
    collapsed.replace(QStringLiteral("  "), QStringLiteral(" "));
    QStringList out;
    for (const QString& v : {key.toUpper(), key.toLower(), key + u' ', u' ' + key, key.chopped(1), collapsed})
        if (!keys.contains(v) && !out.contains(v))
            out << v;
    return out;
}

inline void checkUnmatchedTextsWriteNothing(int category, const std::vector<ArticlePath>& rows)
{
    const StrategyData& data = strategyData();
    const QString block = showStrategyBlocks()[std::size_t(category)];
    const QStringList& titles = CategoryTitles(category);
    auto run = [&](const QString& title, const QString& chapter) {
        PathRecorder host;
        host.list = category;
        host.title = title;
        host.chapter = chapter;
        runDispatcher(data, block, host);
        return host.shown;
    };
    for (const ArticlePath& p : rows) {
        SCOPED_TRACE(::testing::PrintToString(p));
        const QString title = QString::fromUtf8(p.title);
        const QString chapter = p.chapter ? QString::fromUtf8(p.chapter) : QString();
        // The exact choice does show it.
        EXPECT_EQ(run(title, chapter), QStringList{p.window ? QString::fromUtf8(p.window) : QString::fromUtf8(p.file)});
        for (const QString& v : keyVariants(title, titles))
            EXPECT_TRUE(run(v, chapter).isEmpty()) << "title \"" << v.toStdString() << "\" wrote something";
        if (p.chapter) {
            EXPECT_TRUE(run(title, {}).isEmpty()) << "no chapter chosen, yet something was written";
            for (const QString& v : keyVariants(chapter, ChapterTitles(title)))
                EXPECT_TRUE(run(title, v).isEmpty()) << "chapter \"" << v.toStdString() << "\" wrote something";
        }
    }
}

// The table holds every chapter of each title it names, and with WholeList
// every title of the category's list.
inline void checkPathsCoverTheLists(int category, const std::vector<ArticlePath>& rows, PathCoverage coverage)
{
    std::set<QString> titles;
    std::set<std::pair<QString, QString>> chapters;
    for (const ArticlePath& p : rows) {
        titles.insert(QString::fromUtf8(p.title));
        if (p.chapter)
            chapters.insert({QString::fromUtf8(p.title), QString::fromUtf8(p.chapter)});
    }
    for (const QString& title : CategoryTitles(category)) {
        if (!titles.count(title)) {
            EXPECT_EQ(coverage, PathCoverage::ChaptersOfItsTitles) << "no row for \"" << title.toStdString() << "\"";
            continue;
        }
        for (const QString& chapter : ChapterTitles(title))
            EXPECT_TRUE(chapters.count({title, chapter})) << "no row for \"" << title.toStdString() << "\" / \"" << chapter.toStdString() << "\"";
    }
}

} // namespace tw::test

// The path tests of one category's table of rows.
#define TW_ARTICLE_PATHS(Name, category, rows, coverage)                                                              \
    TEST_F(ArticlePathTest, Name##PathsShowTheirArticles)                                                             \
    {                                                                                                                 \
        checkPathsShowTheirArticles(category, std::vector<ArticlePath>(std::begin(rows), std::end(rows)));            \
    }                                                                                                                 \
    TEST_F(ArticlePathTest, Name##PicturesThatFailAreReportedWhereTheyBelong)                                         \
    {                                                                                                                 \
        checkFailedPicturesByScope(category, std::vector<ArticlePath>(std::begin(rows), std::end(rows)));             \
    }                                                                                                                 \
    TEST(Name##ArticlePaths, TextsThatMatchNoKeyWriteNothing)                                                         \
    {                                                                                                                 \
        checkUnmatchedTextsWriteNothing(category, std::vector<ArticlePath>(std::begin(rows), std::end(rows)));        \
    }                                                                                                                 \
    TEST(Name##ArticlePaths, CoverTheLists)                                                                           \
    {                                                                                                                 \
        checkPathsCoverTheLists(category, std::vector<ArticlePath>(std::begin(rows), std::end(rows)), coverage);      \
    }

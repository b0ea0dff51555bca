#pragma once
// The strategy library as data: the dispatch tables of every category
// (articles/<category>/dispatch.table), the article files they name, and the
// dispatch that turns the strategy window's chosen texts into one article.
//
// A dispatcher reads one list of the strategy window (a title list or the
// chapter list), compares its text exactly with its keys in table order, and
// runs the first row that matches: an article (written by its own routine or
// by the dispatcher), another dispatcher, or a window. No match does nothing.
#include "articleformat.h"
#include "errors.h"
#include "strategyarticle.h"
#include "strategylists.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tw {

// Where the article files are read from: the compiled-in resource
// (":/articles") or a folder laid out the same way.
class ArticleSource {
public:
    explicit ArticleSource(QString root);
    const QString& root() const { return root_; }
    // The bytes of a file under the root ("beginner/farming.txt"), or nothing
    // when there is no such file. Throws ArticleFormatError for a name that
    // is taken by something else than a readable regular file.
    std::optional<QByteArray> read(const QString& path) const;
    // Every file under the root, as paths relative to it, sorted.
    QStringList files() const;

private:
    QString root_;
};

inline const QString kCompiledArticles = QStringLiteral(":/articles");
inline const QString kDispatchTableName = QStringLiteral("dispatch.table");

// One row of a dispatch table: a list title (or chapter) and what it leads to.
struct CatalogueEntry {
    enum class Target { Article, Dispatcher, Window };
    int category = -1;
    QString listTitle;  // the key compared with the list's text; empty for an unlisted routine
    Target target = Target::Article;
    QString routine;  // the routine that writes the article; empty when the dispatcher writes it
    QString file;     // the article under articles/ (Target::Article)
    QString name;     // the dispatcher or the window (Target::Dispatcher, Target::Window)
    QString dispatcher;  // the dispatcher whose row it is; empty for an unlisted routine
    QString source;   // the table file and line of the row
    int line = 0;

    bool writtenByDispatcher() const { return target == Target::Article && routine.isEmpty(); }
};

struct Dispatcher {
    QString name;  // a routine of the strategy window, or an inner dispatcher ("Tribes.Assyrian")
    int category = -1;
    bool readsChapter = false;  // the chapter list; else title list titleList
    int titleList = -1;
    bool handlesErrors = false;  // reports every error of its own run and returns normally
    std::vector<CatalogueEntry> entries;
    QString source;
    int line = 0;

    // The first row whose key equals text exactly; null when none does.
    const CatalogueEntry* match(const QString& text) const;
    // A dispatcher named like a routine of the strategy window (no dot).
    bool isRoutine() const { return !name.contains(u'.'); }
};

class StrategyCatalogue {
public:
    // Reads every dispatch table under the source. Throws ArticleFormatError.
    static StrategyCatalogue load(const ArticleSource& source);

    const std::vector<Dispatcher>& dispatchers() const { return dispatchers_; }
    const Dispatcher* dispatcher(const QString& name) const;
    // The row of an article routine (listed or unlisted); null when none.
    const CatalogueEntry* routineEntry(const QString& routine) const;
    const std::vector<CatalogueEntry>& unlisted() const { return unlisted_; }
    // Every row that names an article file, unlisted routines included.
    std::vector<const CatalogueEntry*> articleEntries() const;
    // The routines of the strategy window named by the tables: article
    // routines and dispatchers, sorted.
    QStringList routineNames() const;
    // The dispatcher reached from category's tables by the title (a list
    // title or a civilization) that leads to chapters; null when none.
    const Dispatcher* chapterDispatcher(int category, const QString& title) const;

private:
    std::vector<Dispatcher> dispatchers_;
    std::vector<CatalogueEntry> unlisted_;
    std::map<QString, std::size_t> byName_;
};

// The dispatcher that each block of Show Strategy runs, block 0 to 6.
const std::array<QString, kCategoryCount>& showStrategyBlocks();

// The catalogue over one source, with its articles read on first use.
class StrategyData {
public:
    explicit StrategyData(const QString& root);  // throws ArticleFormatError
    const ArticleSource& source() const { return source_; }
    const StrategyCatalogue& catalogue() const { return catalogue_; }
    // The article of a file under the root; null while it is not laid down.
    // Throws ArticleFormatError for a file that does not read.
    ArticlePtr article(const QString& file) const;
    // The chapters of a title in several parts, in list order.
    ChapteredArticle chapteredArticle(int category, const QString& title) const;

private:
    ArticleSource source_;
    StrategyCatalogue catalogue_;
    mutable std::map<QString, ArticlePtr> cache_;
};

// The library of the program (the compiled-in articles, or the folder set for
// tests). Throws RuntimeError(ErrInternal) when the tables do not read.
const StrategyData& strategyData();
void setStrategyDataRoot(const QString& root);  // empty: the compiled-in articles

// What the dispatch needs of the strategy window and the reading pane.
class DispatchHost {
public:
    virtual ~DispatchHost() = default;
    virtual QString titleText(int list) = 0;
    virtual QString chapterText() = 0;
    // Writes the article into the reading pane and shows its picture; with
    // ownPictureHandler the picture's failures are reported there, else they
    // are raised to the handler in force.
    virtual void showArticle(const StrategyArticle& article, bool ownPictureHandler) = 0;
    virtual void showWindow(const QString& name) = 0;
    // The message of an error handler.
    virtual void reportError(const RuntimeError& error) = 0;
};

// Runs a dispatcher, or an article routine, by name. Errors go to the first
// dispatcher on the way that handles errors, else to the caller. An unknown
// name does nothing.
void runDispatcher(const StrategyData& data, const QString& name, DispatchHost& host);
void runRoutine(const StrategyData& data, const QString& routine, DispatchHost& host);

} // namespace tw

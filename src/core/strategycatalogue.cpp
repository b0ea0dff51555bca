/*
 * Parses the dispatch tables into one catalogue, checks them against each other, then follows the
 * catalogue's rows until an article or a window reaches the host. Dispatchers sit in one flat
 * vector and refer to each other by name, so a link is a lookup in an index that is built once the
 * tables are parsed. Articles are parsed on first use and cached by file. Running is a recursion
 * from dispatcher to row to the next dispatcher, and it ends because loading refuses loops. Format
 * errors carry file and line; towards the program they are logged and raised as ErrInternal.
 */
#include "strategycatalogue.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <set>

namespace tw {

using namespace Qt::StringLiterals;

// ------------------------------------------------------------ ArticleSource

ArticleSource::ArticleSource(QString root) : root_(std::move(root)) {}

std::optional<QByteArray> ArticleSource::read(const QString& path) const
{
    const QFileInfo info(root_ + u'/' + path);
    // exists() follows links, so it is false for a broken link as well. Without the isSymLink()
    // test such a link would pass for a missing file and never be reported.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    // Only a regular file is opened: a pipe would block the reader for good.
    if (info.isDir())
        throw ArticleFormatError(path, 0, u"is a folder, not a file"_s);
    if (info.isSymLink() && !info.exists())
        throw ArticleFormatError(path, 0, u"is a link that leads to no file (or loops)"_s);
    // Folders and broken links are already sorted out above with their own messages; what fails
    // here is a pipe, a socket or a device.
    if (!info.isFile())
        throw ArticleFormatError(path, 0, u"is not a regular file"_s);
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly))
        throw ArticleFormatError(path, 0, u"cannot be read: "_s + f.errorString());
    QByteArray bytes = f.readAll();
    // readAll() has no failure result of its own: it returns the bytes it got so far. Without this
    // test a file cut off by a read error would be parsed as a shorter article.
    if (f.error() != QFileDevice::NoError)
        throw ArticleFormatError(path, 0, u"cannot be read: "_s + f.errorString());
    return bytes;
}

// Cuts the root off again, so the results fit read(): under the root ":/articles", the file
// ":/articles/beginner/farming.txt" comes out as "beginner/farming.txt".
QStringList ArticleSource::files() const
{
    QStringList out;
    const QString prefix = root_ + u'/';
    // Pipes, devices and broken links too, so that the checker names them.
    QDirIterator it(root_, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(prefix))
            out << path.mid(prefix.size());
    }
    // A directory walk has no promised order. Sorting makes the first fault that is reported the
    // same on each run.
    out.sort();
    return out;
}

// ------------------------------------------------------------- Dispatcher

const CatalogueEntry* Dispatcher::match(const QString& text) const
{
    // The result points into entries, so it holds only while that vector is unchanged. The parser
    // also uses this search to find a repeated key.
    for (const CatalogueEntry& e : entries)
        if (e.listTitle == text)
            return &e;
    return nullptr;
}

// The position is the category number, so the order must agree with the folder list. Loading
// treats these names as starting points: they need no row that leads to them, and a row that does
// lead to one is refused.
const std::array<QString, kCategoryCount>& showStrategyBlocks()
{
    static const std::array<QString, kCategoryCount> blocks = {
        u"ShowCommand_Click.Beginner"_s,     u"ShowCommand_Click.RandomMap"_s, u"DeathMatch"_s, u"SeaStrategy"_s,
        u"ShowCommand_Click.Walkthroughs"_s, u"Tribes"_s,                      u"UnitGuides"_s,
    };
    return blocks;
}

namespace {

// The window names a table may use. A name missing here makes the table fail at load, so a new
// window has to be added here before a row can name it.
const QStringList& knownWindows()
{
    static const QStringList windows = {u"HotkeysForm"_s};
    return windows;
}

// Reads one dispatch table.
class TableParser {
public:
    // The parser appends to the caller's two vectors through references. One parser is made per
    // table, and the tables thus collect in the same lists.
    TableParser(const QString& source, int category, std::vector<Dispatcher>& dispatchers,
                std::vector<CatalogueEntry>& unlisted)
        : source_(source), category_(category), dispatchers_(dispatchers), unlisted_(unlisted)
    {
        folder_ = categoryFolder(category) + u'/';
    }

    void run(const QByteArray& bytes);

private:
    // Uses the line being parsed. Before the first line the number is 0, which marks a fault of
    // the whole table, such as bad UTF-8.
    [[noreturn]] void fail(const QString& message) const { throw ArticleFormatError(source_, lineNo_, message); }
    QString articlePath(QStringView file) const;
    QString routineName(QStringView name) const;
    void header(const QStringList& words);
    void row(const QString& line);

    QString source_;
    int category_;
    QString folder_;
    std::vector<Dispatcher>& dispatchers_;
    std::vector<CatalogueEntry>& unlisted_;
    // An index and not a pointer, because adding a dispatcher can move the whole vector. The
    // largest size_t value stands for "no dispatcher line yet", and current() must not be called
    // while it is set.
    std::size_t current_ = std::size_t(-1);
    Dispatcher& current() { return dispatchers_[current_]; }
    int lineNo_ = 0;
};

const QRegularExpression& routinePattern()
{
    static const QRegularExpression re(u"^[A-Za-z][A-Za-z0-9_]*$"_s);
    return re;
}

// Names joined by dots, each starting with a letter: "Tribes.Assyrian" fits, "Tribes." does not.
// The dot has meaning later, as isRoutine() tells inner dispatchers by it, while routine names may
// hold none.
const QRegularExpression& dispatcherPattern()
{
    static const QRegularExpression re(u"^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)*$"_s);
    return re;
}

// Tables name files relative to their category, so "cavalry_rush.txt" in the beginner table
// becomes "beginner/cavalry_rush.txt". The pattern allows no leading slash and no "..", which
// keeps the path inside the category's folder.
QString TableParser::articlePath(QStringView file) const
{
    static const QRegularExpression re(u"^[a-z0-9_]+(/[a-z0-9_]+)*\\.txt$"_s);
    if (!re.match(file.toString()).hasMatch())
        fail(u"'%1' is no article file: a path under the category's folder, lower case, ending in .txt"_s.arg(file));
    return folder_ + file.toString();
}

QString TableParser::routineName(QStringView name) const
{
    if (!routinePattern().match(name.toString()).hasMatch())
        fail(u"'%1' is no routine name"_s.arg(name));
    return name.toString();
}

// Fills a local dispatcher and appends it after the last check. From then on it is the current
// one, and the rows that follow belong to it until the next header.
void TableParser::header(const QStringList& w)
{
    // dispatcher NAME reads title N [handles errors] | dispatcher NAME reads chapter [handles errors]
    Dispatcher d;
    d.category = category_;
    d.source = source_;
    d.line = lineNo_;
    const auto usage = u"a dispatcher line is 'dispatcher <Name> reads title <0-6>' or 'dispatcher <Name> reads chapter', "
                       u"optionally followed by 'handles errors'"_s;
    if (w.size() < 4 || w[2] != u"reads")
        fail(usage);
    if (!dispatcherPattern().match(w[1]).hasMatch())
        fail(u"'%1' is no dispatcher name"_s.arg(w[1]));
    d.name = w[1];
    // Index of the first word after the list part: 4 behind "chapter", 5 behind "title N". The
    // check for the ending counts from here.
    qsizetype next = 4;
    if (w[3] == u"title") {
        bool ok = false;
        // With the number missing, ok stays false and the -1 is never stored as a valid list.
        d.titleList = w.size() > 4 ? w[4].toInt(&ok) : -1;
        if (!ok || d.titleList < 0 || d.titleList >= kCategoryCount)
            fail(u"a dispatcher reads title list 0 to 6"_s);
        next = 5;
    } else if (w[3] == u"chapter") {
        d.readsChapter = true;
    } else {
        fail(usage);
    }
    // "dispatcher DeathMatch reads title 2 handles errors" has 7 words and next is 5, so exactly
    // two words remain and they must be these. With no ending the size must equal next; anything
    // else is refused.
    if (w.size() == next + 2 && w[next] == u"handles" && w[next + 1] == u"errors")
        d.handlesErrors = true;
    else if (w.size() != next)
        fail(usage);
    dispatchers_.push_back(std::move(d));
    current_ = dispatchers_.size() - 1;
}

// Expects a line that begins with a double quote, which run() has checked; that is why the search
// for the closing quote starts at 1. In '"Farming" -> inline farming.txt' the quote is found at 8,
// and the key is the 7 characters from 1.
void TableParser::row(const QString& line)
{
    // "key" -> target: keys hold no double quote, so the second one closes the key.
    const qsizetype close = line.indexOf(u'"', 1);
    const QStringView afterKey = close < 0 ? QStringView() : QStringView(line).mid(close + 1).trimmed();
    if (close < 0 || !afterKey.startsWith(u"-> "))
        fail(u"a row is '\"<key>\" -> <target>'"_s);
    CatalogueEntry e;
    e.category = category_;
    e.source = source_;
    e.line = lineNo_;
    e.listTitle = line.mid(1, close - 1);
    if (e.listTitle.isEmpty())
        fail(u"a key is not empty"_s);
    for (QChar c : e.listTitle)
        if (!printable1252(c))
            fail(u"the key holds a character that no list text holds"_s);
    // Drops the three characters of "-> " and splits the rest. Runs of spaces count as one, unlike
    // inside the key, where each space is kept and compared.
    const QStringList w = afterKey.mid(3).toString().split(u' ', Qt::SkipEmptyParts);
    const auto usage = u"a target is 'routine <Name> <file>', 'inline <file>', 'dispatcher <Name>' or 'window <Name>'"_s;
    if (w.isEmpty())
        fail(usage);
    // The two article forms leave target at its default, Article. They differ in routine: the
    // inline form leaves it empty, and runEntry later passes that difference to the host.
    if (w[0] == u"routine" && w.size() == 3) {
        e.routine = routineName(w[1]);
        e.file = articlePath(w[2]);
    } else if (w[0] == u"inline" && w.size() == 2) {
        e.file = articlePath(w[1]);
    } else if (w[0] == u"dispatcher" && w.size() == 2) {
        if (!dispatcherPattern().match(w[1]).hasMatch())
            fail(u"'%1' is no dispatcher name"_s.arg(w[1]));
        e.target = CatalogueEntry::Target::Dispatcher;
        e.name = w[1];
    } else if (w[0] == u"window" && w.size() == 2) {
        if (!knownWindows().contains(w[1]))
            fail(u"'%1' is no window a dispatch can open (%2)"_s.arg(w[1], knownWindows().join(u", "_s)));
        e.target = CatalogueEntry::Target::Window;
        e.name = w[1];
    } else {
        fail(usage);
    }
    // Must come before the first use of current(), which would otherwise index the vector with the
    // "none yet" value.
    if (current_ == std::size_t(-1))
        fail(u"a row before the first 'dispatcher' line"_s);
    // Keys need to be unique within one dispatcher only; the same text may stand in several
    // dispatchers, since each compares its own list.
    if (current().match(e.listTitle))
        fail(u"key \"%1\" stands twice in dispatcher %2: only the first would ever match"_s.arg(e.listTitle, current().name));
    e.dispatcher = current().name;
    current().entries.push_back(std::move(e));
}

// Decodes the table as a whole, then sorts the lines by how they begin. The first fault throws, so
// a table is never taken over with lines left out.
void TableParser::run(const QByteArray& bytes)
{
    // Stateless makes a character cut off at the end of the bytes an error, instead of being held
    // back for a further call that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        fail(u"the table is not valid UTF-8"_s);
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        // Counted before any line is skipped, so comments and empty lines count and the numbers
        // match those of an editor.
        ++lineNo_;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A "#" or a double quote is recognised in the first column only; indented, such a line
        // ends up as unknown. Skipping blank lines here also guarantees that the split below
        // yields a first word.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'"')) {
            row(line);
            continue;
        }
        const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
        if (w[0] == u"dispatcher") {
            header(w);
        } else if (w[0] == u"unlisted") {
            if (w.size() != 4 || w[1] != u"routine")
                fail(u"an unlisted routine is 'unlisted routine <Name> <file>'"_s);
            // An unlisted routine belongs to no dispatcher: its dispatcher and key stay empty, and
            // the line may stand even before the first header.
            CatalogueEntry e;
            e.category = category_;
            e.source = source_;
            e.line = lineNo_;
            e.routine = routineName(w[2]);
            e.file = articlePath(w[3]);
            unlisted_.push_back(std::move(e));
        } else {
            fail(u"unknown line: a table holds 'dispatcher' lines, rows '\"<key>\" -> <target>', "
                 u"'unlisted routine' lines, comments (#) and empty lines"_s);
        }
    }
}

// The checks across tables run after parsing, when no current line exists, so the position comes
// from the entry itself.
void failAt(const CatalogueEntry& e, const QString& message)
{
    throw ArticleFormatError(e.source, e.line, message);
}

} // namespace

// Works in stages: table locations, parsing, the name index, then the links between tables. The
// link checks need the finished index because a row may name a dispatcher of a table read later.
StrategyCatalogue StrategyCatalogue::load(const ArticleSource& source)
{
    StrategyCatalogue c;
    for (const QString& path : source.files()) {
        if (!path.endsWith(u'/' + kDispatchTableName))
            continue;
        // "beginner/dispatch.table" has one slash and a known folder.
        // "beginner/old/dispatch.table" has two and is refused, rather than being passed over
        // without a word.
        const int category = categoryOfFolder(path.section(u'/', 0, 0));
        if (category < 0 || path.count(u'/') != 1)
            throw ArticleFormatError(path, 0, u"a dispatch table stands in a category's folder"_s);
    }
    // The tables in the order of their folders' names; a name taken by a
    // folder or a pipe is a fault of that table.
    QStringList tables;
    for (int category = 0; category < kCategoryCount; ++category)
        tables << categoryFolder(category) + u'/' + kDispatchTableName;
    tables.sort();
    for (const QString& path : tables) {
        // A category without a table is allowed and simply adds no dispatchers.
        const std::optional<QByteArray> bytes = source.read(path);
        if (bytes)
            TableParser(path, categoryOfFolder(path.section(u'/', 0, 0)), c.dispatchers_, c.unlisted_).run(*bytes);
    }

    for (std::size_t i = 0; i < c.dispatchers_.size(); ++i) {
        const Dispatcher& d = c.dispatchers_[i];
        if (c.byName_.count(d.name))
            throw ArticleFormatError(d.source, d.line, u"dispatcher %1 is defined twice"_s.arg(d.name));
        // Stores positions, not addresses, so the index remains right when the catalogue is moved
        // or copied.
        c.byName_[d.name] = i;
    }

    std::set<QString> blocks(showStrategyBlocks().begin(), showStrategyBlocks().end());
    // These maps hold pointers into the catalogue's vectors. Nothing may be added to the vectors
    // from here on.
    std::map<QString, const CatalogueEntry*> referenced, routines, files;
    // Gives each routine and each file one owner across all tables. A routine must not share a
    // dispatcher's name either, because runRoutine looks for dispatchers first and would never get
    // to the article.
    auto claimRoutineAndFile = [&](const CatalogueEntry& e) {
        if (!e.routine.isEmpty()) {
            if (routines.count(e.routine))
                failAt(e, u"routine %1 already writes %2 (%3:%4)"_s.arg(e.routine, routines[e.routine]->file,
                                                                       routines[e.routine]->source)
                              .arg(routines[e.routine]->line));
            if (c.byName_.count(e.routine))
                failAt(e, u"routine %1 has the name of a dispatcher"_s.arg(e.routine));
            routines[e.routine] = &e;
        }
        if (files.count(e.file))
            failAt(e, u"%1 is named twice (also %2:%3)"_s.arg(e.file, files[e.file]->source).arg(files[e.file]->line));
        files[e.file] = &e;
    };
    for (const Dispatcher& d : c.dispatchers_) {
        for (const CatalogueEntry& e : d.entries) {
            if (e.target == CatalogueEntry::Target::Dispatcher) {
                if (!c.byName_.count(e.name))
                    failAt(e, u"no dispatcher %1 is defined"_s.arg(e.name));
                // A dispatcher may be reached by one row at most, and a block's dispatcher by
                // none. So every dispatcher has a single way up, which the loop check below relies
                // on.
                if (referenced.count(e.name) || blocks.count(e.name))
                    failAt(e, u"dispatcher %1 is already reached from elsewhere"_s.arg(e.name));
                referenced[e.name] = &e;
            } else if (e.target == CatalogueEntry::Target::Article) {
                claimRoutineAndFile(e);
            }
        }
    }
    // Runs after the listed rows, so a clash between the two kinds is reported at the unlisted
    // line.
    for (const CatalogueEntry& e : c.unlisted_)
        claimRoutineAndFile(e);
    for (const Dispatcher& d : c.dispatchers_) {
        // A name without a dot may stand unreferenced, as it can be run by name as a routine. An
        // inner dispatcher needs a row or a block that leads to it.
        if (!d.isRoutine() && !referenced.count(d.name) && !blocks.count(d.name))
            throw ArticleFormatError(d.source, d.line, u"dispatcher %1 is reached from nowhere"_s.arg(d.name));
        // A dispatcher reached from itself would never end: follow the rows
        // that reach it up to a dispatcher that nothing reaches.
        std::set<QString> seen{d.name};
        // Say A has a row to B and B has one to A. Starting with A in the set, the row reaching A
        // lies in B, which is added; the row reaching B lies in A, which is already there, so the
        // load fails.
        for (auto up = referenced.find(d.name); up != referenced.end(); up = referenced.find(up->second->dispatcher))
            if (!seen.insert(up->second->dispatcher).second)
                throw ArticleFormatError(d.source, d.line, u"dispatcher %1 reaches itself"_s.arg(d.name));
    }
    return c;
}

const Dispatcher* StrategyCatalogue::dispatcher(const QString& name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &dispatchers_[it->second];
}

// The search can stop at the first hit because loading lets a routine name stand in one entry
// only.
const CatalogueEntry* StrategyCatalogue::routineEntry(const QString& routine) const
{
    for (const Dispatcher& d : dispatchers_)
        for (const CatalogueEntry& e : d.entries)
            if (e.target == CatalogueEntry::Target::Article && e.routine == routine)
                return &e;
    for (const CatalogueEntry& e : unlisted_)
        if (e.routine == routine)
            return &e;
    return nullptr;
}

// Listed rows come first in table order, then the unlisted ones. The pointers lead into this
// catalogue and must not outlive it.
std::vector<const CatalogueEntry*> StrategyCatalogue::articleEntries() const
{
    std::vector<const CatalogueEntry*> out;
    for (const Dispatcher& d : dispatchers_)
        for (const CatalogueEntry& e : d.entries)
            if (e.target == CatalogueEntry::Target::Article)
                out.push_back(&e);
    for (const CatalogueEntry& e : unlisted_)
        out.push_back(&e);
    return out;
}

// No name can appear twice, since loading keeps dispatcher and routine names apart and each
// unique, so sorting is enough.
QStringList StrategyCatalogue::routineNames() const
{
    QStringList names;
    for (const Dispatcher& d : dispatchers_)
        if (d.isRoutine())
            names << d.name;
    for (const CatalogueEntry* e : articleEntries())
        if (!e->routine.isEmpty())
            names << e->routine;
    names.sort();
    return names;
}

// Category is that of the table holding the row. The first dispatcher row with this title decides:
// if its target reads a title list, the answer is null and no further row is tried.
const Dispatcher* StrategyCatalogue::chapterDispatcher(int category, const QString& title) const
{
    for (const Dispatcher& d : dispatchers_) {
        if (d.category != category)
            continue;
        for (const CatalogueEntry& e : d.entries)
            if (e.listTitle == title && e.target == CatalogueEntry::Target::Dispatcher) {
                const Dispatcher* target = dispatcher(e.name);
                return target && target->readsChapter ? target : nullptr;
            }
    }
    return nullptr;
}

// ------------------------------------------------------------- StrategyData

StrategyData::StrategyData(const QString& root) : source_(root), catalogue_(StrategyCatalogue::load(source_)) {}

ArticlePtr StrategyData::article(const QString& file) const
{
    const auto it = cache_.find(file);
    if (it != cache_.end())
        return it->second;
    const std::optional<QByteArray> bytes = source_.read(file);
    ArticlePtr a;
    if (bytes)
        a = std::make_shared<const StrategyArticle>(parseArticle(*bytes, file));
    // A missing file is remembered as null too, so a file laid down later is not noticed by this
    // object. When parsing throws, this line is not reached and the next call reads the file
    // again.
    cache_[file] = a;
    return a;
}

// The built-in lists decide which chapters exist and in what order; the tables only supply the
// articles. A name with no row, or with a row to something other than an article, stays in the
// list with a null article.
ChapteredArticle StrategyData::chapteredArticle(int category, const QString& title) const
{
    ChapteredArticle book;
    book.title = title;
    const Dispatcher* d = catalogue_.chapterDispatcher(category, title);
    // Both branches return references to static lists, so nothing is copied and the reference
    // stays good.
    const QStringList& names = category == CategoryCivilizations ? CivilizationChapters(title) : ChapterTitles(title);
    for (const QString& name : names) {
        ChapteredArticle::Chapter ch{name, nullptr};
        if (const CatalogueEntry* e = d ? d->match(name) : nullptr)
            if (e->target == CatalogueEntry::Target::Article)
                ch.article = article(e->file);
        book.chapters.push_back(std::move(ch));
    }
    return book;
}

namespace {
QString& dataRoot()
{
    static QString root;
    return root;
}
std::unique_ptr<StrategyData>& loadedData()
{
    static std::unique_ptr<StrategyData> data;
    return data;
}
} // namespace

const StrategyData& strategyData()
{
    // Loading waits for the first call, so a root set before it takes effect. When it fails, data
    // is still null and the next call tries again.
    auto& data = loadedData();
    if (!data) {
        try {
            data = std::make_unique<StrategyData>(dataRoot().isEmpty() ? kCompiledArticles : dataRoot());
        } catch (const ArticleFormatError& e) {
            qWarning().noquote() << "strategy library:" << e.text();
            raiseError(ErrInternal);
        }
    }
    return *data;
}

// Frees the loaded library, so references from earlier strategyData() calls must not be used
// afterwards. Articles already held by an ArticlePtr live on.
void setStrategyDataRoot(const QString& root)
{
    dataRoot() = root;
    loadedData().reset();
}

// ----------------------------------------------------------------- dispatch

namespace {

// Declared ahead because runBody and runEntry call each other: a row can lead to a further
// dispatcher.
void runEntry(const StrategyData& data, const CatalogueEntry& e, DispatchHost& host);

// The list is read at the moment the dispatcher runs, so each dispatcher on the way asks the host
// for its own list.
void runBody(const StrategyData& data, const Dispatcher& d, DispatchHost& host)
{
    const QString text = d.readsChapter ? host.chapterText() : host.titleText(d.titleList);
    if (const CatalogueEntry* e = d.match(text))
        runEntry(data, *e, host);
}

// The handler covers the whole run below this dispatcher, including inner dispatchers without a
// handler and the host's own calls. After the report it returns normally, so outer dispatchers
// learn of no error.
void runDispatcherSafely(const StrategyData& data, const Dispatcher& d, DispatchHost& host)
{
    if (!d.handlesErrors) {
        runBody(data, d, host);
        return;
    }
    try {
        runBody(data, d, host);
    } catch (const RuntimeError& e) {
        host.reportError(e);
    } catch (const std::exception&) {
        host.reportError(RuntimeError(ErrInternal));
    }
}

// A file that does not parse is logged with its details and then raised as ErrInternal, so
// handlers on the way up get a runtime error. An article not laid down shows nothing and is no
// error.
void runEntry(const StrategyData& data, const CatalogueEntry& e, DispatchHost& host)
{
    switch (e.target) {
    case CatalogueEntry::Target::Article: {
        ArticlePtr article;
        try {
            article = data.article(e.file);
        } catch (const ArticleFormatError& error) {
            qWarning().noquote() << "strategy library:" << error.text();
            raiseError(ErrInternal);
        }
        if (article)
            host.showArticle(*article, !e.routine.isEmpty());
        return;
    }
    case CatalogueEntry::Target::Dispatcher:
        if (const Dispatcher* d = data.catalogue().dispatcher(e.name))
            runDispatcherSafely(data, *d, host);
        return;
    case CatalogueEntry::Target::Window:
        host.showWindow(e.name);
        return;
    }
}

} // namespace

// Starts through the same wrapper as inner dispatchers, so the first dispatcher's own error
// handling applies as well.
void runDispatcher(const StrategyData& data, const QString& name, DispatchHost& host)
{
    if (const Dispatcher* d = data.catalogue().dispatcher(name))
        runDispatcherSafely(data, *d, host);
}

// Dispatchers are asked first, then article routines, listed or not. An article routine run this
// way skips the lists, so the host is not asked for any text.
void runRoutine(const StrategyData& data, const QString& routine, DispatchHost& host)
{
    if (data.catalogue().dispatcher(routine)) {
        runDispatcher(data, routine, host);
        return;
    }
    if (const CatalogueEntry* e = data.catalogue().routineEntry(routine))
        runEntry(data, *e, host);
}

} // namespace tw

/*
 * Compares the dispatch tables with the title lists, chapter lists and article files, and counts
 * the pieces still to write. checkLibrary loads its own StrategyData and gathers the faults in one
 * list: first the blocks, then the chapter dispatchers and titles, last the articles.
 * contentReport works on data the caller has loaded, and its sorted rows are what
 * formatContentReport lays out as text.
 */
#include "articlereport.h"

#include <algorithm>
#include <set>

namespace tw {

using namespace Qt::StringLiterals;

const QStringList& articlesEndingInLineBreak()
{
    // The paths have the form of CatalogueEntry::file, since checkLibrary looks that value up here
    // by exact match.
    static const QStringList files = {u"random_map/crappy_bronze/03_the_first_four_minutes.txt"_s};
    return files;
}

namespace {

QString where(const QString& source, int line)
{
    return line > 0 ? u"%1:%2"_s.arg(source).arg(line) : source;
}

// The keys of a dispatcher against the texts of the list it reads.
void compareKeys(const Dispatcher& d, const QStringList& listed, const QString& listName, QStringList& faults)
{
    // A title repeated in the table counts once here, while the loop below still reports each
    // unlisted row at its own line.
    std::set<QString> keys;
    for (const CatalogueEntry& e : d.entries) {
        keys.insert(e.listTitle);
        if (!listed.contains(e.listTitle))
            faults << u"%1: key \"%2\" of %3 is not in %4"_s.arg(where(e.source, e.line), e.listTitle, d.name, listName);
    }
    // The opposite direction: a listed title without a row has no line of its own, so the fault
    // points at the dispatcher's line.
    for (const QString& t : listed)
        if (!keys.count(t))
            faults << u"%1: %2 offers \"%3\" but dispatcher %4 has no row for it"_s.arg(where(d.source, d.line), listName, t, d.name);
}

} // namespace

QStringList checkLibrary(const QString& root)
{
    QStringList faults;
    std::unique_ptr<StrategyData> data;
    try {
        data = std::make_unique<StrategyData>(root);
    } catch (const ArticleFormatError& e) {
        // Without a catalogue none of the later checks can run, so this is the one fault returned.
        return {e.text()};
    }
    const StrategyCatalogue& c = data->catalogue();

    // Show Strategy's blocks and the lists they read.
    for (int block = 0; block < kCategoryCount; ++block) {
        const QString& name = showStrategyBlocks()[std::size_t(block)];
        const Dispatcher* d = c.dispatcher(name);
        if (!d) {
            faults << u"%1: no dispatcher %2 for block %3 of Show Strategy"_s.arg(categoryFolder(block) + u'/' + kDispatchTableName, name).arg(block);
            continue;
        }
        // A dispatcher bound to another list is reported once and skipped; comparing its keys with
        // this block's titles would only add faults that follow from the first.
        if (d->readsChapter || d->titleList != block || d->category != block) {
            faults << u"%1: dispatcher %2 must read title list %3 in the table of %4"_s.arg(where(d->source, d->line), name).arg(block).arg(categoryFolder(block));
            continue;
        }
        compareKeys(*d, CategoryTitles(block), u"title list %1"_s.arg(block), faults);
    }
    // Chapter dispatchers and the chapter lists of their titles.
    for (const Dispatcher& d : c.dispatchers()) {
        if (!d.readsChapter)
            continue;
        // The title is found backwards, from the entry that leads to this dispatcher. If several
        // do, the last one counts; if none does, the title stays empty.
        QString title;
        for (const Dispatcher& p : c.dispatchers())
            for (const CatalogueEntry& e : p.entries)
                if (e.target == CatalogueEntry::Target::Dispatcher && e.name == d.name)
                    title = e.listTitle;
        const QStringList& chapters =
            d.category == CategoryCivilizations ? CivilizationChapters(title) : ChapterTitles(title);
        if (chapters.isEmpty()) {
            faults << u"%1: dispatcher %2 reads the chapter list, but \"%3\" has no chapters"_s.arg(where(d.source, d.line), d.name, title);
            continue;
        }
        compareKeys(d, chapters, u"the chapter list of \"%1\""_s.arg(title), faults);
    }
    // Every title with chapters has its dispatcher.
    for (int category : {int(CategoryBeginner), int(CategoryRandomMap), int(CategoryWalkthroughs), int(CategoryCivilizations)})
        for (const QString& title : CategoryTitles(category)) {
            // This starts from the titles, so it finds those no dispatcher serves, which the loop
            // over dispatchers above cannot see.
            const bool hasChapters = category == CategoryCivilizations ? !CivilizationChapters(title).isEmpty()
                                                                       : !ChapterTitles(title).isEmpty();
            if (hasChapters && !c.chapterDispatcher(category, title))
                faults << u"%1: \"%2\" has chapters but leads to no dispatcher that reads the chapter list"_s.arg(categoryFolder(category) + u'/' + kDispatchTableName, title);
        }

    // The articles.
    std::set<QString> named;
    for (const CatalogueEntry* e : c.articleEntries()) {
        // Recorded before reading, so that an article that fails to read is not also reported as
        // unnamed.
        named.insert(e->file);
        try {
            const ArticlePtr a = data->article(e->file);
            if (a && !a->pieces.empty() && a->pieces.back().text.isEmpty() && !articlesEndingInLineBreak().contains(e->file))
                faults << u"%1: the last piece is empty, so the text would end with a separator"_s.arg(where(e->file, a->pieces.back().line));
        } catch (const ArticleFormatError& err) {
            faults << err.text();
        }
    }
    for (const QString& file : data->source().files())
        if (file.contains(u'/') && file.endsWith(u".txt"_s) && !named.count(file))
            faults << u"%1: no dispatch table names this article"_s.arg(file);
    return faults;
}

std::vector<ContentRow> contentReport(const StrategyData& data)
{
    std::vector<ContentRow> rows;
    for (const CatalogueEntry* e : data.catalogue().articleEntries()) {
        ContentRow r;
        r.file = e->file;
        if (!e->routine.isEmpty())
            r.reachedBy = e->routine;
        // With routine R, title "Farming" and dispatcher D this gives: R, "Farming" in D. Without
        // a routine the part before the comma falls away.
        if (!e->listTitle.isEmpty())
            r.reachedBy = (r.reachedBy.isEmpty() ? QString() : r.reachedBy + u", "_s) + u'"' + e->listTitle + u"\" in "_s + e->dispatcher;
        else
            r.reachedBy += u" (no list offers it)"_s;
        try {
            if (const ArticlePtr a = data.article(e->file)) {
                r.laidDown = true;
                // The title line counts as a piece, so an article with 5 entries in pieces reports
                // 6.
                r.pieces = 1 + int(a->pieces.size());
                r.unwritten = a->unwrittenCount();
            }
        } catch (const ArticleFormatError& err) {
            // The throw comes before laidDown is set, so the row keeps its zero counts and is
            // still listed, with its fault.
            r.fault = err.text();
        }
        rows.push_back(std::move(r));
    }
    std::sort(rows.begin(), rows.end(), [](const ContentRow& a, const ContentRow& b) { return a.file < b.file; });
    return rows;
}

QString formatContentReport(const std::vector<ContentRow>& rows)
{
    QString out;
    int laid = 0, pieces = 0, unwritten = 0, finished = 0;
    // A negative width pads on the right, a positive one on the left; longer texts are not cut.
    out += u"%1  %2  %3  %4\n"_s.arg(u"article"_s, -58).arg(u"pieces"_s, 6).arg(u"to write"_s, 8).arg(u"reached by"_s);
    for (const ContentRow& r : rows) {
        QString state;
        if (!r.fault.isEmpty())
            state = u"  does not read: "_s + r.fault;
        if (r.laidDown) {
            ++laid;
            pieces += r.pieces;
            unwritten += r.unwritten;
            finished += r.unwritten == 0 ? 1 : 0;
            out += u"%1  %2  %3  %4%5\n"_s.arg(r.file, -58).arg(r.pieces, 6).arg(r.unwritten, 8).arg(r.reachedBy, state);
        } else {
            out += u"%1  %2  %3  %4%5\n"_s.arg(r.file, -58).arg(u"-"_s, 6).arg(u"no file"_s, 8).arg(r.reachedBy, state);
        }
    }
    // The piece totals cover laid-down articles only, while rows.size() counts the others too.
    out += u"\n%1 of %2 articles laid down, %3 of them finished; %4 of %5 pieces still to write\n"_s.arg(laid)
               .arg(rows.size())
               .arg(finished)
               .arg(unwritten)
               .arg(pieces);
    return out;
}

} // namespace tw

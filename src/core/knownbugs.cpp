/*
 * Resolves the title of a known bug to its article and display text through one fixed table
 * pairing titles with files. knownBugFile() finds the file name, knownBugArticle() reads and
 * parses the compiled-in bytes, and knownBugText() composes the text with the program folder. The
 * table, the title list and the parsed articles are function statics, so an article parsed
 * successfully is shared by later calls.
 */
#include "knownbugs.h"

#include "articleformat.h"
#include "programfolder.h"
#include "strategycatalogue.h"

#include <map>
#include <utility>

namespace tw {

namespace {

const std::vector<std::pair<QString, QString>>& table()
{
    // Row order is what knownBugTitles() hands out, so a new row goes at its sorted place. Titles
    // must stay distinct, because knownBugFile() stops at the first match.
    static const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Farm Bug"), QStringLiteral("bugs/farm_bug.txt")},
        {QStringLiteral("Multiple TC Bug"), QStringLiteral("bugs/multiple_tc_bug.txt")},
        {QStringLiteral("Repair Bug"), QStringLiteral("bugs/repair_bug.txt")},
        {QStringLiteral("Siege Bug"), QStringLiteral("bugs/siege_bug.txt")},
        {QStringLiteral("Simple Bugs"), QStringLiteral("bugs/simple_bugs.txt")},
        {QStringLiteral("Simple Bugs (2)"), QStringLiteral("bugs/simple_bugs_2.txt")},
        {QStringLiteral("The Wood Bug"), QStringLiteral("bugs/the_wood_bug.txt")},
        {QStringLiteral("Tower Triggering Bug"), QStringLiteral("bugs/tower_triggering_bug.txt")},
        {QStringLiteral("Town Center Bug"), QStringLiteral("bugs/town_center_bug.txt")},
        {QStringLiteral("Units From Houses Bug"), QStringLiteral("bugs/units_from_houses_bug.txt")},
        {QStringLiteral("Way Point Bug"), QStringLiteral("bugs/way_point_bug.txt")},
    };
    return rows;
}

} // namespace

const QStringList& knownBugTitles()
{
    static const QStringList titles = [] {
        QStringList t;
        for (const auto& [title, file] : table())
            t << title;
        return t;
    }();
    return titles;
}

QString knownBugFile(const QString& title)
{
    for (const auto& [t, file] : table())
        if (t == title)
            return file;
    return {};
}

ArticlePtr knownBugArticle(const QString& title)
{
    static std::map<QString, ArticlePtr> cache;
    const QString file = knownBugFile(title);
    // An unknown title ends here as null, whereas a listed title whose file is missing throws
    // below.
    if (file.isEmpty())
        return nullptr;
    const auto it = cache.find(file);
    if (it != cache.end())
        return it->second;
    const std::optional<QByteArray> bytes = ArticleSource(kCompiledArticles).read(file);
    if (!bytes)
        throw ArticleFormatError(file, 0, QStringLiteral("the article is not compiled in"));
    ArticlePtr a = std::make_shared<const StrategyArticle>(parseArticle(*bytes, file));
    // Reached only once parsing has succeeded, so a failure is not cached and the next call tries
    // again.
    cache[file] = a;
    return a;
}

QString knownBugText(const QString& title)
{
    const ArticlePtr a = knownBugArticle(title);
    return a ? composeArticle(*a, programFolder()) : QString();
}

} // namespace tw

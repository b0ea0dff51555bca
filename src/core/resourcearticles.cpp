/*
 * Describes the expected layout of the four resource articles, checks a parsed article against it
 * and loads the articles from the compiled-in files. checkShape walks the article's pieces with a
 * single cursor, section by section, and collects faults as text instead of throwing. article()
 * parses a file on first use and keeps the result, and articleText() composes its text from that.
 * Loading does not run checkShape, so a caller who wants the layout checked has to call it.
 */
#include "resourcearticles.h"

#include "articleformat.h"

#include <QFile>

#include <map>

namespace tw::resources {

const std::vector<ArticleShape>& shapes()
{
    static const std::vector<ArticleShape> all = {
        {QStringLiteral("Wood"), {{{}, 9}, {QStringLiteral("How to attack woodcutters?"), 1}}},
        {QStringLiteral("Gold"), {{{}, 1}, {QStringLiteral("Mining"), 6}, {QStringLiteral("Trading"), 2}}},
        {QStringLiteral("Stone"), {{{}, 4}}},
        {QStringLiteral("Food"),
         {{{}, 1},
          {QStringLiteral("Berries"), 3},
          {QStringLiteral("Shore fish"), 4},
          {QStringLiteral("Fish (ocean)"), 5},
          {QStringLiteral("Hunting"), 6},
          {QStringLiteral("Farming"), 7}}},
    };
    return all;
}

// The result points into the static table, so it stays valid and must not be deleted.
const ArticleShape* shape(const QString& key)
{
    for (const ArticleShape& s : shapes())
        if (s.key == key)
            return &s;
    return nullptr;
}

QStringList checkShape(const StrategyArticle& article, const ArticleShape& shape)
{
    QStringList faults;
    auto fault = [&](int line, const QString& message) {
        faults << QStringLiteral("line %1: %2").arg(line).arg(message);
    };
    if (article.titleLine != shape.key)
        fault(article.titleLineNumber, QStringLiteral("the title line is \"%1\", not \"%2\"").arg(article.titleLine, shape.key));
    if (article.picture)
        fault(article.picture->line, QStringLiteral("a resource article shows no picture of its own"));

    const std::vector<ArticlePiece>& pieces = article.pieces;
    std::size_t at = 0;
    // Past the last piece there is no line to report, so the last piece's line is used, or the
    // title's when there are no pieces.
    auto lineHere = [&] { return at < pieces.size() ? pieces[at].line : (pieces.empty() ? article.titleLineNumber : pieces.back().line); };
    // One piece with the separator wanted, then any pieces joined to it.
    auto take = [&](Separator wanted, const QString& what) -> bool {
        if (at >= pieces.size()) {
            fault(lineHere(), QStringLiteral("the article ends before %1").arg(what));
            return false;
        }
        if (pieces[at].separator != wanted) {
            fault(pieces[at].line, QStringLiteral("%1 stands after \"%2\", not \"%3\"")
                                       .arg(what, separatorToken(pieces[at].separator), separatorToken(wanted)));
            return false;
        }
        // The cursor moves only on success. Pieces joined with Nothing belong to the same
        // paragraph, so a paragraph split into three pieces is passed in one call and counts once.
        ++at;
        while (at < pieces.size() && pieces[at].separator == Separator::Nothing)
            ++at;
        return true;
    };

    for (std::size_t s = 0; s < shape.sections.size(); ++s) {
        const Section& section = shape.sections[s];
        const QString where = section.heading.isEmpty() ? QStringLiteral("the opening section")
                                                        : QStringLiteral("section \"%1\"").arg(section.heading);
        if (!section.heading.isEmpty()) {
            const std::size_t headingAt = at;
            if (!take(Separator::EmptyLine, QStringLiteral("the heading \"%1\"").arg(section.heading)))
                return faults;
            // A heading has to be exactly one piece: if take() moved further, text was joined to
            // it. Checking stops here because a misplaced cursor would make every later message
            // misleading.
            if (at != headingAt + 1 || pieces[headingAt].text != section.heading) {
                fault(pieces[headingAt].line, QStringLiteral("the heading reads \"%1\", not \"%2\"")
                                                  .arg(pieces[headingAt].text, section.heading));
                return faults;
            }
        }
        for (int p = 0; p < section.paragraphs; ++p) {
            // Only the opening section's first paragraph follows an empty line; under a heading,
            // the heading has already taken it.
            const bool first = p == 0 && section.heading.isEmpty();
            if (!take(first ? Separator::EmptyLine : Separator::LineBreak,
                      QStringLiteral("paragraph %1 of %2").arg(p + 1).arg(where)))
                return faults;
        }
    }
    if (at < pieces.size())
        fault(pieces[at].line, QStringLiteral("the article goes on after its last section"));
    // Reached only when every section was matched, so a structural fault that returns early hides
    // these per-piece faults.
    for (const ArticlePiece& p : pieces)
        if (p.text.isEmpty() || p.insertsFolder())
            fault(p.line, p.text.isEmpty() ? QStringLiteral("an empty piece") : QStringLiteral("a resource article names no folder"));
    return faults;
}

QString fileName(const QString& key)
{
    return key.toLower() + QStringLiteral(".txt");
}

ArticlePtr article(const QString& key)
{
    if (!shape(key))
        return nullptr;
    // A file that cannot be opened is remembered as nullptr and not tried again. If parsing
    // throws, nothing is stored, and the next call reads the file anew.
    static std::map<QString, ArticlePtr> loaded;
    if (auto it = loaded.find(key); it != loaded.end())
        return it->second;
    QFile file(kCompiledResourceArticles + u'/' + fileName(key));
    if (!file.open(QIODevice::ReadOnly))
        return loaded[key] = nullptr;
    auto a = std::make_shared<StrategyArticle>(parseArticle(file.readAll(), fileName(key)));
    return loaded[key] = a;
}

QString articleText(const QString& key)
{
    const ArticlePtr a = article(key);
    return a ? composeArticle(*a, {}) : QString();
}

} // namespace tw::resources

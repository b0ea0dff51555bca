#pragma once
// The four resource articles of the resource-article window: "Wood",
// "Gold", "Stone" and "Food". Each is a title line (the window's caption),
// an empty line, then paragraphs one a line in headed sections; an empty
// line stands before every heading. The texts are data files in the article
// format (src/core/resourcearticles/*.txt, compiled in as :/resourcearticles),
// read by the article loader and written by its composer.
#include "strategyarticle.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tw::resources {

// A section: its heading (empty for the opening section, which has none)
// and how many paragraphs follow it.
struct Section {
    QString heading;
    int paragraphs = 0;
};

struct ArticleShape {
    QString key;  // the caption and title line
    std::vector<Section> sections;
};

// The four shapes, in the order the window compares the caption.
const std::vector<ArticleShape>& shapes();
// The shape of key, compared exactly; nullptr for any other text.
const ArticleShape* shape(const QString& key);

// How a shape is laid down: the title, then the first paragraph after an
// empty line and the others after a line break; a heading after an empty
// line and its paragraphs after a line break. A paragraph longer than a
// piece may hold goes on in pieces joined without a separator. The faults
// of article against shape, "line n: message" each; empty when it matches.
QStringList checkShape(const StrategyArticle& article, const ArticleShape& shape);

// The article of key as compiled in; nullptr for a key without one. Throws
// ArticleFormatError when the file does not read.
ArticlePtr article(const QString& key);
// Its exact text; empty for a key without an article.
QString articleText(const QString& key);

// The file of key inside the resource folder ("wood.txt").
QString fileName(const QString& key);
inline const QString kCompiledResourceArticles = QStringLiteral(":/resourcearticles");

} // namespace tw::resources

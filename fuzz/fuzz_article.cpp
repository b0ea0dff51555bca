// The article file loader and the composer: any bytes load or give a format
// fault, and a loaded article composes to exactly its composed length.
#include "fuzzbytes.h"

#include "core/articleformat.h"
#include "core/strategyarticle.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StrategyArticle article;
    try {
        article = parseArticle(fuzz::bytesOf(data, size), QStringLiteral("fuzz/article.txt"));
    } catch (const ArticleFormatError& e) {
        fuzz::require(!e.text().isEmpty(), "a fault says what is wrong");
        return 0;
    }
    const QString folder = QStringLiteral("/usr/lib/tornwick");
    const QString text = composeArticle(article, folder);
    fuzz::require(text.size() == composedLength(article, folder.size()), "composed length");
    fuzz::require(text.startsWith(article.titleLine), "the text starts with the title line");
    fuzz::require(article.unwrittenCount() <= qsizetype(article.pieces.size()) + 1, "unwritten pieces counted once");
    return 0;
}

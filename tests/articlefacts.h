#pragma once
// The fixed facts of the strategy articles, one row per article, checked
// against the compiled-in library. Each category's rows live in
// tests/test_articles_<category>.cpp:
//
//   const ArticleFacts kFacts[] = {
//       {.file = "beginner/food_gathering.txt", .title = "Food Gathering", .credit = true,
//        .shape = "T ‖ P×8", .length = 2700,
//        .picture = {"foodgathering.jpg", "Food Gathering (...)", tw::PictureSizing::PictureSized}},
//   };
//   TW_ARTICLE_FACTS(Beginner, kFacts)
//
// Shapes use the notation of the article catalogues: ‖ (or ||) CR LF CR LF,
// | CR LF, + nothing, ||| CR LF CR LF CR LF, {CR LF CR CR}; P (any capital
// letter) one piece of content, P×n (or Px n) n pieces each after the
// separator before the group, "text" a piece given exactly, "text"… (or
// "text"...) a piece that begins with the text, …"text" one that ends with it,
// "begin"…"end" one that does both; any of them may carry ×n too.
#include "core/strategycatalogue.h"
#include "printqt.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <ostream>
#include <vector>

namespace tw::test {

struct PictureFact {
    const char* file = nullptr;  // nullptr: the article shows no picture
    const char* caption = nullptr;
    PictureSizing sizing = PictureSizing::Standard;
};

struct ArticleFacts {
    const char* file = nullptr;   // under articles/
    const char* title = nullptr;  // the title line without its credit; nullptr: not fixed
    bool credit = false;          // a space and a credit in parentheses follow the title
    const char* shape = nullptr;  // the pieces after the title line; nullptr: not fixed
    int length = 0;               // about this many characters once written; 0: not given
    PictureFact picture = {};
};

inline void PrintTo(const ArticleFacts& f, std::ostream* os)
{
    *os << (f.file ? f.file : "?");
}

struct ShapeItem {
    Separator separator = Separator::LineBreak;
    enum Kind { Content, Exact, Prefix, Suffix, Affixes } kind = Content;
    QString text;    // the whole text, or the text it begins with
    QString suffix;  // the text it ends with (Suffix, Affixes)
};

// The pieces a shape stands for; error is set when it does not read.
inline std::vector<ShapeItem> parseShape(const QString& shape, QString* error)
{
    std::vector<ShapeItem> items;
    qsizetype i = 0;
    const qsizetype n = shape.size();
    auto skipSpaces = [&] {
        while (i < n && shape.at(i) == u' ')
            ++i;
    };
    auto failed = [&](const QString& why) {
        *error = QStringLiteral("shape, at column %1: %2").arg(i + 1).arg(why);
        return std::vector<ShapeItem>{};
    };
    skipSpaces();
    if (i >= n || shape.at(i) != u'T')
        return failed(QStringLiteral("a shape starts with T"));
    ++i;
    while (true) {
        skipSpaces();
        if (i >= n)
            break;
        Separator sep;
        const QStringView rest = QStringView(shape).mid(i);
        if (rest.startsWith(u"|||")) {
            sep = Separator::TwoEmptyLines;
            i += 3;
        } else if (rest.startsWith(u"||")) {
            sep = Separator::EmptyLine;
            i += 2;
        } else if (rest.startsWith(u"‖")) {
            sep = Separator::EmptyLine;
            i += 1;
        } else if (rest.startsWith(u"|")) {
            sep = Separator::LineBreak;
            i += 1;
        } else if (rest.startsWith(u"+")) {
            sep = Separator::Nothing;
            i += 1;
        } else if (rest.startsWith(u"{CR LF CR CR}")) {
            sep = Separator::LineBreakTwoCR;
            i += 13;
        } else {
            return failed(QStringLiteral("a separator was expected"));
        }
        skipSpaces();
        if (i >= n)
            return failed(QStringLiteral("a piece was expected after the separator"));
        // A quoted text at i; the closing quote is the one followed by the
        // end, a space or an ellipsis.
        auto quoted = [&](QString* text) {
            qsizetype close = i + 1;
            while (true) {
                close = shape.indexOf(u'"', close);
                if (close < 0)
                    return false;
                const QStringView after = QStringView(shape).mid(close + 1);
                if (after.isEmpty() || after.startsWith(u' ') || after.startsWith(u"…") || after.startsWith(u"..."))
                    break;
                ++close;
            }
            *text = shape.mid(i + 1, close - i - 1);
            i = close + 1;
            return true;
        };
        auto ellipsis = [&] {
            const QStringView rest = QStringView(shape).mid(i);
            const int skip = rest.startsWith(u"…") ? 1 : rest.startsWith(u"...") ? 3 : 0;
            i += skip;
            return skip > 0;
        };
        const qsizetype start = i;
        const bool endsOnly = ellipsis() && i < n && shape.at(i) == u'"';
        if (!endsOnly)
            i = start;
        if (shape.at(i) == u'"') {
            ShapeItem item{sep, ShapeItem::Exact, {}, {}};
            if (endsOnly) {
                item.kind = ShapeItem::Suffix;
                if (!quoted(&item.suffix))
                    return failed(QStringLiteral("a quoted piece is not closed"));
            } else {
                if (!quoted(&item.text))
                    return failed(QStringLiteral("a quoted piece is not closed"));
                if (ellipsis()) {
                    item.kind = ShapeItem::Prefix;
                    if (i < n && shape.at(i) == u'"') {
                        item.kind = ShapeItem::Affixes;
                        if (!quoted(&item.suffix))
                            return failed(QStringLiteral("a quoted piece is not closed"));
                    }
                }
            }
            int count = 1;
            if (i < n && (shape.at(i) == u'×' || shape.at(i) == u'x')) {
                ++i;
                const qsizetype digits = i;
                while (i < n && shape.at(i).isDigit())
                    ++i;
                if (digits == i)
                    return failed(QStringLiteral("a count follows ×"));
                count = shape.mid(digits, i - digits).toInt();
            }
            for (int k = 0; k < count; ++k)
                items.push_back(item);
            continue;
        }
        if (!shape.at(i).isUpper())
            return failed(QStringLiteral("a piece is a capital letter or a quoted text"));
        ++i;
        int count = 1;
        if (i < n && (shape.at(i) == u'×' || shape.at(i) == u'x')) {
            ++i;
            skipSpaces();
            const qsizetype digits = i;
            while (i < n && shape.at(i).isDigit())
                ++i;
            if (digits == i)
                return failed(QStringLiteral("a count follows ×"));
            count = shape.mid(digits, i - digits).toInt();
        }
        for (int k = 0; k < count; ++k)
            items.push_back({sep, ShapeItem::Content, {}});
    }
    return items;
}

inline QString shown(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Every difference between the article and its facts, one message each.
inline QStringList checkFacts(const StrategyArticle& a, const ArticleFacts& f)
{
    QStringList faults;
    if (f.title) {
        const QString title = QString::fromUtf8(f.title);
        if (f.credit) {
            const QString open = title + QStringLiteral(" (");
            if (!a.titleLine.startsWith(open) || !a.titleLine.endsWith(u')') || a.titleLine.size() <= open.size() + 1)
                faults << QStringLiteral("title line %1 is not %2 followed by a space and a credit in parentheses")
                              .arg(shown(a.titleLine), shown(title));
        } else if (a.titleLine != title) {
            faults << QStringLiteral("title line %1, expected %2").arg(shown(a.titleLine), shown(title));
        }
    }
    if (f.shape) {
        QString error;
        const std::vector<ShapeItem> items = parseShape(QString::fromUtf8(f.shape), &error);
        if (!error.isEmpty()) {
            faults << error;
        } else {
            if (items.size() != a.pieces.size())
                faults << QStringLiteral("the shape has %1 pieces after the title line, the article %2")
                              .arg(items.size())
                              .arg(a.pieces.size());
            const std::size_t common = std::min(items.size(), a.pieces.size());
            for (std::size_t k = 0; k < common; ++k) {
                const ShapeItem& want = items[k];
                const ArticlePiece& have = a.pieces[k];
                const QString where = QStringLiteral("piece %1 (line %2)").arg(k + 1).arg(have.line);
                if (want.separator != have.separator)
                    faults << QStringLiteral("%1: separator %2 expected, found %3")
                                  .arg(where, separatorToken(want.separator), separatorToken(have.separator));
                QString text = have.text;
                if (have.insertsFolder())
                    text.insert(have.folderAt, QStringLiteral("{{folder}}"));
                if (want.kind == ShapeItem::Exact && text != want.text)
                    faults << QStringLiteral("%1: %2 expected, found %3").arg(where, shown(want.text), shown(text));
                if ((want.kind == ShapeItem::Prefix || want.kind == ShapeItem::Affixes) && !text.startsWith(want.text))
                    faults << QStringLiteral("%1: a piece beginning %2 expected, found %3").arg(where, shown(want.text), shown(text));
                if ((want.kind == ShapeItem::Suffix || want.kind == ShapeItem::Affixes) &&
                    (!text.endsWith(want.suffix) || text.size() < want.text.size() + want.suffix.size()))
                    faults << QStringLiteral("%1: a piece ending %2 expected, found %3").arg(where, shown(want.suffix), shown(text));
                if (faults.size() > 8)
                    break;
            }
        }
    }
    if (f.picture.file) {
        if (!a.picture)
            faults << QStringLiteral("the picture %1 is missing").arg(QString::fromUtf8(f.picture.file));
        else {
            auto describe = [](PictureSizing sizing, const QString& file, const QString& caption) {
                return QStringLiteral("%1 %2 %3").arg(sizing == PictureSizing::Standard ? QStringLiteral("standard") : QStringLiteral("picture-sized"),
                                                      file, shown(caption));
            };
            const QString want = describe(f.picture.sizing, QString::fromUtf8(f.picture.file), QString::fromUtf8(f.picture.caption));
            const QString have = describe(a.picture->sizing, a.picture->file, a.picture->caption);
            if (want != have)
                faults << QStringLiteral("picture %1, expected %2").arg(have, want);
        }
    } else if (a.picture) {
        faults << QStringLiteral("the article shows the picture %1, its facts none").arg(a.picture->file);
    }
    if (f.length > 0 && a.unwrittenCount() == 0) {
        const qsizetype length = composedLength(a, 0);
        if (length < f.length * 3 / 4 || length > f.length * 5 / 4)
            faults << QStringLiteral("%1 characters, about %2 expected (within a quarter)").arg(length).arg(f.length);
    }
    return faults;
}

class ArticleFactsTest : public ::testing::TestWithParam<ArticleFacts> {};

inline void checkArticleFacts(const ArticleFacts& f)
{
    const QString file = QString::fromUtf8(f.file);
    ArticlePtr a;
    try {
        a = strategyData().article(file);
    } catch (const ArticleFormatError& e) {
        FAIL() << e.text().toStdString();
    }
    ASSERT_TRUE(a) << f.file << " is not laid down";
#if TORNWICK_REQUIRE_CONTENT
    EXPECT_EQ(a->unwrittenCount(), 0) << f.file << " still holds content markers";
#endif
    for (const QString& fault : checkFacts(*a, f))
        ADD_FAILURE() << f.file << ": " << fault.toStdString();
}

// Every laid-down article of the category's folder has a row.
inline void checkFactsCoverFolder(const char* folder, const std::vector<ArticleFacts>& rows)
{
    const QString prefix = QString::fromUtf8(folder) + u'/';
    for (const CatalogueEntry* e : strategyData().catalogue().articleEntries()) {
        if (!e->file.startsWith(prefix) || !strategyData().article(e->file))
            continue;
        bool found = false;
        for (const ArticleFacts& f : rows)
            found = found || e->file == QString::fromUtf8(f.file);
        EXPECT_TRUE(found) << e->file.toStdString() << " is laid down but has no facts row";
    }
}

} // namespace tw::test

// The facts test of one category: each row, and a row for every laid-down article.
#define TW_ARTICLE_FACTS(Name, folder, rows)                                                           \
    TEST_P(ArticleFactsTest, Holds) { checkArticleFacts(GetParam()); }                                \
    INSTANTIATE_TEST_SUITE_P(Name, ArticleFactsTest, ::testing::ValuesIn(rows),                       \
                             [](const ::testing::TestParamInfo<ArticleFacts>& info) {                 \
                                 std::string n = info.param.file;                                     \
                                 for (char& ch : n)                                                   \
                                     if (!std::isalnum(static_cast<unsigned char>(ch)))               \
                                         ch = '_';                                                    \
                                 return n;                                                            \
                             });                                                                      \
    TEST(Name##ArticleFacts, EveryLaidDownArticleHasItsRow)                                            \
    {                                                                                                 \
        checkFactsCoverFolder(folder, std::vector<ArticleFacts>(std::begin(rows), std::end(rows)));   \
    }

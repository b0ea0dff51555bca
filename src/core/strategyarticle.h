#pragma once
// The strategy article: a title line and an ordered list of pieces, each
// written after its own separator, and at most one picture shown after the
// text. The composer turns an article into the exact text of the reading
// pane.
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace tw {

// What stands between the text so far and a piece.
enum class Separator {
    EmptyLine,       // CR LF CR LF
    LineBreak,       // CR LF
    Nothing,         // the piece continues the text before it
    TwoEmptyLines,   // CR LF CR LF CR LF
    LineBreakTwoCR,  // CR LF CR CR
};

// The characters of a separator.
QStringView separatorText(Separator s);
// The separator as the article files and shapes write it ("||", "|", "+", "|||", "{CR LF CR CR}").
QString separatorToken(Separator s);

// The longest text a piece may hold.
inline constexpr int kMaxPieceLength = 940;

struct ArticlePiece {
    Separator separator = Separator::LineBreak;
    // The text as stored; for a piece that names the program's folder, the
    // fixed text around the folder (the folder goes in at folderAt).
    QString text;
    qsizetype folderAt = -1;
    // The piece still holds a marker for content not yet written.
    bool unwritten = false;
    int line = 0;  // the line of the piece in its file

    bool insertsFolder() const { return folderAt >= 0; }
};

enum class PictureSizing {
    Standard,      // the picture window shows the picture inside its frame
    PictureSized,  // the same on screen: the frame never covers the picture
};

struct ArticlePicture {
    QString file;  // a file in the bmps folder
    QString caption;
    PictureSizing sizing = PictureSizing::Standard;
    int line = 0;
};

struct StrategyArticle {
    QString source;  // the file it was read from, under articles/ ("beginner/cavalry_rush.txt")
    QString titleLine;
    bool titleUnwritten = false;
    int titleLineNumber = 0;  // the line of the title in its file
    std::vector<ArticlePiece> pieces;
    std::optional<ArticlePicture> picture;

    // Title and pieces that still hold a content marker.
    int unwrittenCount() const;
};

using ArticlePtr = std::shared_ptr<const StrategyArticle>;

// The exact text of the article: the title line, then each piece after its
// separator; folder stands where a piece names the program's folder. The
// path the fixed text goes on with after the folder ("\bmps") is written
// with pathSeparator, the one the folder is written with.
QString composeArticle(const StrategyArticle& article, const QString& folder, QChar pathSeparator = u'\\');
// The length of that text without computing it.
qsizetype composedLength(const StrategyArticle& article, qsizetype folderLength);

// An article in chapters: the chapter names of the strategy window's chapter
// list, in list order, each with its article (null while its file is not laid
// down).
struct ChapteredArticle {
    QString title;
    struct Chapter {
        QString name;
        ArticlePtr article;
    };
    std::vector<Chapter> chapters;

    // The chapter whose name equals name exactly; null when there is none.
    const Chapter* chapter(const QString& name) const;
};

} // namespace tw

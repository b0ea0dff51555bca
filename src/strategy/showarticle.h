#pragma once
// Writing a strategy article into the main screen's reading pane and showing
// an article's picture in the shared picture window.
#include "core/strategyarticle.h"

namespace tw {

// Who reports a failure of the picture steps: the article's own handler
// (a routine with a picture), or the handler in force where the article is
// written inside a dispatcher.
enum class PictureErrors { Reported, Raised };

// Replaces the reading pane's text with the whole article (composed first,
// then written once), then shows its picture if it has one.
void ShowStrategyArticle(const StrategyArticle& article, PictureErrors errors = PictureErrors::Reported);

// Opens the picture window on a picture of the bmps folder, sizes it to the
// picture and puts its frame in the screen's top-left corner. Both sizings
// show the whole picture inside the window's frame.
// Reports its own failures: a missing file or folder, and a file that is not
// a picture.
void ShowArticlePicture(const QString& file, const QString& caption, PictureSizing sizing);
void ShowArticlePicture(const ArticlePicture& picture);
// The same steps without a handler: a failure is raised to the caller.
void showArticlePictureSteps(const ArticlePicture& picture);

// The program's folder as the articles name it, with this platform's separator.
QString articleFolderText();
// The text an article writes into the reading pane: the folder and the path
// after it in this platform's way.
QString articlePaneText(const StrategyArticle& article);

} // namespace tw

#include "showarticle.h"

#include "core/errors.h"
#include "core/programfolder.h"
#include "runtime/buildingsform.h"
#include "runtime/mainscreen.h"
#include "runtime/msgbox.h"

#include <QDir>

namespace tw {

QString articleFolderText()
{
    return QDir::toNativeSeparators(programFolder());
}

QString articlePaneText(const StrategyArticle& article)
{
    return composeArticle(article, articleFolderText(), QDir::separator());
}

void ShowStrategyArticle(const StrategyArticle& article, PictureErrors errors)
{
    setMainScreenStory(articlePaneText(article));
    if (!article.picture)
        return;
    if (errors == PictureErrors::Reported)
        ShowArticlePicture(*article.picture);
    else
        showArticlePictureSteps(*article.picture);
}

void showArticlePictureSteps(const ArticlePicture& picture)
{
    Buildings& window = form<Buildings>();
    window.Show();
    window.loadPicture(picture.file);
    // Both sizings show the whole picture: the client area takes its size and
    // the window's own frame comes around it (a picture-sized window of the
    // picture's outer size would hide its right and bottom edges).
    window.sizeToPicture();
    window.setTop(0);
    window.setLeft(0);
    window.setCaption(picture.caption);
}

void ShowArticlePicture(const ArticlePicture& picture)
{
    try {
        showArticlePictureSteps(picture);
    } catch (const RuntimeError& e) {
        reportFileError(e);
    }
}

void ShowArticlePicture(const QString& file, const QString& caption, PictureSizing sizing)
{
    ArticlePicture picture;
    picture.file = file;
    picture.caption = caption;
    picture.sizing = sizing;
    ShowArticlePicture(picture);
}

} // namespace tw

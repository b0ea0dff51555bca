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

void ShowStrategyArticle(const StrategyArticle& article, PictureErrors errors)
{
    setMainScreenStory(composeArticle(article, articleFolderText()));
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
    if (picture.sizing == PictureSizing::Standard) {
        // The margins for border and title bar are the window's own frame.
        window.sizeToPicture();
    } else {
        window.setWidth(window.imageWidth());
        window.setHeight(window.imageHeight());
    }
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

#include "showarticle.h"

#include "app/buildingsform.h"
#include "app/opstartform.h"
#include "core/errors.h"
#include "core/programfolder.h"
#include "runtime/msgbox.h"
#include "runtime/pictures.h"
#include "runtime/twips.h"

#include <QDir>

namespace tw {

QString articleFolderText()
{
    return QDir::toNativeSeparators(programFolder());
}

void ShowStrategyArticle(const StrategyArticle& article, PictureErrors errors)
{
    form<OpstartForm>().setStoryText(composeArticle(article, articleFolderText()));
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
    const QPixmap loaded = loadBmpsPicture(picture.file);
    ImageBox* image = window.ui().MyImage;
    image->setPicture(loaded);
    const int margin = picture.sizing == PictureSizing::Standard ? 1 : 0;
    window.setWidth(widthOf(image) + margin * 100);
    window.setHeight(heightOf(image) + margin * 300);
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

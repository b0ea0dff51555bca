#include "resourcesform.h"

#include "core/errors.h"
#include "core/resourcearticles.h"
#include "runtime/buildingsform.h"
#include "runtime/msgbox.h"
#include "runtime/twips.h"

using namespace tw;

ResourcesForm::ResourcesForm()
    : FormOf(FormStyle{.caption = QString(),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .start = StartPosition::CenterScreen,
                       .clientWidth = 6585,
                       .clientHeight = 3255})
{
}

void ResourcesForm::createControls(ResourcesFormControls& c, FormWindow* w)
{
    c.MNN = new TextBox(w, true);
    c.MNN->setCursor(Qt::ArrowCursor);
    c.MNN->viewport()->setCursor(Qt::ArrowCursor);
    place(c.MNN, 0, 0, 6615, 3255);
    c.Option1 = new OptionButton(w, QStringLiteral("Option1"));
    c.Option1->setVisible(false);
}

void ResourcesForm::Form_Activate()
{
    auto& c = ui();
    if (c.Option1->value())
        return;
    // Whatever happens, the article counts as written for this opening, so a
    // failure is reported once and not again on every return to the window.
    try {
        writeArticle();
    } catch (const RuntimeError& e) {
        c.Option1->setValue(true);
        reportFileError(e);
        return;
    } catch (const std::exception&) {
        c.Option1->setValue(true);
        reportUnexpectedError();
        return;
    }
    c.Option1->setValue(true);
}

void ResourcesForm::writeArticle()
{
    const QString key = caption();
    if (!resources::shape(key))
        return;
    ui().MNN->setText(resources::articleText(key));
    if (key != u"Food")
        return;
    Buildings& picture = form<Buildings>();
    picture.Show();
    picture.loadPicture(QStringLiteral("food.jpg"));
    // The whole table shows: the frame comes around the picture, and the
    // frame's corner is the screen's.
    picture.sizeToPicture();
    picture.move(0, 0);
    picture.setCaption(QStringLiteral("Food Gathering Tabel"));
}

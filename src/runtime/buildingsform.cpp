/*
 * A picture window that fits itself to its image and can be placed against another form. Load the
 * picture before calling sizeToPicture, and size the window before centring it, since each step
 * reads the result of the one before.
 */
#include "buildingsform.h"

#include "pictures.h"
#include "twips.h"

using namespace tw;

namespace {

// The name inside the bmps folder of "\bmps\name", "bmps/name" or "name".
QString nameInBmps(QString fileName)
{
    // Slashes are unified first so one prefix test serves every form: "\bmps\food.jpg" becomes
    // "/bmps/food.jpg", then "bmps/food.jpg", then "food.jpg".
    fileName.replace(u'\\', u'/');
    while (fileName.startsWith(u'/'))
        fileName.remove(0, 1);
    const QString prefix = kBmpsFolder + u'/';
    if (fileName.startsWith(prefix, Qt::CaseInsensitive))
        fileName.remove(0, prefix.size());
    return fileName;
}

} // namespace

Buildings::Buildings()
    : FormOf(FormStyle{.caption = QStringLiteral("Information on Buildings"),
                       .border = BorderStyle::FixedToolWindow,
                       .showInTaskbar = false,
                       .start = StartPosition::Manual,
                       .left = 45,
                       .top = 195,
                       .clientWidth = 315,
                       .clientHeight = 75})
{
}

void Buildings::createControls(BuildingsControls& c, FormWindow* w)
{
    c.MyImage = new ImageBox(w, false);
    c.MyImage->move(0, 0);
    c.MyImage->resize(0, 0);
}

void Buildings::loadPicture(const QString& fileName)
{
    const QPixmap picture = loadBmpsPicture(nameInBmps(fileName));
    ui().MyImage->setPicture(picture);
}

int Buildings::imageWidth()
{
    return widthOf(ui().MyImage);
}

int Buildings::imageHeight()
{
    return heightOf(ui().MyImage);
}

void Buildings::sizeToPicture()
{
    setClientSize(imageWidth(), imageHeight());
}

void Buildings::placeBeside(Form& anchor, int gap)
{
    Form* a = &anchor;
    // The position is handed over as a calculation, with the anchor listed as the form it depends
    // on.
    placeFrame([a, gap] { return QPoint(a->left() + a->width() + gap, a->top()); }, {a});
}

void Buildings::centreOver(Form& anchor)
{
    Form* a = &anchor;
    placeFrame(
        [this, a] {
            // With an anchor at left 1000, width 4000, and this window 1000 wide, left is 1000 +
            // 2000 - 500 = 2500.
            return QPoint(a->left() + a->width() / 2 - width() / 2, a->top() + a->height() / 2 - height() / 2);
        },
        {a});
}

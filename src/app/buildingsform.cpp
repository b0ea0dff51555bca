/*
 * Sets up a small tool window, placed by its own left and top values, around a single image box.
 */
#include "buildingsform.h"

#include "runtime/twips.h"

using namespace tw;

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
    // The image starts without any area, so nothing shows until a caller sizes it.
    c.MyImage->resize(0, 0);
}

#include "fulltechtree.h"

#include "app/opstartform.h"
#include "runtime/art.h"
#include "runtime/twips.h"

using namespace tw;

TreeScreen::TreeScreen(int screen)
    : FormOf(FormStyle{.caption = QStringLiteral("Full Tech Tree"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 11880,
                       .clientHeight = 8490}),
      screen_(screen)
{
}

void TreeScreen::createControls(TreeControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
    if (screen_ == 1) {
        c.WelkeCiv = new Label(w);
        c.WelkeCiv->hide();
        c.HebbenCheck = new CheckBox(w, QStringLiteral("hebben?"));
        c.HebbenCheck->hide();
    }
}

void TreeScreen::Form_Unload()
{
    endProgramIfMainScreenHidden();
}

QPixmap treeItemPicture(int screen, int index)
{
    return artPicture(QStringLiteral("tree/%1/%2").arg(screen).arg(index), twipsSize(750, 750));
}

QPixmap agePicture(int index)
{
    return artPicture(QStringLiteral("age/%1").arg(index), twipsSize(750, 750));
}

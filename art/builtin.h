#pragma once
// The program's built-in pictures, drawn by name ("family/name"):
//   item/<subject>    technology-tree item tile (any subject name)
//   tree/<s>/<i>      the item of tree screen s, index i
//   age/<age>         age picture ("age/Stone Age", or "age/0" .. "age/3")
//   command/<name>    command picture ("command/Stand Ground")
//   stat/<name>       statistic icon ("stat/food", "stat/line of sight")
//   resource/<name>   resource picture of the gathering window ("resource/Wood")
//   background/<w>    window background ("background/main")
//   logo/<name>       logo plate ("logo/tornwick", "logo/Age of Empires")
//   picture/<name>    an illustrated card ("picture/main")
//   button/<name>     button picture ("button/next", "button/question")
//   bar/<name>        bars of the information window ("bar/cost", "bar/hit points")
//   splash/<name>     the splash screen's pictures
//   info/<name>       the information window's bars and panel ("info/cost bar")
//   icon/program, cursor/program (hot spot 1, 1), cursor/button (6, 1),
//   cursor/building (2, 2)
// Any other name gives a labelled tile of the right size.
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace tw::art {

QImage drawBuiltin(const QString& name, QSize size);

// The size a picture gets when the caller passes none.
QSize defaultSize(const QString& name);

// The pictures a start shows first (the options dialog's background, the
// program's icon and cursors), which the build draws ahead into the program
// so that it starts without drawing them; by name and size in pixels.
struct PictureAhead {
    const char* name;
    QSize size;
};
const std::vector<PictureAhead>& picturesDrawnAhead();

} // namespace tw::art

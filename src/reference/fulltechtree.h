#pragma once
// The full technology tree over four screens. Each item is a picture
// (InfImage) in a frame (Shape1) with the same index; a frame of width 2
// means the item is available to the civilization the tree is marked for,
// width 1 that it is not. Screen 1 also holds the state the information
// window reads: WelkeCiv, HebbenCheck and the hidden age pictures AgeImage2.
#include "core/treeitems.h"
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QColor>
#include <QPixmap>

#include <span>

// The colour of an item's frame.
QColor treeFrameColor(tw::TreeItemKind kind);

// A straight connector segment between frame edges, in twips.
struct TreeSegment {
    int x1, y1, x2, y2;
};

// The design of one screen.
struct TreeScreenDesign {
    int screen;
    const char* caption;
    int clientWidth, clientHeight;
    int buttonTop;
    const char* prevTooltip;  // nullptr: the screen has no PrevScreenCommand
    const char* nextTooltip;  // nullptr: the screen has no NextScreenCommand
    int ageTops[4];
    int lineRight;
    int lineTops[4];
    std::span<const tw::TreeItem> items;  // core/treeitems.h
    std::span<const TreeSegment> connectors;
};
const TreeScreenDesign& treeScreenDesign(int screen);  // 1 to 4

struct TreeControls {
    tw::PictureBox* Picture1 = nullptr;            // the age strip
    tw::ControlArray<tw::ImageBox> AgeImage;       // 0 to 3
    tw::ControlArray<tw::ShapeControl> Shape2;     // frames of the age pictures
    tw::ControlArray<tw::LineControl> Line1;       // band lines, 0 to 3
    tw::ControlArray<tw::LineControl> VerbindLijnen;
    tw::ControlArray<tw::ImageBox> InfImage;
    tw::ControlArray<tw::ShapeControl> Shape1;
    tw::CommandButton* Command1 = nullptr;
    tw::CommandButton* PrevScreenCommand = nullptr;  // screens 2 to 4
    tw::CommandButton* NextScreenCommand = nullptr;  // screens 1 to 3
    // Screen 1 only.
    tw::Label* WelkeCiv = nullptr;
    tw::CheckBox* HebbenCheck = nullptr;
    tw::ControlArray<tw::ImageBox> AgeImage2;
};

class TreeScreen : public tw::FormOf<TreeControls> {
public:
    explicit TreeScreen(int screen);
    int screen() const { return screen_; }
    const TreeScreenDesign& design() const { return treeScreenDesign(screen_); }

    // Frame width of item index (loads the screen hidden when needed).
    void setFrameWidth(int index, int width);
    int frameWidth(int index);

    void InfImage_Click(int index);
    void AgeImage_Click(int index);
    void NextScreenCommand_Click();
    void PrevScreenCommand_Click();
    void Command1_Click();

protected:
    void createControls(TreeControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Load() override;

private:
    int screen_;
};

class FullTechTree : public TreeScreen {
public:
    FullTechTree() : TreeScreen(1) {}
};
class FullTechTree2 : public TreeScreen {
public:
    FullTechTree2() : TreeScreen(2) {}
};
class FullTechTree3 : public TreeScreen {
public:
    FullTechTree3() : TreeScreen(3) {}
};
class FullTechTree4 : public TreeScreen {
public:
    FullTechTree4() : TreeScreen(4) {}
};

// The screen by number, 1 to 4.
TreeScreen& treeScreen(int screen);

// The picture of tree item index on screen (1 to 4), and of age picture
// index (0 to 3) on screen 1: the picture library of the information window.
// Each loads its screen hidden when needed and returns the control's own
// pixmap, so a copy keeps its cache key.
QPixmap treeItemPicture(int screen, int index);
QPixmap agePicture(int index);

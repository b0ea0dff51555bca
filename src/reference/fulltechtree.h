#pragma once
// The four technology-tree screens. They stand in with the controls other
// windows read (WelkeCiv, HebbenCheck) until the tree is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct TreeControls {
    tw::Label* Notice = nullptr;
    tw::Label* WelkeCiv = nullptr;      // screen 1 only
    tw::CheckBox* HebbenCheck = nullptr; // screen 1 only
};

class TreeScreen : public tw::FormOf<TreeControls> {
public:
    TreeScreen(int screen);
    int screen() const { return screen_; }

protected:
    void createControls(TreeControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;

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

// The picture of tree item index on screen (1 to 4), and of age picture
// index (0 to 3) on screen 1: the picture library of the information window.
QPixmap treeItemPicture(int screen, int index);
QPixmap agePicture(int index);

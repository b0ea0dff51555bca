#pragma once
// The Rise of Rome overview: what the expansion adds, with a list whose
// entries open histories, campaign texts, the information window on a new
// unit or technology, or a picture of a new map.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QListWidget>

struct RoRFormControls {
    tw::Label* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    tw::PictureBox* Picture1 = nullptr;
    tw::TextBox* Text1 = nullptr;
    tw::ImageBox* Image1 = nullptr;  // the other tower building: more new buildings
    tw::ImageBox* Image2 = nullptr;  // the King Arthur cheat: the expansion's cheats
};

class RoRForm : public tw::FormOf<RoRFormControls> {
public:
    RoRForm();

    void List1_DblClick();
    void Image1_DblClick();
    void Image2_DblClick();

protected:
    void createControls(RoRFormControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;

private:
    // Loads a bmps picture into the picture window and shows it centred over
    // this window. Throws the picture's run-time error.
    void showPictureOver(const QString& file, const QString& caption);
};

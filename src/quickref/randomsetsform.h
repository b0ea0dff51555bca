#pragma once
// The random-settings generator: a random set of game settings for the next
// game, shown in locked lists and tick boxes; nothing is stored.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>

namespace tw {
struct SettingsWrite;
}

// A drop-down list that only the program sets: the player cannot open it or
// change its value.
class LockedCombo : public tw::ComboBox {
    Q_OBJECT
public:
    explicit LockedCombo(QWidget* parent);
    void showPopup() override {}

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// A bordered picture box that keeps what is drawn in it: a red cross means
// the option is on, an empty box off. Drawing is in twips from the inner
// top-left corner; what falls outside the inner area is cut off.
class TickBox : public QWidget {
    Q_OBJECT
public:
    explicit TickBox(QWidget* parent);
    void drawCross();
    void clear();
    bool hasCross() const { return crossed_; }
    const QImage& drawing() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitCanvas();
    QImage canvas_;
    bool crossed_ = false;
};

struct RandomSetsFormControls {
    tw::ControlArray<tw::Label> ObjectLabels;  // 0 .. 14
    QLineEdit* ObjectText = nullptr;
    tw::ControlArray<LockedCombo> ObjectCombos;  // 0 .. 8
    tw::ControlArray<TickBox> ObjectPictures;    // 0 .. 3
    tw::CommandButton* Command1 = nullptr;       // "Generate Random Settings"
    tw::CommandButton* Command2 = nullptr;       // "Cancel" ("Exit" after a quick start)
};

class RandomSetsForm : public tw::FormOf<RandomSetsFormControls> {
public:
    RandomSetsForm();

    void Command1_Click();
    void Command2_Click();

protected:
    void createControls(RandomSetsFormControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Load() override;

private:
    bool apply(const tw::SettingsWrite& write);
};

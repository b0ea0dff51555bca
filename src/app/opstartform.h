#pragma once
// The main screen "Tornwick": the hub of the program and its reading pane.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QTimer>

struct OpstartControls {
    tw::TextBox* StoryText = nullptr;
    tw::CommandButton* AboutCommand = nullptr;
    tw::CommandButton* ExitCommand = nullptr;
    QTimer* Timer1 = nullptr;
};

class OpstartForm : public tw::FormOf<OpstartControls> {
public:
    OpstartForm();

    // The reading pane: every writer goes through these.
    void setStoryText(const QString& text);
    void appendStoryText(const QString& text);
    QString storyText();

    // The cheat window in its expansion mode with the first cheat's picture.
    void ShowRoRCheats();

    void ExitCommand_Click();

protected:
    void createControls(OpstartControls& c, tw::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;
};

// What other windows use of the main screen.
bool mainScreenVisible();
QPixmap mainScreenPicture();
// The exit rule of a quick start: true (and the program ended) when the main
// screen is hidden.
bool endProgramIfMainScreenHidden();

#pragma once
// The tips window: the tips of TIPS.TXT (caption "AoE Tips") or TIPS.TXX
// (caption "RoR Tips") from the current working folder, one at a time.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QStringList>

struct TipsFormControls {
    tw::PictureBox* Picture1 = nullptr;
    tw::ImageBox* Picture1Icon = nullptr;  // the small picture at the box's top-left
    tw::Label* Label1 = nullptr;           // "Did you know..."
    tw::Label* TipText = nullptr;
    tw::CommandButton* NextTipButton = nullptr;
    tw::CommandButton* PrevTipButton = nullptr;
    tw::CommandButton* RndTipButton = nullptr;
    tw::CommandButton* OKButton = nullptr;  // "Go Back"
};

class TipsForm : public tw::FormOf<TipsFormControls> {
public:
    TipsForm();

    QStringList Tips;    // the tips of the file in use, tip n at n - 1
    QString TipFile;     // the full path of the file in use
    int CurrentTip = 0;  // the tip shown, from 1

    void NextTipButton_Click();
    void PrevTipButton_Click();
    void RndTipButton_Click();
    void OKButton_Click();

protected:
    void createControls(TipsFormControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Activate() override;

private:
    void showTip(int n);
};

#pragma once
// The civilization description window: the speed class in the title bar, the
// bonus lines, a picture and a history. The Chooser's press on a civilization
// fills it (HoofdForm::CivCheck_MouseDown); its activation writes the
// histories of the five civilizations it recognises by the frame caption.
#include "runtime/controls.h"
#include "runtime/form.h"

// A label that keeps its caption's exact line breaks (LF CR) and shows one
// line for each break.
class CaptionLabel : public tw::Label {
public:
    using tw::Label::Label;
    void setCaption(const QString& caption)
    {
        caption_ = caption;
        tw::Label::setCaption(tw::shownLineBreaks(caption));
    }
    const QString& caption() const { return caption_; }

private:
    QString caption_;
};

struct CivFormControls {
    tw::Frame* CivFrame = nullptr;
    tw::ImageBox* CivImage = nullptr;
    tw::Frame* Frame1 = nullptr;
    CaptionLabel* WhatItem = nullptr;
    tw::TextBox* StoryText = nullptr;
    tw::CommandButton* Command1 = nullptr;
    tw::CommandButton* GoBack = nullptr;
};

class CivForm : public tw::FormOf<CivFormControls> {
public:
    CivForm();

    void Command1_Click();
    void GoBack_Click();

protected:
    void createControls(CivFormControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Activate() override;
};

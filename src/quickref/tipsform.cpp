/*
 * Shows tips from a text file one at a time, with buttons to step forward, back or to a random
 * one. Form_Activate picks the file by the window's caption, reads it and fills Tips, or puts a
 * message in the tip label instead. The buttons choose a number and pass it to showTip, which
 * records it in CurrentTip. Tips stays empty after a failed read, and that is what turns the three
 * tip buttons off.
 */
#include "tipsform.h"

#include "core/programfolder.h"
#include "core/random.h"
#include "core/tips.h"
#include "runtime/art.h"
#include "runtime/twips.h"

using namespace tw;

TipsForm::TipsForm()
    : FormOf(FormStyle{.border = BorderStyle::FixedSingle,
                       .clientWidth = 6990,
                       .clientHeight = 6480,
                       .opening = {.at = OpeningAt::Activate,
                                   .mainScreenPicture = true,
                                   .cursorRule = true,
                                   .quickStartExit = true}})
{
}

void TipsForm::createControls(TipsFormControls& c, FormWindow* w)
{
    c.Picture1 = new PictureBox(w, true);
    c.Picture1->setBackground(Qt::white);
    c.Picture1->setBorder(true);
    place(c.Picture1, 0, 120, 5535, 6315);
    c.Picture1Icon = new ImageBox(c.Picture1, false);
    // move() takes pixels, unlike the twips given to place().
    c.Picture1Icon->move(1, 1);
    c.Picture1Icon->setPicture(artPicture(QStringLiteral("picture/tip"), twipsSize(480, 480)));

    c.Label1 = new Label(c.Picture1, QStringLiteral("Did you know..."));
    c.Label1->setFont(makeFont(QStringLiteral("Times New Roman"), 11.25, true));
    // Positions here are relative to Picture1, which starts 120 twips down, so a top of 180 lies
    // at 300 in the window.
    place(c.Label1, 540, 180, 2655, 255);

    c.TipText = new Label(c.Picture1);
    c.TipText->setFont(makeFont(QStringLiteral("Times New Roman"), 12));
    c.TipText->setWordWrap(true);
    place(c.TipText, 180, 840, 5175, 5355);

    c.NextTipButton = commandButton(w, QStringLiteral("&Next Tip"), 5640, 120, 1215, 375,
                                    [this] { NextTipButton_Click(); });
    c.PrevTipButton = commandButton(w, QStringLiteral("&Previous Tip"), 5640, 600, 1215, 375,
                                    [this] { PrevTipButton_Click(); });
    c.RndTipButton = commandButton(w, QStringLiteral("&Random Tip"), 5640, 1200, 1215, 375,
                                   [this] { RndTipButton_Click(); });
    c.OKButton = commandButton(w, QStringLiteral("Go Back"), 5640, 1800, 1215, 375, [this] { OKButton_Click(); });
    // The button is both default and cancel button, so Enter and Escape close the window too.
    c.OKButton->setDefault(true);
    w->setDefaultButton(c.OKButton);
    w->setCancelButton(c.OKButton);
}

std::vector<QWidget*> TipsForm::cursorControls()
{
    auto& c = ui();
    return {c.NextTipButton, c.PrevTipButton, c.RndTipButton, c.OKButton};
}

void TipsForm::Form_Activate()
{
    auto& c = ui();
    // Old tips are dropped first, so an early return below cannot leave the previous file's tips
    // within reach of the buttons.
    Tips.clear();
    CurrentTip = 0;
    // The caption selects the file, so it must be set before activation; an empty name leaves the
    // label blank.
    const QString name = tipsFileName(caption());
    if (name.isEmpty()) {
        TipFile.clear();
        c.TipText->setCaption(QString());
        return;
    }
    const TipsFile file = readTipsFile(workingFolder(), name);
    // Stored before the status checks because the messages name this path.
    TipFile = file.path;
    if (file.status == TipsFile::Status::Missing) {
        c.TipText->setCaption(tipsFileNotFoundText(TipFile));
        return;
    }
    rng().Randomize();
    switch (file.status) {
    case TipsFile::Status::Unreadable:
        c.TipText->setCaption(tipsFileUnreadableText(TipFile));
        return;
    case TipsFile::Status::NotText:
        c.TipText->setCaption(tipsFileNotTextText(TipFile));
        return;
    case TipsFile::Status::Read:
    // Missing has already returned above; it is listed so that the switch covers the status
    // values.
    case TipsFile::Status::Missing:
        break;
    }
    Tips = file.tips;
    if (Tips.isEmpty()) {
        c.TipText->setCaption(tipsFileEmptyText(TipFile));
        return;
    }
    showTip(1);
}

void TipsForm::showTip(int n)
{
    CurrentTip = n;
    // Tips are numbered from 1 and stored from 0, so tip 5 is read at index 4. The number must lie
    // between 1 and the size of Tips.
    ui().TipText->setCaption(tipText(Tips.at(n - 1)));
}

void TipsForm::NextTipButton_Click()
{
    if (!Tips.isEmpty())
        showTip(nextTip(CurrentTip, int(Tips.size())));
}

void TipsForm::PrevTipButton_Click()
{
    if (!Tips.isEmpty())
        showTip(previousTip(CurrentTip, int(Tips.size())));
}

void TipsForm::RndTipButton_Click()
{
    // The current tip is not passed on, so the draw cannot exclude it.
    if (!Tips.isEmpty())
        showTip(randomTip(int(Tips.size()), rng()));
}

void TipsForm::OKButton_Click()
{
    Unload();
}

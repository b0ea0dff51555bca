/*
 * Lays out the description window and fills in the history of some civilizations when it is
 * activated. The Chooser writes the title, bonus lines and picture from outside through ui(), then
 * shows the window. The title of CivFrame carries the choice across: Form_Activate compares it
 * with fixed names, so the Chooser has to set it before Show, as the bare name followed by "
 * Expansion".
 */
#include "civform.h"

#include "core/civavailability.h"
#include "core/civdescriptions.h"
#include "runtime/art.h"
#include "runtime/cursors.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QApplication>

using namespace tw;

namespace {

// A frame in the standard face colour, so that black text stays readable
// whatever the background picture behind the window is.
void faceFrame(Frame* f)
{
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, Qt::black);
    f->setPalette(p);
    // Without this a child widget does not paint its Window colour, and the picture behind would
    // show through.
    f->setAutoFillBackground(true);
}

} // namespace

CivForm::CivForm()
    : FormOf(FormStyle{.border = BorderStyle::FixedToolWindow,
                       .showInTaskbar = false,
                       .clientWidth = 8865,
                       .clientHeight = 7185,
                       .fontPoints = 9.75,
                       .opening = {.at = OpeningAt::Activate, .mainScreenPicture = true, .cursorRule = true}})
{
}

void CivForm::createControls(CivFormControls& c, FormWindow* w)
{
    c.CivFrame = new Frame(w, QStringLiteral("Civs Expansion"));
    place(c.CivFrame, 5760, 120, 3015, 2655);
    faceFrame(c.CivFrame);
    c.CivFrame->setCursor(Qt::ArrowCursor);
    c.CivImage = new ImageBox(c.CivFrame, false);
    place(c.CivImage, 120, 360, 2805, 2055);

    c.Frame1 = new Frame(w);
    place(c.Frame1, 120, 120, 5535, 2655);
    faceFrame(c.Frame1);
    c.Frame1->setCursor(Qt::ArrowCursor);
    c.WhatItem = new CaptionLabel(c.Frame1);
    place(c.WhatItem, 120, 240, 5295, 2295);
    c.WhatItem->setFont(makeFont(QStringLiteral("Times New Roman"), 12));
    setForeColor(c.WhatItem, Black);

    c.StoryText = new TextBox(w);
    place(c.StoryText, 120, 2880, 5535, 4215);
    // The text is drawn on the viewport, a child widget with a cursor of its own; setting only the
    // box would leave the text cursor over the text.
    c.StoryText->viewport()->setCursor(Qt::ArrowCursor);
    c.StoryText->setCursor(Qt::ArrowCursor);
    // A point smaller than the window's font, so that the lines of the
    // initial text fit the box without wrapping again.
    c.StoryText->setFont(makeFont(QStringLiteral("Times New Roman"), 9));
    // 15 is the last civilization index, Yamato in the Chooser's option table.
    c.StoryText->setText(civHistoryText(15));

    // The button shows a picture and has no caption, so the accessible name set below is what a
    // screen reader can announce.
    c.Command1 = commandButton(w, {}, 6960, 6240, 855, 855, [this] { Command1_Click(); });
    c.Command1->setPicture(artPicture(QStringLiteral("button/question"), twipsSize(735, 735)));
    c.Command1->setAccessibleName(QStringLiteral("Fast Civilizations..."));
    c.Command1->setCursor(buttonCursor());

    c.GoBack = commandButton(w, {}, 7920, 6240, 855, 855, [this] { GoBack_Click(); });
    c.GoBack->setPicture(artPicture(QStringLiteral("button/hand"), twipsSize(735, 735)));
    c.GoBack->setAccessibleName(QStringLiteral("Go Back"));
    c.GoBack->setCursor(buttonCursor());
    w->setCancelButton(c.GoBack);
}

std::vector<QWidget*> CivForm::cursorControls()
{
    return {ui().Command1, ui().GoBack};
}

void CivForm::Form_Activate()
{
    auto& c = ui();
    // Until the Chooser sets a title this is "Civs Expansion", which matches none of the names and
    // leaves the text as it is.
    const QString frame = c.CivFrame->title();
    for (const char* name : {"Carthaginian", "Macedonian", "Palmyran", "Roman", "Assyrian"}) {
        if (frame == QString::fromLatin1(name) + QStringLiteral(" Expansion")) {
            // The title gives only the name, while the history is looked up by index, so the index
            // is searched for here.
            for (int civ = 0; civ < kCivilizationCount; ++civ)
                if (civilizationName(civ) == QLatin1String(name))
                    c.StoryText->setText(civHistoryText(civ));
            return;
        }
    }
}

void CivForm::Command1_Click()
{
    msgBox(fastCivilizationsNote(), MsgButtons::OkOnly, MsgIcon::Information, QStringLiteral("Fast Civilizations..."));
}

void CivForm::GoBack_Click()
{
    Unload();
}

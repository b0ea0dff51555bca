#include "opstartform.h"

#include "runtime/art.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"

using namespace tw;

OpstartForm::OpstartForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Tornwick"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 10920,
                       .clientHeight = 7545})
{
}

void OpstartForm::createControls(OpstartControls& c, FormWindow* w)
{
    w->setPicture(artPicture(QStringLiteral("background/main"), twipsSize(10920, 7545)));
    c.StoryText = new TextBox(w);
    place(c.StoryText, 3240, 1560, 5415, 5655);
    c.StoryText->setFont(makeFont(QStringLiteral("Arial"), 9.75));
    c.StoryText->viewport()->setCursor(Qt::ArrowCursor);
    c.AboutCommand = new CommandButton(w, QStringLiteral("About"));
    place(c.AboutCommand, 9000, 1320, 1815, 375);
    c.AboutCommand->setCursor(buttonCursor());
    c.ExitCommand = new CommandButton(w, QStringLiteral("Exit"));
    place(c.ExitCommand, 9000, 7080, 1815, 375);
    c.ExitCommand->hooks.onClick = [this] { ExitCommand_Click(); };
    w->setCancelButton(c.ExitCommand);
    c.Timer1 = new QTimer(w);
    c.Timer1->setInterval(500);
}

void OpstartForm::Form_Load()
{
    setAboutCursorSource([this] { return ui().AboutCommand->cursor(); });
}

void OpstartForm::Form_Activate()
{
    auto& c = ui();
    c.AboutCommand->setFocus();
    applyMultipleCursors(window(), {c.ExitCommand});
    if (!multipleCursors())
        c.AboutCommand->setCursor(Qt::ArrowCursor);
}

void OpstartForm::Form_QueryUnload(bool& cancel)
{
    cancel = true;
    endProgram();
}

void OpstartForm::ExitCommand_Click()
{
    endProgram();
}

void OpstartForm::setStoryText(const QString& text)
{
    ui().StoryText->setText(text);
}

void OpstartForm::appendStoryText(const QString& text)
{
    ui().StoryText->appendText(text);
}

QString OpstartForm::storyText()
{
    return ui().StoryText->text();
}

void OpstartForm::ShowRoRCheats()
{
}

bool mainScreenVisible()
{
    return form<OpstartForm>().visible();
}

QPixmap mainScreenPicture()
{
    return form<OpstartForm>().picture();
}

bool endProgramIfMainScreenHidden()
{
    if (mainScreenVisible())
        return false;
    endProgram();
    return true;
}

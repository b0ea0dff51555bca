/*
 * Builds a fixed dialog from a background picture, a version label and one picture button. The
 * mouse click, Enter and Esc share one path: each reaches cmdOK_Click, which unloads the form.
 */
#include "aboutform.h"

#include "runtime/art.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

using namespace tw;

frmAbout::frmAbout()
    : FormOf(FormStyle{.caption = QStringLiteral("About"),
                       .border = BorderStyle::FixedDialog,
                       .showInTaskbar = false,
                       .clientWidth = 7710,
                       .clientHeight = 4260,
                       .opening = {.at = OpeningAt::Activate, .cursorRule = true, .quickStartExit = true}})
{
}

void frmAbout::createControls(frmAboutControls& c, FormWindow* w)
{
    // The picture takes the same 7710 by 4260 twips as the client area in the constructor; change
    // the two together, or an edge of the window is left bare.
    w->setPicture(artPicture(QStringLiteral("background/about"), twipsSize(7710, 4260)));

    c.lblVersion = new Label(w, QStringLiteral("Version 2.2.4.1"));
    place(c.lblVersion, 5640, 240, 1845, 225);
    c.lblVersion->setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    c.lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);
    c.lblVersion->setWordWrap(false);
    setForeColor(c.lblVersion, Yellow);

    // The caption is empty because the picture is the button's face, 120 twips smaller than the
    // button both ways.
    c.cmdOK = commandButton(w, {}, 6720, 3360, 855, 855, [this] { cmdOK_Click(); });
    c.cmdOK->setPicture(artPicture(QStringLiteral("button/about-ok"), twipsSize(735, 735)));
    c.cmdOK->setToolTip(QStringLiteral("Return"));
    c.cmdOK->setDefault(true);
    w->setDefaultButton(c.cmdOK);
    w->setCancelButton(c.cmdOK);
}

std::vector<QWidget*> frmAbout::cursorControls()
{
    return {ui().cmdOK};
}

void frmAbout::cmdOK_Click()
{
    Unload();
}

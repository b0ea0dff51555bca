/*
 * Builds a window with a list of novelties, a text and pictures, and answers double clicks on the
 * list and on two of the pictures. The list is filled from rorEntries(), and List1_DblClick uses
 * the current row to find the same entry again and branches on its kind. Picture files go through
 * showPictureOver, which the list and Image1 share. Other forms are reached through form<>(), and
 * state is handed to them before they are shown.
 */
#include "rorform.h"

#include "core/errors.h"
#include "core/rortexts.h"
#include "quickref/cheatdatabaseform.h"
#include "reference/fulltechtree.h"
#include "reference/infoform.h"
#include "reference/showinfo.h"
#include "runtime/art.h"
#include "runtime/buildingsform.h"
#include "runtime/mainscreen.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QPainter>

#include <functional>
#include <map>

using namespace tw;

namespace {

const QColor kYellow(255, 255, 0);

// The show-information routines of the list's units and technologies.
const std::map<QString, std::function<void()>>& infoRoutines()
{
    // Built once, on the first call. List1_DblClick looks up an entry's subject with at(), so the
    // spelling must match a key exactly; a subject without a key throws std::out_of_range.
    static const std::map<QString, std::function<void()>> routines = {
        {QStringLiteral("Armored Elephant"), ShowInfoArmoredElephant},
        {QStringLiteral("Camel Rider"), ShowInfoCamelRider},
        {QStringLiteral("Fire Galley"), ShowInfoFireGalley},
        {QStringLiteral("Scythe Chariot"), ShowInfoScytheChariot},
        {QStringLiteral("Slinger"), ShowInfoSlinger},
        {QStringLiteral("Logistics"), ShowInfoLogistics},
        {QStringLiteral("Martyrdom"), ShowInfoMartyrdom},
        {QStringLiteral("Medicine"), ShowInfoMedicine},
        {QStringLiteral("Tower Shield"), ShowInfoTowerShield},
    };
    return routines;
}

} // namespace

RoRForm::RoRForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Rise of Rome"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 8625,
                       .clientHeight = 5595,
                       .fontPoints = 9.75,
                       .opening = {.cursorRule = true}})
{
}

void RoRForm::createControls(RoRFormControls& c, FormWindow* w)
{
    w->setPicture(artPicture(QStringLiteral("background/ror"), twipsSize(8625, 5595)));

    c.Label2 = new Label(
        w, QStringLiteral("The Age of Empires Expansion Pack: Rise Of Rome includes these new features:"));
    c.Label2->setFont(makeFont(QStringLiteral("Times New Roman"), 12));
    c.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setForeColor(c.Label2, kYellow);
    place(c.Label2, 120, 0, 8415, 375);

    c.List1 = new QListWidget(w);
    place(c.List1, 120, 360, 5055, 3210);
    c.List1->setCursor(Qt::ArrowCursor);
    c.List1->viewport()->setCursor(Qt::ArrowCursor);
    c.List1->setToolTip(QStringLiteral("Double click a new element to recieve more information"));
    // Row n must stay entry n, because List1_DblClick indexes rorEntries() by row. Sorting or
    // filtering the list would open the wrong entries.
    for (const RoREntry& entry : rorEntries())
        c.List1->addItem(entry.text);
    QObject::connect(c.List1, &QListWidget::itemDoubleClicked, c.List1, [this](QListWidgetItem*) {
        safely([this] { List1_DblClick(); });
    });

    c.Picture1 = new PictureBox(w, true);
    c.Picture1->setBorder(true);
    c.Picture1->setPicture(artPicture(QStringLiteral("item/Armored Elephant"), twipsSize(3255, 3210)));
    place(c.Picture1, 5280, 360, 3255, 3210);
    c.Picture1->setCursor(Qt::ArrowCursor);
    c.Picture1->setToolTip(QStringLiteral("New unit, the Armored Elephant"));

    c.Text1 = new TextBox(w, false);
    c.Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.Text1->setText(rorNoveltiesText());
    place(c.Text1, 1200, 3720, 4815, 1815);
    c.Text1->setCursor(Qt::ArrowCursor);
    // A plain text edit gives its viewport an I-beam cursor of its own, so setting the cursor on
    // the outer widget alone would not change it over the text.
    c.Text1->viewport()->setCursor(Qt::ArrowCursor);

    c.Image1 = new ImageBox(w, true);
    c.Image1->setPicture(artPicture(QStringLiteral("item/Sentry Tower"), twipsSize(1170, 1830)));
    place(c.Image1, 0, 3720, 1170, 1830);
    c.Image1->setToolTip(QStringLiteral("Other Tower Building. Double Click To See More New Buildings"));
    c.Image1->hooks.onDblClick = [this] { Image1_DblClick(); };

    // The picture's place reaches past the window's right and bottom edges:
    // it is drawn within the part the window shows, so nothing of it is cut.
    c.Image2 = new ImageBox(w, true);
    {
        // The pixmap has the control's full size, but the art fills only the visible part: 8625 -
        // 6120 = 2505 by 5595 - 3600 = 1995 twips. The remaining 105 twips at the right and bottom
        // stay transparent.
        QPixmap whole(twipsSize(2610, 2100));
        whole.fill(Qt::transparent);
        QPainter p(&whole);
        p.drawPixmap(0, 0, artPicture(QStringLiteral("picture/King Arthur"), twipsSize(8625 - 6120, 5595 - 3600)));
        c.Image2->setPicture(whole);
    }
    place(c.Image2, 6120, 3600, 2610, 2100);
    c.Image2->setToolTip(QStringLiteral("New Cheat Code (King Arthur). Double Click To See More Cheat Codes"));
    c.Image2->hooks.onDblClick = [this] { Image2_DblClick(); };
}

std::vector<QWidget*> RoRForm::cursorControls()
{
    // Only the two pictures with a double click action are listed; the list, Picture1 and the text
    // box get a fixed arrow in createControls.
    return {ui().Image1, ui().Image2};
}

void RoRForm::showPictureOver(const QString& file, const QString& caption)
{
    Buildings& picture = form<Buildings>();
    // The order matters: the size comes from the loaded picture, and centring depends on that
    // size. If loading throws, the steps after it are skipped and the caller's handler reports the
    // error.
    picture.loadPicture(file);
    picture.setCaption(caption);
    picture.sizeToPicture();
    picture.centreOver(*this);
    picture.Show();
}

void RoRForm::List1_DblClick()
{
    try {
        // The information window reads this caption, so it is set before an information routine
        // runs. It changes even when the check below returns early.
        form<FullTechTree>().ui().WelkeCiv->setCaption(QStringLiteral("RoR Review"));

        const int index = ui().List1->currentRow();
        const auto& entries = rorEntries();
        // Row -1 means no current item, and the range tests come first so that currentItem() is
        // not dereferenced then. A current item can also be deselected, in which case nothing
        // opens.
        if (index < 0 || index >= int(entries.size()) || !ui().List1->currentItem()->isSelected())
            return;
        const RoREntry& entry = entries[std::size_t(index)];
        switch (entry.kind) {
        case RoREntryKind::Summary:
            // A summary shows just its first text, which must exist; histories and campaigns show
            // their texts in order under the entry's title.
            msgBox(entry.boxes.at(0));
            break;
        case RoREntryKind::History:
        case RoREntryKind::Campaign:
            for (const QString& text : entry.boxes)
                msgBox(text, MsgButtons::OkOnly, MsgIcon::Information, entry.title);
            break;
        case RoREntryKind::Information:
            // The routine for the subject runs first, and the information window is shown after
            // it.
            infoRoutines().at(entry.subject)();
            form<InfoForm>().Show();
            break;
        case RoREntryKind::Map:
            setWindowState(WindowState::Normal);
            showPictureOver(entry.picture, entry.caption);
            break;
        }
    } catch (const RuntimeError& e) {
        // A missing file or path is reported with its description, other run-time errors with a
        // general text. Exceptions of other types pass through to the safely() wrapper around the
        // list's handler.
        if (e.isMissingFileOrPath())
            msgBox(QStringLiteral("Error: ") + e.description(), MsgButtons::OkOnly, MsgIcon::Critical);
        else
            msgBox(QStringLiteral("Unecpected error"));
    }
}

void RoRForm::Image1_DblClick()
{
    try {
        setWindowState(WindowState::Normal);
        showPictureOver(QStringLiteral("otherbuildings.jpg"), QStringLiteral("Some of the new buildings in Iron Age."));
    } catch (const RuntimeError& e) {
        reportFileError(e);
    }
}

void RoRForm::Image2_DblClick()
{
    CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
    cheats.setPicture(mainScreenPicture());
    try {
        // The cheat window already has its background here. It is shown, this window is restored,
        // and then the expansion's cheats are selected; a run-time error in one of these steps
        // skips the rest and is reported.
        cheats.Show();
        setWindowState(WindowState::Normal);
        cheats.showExpansionCheats();
    } catch (const RuntimeError& e) {
        reportFileError(e);
    }
}

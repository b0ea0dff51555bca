#include "bugsform.h"

#include "core/articleformat.h"
#include "core/knownbugs.h"
#include "runtime/msgbox.h"
#include "runtime/twips.h"

using namespace tw;

BugsForm::BugsForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Known AoE/RoR Bugs"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 6930,
                       .clientHeight = 5310,
                       .fontPoints = 12,
                       .opening = {.mainScreenPicture = true, .cursorRule = true, .quickStartExit = true}})
{
}

void BugsForm::createControls(BugsFormControls& c, FormWindow* w)
{
    c.LijstBugs = new QListWidget(w);
    place(c.LijstBugs, 120, 240, 2415, 4905);
    c.LijstBugs->setCursor(Qt::ArrowCursor);
    c.LijstBugs->viewport()->setCursor(Qt::ArrowCursor);
    showEntriesWhole(c.LijstBugs);
    for (const QString& title : knownBugTitles())
        addItemSorted(c.LijstBugs, title);
    // A click, or a move of the selection with the keyboard. The list's
    // current row alone (the first one, as the list takes the focus) chooses
    // nothing.
    QObject::connect(c.LijstBugs, &QListWidget::itemClicked, c.LijstBugs, [this](QListWidgetItem*) {
        safely([this] { LijstBugs_Click(); });
    });
    QObject::connect(c.LijstBugs, &QListWidget::itemSelectionChanged, c.LijstBugs, [this] {
        safely([this] { LijstBugs_Click(); });
    });

    c.InfoBugs = new TextBox(w, true);
    c.InfoBugs->setFont(makeFont(QStringLiteral("Times New Roman"), 9.75));
    place(c.InfoBugs, 2640, 240, 4215, 4935);
    c.InfoBugs->setCursor(Qt::ArrowCursor);
    c.InfoBugs->viewport()->setCursor(Qt::ArrowCursor);
    // The window opens with the focus in the text box: the list marks no row
    // as its current one until the player goes to it.
    c.InfoBugs->setFocus();
}

void BugsForm::LijstBugs_Click()
{
    auto& c = ui();
    const QListWidgetItem* item = c.LijstBugs->currentItem();
    if (!item)
        return;
    QString text;
    try {
        text = knownBugText(item->text());
    } catch (const ArticleFormatError&) {
        return;
    }
    if (!text.isEmpty())
        c.InfoBugs->setText(text);
}

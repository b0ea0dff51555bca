/*
 * Shows a fixed table of shortcuts one row at a time, the key in the left column and its action in
 * the right. createControls fills both cells from the first row and takes the scroll bar's range
 * from the table's size, so a row added to the table needs no other change. Each later change of
 * the bar's value runs HScroll1_Change, which turns the value, counted from 1, into a table index
 * and rewrites both cells.
 */
#include "hotkeysform.h"

#include "runtime/msgbox.h"
#include "runtime/twips.h"

using namespace tw;

HotkeysForm::HotkeysForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Hotkeys"),
                       .border = BorderStyle::FixedToolWindow,
                       .showInTaskbar = false,
                       .clientWidth = 4755,
                       .clientHeight = 2520,
                       .fontPoints = 11.25,
                       .opening = {.mainScreenPicture = true, .cursorRule = true, .quickStartExit = true}})
{
}

const std::vector<HotkeysForm::Hotkey>& HotkeysForm::table()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. The order here is the order on the scroll bar.
    static const std::vector<Hotkey> rows = {
        {QStringLiteral("CTRL + H"), QStringLiteral("SELECT AND VIEW TOWN CENTER")},
        {QStringLiteral("CTRL + B"), QStringLiteral("SELECT AND VIEW BARRACKS")},
        {QStringLiteral("CTRL + D"), QStringLiteral("SELECT AND VIEW DOCK")},
        {QStringLiteral("CTRL + A"), QStringLiteral("SELECT AND VIEW ARCHERY RANGE")},
        {QStringLiteral("CTRL + K"), QStringLiteral("SELECT AND VIEW SIEGE WORKSHOP")},
        {QStringLiteral("CTRL + L"), QStringLiteral("SELECT AND VIEW STABLE")},
        {QStringLiteral("CTRL + P"), QStringLiteral("SELECT AND VIEW TEMPLE")},
        {QStringLiteral("CTRL + Y"), QStringLiteral("SELECT AND VIEW ACADEMY")},
        {QStringLiteral("+"), QStringLiteral("INCREASE GAME SPEED")},
        {QStringLiteral("-"), QStringLiteral("DECREASE GAME SPEED")},
        {QStringLiteral("ESC"), QStringLiteral("UNSELECT OR CANCEL")},
        {QStringLiteral("ARROW KEYS"), QStringLiteral("SCROLL GAME VIEW")},
        {QStringLiteral("ENTER"), QStringLiteral("SEND CHAT MESSAGE")},
        {QStringLiteral("CTRL + 1 - 9"), QStringLiteral("ASSIGN GROUP NUMBER TO UNITS")},
        {QStringLiteral("1 - 9"), QStringLiteral("SELECT GROUP ASSIGNED TO THIS NUMBER")},
        {QStringLiteral("SHIFT + 1 - 9"), QStringLiteral("SELECT THIS GROUP IN ADDITION TO CURRENTLY SELECTED UNITS")},
        {QStringLiteral("ALT + 1 - 9"), QStringLiteral("SELECT GROUP AND ASSIGNED TO THIS NUMBER AND CENTER VIEW ON IT")},
        {QStringLiteral("TAB"), QStringLiteral("IF MULTIPLE UNITS SELECTED, DISPLAY NEXT UNIT IN LOWER - LEFT STATUS BOX")},
        {QStringLiteral("SHIFT + TAB"),
         QStringLiteral("IF MULTIPLE UNITS SELECTED, DISPLAY PREVIOUS UNIT IN LOWER - LEFT STATUS BOX")},
        {QStringLiteral("F4"), QStringLiteral("SCORE DISPLAY")},
        {QStringLiteral("F10"), QStringLiteral("GAME MENU")},
        {QStringLiteral("F1"), QStringLiteral("HELP")},
        {QStringLiteral("SHIFT + F1"), QStringLiteral("? HELP")},
        {QStringLiteral("F3, PAUSE"), QStringLiteral("PAUSE / UNPAUSE")},
    };
    return rows;
}

namespace {

Label* yellowLabel(QWidget* parent, const QString& text, double points)
{
    auto* label = new Label(parent, text);
    label->setFont(makeFont(QStringLiteral("Times New Roman"), points));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The palette is copied, changed in one colour and set back, so the label's other colours stay
    // as they were.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(p);
    return label;
}

} // namespace

void HotkeysForm::createControls(HotkeysFormControls& c, FormWindow* w)
{
    // Column 0 is the key's and column 1 the action's, here and in CheatLabel, so each heading
    // stands over its cell.
    for (int i = 0; i < 2; ++i) {
        Label* heading = yellowLabel(w, i == 0 ? QStringLiteral("Press:") : QStringLiteral("To:"), 14.25);
        heading->setUnderline(true);
        heading->setWordWrap(false);
        place(heading, i == 0 ? 120 : 2520, 120, 2175, 375);
        c.Label2.set(i, heading);
    }
    const Hotkey& first = table().front();
    for (int i = 0; i < 2; ++i) {
        Label* cell = yellowLabel(w, i == 0 ? first.key : first.action, 9.75);
        place(cell, i == 0 ? 120 : 2520, 600, 2055, 1455);
        c.CheatLabel.set(i, cell);
    }
    // The line at 2400 runs between the columns: the left heading ends at 120 + 2175 = 2295 and
    // the right one starts at 2520.
    c.Line1 = new LineControl(w, 2400, 120, 2400, 2040, Qt::white, 2);

    c.HScroll1 = new QScrollBar(Qt::Horizontal, w);
    place(c.HScroll1, 120, 2160, 4575, 255);
    // The minimum of 1 lifts the bar's initial value of 0, which already sends valueChanged. The
    // connection is made after this, so HScroll1_Change does not run while the window is being
    // built.
    c.HScroll1->setRange(1, int(table().size()));
    c.HScroll1->setValue(1);
    c.HScroll1->setCursor(Qt::ArrowCursor);
    QObject::connect(c.HScroll1, &QScrollBar::valueChanged, c.HScroll1, [this](int) { safely([this] { HScroll1_Change(); }); });
}

void HotkeysForm::HScroll1_Change()
{
    auto& c = ui();
    const int row = c.HScroll1->value();
    // A value outside the table leaves the cells as they are.
    if (row < 1 || row > int(table().size()))
        return;
    // Value 1 is index 0; value 9 gives index 8, the "+" row.
    const Hotkey& h = table()[std::size_t(row - 1)];
    c.CheatLabel(0)->setCaption(h.key);
    c.CheatLabel(1)->setCaption(h.action);
}

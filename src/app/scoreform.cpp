/*
 * Builds a tab page for each entry of scoreTabs() and stacks its rows from the top down: item on
 * the left, points on the right, an optional note under the points and a black line below. The
 * height of the text decides where a row ends, so top is carried from row to row rather than
 * computed from an index. The label lists are filled in the same tab and row order.
 */
#include "scoreform.h"

#include "core/scoresystem.h"
#include "runtime/twips.h"

#include <algorithm>

using namespace tw;

namespace {

// Row geometry inside a tab page, in twips.
constexpr int kItemLeft = 240;
constexpr int kItemWidth = 3840;
// The item column ends at 240 + 3840 = 4080, 180 twips before this one starts; this one ends at
// 4260 + 2580 = 6840, level with kLineRight.
constexpr int kPointsLeft = 4260;
constexpr int kPointsWidth = 2580;
constexpr int kLineLeft = 120;
constexpr int kLineRight = 6840;
constexpr int kFirstTop = 240;
constexpr int kLineGap = 75;   // from the text to the line under it
constexpr int kRowGap = 120;   // from a line to the next row

// A label whose height follows its wrapped text.
Label* rowLabel(QWidget* page, const QString& text, int left, int top, int width)
{
    auto* label = new Label(page, text);
    // Already in pixels, unlike the arguments, so it goes to setGeometry without px(). The font
    // height is the floor for text that yields less.
    const int height = std::max(label->heightForWidth(px(width)), label->fontMetrics().height());
    label->setGeometry(px(left), px(top), px(width), height);
    return label;
}

} // namespace

ScoreForm::ScoreForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Score System"),
                       .border = BorderStyle::FixedToolWindow,
                       .showInTaskbar = false,
                       .clientWidth = 7305,
                       .clientHeight = 4170,
                       .customPointer = false,
                       .opening = {.quickStartExit = true}})
{
}

void ScoreForm::createControls(ScoreFormControls& c, FormWindow* w)
{
    c.SSTab1 = new QTabWidget(w);
    place(c.SSTab1, 120, 120, 7095, 3975);
    c.SSTab1->setUsesScrollButtons(false);

    for (const ScoreTab& tab : scoreTabs()) {
        auto* page = new QWidget(c.SSTab1);
        std::vector<Label*> items, points, notes;
        int top = kFirstTop;
        for (const ScoreRow& row : tab.rows) {
            Label* item = rowLabel(page, row.item, kItemLeft, top, kItemWidth);
            Label* value = rowLabel(page, row.points, kPointsLeft, top, kPointsWidth);
            int bottom = std::max(topOf(item) + heightOf(item), topOf(value) + heightOf(value));
            Label* note = nullptr;
            if (!row.note.isEmpty()) {
                note = rowLabel(page, row.note, kPointsLeft, topOf(value) + heightOf(value), kPointsWidth);
                bottom = std::max(bottom, topOf(note) + heightOf(note));
            }
            // A row whose bottom is at 465 gets its line at 540 and the next row at 660.
            const int lineY = bottom + kLineGap;
            new LineControl(page, kLineLeft, lineY, kLineRight, lineY, Qt::black);
            top = lineY + kRowGap;
            items.push_back(item);
            points.push_back(value);
            // A null is stored too, so that an index means the same row in all three lists.
            notes.push_back(note);
        }
        c.SSTab1->addTab(page, tab.caption);
        c.itemLabels.push_back(std::move(items));
        c.pointLabels.push_back(std::move(points));
        c.noteLabels.push_back(std::move(notes));
    }
    c.SSTab1->setCurrentIndex(0);
}

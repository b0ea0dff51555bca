/*
 * Shows a set of game settings that the player can look at but not edit, and makes a new set on
 * request. Form_Load fills in the defaults. Command1_Click hands generateRandomSettings a random
 * source, a clock and a callback; the settings come back as SettingsWrite values, which apply()
 * puts into the text box, a list or a tick box. The index in a write is the index in the control
 * arrays, so the tables of places below must keep their numbers.
 */
#include "randomsetsform.h"

#include "core/errors.h"
#include "core/random.h"
#include "core/randomsettings.h"
#include "runtime/cursors.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QKeyEvent>
#include <QPainter>

using namespace tw;

namespace {

const QColor kYellow(255, 255, 0);
constexpr int kBoxBorder = 2;  // the box's sunken edge, in pixels

// The settings' caption labels: index, caption, place.
struct CaptionLabel {
    int index;
    const char* caption;
    int left, top;
};
// The first number is the label's place in ObjectLabels, not its order here. 13 is left out, as
// createControls makes that one, the title, by itself.
constexpr CaptionLabel kCaptions[] = {
    {12, "Scenario", 120, 360},           {0, "Map Size", 120, 1320},        {2, "Map Type", 2400, 1320},
    {1, "Victory Condition", 120, 2280},  {3, "Starting Age", 2400, 2280},   {5, "Difficulty Level", 4680, 2280},
    {14, "Score / Time", 120, 3240},      {4, "Resources", 2400, 3240},      {6, "Pathfinding", 4680, 3240},
    {7, "Population Limit", 4680, 4200},  {9, "Enable Cheating", 720, 4680}, {8, "Fixed Positions", 720, 5280},
    {10, "Full Tech Tree", 3000, 5280},   {11, "Reveal", 5280, 5280},
};

// The lists: index and place.
struct ListPlace {
    int index;
    int left, top;
};
constexpr ListPlace kLists[] = {
    {0, 120, 1680}, {2, 2400, 1680}, {1, 120, 2640},  {3, 2400, 2640}, {5, 4680, 2640},
    {8, 120, 3600}, {4, 2400, 3600}, {6, 4680, 3600}, {7, 4680, 4560},
};

// By box index: 0 stands beside "Enable Cheating", 1 beside "Fixed Positions", 2 beside "Full Tech
// Tree" and 3 beside "Reveal".
constexpr int kBoxPlaces[4][2] = {{120, 4560}, {120, 5160}, {2400, 5160}, {4680, 5160}};

} // namespace

// ---------------------------------------------------------------- LockedCombo

LockedCombo::LockedCombo(QWidget* parent) : ComboBox(parent)
{
    setEditable(false);
}

void LockedCombo::mousePressEvent(QMouseEvent* e)
{
    // Accepting without calling the base class uses up the press, so the list does not open and
    // the parent does not get it.
    e->accept();
}

void LockedCombo::keyPressEvent(QKeyEvent* e)
{
    // Tab and Shift+Tab still work, or they could not take the focus out of the list. Other keys
    // are ignored, which sends them on to the parent.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        ComboBox::keyPressEvent(e);
        return;
    }
    e->ignore();
}

void LockedCombo::wheelEvent(QWheelEvent* e)
{
    e->accept();
}

// -------------------------------------------------------------------- TickBox

TickBox::TickBox(QWidget* parent) : QWidget(parent) {}

void TickBox::resizeEvent(QResizeEvent*)
{
    fitCanvas();
}

void TickBox::fitCanvas()
{
    // The edge is taken off on both sides: a box 33 pixels wide gets a canvas of 33 - 4 = 29. At
    // least one pixel is kept, so a tiny box still has an image to draw on.
    const QSize inner = (size() - QSize(2 * kBoxBorder, 2 * kBoxBorder)).expandedTo(QSize(1, 1));
    if (canvas_.size() == inner)
        return;
    QImage fresh(inner, QImage::Format_RGB32);
    fresh.fill(buttonFace());
    // The old drawing is copied to the top-left corner, so a cross survives a resize; it is not
    // scaled.
    if (!canvas_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = fresh;
}

void TickBox::drawCross()
{
    // Both ends of the second line use the box's outer width.
    const double w = widthOf(this);
    const double h = heightOf(this);
    auto at = [](double tx, double ty) { return QPointF(tx / kTwipsPerPixel, ty / kTwipsPerPixel); };
    // A box that is not shown yet may still wait for its resize event, and a painter on a null
    // image draws nothing, so the canvas is made ready here.
    fitCanvas();
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(at(0, 0), at(w, h));
    // With w at 495 this runs from (0, 445) to (445, 0), in twips.
    p.drawLine(at(0, w - 50), at(w - 50, 0));
    crossed_ = true;
    update();
}

void TickBox::clear()
{
    fitCanvas();
    canvas_.fill(buttonFace());
    crossed_ = false;
    update();
}

void TickBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A sunken edge around the kept drawing.
    const QRect r = rect();
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(buttonFace());
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    p.drawImage(kBoxBorder, kBoxBorder, canvas_);
}

// ------------------------------------------------------------- RandomSetsForm

RandomSetsForm::RandomSetsForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Random Settings"),
                       .border = BorderStyle::Sizable,
                       .minButton = true,
                       .clientWidth = 6810,
                       .clientHeight = 6465,
                       .fontPoints = 12,
                       .opening = {.mainScreenPicture = true, .cursorRule = true, .quickStartExit = true}})
{
}

void RandomSetsForm::createControls(RandomSetsFormControls& c, FormWindow* w)
{
    auto* title = new Label(w, QStringLiteral("Scenario Settings"));
    setForeColor(title, kYellow);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(false);
    title->setGeometry(QRect(twipsPoint(0, 0), QSize(px(6720), title->sizeHint().height())));
    c.ObjectLabels.set(13, title);
    for (const CaptionLabel& k : kCaptions) {
        auto* label = new Label(w, QString::fromLatin1(k.caption));
        setForeColor(label, kYellow);
        label->setAutoSize(true);
        placeAt(label, k.left, k.top);
        c.ObjectLabels.set(k.index, label);
    }

    c.ObjectText = new QLineEdit(w);
    c.ObjectText->setReadOnly(true);
    place(c.ObjectText, 120, 720, 6615, 405);

    for (const ListPlace& k : kLists) {
        auto* list = new LockedCombo(w);
        place(list, k.left, k.top, 2055, 405);
        list->addItems(settingsListEntries(k.index));
        // A combo box selects its first entry when it is filled; -1 leaves it blank until a value
        // is chosen.
        list->setCurrentIndex(-1);
        c.ObjectCombos.set(k.index, list);
    }
    // Label 14 and list 8 belong together and stay hidden until a FillScoreTime write shows them.
    c.ObjectLabels(14)->hide();
    c.ObjectCombos(8)->hide();

    for (int i = 0; i < 4; ++i) {
        auto* box = new TickBox(w);
        place(box, kBoxPlaces[i][0], kBoxPlaces[i][1], 495, 495);
        c.ObjectPictures.set(i, box);
    }

    c.Command1 = commandButton(w, QStringLiteral("Generate Random Settings"), 120, 5760, 3255, 615,
                               [this] { Command1_Click(); });
    c.Command2 = commandButton(w, QStringLiteral("Cancel"), 3480, 5760, 3255, 615, [this] { Command2_Click(); });
}

std::vector<QWidget*> RandomSetsForm::cursorControls()
{
    auto& c = ui();
    std::vector<QWidget*> listed = {c.Command1, c.Command2};
    for (int i = 0; i <= 7; ++i)
        listed.push_back(c.ObjectCombos(i));
    return listed;
}

void RandomSetsForm::Form_Load()
{
    auto& c = ui();
    if (!multipleCursors())
        c.ObjectText->setCursor(Qt::ArrowCursor);

    c.ObjectText->setText(kDefaultScenario);
    const auto& defaults = defaultSettings();
    // findText gives -1 for a text that is not in the list, which leaves that list blank. List 8
    // gets no default here.
    for (int i = 0; i <= 7; ++i)
        c.ObjectCombos(i)->setCurrentIndex(c.ObjectCombos(i)->findText(defaults[std::size_t(i)], Qt::MatchExactly));

    c.ObjectPictures(kDefaultCrossedBox)->drawCross();
}

bool RandomSetsForm::apply(const SettingsWrite& write)
{
    using K = SettingsWrite::Kind;
    auto& c = ui();
    switch (write.kind) {
    case K::Scenario:
        c.ObjectText->setText(write.value);
        return true;
    case K::ListValue: {
        LockedCombo* list = c.ObjectCombos(write.list);
        const int index = list->findText(write.value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            // The list refuses a value that is not one of its entries.
            msgBox(QStringLiteral("Stop hitting that button dude."));
            // The list keeps its earlier value. This is the one case that returns false.
            return false;
        }
        list->setCurrentIndex(index);
        return true;
    }
    case K::HideScoreTime:
        c.ObjectLabels(14)->hide();
        c.ObjectCombos(8)->hide();
        return true;
    case K::FillScoreTime:
        // The old entries go first, or the new ones would be added after them. A later ListValue
        // write for list 8 is looked up among the new entries.
        c.ObjectCombos(8)->clear();
        c.ObjectCombos(8)->addItems(write.entries);
        c.ObjectCombos(8)->setCurrentIndex(-1);
        c.ObjectLabels(14)->show();
        c.ObjectCombos(8)->show();
        c.ObjectLabels(14)->setCaption(write.value);
        return true;
    case K::ClearBox:
        c.ObjectPictures(write.box)->clear();
        return true;
    case K::CrossBox:
        c.ObjectPictures(write.box)->drawCross();
        return true;
    }
    return true;
}

void RandomSetsForm::Command1_Click()
{
    try {
        // The writes are applied one by one as they come, so a failure part way leaves a mix of
        // new and earlier settings. The clock is passed as a function, so the time is read at each
        // call and not once beforehand.
        generateRandomSettings(
            rng(), [] { return secondsSinceMidnightText(settingsClockSeconds()); },
            [this](const SettingsWrite& w) { return apply(w); });
    } catch (const RuntimeError&) {
        // Any other failure stops the generation silently; what is set stays.
    }
}

void RandomSetsForm::Command2_Click()
{
    // Unloading drops the settings on show; the next load starts again from the defaults in
    // Form_Load.
    Unload();
}

/*
 * Shows one cheat at a time with its result and, where the row names one, a picture in a second
 * window beside it. The caption chooses the table, and the scroll bar's value is the row in it,
 * counted from 0. A change of that value runs Scroller_Change, which reads both again, fills the
 * two labels and shows or unloads the Buildings window. showExpansionCheats writes to the controls
 * directly, so they must exist before it is called. Two event filters hold the window in place and
 * turn arrow keys into steps.
 */
#include "cheatdatabaseform.h"

#include "core/cheattables.h"
#include "core/errors.h"
#include "runtime/buildingsform.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

using namespace tw;

namespace {

constexpr int kLeft = 1365;
constexpr int kTop = 2430;

const QColor kYellow(255, 255, 0);

// Keeps a window's frame at its design place: the player cannot move it. The
// window goes back as soon as the event loop runs; a window manager that
// keeps moving it elsewhere (more than 50 times in 2 seconds) wins, so that
// the two never fight for good.
class PinnedPlace : public QObject {
public:
    PinnedPlace(Form* form, QWidget* window, int left, int top)
        : QObject(window), form_(form), left_(left), top_(top)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Moves that come while a return is already queued are skipped, so a drag that sends many
        // of them queues one putBack at a time. The zero timer lets the current move finish first.
        if (e->type() == QEvent::Move && !pending_ && !givenUp_ && !inPlace()) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { putBack(); });
        }
        return false;
    }

private:
    static constexpr int kMaxTries = 50;

    // A form that is not loaded counts as in place, so its position is neither read nor changed.
    bool inPlace() const { return !form_->isLoaded() || (form_->left() == left_ && form_->top() == top_); }

    void putBack()
    {
        pending_ = false;
        // The first return starts the clock. One that comes more than 2000 ms after that start
        // opens a new count, so slow, separate moves do not add up to the limit.
        if (!since_.isValid() || since_.elapsed() > 2000) {
            since_.start();
            tries_ = 0;
        }
        if (inPlace())
            return;
        // Returns 1 to 50 of a count move the window; the 51st sets givenUp_, which stays set for
        // the life of this object.
        if (++tries_ > kMaxTries) {
            givenUp_ = true;
            return;
        }
        form_->move(left_, top_);
    }

    Form* form_;
    int left_, top_;  // twips
    QElapsedTimer since_;
    int tries_ = 0;
    bool pending_ = false;
    bool givenUp_ = false;
};

// The left and right arrow keys step a horizontal scroll bar back and
// forward (Qt's scroll bars invert them).
class ArrowSteps : public QObject {
public:
    explicit ArrowSteps(QScrollBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        // triggerAction keeps the value within the bar's range, so a step at either end changes
        // nothing and sends no valueChanged.
        bar_->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
        // The key ends here; passed on, the scroll bar would handle it too and step in its own
        // way.
        return true;
    }

private:
    QScrollBar* bar_;
};

Label* yellowLabel(QWidget* w, const QString& caption, Qt::Alignment align)
{
    auto* label = new Label(w, caption);
    setForeColor(label, kYellow);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

} // namespace

CheatDatabaseForm::CheatDatabaseForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Cheat Database"),
                       .border = BorderStyle::FixedToolWindow,
                       .showInTaskbar = false,
                       .start = StartPosition::Manual,
                       .left = kLeft,
                       .top = kTop,
                       .clientWidth = 5055,
                       .clientHeight = 2745,
                       .opening = {.at = OpeningAt::Activate,
                                   .mainScreenPicture = true,
                                   .cursorRule = true,
                                   .quickStartExit = true}})
{
}

void CheatDatabaseForm::createControls(CheatDatabaseFormControls& c, FormWindow* w)
{
    // The design place goes to pixels and back, so that inPlace() compares against twips that a
    // window on whole pixels can have.
    new PinnedPlace(this, w, toTwips(px(kLeft)), toTwips(px(kTop)));

    c.InstructionsLabel = yellowLabel(
        w, QStringLiteral("Press 'Enter' in a game, enter one of the cheats on this page and press 'Enter' again."),
        Qt::AlignLeft);
    // As wide as the scroll bar: the line keeps clear of the window's right edge.
    place(c.InstructionsLabel, 120, 120, 4815, 495);

    const QFont heading = [] {
        QFont f = makeFont(QStringLiteral("Times New Roman"), 14.25);
        f.setUnderline(true);
        return f;
    }();
    c.NoLabel = yellowLabel(w, QStringLiteral("Cheat :"), Qt::AlignHCenter);
    c.NoLabel->setFont(heading);
    place(c.NoLabel, 120, 720, 1830, 375);
    c.NoLabel1 = yellowLabel(w, QStringLiteral("Result Of Cheat :"), Qt::AlignHCenter);
    c.NoLabel1->setFont(heading);
    place(c.NoLabel1, 2160, 720, 2895, 375);

    c.CheatLabel.set(0, yellowLabel(w, QStringLiteral("DIEDIEDIE"), Qt::AlignHCenter));
    place(c.CheatLabel(0), 120, 1200, 1830, 1095);
    c.CheatLabel.set(1, yellowLabel(w, QStringLiteral("KILLS EVRYONE"), Qt::AlignHCenter));
    place(c.CheatLabel(1), 2160, 1200, 2895, 1095);

    c.Lijn.set(0, new LineControl(w, 2040, 720, 2040, 2280, Qt::white, 2));

    c.Scroller = new QScrollBar(Qt::Horizontal, w);
    place(c.Scroller, 120, 2400, 4815, 255);
    c.Scroller->setRange(0, 24);
    c.Scroller->setSingleStep(1);
    c.Scroller->setPageStep(1);
    c.Scroller->setValue(0);
    c.Scroller->setCursor(Qt::ArrowCursor);
    c.Scroller->setFocusPolicy(Qt::StrongFocus);  // the arrow keys step through the cheats
    new ArrowSteps(c.Scroller);
    // Connected after the range and value are set, so building the controls runs no
    // Scroller_Change.
    QObject::connect(c.Scroller, &QScrollBar::valueChanged, c.Scroller,
                     [this](int) { safely([this] { Scroller_Change(); }); });
}

void CheatDatabaseForm::Scroller_Change()
{
    Buildings& picture = form<Buildings>();
    try {
        auto& c = ui();
        const CheatSet set = cheatSetOf(caption());
        if (set == CheatSet::None) {
            picture.Unload();
            return;
        }
        // A value above the table's last row comes down to it first; the
        // change that raises shows the same row.
        c.Scroller->setMaximum(cheatScrollerMaximum(set));
        // at() throws for a row outside the table, and the handler below then unloads the picture
        // before either label is changed.
        const CheatRow& row = cheatRows(set).at(std::size_t(c.Scroller->value()));
        c.CheatLabel(0)->setCaption(row.code);
        c.CheatLabel(1)->setCaption(row.result);
        if (row.picture.isEmpty()) {
            picture.Unload();
            return;
        }
        // The labels are already filled, so if the picture fails, the cheat and its result stay
        // readable.
        showPictureBeside(row.picture);
        // The scroll bar keeps the keyboard: this window stays the active one.
        if (visible()) {
            requestActivation(window());
            activate();
        }
    } catch (const RuntimeError&) {
        picture.Unload();
    } catch (const std::exception&) {
        picture.Unload();
    }
}

void CheatDatabaseForm::showPictureBeside(const QString& file)
{
    Buildings& picture = form<Buildings>();
    picture.loadPicture(file);
    picture.setCaption(QStringLiteral("Picture of cheat:"));
    picture.Show();
    picture.placeBeside(*this, 100);
    picture.sizeToPicture();
}

void CheatDatabaseForm::showExpansionCheats()
{
    // Scroller_Change finds its table by this caption, so it must be set before the player moves
    // the scroll bar.
    setCaption(QStringLiteral("RoR Cheats"));
    // front() needs a table with at least one row. The scroll bar is left alone; on a newly opened
    // window its value is 0, which is this same row.
    const CheatRow& first = cheatRows(CheatSet::Expansion).front();
    ui().CheatLabel(0)->setCaption(first.code);
    ui().CheatLabel(1)->setCaption(first.result);
    showPictureBeside(first.picture);
}

void CheatDatabaseForm::Form_Unload()
{
    // Otherwise the picture would stay open without its cheat.
    form<Buildings>().Unload();
}

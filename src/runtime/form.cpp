/*
 * Runs the life of the program's windows: a Form builds its FormWindow on first use, places it,
 * activates it and, on unload, either keeps it hidden for the next load or retires it for deletion
 * from the event loop. FormWindow passes activation and closing back to its Form, whose virtual
 * steps do the form's own work. Places are worked out for the outer frame and tried again until
 * the frame's margins are known. File-level state, shared by all forms, tracks the active form,
 * pending activations and the end of the program, after which the form steps no longer run.
 */
#include "form.h"

#include "cursors.h"
#include "designrecord.h"
#include "mainscreen.h"
#include "msgbox.h"
#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tw {

namespace {

Form* g_active = nullptr;
bool g_ended = false;
bool g_purgeScheduled = false;
frame_seam::Margins g_frameSeam;
// While set, other windows that get activated hand the activation back to this one; see
// heldForOpener().
QPointer<QWidget> g_activationReturnsTo;
constexpr int kActivationHoldMs = 250;
bool g_placementsScheduled = false;
int g_placementRetries = 0;
// A window manager frames a window some time after it is shown: its places
// are looked at again for about two seconds.
constexpr int kPlacementRetryMs = 50;
constexpr int kPlacementRetries = 40;

// The activations the program asked the platform for, oldest first. A
// platform answers within moments; a request it has not answered by then
// is forgotten.
struct ActivationRequest {
    QPointer<QWidget> window;
    QDeadlineTimer expires;
};
std::vector<ActivationRequest> g_requests;
constexpr int kActivationRequestMs = 250;

void dropAnsweredRequests()
{
    std::erase_if(g_requests, [](const ActivationRequest& r) { return !r.window || r.expires.hasExpired(); });
}

// True when the platform activates w on a request that a later request for
// another window has overtaken; that request and the ones before it are
// answered.
bool overtakenActivation(const QWidget* w)
{
    // With requests for A, B and C pending, an activation of B removes A and B and returns true,
    // leaving C. An activation of C, the newest, returns false and is let through.
    // requestActivation() keeps one entry per window, so the first match is the sole one.
    dropAnsweredRequests();
    const auto it = std::find_if(g_requests.begin(), g_requests.end(),
                                 [w](const ActivationRequest& r) { return r.window == w; });
    if (it == g_requests.end() || it + 1 == g_requests.end())
        return false;
    g_requests.erase(g_requests.begin(), it + 1);
    return true;
}

std::vector<std::unique_ptr<QWidget>>& graveyard()
{
    // Owns retired windows until purgeRetiredWindows() deletes them.
    static std::vector<std::unique_ptr<QWidget>> windows;
    return windows;
}

Qt::WindowFlags flagsFor(const FormStyle& s)
{
    Qt::WindowFlags f;
    switch (s.border) {
    case BorderStyle::None:
        f = Qt::Window | Qt::FramelessWindowHint;
        // A frameless window has no task bar choice but this one: a tool window gets no entry
        // there. It returns early because the title bar hints below do not apply to it.
        if (!s.showInTaskbar)
            f |= Qt::Tool;
        return f;
    case BorderStyle::FixedToolWindow:
    case BorderStyle::SizableToolWindow:
        f = Qt::Tool;
        break;
    case BorderStyle::FixedDialog:
        f = s.showInTaskbar ? Qt::Window : Qt::Tool;
        break;
    case BorderStyle::FixedSingle:
    case BorderStyle::Sizable:
        f = s.showInTaskbar ? Qt::Window : Qt::Tool;
        break;
    }
    // The customize hint turns off the platform's default title bar buttons, so those added below
    // are the ones asked for. Without a control box there is no close, minimize or maximize
    // button.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s.controlBox) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s.minButton)
            f |= Qt::WindowMinimizeButtonHint;
        if (s.maxButton)
            f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}

bool fixedSize(const FormStyle& s)
{
    return s.border != BorderStyle::Sizable && s.border != BorderStyle::SizableToolWindow;
}

bool platformHasFrames()
{
    // These two platforms draw no window frames, so waiting for margins there would never end in
    // an answer.
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

void silence(QWidget* w)
{
    // Blocks the window's and its descendants' signals and stops their timers, so no slot of the
    // program is called from a window that is on its way out.
    w->blockSignals(true);
    const auto children = w->findChildren<QObject*>();
    for (QObject* child : children) {
        child->blockSignals(true);
        if (auto* timer = qobject_cast<QTimer*>(child))
            timer->stop();
    }
}

// True when another window than the opener of a message box that just closed
// is being activated: the opener takes the activation back instead.
bool heldForOpener(const QWidget* w)
{
    QWidget* opener = g_activationReturnsTo;
    if (!opener)
        return false;
    // A hidden or minimized opener cannot take the activation, so the hold is given up and w is
    // activated as usual.
    if (!opener->isVisible() || opener->isMinimized()) {
        g_activationReturnsTo = nullptr;
        return false;
    }
    if (w == opener)
        return false;
    opener->activateWindow();
    return true;
}

} // namespace

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(Form* form, const FormStyle& style)
    : QWidget(nullptr, flagsFor(style)), form_(form)
{
    // The Form owns the window and decides when it is deleted; Qt must not do so on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    applyStyle(style);
}

void FormWindow::applyStyle(const FormStyle& style)
{
    setWindowTitle(style.caption);
    QFont font(style.fontFamily);
    font.setPointSizeF(style.fontPoints);
    setFont(font);
    const QSize client = twipsSize(style.clientWidth, style.clientHeight);
    if (fixedSize(style)) {
        // The style gives the client size, without the frame. Equal minimum and maximum are what
        // make a window fixed, so both are compared.
        if (minimumSize() != client || maximumSize() != client)
            setFixedSize(client);
    } else if (size() != client) {
        resize(client);
    }
    if (style.customPointer)
        setCursor(programCursor());
    else
        unsetCursor();
}

void FormWindow::returnToDesign(const FormStyle& style)
{
    // Resets the window's own properties; the controls inside it are put back by DesignRecord. The
    // picture is emptied too, so an opening picture has to be set again after each load.
    applyStyle(style);
    picture_.set(QPixmap());
    pictureChanged();
    setEnabled(true);
    setWindowState(Qt::WindowNoState);
    // A newly built window has no focused control, so a kept one must not remember its last.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void FormWindow::setPicture(const QPixmap& picture)
{
    picture_.set(picture);
    pictureChanged();
    update();
}

void FormWindow::setPicture(const DeferredArt& art)
{
    picture_.set(art);
    pictureChanged();
    update();
}

void FormWindow::pictureChanged()
{
    // A picture without transparency that covers the window paints all of
    // it: the background under it is not filled first.
    // A picture not drawn yet is not drawn for this.
    bool covers = false;
    // Asks drawn() first because get() would draw a deferred picture. Until then the background is
    // filled, which is correct for any picture, just slower.
    if (picture_.drawn()) {
        const QPixmap& shown = picture_.get();
        const QSizeF covered = shown.deviceIndependentSize();
        covers = !shown.isNull() && !shown.hasAlphaChannel() && covered.width() >= width() &&
                 covered.height() >= height();
    }
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covers)
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A picture that covered the old size may leave a strip bare at the new one, so the opaque
    // flag is worked out again.
    pictureChanged();
}

void returnActivationTo(QWidget* opener)
{
    if (!opener || !opener->isVisible() || opener->isMinimized() || g_ended) {
        g_activationReturnsTo = nullptr;
        return;
    }
    // Set before the activation is asked for, so that heldForOpener() already sees the hold when
    // events arrive.
    g_activationReturnsTo = opener;
    opener->activateWindow();
    // The window manager picks a window at once when a box closes: the hold
    // is over soon after.
    QTimer::singleShot(kActivationHoldMs, opener, [w = QPointer<QWidget>(opener)] {
        // Another box may have moved the hold to a different opener by now; this timer then leaves
        // it alone.
        if (g_activationReturnsTo == w)
            g_activationReturnsTo = nullptr;
    });
}

bool FormWindow::event(QEvent* e)
{
    // The order of the tests matters, since the last two have side effects: heldForOpener() may
    // send the activation back, and in that case the request list is not touched.
    if (e->type() == QEvent::WindowActivate && form_ && !programEnded() && !heldForOpener(this) &&
        !overtakenActivation(this)) {
        Form* f = form_;
        safely([f] { f->activate(); });
    }
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // The window manager may have framed the window by now.
        if (form_ && form_->placement_)
            Form::schedulePlacements(0);
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // With no form behind it, or after the end, there is nobody to ask and the window simply
    // closes.
    if (!form_ || programEnded()) {
        e->accept();
        return;
    }
    // The form decides: its closing step runs and the window is retired.
    e->ignore();
    Form* f = form_;
    safely([f] { f->closedByUser(); });
}

void FormWindow::keyPressEvent(QKeyEvent* e)
{
    // Reports whether the click took place, so a hidden or disabled button lets the key go on to
    // the next choice.
    auto press = [](QAbstractButton* b) {
        if (b && b->isVisible() && b->isEnabled()) {
            b->click();
            return true;
        }
        return false;
    };
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // A focused push button wins over the default button. If neither can be pressed, the key
        // gets Qt's normal handling.
        if ((focused && press(focused)) || press(default_)) {
            e->accept();
            return;
        }
    } else if (e->key() == Qt::Key_Escape) {
        if (press(cancel_)) {
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void FormWindow::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // Read before get(), which draws a deferred picture and would make the answer true.
    const bool drawnBefore = picture_.drawn();
    const QPixmap& shown = picture_.get();
    if (!drawnBefore && !shown.isNull())
        pictureChanged();  // drawn now: the next paints may skip the background
    if (!shown.isNull()) {
        // Rectangle by rectangle of the part to paint: a plain copy each,
        // where the whole region at once would be blended span by span.
        QPainter painter(this);
        for (const QRect& r : e->region()) {
            painter.setClipRect(r);
            painter.drawPixmap(r.topLeft(), shown, r);
        }
    }
}

// ---------------------------------------------------------------------- Form

Form::Form(FormStyle style) : style_(std::move(style)) {}

Form::~Form()
{
    // No pointer to this form may stay behind in activeForm() or in activate()'s comparison.
    if (g_active == this)
        g_active = nullptr;
    deleteWindows();
}

void Form::deleteWindow(FormWindow*& w)
{
    if (w) {
        // Detached first, so that events sent during destruction do not reach the form; the
        // pointer is cleared before the delete for the same reason.
        w->detach();
        delete std::exchange(w, nullptr);
    }
}

void Form::deleteWindows()
{
    deleteWindow(window_);
    deleteWindow(kept_);
}

void Form::Load()
{
    // Does nothing when a window exists. loading_ also stops a second build when building the
    // controls asks for the window.
    if (window_ || loading_)
        return;
    loading_ = true;
    placement_.reset();
    try {
        if (kept_) {
            // The window comes first, then its controls: design_ was filled by the load that built
            // this window, since a window is kept under the same style setting that takes the
            // record.
            window_ = std::exchange(kept_, nullptr);
            window_->returnToDesign(style_);
            design_->restore();
            controlsReturned();
        } else {
            window_ = new FormWindow(this, style_);
            buildControls(window_);
            if (style_.keepControls) {
                design_ = std::make_unique<DesignRecord>();
                // Taken before placement, opening steps and Form_Load, so their changes are not
                // recorded as design and are made afresh on each load.
                design_->take(window_);
            }
        }
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
    if (g_ended) {
        // After the end nothing runs: the controls exist for a caller that is
        // still returning, but the window stays silent and hidden.
        silence(window_);
        return;
    }
    // loading_ is already false here, so Form_Load may unload the form. The place is set before
    // it, which lets Form_Load choose another.
    placeForFirstShow();
    runOpening(OpeningAt::Load);
    Form_Load();
}

void Form::runOpening(OpeningAt at)
{
    const Opening& o = style_.opening;
    // Each form names one moment for its opening steps; calls for the other moment do nothing.
    if (o.at != at)
        return;
    if (o.mainScreenPicture)
        setPicture(mainScreenPicture());
    if (o.cursorRule)
        applyMultipleCursors(window_, cursorControls());
}

void Form::placeForFirstShow()
{
    if (!window_)
        return;
    if (style_.start == StartPosition::Manual) {
        const QPoint design(style_.left, style_.top);
        placeFrame([design] { return design; });
        return;
    }
    // Centres the outer frame in the screen's available area. It is worked out on every attempt,
    // because the margins may still be a guess on the first. With an area 1920 pixels wide
    // starting at 0, a client of 400 and side margins of 4 each, the frame starts at (1920 - 408)
    // / 2 = 756.
    placeFrame([this] {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !window_)
            return QPoint(toTwips(framePlace_.x()), toTwips(framePlace_.y()));
        const QRect area = screen->availableGeometry();
        const QMargins m = frameMargins();
        const QSize outer = window_->size().grownBy(m);
        return QPoint(toTwips(area.x() + (area.width() - outer.width()) / 2),
                      toTwips(area.y() + (area.height() - outer.height()) / 2));
    });
}

void Form::Show()
{
    if (g_ended)
        return;
    // The program shows a window: it is the one to be active.
    g_activationReturnsTo = nullptr;
    Load();
    // Form_Load may have unloaded the form again, which leaves no window to show.
    if (!window_)
        return;
    if (!window_->isVisible())
        window_->show();
    window_->raise();
    requestActivation(window_);
    // Runs the form's activation step at once, without waiting for the platform. When the
    // platform's own event arrives, g_active already names this form and the step is not repeated.
    activate();
    // A kept window shown again that the platform still holds as its focus
    // window gets no new activation from it: its controls are activated
    // here, as a new window's are when the platform activates it.
    if (QApplication::activeWindow() != window_ && window_->windowHandle() &&
        QGuiApplication::focusWindow() == window_->windowHandle())
        QApplication::setActiveWindow(window_);
}

void Form::Hide()
{
    if (!window_)
        return;
    window_->hide();
    // The form stays loaded; clearing this lets the next Show() run its activation step again.
    if (g_active == this)
        g_active = nullptr;
}

void Form::Unload()
{
    // Nothing to do without a window. A call from inside the form's own load or unload is ignored,
    // and after the end the windows stay for callers still returning.
    if (!window_ || unloading_ || loading_ || g_ended)
        return;
    unloading_ = true;
    // Clears the flag on each way out, including an exception from Form_Unload().
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{unloading_};
    // The window and its controls still exist here, so the step can read them.
    Form_Unload();
    if (style_.opening.quickStartExit && !g_ended)
        endProgramIfMainScreenHidden();
    // Either step above may have ended the program, which has already silenced and hidden the
    // window.
    if (g_ended)
        return;
    if (g_active == this)
        g_active = nullptr;
    if (style_.keepControls) {
        keepWindow();
        return;
    }
    // The form lets go of its controls before the window that owns them is retired.
    dropControls();
    retireWindow();
}

void Form::keepWindow()
{
    // With window_ null the form has no current window, and the next Load() takes the kept one
    // back. The controls are not dropped, as they live on inside it.
    kept_ = std::exchange(window_, nullptr);
    kept_->hide();
}

void Form::closedByUser()
{
    bool cancel = false;
    // The step may set cancel to refuse the user's close. Unload() called by the program does not
    // ask.
    Form_QueryUnload(cancel);
    if (!cancel && !g_ended)
        Unload();
}

void Form::retireWindow()
{
    FormWindow* w = window_;
    window_ = nullptr;
    placement_.reset();
    if (!w)
        return;
    // The window is parked, not deleted, because its own closeEvent() or a control's handler may
    // still be on the call stack. Deletion waits for the event loop; one timer serves all windows
    // retired before it fires.
    w->hide();
    silence(w);
    w->detach();
    graveyard().emplace_back(w);
    if (!g_purgeScheduled && QCoreApplication::instance()) {
        g_purgeScheduled = true;
        QTimer::singleShot(0, [] { purgeRetiredWindows(); });
    }
}

bool Form::visible() const
{
    return window_ && window_->isVisible();
}

void Form::discardKeptControls()
{
    if (!kept_)
        return;
    dropControls();
    deleteWindow(kept_);
}

FormWindow* Form::window()
{
    // Loads on demand, so merely reading a property such as caption() can build the window and run
    // Form_Load(). The result can be null if that step unloads the form, hence the tests in the
    // callers.
    Load();
    return window_;
}

QString Form::caption()
{
    return window() ? window_->windowTitle() : QString();
}

void Form::setCaption(const QString& caption)
{
    if (window())
        window_->setWindowTitle(caption);
}

WindowState Form::windowState()
{
    if (!window())
        return WindowState::Normal;
    const Qt::WindowStates s = window_->windowState();
    // Qt can report both states for a window minimized from maximized; minimized wins.
    if (s & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (s & Qt::WindowMaximized)
        return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState state)
{
    if (!window())
        return;
    // The program moves the windows about: the activation goes where it goes.
    g_activationReturnsTo = nullptr;
    // Other state bits are kept as they are.
    Qt::WindowStates s = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowState::Minimized)
        s |= Qt::WindowMinimized;
    else if (state == WindowState::Maximized)
        s |= Qt::WindowMaximized;
    window_->setWindowState(s);
}

bool Form::enabled()
{
    return window() && window_->isEnabled();
}

void Form::setEnabled(bool enabled)
{
    if (window())
        window_->setEnabled(enabled);
}

QPixmap Form::picture()
{
    return window() ? window_->picture() : QPixmap();
}

void Form::setPicture(const QPixmap& picture)
{
    if (window())
        window_->setPicture(picture);
}

std::optional<QMargins> Form::knownFrame() const
{
    if (!window_)
        return std::nullopt;
    // An empty result means "not known yet", while zero margins mean "known, and there is no
    // frame". Callers keep a placement waiting on the first and finish it on the second.
    if (style_.border == BorderStyle::None)
        return QMargins();
    if (g_frameSeam)
        return g_frameSeam(window_);
    if (!platformHasFrames())
        return QMargins();
    if (!window_->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const QWindow* handle = window_->windowHandle();
    if (!handle)
        return std::nullopt;
    // Zero until the window manager has framed the window.
    const QMargins m = handle->frameMargins();
    if (m.isNull())
        return std::nullopt;
    return m;
}

QMargins Form::frameMargins() const
{
    if (const auto m = knownFrame())
        return *m;
    // A guess until the frame is known: a thin border and a title bar.
    const bool tool = style_.border == BorderStyle::FixedToolWindow || style_.border == BorderStyle::SizableToolWindow;
    // With the guess for an ordinary window, a client of 300 by 200 counts as 308 by 231.
    return QMargins(4, tool ? 21 : 27, 4, 4);
}

bool Form::placementSettled() const
{
    if (!knownFrame())
        return false;
    if (!placement_)
        return true;
    // A place may depend on the frames of its anchors, so theirs must be known as well. Anchors
    // that are not loaded do not hold it up.
    return std::all_of(placement_->anchors.begin(), placement_->anchors.end(),
                       [](const Form* a) { return !a->isLoaded() || a->knownFrame().has_value(); });
}

void Form::placeFrame(std::function<QPoint()> where, std::vector<Form*> anchors)
{
    if (!window())
        return;
    // Replaces a place still pending. where gives the frame's top left corner in twips and is
    // called again on each attempt; a new placement also gets the full number of retries.
    placement_ = Placement{std::move(where), std::move(anchors)};
    g_placementRetries = 0;
    applyPlacement();
}

void Form::applyPlacement()
{
    if (!window_ || !placement_)
        return;
    for (const Form* a : placement_->anchors) {
        if (!a->isLoaded()) {
            // An anchor that closed leaves the window where it is.
            placement_.reset();
            return;
        }
    }
    const QPoint where = placement_->where();
    framePlace_ = QPoint(px(where.x()), px(where.y()));
    // Qt's geometry is that of the client area, so the margins are added: a frame at (100, 50)
    // with margins of 4 left and 27 on top puts the client at (104, 77).
    if (const auto m = knownFrame()) {
        const QRect client(framePlace_ + QPoint(m->left(), m->top()), window_->size());
        if (window_->geometry() != client)
            window_->setGeometry(client);
    } else {
        // Before the window is shown the platform puts the frame there;
        // after, the place is set again once the frame is known.
        window_->move(framePlace_);
    }
    // Kept if a frame is still unknown, so that a later event or retry can apply it again.
    if (placementSettled())
        placement_.reset();
}

void Form::applyPendingPlacements()
{
    if (g_ended)
        return;
    bool waiting = false;
    for (Form* f : forms().all()) {
        if (!f->placement_)
            continue;
        f->applyPlacement();
        // Hidden windows do not keep the retries going: their show event schedules the placements
        // anew.
        waiting = waiting || (f->placement_ && f->window_ && f->window_->isVisible());
    }
    // Forty tries 50 ms apart make two seconds. The limit matters where a window manager reports
    // no margins at all, since those count as unknown.
    if (waiting && g_placementRetries < kPlacementRetries) {
        ++g_placementRetries;
        schedulePlacements(kPlacementRetryMs);
    }
}

void Form::schedulePlacements(int delayMs)
{
    // One timer at a time: a request made while one is pending joins it and takes over its delay.
    if (g_placementsScheduled || !QCoreApplication::instance())
        return;
    g_placementsScheduled = true;
    QTimer::singleShot(delayMs, [] {
        // Cleared first, or the pass below could not schedule the next retry.
        g_placementsScheduled = false;
        applyPendingPlacements();
    });
}

QPoint Form::framePosition() const
{
    // Until the frame is known (or while a place waits for it), where it was put.
    const auto m = knownFrame();
    if (placement_ || !m)
        return framePlace_;
    // Read from the real geometry once settled, so a window the user has dragged reports its new
    // place.
    return window_->geometry().topLeft() - QPoint(m->left(), m->top());
}

int Form::left() { return window() ? toTwips(framePosition().x()) : 0; }
int Form::top() { return window() ? toTwips(framePosition().y()) : 0; }
// Width and height include the frame, which is a guess until it is known; scaleWidth() and
// scaleHeight() are the client area alone.
int Form::width() { return window() ? toTwips(window_->size().grownBy(frameMargins()).width()) : 0; }
int Form::height() { return window() ? toTwips(window_->size().grownBy(frameMargins()).height()) : 0; }

int Form::scaleWidth() { return window() ? toTwips(window_->width()) : 0; }
int Form::scaleHeight() { return window() ? toTwips(window_->height()) : 0; }

void Form::setClientSize(int width, int height)
{
    if (!window())
        return;
    // At least one pixel each way, so a width smaller than the frame does not give a zero or
    // negative size.
    const QSize size(std::max(1, px(width)), std::max(1, px(height)));
    if (fixedSize(style_))
        window_->setFixedSize(size);
    else
        window_->resize(size);
}

// Going through move() gives the other coordinate a fixed value, so a place that followed an
// anchor or the screen stops doing so.
void Form::setLeft(int twips) { move(twips, top()); }
void Form::setTop(int twips) { move(left(), twips); }

void Form::setWidth(int twips)
{
    const QMargins m = frameMargins();
    setClientSize(twips - toTwips(m.left() + m.right()), scaleHeight());
}

void Form::setHeight(int twips)
{
    const QMargins m = frameMargins();
    setClientSize(scaleWidth(), twips - toTwips(m.top() + m.bottom()));
}

void Form::move(int left, int top)
{
    const QPoint place(left, top);
    placeFrame([place] { return place; });
}

void Form::move(int left, int top, int width, int height)
{
    move(left, top);
    setWidth(width);
    setHeight(height);
}

void Form::placeClient(int left, int top)
{
    if (!window())
        return;
    // A place still pending would move the window away again. Here the client corner is what
    // counts, and the frame's place is derived from it.
    placement_.reset();
    const QMargins m = frameMargins();
    const QPoint client = twipsPoint(left, top);
    framePlace_ = client - QPoint(m.left(), m.top());
    window_->setGeometry(QRect(client, window_->size()));
}

void Form::activate()
{
    if (g_ended || !window_ || g_active == this)
        return;
    // Set before the steps run, so a nested activation of the same form returns at the test above.
    g_active = this;
    runOpening(OpeningAt::Activate);
    Form_Activate();
}

Form* Form::activeForm()
{
    return g_active;
}

// -------------------------------------------------------------- FormRegistry

std::vector<Form*> FormRegistry::all() const
{
    // A separate list of plain pointers, which the registry still owns; callers loop over it while
    // form steps may change the registry.
    std::vector<Form*> result;
    result.reserve(order_.size());
    for (const auto& f : order_)
        result.push_back(f.get());
    return result;
}

void FormRegistry::destroyAll()
{
    g_active = nullptr;
    // Windows go first, in reverse order, while all forms still exist; then the forms themselves,
    // and last the windows that were retired earlier.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Form* f = it->get();
        if (f->window_ || f->kept_) {
            f->dropControls();
            f->deleteWindows();
        }
    }
    byType_.clear();
    order_.clear();
    purgeRetiredWindows();
}

FormRegistry& forms()
{
    static FormRegistry registry;
    return registry;
}

// --------------------------------------------------------------- ending

void endProgram()
{
    if (g_ended)
        return;
    // Set before the windows are touched, so that events caused by hiding them start no form step.
    g_ended = true;
    g_active = nullptr;
    for (Form* f : forms().all()) {
        if (f->isLoaded()) {
            // window() only returns the pointer here, since the form is loaded. Nothing is
            // deleted, as code of these forms may still be returning.
            FormWindow* w = f->window();
            silence(w);
            w->hide();
        }
    }
    QCoreApplication::exit(0);
}

namespace frame_seam {
void setMargins(Margins margins)
{
    g_frameSeam = std::move(margins);
}

void framesChanged()
{
    g_placementRetries = 0;
    // Applied at once rather than by timer, so the windows have moved when this returns.
    Form::applyPendingPlacements();
}
} // namespace frame_seam

bool programEnded()
{
    return g_ended;
}

void resetProgramEnded()
{
    g_ended = false;
}

void requestActivation(QWidget* window)
{
    dropAnsweredRequests();
    // An older request for the same window is replaced, which keeps the list in order of the
    // latest requests. The entry is added before activateWindow() so that it is there when the
    // answer comes.
    std::erase_if(g_requests, [window](const ActivationRequest& r) { return r.window == window; });
    g_requests.push_back({window, QDeadlineTimer(kActivationRequestMs)});
    window->activateWindow();
}

void purgeRetiredWindows()
{
    g_purgeScheduled = false;
    // The list is moved out before its windows are deleted, so one retired during their
    // destruction goes into a fresh list and can schedule its own purge.
    auto windows = std::move(graveyard());
    graveyard().clear();
    windows.clear();
}

} // namespace tw

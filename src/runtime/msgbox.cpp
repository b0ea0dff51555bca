/*
 * Shows modal message boxes and turns the pressed button into a vb result, or, while recording is
 * on, stores the call and answers at once without a window. Both ways run through msgBox and end
 * by handing the activation back to the opener. The error reporters and safely end there too, so a
 * recording also sees their boxes.
 */
#include "msgbox.h"

#include "controls.h"
#include "form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace tw {

namespace {
bool g_recording = false;
std::vector<MsgBoxCall> g_calls;
std::optional<int> g_nextAnswer;
std::function<void(const MsgBoxCall&)> g_onShow;

// Has to name the same button as choices.front() in msgBox, so that a recorded box answers by
// default what Enter gives in a shown one.
int firstButton(MsgButtons b)
{
    switch (b) {
    case MsgButtons::OkOnly:
    case MsgButtons::OkCancel: return vbOK;
    case MsgButtons::AbortRetryIgnore: return vbAbort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return vbYes;
    case MsgButtons::RetryCancel: return vbRetry;
    }
    return vbOK;
}

// What a window manager's title bar takes besides the title: the window's
// icon, its buttons and their spacing.
constexpr int kTitleBarExtras = 160;

// A message box that keeps the line breaks of its text (Qt would wrap lines
// longer than about half the screen again, leaving ragged half-lines) and is
// wide enough for its whole title in the title bar.
class ProgramMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        fit();
    }

    // The base class handles the event first, since its own layout may resize the box; fit then
    // applies the wanted size again. A hidden box is left to showEvent.
    bool event(QEvent* e) override
    {
        const bool done = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest && isVisible())
            fit();
        return done;
    }

private:
    void fit()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout())
            return;
        const int widest = screen() ? screen()->availableGeometry().width() * 9 / 10 : 1000;
        // Only a text with its own line breaks is unwrapped; one long line still wraps. Wrapping
        // returns when the unwrapped text needs more than 90% of the screen's width.
        if (label->wordWrap() && label->text().contains(u'\n')) {
            label->setWordWrap(false);
            if (layout()->totalMinimumSize().width() > widest)
                label->setWordWrap(true);
        }
        QFont titleFont = font();
        titleFont.setBold(true);
        const int forTitle = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarExtras;
        // The widest need wins, capped by the screen: a width of 400, a layout minimum of 350 and
        // a title of 300 + 160 give 460.
        const int w = std::min(widest, std::max({width(), layout()->totalMinimumSize().width(), forTitle}));
        const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w)
                                                    : layout()->totalMinimumSize().height();
        if (QSize(w, h) != size()) {
            const QPoint centre = geometry().center();
            setFixedSize(w, h);
            move(centre - QPoint(w / 2, h / 2));
        }
        // The changes above post new layout requests; left in the queue, they would bring event()
        // back here.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

} // namespace

int msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    MsgBoxCall call{text, title.isEmpty() ? kProgramTitle : title, icon, buttons};
    // The window that opens the box has the activation again after it.
    const QPointer<QWidget> opener = QApplication::activeWindow();
    // The destructor runs at each return below, recorded or shown, after the result is worked out.
    // By then opener is null if that window was destroyed.
    struct ReturnActivation {
        const QPointer<QWidget>& opener;
        ~ReturnActivation() { returnActivationTo(opener); }
    } returnActivation{opener};
    if (g_recording) {
        g_calls.push_back(call);
        if (g_onShow)
            g_onShow(call);
        // Read after g_onShow, so the callback can still choose this box's answer. It serves one
        // box: the next falls back to its first button.
        const int answer = g_nextAnswer.value_or(firstButton(buttons));
        g_nextAnswer.reset();
        return answer;
    }

    // Over its opener, so that the window manager hands the focus back to it.
    // The box may go with its opener while it is open.
    QPointer<ProgramMessageBox> owned = new ProgramMessageBox(opener);
    ProgramMessageBox& box = *owned;
    box.setWindowTitle(call.title);
    box.setTextFormat(Qt::PlainText);
    // The recorded call keeps the text as passed; only a shown box gets the converted line breaks.
    box.setText(shownLineBreaks(text));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::OkOnly: choices = {{QMessageBox::Ok, vbOK}}; break;
    case MsgButtons::OkCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case MsgButtons::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case MsgButtons::YesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case MsgButtons::RetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Choice& c : choices)
        set |= c.button;
    box.setStandardButtons(set);
    box.setDefaultButton(choices.front().button);
    const int pressed = box.exec();
    // owned is null when the box went with its opener, and deleting null does nothing. For the
    // same reason box must not be touched after exec.
    delete owned.data();
    for (const Choice& c : choices)
        if (pressed == c.button)
            return c.result;
    // Closed by Esc or the close box: the cancel choice, else the only one.
    for (const Choice& c : choices)
        if (c.result == vbCancel || c.result == vbNo)
            return c.result;
    return choices.front().result;
}

void reportFileError(const RuntimeError& e)
{
    if (e.isMissingFileOrPath())
        msgBox(QStringLiteral("Error: ") + e.description(), MsgButtons::OkOnly, MsgIcon::Critical);
    else
        reportUnexpectedError();
}

void reportUnexpectedError()
{
    msgBox(kUnexpectedError, MsgButtons::OkOnly, MsgIcon::None);
}

// fn stops at the throw and what it did before stays done; the caller carries on once the box is
// closed.
void safely(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const RuntimeError&) {
        reportUnexpectedError();
    } catch (const std::exception&) {
        reportUnexpectedError();
    }
}

namespace msgbox_seam {
void setRecording(bool on) { g_recording = on; }
const std::vector<MsgBoxCall>& calls() { return g_calls; }
const MsgBoxCall* last() { return g_calls.empty() ? nullptr : &g_calls.back(); }
// Recording mode and the callback stay as they are; only the calls and a pending answer go.
void clear()
{
    g_calls.clear();
    g_nextAnswer.reset();
}
void setNextAnswer(int answer) { g_nextAnswer = answer; }
void setOnShow(std::function<void(const MsgBoxCall&)> fn) { g_onShow = std::move(fn); }
} // namespace msgbox_seam

} // namespace tw

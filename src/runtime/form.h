#pragma once
// The window layer. Every window of the program is a Form: one persistent
// object for the whole run (its members keep their values), whose controls
// are built on load and destroyed on close, so that each use after a close
// starts from the design state. A window that opens often keeps its
// controls instead and returns them to their design state on each load
// (FormStyle::keepControls).
//
//   form<InfoForm>().Show();          // loads when needed, shows, activates
//   form<InfoForm>().ui().NameCiv     // touching a control loads the window hidden
//
// Load runs Form_Load; Unload runs Form_Unload synchronously, then destroys
// (or hides and keeps) the controls. Activation (Form_Activate) runs when Show makes a window
// active and when the active window moves from another of our windows to
// this one; message boxes and other applications do not count.
#include "art.h"

#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <QAbstractButton>

namespace tw {

class Form;
class DesignRecord;

// The frame the window manager puts around a top-level window: nullopt
// while the window is not yet framed. Tests give windows a frame on the
// offscreen platform through it.
namespace frame_seam {
using Margins = std::function<std::optional<QMargins>(const QWidget* window)>;
void setMargins(Margins margins);  // empty: the platform's frames
// What the window manager's events do on a display: frames may be known now,
// so the places waiting for them are set.
void framesChanged();
} // namespace frame_seam

enum class BorderStyle { FixedSingle, FixedDialog, FixedToolWindow, Sizable, SizableToolWindow, None };
enum class StartPosition { Manual, CenterScreen };
enum class WindowState { Normal, Minimized, Maximized };

// The opening the runtime gives a window beside the main screen, as one step
// run before Form_Load (at load) or before Form_Activate (at every
// activation): the window takes the main screen's picture and applies the
// cursor rule to its cursorControls().
enum class OpeningAt { Load, Activate };
struct Opening {
    OpeningAt at = OpeningAt::Load;
    bool mainScreenPicture = false;
    bool cursorRule = false;
    // After Form_Unload the program ends when the main screen is hidden (the
    // exit rule of a quick start).
    bool quickStartExit = false;
};

// The design properties of a window. Sizes are client sizes in twips.
struct FormStyle {
    QString caption;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = false;
    bool maxButton = false;
    bool controlBox = true;
    bool showInTaskbar = true;
    StartPosition start = StartPosition::CenterScreen;
    int left = 0, top = 0;                        // design place (Manual)
    int clientWidth = 4800, clientHeight = 3600;  // design size
    QString fontFamily = QStringLiteral("Times New Roman");
    double fontPoints = 9.75;
    bool customPointer = true;                    // the program's cursor over the window
    Opening opening;
    // Built once: a close hides the window and keeps its controls, and the
    // next load returns them to their design state (from a record taken when
    // they were built) instead of building them anew.
    bool keepControls = false;
};

// The top-level widget of a loaded form.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form* form, const FormStyle& style);
    Form* form() const { return form_; }

    void setPicture(const QPixmap& picture);
    // The same for a built-in picture drawn when it is first shown or read.
    void setPicture(const DeferredArt& art);
    const QPixmap& picture() const { return picture_.get(); }

    // Enter presses the default button, Esc the cancel button.
    void setDefaultButton(QAbstractButton* b) { default_ = b; }
    void setCancelButton(QAbstractButton* b) { cancel_ = b; }
    QAbstractButton* defaultButton() const { return default_; }
    QAbstractButton* cancelButton() const { return cancel_; }

    void detach() { form_ = nullptr; }
    // The window's own design state, as a new window has it: caption, font,
    // size, pointer; no picture, enabled, normal state, no focused control.
    void returnToDesign(const FormStyle& style);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyStyle(const FormStyle& style);
    void pictureChanged();

    Form* form_;
    LazyPicture picture_;
    QPointer<QAbstractButton> default_;
    QPointer<QAbstractButton> cancel_;
};

class Form {
public:
    explicit Form(FormStyle style);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Lifecycle.
    bool isLoaded() const { return window_ != nullptr; }
    void Load();
    void Show();
    void Hide();
    void Unload();
    bool visible() const;

    // The window; loads it hidden when it is not loaded.
    FormWindow* window();
    // Deletes a kept window with its controls, so that the next load builds
    // them anew (tests).
    void discardKeptControls();
    const FormStyle& style() const { return style_; }

    // Properties (each loads the window, as touching a form does).
    QString caption();
    void setCaption(const QString& caption);
    WindowState windowState();
    void setWindowState(WindowState state);
    bool enabled();
    void setEnabled(bool enabled);
    QPixmap picture();
    void setPicture(const QPixmap& picture);

    // Outer place and size in twips: Left and Top are the outer frame's, as
    // the window manager draws it. Until the window manager has framed the
    // window, its frame is taken to be where it was last placed, and its size
    // is guessed; the place is set again once the frame is known.
    int left();
    int top();
    int width();
    int height();
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    // Places the outer frame at where() (twips). A place that depends on
    // other windows (anchors) is worked out again until their frames and
    // this window's are known.
    void placeFrame(std::function<QPoint()> where, std::vector<Form*> anchors = {});
    // Puts the client area's top-left corner at left, top (twips), whatever
    // the frame around it.
    void placeClient(int left, int top);
    // Client size in twips.
    int scaleWidth();
    int scaleHeight();
    void setClientSize(int width, int height);

    // Runs the activation step now when this window is not already the
    // active one of the program.
    void activate();
    static Form* activeForm();

protected:
    virtual void buildControls(FormWindow* window) = 0;
    virtual void dropControls() = 0;
    // A window that keeps its controls: runs on every load after the first,
    // once the controls are back in their design state, for what the form
    // keeps beside its controls.
    virtual void controlsReturned() {}
    // The controls the opening's cursor rule lists (the window itself is not one).
    virtual std::vector<QWidget*> cursorControls() { return {}; }
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // The close box (or the system) asks to close the window; set cancel to
    // keep it. A program's own Unload does not ask.
    virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }

private:
    friend class FormWindow;
    friend class FormRegistry;
    void closedByUser();
    void retireWindow();
    void keepWindow();
    static void deleteWindow(FormWindow*& w);
    void deleteWindows();
    std::optional<QMargins> knownFrame() const;
    QPoint framePosition() const;  // pixels
    QMargins frameMargins() const;
    bool placementSettled() const;
    void applyPlacement();
    static void applyPendingPlacements();
    static void schedulePlacements(int delayMs);
    friend void frame_seam::framesChanged();
    void placeForFirstShow();
    void runOpening(OpeningAt at);

    FormStyle style_;
    FormWindow* window_ = nullptr;
    FormWindow* kept_ = nullptr;  // closed, with its controls (keepControls)
    std::unique_ptr<DesignRecord> design_;
    bool loading_ = false;
    bool unloading_ = false;
    struct Placement {
        std::function<QPoint()> where;  // twips
        std::vector<Form*> anchors;
    };
    std::optional<Placement> placement_;  // until the frames involved are known
    QPoint framePlace_;                   // pixels, the frame's place last set
};

// A form with its controls in C, rebuilt on every load (or built once, when
// its style keeps them).
template <class C>
class FormOf : public Form {
public:
    using Form::Form;
    using Controls = C;
    // The controls; loads the window hidden when it is not loaded.
    C& ui()
    {
        Load();
        return *ui_;
    }
    bool hasControls() const { return ui_ != nullptr; }

protected:
    virtual void createControls(C& c, FormWindow* w) = 0;

private:
    void buildControls(FormWindow* w) final
    {
        ui_ = std::make_unique<C>();
        createControls(*ui_, w);
    }
    void dropControls() final { ui_.reset(); }
    std::unique_ptr<C> ui_;
};

// The lazy registry of persistent form objects.
class FormRegistry {
public:
    template <class F>
    F& get()
    {
        const std::type_index key(typeid(F));
        auto it = byType_.find(key);
        if (it == byType_.end()) {
            auto owned = std::make_unique<F>();
            F* raw = owned.get();
            order_.push_back(std::move(owned));
            it = byType_.emplace(key, raw).first;
        }
        return static_cast<F&>(*it->second);
    }
    template <class F>
    bool exists() const
    {
        return byType_.count(std::type_index(typeid(F))) != 0;
    }
    std::vector<Form*> all() const;
    // Destroys every form without running any closing step (end of run, tests).
    void destroyAll();

private:
    std::vector<std::unique_ptr<Form>> order_;
    std::unordered_map<std::type_index, Form*> byType_;
};

FormRegistry& forms();

template <class F>
F& form()
{
    return forms().get<F>();
}

// Ends the program at once: no other window's closing step runs. The caller
// returns immediately after calling it.
void endProgram();
bool programEnded();
void resetProgramEnded();  // tests

// Asks the platform to make window the active one. The platform answers
// later, window by window; an answer for a window whose request a later one
// has overtaken is no activation (the program has moved on since).
void requestActivation(QWidget* window);

// A message box of ours has closed: the window that opened it takes the
// activation back. For a moment no other window of ours is activated (the
// window manager may hand one the focus as the box goes), unless the program
// shows one; returning to the opener is not an activation either.
void returnActivationTo(QWidget* opener);

// Windows of closed forms are deleted here (they cannot be deleted inside
// their own event handlers).
void purgeRetiredWindows();

} // namespace tw

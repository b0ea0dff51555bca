// The window layer: lifecycle, activation, ending, controls, message boxes.
#include "testsupport.h"

#include "core/errors.h"
#include "core/programfolder.h"
#include "core/random.h"
#include "runtime/art.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/pictures.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

using namespace tw;

namespace {

// Filled by createControls(). The pointers do not own anything: each control is a child of the
// window, and a form that rebuilds its controls on loading replaces them, so tests reach them
// through ui() after an Unload().
struct ProbeControls {
    Label* Caption = nullptr;
    CheckBox* Box = nullptr;
    CommandButton* Ok = nullptr;
    CommandButton* Cancel = nullptr;
};

// A window that counts its steps.
class ProbeForm : public FormOf<ProbeControls> {
public:
    // Sizes are in twips, so a width of 3000 is 200 pixels. keepControls is not set, which means
    // that each load builds the controls anew.
    ProbeForm() : FormOf(FormStyle{.caption = QStringLiteral("Probe"), .clientWidth = 3000, .clientHeight = 2000}) {}
    // The counters are members of the form object and not of its window, so they survive Unload()
    // and add up over all loads of a test.
    int loads = 0, activations = 0, unloads = 0, boxClicks = 0, okClicks = 0, cancelClicks = 0;
    int member = 0;
    // Form_QueryUnload() copies this into its answer: true keeps the window open when its close
    // box is used.
    bool cancelClose = false;

protected:
    void createControls(ProbeControls& c, FormWindow* w) override
    {
        c.Caption = new Label(w, QStringLiteral("design"));
        place(c.Caption, 120, 120, 1500, 255);
        c.Box = new CheckBox(w, QStringLiteral("box"));
        place(c.Box, 120, 480, 1500, 255);
        // The hooks capture the form itself. That holds because the form object stays while its
        // window and controls come and go.
        c.Box->hooks.onClick = [this] { ++boxClicks; };
        c.Ok = new CommandButton(w, QStringLiteral("OK"));
        place(c.Ok, 120, 900, 900, 375);
        c.Ok->hooks.onClick = [this] { ++okClicks; };
        c.Cancel = new CommandButton(w, QStringLiteral("Cancel"));
        place(c.Cancel, 1200, 900, 900, 375);
        c.Cancel->hooks.onClick = [this] { ++cancelClicks; };
        // These two calls decide which button Enter and Esc press, wherever the focus is in the
        // window.
        w->setDefaultButton(c.Ok);
        w->setCancelButton(c.Cancel);
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Unload() override { ++unloads; }
    void Form_QueryUnload(bool& cancel) override { cancel = cancelClose; }
};

// A second window for the activation to move to. It creates only the caption, so Box, Ok and
// Cancel stay null and must not be used through its ui().
class OtherForm : public FormOf<ProbeControls> {
public:
    OtherForm() : FormOf(FormStyle{.caption = QStringLiteral("Other")}) {}
    int activations = 0, unloads = 0;

protected:
    void createControls(ProbeControls& c, FormWindow* w) override { c.Caption = new Label(w); }
    void Form_Activate() override { ++activations; }
    void Form_Unload() override { ++unloads; }
};

struct KeptControls {
    QMenuBar* menuBar = nullptr;
    QAction* Menu = nullptr;
    Label* Caption = nullptr;
    TextBox* Text = nullptr;
    ImageBox* Picture = nullptr;
    CommandButton* Ok = nullptr;
    int fills = 0;  // what the form keeps beside its controls
};

// A window that keeps its controls between uses.
class KeptForm : public FormOf<KeptControls> {
public:
    // With keepControls set, Unload() leaves the controls in existence and the next Load() puts
    // them back into the state that createControls() gave them.
    KeptForm()
        : FormOf(FormStyle{.caption = QStringLiteral("Kept"), .clientWidth = 3000, .clientHeight = 2000,
                           .keepControls = true})
    {
    }
    // builds counts the runs of createControls(), which is how a test tells controls that were
    // kept from controls that were made again.
    int loads = 0, unloads = 0, builds = 0;
    int member = 0;

protected:
    void createControls(KeptControls& c, FormWindow* w) override
    {
        ++builds;
        c.menuBar = new QMenuBar(w);
        c.Menu = c.menuBar->addAction(QStringLiteral("Menu"));
        c.Menu->setObjectName(QStringLiteral("Menu"));
        c.Caption = new Label(w, QStringLiteral("design"));
        c.Caption->setObjectName(QStringLiteral("Caption"));
        place(c.Caption, 120, 360, 1500, 255);
        // Colour, tooltip, places and texts set in this method are the design state, and every
        // later load has to return to them.
        setForeColor(c.Caption, White);
        c.Caption->setToolTip(QStringLiteral("tip"));
        c.Text = new TextBox(w);
        c.Text->setObjectName(QStringLiteral("Text"));
        place(c.Text, 120, 720, 1500, 600);
        c.Picture = new ImageBox(w);
        c.Picture->setObjectName(QStringLiteral("Picture"));
        // No place is given for the picture. The control takes its size from what it shows, here
        // 20 by 20 pixels, and has to come back to that size after a larger picture.
        c.Picture->setPicture(artPicture(QStringLiteral("stat/attack"), QSize(20, 20)));
        c.Ok = new CommandButton(w, QStringLiteral("OK"));
        c.Ok->setObjectName(QStringLiteral("Ok"));
        place(c.Ok, 1800, 720, 900, 375);
    }
    // The base puts back the controls, but a plain field in the struct is the form's own business,
    // so the form clears it here.
    void controlsReturned() override { ui().fills = 0; }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
};

class RuntimeTest : public test::ProgramTest {};

} // namespace

TEST_F(RuntimeTest, ReopenedWindowIsInDesignStateWhileMembersKeepTheirValues)
{
    ProbeForm& f = form<ProbeForm>();
    EXPECT_FALSE(f.isLoaded());
    f.ui().Caption->setCaption(QStringLiteral("changed"));  // touching loads hidden
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.loads, 1);
    f.member = 42;
    f.setCaption(QStringLiteral("Probe changed"));
    // The form object stays after this. Only the window and its controls return to their design
    // state.
    f.Unload();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    // Reading ui() on the closed form loads it again, with new controls. That is the second load
    // counted below.
    EXPECT_EQ(f.ui().Caption->caption(), QStringLiteral("design"));
    EXPECT_EQ(f.caption(), QStringLiteral("Probe"));
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.member, 42);
    EXPECT_EQ(&form<ProbeForm>(), &f);
}

TEST_F(RuntimeTest, AKeptWindowReturnsToItsDesignStateOnEachLoad)
{
    KeptForm& f = form<KeptForm>();
    f.Show();
    // One reference serves all rounds, although the form is unloaded in between. This is possible
    // only because the struct and its controls are kept, which the address check in the loop
    // confirms.
    KeptControls& c = f.ui();
    // The design state is noted before anything changes it. The place and the picture's cache key
    // have no literal of their own to compare with.
    const QRect okPlace = c.Ok->geometry();
    const qint64 picture = c.Picture->picture().cacheKey();
    f.member = 7;
    // Several rounds show that putting the controls back does not use up or alter the stored
    // design state.
    for (int use = 0; use < 3; ++use) {
        SCOPED_TRACE(use);
        // What a use changes: contents, colours, places, pointers, tooltips,
        // states of the controls, the menu, and the window itself.
        c.fills = 3;
        c.Caption->setCaption(QStringLiteral("changed"));
        setForeColor(c.Caption, LightBlue);
        c.Caption->setToolTip(QString());
        c.Caption->setCursor(Qt::ArrowCursor);
        // A long text is needed so that the scroll bar can leave the top. A scroll bar without a
        // range would stay at 0 and prove nothing.
        c.Text->setText(QString(2000, u'x') + QStringLiteral("\r\nend"));
        c.Text->verticalScrollBar()->setValue(c.Text->verticalScrollBar()->maximum());
        c.Picture->setPicture(artPicture(QStringLiteral("stat/armor"), QSize(30, 30)));
        c.Picture->setVisible(false);
        c.Ok->setEnabled(false);
        c.Ok->move(0, 0);
        c.Ok->setFont(makeFont(QStringLiteral("Arial"), 14));
        c.Menu->setText(QStringLiteral("Other"));
        c.Menu->setVisible(false);
        f.setCaption(QStringLiteral("Kept changed"));
        f.setClientSize(2000, 1000);
        f.move(600, 600);
        f.setPicture(artPicture(QStringLiteral("background/main"), QSize(40, 40)));
        f.setEnabled(false);

        f.Unload();
        EXPECT_FALSE(f.isLoaded());
        EXPECT_FALSE(f.visible());
        EXPECT_EQ(f.unloads, use + 1);
        f.Load();
        // The Show() before the loop was the first load, so round 0 ends with two loads and one
        // unload.
        EXPECT_EQ(f.loads, use + 2);
        EXPECT_EQ(f.builds, 1);  // the same controls, not new ones
        EXPECT_EQ(&f.ui(), &c);
        EXPECT_EQ(c.fills, 0);
        EXPECT_EQ(f.member, 7);

        EXPECT_EQ(c.Caption->caption(), QStringLiteral("design"));
        EXPECT_EQ(foreColorIndex(c.Caption), White);
        EXPECT_EQ(c.Caption->toolTip(), QStringLiteral("tip"));
        // The attribute is checked rather than the cursor's shape: once it is cleared, the control
        // has no cursor of its own and follows its window again. The font is checked in the same
        // way below.
        EXPECT_FALSE(c.Caption->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(c.Text->text(), QString());
        EXPECT_EQ(c.Text->verticalScrollBar()->value(), 0);
        // The same cache key means that the original pixmap is back, not one drawn again.
        EXPECT_EQ(c.Picture->picture().cacheKey(), picture);
        EXPECT_EQ(c.Picture->size(), QSize(20, 20));
        // isVisible() would be false here in any case, since the window itself is loaded but not
        // shown. isHidden() asks about the control's own state.
        EXPECT_FALSE(c.Picture->isHidden());
        EXPECT_TRUE(c.Ok->isEnabled());
        EXPECT_EQ(c.Ok->geometry(), okPlace);
        EXPECT_FALSE(c.Ok->testAttribute(Qt::WA_SetFont));
        EXPECT_EQ(c.Menu->text(), QStringLiteral("Menu"));
        EXPECT_TRUE(c.Menu->isVisible());
        EXPECT_EQ(f.caption(), QStringLiteral("Kept"));
        EXPECT_EQ(f.window()->size(), twipsSize(3000, 2000));
        EXPECT_TRUE(f.picture().isNull());
        EXPECT_TRUE(f.enabled());
        EXPECT_FALSE(f.visible());
        // The window goes back on the screen so that the next round starts as the first one did.
        f.Show();
    }
}

TEST_F(RuntimeTest, ActivationRunsOnShowAndOnMovesBetweenOurWindowsOnly)
{
    ProbeForm& a = form<ProbeForm>();
    OtherForm& b = form<OtherForm>();
    a.Show();
    EXPECT_EQ(a.activations, 1);
    a.Show();  // already active: nothing
    EXPECT_EQ(a.activations, 1);
    b.Show();
    // Showing another window of the program moves the activation to it and raises its handler
    // once.
    EXPECT_EQ(b.activations, 1);
    // A message box of our own and its return are not an activation.
    msgBox(QStringLiteral("hello"));
    b.activate();
    EXPECT_EQ(b.activations, 1);
    // This window was already loaded and visible. What counts is that the activation moves to it
    // from the other window.
    a.Show();
    EXPECT_EQ(a.activations, 2);
    EXPECT_EQ(Form::activeForm(), &a);
    a.Unload();
    // Unloading the active window leaves no active form. The other window is still open, but it
    // does not take over by itself.
    EXPECT_EQ(Form::activeForm(), nullptr);
}

TEST_F(RuntimeTest, WindowsShownInOneStepAreActivatedOnceEach)
{
    // One step shows a window and then another: the platform reports both
    // activations afterwards, in turn. The first report is overtaken (the
    // program has already moved on) and the second finds its window active.
    ProbeForm& a = form<ProbeForm>();
    OtherForm& b = form<OtherForm>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        a.Show();
        b.Show();
        // The platform's reports wait in the event queue until here. The counts are compared only
        // after they have been delivered, because a late report is what could raise an activation
        // twice.
        QCoreApplication::processEvents();
        EXPECT_EQ(a.activations, round + 1);
        EXPECT_EQ(b.activations, round + 1);
        EXPECT_EQ(Form::activeForm(), &b);
        a.Unload();
        b.Unload();
    }
    // A move the player makes afterwards is an activation again.
    a.Show();
    b.Show();
    QCoreApplication::processEvents();
    // Stands for a click by the player on the other window, which reaches the program as a report
    // from the platform and not through Show().
    QApplication::setActiveWindow(a.window());
    // Two from the rounds, one from the Show() above and one from this move make four.
    EXPECT_EQ(a.activations, 4);
    EXPECT_EQ(Form::activeForm(), &a);
}

TEST_F(RuntimeTest, LeftAndTopAreTheOuterFramesOnceTheWindowManagerHasFramedIt)
{
    test::FakeFrames frames;
    const QMargins m = frames.normal;
    // Where the client area's corner lies when the frame's corner is at the origin of the screen.
    const QPoint inside(m.left(), m.top());
    ProbeForm& f = form<ProbeForm>();
    f.Show();
    const QSize client = f.window()->size();
    f.move(0, 0);
    // Not framed yet: the frame is taken to stand where it was put.
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);

    // Framed: the frame stands in the corner, the client area inside it.
    frames.frame(f.window());
    // Framing shifts the client area inwards by the left and top margins and leaves its size
    // alone, so the reported place stays at 0, 0.
    EXPECT_EQ(f.window()->geometry(), QRect(inside, client));
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
    // width() and height() include the frame, while scaleWidth() is that of the client area alone.
    EXPECT_EQ(f.width(), toTwips(client.width() + m.left() + m.right()));
    EXPECT_EQ(f.height(), toTwips(client.height() + m.top() + m.bottom()));
    EXPECT_EQ(f.scaleWidth(), toTwips(client.width()));

    // From then on places and sizes are the frame's at once.
    f.move(1500, 750, 4500, 3000);
    // In pixels the frame is to stand at 100, 50 and measure 300 by 200. The client area is what
    // the margins leave of that.
    EXPECT_EQ(f.window()->geometry(),
              QRect(QPoint(100, 50) + inside, QSize(300 - m.left() - m.right(), 200 - m.top() - m.bottom())));
    EXPECT_EQ(f.left(), 1500);
    EXPECT_EQ(f.top(), 750);
    EXPECT_EQ(f.width(), 4500);
    EXPECT_EQ(f.height(), 3000);

    // The client area can be placed on its own, whatever the frame.
    f.placeClient(150, 300);
    // 150 and 300 twips are 10 and 20 pixels, now the corner of the client area. The frame starts
    // further out, so left() and top() are smaller by its margins.
    EXPECT_EQ(f.window()->geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(f.left(), toTwips(10 - m.left()));
    EXPECT_EQ(f.top(), toTwips(20 - m.top()));
}

TEST_F(RuntimeTest, ACentredWindowCentresItsFrameOnceItIsKnown)
{
    // The margins are uneven on purpose. With 40 pixels above and 10 below, centring the client
    // area alone would leave the frame's centre 15 pixels too high.
    test::FakeFrames frames({10, 40, 10, 10});
    ProbeForm& f = form<ProbeForm>();
    f.Show();
    // The frame comes only after the window has been shown, so the centring has to be corrected at
    // this moment.
    frames.frameAll();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = f.window()->geometry().marginsAdded(frames.normal);
    // One pixel is allowed because halving an odd width or height cannot come out even.
    EXPECT_LE(std::abs(outer.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - area.center().y()), 1);
    EXPECT_EQ(f.left(), toTwips(outer.left()));
    EXPECT_EQ(f.top(), toTwips(outer.top()));
}

TEST_F(RuntimeTest, AMessageBoxHandsTheActivationBackToTheWindowThatOpenedIt)
{
    ProbeForm& a = form<ProbeForm>();
    OtherForm& b = form<OtherForm>();
    b.Show();
    QCoreApplication::processEvents();
    a.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), a.window());
    // Showing the two windows has already raised activations, so the box is judged by how the
    // counts change from here.
    const int aBefore = a.activations, bBefore = b.activations;
    msgBox(QStringLiteral("note"));
    // As the box goes, the window manager hands the other window the focus:
    // the opener takes it back, and neither window runs its activation.
    b.window()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), a.window());
    EXPECT_EQ(Form::activeForm(), &a);
    EXPECT_EQ(a.activations, aBefore);
    EXPECT_EQ(b.activations, bBefore);

    // A window the program shows after a box becomes active as always.
    msgBox(QStringLiteral("note"));
    // The opener reclaims the focus only from a move it did not ask for. A Show() by the program
    // after the box wins over it, and its activation counts.
    b.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), b.window());
    EXPECT_EQ(Form::activeForm(), &b);
    EXPECT_EQ(b.activations, bBefore + 1);
}

TEST_F(RuntimeTest, AMessageBoxKeepsTheLineBreaksOfItsTextAndShowsItsWholeTitle)
{
    // A real message box is needed to measure its layout, so recording is off for this test. It is
    // switched on again at the end, because the other tests read their boxes from the record.
    msgbox_seam::setRecording(false);
    struct Case {
        QString text, title;
    } cases[] = {
        // Lines of about eighty characters, each a line of its own.
        {QStringLiteral("   For most of its history the city was no enemy of its neighbour across the sea.\r\n"
                        "Two treaties split the western waters between them, and each kept to its side.\r\n"
                        "   Then came the island war."),
         QStringLiteral("Carthage: The Torn in Rome's Side")},
        // A short text under the program's title.
        {QStringLiteral("Unexpected error"), QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        bool looked = false;
        // msgBox() does not return while the box is open, so the inspection is queued beforehand
        // and runs inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // This is the object name that Qt gives to the label holding the text of a message
            // box.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QFontMetrics fm(label->font());
            const QStringList lines = shownLineBreaks(k.text).split(u'\n');
            for (const QString& line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), label->width()) << line.toStdString();
            EXPECT_GE(label->height(), int(lines.size()) * fm.height());
            QFont bold = box->font();
            bold.setBold(true);
            // Room for the title beside a title bar's icon and buttons.
            EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 150);
            looked = true;
            // Closes the box and lets the waiting msgBox() return. Without it the test would not
            // go on.
            box->accept();
        });
        msgBox(k.text, MsgButtons::OkOnly, MsgIcon::Information, k.title);
        // Set at the end of the inspection, so it is true only if the box and its label were
        // found.
        EXPECT_TRUE(looked);
    }
    msgbox_seam::setRecording(true);
}

TEST_F(RuntimeTest, CloseBoxRunsTheClosingStepUnlessCancelled)
{
    ProbeForm& f = form<ProbeForm>();
    f.Show();
    f.cancelClose = true;
    // close() takes the same path as the window's close box: the query comes first, and only if it
    // does not cancel does the closing step run.
    f.window()->close();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.unloads, 0);
    f.cancelClose = false;
    f.window()->close();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    purgeRetiredWindows();
}

TEST_F(RuntimeTest, EndProgramRunsNoClosingStep)
{
    ProbeForm& a = form<ProbeForm>();
    OtherForm& b = form<OtherForm>();
    a.Show();
    // This window is unloaded in the ordinary way before the end, which accounts for its one
    // closing step. The other is still open when the program ends and gets none.
    a.Unload();
    b.Show();
    endProgram();
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(a.unloads, 1);
    EXPECT_EQ(b.unloads, 0);
    EXPECT_FALSE(b.visible());
    // Nothing opens or closes after the end, and touching a closed window is safe.
    b.Show();
    EXPECT_FALSE(b.visible());
    b.Unload();
    EXPECT_EQ(b.unloads, 0);
    // The controls can still be read after the end and are in their design state, yet Form_Load
    // does not run again: the load count stays at one.
    EXPECT_EQ(a.ui().Caption->caption(), QStringLiteral("design"));
    EXPECT_EQ(a.loads, 1);
}

TEST_F(RuntimeTest, ProgramChangeOfACheckBoxRaisesItsClickOnce)
{
    ProbeForm& f = form<ProbeForm>();
    f.ui().Box->setValue(true);
    EXPECT_EQ(f.boxClicks, 1);
    f.ui().Box->setValue(true);  // same value: nothing
    EXPECT_EQ(f.boxClicks, 1);
    // Clearing the box by program raises the click as well. It is the change of value that counts,
    // not its direction.
    f.ui().Box->setValue(false);
    EXPECT_EQ(f.boxClicks, 2);
}

TEST_F(RuntimeTest, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    ProbeForm& f = form<ProbeForm>();
    f.Show();
    // The key goes to the window and not to a button, so it is the window that has to find its
    // cancel button.
    QTest::keyClick(f.window(), Qt::Key_Escape);
    EXPECT_EQ(f.cancelClicks, 1);
    // Focus on the label makes sure that no button has it. A focused button could otherwise take
    // the key for itself.
    f.ui().Caption->setFocus();
    QTest::keyClick(f.window(), Qt::Key_Return);
    EXPECT_EQ(f.okClicks, 1);
}

TEST_F(RuntimeTest, OptionButtonsRaiseClickOnSelectionAndCanBeDeselected)
{
    QWidget parent;
    // Both buttons have the same parent, which makes them one group: selecting one deselects the
    // other.
    OptionButton a(&parent, QStringLiteral("a")), b(&parent, QStringLiteral("b"));
    int aClicks = 0, bClicks = 0;
    std::vector<QString> order;
    a.hooks.onClick = [&] { ++aClicks; order.push_back(QStringLiteral("click")); };
    a.hooks.onMouseDown = [&](Qt::MouseButton, QPoint) { order.push_back(QStringLiteral("down")); };
    b.hooks.onClick = [&] { ++bClicks; };
    a.setValue(true);
    EXPECT_EQ(aClicks, 1);
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_EQ(bClicks, 1);
    b.setValue(false);  // deselected, nothing raised
    // Deselecting the chosen button leaves the group with nothing selected. The other button does
    // not step in.
    EXPECT_FALSE(a.value());
    EXPECT_FALSE(b.value());
    EXPECT_EQ(bClicks, 1);
    parent.show();
    order.clear();
    QTest::mouseClick(&a, Qt::LeftButton);
    // The press is reported before the click. A handler that notes something on the press can
    // count on it in the click.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("down"), QStringLiteral("click")}));
    // A click on the selected button raises the click again; a right press selects nothing.
    QTest::mouseClick(&a, Qt::LeftButton);
    // One click came from setValue(true) and one from each of the two mouse clicks. Losing the
    // selection to the other button raised none.
    EXPECT_EQ(aClicks, 3);
    QTest::mouseClick(&b, Qt::RightButton);
    EXPECT_FALSE(b.value());
}

namespace {

// The hooks a control raised, in order, and the moves its parent saw.
struct MouseLog {
    QStringList hooks;
    int parentMoves = 0;
    int parentPresses = 0;
};

// Qt passes a mouse event that a control ignores on to its parent. Watching the parent therefore
// shows which events a control keeps and which it lets through.
class ParentWatch : public QObject {
public:
    explicit ParentWatch(MouseLog& log) : log_(log) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison adds 1 or 0. Returning false at the end lets the event go on, so the
        // watching changes nothing.
        log_.parentMoves += e->type() == QEvent::MouseMove;
        log_.parentPresses += e->type() == QEvent::MouseButtonPress;
        return false;
    }

private:
    MouseLog& log_;
};

// A template, because the hooks are reached as a member of the control's own type and not through
// QWidget.
template <class W>
void logHooks(W* w, MouseLog& log, bool watchMoves)
{
    w->hooks.onMouseDown = [&log](Qt::MouseButton b, QPoint) {
        log.hooks << (b == Qt::RightButton ? QStringLiteral("right down") : QStringLiteral("down"));
    };
    w->hooks.onMouseUp = [&log](Qt::MouseButton, QPoint) { log.hooks << QStringLiteral("up"); };
    w->hooks.onClick = [&log] { log.hooks << QStringLiteral("click"); };
    w->hooks.onDblClick = [&log] { log.hooks << QStringLiteral("dblclick"); };
    // Moves are watched through a separate call, and doing so can change whether a move reaches
    // the parent. The cases therefore need both variants.
    if (watchMoves)
        watchMouseMoves(w, [&log](QPoint) { log.hooks << QStringLiteral("move"); });
}

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // buttons is what is held while the event happens. On a release the button is already up, and
    // a plain move has none.
    const bool held = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const Qt::MouseButtons buttons = held ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    // sendEvent() delivers at once, including the passing on to the parent, so the log is complete
    // when it returns.
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(RuntimeTest, MouseHooksMeetEachControlsOwnHandling)
{
    enum class Kind { Label, Image, Button, Check, Frame };
    enum class Gesture { Click, ClickReleasedOutside, DoubleClick, RightPress, Move, MoveUnwatched };
    // Each row gives the hooks expected, in order, then how many moves and how many presses reach
    // the parent. A label lets a press through (0, 1), while a picture keeps it (0, 0).
    const struct Case {
        Kind kind;
        Gesture gesture;
        QStringList hooks;
        int parentMoves;
        int parentPresses;
    } cases[] = {
        {Kind::Label, Gesture::Click, {"down", "up", "click"}, 0, 1},
        {Kind::Label, Gesture::ClickReleasedOutside, {"down", "up"}, 0, 1},
        {Kind::Label, Gesture::DoubleClick, {"down", "dblclick"}, 0, 0},
        {Kind::Label, Gesture::Move, {"move"}, 0, 0},
        {Kind::Label, Gesture::MoveUnwatched, {}, 1, 0},
        // A picture keeps its presses from its container; a double click is not a press.
        {Kind::Image, Gesture::Click, {"down", "up", "click"}, 0, 0},
        {Kind::Image, Gesture::DoubleClick, {"dblclick"}, 0, 0},
        {Kind::Image, Gesture::Move, {"move"}, 0, 0},
        {Kind::Image, Gesture::MoveUnwatched, {}, 1, 0},
        // A button that is not held passes a watched move on to its container.
        {Kind::Button, Gesture::Move, {"move"}, 1, 0},
        {Kind::Button, Gesture::DoubleClick, {"down"}, 0, 0},
        {Kind::Button, Gesture::RightPress, {"right down"}, 0, 1},
        {Kind::Check, Gesture::RightPress, {"right down"}, 0, 1},
        {Kind::Check, Gesture::Move, {"move"}, 1, 0},
        {Kind::Frame, Gesture::Move, {"move"}, 0, 0},
        {Kind::Frame, Gesture::RightPress, {"right down"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", gesture " << int(c.gesture));
        QWidget parent;
        parent.resize(200, 200);
        // Qt drops a move without a held button for a widget that does not track the mouse. The
        // parent and the control both need tracking, or an ignored move would never be counted.
        parent.setMouseTracking(true);
        MouseLog log;
        ParentWatch watch(log);
        parent.installEventFilter(&watch);
        const bool watchMoves = c.gesture != Gesture::MoveUnwatched;
        // Generic because each control has its own type. It returns a plain QWidget pointer so
        // that one variable can hold any of them.
        auto hooked = [&](auto* control) -> QWidget* {
            logHooks(control, log, watchMoves);
            return control;
        };
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label: w = hooked(new Label(&parent, QStringLiteral("caption"))); break;
        case Kind::Image: w = hooked(new ImageBox(&parent, true)); break;
        case Kind::Button: w = hooked(new CommandButton(&parent, QStringLiteral("OK"))); break;
        case Kind::Check: w = hooked(new CheckBox(&parent, QStringLiteral("box"))); break;
        case Kind::Frame: w = hooked(new Frame(&parent, QStringLiteral("frame"))); break;
        }
        w->setGeometry(10, 10, 80, 40);
        w->setMouseTracking(true);
        // Both points are in the control's coordinates. The control measures 80 by 40, so 150, 150
        // lies outside it.
        const QPoint inside(5, 5), outside(150, 150);
        switch (c.gesture) {
        case Gesture::Click:
            send(w, QEvent::MouseButtonPress, Qt::LeftButton, inside);
            send(w, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
            break;
        case Gesture::ClickReleasedOutside:
            send(w, QEvent::MouseButtonPress, Qt::LeftButton, inside);
            send(w, QEvent::MouseButtonRelease, Qt::LeftButton, outside);
            break;
        case Gesture::DoubleClick:
            // Only the double click event itself is sent, with no press before it. A "down" in the
            // expected hooks therefore comes from the control's handling of that event.
            send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
            break;
        case Gesture::RightPress:
            send(w, QEvent::MouseButtonPress, Qt::RightButton, inside);
            break;
        case Gesture::Move:
        case Gesture::MoveUnwatched:
            send(w, QEvent::MouseMove, Qt::NoButton, inside);
            break;
        }
        EXPECT_EQ(log.hooks, c.hooks);
        EXPECT_EQ(log.parentMoves, c.parentMoves);
        EXPECT_EQ(log.parentPresses, c.parentPresses);
    }
}

TEST_F(RuntimeTest, TextBoxMovesOverItsTextReachTheMoveHook)
{
    QWidget parent;
    TextBox box(&parent);
    box.setGeometry(0, 0, 200, 100);
    int moves = 0;
    watchMouseMoves(&box, [&](QPoint) { ++moves; });
    // Qt delivers moves over the text to the viewport and not to the text box. A watch set on the
    // box has to cover that child as well.
    send(box.viewport(), QEvent::MouseMove, Qt::NoButton, QPoint(10, 10));
    EXPECT_EQ(moves, 1);
}

TEST_F(RuntimeTest, TextBoxKeepsItsExactText)
{
    QWidget parent;
    TextBox box(&parent);
    const QString text = QStringLiteral("Title\r\n\r\nOne\r\nTwo\r\r  three  ");
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    // The widget holds single line feeds, while text() returns what was written. Here \r\n becomes
    // one break and \r\r becomes two, so the original could not be rebuilt from the widget.
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Title\n\nOne\nTwo\n\n  three  "));
    box.appendText(QStringLiteral("\r\n\r\nmore"));
    EXPECT_EQ(box.text(), text + QStringLiteral("\r\n\r\nmore"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Title\n\nOne\nTwo\n\n  three  \n\nmore"));
}

TEST_F(RuntimeTest, AHeldTextBoxShowsItsLastTextWhenReleased)
{
    QWidget parent;
    TextBox box(&parent);
    box.resize(120, 60);
    parent.show();
    QStringList lines;
    // Forty lines cannot fit into a height of 60 pixels, so the box is sure to have somewhere to
    // scroll.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("line %1").arg(i);
    const QString many = lines.join(QStringLiteral("\r\n"));
    // Puts the box where a player may have left it: scrolled to the end, with everything selected.
    auto scrolledAndSelected = [&box] {
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        box.selectAll();
    };

    box.setText(QStringLiteral("first"));
    {
        // The hold lasts as long as this object. Writes are collected until the end of the block,
        // yet text() already answers with the newest text.
        const HeldTexts held{&box};
        box.setText(QStringLiteral("second"));
        box.appendText(QStringLiteral("\r\nthird"));
        EXPECT_EQ(box.text(), QStringLiteral("second\r\nthird"));
    }
    EXPECT_EQ(box.toPlainText(), QStringLiteral("second\nthird"));

    // The same text written again comes back to the top, nothing selected.
    box.setText(many);
    scrolledAndSelected();
    {
        const HeldTexts held{&box};
        // The final text equals the one on show, so comparing the two would find nothing to do. A
        // write while held still has to bring the box back to its top.
        box.setText(QString());
        box.setText(many);
    }
    EXPECT_EQ(box.toPlainText(), shownLineBreaks(many));
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(box.textCursor().hasSelection());
    EXPECT_EQ(box.textCursor().position(), 0);

    // Nothing written: the box stays as the player left it.
    scrolledAndSelected();
    const int scrolled = box.verticalScrollBar()->value();
    // Without this the comparison below could hold with 0 on both sides and prove nothing.
    ASSERT_GT(scrolled, 0);
    { const HeldTexts held{&box}; }
    EXPECT_EQ(box.verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(box.textCursor().hasSelection());
}

TEST_F(RuntimeTest, AHeldMenuBarPlacesItsEntriesWhenReleased)
{
    // The same changes to the entries, held and not: the entries end in the
    // same places, and a click on one reaches it.
    auto build = [](QWidget& window, QMenuBar*& bar) {
        bar = new QMenuBar(&window);
        // A native menu bar is drawn by the platform. Kept inside the window, the widget lays out
        // its own entries and can report their places.
        bar->setNativeMenuBar(false);
        bar->addAction(QStringLiteral("Speed"));
        bar->addAction(QStringLiteral("Special"));
        // The blank at the end belongs to the text: change() appends to it and gets "Time 30
        // seconds".
        bar->addAction(QStringLiteral("Time "));
        bar->resize(400, 25);
        window.show();
    };
    auto change = [](QMenuBar* bar) {
        const QList<QAction*> a = bar->actions();
        a[0]->setText(QStringLiteral("Medium Speed Unit"));
        a[1]->setVisible(false);
        a[2]->setText(a[2]->text() + QStringLiteral("30 seconds"));
    };
    QWidget plain, held;
    QMenuBar *plainBar = nullptr, *heldBar = nullptr;
    build(plain, plainBar);
    build(held, heldBar);
    change(plainBar);
    {
        // Ending this block releases the bar, and the entries have to be placed by then, with no
        // event processed in between.
        const HeldMenuBar hold(heldBar);
        change(heldBar);
    }
    // The bar that was never held is the measure. The comparison includes the hidden entry in the
    // middle and what its absence does to the one after it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(heldBar->actionGeometry(heldBar->actions()[i]), plainBar->actionGeometry(plainBar->actions()[i])) << i;
    QAction* time = heldBar->actions()[2];
    ASSERT_FALSE(heldBar->actionGeometry(time).isEmpty());
    // Goes the way of a click, from a point to an entry, so places that were merely reported but
    // not used for hits would show here.
    EXPECT_EQ(heldBar->actionAt(heldBar->actionGeometry(time).center()), time);
}

TEST_F(RuntimeTest, AKeptTextDrawsAsThePainterDrawsIt)
{
    // Each case drawn by the painter and from a kept layout, twice over (the
    // second time from the layout kept), then after the text changes.
    const int wrap = Qt::TextWordWrap, single = Qt::TextSingleLine;
    const struct {
        const char* text;
        int flags;
        QSize size;
    } cases[] = {
        {"0", Qt::AlignLeft | Qt::AlignTop, {40, 20}},
        {"Wood :", Qt::AlignLeft | Qt::AlignVCenter | single, {60, 14}},
        {"0.39", Qt::AlignRight | Qt::AlignTop | Qt::AlignAbsolute, {30, 18}},
        {"Bronze Age", Qt::AlignHCenter | Qt::AlignTop, {90, 18}},
        {"A rate of fire of one shot every 1.5 seconds, faster with Archery upgrades.",
         Qt::AlignLeft | Qt::AlignTop | wrap, {200, 60}},
        {"Centred lines that wrap across the box and on", Qt::AlignHCenter | Qt::AlignVCenter | wrap, {120, 60}},
        {"Right lines that wrap across the box and on", Qt::AlignRight | Qt::AlignBottom | wrap, {120, 60}},
        {"More lines than the box holds: one, two, three, four, five, six", Qt::AlignLeft | wrap, {80, 20}},
        {"line\r\nbreaks\nand\rreturns", Qt::AlignLeft | Qt::AlignTop, {120, 80}},
        {"breaks\non one line", Qt::AlignLeft | single, {120, 20}},
        {"wider than its box", Qt::AlignLeft | Qt::AlignTop, {30, 20}},
        {"not clipped", Qt::AlignLeft | Qt::TextDontClip, {20, 8}},
        {"trailing  ", Qt::AlignRight, {80, 20}},
        {"a\ttab", Qt::AlignLeft | Qt::TextExpandTabs, {80, 20}},
        {"&Mnemonic", Qt::AlignLeft | Qt::TextShowMnemonic, {80, 20}},
    };
    QFont underlined = makeFont(QStringLiteral("Times New Roman"), 9.75);
    underlined.setUnderline(true);
    for (const QFont& font : {makeFont(QStringLiteral("Times New Roman"), 8.25), makeFont(QStringLiteral("Arial"), 10),
                              underlined}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " " + font.toString().toStdString());
            auto image = [&](auto&& draw) {
                // The image is 20 pixels larger each way and the text box starts at 10, 10. The
                // border shows text that runs over its box, so differences in clipping are seen
                // too.
                QImage im(c.size + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
                im.fill(Qt::white);
                QPainter p(&im);
                p.setFont(font);
                p.setPen(Qt::black);
                p.setLayoutDirection(Qt::LeftToRight);  // as a widget's painter
                draw(p, QRect(QPoint(10, 10), c.size));
                return im;
            };
            const QString text = QString::fromUtf8(c.text);
            // A new object for each case, so the first round has to lay out the text and the
            // second can use what was kept.
            KeptText kept;
            const QImage painted = image([&](QPainter& p, const QRect& r) { p.drawText(r, c.flags, text); });
            for (int round = 0; round < 2; ++round)
                EXPECT_EQ(image([&](QPainter& p, const QRect& r) { kept.draw(p, r, c.flags, text); }), painted)
                    << round;
            // The same object now gets a longer text. Drawing from the old layout would leave out
            // the added words.
            const QString other = text + QStringLiteral(" and more");
            EXPECT_EQ(image([&](QPainter& p, const QRect& r) { kept.draw(p, r, c.flags, other); }),
                      image([&](QPainter& p, const QRect& r) { p.drawText(r, c.flags, other); }));
        }
    }
}

TEST_F(RuntimeTest, EachLineBreakPairOrLoneBreakShowsAsOneBreak)
{
    // A carriage return and a line feed next to each other count as one break in either order,
    // while two equal characters are two. Pairs are taken from the left: in \n\r\n the first two
    // join and the last stands alone, which makes two breaks.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"no break", "no break"},
        {"a\r\nb", "a\nb"},
        {"a\n\rb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r\rb", "a\n\nb"},
        {"a\n\nb", "a\n\nb"},
        {"a\r\n\nb", "a\n\nb"},
        {"a\r\n\r\nb", "a\n\nb"},
        {"a\n\r\nb", "a\n\nb"},
        {"\r\nfirst and last\r", "\nfirst and last\n"},
        {"\r", "\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownLineBreaks(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown)) << c.text;
}

TEST_F(RuntimeTest, TwipsPaletteAndControlArrays)
{
    EXPECT_EQ(px(15), 1);
    // At fifteen twips to a pixel, 120 is 8, 240 is 16, 1815 is 121 and 375 is 25.
    EXPECT_EQ(twips(120, 240, 1815, 375), QRect(8, 16, 121, 25));
    EXPECT_EQ(paletteColor(2), QColor(0, 128, 0));
    EXPECT_EQ(paletteColor(9), QColor(0, 0, 255));
    EXPECT_EQ(paletteColor(13), QColor(255, 0, 255));
    EXPECT_EQ(paletteIndexOf(QColor(255, 255, 255)), 15);
    QWidget parent;
    Label label(&parent);
    setForeColor(&label, LightBlue);
    EXPECT_EQ(foreColorIndex(&label), 9);

    ControlArray<Label> arr;
    // Indices may have gaps. Only 3 is filled here, so 2 counts as missing although it is lower.
    arr.set(3, &label);
    EXPECT_EQ(arr(3), &label);
    EXPECT_FALSE(arr.contains(2));
    try {
        // A missing index throws instead of returning null, so callers unsure of an index ask
        // contains() first.
        arr(2);
        FAIL() << "no error for a missing index";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrSubscriptOutOfRange);
    }
}

TEST_F(RuntimeTest, SortedListsIgnoreLetterCaseAndKeepNothingChosen)
{
    QComboBox box;
    for (const char* s : {"beta", "Alpha", "gamma", "Beta"})
        addItemSorted(&box, QString::fromLatin1(s));
    // Qt selects the first item put into an empty combo box by itself. The helper has to undo that
    // for the box to stay without a choice.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(comboText(&box), QString());
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    // Entries that differ only in letter case are neighbours, and the one added later goes in
    // front: "Beta" came last and stands before "beta".
    EXPECT_EQ(items, (QStringList{"Alpha", "Beta", "beta", "gamma"}));
}

TEST_F(RuntimeTest, CursorRule)
{
    QWidget window;
    QPushButton button(&window);
    QPushButton unlisted(&window);
    window.setCursor(programCursor());
    setMultipleCursors(true);
    // The setting is changed first and applied afterwards. It has to be applied again after each
    // change for the window and the listed button to follow.
    applyMultipleCursors(&window, {&button});
    EXPECT_FALSE(showsArrow(&button));
    EXPECT_FALSE(showsArrow(&window));
    setMultipleCursors(false);
    applyMultipleCursors(&window, {&button});
    EXPECT_TRUE(showsArrow(&button));
    EXPECT_TRUE(showsArrow(&window));
}

TEST_F(RuntimeTest, MessageBoxSeamRecordsTitleTextIconAndAnswers)
{
    // The answer is queued before the box is opened, since a recorded box has nobody to press its
    // buttons.
    msgbox_seam::setNextAnswer(vbNo);
    EXPECT_EQ(msgBox(QStringLiteral("Sure?"), MsgButtons::YesNo, MsgIcon::Question), vbNo);
    reportFileError(RuntimeError(ErrFileNotFound));
    reportFileError(RuntimeError(ErrPathNotFound));
    // Only the two "not found" errors are named to the user, with the critical icon. A picture
    // that cannot be read gets the general text and no icon.
    reportFileError(RuntimeError(ErrInvalidPicture));
    ASSERT_EQ(boxes().size(), 4u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Tornwick"));
    EXPECT_EQ(boxes()[1].text, QStringLiteral("Error: File not found"));
    EXPECT_EQ(boxes()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes()[2].text, QStringLiteral("Error: Path not found"));
    EXPECT_EQ(boxes()[3].text, QStringLiteral("Unexpected error"));
    EXPECT_EQ(boxes()[3].icon, MsgIcon::None);
    EXPECT_EQ(boxes()[3].buttons, MsgButtons::OkOnly);
}

TEST_F(RuntimeTest, BmpsPicturesTellMissingFolderMissingFileAndBadPicture)
{
    // Turns the exception into a number that can be compared. 0 means that the picture was loaded.
    auto errorOf = [](const QString& name) {
        try {
            loadBmpsPicture(name);
            return 0;
        } catch (const RuntimeError& e) {
            return e.number();
        }
    };
    // Asked before makeBmps() has made the folder, so the path is what is missing. The same kind
    // of request gives the file error once the folder exists.
    EXPECT_EQ(errorOf(QStringLiteral("dragon.jpg")), ErrPathNotFound);
    makeBmps({QStringLiteral("Dragon.JPG=valid.jpg"), QStringLiteral("bad.gif=corrupt.gif"),
              QStringLiteral("tower.gif=valid.gif")});
    EXPECT_EQ(errorOf(QStringLiteral("dragon.jpg")), 0);  // letter case does not matter
    EXPECT_EQ(errorOf(QStringLiteral("tower.gif")), 0);
    EXPECT_EQ(errorOf(QStringLiteral("missing.gif")), ErrFileNotFound);
    EXPECT_EQ(errorOf(QStringLiteral("bad.gif")), ErrInvalidPicture);
}

TEST_F(RuntimeTest, RandomSourceStaysBelowOneAndTakesInjectedValues)
{
    RandomSource& r = rng();
    // Injected numbers are used up in order, one for each pick. pick(n) takes the whole part of
    // number times n and adds one: 0.0 gives 1, 0.999999 * 43 is just under 43 and gives 43, and
    // 0.5 * 10 gives 6.
    r.inject({0.0, 0.999999, 1.0, 0.5});
    EXPECT_EQ(r.pick(43), 1);
    EXPECT_EQ(r.pick(43), 43);
    EXPECT_EQ(r.pick(43), 43);  // 1.0 is clamped below one
    EXPECT_EQ(r.pick(10), 6);
    // The four injected values are spent by now, so the draws below come from the generator
    // itself.
    r.Randomize();
    for (int i = 0; i < 10000; ++i) {
        const double x = r.Rnd();
        ASSERT_GE(x, 0.0);
        // One itself must never be drawn: pick(n) would then return n + 1, beyond the last entry
        // of a list.
        ASSERT_LT(x, 1.0);
    }
}

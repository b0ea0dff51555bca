/*
 * Builds the main window and connects its buttons, menu entries and quote links to handlers that
 * open other windows or change the reading pane. Form_Load must run before a link is used, because
 * it fills the Quotes list that the link handlers read. A clicked link ends up light blue and
 * starts Timer1, whose handler turns the links green again and stops the timer. Underlining is
 * separate: mouse-move watchers on the parts of the window call hoverLink, which leaves at most
 * one link underlined.
 */
#include "opstartform.h"

#include "aboutform.h"
#include "scoreform.h"

#include "chooser/hoofdform.h"
#include "core/abouttext.h"
#include "core/errors.h"
#include "core/programfolder.h"
#include "core/quotes.h"
#include "core/random.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/rorform.h"
#include "quickref/tipsform.h"
#include "reference/fulltechtreemenu.h"
#include "reference/infoonmenu.h"
#include "runtime/art.h"
#include "runtime/cursors.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"
#include "strategy/strategyform.h"

#include <QCursor>

#include <functional>

using namespace tw;

namespace {

// The buttons share one column, so a caller gives only the top. The tops used below are 480 twips
// apart, which leaves 105 between buttons 375 high; the last, at 7080, ends at 7455, inside the
// client height of 7545.
CommandButton* menuButton(QWidget* w, const QString& caption, int top, Handler onClick)
{
    return commandButton(w, caption, 9000, top, 1815, 375, std::move(onClick));
}

// The label sizes itself to its caption, so only its left edge is given, and the callers must
// leave room for the caption before it. Orange is the starting colour; Form_Activate replaces it
// with green.
Label* quoteLink(QWidget* frame, const QString& caption, int left)
{
    auto* link = new Label(frame, caption);
    link->setFont(makeFont(QStringLiteral("Times New Roman"), 8.25, true));
    link->setAutoSize(true);
    placeAt(link, left, 5880);
    setForeColor(link, orange());
    link->setCursor(Qt::ArrowCursor);
    return link;
}

// The handler is moved into the connection, so it outlives this call. The menu is the connection's
// context object, which ends the connection when the menu is destroyed.
QAction* menuEntry(QMenu* menu, const QString& caption, std::function<void()> onClick)
{
    QAction* action = menu->addAction(caption);
    QObject::connect(action, &QAction::triggered, menu, [onClick = std::move(onClick)] { safely(onClick); });
    return action;
}

} // namespace

OpstartForm::OpstartForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Tornwick"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 10920,
                       .clientHeight = 7545})
{
}

OpstartForm::~OpstartForm()
{
    // The source set in Form_Load captures this form. Left in place, it would be called on a
    // destroyed object when another window asks for the cursor.
    setAboutCursorSource({});
}

void OpstartForm::createControls(OpstartControls& c, FormWindow* w)
{
    // Larger than the window: the windows that copy this picture are up to
    // 9660 wide and 8085 high and must not show a bare edge. The window is
    // built hidden at start; its pictures are drawn when first shown or read.
    w->setPicture(DeferredArt(QStringLiteral("background/main"), twipsSize(12000, 9000)));
    auto clearLinks = [this] { hoverLink(nullptr); };
    // Used for the three logo frames: a move over their margins leaves an underlined link as it
    // is, while the pictures inside them clear it.
    auto nothing = [](QPoint) {};
    auto clears = [clearLinks](QPoint) { clearLinks(); };

    // The logos and the picture at the top, each in a frame of its own.
    c.Frame2 = new Frame(w);
    // The three frames stand in a row with gaps of 225 twips: this one ends at 360 + 3855 = 4215
    // and the next starts at 4440, which ends at 8535 before the third at 8760.
    place(c.Frame2, 360, 0, 3855, 1215);
    watchMouseMoves(c.Frame2, nothing);
    c.AgeOfEmpiresLogo.set(0, new ImageBox(c.Frame2, true));
    place(c.AgeOfEmpiresLogo(0), 120, 240, 3645, 900);
    c.AgeOfEmpiresLogo(0)->setPicture(DeferredArt(QStringLiteral("logo/game"), twipsSize(3645, 900)));
    c.AgeOfEmpiresLogo(0)->setToolTip(QStringLiteral("Age of Empires logo"));

    c.Frame3 = new Frame(w);
    place(c.Frame3, 4440, 0, 4095, 1215);
    watchMouseMoves(c.Frame3, nothing);
    c.AgeOfEmpiresLogo.set(1, new ImageBox(c.Frame3, true));
    place(c.AgeOfEmpiresLogo(1), 120, 240, 3885, 900);
    c.AgeOfEmpiresLogo(1)->setPicture(DeferredArt(QStringLiteral("logo/expansion"), twipsSize(3885, 900)));
    c.AgeOfEmpiresLogo(1)->setToolTip(QStringLiteral("Rise of Rome logo"));

    c.Frame4 = new Frame(w);
    place(c.Frame4, 8760, 0, 2055, 1215);
    watchMouseMoves(c.Frame4, nothing);
    c.Picture1 = new PictureBox(c.Frame4, false);
    place(c.Picture1, 120, 175, 1815, 975);
    c.Picture1->setPicture(DeferredArt(QStringLiteral("picture/zone"), twipsSize(1815, 975)));
    c.Picture1->setToolTip(QStringLiteral("Play it free on the zone!"));

    c.BackGroundImage = new ImageBox(w, false);
    place(c.BackGroundImage, 240, 1560, 3015, 5730);
    c.BackGroundImage->setPicture(DeferredArt(QStringLiteral("picture/main-left"), twipsSize(3015, 5730)));

    // The reading pane and the quote links under it.
    c.Frame1 = new Frame(w);
    place(c.Frame1, 3120, 1320, 5655, 6135);
    c.StoryText = new TextBox(c.Frame1);
    place(c.StoryText, 120, 240, 5415, 5655);
    c.StoryText->setFont(makeFont(QStringLiteral("Arial"), 9.75));
    // Without the editable flag the player can select and copy the text but not change it, so what
    // Label2_Click reads back from the pane is what the program put there.
    c.StoryText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    c.StoryText->viewport()->setCursor(Qt::ArrowCursor);
    // Qt reports moves without a pressed button only to widgets that track the mouse, and a
    // scrolling text area receives them on its viewport.
    c.StoryText->viewport()->setMouseTracking(true);
    c.Label1 = quoteLink(c.Frame1, QStringLiteral("View All Quotes"), 120);
    c.Label2 = quoteLink(c.Frame1, QStringLiteral("Print All Quotes into file"), 1560);
    c.Label3 = quoteLink(c.Frame1, QStringLiteral("View A Random Quote"), 3720);
    c.Label1->hooks.onClick = [this] { Label1_Click(); };
    c.Label2->hooks.onClick = [this] { Label2_Click(); };
    c.Label3->hooks.onClick = [this] { Label3_Click(); };
    watchMouseMoves(c.Label1, [this](QPoint) { hoverLink(ui().Label1); });
    watchMouseMoves(c.Label2, [this](QPoint) { hoverLink(ui().Label2); });
    watchMouseMoves(c.Label3, [this](QPoint) { hoverLink(ui().Label3); });

    // The column of buttons.
    c.AboutCommand = menuButton(w, QStringLiteral("About"), 1320, [this] { AboutCommand_Click(); });
    c.AboutCommand->setCursor(buttonCursor());
    c.RoRCommand = menuButton(w, QStringLiteral("Rise of Rome"), 1800, [this] { RoRCommand_Click(); });
    c.FullTechTreeC = menuButton(w, QStringLiteral("Full Tech Tree"), 2280, [this] { FullTechTreeC_Click(); });
    c.HotKeys = menuButton(w, QStringLiteral("Hot Keys"), 2760, [this] { HotKeys_Click(); });
    c.ScoreSystem = menuButton(w, QStringLiteral("Score System"), 3240, [this] { ScoreSystem_Click(); });
    c.CivilizationChooser =
        menuButton(w, QStringLiteral("Civilization Chooser"), 3720, [this] { CivilizationChooser_Click(); });
    c.Strategy = menuButton(w, QStringLiteral("Strategy"), 4200, [this] { Strategy_Click(); });
    c.CheatDatabase = menuButton(w, QStringLiteral("Cheat Database"), 4680, [this] { CheatDatabase_Click(); });
    c.Tips = menuButton(w, QStringLiteral("Tips 'n Tricks"), 5160, [this] { Tips_Click(); });
    c.RandomSets = menuButton(w, QStringLiteral("Random Settings"), 5640, [this] { RandomSets_Click(); });
    c.BugCommand = menuButton(w, QStringLiteral("Bugs"), 6120, [this] { BugCommand_Click(); });
    c.InfoOnCommand = menuButton(w, QStringLiteral("Information On"), 6600, [this] { InfoOnCommand_Click(); });
    c.ExitCommand = menuButton(w, QStringLiteral("Exit"), 7080, [this] { ExitCommand_Click(); });
    // Esc in the main window therefore ends the program, just as a click on Exit does.
    w->setCancelButton(c.ExitCommand);

    // Every part of the window but the logo frames takes the underline off the links.
    for (CommandButton* b : {c.AboutCommand, c.RoRCommand, c.FullTechTreeC, c.HotKeys, c.ScoreSystem,
                             c.CivilizationChooser, c.Strategy, c.CheatDatabase, c.Tips, c.RandomSets,
                             c.BugCommand, c.InfoOnCommand, c.ExitCommand})
        watchMouseMoves(b, clears);
    for (ImageBox* picture : {c.AgeOfEmpiresLogo(0), c.AgeOfEmpiresLogo(1), c.Picture1, c.BackGroundImage})
        watchMouseMoves(picture, clears);
    watchMouseMoves(c.StoryText, clears);
    watchMouseMoves(c.Frame1, clears);
    watchWindowMoves(w, clearLinks);

    // A QTimer repeats by default, so Timer1_Timer has to stop it. It is only prepared here; the
    // link handlers start it.
    c.Timer1 = new QTimer(w);
    c.Timer1->setInterval(500);
    QObject::connect(c.Timer1, &QTimer::timeout, w, [this] { safely([this] { Timer1_Timer(); }); });

    // The hidden menus.
    c.MEInfoOn = new QMenu(w);
    buildInfoOnMenu(c.MEInfoOn);
    c.EMCheats = new QMenu(w);
    c.AoECheats = menuEntry(c.EMCheats, QStringLiteral("AoE Cheats"), [this] { AoECheats_Click(); });
    c.RoRCheats = menuEntry(c.EMCheats, QStringLiteral("RoR Cheats"), [this] { RoRCheats_Click(); });
    c.METips = new QMenu(w);
    c.AoETips = menuEntry(c.METips, QStringLiteral("AoE Tips"), [this] { AoETips_Click(); });
    c.RoRTips = menuEntry(c.METips, QStringLiteral("RoR Tips"), [this] { RoRTips_Click(); });
    c.MEFullTechTree = new QMenu(w);
    buildFullTechTreeMenu(c.MEFullTechTree);
}

void OpstartForm::Form_Load()
{
    // Other windows read the "About" button's cursor for their buttons.
    setAboutCursorSource([this] { return hasControls() ? ui().AboutCommand->cursor() : buttonCursor(); });
    // The list must be filled before the next line draws from it.
    Quotes = quoteEntries();
    setStoryText(randomQuote(Quotes, rng()));
}

// Runs at each activation, so returning from another window puts the focus back on About and turns
// the links green, even if a link was still light blue.
void OpstartForm::Form_Activate()
{
    auto& c = ui();
    c.AboutCommand->setFocus();
    applyMultipleCursors(window(), {c.RoRCommand, c.FullTechTreeC, c.HotKeys, c.ScoreSystem, c.CivilizationChooser,
                                    c.Strategy, c.CheatDatabase, c.Tips, c.RandomSets, c.BugCommand, c.ExitCommand,
                                    c.InfoOnCommand});
    // About is not in the list above. With multiple cursors on, it keeps the cursor it has, which
    // other windows read through the source set in Form_Load; with them off, it gets the arrow,
    // and so do its readers.
    if (!multipleCursors())
        c.AboutCommand->setCursor(Qt::ArrowCursor);
    for (Label* link : {c.Label1, c.Label2, c.Label3})
        setForeColor(link, Green);
}

void OpstartForm::Form_QueryUnload(bool& cancel)
{
    // Closing the main screen ends the program at once.
    cancel = true;
    endProgram();
}

// ------------------------------------------------------------ reading pane

void OpstartForm::setStoryText(const QString& text)
{
    ui().StoryText->setText(text);
}

void OpstartForm::appendStoryText(const QString& text)
{
    ui().StoryText->appendText(text);
}

QString OpstartForm::storyText()
{
    return ui().StoryText->text();
}

// ----------------------------------------------------------------- buttons

void OpstartForm::AboutCommand_Click()
{
    // This replaces whatever the pane held, including a list of quotes; the Quotes list itself is
    // untouched.
    setStoryText(aboutGameText());
    form<frmAbout>().Show();
}

void OpstartForm::RoRCommand_Click()
{
    form<RoRForm>().Show();
}

void OpstartForm::FullTechTreeC_Click()
{
    ::FullTechTreeC_Click(ui().MEFullTechTree);
}

void OpstartForm::HotKeys_Click()
{
    form<HotkeysForm>().Show();
}

void OpstartForm::ScoreSystem_Click()
{
    form<ScoreForm>().Show();
}

void OpstartForm::CivilizationChooser_Click()
{
    form<HoofdForm>().Show();
}

void OpstartForm::Strategy_Click()
{
    StrategyForm& strategy = form<StrategyForm>();
    strategy.Show();
    // Set after Show, so that a window the player had minimised comes back at its normal size.
    strategy.setWindowState(WindowState::Normal);
}

void OpstartForm::CheatDatabase_Click()
{
    // popup returns at once, unlike exec, so nothing is chosen yet when this handler ends; the
    // choice arrives later through AoECheats_Click or RoRCheats_Click. It expects screen
    // coordinates, which QCursor::pos gives.
    ui().EMCheats->popup(QCursor::pos());
}

void OpstartForm::Tips_Click()
{
    ui().METips->popup(QCursor::pos());
}

void OpstartForm::RandomSets_Click()
{
    form<RandomSetsForm>().Show();
}

void OpstartForm::BugCommand_Click()
{
    form<BugsForm>().Show();
}

void OpstartForm::InfoOnCommand_Click()
{
    ui().MEInfoOn->popup(QCursor::pos());
}

void OpstartForm::ExitCommand_Click()
{
    endProgram();
}

void OpstartForm::AoECheats_Click()
{
    CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
    cheats.setCaption(QStringLiteral("AoE Cheats"));
    cheats.Show();
}

void OpstartForm::RoRCheats_Click()
{
    // ShowRoRCheats leaves its errors to the caller, so this menu entry reports them itself.
    try {
        ShowRoRCheats();
    } catch (const RuntimeError& e) {
        reportFileError(e);
    }
}

void OpstartForm::AoETips_Click()
{
    // Both tips entries use the same form type and differ here only in the caption, which is set
    // before the window is shown.
    TipsForm& tips = form<TipsForm>();
    tips.setCaption(QStringLiteral("AoE Tips"));
    tips.Show();
}

void OpstartForm::RoRTips_Click()
{
    TipsForm& tips = form<TipsForm>();
    tips.setCaption(QStringLiteral("RoR Tips"));
    tips.Show();
}

void OpstartForm::ShowRoRCheats()
{
    CheatDatabaseForm& cheats = form<CheatDatabaseForm>();
    // The window is shown first, so it is already open if the expansion step throws.
    cheats.Show();
    cheats.showExpansionCheats();
}

// ------------------------------------------------------------- quote links

void OpstartForm::hoverLink(Label* link)
{
    // ui() needs existing controls, and a mouse move can ask for an update when there are none.
    if (!hasControls())
        return;
    auto& c = ui();
    // Only a link whose state differs is touched, which spares needless updates on every mouse
    // move. Going from Label1 to Label2, the first is switched off, the second on, and Label3 is
    // left alone. A null link matches none, so it clears them all.
    for (Label* l : {c.Label1, c.Label2, c.Label3})
        if (l->underline() != (l == link))
            l->setUnderline(l == link);
}

void OpstartForm::allQuotesIntoPane()
{
    // Viewing and printing share this step; the print handler then takes the file's text from the
    // pane.
    setStoryText(allQuotesText(Quotes));
}

void OpstartForm::Label3_Click()
{
    auto& c = ui();
    c.Label3->setUnderline(false);
    setForeColor(c.Label3, DarkRed);
    setStoryText(randomQuote(Quotes, rng()));
    setForeColor(c.Label3, LightBlue);
    // Starting a running timer begins its 500 ms again: a second click 300 ms after the first puts
    // the return to green at 800 ms.
    c.Timer1->start();
}

void OpstartForm::Label1_Click()
{
    auto& c = ui();
    c.Label1->setUnderline(false);
    setForeColor(c.Label1, DarkRed);
    allQuotesIntoPane();
    setForeColor(c.Label1, LightBlue);
    c.Timer1->start();
}

void OpstartForm::Label2_Click()
{
    auto& c = ui();
    c.Label2->setUnderline(false);
    setForeColor(c.Label2, DarkRed);
    allQuotesIntoPane();
    try {
        // The file is written before the closing sentence is appended, so that sentence appears in
        // the pane but not in the file. If the write throws, the append is skipped and the pane
        // makes no claim of success.
        writeFileBytes(pathIn(programFolder(), kQuotesFileName), quotesFileBytes(storyText()));
        appendStoryText(QStringLiteral("\r\n\r\n") + kQuotesPrintedSentence);
    } catch (const RuntimeError& e) {
        // The pane keeps the list; the links stay usable.
        c.Timer1->stop();
        // The timer may still be running from an earlier click. It is stopped before the report
        // and started again below, so the colour change ends the same way after a failure as after
        // a success.
        reportFileError(e);
    }
    setForeColor(c.Label2, LightBlue);
    c.Timer1->start();
}

void OpstartForm::Timer1_Timer()
{
    auto& c = ui();
    // All three links are reset, not just the clicked one, because one timer serves them all.
    for (Label* link : {c.Label1, c.Label2, c.Label3})
        setForeColor(link, Green);
    c.Timer1->stop();
}

// ------------------------------------------------------- what others use

void registerMainScreen()
{
    // Both functions look the form up when they are called and capture nothing, so registering
    // does not itself touch the form.
    setMainScreenProvider({.form = []() -> Form& { return form<OpstartForm>(); },
                           .setStoryText = [](const QString& text) { form<OpstartForm>().setStoryText(text); }});
}

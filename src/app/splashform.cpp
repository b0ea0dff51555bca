/*
 * Loads the program's windows one at a time from timer ticks, so that the status text can change
 * between loads. LoadStep is the index into kSteps: a tick runs the step it points at and then
 * advances it, and the last step closes the splash and shows the main screen. Errors decide
 * whether a step is skipped, retried or given up, with attempts_ counting the failures of the
 * current step only.
 */
#include "splashform.h"

#include "aboutform.h"
#include "opstartform.h"
#include "scoreform.h"

#include "chooser/civform.h"
#include "chooser/hoofdform.h"
#include "quickref/bugsform.h"
#include "quickref/cheatdatabaseform.h"
#include "quickref/hotkeysform.h"
#include "quickref/randomsetsform.h"
#include "quickref/rorform.h"
#include "reference/fulltechtree.h"
#include "reference/infoform.h"
#include "strategy/strategyform.h"

#include "core/errors.h"
#include "runtime/art.h"
#include "runtime/msgbox.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <array>

using namespace tw;

namespace {

struct Step {
    const char* status;
    void (*load)();
};

template <class F>
void preload()
{
    form<F>().Load();
}

// The index is the value of LoadStep, and kLastStep fixes the size: a row too many does not
// compile, and a row too few leaves a null one at the end. Between the first and last rows, a null
// load means that the step only shows its text.
const std::array<Step, frmSplash::kLastStep + 1> kSteps = {{
    {"", nullptr},
    {"Loading frmAbout...", &preload<frmAbout>},
    {"Loading RoR Window...", &preload<RoRForm>},
    {"Loading Full Tech Tree 1/4...", &preload<FullTechTree>},
    {"Loading Full Tech Tree 2/4...", &preload<FullTechTree2>},
    {"Loading Full Tech Tree 3/4...", &preload<FullTechTree3>},
    {"Loading Full Tech Tree 4/4...", &preload<FullTechTree4>},
    {"Loading Hotkeys...", &preload<HotkeysForm>},
    {"Loading Score System...", &preload<ScoreForm>},
    {"Loading Civilization Chooser...", &preload<HoofdForm>},
    {"Loading Civilization Window...", &preload<CivForm>},
    {"Loading Strategies...", &preload<StrategyForm>},
    {"Loading Cheat Codes...", &preload<CheatDatabaseForm>},
    {"Loading Tips...", nullptr},
    {"Loading Random Settings Window...", &preload<RandomSetsForm>},
    {"Loading AoE Bugs...", &preload<BugsForm>},
    {"Loading Information Window...", &preload<InfoForm>},
    {"Loading Main Screen Window...", &preload<OpstartForm>},
    {"Starting Program...", nullptr},
    {"", nullptr},
}};

} // namespace

frmSplash::frmSplash()
    : FormOf(FormStyle{.border = BorderStyle::None,
                       .controlBox = false,
                       .showInTaskbar = false,
                       .clientWidth = 9570,
                       .clientHeight = 7170})
{
}

QString frmSplash::statusText(int step)
{
    if (step < 0 || step > kLastStep)
        return {};
    return QString::fromLatin1(kSteps[std::size_t(step)].status);
}

void frmSplash::createControls(SplashControls& c, FormWindow* w)
{
    w->setPicture(artPicture(QStringLiteral("background/splash"), twipsSize(9570, 7170)));
    c.Image3 = new ImageBox(w, true);
    place(c.Image3, 4560, 120, 2655, 630);
    c.Image3->setPicture(artPicture(QStringLiteral("splash/image3"), twipsSize(2655, 630)));
    c.Image2 = new ImageBox(w, true);
    place(c.Image2, 5880, 720, 1200, 555);
    c.Image2->setPicture(artPicture(QStringLiteral("splash/image2"), twipsSize(1200, 555)));
    c.Image1 = new ImageBox(w, true);
    place(c.Image1, 7560, 120, 780, 540);
    c.Image1->setPicture(artPicture(QStringLiteral("splash/image1"), twipsSize(780, 540)));
    c.Line1 = new LineControl(w, 7560, 720, 8400, 0, paletteColor(LightRed), 2);
    c.Line2 = new LineControl(w, 7320, 120, 8640, 720, paletteColor(LightRed), 2);

    c.Status = new Label(w, QStringLiteral("Loading different forms..."));
    place(c.Status, 7485, 6840, 2010, 225);
    c.Status->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setForeColor(c.Status, White);
    c.Status->setAutoSize(true);
    // Sized to its text, right-aligned: the right edge stays where it was designed.
    c.Status->move(px(7485 + 2010) - c.Status->width(), px(6840));

    c.Timer1 = new QTimer(w);
    c.Timer1->setInterval(500);
    // w is the context object, so the connection ends with the window. Exceptions that
    // Timer1_Timer does not catch itself arrive in safely.
    QObject::connect(c.Timer1, &QTimer::timeout, w, [this] { safely([this] { Timer1_Timer(); }); });
    c.Timer1->start();
}

void frmSplash::Form_Load()
{
    LoadStep = 0;
    attempts_ = 0;
}

void frmSplash::loadStepWindow(int step)
{
    if (step < 0 || step > kLastStep)
        return;
    // Checked before the table, so it also receives the steps that have no load.
    if (stepLoader) {
        stepLoader(step);
        return;
    }
    if (auto load = kSteps[std::size_t(step)].load)
        load();
}

void frmSplash::Timer1_Timer()
{
    try {
        auto& c = ui();
        // Step 0 matches neither branch: the first tick leaves the initial text and only advances.
        // Step 1 therefore runs at the second tick, about 1 s after the start, and step 19 at the
        // 20th, about 10 s plus the loading time.
        if (LoadStep >= 1 && LoadStep < kLastStep) {
            c.Status->setCaption(statusText(LoadStep));
            // The new text changes the width, so the left edge is worked out again from the fixed
            // right edge at 9495 twips.
            c.Status->move(px(7485 + 2010) - c.Status->width(), px(6840));
            loadStepWindow(LoadStep);
        } else if (LoadStep >= kLastStep) {
            // Stopped first, so that no further tick arrives while the main screen opens.
            c.Timer1->stop();
            Unload();
            OpstartForm& main = form<OpstartForm>();
            main.setWindowState(WindowState::Normal);
            main.setEnabled(true);
            main.Show();
        }
        ++LoadStep;
        attempts_ = 0;
    } catch (const RuntimeError& e) {
        if (e.isMissingFileOrPath()) {
            // A window that cannot find its file is skipped without a message.
            ++LoadStep;
            attempts_ = 0;
            return;
        }
        // No boxes stacked under a running timer: stop it while the box is open.
        const bool running = isLoaded() && ui().Timer1->isActive();
        // An error from opening the main screen arrives after Unload, so the timer is touched only
        // while the form is loaded.
        if (isLoaded())
            ui().Timer1->stop();
        msgBox(kUnexpectedError);
        // With kMaxAttempts at 3, the first two failures leave LoadStep alone and the next tick
        // tries again; the third moves on.
        if (++attempts_ >= kMaxAttempts) {
            ++LoadStep;
            attempts_ = 0;
        }
        if (running && isLoaded())
            ui().Timer1->start();
    }
}

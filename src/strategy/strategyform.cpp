/*
 * Runs the strategy window: an option button fills its category's title list, a title either
 * enables the show button or fills the chapter list, and choosing a chapter enables the button.
 * The dispatch then reads title and chapter back from the controls through WindowHost, which also
 * carries out what the tables ask for, so the controls are the only record of the choice. Once the
 * dispatch succeeds, this window is minimized and the main screen restored; an error leaves both
 * as they are.
 */
#include "strategyform.h"

#include "showarticle.h"

#include "core/strategycatalogue.h"
#include "core/strategylists.h"
#include "quickref/hotkeysform.h"
#include "runtime/cursors.h"
#include "runtime/mainscreen.h"
#include "runtime/msgbox.h"
#include "runtime/twips.h"

using namespace tw;

namespace {

// What the dispatch reads and writes through the window.
class WindowHost : public DispatchHost {
public:
    explicit WindowHost(StrategyFormControls& c) : c_(c) {}
    QString titleText(int list) override { return comboText(c_.KeuzeStrategy(list)); }
    QString chapterText() override { return comboText(c_.WalkThrough); }
    void showArticle(const StrategyArticle& article, bool ownPictureHandler) override
    {
        // With Reported, a picture failure is dealt with inside the article call; with Raised, it
        // leaves here as an exception for the code that dispatched.
        ShowStrategyArticle(article, ownPictureHandler ? PictureErrors::Reported : PictureErrors::Raised);
    }
    void showWindow(const QString& name) override
    {
        // Any other window name is ignored without an error.
        if (name == u"HotkeysForm")
            form<HotkeysForm>().Show();
    }
    void reportError(const RuntimeError& error) override { reportFileError(error); }

private:
    StrategyFormControls& c_;
};

// The rows of the frame, by category: the y of the option button and the list.
int rowTop(int category)
{
    // Categories are numbered differently from their rows, so the row is searched for: the first
    // row gives 240, the second 600, the seventh 240 + 360 * 6 = 2400.
    const auto& order = categoryScreenOrder();
    for (int row = 0; row < kCategoryCount; ++row)
        if (order[std::size_t(row)] == category)
            return 240 + 360 * row;
    return 240;
}

} // namespace

StrategyForm::StrategyForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Different Strategys"),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = 5010,
                       .clientHeight = 3945,
                       .opening = {.at = OpeningAt::Activate, .mainScreenPicture = true, .cursorRule = true}})
{
}

QStringList StrategyForm::routineNames()
{
    QStringList names;
// The routine list expands to one append per name, so a routine added there appears here without
// further edits.
#define TW_STRATEGY_ROUTINE_NAME(name) names << QStringLiteral(#name);
    TW_STRATEGY_ROUTINES(TW_STRATEGY_ROUTINE_NAME)
#undef TW_STRATEGY_ROUTINE_NAME
    names.sort();
    return names;
}

void StrategyForm::createControls(StrategyFormControls& c, FormWindow* w)
{
    c.StrategyFrame = new Frame(w);
    // Places are in twips, 15 to the pixel: this frame lands at 8, 8 and measures 217 by 193
    // pixels.
    place(c.StrategyFrame, 120, 120, 3255, 2895);
    c.StrategyFrame->setCursor(Qt::ArrowCursor);
    for (int i = 0; i < kCategoryCount; ++i) {
        auto* option = new OptionButton(c.StrategyFrame);
        place(option, 120, rowTop(i), 255, 255);
        option->setToolTip(categoryTooltip(i));
        option->setCursor(Qt::ArrowCursor);
        // The index is captured by value because the handler outlives the loop.
        option->hooks.onClick = [this, i] { Option1_Click(i); };
        c.Option1.set(i, option);

        auto* list = new ComboBox(c.StrategyFrame);
        place(list, 480, rowTop(i), 2655, 345);
        list->setToolTip(categoryTooltip(i));
        list->setCursor(Qt::ArrowCursor);
        list->setEnabled(false);
        // The activated signal comes only from a choice by the user, so clearing and filling the
        // lists in code does not run the handler.
        QObject::connect(list, &QComboBox::activated, list, [this, i](int) { safely([this, i] { KeuzeStrategy_Click(i); }); });
        c.KeuzeStrategy.set(i, list);
    }

    c.Frame1 = new Frame(w);
    place(c.Frame1, 120, 3120, 3255, 735);
    c.WalkThrough = new ComboBox(c.Frame1);
    place(c.WalkThrough, 120, 240, 3015, 345);
    c.WalkThrough->setCursor(Qt::ArrowCursor);
    c.WalkThrough->setEnabled(false);
    QObject::connect(c.WalkThrough, &QComboBox::activated, c.WalkThrough,
                     [this](int) { safely([this] { WalkThrough_Click(); }); });

    c.ShowCommand = commandButton(w, QStringLiteral("&Show Strategy"), 3480, 360, 1455, 495,
                                  [this] { ShowCommand_Click(); });
    c.ShowCommand->setCursor(buttonCursor());
    c.ShowCommand->setEnabled(false);
    c.ShowCommand->setDefault(true);
    w->setDefaultButton(c.ShowCommand);

    c.Command2 = commandButton(w, QStringLiteral("&Go Back"), 3480, 960, 1455, 495, [this] { Command2_Click(); });
    c.Command2->setCursor(buttonCursor());
    w->setCancelButton(c.Command2);

    // Tab order: the buttons, the title lists and the option buttons from top
    // to bottom, the chapter list.
    std::vector<QWidget*> chain = {c.ShowCommand, c.Command2};
    // The control arrays are indexed by category; going through the screen order makes the Tab key
    // follow the rows as they are seen.
    for (int category : categoryScreenOrder())
        chain.push_back(c.KeuzeStrategy(category));
    for (int category : categoryScreenOrder())
        chain.push_back(c.Option1(category));
    chain.push_back(c.WalkThrough);
    // Qt links two widgets per call, so the chain is built pair by pair from front to back.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void StrategyForm::Form_Load()
{
    // The first control of the tab order that can take the focus.
    ui().Command2->setFocus();
}

std::vector<QWidget*> StrategyForm::cursorControls()
{
    return {ui().ShowCommand, ui().Command2};
}

void StrategyForm::Option1_Click(int index)
{
    auto& c = ui();
    c.ShowCommand->setEnabled(false);
    c.WalkThrough->setEnabled(false);
    for (int i = 0; i < kCategoryCount; ++i) {
        c.KeuzeStrategy(i)->setEnabled(false);
        // Emptied as well as disabled, so a title from an earlier category cannot linger in a
        // list.
        c.KeuzeStrategy(i)->clear();
    }
    QComboBox* list = c.KeuzeStrategy(index);
    list->setEnabled(true);
    c.WalkThrough->clear();
    for (const QString& title : CategoryTitles(index)) {
        // Only categories marked as sorted are put in order; the others keep the order of the
        // catalogue.
        if (categorySorted(index))
            addItemSorted(list, title);
        else
            list->addItem(title);
    }
    // Qt selects the first item added to an empty combo box; -1 takes that back, so the user has
    // to choose a title.
    list->setCurrentIndex(-1);
}

void StrategyForm::fillChapters(const QStringList& chapters)
{
    QComboBox* list = ui().WalkThrough;
    list->setEnabled(true);
    list->clear();
    list->addItems(chapters);
    // As with the titles, no chapter is chosen until the user picks one.
    list->setCurrentIndex(-1);
}

void StrategyForm::KeuzeStrategy_Click(int index)
{
    auto& c = ui();
    const QString title = comboText(c.KeuzeStrategy(index));
    // For a title that is one article: there is no chapter to wait for, so it can be shown at
    // once.
    auto singleTitle = [&c] {
        c.WalkThrough->setEnabled(false);
        c.WalkThrough->clear();
        c.ShowCommand->setEnabled(true);
    };
    switch (index) {
    case CategoryWalkthroughs:
        // Enabled and emptied before the search, so a title that matches no campaign leaves an
        // empty chapter list.
        c.WalkThrough->setEnabled(true);
        c.WalkThrough->clear();
        for (const QString& campaign : walkthroughTestOrder())
            if (title == campaign) {
                fillChapters(ChapterTitles(campaign));
                break;
            }
        break;
    case CategoryRandomMap:
    case CategoryBeginner: {
        // Each of these two categories has one title in several parts: "Crappy Bronze" among the
        // random map titles fills the chapter list, any other title there is a single article.
        const QString multiPart = index == CategoryRandomMap ? QStringLiteral("Crappy Bronze") : QStringLiteral("The Art of War");
        if (title == multiPart)
            fillChapters(ChapterTitles(multiPart));
        else
            singleTitle();
        break;
    }
    case CategoryCivilizations:
        for (const QString& civilization : civilizationTestOrder())
            if (title == civilization) {
                fillChapters(CivilizationChapters(civilization));
                break;
            }
        break;
    default:
        singleTitle();
        break;
    }
}

void StrategyForm::WalkThrough_Click()
{
    ui().ShowCommand->setEnabled(true);
}

void StrategyForm::runRoutine(const QString& name)
{
    WindowHost host(ui());
    // The tw:: is needed: unqualified, the name finds this member function, which hides the free
    // one.
    tw::runRoutine(strategyData(), name, host);
}

void StrategyForm::ShowCommand_Click()
{
    auto& c = ui();
    try {
        // The host refers to the live controls and lasts for this call only, so the dispatch sees
        // the choice as it stands now.
        WindowHost host(c);
        const StrategyData& data = strategyData();
        for (int block = 0; block < kCategoryCount; ++block)
            if (c.Option1(block)->isEnabled())
                runDispatcher(data, showStrategyBlocks()[std::size_t(block)], host);
    } catch (const RuntimeError& e) {
        reportFileError(e);
        return;
    } catch (const std::exception&) {
        reportUnexpectedError();
        return;
    }
    // Reached only when no exception came out of the dispatch; both handlers return first, which
    // keeps the window open for another choice.
    setWindowState(WindowState::Minimized);
    mainScreen().setWindowState(WindowState::Normal);
}

void StrategyForm::Command2_Click()
{
    Unload();
}

void StrategyForm::Form_Unload()
{
    // Done on unloading rather than in Command2_Click, so it does not depend on that button being
    // the way out.
    mainScreen().setWindowState(WindowState::Normal);
}

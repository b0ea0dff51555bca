#pragma once
// The strategy window "Different Strategys": a category, a title and, for a
// title in several parts, a chapter; "Show Strategy" hands the choice to the
// dispatch tables of articles/, which write one article into the reading pane.
#include "strategyroutines.h"

#include "runtime/controls.h"
#include "runtime/form.h"

#include <QComboBox>
#include <QStringList>

struct StrategyFormControls {
    tw::Frame* StrategyFrame = nullptr;
    tw::ControlArray<tw::OptionButton> Option1;  // 0 to 6, one per category
    tw::ControlArray<tw::ComboBox> KeuzeStrategy;  // the title lists, by category
    tw::Frame* Frame1 = nullptr;
    tw::ComboBox* WalkThrough = nullptr;  // the chapter list
    tw::CommandButton* ShowCommand = nullptr;
    tw::CommandButton* Command2 = nullptr;
};

class StrategyForm : public tw::FormOf<StrategyFormControls> {
public:
    StrategyForm();

    void Option1_Click(int index);
    void KeuzeStrategy_Click(int index);
    void WalkThrough_Click();
    void ShowCommand_Click();
    void Command2_Click();

    // The routines that write an article or dispatch on a list.
#define TW_STRATEGY_ROUTINE_MEMBER(name) \
    void name() { runRoutine(QStringLiteral(#name)); }
    TW_STRATEGY_ROUTINES(TW_STRATEGY_ROUTINE_MEMBER)
#undef TW_STRATEGY_ROUTINE_MEMBER

    // The names of those routines, sorted.
    static QStringList routineNames();

protected:
    void createControls(StrategyFormControls& c, tw::FormWindow* w) override;
    void Form_Load() override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Unload() override;

private:
    void runRoutine(const QString& name);
    void fillChapters(const QStringList& chapters);
};

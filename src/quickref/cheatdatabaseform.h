#pragma once
// The cheat window: the cheat codes of the game or of its expansion, one at a
// time on a scroll bar, with the picture of a special unit beside it. The
// caption, set by the opener, chooses the table.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QScrollBar>

struct CheatDatabaseFormControls {
    tw::Label* InstructionsLabel = nullptr;
    tw::Label* NoLabel = nullptr;   // "Cheat :"
    tw::Label* NoLabel1 = nullptr;  // "Result Of Cheat :"
    tw::ControlArray<tw::Label> CheatLabel;  // 0 the cheat, 1 its result
    tw::ControlArray<tw::LineControl> Lijn;
    QScrollBar* Scroller = nullptr;
};

class CheatDatabaseForm : public tw::FormOf<CheatDatabaseFormControls> {
public:
    CheatDatabaseForm();

    // The scroll bar's value changed (by the player or the program): shows
    // that row of the caption's table and its picture beside the window.
    void Scroller_Change();

    // What the openers of the expansion's cheats do after showing the window:
    // the caption, and the first row with its picture beside the window
    // before any change of the scroll bar. A failing picture throws its
    // run-time error; the steps before it stay done.
    void showExpansionCheats();

protected:
    void createControls(CheatDatabaseFormControls& c, tw::FormWindow* w) override;
    void Form_Unload() override;

private:
    // Loads the picture window with a cheat picture and shows it beside this
    // window, sized to the picture.
    void showPictureBeside(const QString& file);
};

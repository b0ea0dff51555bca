#pragma once
// The hotkeys window: the game's keyboard shortcuts one at a time, the key on
// the left and what it does on the right, chosen with a scroll bar.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QScrollBar>

#include <vector>

struct HotkeysFormControls {
    tw::ControlArray<tw::Label> Label2;     // the column headings "Press:" and "To:"
    tw::ControlArray<tw::Label> CheatLabel; // 0 the key, 1 the action
    tw::LineControl* Line1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
};

class HotkeysForm : public tw::FormOf<HotkeysFormControls> {
public:
    HotkeysForm();

    struct Hotkey {
        QString key;
        QString action;
    };
    // The rows of the scroll bar, row 1 first.
    static const std::vector<Hotkey>& table();

    void HScroll1_Change();

protected:
    void createControls(HotkeysFormControls& c, tw::FormWindow* w) override;
};

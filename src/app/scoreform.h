#pragma once
// The Score window: the game's score system in five tabs.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QTabWidget>

#include <vector>

struct ScoreFormControls {
    QTabWidget* SSTab1 = nullptr;
    // Per tab, the labels of its rows: the scored items and their points
    // (a points label may hold a second line under it).
    std::vector<std::vector<tw::Label*>> itemLabels;
    std::vector<std::vector<tw::Label*>> pointLabels;
    std::vector<std::vector<tw::Label*>> noteLabels;  // nullptr where a row has no second line
};

class ScoreForm : public tw::FormOf<ScoreFormControls> {
public:
    ScoreForm();

protected:
    void createControls(ScoreFormControls& c, tw::FormWindow* w) override;
};

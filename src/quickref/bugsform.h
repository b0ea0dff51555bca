#pragma once
// The known-bugs window: eleven known bugs and exploits of the game and its
// expansion; clicking a title shows its article.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QListWidget>

struct BugsFormControls {
    QListWidget* LijstBugs = nullptr;  // sorted
    tw::TextBox* InfoBugs = nullptr;
};

class BugsForm : public tw::FormOf<BugsFormControls> {
public:
    BugsForm();

    // The clicked title's article replaces the text; another text changes
    // nothing.
    void LijstBugs_Click();

protected:
    void createControls(BugsFormControls& c, tw::FormWindow* w) override;
};

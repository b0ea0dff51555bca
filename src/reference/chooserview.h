#pragma once
// The Civilization Chooser as the information window sees it: the
// civilization options and the has-item box it reads, the box it clears and
// the window it gives back when it closes. The Chooser registers itself.
#include "core/civcontext.h"

#include <functional>

class ChooserView {
public:
    virtual ~ChooserView() = default;
    // The options' values and captions and the has-item box (loads the
    // Chooser hidden when needed).
    virtual void readCivilizations(tw::info::NaamCivInputs& in) = 0;
    virtual void untickHasItem() = 0;
    // A loaded Chooser takes input again.
    virtual void enableIfLoaded() = 0;
};

void setChooserView(std::function<ChooserView&()> provider);
ChooserView& chooserView();

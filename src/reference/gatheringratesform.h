#pragma once
// The gathering-speed window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct GatheringRatesFormControls {
    tw::Label* Notice = nullptr;
};

class GatheringRatesForm : public tw::FormOf<GatheringRatesFormControls> {
public:
    GatheringRatesForm();

protected:
    void createControls(GatheringRatesFormControls& c, tw::FormWindow* w) override;
};

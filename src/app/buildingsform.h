#pragma once
// The shared picture window: one image, sized and placed by each caller.
#include "runtime/controls.h"
#include "runtime/form.h"

struct BuildingsControls {
    tw::ImageBox* MyImage = nullptr;
};

class Buildings : public tw::FormOf<BuildingsControls> {
public:
    Buildings();

protected:
    void createControls(BuildingsControls& c, tw::FormWindow* w) override;
};

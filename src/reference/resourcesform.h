#pragma once
// The resource-article window. Stands in with its caption and closing rule until the window is built.
#include "runtime/controls.h"
#include "runtime/form.h"

struct ResourcesFormControls {
    tw::Label* Notice = nullptr;
};

class ResourcesForm : public tw::FormOf<ResourcesFormControls> {
public:
    ResourcesForm();

protected:
    void createControls(ResourcesFormControls& c, tw::FormWindow* w) override;
};

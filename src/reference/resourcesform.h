#pragma once
// The resource-article window: a short article on gathering food, wood, gold
// or stone. Its caption names the article; the gathering-speed window sets
// it, clears the built flag Option1 and shows the window, whose activation
// then writes the article. The food article also shows its table of
// food-gathering methods in the picture window.
#include "runtime/controls.h"
#include "runtime/form.h"

struct ResourcesFormControls {
    tw::TextBox* MNN = nullptr;
    tw::OptionButton* Option1 = nullptr;  // hidden: true once the article is written
};

class ResourcesForm : public tw::FormOf<ResourcesFormControls> {
public:
    ResourcesForm();

protected:
    void createControls(ResourcesFormControls& c, tw::FormWindow* w) override;
    void Form_Activate() override;

private:
    void writeArticle();
};

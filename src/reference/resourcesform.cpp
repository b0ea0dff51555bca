#include "resourcesform.h"

#include "app/opstartform.h"
#include "runtime/twips.h"

using namespace tw;

ResourcesForm::ResourcesForm()
    : FormOf(FormStyle{.caption = QStringLiteral("Resources"), .border = BorderStyle::FixedToolWindow, .showInTaskbar = false, .clientWidth = 6000, .clientHeight = 5000})
{
}

void ResourcesForm::createControls(ResourcesFormControls& c, FormWindow* w)
{
    c.Notice = new Label(w, QStringLiteral("This window is being built."));
    place(c.Notice, 240, 240, 4000, 300);
}

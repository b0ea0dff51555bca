/*
 * Keeps one registered function and calls it anew for each chooserView(); setChooserView() must
 * come first, or qFatal ends the program.
 */
#include "chooserview.h"

#include <QtGlobal>

namespace {

std::function<ChooserView&()>& provider()
{
    static std::function<ChooserView&()> p;
    return p;
}

} // namespace

void setChooserView(std::function<ChooserView&()> p)
{
    provider() = std::move(p);
}

ChooserView& chooserView()
{
    if (!provider())
        qFatal("No Civilization Chooser is registered");
    return provider()();
}

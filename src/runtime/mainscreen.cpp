/*
 * Forwards requests for the main screen to one stored provider, so callers need not know the
 * window's class; the provider must be set before the first use.
 */
#include "mainscreen.h"

#include <QtGlobal>

namespace tw {

namespace {

MainScreenProvider& provider()
{
    static MainScreenProvider p;
    return p;
}

// Both callbacks must be set even if only one is needed; otherwise qFatal ends the program.
const MainScreenProvider& registered()
{
    if (!provider().form || !provider().setStoryText)
        qFatal("No main screen is registered");
    return provider();
}

} // namespace

void setMainScreenProvider(MainScreenProvider p)
{
    provider() = std::move(p);
}

Form& mainScreen()
{
    return registered().form();
}

bool mainScreenVisible()
{
    return mainScreen().visible();
}

QPixmap mainScreenPicture()
{
    return mainScreen().picture();
}

void setMainScreenStory(const QString& text)
{
    registered().setStoryText(text);
}

bool endProgramIfMainScreenHidden()
{
    if (mainScreenVisible())
        return false;
    endProgram();
    return true;
}

} // namespace tw

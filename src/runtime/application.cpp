/*
 * Chooses the Qt platform, which only counts before QApplication is constructed, then sets style
 * and quitting afterwards.
 */
#include "application.h"

#include "style.h"

namespace tw {

void preferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void setUpApplication(QApplication& app)
{
    QApplication::setStyle(new ProgramStyle);
    app.setQuitOnLastWindowClosed(false);
}

} // namespace tw

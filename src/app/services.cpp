/*
 * Runs both window registrations, main screen first, then chooser view.
 */
#include "services.h"

#include "opstartform.h"

#include "chooser/hoofdform.h"

void registerWindowServices()
{
    registerMainScreen();
    registerChooserView();
}

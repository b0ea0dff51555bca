#include "infoonmenu.h"

void buildInfoOnMenu(QMenu* menu)
{
    for (const char* group : {"Age", "Building", "Cheat", "Hero", "Technology", "Unit"})
        menu->addMenu(QString::fromLatin1(group));
}

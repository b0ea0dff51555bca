#include "fulltechtreemenu.h"

#include "fulltechtree.h"

#include <QCursor>

using namespace tw;

void buildFullTechTreeMenu(QMenu* menu)
{
    QAction* gaia = menu->addAction(QStringLiteral("Gaia"));
    QObject::connect(gaia, &QAction::triggered, [] { form<FullTechTree>().Show(); });
}

void FullTechTreeC_Click(QMenu* menu)
{
    menu->popup(QCursor::pos());
}

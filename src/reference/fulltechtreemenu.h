#pragma once
// The main screen's "Full Tech Tree" button and its civilization menu.
#include <QMenu>

// Fills the popup menu MEFullTechTree with "Gaia" and the sixteen civilizations.
void buildFullTechTreeMenu(QMenu* menu);
// The button: prepares the tree, then pops the menu up at the mouse.
void FullTechTreeC_Click(QMenu* menu);

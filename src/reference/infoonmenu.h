#pragma once
// The main screen's "Information On" menu: a tree of every subject.
#include <QMenu>

// Fills the popup menu MEInfoOn with its six groups and their entries.
void buildInfoOnMenu(QMenu* menu);

#pragma once
// The main screen's "Information On" menu MEInfoOn: six groups ("Age",
// "Building", "Cheat", "Hero", "Technology", "Unit"), the last two with a
// further level, and one entry per subject that calls its show-information
// routine. Built from one table.
#include <QMenu>
#include <QString>

#include <vector>

struct InfoOnEntry {
    const char* group;     // "Unit"
    const char* subgroup;  // "Cavalry", or "" for a group without a second level
    const char* caption;   // shown exactly as written
    const char* member;    // "MEInfoOnUnitCavalryCavalry"; the age array "MEInfoOnAge(0)"
    const char* routine;   // "ShowInfoCavalry"
    const char* key;       // the subject key the routine opens
    void (*open)();
};

// The entries in menu order.
const std::vector<InfoOnEntry>& infoOnEntries();

// Fills the popup menu MEInfoOn with its groups and entries; each entry's
// action is named by its member name and calls its routine when triggered.
void buildInfoOnMenu(QMenu* menu);

// The age array's click step: index 0 to 3 opens that age, any other nothing.
void MEInfoOnAge_Click(int index);

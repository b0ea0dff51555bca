#pragma once
// The show-information routines as data: for each of the 148 subjects its
// routine name, key, family, own layout steps (before and after the caption
// is set), the layout template it ends in and where it is called from; and
// the fourteen layout templates. Steps are operations in the notation of
// subjectrows.h.
#include <QString>
#include <QStringView>

#include <vector>

namespace tw::info {

enum class Layout {
    None,  // the routine shows the window itself
    Building, Technology, MarketTechnology, GovernementCenterTechnology, TempleTechnology,
    StoragePitTechnology, Tower, Archer, Infantry, Ship, Cavalry, CivilianBoat, SiegeWeapon, Age,
};

struct LayoutTemplate {
    Layout layout;
    const char* name;               // "LayoutBuildingInfo"
    std::vector<const char*> steps;
    Layout then;                    // the template it ends in, None: shows the window
};
const LayoutTemplate& layoutTemplate(Layout layout);
const std::vector<LayoutTemplate>& layoutTemplates();
// The steps of a template and of the templates it ends in, in order.
std::vector<const char*> templateSteps(Layout layout);

struct ShowInfoRoutine {
    const char* name;               // "ShowInfoHoplite"
    const char* key;                // "Hoplite", trailing spaces kept
    const char* family;
    std::vector<const char*> before; // own steps before the caption is set
    std::vector<const char*> after;  // own steps after it
    Layout then;
    const char* callers;            // M, A, T1..T4, C, R
};
const std::vector<ShowInfoRoutine>& showInfoRoutines();
const ShowInfoRoutine* routineByKey(QStringView key);

// The steps of a routine in the order they run, the template chain included
// (before-steps, then after-steps, then each template's steps).
std::vector<const char*> layoutSteps(const ShowInfoRoutine& routine);

} // namespace tw::info

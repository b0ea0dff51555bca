#pragma once
// The Civilization Chooser: 64 item boxes in eight groups, the sixteen
// civilizations, Match, Clear, the group menus, item information on a right
// press and the civilization description window on a right press on a
// civilization.
#include "core/civavailability.h"
#include "reference/chooserview.h"
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string>

struct HoofdControls {
    QWidget* Client = nullptr;  // the area below the menu bar
    QMenuBar* MenuBar = nullptr;
    QMenu* MEUnits = nullptr;
    QMenu* MEBuildings = nullptr;
    QMenu* METechnologies = nullptr;
    // Every menu and entry of the group menus by member name.
    std::map<std::string, QMenu*> menus;
    std::map<std::string, QAction*> entries;

    tw::Frame* CivsFrame = nullptr;
    tw::Frame* InfantryFrame = nullptr;
    tw::Frame* ArcherFrame = nullptr;
    tw::Frame* CavalryFrame = nullptr;
    tw::Frame* SiegeFrame = nullptr;
    tw::Frame* BoatFrame = nullptr;
    tw::Frame* BuildingFrame = nullptr;
    tw::Frame* TechnologieFrame = nullptr;
    tw::Frame* RoRFrame = nullptr;

    tw::ControlArray<tw::OptionButton> CivCheck;
    tw::ControlArray<tw::CheckBox> InfantryCheck;
    tw::ControlArray<tw::CheckBox> ArcherCheck;
    tw::ControlArray<tw::CheckBox> CavalryCheck;
    tw::ControlArray<tw::CheckBox> SiegeCheck;
    tw::ControlArray<tw::CheckBox> BoatCheck;
    tw::ControlArray<tw::CheckBox> BuildingCheck;
    tw::ControlArray<tw::CheckBox> TechnologieCheck;
    tw::ControlArray<tw::CheckBox> RoRCheck;

    tw::CommandButton* MatchCommand = nullptr;
    tw::CommandButton* ClearCommand = nullptr;
    tw::CommandButton* ExitCommand = nullptr;
    tw::CheckBox* HebbenCheck = nullptr;

    // The box array of a group, and one box.
    tw::ControlArray<tw::CheckBox>& boxes(tw::ChooserGroup g);
    tw::CheckBox* box(tw::ChooserBox b) { return boxes(b.group)(b.index); }
    tw::CheckBox* boxAt(int position) { return box(tw::chooserBoxAt(position)); }
};

class HoofdForm : public tw::FormOf<HoofdControls>, public ChooserView {
public:
    HoofdForm();

    // What the information window reads and writes of the Chooser.
    void readCivilizations(tw::info::NaamCivInputs& in) override;
    void untickHasItem() override;
    void enableIfLoaded() override;

    void MatchCommand_Click();
    void ClearCommand_Click();
    void ExitCommand_Click();
    void Nociv();
    void CivCheck_Click(int index);
    // Button: 1 left, 2 right, 4 middle.
    void CivCheck_MouseDown(int index, int button, int shift, float x, float y);

    void InfantryCheck_Click(int index);
    void ArcherCheck_Click(int index);
    void CavalryCheck_Click(int index);
    void SiegeCheck_Click(int index);
    void BoatCheck_Click(int index);
    void BuildingCheck_Click(int index);
    void TechnologieCheck_Click(int index);
    void RoRCheck_Click(int index);

    void InfantryCheck_MouseDown(int index, int button, int shift, float x, float y);
    void ArcherCheck_MouseDown(int index, int button, int shift, float x, float y);
    void CavalryCheck_MouseDown(int index, int button, int shift, float x, float y);
    void SiegeCheck_Mousedown(int index, int button, int shift, float x, float y);
    void BoatCheck_MouseDown(int index, int button, int shift, float x, float y);
    void BuildingCheck_MouseDown(int index, int button, int shift, float x, float y);
    void TechnologieCheck_MouseDown(int index, int button, int shift, float x, float y);
    void RoRCheck_MouseDown(int index, int button, int shift, float x, float y);

    // The group menus.
    void MEUnitsInfantrySelectAll_Click();
    void MEUnitsInfantrySelectBarrack_Click();
    void MEUnitsInfantrySelectAcademy_Click();
    void MEUnitsInfantryUnSelectAll_Click();
    void MEUnitsInfantryUnSelectBarrack_Click();
    void MEUnitsInfantryUnSelectAcademy_Click();
    void MEUnitsArchersSelectAll_Click();
    void MEUnitsArchersUnSelectAll_Click();
    void MEUnitsCavalrySelectAll_Click();
    void MEUnitsCavalryUnSelectAll_Click();
    void MEUnitsSiegeWeaponsSelectAll_Click();
    void MEUnitsSiegeWeaponsSelectCatapults_Click();
    void MEUnitsSiegeWeaponsSelectBallistas_Click();
    void MEUnitsSiegeWeaponsUnSelectAll_Click();
    void MEUnitsSiegeWeaponsUnSelectCatapults_Click();
    void MEUnitsSiegeWeaponsUnSelectBallistas_Click();
    void MEUnitsBoatsSelectBoats_Click();
    void MEUnitsBoatsSelectAttackBoats_Click();
    void MEUnitsBoatsSelectOtherBoats_Click();
    void MEUnitsBoatsUnSelectBoats_Click();
    void MEUnitsBoatsUnSelectAttackBoats_Click();
    void MEUnitsBoatsUnSelectOtherBoats_Click();
    void MEUnitsOtherSelectElephants_Click();
    void MEUnitsOtherSelectChariots_Click();
    void MEUnitsOtherSelectHorses_Click();
    void MEUnitsOtherUnSelectElephants_Click();
    void MEUnitsOtherUnSelectChariots_Click();
    void MEUnitsOtherUnSelectHorses_Click();
    void MEUnitsSelectAll_Click();
    void MEUnitsUnSelectAll_Click();
    void MEBuildingsTowers_Click();
    void MEBuildingsUnTowers_Click();
    void METechnologiesStoragePit_Click();
    void METechnologiesUnStoragePit_Click();
    void METechnologiesMarket_Click();
    void METechnologiesUnMarket_Click();
    void METechnologiesGover_Click();
    void METechnologiesUnGover_Click();
    void METechnologiesTemple_Click();
    void METechnologiesUnTemple_Click();

    // Runs the group menu entry with this member name.
    void groupMenuEntry_Click(const char* member);

protected:
    void createControls(HoofdControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void itemBoxChanged(tw::ChooserGroup group, int index);
    void itemBoxMouseDown(tw::ChooserGroup group, int index, int button);
};

// Makes the Chooser the information window's view of it (reference/chooserview.h).
void registerChooserView();

// The code of a mouse button in the mouse-down handlers: 1 left, 2 right, 4 middle, 0 any other.
int mouseButtonCode(Qt::MouseButton button);

#pragma once
// The information window "Information on ...": one subject as one
// civilization sees it. The show-information routines close it, set the
// subject into the caption, apply a layout and show it; every activation
// then fills it from the subject rows (core/subjectrows.h), whose writes
// this window applies to its controls by name. Its controls are built once
// and return to their design state on every opening.
#include "core/civcontext.h"
#include "core/subjectrows.h"
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QAction>
#include <QColor>
#include <QHash>
#include <QMenuBar>

#include <functional>

struct InfoFormControls {
    QWidget* body = nullptr;  // everything below the menu bar
    QMenuBar* menuBar = nullptr;
    QAction* SpeedUnit = nullptr;
    QAction* MEMoreInformationSpecial = nullptr;
    QAction* METijdProduction = nullptr;

    tw::ImageBox* Image1 = nullptr;
    tw::Label* Wood = nullptr;
    tw::Label* Food = nullptr;
    tw::Label* Gold = nullptr;
    tw::Label* Stone = nullptr;
    tw::Label* Age = nullptr;
    tw::Frame* TextFrame = nullptr;
    tw::TextBox* MText = nullptr;
    tw::TextBox* UpgrReq = nullptr;
    tw::Frame* WhatFrame = nullptr;
    tw::Label* ResultOfTechnologie = nullptr;
    tw::Frame* AttackFrame = nullptr;
    tw::Label* AttackSpeed = nullptr;
    tw::ImageBox* Image2 = nullptr;
    tw::PictureBox* Picture1 = nullptr;
    tw::Label* NameCiv = nullptr;
    tw::Label* BuildingLabel = nullptr;
    tw::ImageBox* BuildingPicture = nullptr;
    tw::ImageBox* Image3 = nullptr;
    tw::ControlArray<tw::Label> Health;
    tw::ImageBox* AttackImage = nullptr;
    tw::Label* AttackSkill = nullptr;
    tw::ImageBox* ArmorImage = nullptr;
    tw::Label* Armor = nullptr;
    tw::ImageBox* RangeImage = nullptr;
    tw::Label* Range = nullptr;
    tw::ImageBox* LOSImage = nullptr;
    tw::Label* LOS = nullptr;
    tw::PictureBox* PictureOfTechnologie = nullptr;
    tw::ControlArray<tw::PictureBox> BijPicture;
    tw::PictureBox* StandGroundPic = nullptr;
    tw::PictureBox* AttackGroundPic = nullptr;
    tw::PictureBox* BuildPic = nullptr;
    tw::PictureBox* RepairPic = nullptr;
    tw::PictureBox* HealPic = nullptr;
    tw::PictureBox* ConvertPic = nullptr;
    tw::PictureBox* UnLoadPic = nullptr;
    tw::ImageBox* FoodImage = nullptr;
    tw::ImageBox* Food2Image = nullptr;
    tw::ImageBox* GoldImage = nullptr;
    tw::ImageBox* WoodImage = nullptr;
    tw::ImageBox* StoneImage = nullptr;
    tw::ImageBox* PopImage = nullptr;
    tw::ImageBox* PiercingArmorImage = nullptr;
    tw::ImageBox* ZandloperImage = nullptr;
    tw::CommandButton* ExitCommand = nullptr;

    // Controls by the names the rows write ("Health(1)", "BijPicture(0)"),
    // with their design places in twips (relative to their containers).
    QHash<QString, QWidget*> byName;
    QHash<QString, QRect> designPlace;

    // The page as the layout left it, taken on the first fill of an opening;
    // later fills start from it, so nothing a row wrote for another
    // civilization remains.
    struct Saved {
        QString text;  // a label's caption or a text box's text
        QString toolTip;
        QColor color;
        bool hidden = false;
    };
    QHash<QString, Saved> beforeFill;
    bool filled = false;
};

class InfoForm : public tw::FormOf<InfoFormControls> {
public:
    InfoForm();

    // Form members: they keep their values when the window closes.
    QString ExactSpeed;
    QString ExactSpeed2;
    QString MoreInfLijn;
    std::uint8_t Rangelengte = 3;
    std::uint8_t Shield = 3;
    std::array<bool, tw::info::kTechCount> CivTechFlags{true, true, true, true, true, true, true,
                                                       true, true, true, true, true, true, true};

    // The subject key: the caption after "Information on ".
    QString InfoSubject();
    // The described civilization (NameCiv trimmed) with its counts and flags.
    tw::info::CivContext context();

    // Applies writes to the controls (loads the window hidden when needed).
    // A write to a control the window does not have is a run-time error.
    void applyWrites(const tw::info::Writes& writes);

    // The civilization context. naamCivInputs() is what NaamCiv reads from
    // the tree, the Chooser and NameCiv (loading them hidden when needed).
    tw::info::NaamCivInputs naamCivInputs();
    void NaamCiv();
    void Eigenschappen();

    // The fillers; each runs the row of its table for its key, if any.
    void InfoGebouwen();
    void InfoAges();
    void InfoRoR();
    void InfoTechnologies();
    void SentryTowerLink();
    void GuardTowerLink();
    void BallistaTowerLink();
    void CheatsHeros();

    // Menus, special text, attack rate and the building picture.
    void SnelheidUnits();
    void SpecialEig();
    void AttackSpeedLink();
    void SpeedUnit_Click();
    void MEMoreInformationSpecial_Click();
    void BuildingPicture_Click();

    void ExitCommand_Click();

    // Test seam: runs inside the guarded part of every fill, right after the
    // time menu is reset; a test makes it throw to reach the error handler.
    std::function<void()> fillProbe;

    // The 47 keys of the unit chain, in the order they are compared.
    static const QStringList& unitChainKeys();
    // The 15 building subjects and the 7 wall and tower subjects.
    static bool isBuildingSubject(const QString& key);
    static bool isWallOrTowerSubject(const QString& key);

protected:
    void createControls(InfoFormControls& c, tw::FormWindow* w) override;
    void controlsReturned() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void fill();
    void startFromLayout();
    void runRow(tw::info::RowTable table, const QString& key);
    void syncMenuBar();
    QWidget* control(const QString& name);
    QPixmap pictureSource(const QString& source);
};

#pragma once
// The gathering-speed window: how fast a villager gathers each resource, in
// units per second, beside the information window on the Villager. Hovering
// a rate states it in a sentence at the bottom (pictures and the bottom bar
// leave the sentence, frames and the window clear it); a resource picture
// opens the resource-article window on its resource.
#include "core/gatheringrates.h"
#include "runtime/controls.h"
#include "runtime/form.h"

struct GatheringRatesFormControls {
    tw::Frame* Frame1 = nullptr;  // Wood
    tw::Frame* Frame2 = nullptr;  // Stone
    tw::Frame* Frame3 = nullptr;  // Farm
    tw::Frame* Frame4 = nullptr;  // Berrie
    tw::Frame* Frame5 = nullptr;  // Fish
    tw::Frame* Frame6 = nullptr;  // Hunt
    tw::Frame* Frame7 = nullptr;  // Gold

    tw::Label* WoodLabel = nullptr;
    tw::Label* StoneLabel = nullptr;
    tw::Label* GoldLabel = nullptr;
    tw::Label* BerrieLabel = nullptr;
    tw::Label* HuntLabel = nullptr;
    tw::Label* FishLabel = nullptr;
    tw::Label* FishBoatLabel = nullptr;
    tw::Label* FarmLabel = nullptr;

    tw::ImageBox* Image1 = nullptr;  // berries
    tw::ImageBox* Image2 = nullptr;  // hunt
    tw::ImageBox* Image3 = nullptr;  // fish
    tw::ImageBox* Image4 = nullptr;  // hunt
    tw::ImageBox* Image5 = nullptr;  // hunt
    tw::ImageBox* Image6 = nullptr;  // gold
    tw::ImageBox* Image7 = nullptr;  // hunt
    tw::ImageBox* Image8 = nullptr;  // wood
    tw::ImageBox* Image9 = nullptr;  // stone
    tw::ImageBox* FarmImage = nullptr;

    tw::PictureBox* Picture1 = nullptr;
    tw::Label* ZegLabel = nullptr;

    // The rate label of r, the seven frames, and the ten resource pictures
    // with the article each opens.
    tw::Label* rateLabel(tw::gathering::Rate r) const;
    std::vector<tw::Frame*> frames() const;
    std::vector<std::pair<tw::ImageBox*, QString>> pictures() const;
};

class GatheringRatesForm : public tw::FormOf<GatheringRatesFormControls> {
public:
    GatheringRatesForm();

    // The villager's civilization: "General" for the normal villager, else a
    // civilization's name. Set from the information window's civilization
    // when the window loads.
    QString VillCiv;

    // The mouse handlers.
    void RateLabel_MouseMove(tw::gathering::Rate r);
    void FishBoatLabel_MouseMove();
    void Frame_MouseMove();  // any of the seven frames
    void Form_MouseMove();
    // A resource picture: opens the resource-article window on resource
    // ("Food", "Wood", "Gold" or "Stone").
    void ResourcePicture_Click(const QString& resource);

protected:
    void createControls(GatheringRatesFormControls& c, tw::FormWindow* w) override;
    std::vector<QWidget*> cursorControls() override;
    void Form_Load() override;
    void Form_Unload() override;
};

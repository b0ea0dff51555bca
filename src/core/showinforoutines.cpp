/*
 * Holds the layout work of the show-information routines as two constant tables and flattens it
 * into lists of step texts. A routine row carries its own steps and names the template it ends in;
 * a template may in turn name another. Callers look up a row with routineByKey() and pass it to
 * layoutSteps(), which joins the row's steps with those templateSteps() gathers along the chain.
 * Nothing here carries out a step: the results are texts for the caller to interpret. The tables
 * and the key index are built on first use and not changed afterwards, so no set-up call is
 * needed.
 */
#include "showinforoutines.h"

#include <QHash>

namespace tw::info {

// There is one row for each Layout value except None. The Market, Governement Center, Temple and
// Storage Pit technology rows end in Technology and the other ten end in None, so the longest
// chain is two templates. A new Layout value needs a row here: without one, layoutTemplate() falls
// back to its empty template, and routines ending in that value lose their template steps with no
// error. The list lives until program exit, so references to its rows stay valid.
const std::vector<LayoutTemplate>& layoutTemplates()
{
    using L = Layout;
    // The first and last fields of a row have the same type, so swapping them compiles but breaks
    // both the lookup and the chain. The four building-specific technology rows hold just the two
    // steps that differ, the picture and the caption, and leave the nine shared steps to
    // Technology. An edit to the Technology row therefore reaches those four as well as the
    // routines that end in it directly. Steps are plain strings, so the compiler does not notice a
    // mistyped control name.
    static const std::vector<LayoutTemplate> templates = {
        {L::Building, "LayoutBuildingInfo",
         {"hide PictureOfTechnologie", "hide ArmorImage", "hide Armor", "hide AttackImage", "hide AttackSkill",
          "hide RangeImage", "hide Range", "tip BuildingPicture = Click to see all buildings.",
          "cursor BuildingPicture custom", "hide AttackFrame", "hide WhatFrame"},
         L::None},
        {L::Technology, "LayoutTechnologyInfo",
         {"hide AttackImage", "hide AttackSkill", "hide ArmorImage", "hide Armor", "hide Range", "hide RangeImage",
          "tip BuildingPicture = Click to see all buildings.", "cursor BuildingPicture custom", "hide AttackFrame"},
         L::None},
        {L::MarketTechnology, "LayoutMarketTechnologyInfo",
         {"picture T3:2 -> BuildingPicture", "caption BuildingLabel = Market"}, L::Technology},
        {L::GovernementCenterTechnology, "LayoutGovernementCenterTechnologyInfo",
         {"picture T3:5 -> BuildingPicture", "caption BuildingLabel = Governement Center"}, L::Technology},
        {L::TempleTechnology, "LayoutTempleTechnologyInfo",
         {"picture T4:4 -> BuildingPicture", "caption BuildingLabel = Temple"}, L::Technology},
        {L::StoragePitTechnology, "LayoutStoragePitTechnologyInfo",
         {"picture T2:2 -> BuildingPicture", "caption BuildingLabel = Storage Pit"}, L::Technology},
        {L::Tower, "LayoutTowerInfo",
         {"hide PictureOfTechnologie", "tip BuildingPicture = Click to see all buildings.",
          "cursor BuildingPicture custom"},
         L::None},
        {L::Archer, "LayoutArcherInfo", {"copy StandGroundPic -> PictureOfTechnologie"}, L::None},
        {L::Infantry, "LayoutInfantryInfo", {"copy StandGroundPic -> PictureOfTechnologie"}, L::None},
        {L::Ship, "LayoutShipInfo", {"copy StandGroundPic -> PictureOfTechnologie"}, L::None},
        {L::Cavalry, "LayoutCavalryInfo",
         {"copy StandGroundPic -> PictureOfTechnologie", "hide Range", "hide RangeImage"}, L::None},
        {L::CivilianBoat, "LayoutCivilianBoatInfo",
         {"hide PictureOfTechnologie", "hide AttackImage", "hide AttackSkill", "hide Armor", "hide ArmorImage",
          "hide Range", "hide RangeImage", "hide AttackFrame"},
         L::None},
        {L::SiegeWeapon, "LayoutSiegeWeaponInfo",
         {"copy StandGroundPic -> PictureOfTechnologie", "show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"},
         L::None},
        {L::Age, "LayoutAgeInfo",
         {"hide PictureOfTechnologie", "hide Image3", "hide Health(0)", "hide Health(1)", "hide LOS", "hide LOSImage",
          "hide AttackSkill", "hide AttackImage", "hide Range", "hide RangeImage", "hide ArmorImage", "hide Armor",
          "untick FullTechTree.HebbenCheck"},
         L::None},
    };
    return templates;
}

// Returns a reference in every case, so callers need no null test. The search runs through the
// table from the top: Cavalry, for instance, is found at the eleventh row. With fourteen rows an
// index would gain little.
const LayoutTemplate& layoutTemplate(Layout layout)
{
    // The fallback is static because the function returns a reference to it; a plain local would
    // be gone by the time the caller read it. Its then field is None, which also makes it a safe
    // end for the loop in templateSteps().
    static const LayoutTemplate none{Layout::None, "", {}, Layout::None};
    // The loop variable is a reference on purpose. With a copy, the return below would hand out a
    // reference to an object that ends with the loop pass.
    for (const LayoutTemplate& t : layoutTemplates())
        if (t.layout == layout)
            return t;
    // Reached for Layout::None, which has no row, and for a value that was left out of the table.
    // The two cases look the same to the caller: an empty name and no steps.
    return none;
}

// One row per subject, and the row alone decides the layout. The family text does not select a
// template: heroes end in Ship, Cavalry, Infantry, Archer, Tower, CivilianBoat or None, depending
// on the row. The vector is constant and never resized, which routineByKey() relies on, since its
// index stores pointers to these rows.
const std::vector<ShowInfoRoutine>& showInfoRoutines()
{
    using L = Layout;
    // The before and after lists stand side by side and have the same type, so a step put in the
    // wrong one compiles and merely runs on the other side of the caption. Only Priest and
    // Villager have before-steps. Rows ending in None must spell out all their steps: Ballista and
    // Helepolis do so because the SiegeWeapon template would also show BijPicture(0). The spelling
    // of a key is part of the lookup, so "Governement Center" or "Mysticim" cannot be corrected
    // here without changing whoever asks for it.
    static const std::vector<ShowInfoRoutine> routines = {
        {"ShowInfoStoneAge", "Stone Age", "age", {}, {}, L::Age, "M, A"},
        {"ShowInfoToolAge", "Tool Age", "age", {}, {}, L::Age, "M, A"},
        {"ShowInfoBronzeAge", "Bronze Age", "age", {}, {}, L::Age, "M, A"},
        {"ShowInfoIronAge", "Iron Age", "age", {}, {}, L::Age, "M, A"},
        {"ShowInfoAcademy", "Academy", "building", {}, {}, L::Building, "M, T2, C"},
        {"ShowInfoArcheryRange", "Archery Range", "building", {}, {}, L::Building, "M, T1"},
        {"ShowInfoBarracks", "Barracks", "building", {}, {}, L::Building, "M, T1, T2"},
        {"ShowInfoDock", "Dock", "building", {}, {}, L::Building, "M, T4"},
        {"ShowInfoFarm", "Farm", "building", {}, {}, L::Building, "T3"},
        {"ShowInfoFortification", "Fortification", "building", {}, {}, L::Building, "T4, C"},
        {"ShowInfoGovernementCenter", "Governement Center", "building", {}, {}, L::Building, "M, T3"},
        {"ShowInfoGranary", "Granary", "building", {}, {}, L::Building, "M, T3, T4"},
        {"ShowInfoHouse", "House", "building", {}, {}, L::Building, "M, T3"},
        {"ShowInfoMarket", "Market", "building", {}, {}, L::Building, "M, T3, T4"},
        {"ShowInfoMediumWall", "Medium Wall", "building", {}, {}, L::Building, "T4"},
        {"ShowInfoSiegeWorkshop", "Siege Workshop", "building", {}, {}, L::Building, "M, T1"},
        {"ShowInfoSmallWall", "Small Wall", "building", {}, {}, L::Building, "T4"},
        {"ShowInfoStable", "Stable", "building", {}, {}, L::Building, "M, T2"},
        {"ShowInfoStoragePit", "Storage Pit", "building", {}, {}, L::Building, "M, T2"},
        {"ShowInfoTemple", "Temple", "building", {}, {}, L::Building, "M, T4"},
        {"ShowInfoTowncenter", "Towncenter", "building", {}, {}, L::Building, "M, T1, T2, T3, T4"},
        {"ShowInfoWonder", "Wonder", "building", {}, {}, L::Building, "M, T2"},
        {"ShowInfoBallistaTower", "Ballista Tower", "tower", {}, {}, L::Tower, "T4, C"},
        {"ShowInfoGuardTower", "Guard Tower", "tower", {}, {}, L::Tower, "T4, C"},
        {"ShowInfoSentryTower", "Sentry Tower", "tower", {}, {}, L::Tower, "T4"},
        {"ShowInfoWatchTower", "Watch Tower", "tower", {}, {}, L::Tower, "T4"},
        {"ShowInfoArtisanship", "Artisanship", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoCoinage", "Coinage", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoCraftsmanship", "Craftsmanship", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoDomestication", "Domestication", "Market technology", {}, {}, L::MarketTechnology, "M, T3"},
        {"ShowInfoGoldMining", "Gold Mining", "Market technology", {}, {}, L::MarketTechnology, "M, T3"},
        {"ShowInfoIrrigation", "Irrigation", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoPlow", "Plow", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoSiegecraft", "Siegecraft", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoStoneMining", "Stone Mining", "Market technology", {}, {}, L::MarketTechnology, "M, T3"},
        {"ShowInfoWheel", "Wheel", "Market technology", {}, {}, L::MarketTechnology, "M, T3, C"},
        {"ShowInfoWoodWorking", "Wood Working", "Market technology", {}, {}, L::MarketTechnology, "M, T3"},
        {"ShowInfoAlchemy", "Alchemy", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3, C"},
        {"ShowInfoArchitecture", "Architecture", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3, C"},
        {"ShowInfoAristocracy", "Aristocracy", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3, C"},
        {"ShowInfoBallistics", "Ballistics", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3, C"},
        {"ShowInfoEngineering", "Engineering", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3, C"},
        {"ShowInfoNobility", "Nobility", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3, C"},
        {"ShowInfoWriting", "Writing", "Governement Center technology", {}, {}, L::GovernementCenterTechnology, "M, T3"},
        {"ShowInfoAfterlife", "Afterlife", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoAstrology", "Astrology", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoFanaticism", "Fanaticism", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoJihad", "Jihad", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoMonotheism", "Monotheism", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoMysticim", "Mysticim", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoPolytheism", "Polytheism", "Temple technology", {}, {}, L::TempleTechnology, "M, T4, C"},
        {"ShowInfoBronzeShield", "Bronze Shield", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2, C"},
        {"ShowInfoChainMail", "Chain Mail", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "C"},
        {"ShowInfoChainMailArchers", "Chain Mail Archers", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoChainMailCavalry", "Chain Mail Cavalry", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoChainMailInfantry", "Chain Mail Infantry", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoIronShield", "Iron Shield", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2, C"},
        {"ShowInfoLeatherArmorArchers", "Leather Armor Archers", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoLeatherArmorCavalry", "Leather Armor Cavalry", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoLeatherArmorInfantry", "Leather Armor Infantry", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoMetalWorking", "Metal Working", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoMetallurgy", "Metallurgy", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2, C"},
        {"ShowInfoScaleArmorArchers", "Scale Armor Archers", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoScaleArmorCavalry", "Scale Armor Cavalry", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoScaleArmorInfantry", "Scale Armor Infantry", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoToolWorking", "Tool Working", "Storage Pit technology", {}, {}, L::StoragePitTechnology, "M, T2"},
        {"ShowInfoLogistics", "Logistics", "Rise of Rome technology", {}, {}, L::Technology, "M, T3, C, R"},
        {"ShowInfoMartyrdom", "Martyrdom", "Rise of Rome technology", {}, {}, L::Technology, "M, T4, C, R"},
        {"ShowInfoMedicine", "Medicine", "Rise of Rome technology", {}, {}, L::Technology, "M, T4, C, R"},
        {"ShowInfoTowerShield", "Tower Shield", "Rise of Rome technology", {}, {}, L::Technology, "M, T2, C, R"},
        {"ShowInfoAxeman", "Axeman", "infantry", {}, {}, L::Infantry, "M, T1"},
        {"ShowInfoBroadSwordsman", "Broad Swordsman", "infantry", {}, {}, L::Infantry, "M, T1, C"},
        {"ShowInfoCenturion", "Centurion", "infantry", {}, {}, L::Infantry, "M, T2, C"},
        {"ShowInfoClubman", "Clubman", "infantry", {}, {}, L::Infantry, "M, T1"},
        {"ShowInfoHoplite", "Hoplite", "infantry", {}, {}, L::Infantry, "M, T2, C"},
        {"ShowInfoLegion", "Legion", "infantry", {}, {}, L::Infantry, "M, T1, C"},
        {"ShowInfoLongSwordsman", "Long Swordsman", "infantry", {}, {}, L::Infantry, "M, T1, C"},
        {"ShowInfoPhalanx", "Phalanx", "infantry", {}, {}, L::Infantry, "M, T2, C"},
        {"ShowInfoShortSwordsman", "Short Swordsman", "infantry", {}, {}, L::Infantry, "M, T1"},
        {"ShowInfoBowman", "Bowman", "archer", {}, {}, L::Archer, "M, T1"},
        {"ShowInfoChariotArcher", "Chariot Archer", "archer", {}, {}, L::Archer, "M, T1, C"},
        {"ShowInfoCompositeBowman", "Composite Bowman", "archer", {}, {}, L::Archer, "M, T1, C"},
        {"ShowInfoElephantArcher", "Elephant Archer", "archer", {}, {}, L::Archer, "M, T1, C"},
        {"ShowInfoHeavyHorseArcher", "Heavy Horse Archer", "archer", {}, {}, L::Archer, "M, T1, C"},
        {"ShowInfoHorseArcher", "Horse Archer", "archer", {}, {}, L::Archer, "M, T1, C"},
        {"ShowInfoImprovedBowman", "Improved Bowman", "archer", {}, {}, L::Archer, "T1, C"},
        {"ShowInfoCamelRider", "Camel Rider", "cavalry", {}, {}, L::Cavalry, "M, T2, C, R"},
        {"ShowInfoCataphract", "Cataphract", "cavalry", {}, {}, L::Cavalry, "M, T2, C"},
        {"ShowInfoCavalry", "Cavalry", "cavalry", {}, {}, L::Cavalry, "M, T2, C"},
        {"ShowInfoChariot", "Chariot", "cavalry", {}, {}, L::Cavalry, "M, T2, C"},
        {"ShowInfoHeavyCavalry", "Heavy Cavalry", "cavalry", {}, {}, L::Cavalry, "M, T2, C"},
        {"ShowInfoScout", "Scout", "cavalry", {}, {}, L::Cavalry, "T2"},
        {"ShowInfoScytheChariot", "Scythe Chariot", "cavalry", {}, {}, L::Cavalry, "T2, C, R"},
        {"ShowInfoWarElephant", "War Elephant", "cavalry", {}, {}, L::Cavalry, "M, T2, C"},
        {"ShowInfoBallista", "Ballista", "siege weapon", {}, {"copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M, T1, C"},
        {"ShowInfoCatapult", "Catapult", "siege weapon", {}, {}, L::SiegeWeapon, "M, T1, C"},
        {"ShowInfoHeavyCatapult", "Heavy Catapult", "siege weapon", {}, {}, L::SiegeWeapon, "M, T1, C"},
        {"ShowInfoHelepolis", "Helepolis", "siege weapon", {}, {"copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M, T1, C"},
        {"ShowInfoStoneThrower", "Stone Thrower", "siege weapon", {}, {}, L::SiegeWeapon, "M, T1"},
        {"ShowInfoCatapultTrireme", "Catapult Trireme", "warship", {}, {"show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"}, L::Ship, "M, T4, C"},
        {"ShowInfoJuggernaught", "Juggernaught", "warship", {}, {"show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"}, L::Ship, "M, T4, C"},
        {"ShowInfoScoutShip", "Scout Ship", "warship", {}, {}, L::Ship, "M, T4"},
        {"ShowInfoTrireme", "Trireme", "warship", {}, {}, L::Ship, "M, T4, C"},
        {"ShowInfoWarGalley", "War Galley", "warship", {}, {}, L::Ship, "M, T4"},
        {"ShowInfoFishingBoat", "Fishing Boat", "unarmed boat", {}, {}, L::CivilianBoat, "M, T4"},
        {"ShowInfoFishingShip", "Fishing Ship", "unarmed boat", {}, {}, L::CivilianBoat, "M, T4, C"},
        {"ShowInfoMerchantShip", "Merchant Ship", "unarmed boat", {}, {}, L::CivilianBoat, "M, T4, C"},
        {"ShowInfoTradeBoat", "Trade Boat", "unarmed boat", {}, {}, L::CivilianBoat, "M, T4"},
        {"ShowInfoArmoredElephant", "Armored Elephant", "special unit", {}, {"tip RangeImage = Piercing Armor.", "tip Range = Piercing Armor.", "picture PiercingArmorImage -> RangeImage", "copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M, T2, C, R"},
        {"ShowInfoFireGalley", "Fire Galley", "special unit", {}, {"copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M, T4, C, R"},
        {"ShowInfoHeavyTransport", "Heavy Transport", "special unit", {}, {"hide AttackImage", "hide AttackSkill", "hide Armor", "hide ArmorImage", "hide Range", "hide RangeImage", "copy UnLoadPic -> PictureOfTechnologie", "hide AttackFrame"}, L::None, "T4, C"},
        {"ShowInfoLightTransport", "Light Transport", "special unit", {}, {"hide AttackImage", "hide AttackSkill", "hide Armor", "hide ArmorImage", "hide Range", "hide RangeImage", "copy UnLoadPic -> PictureOfTechnologie", "hide AttackFrame"}, L::None, "T4"},
        {"ShowInfoPriest", "Priest", "special unit", {"hide Armor", "hide ArmorImage"}, {"copy HealPic -> PictureOfTechnologie", "show BijPicture(0)", "copy ConvertPic -> BijPicture(0)"}, L::None, "T4"},
        {"ShowInfoSlinger", "Slinger", "special unit", {}, {"picture PiercingArmorImage -> ArmorImage", "tip ArmorImage = Piercing Armor.", "tip Armor = Piercing Armor.", "copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M, T1, C, R"},
        {"ShowInfoVillager", "Villager", "special unit", {"hide Range", "hide RangeImage", "left 4890", "open GatheringRatesForm"}, {"copy BuildPic -> PictureOfTechnologie", "show BijPicture(0)", "copy RepairPic -> BijPicture(0)"}, L::None, "T3"},
        {"ShowInfoHeroCleopatrasBarge", "Cleopatra's Barge", "hero", {}, {}, L::Ship, "M"},
        {"ShowInfoHeroAlexander", "Hero Alexander", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Cavalry, "M"},
        {"ShowInfoHeroAmonRa", "Hero Amon Ra", "hero", {}, {"hide WhatFrame", "hide AttackFrame"}, L::None, "M"},
        {"ShowInfoHeroArchimedes", "Hero Archimedes", "hero", {}, {"FramesHidden"}, L::None, "M"},
        {"ShowInfoHeroCaesar", "Hero Caesar", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Cavalry, "M"},
        {"ShowInfoHeroCorlis", "Hero Corlis", "hero", {}, {"FramesHidden"}, L::None, "M"},
        {"ShowInfoHeroHannibal", "Hero Hannibal", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Cavalry, "M"},
        {"ShowInfoHeroHector", "Hero Hector", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Cavalry, "M"},
        {"ShowInfoHeroHersifon", "Hero Hersifon", "hero", {}, {"FramesHidden"}, L::None, "M"},
        {"ShowInfoHeroJason", "Hero Jason", "hero", {}, {"FramesHidden"}, L::Infantry, "M"},
        {"ShowInfoHeroMarkAntony", "Hero Mark Antony", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Infantry, "M"},
        {"ShowInfoHeroMorHavoc", "Hero Mor Havoc", "hero", {}, {"hide WhatFrame", "hide AttackFrame"}, L::None, "M"},
        {"ShowInfoHeroPersues", "Hero Persues", "hero", {}, {"FramesHidden"}, L::Archer, "M"},
        {"ShowInfoHeroScipio", "Hero Scipio", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Cavalry, "M"},
        {"ShowInfoHeroTiberius", "Hero Tiberius", "hero", {}, {"FramesHidden"}, L::Cavalry, "M"},
        {"ShowInfoHeroVercingetorix", "Hero Vercingetorix", "hero", {}, {"hide WhatFrame", "hide AttackFrame", "hide MText", "place UpgrReq 120,240,6375,3390"}, L::Cavalry, "M"},
        {"ShowInfoHeroXerxes", "Hero Xerxes", "hero", {}, {"FramesHidden"}, L::Infantry, "M"},
        {"ShowInfoHeroInvisibleDemon", "Invisible Demon", "hero", {}, {"FramesHidden"}, L::Cavalry, "M"},
        {"ShowInfoHeroMercenary", "Mercenary", "hero", {}, {"FramesHidden"}, L::Cavalry, "M"},
        {"ShowInfoHeroMirrorTower", "Mirror Tower", "hero", {}, {"FramesHidden"}, L::Tower, "M"},
        {"ShowInfoHeroRaft", "Raft", "hero", {}, {"FramesHidden"}, L::CivilianBoat, "M"},
        {"ShowInfoHeroZenobiasTower", "Zenobia's Tower", "hero", {}, {"FramesHidden"}, L::Tower, "M"},
        {"ShowInfoCheatPow", "Baby Prez", "cheat unit", {}, {"FramesHidden", "copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M"},
        {"ShowInfoCheatBigBertha", "Big Bertha", "cheat unit", {}, {"copy StandGroundPic -> PictureOfTechnologie", "show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"}, L::None, "M"},
        {"ShowInfoCheatBigMomma", "Dunmore's Other Z", "cheat unit", {}, {"FramesHidden", "copy StandGroundPic -> PictureOfTechnologie", "show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"}, L::None, "M"},
        {"ShowInfoCheatBigdaddy", "Dunmore's_Z", "cheat unit", {}, {"FramesHidden", "copy StandGroundPic -> PictureOfTechnologie", "show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"}, L::None, "M"},
        {"ShowInfoCheatFlyingDutchman", "Flying Dutchman", "cheat unit", {}, {"show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)", "copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M"},
        {"ShowInfoCheatICBM", "Helepolis ", "cheat unit", {}, {"copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M"},
        {"ShowInfoCheatPhotonMan", "Nuke Trooper", "cheat unit", {}, {"FramesHidden", "copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M"},
        {"ShowInfoCheatEMC2Trooper", "Nuke Trooper ", "cheat unit", {}, {"FramesHidden", "copy StandGroundPic -> PictureOfTechnologie", "show BijPicture(0)", "copy AttackGroundPic -> BijPicture(0)"}, L::None, "M"},
        {"ShowInfoCheatHoyohoyo", "Priest ", "cheat unit", {}, {}, L::None, "M"},
        {"ShowInfoCheatConvertThis", "Saint Francis", "cheat unit", {}, {"FramesHidden", "hide PictureOfTechnologie"}, L::None, "M"},
        {"ShowInfoCheatStormbilly", "Zug 209", "cheat unit", {}, {"FramesHidden", "copy StandGroundPic -> PictureOfTechnologie"}, L::None, "M"},
    };
    return routines;
}

// Matches the key exactly, including case and trailing spaces, and returns null if there is no
// such subject, so the result must be tested before use. The spaces tell subjects apart:
// "Helepolis" gives ShowInfoHelepolis, while "Helepolis " with a space gives ShowInfoCheatICBM.
// "Priest" and "Nuke Trooper" have such twins too. Trimming the key before the call would silently
// open the wrong subject. The pointer belongs to the table and must not be deleted.
const ShowInfoRoutine* routineByKey(QStringView key)
{
    // The lambda runs once, on the first lookup, and later calls go straight to the hash. It calls
    // showInfoRoutines() while the index is still being built, so the table is finished first and,
    // as statics are destroyed in reverse order, outlives the pointers kept here.
    static const QHash<QString, const ShowInfoRoutine*> index = [] {
        QHash<QString, const ShowInfoRoutine*> h;
        // Taking each row by reference matters, because the address stored is then that of the
        // table's own element and not of a loop copy. QHash::insert replaces the value of an equal
        // key, so if two rows shared a key the later one would win and the earlier could no longer
        // be found by key.
        for (const ShowInfoRoutine& r : showInfoRoutines())
            h.insert(QString::fromUtf8(r.key), &r);
        return h;
    }();
    // The hash is keyed by QString, so the view is copied into one for the search. The explicit
    // nullptr is what an unknown key returns.
    return index.value(key.toString(), nullptr);
}

// Follows the then links from the given template and appends each one's steps, the more specific
// template first. For MarketTechnology that is its two steps, picture and caption, then the nine
// of Technology, eleven in all. Layout::None gives an empty list. The vector belongs to the
// caller, but its entries point to string literals, so they remain valid after the vector is gone
// and must not be freed.
std::vector<const char*> templateSteps(Layout layout)
{
    std::vector<const char*> steps;
    // The loop ends only when a link reaches None, and there is no guard against a cycle. A
    // template that led back to itself, directly or through another, would keep adding steps until
    // memory ran out, so the then fields must always form chains that finish.
    for (Layout l = layout; l != Layout::None;) {
        const LayoutTemplate& t = layoutTemplate(l);
        steps.insert(steps.end(), t.steps.begin(), t.steps.end());
        // Moving on comes after the insert, so the steps of the last template in the chain are
        // added before its None ends the loop.
        l = t.then;
    }
    return steps;
}

// Returns one flat list and does not mark where the caption is set. A caller that has to set it at
// the right moment can use routine.before.size() as the boundary: for Villager the first four
// entries come before the caption and the remaining three after it. Hero Alexander gives seven
// entries, four of his own and three from Cavalry. The list can be empty, as for the key "Priest "
// with its trailing space, which has no own steps and no template.
std::vector<const char*> layoutSteps(const ShowInfoRoutine& routine)
{
    // Starts from a copy of the before-steps, so the appends that follow leave the shared table
    // row untouched.
    std::vector<const char*> steps(routine.before.begin(), routine.before.end());
    steps.insert(steps.end(), routine.after.begin(), routine.after.end());
    // The chain is kept in a named variable because begin() and end() below must come from the
    // same vector; two separate calls to templateSteps() would give iterators of two different
    // ones. For a routine ending in None it is empty and the insert adds nothing.
    const std::vector<const char*> chain = templateSteps(routine.then);
    steps.insert(steps.end(), chain.begin(), chain.end());
    return steps;
}

} // namespace tw::info

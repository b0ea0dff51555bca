#include "fulltechtree.h"

#include "runtime/mainscreen.h"
#include "gatheringratesform.h"
#include "resourcesform.h"
#include "showinfo.h"

#include "runtime/art.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <algorithm>

using namespace tw;

namespace {

using K = TreeItemKind;

// Items by screen: index, tooltip, routine, picture subject, left, top,
// width, height, kind, dotted.
const TreeItem kItems1[] = {
    {0, "Bowman", &ShowInfoBowman, "Bowman", 2040, 1440, 750, 750, K::Unit, true},
    {1, "Improved Bowman (Research)", &ShowInfoImprovedBowman, "Improved Bowman", 2040, 2760, 750, 750, K::Unit, true},
    {2, "Composite Bowman (Upgrade)", &ShowInfoCompositeBowman, "Composite Bowman", 2040, 3960, 750, 750, K::Unit, true},
    {3, "Chariot Archer", &ShowInfoChariotArcher, "Chariot Archer", 1080, 2760, 750, 750, K::Unit, true},
    {4, "Elephant Archer", &ShowInfoElephantArcher, "Elephant Archer", 1080, 5160, 750, 750, K::Unit, true},
    {5, "Horse Archer", &ShowInfoHorseArcher, "Horse Archer", 2040, 5160, 750, 750, K::Unit, true},
    {6, "Heavy Horse Archer (Upgrade)", &ShowInfoHeavyHorseArcher, "Heavy Horse Archer", 2040, 6360, 750, 750, K::Unit, true},
    {7, "Slinger (RoR)", &ShowInfoSlinger, "Slinger", 4680, 1440, 750, 750, K::Expansion, true},
    {10, "Stone Thrower", &ShowInfoStoneThrower, "Stone Thrower", 4200, 2760, 750, 750, K::Unit, false},
    {11, "Catapult (Upgrade)", &ShowInfoCatapult, "Catapult", 4200, 5160, 750, 750, K::Unit, true},
    {12, "Heavy Catapult (Upgrade)", &ShowInfoHeavyCatapult, "Heavy Catapult", 4200, 6360, 750, 750, K::Unit, true},
    {13, "Ballista", &ShowInfoBallista, "Ballista", 3360, 5160, 750, 750, K::Unit, true},
    {14, "Helepolis (Upgrade)", &ShowInfoHelepolis, "Helepolis", 3360, 6360, 750, 750, K::Unit, true},
    {20, "Towncenter  (Tech)", &ShowInfoTowncenter, "Towncenter", 1080, 120, 750, 750, K::Building, false},
    {21, "Barracks (Tech)", &ShowInfoBarracks, "Barracks", 4680, 120, 765, 750, K::Building, false},
    {22, "Archery Range (Tech)", &ShowInfoArcheryRange, "Archery Range", 1080, 1440, 750, 750, K::Building, false},
    {23, "Siege Workshop (Tech)", &ShowInfoSiegeWorkshop, "Siege Workshop", 3360, 2760, 750, 750, K::Building, false},
    {30, "Clubman", &ShowInfoClubman, "Clubman", 5520, 120, 750, 750, K::Unit, false},
    {31, "Axeman (Upgrade)", &ShowInfoAxeman, "Axeman", 5520, 1440, 750, 750, K::Unit, false},
    {32, "Short Swordsman (Research)", &ShowInfoShortSwordsman, "Short Swordsman", 5520, 2760, 750, 750, K::Unit, false},
    {33, "Broad Swordsman (Upgrade)", &ShowInfoBroadSwordsman, "Broad Swordsman", 5520, 3960, 750, 750, K::Unit, true},
    {34, "Long Swordsman (Upgrade)", &ShowInfoLongSwordsman, "Long Swordsman", 5520, 5160, 750, 750, K::Unit, true},
    {35, "Legion (Upgrade)", &ShowInfoLegion, "Legion", 5520, 6360, 750, 750, K::Unit, true},
};

const TreeItem kItems2[] = {
    {0, "Towncenter (Tech)", &ShowInfoTowncenter, "Towncenter", 1200, 480, 750, 750, K::Building, false},
    {1, "Barracks (Tech)", &ShowInfoBarracks, "Barracks", 2160, 480, 765, 750, K::Building, false},
    {2, "Storage Pit (Tech, Upgrade)", &ShowInfoStoragePit, "Storage Pit", 8400, 480, 750, 750, K::Building, false},
    {3, "Stable (Tech)", &ShowInfoStable, "Stable", 2160, 1800, 750, 750, K::Building, false},
    {4, "Academy", &ShowInfoAcademy, "Academy", 4440, 3000, 750, 750, K::Building, true},
    {5, nullptr, &ShowInfoWonder, "Wonder", 10080, 5400, 750, 750, K::NonTech, false},
    {6, "Camel Rider (RoR)", &ShowInfoCamelRider, "Camel Rider", 2160, 3000, 750, 750, K::Expansion, true},
    {7, "Armored Elephant (Upgrade, RoR)", &ShowInfoArmoredElephant, "Armored Elephant", 2160, 5400, 750, 750, K::Expansion, true},
    {8, "Tower Shield (Upgrade, RoR)", &ShowInfoTowerShield, "Tower Shield", 8400, 5400, 750, 750, K::Expansion, true},
    {9, "Scythe Chariot (Upgrade, RoR)", &ShowInfoScytheChariot, "Scythe Chariot", 1320, 5400, 750, 750, K::Expansion, true},
    {20, "Hoplite", &ShowInfoHoplite, "Hoplite", 5280, 3000, 750, 750, K::Unit, true},
    {21, "Phalanx (Upgrade)", &ShowInfoPhalanx, "Phalanx", 5280, 4200, 750, 750, K::Unit, true},
    {22, "Centurion (Upgrade)", &ShowInfoCenturion, "Centurion", 5280, 5400, 750, 750, K::Unit, true},
    {50, "Scout", &ShowInfoScout, "Scout", 3120, 1800, 750, 750, K::Unit, false},
    {51, "Chariot", &ShowInfoChariot, "Chariot", 1320, 3000, 750, 750, K::Unit, true},
    {52, "Cavalry", &ShowInfoCavalry, "Cavalry", 3120, 3000, 750, 750, K::Unit, true},
    {53, "War Elephant", &ShowInfoWarElephant, "War Elephant", 2160, 4200, 750, 750, K::Unit, true},
    {54, "Heavy Cavalry (Upgrade)", &ShowInfoHeavyCavalry, "Heavy Cavalry", 3120, 4200, 750, 750, K::Unit, true},
    {55, "Cataphract (Upgrade)", &ShowInfoCataphract, "Cataphract", 3120, 5400, 750, 750, K::Unit, true},
    {100, "Tool Working (Research)", &ShowInfoToolWorking, "Tool Working", 6720, 1800, 750, 750, K::Technology, false},
    {101, "Leather Armor Infantry (Research)", &ShowInfoLeatherArmorInfantry, "Leather Armor Infantry", 7560, 1800, 750, 750, K::Technology, false},
    {102, "Leather Armor Cavalry (Research)", &ShowInfoLeatherArmorCavalry, "Leather Armor Cavalry", 9240, 1800, 750, 750, K::Technology, false},
    {103, "Leather Armor Archer (Research)", &ShowInfoLeatherArmorArchers, "Leather Armor Archers", 10080, 1800, 750, 750, K::Technology, false},
    {104, "Metalworking (Upgrade)", &ShowInfoMetalWorking, "Metal Working", 6720, 3000, 750, 750, K::Technology, false},
    {105, "Scale Armor Infantry (Upgrade)", &ShowInfoScaleArmorInfantry, "Scale Armor Infantry", 7560, 3000, 750, 750, K::Technology, false},
    {106, "Bronze Shield Research)", &ShowInfoBronzeShield, "Bronze Shield", 8400, 3000, 750, 750, K::Technology, false},
    {107, "Scale Armor Cavalry (Upgrade)", &ShowInfoScaleArmorCavalry, "Scale Armor Cavalry", 9240, 3000, 750, 750, K::Technology, false},
    {108, "Scale Armor Archer (Upgrade)", &ShowInfoScaleArmorArchers, "Scale Armor Archers", 10080, 3000, 750, 750, K::Technology, false},
    {109, "Metallurgy (Upgrade)", &ShowInfoMetallurgy, "Metallurgy", 6720, 4200, 750, 750, K::Technology, true},
    {110, "Chain Mail Infantry (Upgrade)", &ShowInfoChainMailInfantry, "Chain Mail Infantry", 7560, 4200, 750, 750, K::Technology, true},
    {111, "Iron Shield (Upgrade)", &ShowInfoIronShield, "Iron Shield", 8400, 4200, 735, 705, K::Technology, true},
    {112, "Chain Mail Cavalry (Upgrade)", &ShowInfoChainMailCavalry, "Chain Mail Cavalry", 9240, 4200, 750, 750, K::Technology, true},
    {113, "Chain Mail Archer (Upgrade)", &ShowInfoChainMailArchers, "Chain Mail Archers", 10080, 4200, 750, 750, K::Technology, true},
};

const TreeItem kItems3[] = {
    {0, "Towncenter (Tech)", &ShowInfoTowncenter, "Towncenter", 1920, 600, 750, 750, K::Building, false},
    {1, "Granary (Tech)", &ShowInfoGranary, "Granary", 3960, 600, 750, 750, K::Building, false},
    {2, "Market (Tech)", &ShowInfoMarket, "Market", 2760, 1800, 750, 750, K::Building, false},
    {3, "House (Non-Tech)", &ShowInfoHouse, "House", 2760, 600, 750, 750, K::NonTech, false},
    {4, "Farm (Non-Tech)", &ShowInfoFarm, "Farm", 1920, 1800, 750, 750, K::NonTech, false},
    {5, "Governement Center (Tech)", &ShowInfoGovernementCenter, "Governement Center", 7080, 4200, 750, 750, K::Building, false},
    {6, "Towncenter (Tech)", &ShowInfoTowncenter, "Towncenter", 8040, 4200, 750, 750, K::Building, false},
    {7, "Logistics (Upgrade, RoR)", &ShowInfoLogistics, "Logistics", 7080, 5160, 750, 750, K::Expansion, true},
    {10, "Villager", &ShowInfoVillager, "Villager", 1080, 600, 750, 750, K::Unit, false},
    {100, "Woodworking (Research)", &ShowInfoWoodWorking, "Wood Working", 1080, 3000, 750, 750, K::Technology, false},
    {101, "Stone Mining (Research)", &ShowInfoStoneMining, "Stone Mining", 1920, 3000, 750, 750, K::Technology, false},
    {102, "Gold Mining (Research)", &ShowInfoGoldMining, "Gold Mining", 3600, 3000, 750, 750, K::Technology, false},
    {103, "Domestication (Research)", &ShowInfoDomestication, "Domestication", 4440, 3000, 750, 750, K::Technology, false},
    {104, "Artisanship (Upgrade)", &ShowInfoArtisanship, "Artisanship", 1080, 4200, 750, 750, K::Technology, true},
    {105, "The Wheel (Research)", &ShowInfoWheel, "Wheel", 2760, 4200, 750, 750, K::Technology, true},
    {106, "Plow (Upgrade)", &ShowInfoPlow, "Plow", 4440, 4200, 750, 750, K::Technology, true},
    {107, "Craftmanship (Upgrade)", &ShowInfoCraftsmanship, "Craftsmanship", 1080, 6360, 750, 750, K::Technology, true},
    {108, "Siegecraft (Upgrade)", &ShowInfoSiegecraft, "Siegecraft", 1920, 6360, 750, 735, K::Technology, true},
    {109, "Coinage (Upgrade)", &ShowInfoCoinage, "Coinage", 3600, 6360, 750, 750, K::Technology, true},
    {110, "Irrigation (Upgrade)", &ShowInfoIrrigation, "Irrigation", 4440, 6360, 750, 750, K::Technology, true},
    {111, "Nobility (Research)", &ShowInfoNobility, "Nobility", 6240, 5160, 750, 750, K::Technology, true},
    {112, "Writing (Research)", &ShowInfoWriting, "Writing", 8040, 5160, 750, 750, K::Technology, false},
    {113, "Architecture (Research)", &ShowInfoArchitecture, "Architecture", 8880, 5160, 750, 750, K::Technology, true},
    {114, "Engineering (Research)", &ShowInfoEngineering, "Engineering", 6240, 6360, 750, 750, K::Technology, true},
    {115, "Aristocracy (Research)", &ShowInfoAristocracy, "Aristocracy", 7080, 6360, 750, 750, K::Technology, true},
    {116, "Alchemy (Research)", &ShowInfoAlchemy, "Alchemy", 8040, 6360, 750, 750, K::Technology, true},
    {117, "Ballistics (Research)", &ShowInfoBallistics, "Ballistics", 8880, 6360, 750, 750, K::Technology, true},
};

const TreeItem kItems4[] = {
    {0, "Towncenter (Tech)", &ShowInfoTowncenter, "Towncenter", 1080, 480, 750, 750, K::Building, false},
    {1, "Granary (Tech)", &ShowInfoGranary, "Granary", 6120, 480, 750, 750, K::Building, false},
    {2, "Market (Tech)", &ShowInfoMarket, "Market", 2640, 1680, 750, 750, K::Building, false},
    {3, "Dock (Tech)", &ShowInfoDock, "Dock", 8400, 480, 750, 750, K::Building, false},
    {4, "Temple (Tech)", &ShowInfoTemple, "Temple", 2640, 2880, 750, 750, K::Building, true},
    {5, "Martyrdom (Research, RoR)", &ShowInfoMartyrdom, "Martyrdom", 3480, 6120, 750, 750, K::Expansion, true},
    {6, "Medicine (Research, RoR)", &ShowInfoMedicine, "Medicine", 2640, 6120, 750, 750, K::Expansion, true},
    {7, "Fire Galley (RoR)", &ShowInfoFireGalley, "Fire Galley", 8400, 6120, 750, 750, K::Expansion, true},
    {9, "Priest", &ShowInfoPriest, "Priest", 3480, 2880, 750, 750, K::Unit, true},
    {10, "Fishing boat", &ShowInfoFishingBoat, "Fishing Boat", 7440, 480, 750, 750, K::Unit, false},
    {11, "Fishing ship (Upgrade)", &ShowInfoFishingShip, "Fishing Ship", 7440, 2880, 750, 750, K::Unit, true},
    {12, "Trade boat", &ShowInfoTradeBoat, "Trade Boat", 10080, 480, 750, 750, K::Unit, false},
    {13, "Merchant ship (Upgrade)", &ShowInfoMerchantShip, "Merchant Ship", 10080, 2880, 750, 750, K::Unit, true},
    {14, "Light transport", &ShowInfoLightTransport, "Light Transport", 7920, 1680, 750, 750, K::Unit, false},
    {15, "Heavy transport (Upgrade)", &ShowInfoHeavyTransport, "Heavy Transport", 7920, 5280, 750, 750, K::Unit, true},
    {16, "Scout ship", &ShowInfoScoutShip, "Scout Ship", 9240, 1680, 750, 750, K::Unit, false},
    {17, "War galley (Upgrade)", &ShowInfoWarGalley, "War Galley", 9240, 2880, 750, 750, K::Unit, false},
    {18, "Trireme (Upgrade)", &ShowInfoTrireme, "Trireme", 9240, 5280, 750, 750, K::Unit, true},
    {19, "Catapult Trireme (Research)", &ShowInfoCatapultTrireme, "Catapult Trireme", 9240, 6120, 750, 750, K::Unit, true},
    {20, "Juggernaught (Upgrade)", &ShowInfoJuggernaught, "Juggernaught", 10080, 6120, 735, 750, K::Unit, true},
    {50, "Small wall  (Non-Tech, Research)", &ShowInfoSmallWall, "Small Wall", 5760, 1680, 750, 750, K::NonTech, false},
    {51, "Medium wall  (Non-Tech, Upgrade)", &ShowInfoMediumWall, "Medium Wall", 5760, 2880, 750, 750, K::NonTech, false},
    {52, "Fortification  (Non-Tech, Upgrade)", &ShowInfoFortification, "Fortification", 5760, 5280, 750, 750, K::NonTech, true},
    {53, "Watch tower  (Non-Tech, Research)", &ShowInfoWatchTower, "Watch Tower", 6600, 1680, 750, 750, K::NonTech, false},
    {54, "Sentry tower  (Non-Tech, Upgrade)", &ShowInfoSentryTower, "Sentry Tower", 6600, 2880, 750, 750, K::NonTech, false},
    {55, "Guard tower  (Non-Tech, Upgrade)", &ShowInfoGuardTower, "Guard Tower", 6600, 5280, 750, 750, K::NonTech, true},
    {56, "Ballista tower  (Non-Tech, Upgrade)", &ShowInfoBallistaTower, "Ballista Tower", 6600, 6120, 750, 750, K::NonTech, true},
    {100, "Polytheism (Research)", &ShowInfoPolytheism, "Polytheism", 1800, 4080, 750, 750, K::Technology, true},
    {101, "Mysticim (Research)", &ShowInfoMysticim, "Mysticim", 3480, 4080, 750, 750, K::Technology, true},
    {102, "Astrology (Research)", &ShowInfoAstrology, "Astrology", 4320, 4080, 750, 750, K::Technology, true},
    {103, "Monotheism (Research)", &ShowInfoMonotheism, "Monotheism", 1800, 5280, 750, 750, K::Technology, true},
    {104, "Afterlife (Research)", &ShowInfoAfterlife, "Afterlife", 2640, 5280, 750, 750, K::Technology, true},
    {105, "Jihad (Research)", &ShowInfoJihad, "Jihad", 3480, 5280, 750, 750, K::Technology, true},
    {106, "Fanactism (Research)", &ShowInfoFanaticism, "Fanaticism", 4320, 5280, 750, 750, K::Technology, true},
};


// Connector networks, one group per network; each segment runs from a frame
// edge or another segment of its network to a frame edge.
const TreeSegment kLines1[] = {
    {1830, 495, 4680, 495},  // Towncenter - Barracks
    // Barracks - Archery Range, Slinger
    {5055, 870, 5055, 1440}, {1455, 1260, 5055, 1260}, {1455, 1260, 1455, 1440},
    {5445, 495, 5520, 495},  // Barracks - Clubman
    // Clubman - Axeman - Short, Broad, Long Swordsman - Legion
    {5895, 870, 5895, 1440}, {5895, 2190, 5895, 2760}, {5895, 3510, 5895, 3960},
    {5895, 4710, 5895, 5160}, {5895, 5910, 5895, 6360},
    {1830, 1815, 2040, 1815},  // Archery Range - Bowman
    // Archery Range - Chariot Archer, Improved Bowman, Siege Workshop,
    // Elephant Archer, Horse Archer
    {1455, 2190, 1455, 2760}, {1455, 2640, 2415, 2640}, {2415, 2640, 3735, 2640},
    {2415, 2640, 2415, 2760}, {3735, 2640, 3735, 2760}, {1935, 2640, 1935, 5040},
    {1455, 5040, 1935, 5040}, {1935, 5040, 2415, 5040}, {1455, 5040, 1455, 5160},
    {2415, 5040, 2415, 5160},
    {2415, 3510, 2415, 3960},  // Improved - Composite Bowman
    {2415, 5910, 2415, 6360},  // Horse Archer - Heavy Horse Archer
    {4110, 3135, 4200, 3135},  // Siege Workshop - Stone Thrower
    {3735, 3510, 3735, 5160},  // Siege Workshop - Ballista
    {4575, 3510, 4575, 5160},  // Stone Thrower - Catapult
    {4575, 5910, 4575, 6360},  // Catapult - Heavy Catapult
    {3735, 5910, 3735, 6360},  // Ballista - Helepolis
};

const TreeSegment kLines2[] = {
    // Towncenter, Barracks - Storage Pit
    {1575, 240, 8775, 240}, {1575, 240, 1575, 480}, {2535, 240, 2535, 480}, {8775, 240, 8775, 480},
    {2535, 1230, 2535, 1800},  // Barracks - Stable
    {2910, 2175, 3120, 2175},  // Stable - Scout
    // Stable - Chariot, Camel Rider, Cavalry, Academy, War Elephant
    {2535, 2550, 2535, 3000}, {1695, 2880, 4815, 2880}, {1695, 2880, 1695, 3000},
    {3495, 2880, 3495, 3000}, {4815, 2880, 4815, 3000}, {3015, 2880, 3015, 4080},
    {2535, 4080, 3015, 4080}, {2535, 4080, 2535, 4200},
    // Storage Pit - Tool Working, the leather armours, Bronze Shield
    {8775, 1230, 8775, 3000}, {7095, 1680, 8775, 1680}, {8775, 1680, 10455, 1680}, {7095, 1680, 7095, 1800},
    {7935, 1680, 7935, 1800}, {9615, 1680, 9615, 1800}, {10455, 1680, 10455, 1800},
    // Tool age to Bronze age to Iron age armour columns
    {7095, 2550, 7095, 3000}, {7935, 2550, 7935, 3000}, {9615, 2550, 9615, 3000}, {10455, 2550, 10455, 3000},
    {7095, 3750, 7095, 4200}, {7935, 3750, 7935, 4200}, {9615, 3750, 9615, 4200}, {10455, 3750, 10455, 4200},
    {8775, 3750, 8775, 4200},  // Bronze Shield - Iron Shield
    {8775, 4905, 8775, 5400},  // Iron Shield - Tower Shield
    {1695, 3750, 1695, 5400},  // Chariot - Scythe Chariot
    {3495, 3750, 3495, 4200},  // Cavalry - Heavy Cavalry
    {3495, 4950, 3495, 5400},  // Heavy Cavalry - Cataphract
    {2535, 4950, 2535, 5400},  // War Elephant - Armored Elephant
    {5190, 3375, 5280, 3375},  // Academy - Hoplite
    {5655, 3750, 5655, 4200},  // Hoplite - Phalanx
    {5655, 4950, 5655, 5400},  // Phalanx - Centurion
};

const TreeSegment kLines3[] = {
    {1830, 975, 1920, 975},  // Villager - Towncenter
    // Towncenter - Granary
    {2295, 360, 4335, 360}, {2295, 360, 2295, 600}, {4335, 360, 4335, 600},
    {2670, 975, 2760, 975},  // Towncenter - House
    // Granary - Market
    {4335, 1350, 4335, 1680}, {3135, 1680, 4335, 1680}, {3135, 1680, 3135, 1800},
    {2670, 2175, 2760, 2175},  // Farm - Market
    // Market - Governement Center
    {3510, 2175, 7455, 2175}, {7455, 2175, 7455, 4200},
    // Market - Woodworking, Stone Mining, Gold Mining, Domestication, Wheel
    {3135, 2550, 3135, 4200}, {1455, 2820, 4815, 2820}, {1455, 2820, 1455, 3000},
    {2295, 2820, 2295, 3000}, {3975, 2820, 3975, 3000}, {4815, 2820, 4815, 3000},
    {1455, 3750, 1455, 4200},  // Woodworking - Artisanship
    {1455, 4950, 1455, 6360},  // Artisanship - Craftsmanship
    {2295, 3750, 2295, 6360},  // Stone Mining - Siegecraft
    {3975, 3750, 3975, 6360},  // Gold Mining - Coinage
    {4815, 3750, 4815, 4200},  // Domestication - Plow
    {4815, 4950, 4815, 6360},  // Plow - Irrigation
    {7830, 4575, 8040, 4575},  // Governement Center - Towncenter
    // Governement Center - its eight technologies
    {7455, 4950, 7455, 5160}, {6615, 5055, 9255, 5055}, {6615, 5055, 6615, 5160},
    {8415, 5055, 8415, 5160}, {9255, 5055, 9255, 5160}, {7935, 5055, 7935, 6240},
    {6615, 6240, 9255, 6240}, {6615, 6240, 6615, 6360}, {7455, 6240, 7455, 6360},
    {8415, 6240, 8415, 6360}, {9255, 6240, 9255, 6360},
};

const TreeSegment kLines4[] = {
    // Towncenter - Granary, Dock
    {1455, 240, 8775, 240}, {1455, 240, 1455, 480}, {6495, 240, 6495, 480}, {8775, 240, 8775, 480},
    // Granary - Market
    {3015, 855, 6120, 855}, {3015, 855, 3015, 1680},
    {6240, 1230, 6240, 1680},  // Granary - Small wall
    {6750, 1230, 6750, 1680},  // Granary - Watch tower
    {8190, 855, 8400, 855},    // Fishing boat - Dock
    {7815, 1230, 7815, 2880},  // Fishing boat - Fishing ship
    {9150, 855, 10080, 855},   // Dock - Trade boat
    {10455, 1230, 10455, 2880},  // Trade boat - Merchant ship
    // Dock - Light transport, Scout ship, Fire Galley
    {8955, 1230, 8955, 6120}, {8295, 1560, 9615, 1560}, {8295, 1560, 8295, 1680},
    {9615, 1560, 9615, 1680},
    {8295, 2430, 8295, 5280},  // Light - Heavy transport
    {9615, 2430, 9615, 2880},  // Scout ship - War galley
    {9615, 3630, 9615, 5280},  // War galley - Trireme
    {9615, 6030, 9615, 6120},  // Trireme - Catapult Trireme
    {9990, 6495, 10080, 6495},  // Catapult Trireme - Juggernaught
    {3015, 2430, 3015, 2880},  // Market - Temple
    {3390, 3255, 3480, 3255},  // Temple - Priest
    // Temple - its seven technologies
    {3015, 3630, 3015, 5280}, {2175, 3855, 4695, 3855}, {2175, 3855, 2175, 4080},
    {3855, 3855, 3855, 4080}, {4695, 3855, 4695, 4080}, {2175, 5160, 4695, 5160},
    {2175, 5160, 2175, 5280}, {3855, 5160, 3855, 5280}, {4695, 5160, 4695, 5280},
    {6135, 2430, 6135, 2880},  // Small - Medium wall
    {6135, 3630, 6135, 5280},  // Medium wall - Fortification
    {6975, 2430, 6975, 2880},  // Watch - Sentry tower
    {6975, 3630, 6975, 5280},  // Sentry - Guard tower
    {6975, 6030, 6975, 6120},  // Guard - Ballista tower
};

const TreeScreenDesign kScreens[kTreeScreens] = {
    {1, "Full Tech Tree (1/4)", 6330, 7890, 7320, nullptr, "Go to Full Tech Tree (2/4)",
     {120, 1440, 2760, 5160}, 6240, {1080, 2520, 4920, 7200}, kItems1, kLines1},
    {2, "Full Tech Tree (2/4)", 10890, 6960, 6360, "Go to Full Tech Tree (1/4)", "Go to Full Tech Tree (3/4)",
     {480, 1800, 3000, 4200}, 10800, {1560, 2760, 3960, 6240}, kItems2, kLines2},
    {3, "Full Tech Tree (3/4)", 9660, 7965, 7320, "Go to Full Tech Tree (2/4)", "Go to Full Tech Tree (4/4)",
     {600, 1800, 4200, 6360}, 9600, {1560, 3960, 6120, 7200}, kItems3, kLines3},
    {4, "Full Tech Tree (4/4)", 10935, 7665, 7080, "Return to Full Tech Tree (3/4)", nullptr,
     {480, 1680, 2880, 5280}, 10800, {1440, 2640, 5040, 6960}, kItems4, kLines4},
};

const char* const kAgeNames[4] = {"Stone Age", "Tool Age", "Bronze Age", "Iron Age"};
const char* const kAgeCosts[3] = {
    "  (Advance to Tool Age cost 500F)",
    "  (Advance to Bronze Age cost 800F)",
    "  (Advance to Iron Age cost 1000F and 800G)",
};

constexpr int kItemSize = 750;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 525;
constexpr int kCommand1Left = 1080;
constexpr int kPrevLeft = 2400;
constexpr int kNextLeft = 3720;
constexpr int kStripWidth = 975;
constexpr int kStripHeight = 8055;
constexpr int kAgeLeft = 120;

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

CommandButton* treeButton(FormWindow* w, const char* picture, const QString& tooltip, int left, int top,
                          Handler onClick)
{
    auto* b = commandButton(w, {}, left, top, kButtonWidth, kButtonHeight, std::move(onClick));
    b->setPicture(artPicture(QStringLiteral("button/") + text(picture), twipsSize(kButtonWidth - 90, kButtonHeight - 90)));
    b->setToolTip(tooltip);
    return b;
}

} // namespace

QColor treeFrameColor(TreeItemKind kind)
{
    switch (kind) {
    case TreeItemKind::Building: return QColor(0xFF, 0x00, 0x00);
    case TreeItemKind::Unit: return QColor(0x00, 0x00, 0xFF);
    case TreeItemKind::Expansion: return QColor(0xFF, 0xFF, 0xFF);
    case TreeItemKind::Technology: return QColor(0xFF, 0xFF, 0x00);
    case TreeItemKind::NonTech: return QColor(0xC0, 0xC0, 0x00);
    }
    return Qt::black;
}

const TreeScreenDesign& treeScreenDesign(int screen)
{
    Q_ASSERT(screen >= 1 && screen <= kTreeScreens);
    return kScreens[std::clamp(screen, 1, kTreeScreens) - 1];
}

const TreeItem* findTreeItem(int screen, int index)
{
    if (screen < 1 || screen > kTreeScreens)
        return nullptr;
    for (const TreeItem& item : kScreens[screen - 1].items)
        if (item.index == index)
            return &item;
    return nullptr;
}

TreeScreen& treeScreen(int screen)
{
    switch (screen) {
    case 1: return form<FullTechTree>();
    case 2: return form<FullTechTree2>();
    case 3: return form<FullTechTree3>();
    default: return form<FullTechTree4>();
    }
}

TreeScreen::TreeScreen(int screen)
    : FormOf(FormStyle{.caption = text(treeScreenDesign(screen).caption),
                       .border = BorderStyle::FixedSingle,
                       .minButton = true,
                       .clientWidth = treeScreenDesign(screen).clientWidth,
                       .clientHeight = treeScreenDesign(screen).clientHeight,
                       .fontPoints = 12,
                       .opening = {.mainScreenPicture = true, .cursorRule = true, .quickStartExit = true}}),
      screen_(screen)
{
}

void TreeScreen::createControls(TreeControls& c, FormWindow* w)
{
    const TreeScreenDesign& d = design();
    setBackColor(w, Black);

    // The age column.
    c.Picture1 = new PictureBox(w, true);
    place(c.Picture1, 0, 0, kStripWidth, kStripHeight);
    c.Picture1->setPicture(artPicture(QStringLiteral("background/tree ages"), twipsSize(kStripWidth, kStripHeight)));
    for (int i = 0; i < 4; ++i) {
        auto* age = new ImageBox(c.Picture1, true);
        place(age, kAgeLeft, d.ageTops[i], kItemSize, kItemSize);
        age->setPicture(artPicture(QStringLiteral("age/") + text(kAgeNames[i]), twipsSize(kItemSize, kItemSize)));
        age->setToolTip(text(kAgeNames[i]));
        age->hooks.onClick = [this, i] { AgeImage_Click(i); };
        c.AgeImage.set(i, age);
        auto* frame = new ShapeControl(c.Picture1);
        place(frame, kAgeLeft, d.ageTops[i], kItemSize, kItemSize);
        frame->setBorderWidth(2);
        frame->setBorderColor(QColor(0xC0, 0xC0, 0xC0));
        c.Shape2.set(i, frame);
    }

    // Band lines, then the connectors beneath the items.
    for (int i = 0; i < 4; ++i)
        c.Line1.set(i, new LineControl(w, 1080, d.lineTops[i], d.lineRight, d.lineTops[i], Qt::white, 1));
    int n = 0;
    for (const TreeSegment& s : d.connectors)
        c.VerbindLijnen.set(n++, new LineControl(w, s.x1, s.y1, s.x2, s.y2, QColor(0xFF, 0x00, 0x00), 2));

    for (const TreeItem& item : d.items) {
        auto* image = new ImageBox(w, true);
        place(image, item.left, item.top, item.width, item.height);
        image->setPicture(artPicture(QStringLiteral("item/") + text(item.subject), twipsSize(item.width, item.height)));
        if (item.tooltip)
            image->setToolTip(text(item.tooltip));
        const int index = item.index;
        image->hooks.onClick = [this, index] { InfImage_Click(index); };
        c.InfImage.set(index, image);
        auto* frame = new ShapeControl(w);
        place(frame, item.left, item.top, item.width, item.height);
        frame->setBorderColor(treeFrameColor(item.kind));
        frame->setBorderStyle(item.dotted ? Qt::DotLine : Qt::SolidLine);
        frame->setBorderWidth(2);
        c.Shape1.set(index, frame);
    }

    c.Command1 = treeButton(w, "main screen", QStringLiteral("Return to the main screen"), kCommand1Left,
                            d.buttonTop, [this] { Command1_Click(); });
    if (d.prevTooltip)
        c.PrevScreenCommand = treeButton(w, "previous screen", text(d.prevTooltip), kPrevLeft, d.buttonTop,
                                         [this] { PrevScreenCommand_Click(); });
    if (d.nextTooltip)
        c.NextScreenCommand = treeButton(w, "next screen", text(d.nextTooltip), kNextLeft, d.buttonTop,
                                         [this] { NextScreenCommand_Click(); });

    if (screen_ == 1) {
        c.WelkeCiv = new Label(w);
        place(c.WelkeCiv, 5160, 7320, 1095, 255);
        c.WelkeCiv->hide();
        c.HebbenCheck = new CheckBox(w, QStringLiteral("hebben?"));
        place(c.HebbenCheck, 5160, 7560, 1095, 255);
        c.HebbenCheck->hide();
        for (int i = 0; i < 4; ++i) {
            auto* icon = new ImageBox(w, true);
            place(icon, 1080 + i * 840, 7320, kItemSize, kItemSize);
            icon->setPicture(artPicture(QStringLiteral("age/") + text(kAgeNames[i]), twipsSize(kItemSize, kItemSize)));
            icon->hide();
            c.AgeImage2.set(i, icon);
        }
    }
}

std::vector<QWidget*> TreeScreen::cursorControls()
{
    TreeControls& c = ui();
    return {c.Command1, c.PrevScreenCommand, c.NextScreenCommand};
}

void TreeScreen::Form_Load()
{
    TreeControls& c = ui();
    if (!multipleCursors()) {
        for (const auto& [index, image] : c.InfImage)
            image->setCursor(Qt::ArrowCursor);
        for (const auto& [index, age] : c.AgeImage)
            age->setCursor(Qt::ArrowCursor);
    }

    for (int i = 0; i < 3; ++i) {
        ImageBox* age = c.AgeImage(i);
        age->setToolTip(age->toolTip() + text(kAgeCosts[i]));
    }
}

void TreeScreen::setFrameWidth(int index, int width)
{
    ui().Shape1(index)->setBorderWidth(width);
}

int TreeScreen::frameWidth(int index)
{
    return ui().Shape1(index)->borderWidth();
}

void TreeScreen::InfImage_Click(int index)
{
    const TreeItem* item = findTreeItem(screen_, index);
    if (!item)
        return;
    form<FullTechTree>().ui().HebbenCheck->setValue(frameWidth(index) == 2);
    item->opens();
}

void TreeScreen::AgeImage_Click(int index)
{
    switch (index) {
    case 0: ShowInfoStoneAge(); break;
    case 1: ShowInfoToolAge(); break;
    case 2: ShowInfoBronzeAge(); break;
    case 3: ShowInfoIronAge(); break;
    default: break;
    }
}

void TreeScreen::NextScreenCommand_Click()
{
    if (screen_ >= kTreeScreens)
        return;
    mainScreen().setWindowState(WindowState::Minimized);
    setWindowState(WindowState::Minimized);
    TreeScreen& next = treeScreen(screen_ + 1);
    next.Show();
    next.setWindowState(WindowState::Normal);
}

void TreeScreen::PrevScreenCommand_Click()
{
    if (screen_ <= 1)
        return;
    mainScreen().setWindowState(WindowState::Minimized);
    setWindowState(WindowState::Minimized);
    // The previous screen is shown as well as restored, so the player is
    // never left without a tree window when that screen was closed meanwhile.
    TreeScreen& prev = treeScreen(screen_ - 1);
    prev.setWindowState(WindowState::Normal);
    prev.Show();
}

void TreeScreen::Command1_Click()
{
    for (int k = 1; k <= kTreeScreens; ++k) {
        treeScreen(k).Unload();
        if (programEnded())
            return;
    }
    form<GatheringRatesForm>().Unload();
    form<ResourcesForm>().Unload();
    mainScreen().setWindowState(WindowState::Normal);
}

QPixmap treeItemPicture(int screen, int index)
{
    return treeScreen(screen).ui().InfImage(index)->picture();
}

QPixmap agePicture(int index)
{
    return form<FullTechTree>().ui().AgeImage2(index)->picture();
}

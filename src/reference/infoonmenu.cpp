/*
 * Builds the menu that opens the information window on a chosen subject, from one fixed table of
 * rows. A row carries the menu position, the texts and the show routine of its entry, so adding a
 * subject means adding a row and no menu code. The builder walks the table once, finds or creates
 * the submenus a row belongs under, and appends an action whose trigger runs the row's routine.
 * Submenus are recognised by object name alone, so the names derived from the group texts are what
 * keeps rows of one group together. The ages can also be opened by index, without going through
 * the table.
 */
#include "infoonmenu.h"

#include "showinfo.h"

#include "runtime/msgbox.h"

#include <QAction>

// Hands out the one shared table by reference. It is built on the first call and lives until the
// program ends, so callers may keep references to its rows. Row order matters: the menu builder
// appends entries in this order, and a submenu takes its place when the first row that needs it
// comes up.
const std::vector<InfoOnEntry>& infoOnEntries()
{
    // Columns are group, subgroup, menu caption, object name, the show routine's name as text, a
    // subject text, and the routine itself. An empty subgroup puts the entry directly under its
    // group. Texts in a row may differ and none is derived from another: the caption "Fish Boat"
    // goes with "Fishing Boat", "Bigdaddy" with "Dunmore's_Z", and "Leather Armor Infantry" is
    // named with "LAInfantry". Trailing spaces in the subject text count: "Nuke Trooper " and
    // "Nuke Trooper" are two rows, as are "Helepolis " under Cheat and "Helepolis" under Unit, so
    // trimming would make them equal. Keep the routine's name and its pointer in step when editing
    // a row.
    static const std::vector<InfoOnEntry> entries = {
        {"Age", "", "Stone Age", "MEInfoOnAge(0)", "ShowInfoStoneAge", "Stone Age", &ShowInfoStoneAge},
        {"Age", "", "Tool Age", "MEInfoOnAge(1)", "ShowInfoToolAge", "Tool Age", &ShowInfoToolAge},
        {"Age", "", "Bronze Age", "MEInfoOnAge(2)", "ShowInfoBronzeAge", "Bronze Age", &ShowInfoBronzeAge},
        {"Age", "", "Iron Age", "MEInfoOnAge(3)", "ShowInfoIronAge", "Iron Age", &ShowInfoIronAge},
        {"Building", "", "Academy", "MEInfoOnBuildingAcademy", "ShowInfoAcademy", "Academy", &ShowInfoAcademy},
        {"Building", "", "Archery Range", "MEInfoOnBuildingArcheryRange", "ShowInfoArcheryRange", "Archery Range", &ShowInfoArcheryRange},
        {"Building", "", "Barracks", "MEInfoOnBuildingBarracks", "ShowInfoBarracks", "Barracks", &ShowInfoBarracks},
        {"Building", "", "Dock", "MEInfoOnBuildingDock", "ShowInfoDock", "Dock", &ShowInfoDock},
        {"Building", "", "Granary", "MEInfoOnBuildingGranary", "ShowInfoGranary", "Granary", &ShowInfoGranary},
        {"Building", "", "Governement Center", "MEInfoOnBuildingGovernementCenter", "ShowInfoGovernementCenter", "Governement Center", &ShowInfoGovernementCenter},
        {"Building", "", "House", "MEInfoOnBuildingHouse", "ShowInfoHouse", "House", &ShowInfoHouse},
        {"Building", "", "Market", "MEInfoOnBuildingMarket", "ShowInfoMarket", "Market", &ShowInfoMarket},
        {"Building", "", "Siege Workshop", "MEInfoOnBuildingSiegeWorkshop", "ShowInfoSiegeWorkshop", "Siege Workshop", &ShowInfoSiegeWorkshop},
        {"Building", "", "Stable", "MEInfoOnBuildingStable", "ShowInfoStable", "Stable", &ShowInfoStable},
        {"Building", "", "Storage Pit", "MEInfoOnBuildingStoragePit", "ShowInfoStoragePit", "Storage Pit", &ShowInfoStoragePit},
        {"Building", "", "Temple", "MEInfoOnBuildingTemple", "ShowInfoTemple", "Temple", &ShowInfoTemple},
        {"Building", "", "Town Center", "MEInfoOnBuildingTownCenter", "ShowInfoTowncenter", "Towncenter", &ShowInfoTowncenter},
        {"Building", "", "Wonder", "MEInfoOnBuildingWonder", "ShowInfoWonder", "Wonder", &ShowInfoWonder},
        {"Cheat", "", "Big Bertha", "MEInfoOnCheatBigBertha", "ShowInfoCheatBigBertha", "Big Bertha", &ShowInfoCheatBigBertha},
        {"Cheat", "", "Big Momma", "MEInfoOnCheatBigMomma", "ShowInfoCheatBigMomma", "Dunmore's Other Z", &ShowInfoCheatBigMomma},
        {"Cheat", "", "Bigdaddy", "MEInfoOnCheatBigdaddy", "ShowInfoCheatBigdaddy", "Dunmore's_Z", &ShowInfoCheatBigdaddy},
        {"Cheat", "", "Convert This!", "MEInfoOnCheatConvertThis", "ShowInfoCheatConvertThis", "Saint Francis", &ShowInfoCheatConvertThis},
        {"Cheat", "", "E=MC2 Trooper", "MEInfoOnCheatEMC2Trooper", "ShowInfoCheatEMC2Trooper", "Nuke Trooper ", &ShowInfoCheatEMC2Trooper},
        {"Cheat", "", "Flying Dutchman", "MEInfoOnCheatFlyingDutchman", "ShowInfoCheatFlyingDutchman", "Flying Dutchman", &ShowInfoCheatFlyingDutchman},
        {"Cheat", "", "Hoyohoyo", "MEInfoOnCheatHoyohoyo", "ShowInfoCheatHoyohoyo", "Priest ", &ShowInfoCheatHoyohoyo},
        {"Cheat", "", "ICBM", "MEInfoOnCheatICBM", "ShowInfoCheatICBM", "Helepolis ", &ShowInfoCheatICBM},
        {"Cheat", "", "Photon Man", "MEInfoOnCheatPhotonMan", "ShowInfoCheatPhotonMan", "Nuke Trooper", &ShowInfoCheatPhotonMan},
        {"Cheat", "", "Pow", "MEInfoOnCheatPow", "ShowInfoCheatPow", "Baby Prez", &ShowInfoCheatPow},
        {"Cheat", "", "Stormbilly", "MEInfoOnCheatStormbilly", "ShowInfoCheatStormbilly", "Zug 209", &ShowInfoCheatStormbilly},
        {"Hero", "", "Cleopatra's Barge", "MEInfoOnHeroCleopatrasBarge", "ShowInfoHeroCleopatrasBarge", "Cleopatra's Barge", &ShowInfoHeroCleopatrasBarge},
        {"Hero", "", "Hero Alexander", "MEInfoOnHeroAlexander", "ShowInfoHeroAlexander", "Hero Alexander", &ShowInfoHeroAlexander},
        {"Hero", "", "Hero Amon Ra", "MEInfoOnHeroAmonRa", "ShowInfoHeroAmonRa", "Hero Amon Ra", &ShowInfoHeroAmonRa},
        {"Hero", "", "Hero Archimedes", "MEInfoOnHeroArchimedes", "ShowInfoHeroArchimedes", "Hero Archimedes", &ShowInfoHeroArchimedes},
        {"Hero", "", "Hero Corlis", "MEInfoOnHeroCorlis", "ShowInfoHeroCorlis", "Hero Corlis", &ShowInfoHeroCorlis},
        {"Hero", "", "Hero Hannibal", "MEInfoOnHeroHannibal", "ShowInfoHeroHannibal", "Hero Hannibal", &ShowInfoHeroHannibal},
        {"Hero", "", "Hero Hector", "MEInfoOnHeroHector", "ShowInfoHeroHector", "Hero Hector", &ShowInfoHeroHector},
        {"Hero", "", "Hero Hersifon", "MEInfoOnHeroHersifon", "ShowInfoHeroHersifon", "Hero Hersifon", &ShowInfoHeroHersifon},
        {"Hero", "", "Hero Jason", "MEInfoOnHeroJason", "ShowInfoHeroJason", "Hero Jason", &ShowInfoHeroJason},
        {"Hero", "", "Hero Caesar", "MEInfoOnHeroCaesar", "ShowInfoHeroCaesar", "Hero Caesar", &ShowInfoHeroCaesar},
        {"Hero", "", "Hero Mark Antony", "MEInfoOnHeroMarkAntony", "ShowInfoHeroMarkAntony", "Hero Mark Antony", &ShowInfoHeroMarkAntony},
        {"Hero", "", "Hero Mor Havoc", "MEInfoOnHeroMorHavoc", "ShowInfoHeroMorHavoc", "Hero Mor Havoc", &ShowInfoHeroMorHavoc},
        {"Hero", "", "Hero Persues", "MEInfoOnHeroPersues", "ShowInfoHeroPersues", "Hero Persues", &ShowInfoHeroPersues},
        {"Hero", "", "Hero Scipio", "MEInfoOnHeroScipio", "ShowInfoHeroScipio", "Hero Scipio", &ShowInfoHeroScipio},
        {"Hero", "", "Hero Tiberius", "MEInfoOnHeroTiberius", "ShowInfoHeroTiberius", "Hero Tiberius", &ShowInfoHeroTiberius},
        {"Hero", "", "Hero Vercingetorix", "MEInfoOnHeroVercingetorix", "ShowInfoHeroVercingetorix", "Hero Vercingetorix", &ShowInfoHeroVercingetorix},
        {"Hero", "", "Hero Xerxes", "MEInfoOnHeroXerxes", "ShowInfoHeroXerxes", "Hero Xerxes", &ShowInfoHeroXerxes},
        {"Hero", "", "Invisible Demon", "MEInfoOnHeroInvisibleDemon", "ShowInfoHeroInvisibleDemon", "Invisible Demon", &ShowInfoHeroInvisibleDemon},
        {"Hero", "", "Mercenary", "MEInfoOnHeroMercenary", "ShowInfoHeroMercenary", "Mercenary", &ShowInfoHeroMercenary},
        {"Hero", "", "Mirror Tower", "MEInfoOnHeroMirrorTower", "ShowInfoHeroMirrorTower", "Mirror Tower", &ShowInfoHeroMirrorTower},
        {"Hero", "", "Raft", "MEInfoOnHeroRaft", "ShowInfoHeroRaft", "Raft", &ShowInfoHeroRaft},
        {"Hero", "", "Zenobia's Tower", "MEInfoOnHeroZenobiasTower", "ShowInfoHeroZenobiasTower", "Zenobia's Tower", &ShowInfoHeroZenobiasTower},
        {"Technology", "Storage Pit", "Toolworking", "MEInfoOnTechnologyStoragePitToolworking", "ShowInfoToolWorking", "Tool Working", &ShowInfoToolWorking},
        {"Technology", "Storage Pit", "Leather Armor Infantry", "MEInfoOnTechnologyStoragePitLAInfantry", "ShowInfoLeatherArmorInfantry", "Leather Armor Infantry", &ShowInfoLeatherArmorInfantry},
        {"Technology", "Storage Pit", "Leather Armor Cavalry", "MEInfoOnTechnologyStoragePitLACavalry", "ShowInfoLeatherArmorCavalry", "Leather Armor Cavalry", &ShowInfoLeatherArmorCavalry},
        {"Technology", "Storage Pit", "Leather Armor Archers", "MEInfoOnTechnologyStoragePitLAArchers", "ShowInfoLeatherArmorArchers", "Leather Armor Archers", &ShowInfoLeatherArmorArchers},
        {"Technology", "Storage Pit", "Metalworking", "MEInfoOnTechnologyStoragePitMetalworking", "ShowInfoMetalWorking", "Metal Working", &ShowInfoMetalWorking},
        {"Technology", "Storage Pit", "Scale Armor Infantry", "MEInfoOnTechnologyStoragePitSAInfantry", "ShowInfoScaleArmorInfantry", "Scale Armor Infantry", &ShowInfoScaleArmorInfantry},
        {"Technology", "Storage Pit", "Bronze Shield", "MEInfoOnTechnologyStoragePitBronzeShield", "ShowInfoBronzeShield", "Bronze Shield", &ShowInfoBronzeShield},
        {"Technology", "Storage Pit", "Scale Armor Cavalry", "MEInfoOnTechnologyStoragePitSACavalry", "ShowInfoScaleArmorCavalry", "Scale Armor Cavalry", &ShowInfoScaleArmorCavalry},
        {"Technology", "Storage Pit", "Scale Armor Archers", "MEInfoOnTechnologyStoragePitSAArchers", "ShowInfoScaleArmorArchers", "Scale Armor Archers", &ShowInfoScaleArmorArchers},
        {"Technology", "Storage Pit", "Metallurgy", "MEInfoOnTechnologyStoragePitMetallurgy", "ShowInfoMetallurgy", "Metallurgy", &ShowInfoMetallurgy},
        {"Technology", "Storage Pit", "Chain Mail Infantry", "MEInfoOnTechnologyStoragePitCMInfantry", "ShowInfoChainMailInfantry", "Chain Mail Infantry", &ShowInfoChainMailInfantry},
        {"Technology", "Storage Pit", "Iron Shield", "MEInfoOnTechnologyStoragePitIronShield", "ShowInfoIronShield", "Iron Shield", &ShowInfoIronShield},
        {"Technology", "Storage Pit", "Chain Mail Cavalry", "MEInfoOnTechnologyStoragePitCMCavalry", "ShowInfoChainMailCavalry", "Chain Mail Cavalry", &ShowInfoChainMailCavalry},
        {"Technology", "Storage Pit", "Chain Mail Archers", "MEInfoOnTechnologyStoragePitCMArchers", "ShowInfoChainMailArchers", "Chain Mail Archers", &ShowInfoChainMailArchers},
        {"Technology", "Storage Pit", "Tower Shield", "MEInfoOnTechnologyStoragePitTowerShield", "ShowInfoTowerShield", "Tower Shield", &ShowInfoTowerShield},
        {"Technology", "Governement Center", "Nobility", "MEInfoOnTechnologyGovernementCenterNobility", "ShowInfoNobility", "Nobility", &ShowInfoNobility},
        {"Technology", "Governement Center", "Writing", "MEInfoOnTechnologyGovernementCenterWriting", "ShowInfoWriting", "Writing", &ShowInfoWriting},
        {"Technology", "Governement Center", "Architecture", "MEInfoOnTechnologyGovernementCenterArchitecture", "ShowInfoArchitecture", "Architecture", &ShowInfoArchitecture},
        {"Technology", "Governement Center", "Logistics", "MEInfoOnTechnologyGovernementCenterLogistics", "ShowInfoLogistics", "Logistics", &ShowInfoLogistics},
        {"Technology", "Governement Center", "Engineering", "MEInfoOnTechnologyGovernementCenterEngineering", "ShowInfoEngineering", "Engineering", &ShowInfoEngineering},
        {"Technology", "Governement Center", "Aristocracy", "MEInfoOnTechnologyGovernementCenterAristocracy", "ShowInfoAristocracy", "Aristocracy", &ShowInfoAristocracy},
        {"Technology", "Governement Center", "Alchemy", "MEInfoOnTechnologyGovernementCenterAlchemy", "ShowInfoAlchemy", "Alchemy", &ShowInfoAlchemy},
        {"Technology", "Governement Center", "Ballistics", "MEInfoOnTechnologyGovernementCenterBallistics", "ShowInfoBallistics", "Ballistics", &ShowInfoBallistics},
        {"Technology", "Temple", "Polytheism", "MEInfoOnTechnologyTemplePolytheism", "ShowInfoPolytheism", "Polytheism", &ShowInfoPolytheism},
        {"Technology", "Temple", "Mysticim", "MEInfoOnTechnologyTempleMysticim", "ShowInfoMysticim", "Mysticim", &ShowInfoMysticim},
        {"Technology", "Temple", "Astrology", "MEInfoOnTechnologyTempleAstrology", "ShowInfoAstrology", "Astrology", &ShowInfoAstrology},
        {"Technology", "Temple", "Monotheism", "MEInfoOnTechnologyTempleMonotheism", "ShowInfoMonotheism", "Monotheism", &ShowInfoMonotheism},
        {"Technology", "Temple", "Afterlife", "MEInfoOnTechnologyTempleAfterlife", "ShowInfoAfterlife", "Afterlife", &ShowInfoAfterlife},
        {"Technology", "Temple", "Jihad", "MEInfoOnTechnologyTempleJihad", "ShowInfoJihad", "Jihad", &ShowInfoJihad},
        {"Technology", "Temple", "Fanactism", "MEInfoOnTechnologyTempleFanactism", "ShowInfoFanaticism", "Fanaticism", &ShowInfoFanaticism},
        {"Technology", "Temple", "Martyrdom", "MEInfoOnTechnologyTempleMartyrdom", "ShowInfoMartyrdom", "Martyrdom", &ShowInfoMartyrdom},
        {"Technology", "Temple", "Medicine", "MEInfoOnTechnologyTempleMedicine", "ShowInfoMedicine", "Medicine", &ShowInfoMedicine},
        {"Technology", "Market", "Woodworking", "MEInfoOnTechnologyMarketWoodworking", "ShowInfoWoodWorking", "Wood Working", &ShowInfoWoodWorking},
        {"Technology", "Market", "Stone Mining", "MEInfoOnTechnologyMarketStoneMining", "ShowInfoStoneMining", "Stone Mining", &ShowInfoStoneMining},
        {"Technology", "Market", "Gold Mining", "MEInfoOnTechnologyMarketGoldMining", "ShowInfoGoldMining", "Gold Mining", &ShowInfoGoldMining},
        {"Technology", "Market", "Domestication", "MEInfoOnTechnologyMarketDomestication", "ShowInfoDomestication", "Domestication", &ShowInfoDomestication},
        {"Technology", "Market", "Artisanship", "MEInfoOnTechnologyMarketArtisanship", "ShowInfoArtisanship", "Artisanship", &ShowInfoArtisanship},
        {"Technology", "Market", "Wheel", "MEInfoOnTechnologyMarketWheel", "ShowInfoWheel", "Wheel", &ShowInfoWheel},
        {"Technology", "Market", "Plow", "MEInfoOnTechnologyMarketPlow", "ShowInfoPlow", "Plow", &ShowInfoPlow},
        {"Technology", "Market", "Craftsmanship", "MEInfoOnTechnologyMarketCraftsmanship", "ShowInfoCraftsmanship", "Craftsmanship", &ShowInfoCraftsmanship},
        {"Technology", "Market", "Siegecraft", "MEInfoOnTechnologyMarketSiegecraft", "ShowInfoSiegecraft", "Siegecraft", &ShowInfoSiegecraft},
        {"Technology", "Market", "Coinage", "MEInfoOnTechnologyMarketCoinage", "ShowInfoCoinage", "Coinage", &ShowInfoCoinage},
        {"Technology", "Market", "Irrigation", "MEInfoOnTechnologyMarketIrrigation", "ShowInfoIrrigation", "Irrigation", &ShowInfoIrrigation},
        {"Unit", "Infantry", "Clubman", "MEInfoOnUnitInfantryClubman", "ShowInfoClubman", "Clubman", &ShowInfoClubman},
        {"Unit", "Infantry", "Axeman", "MEInfoOnUnitInfantryAxeman", "ShowInfoAxeman", "Axeman", &ShowInfoAxeman},
        {"Unit", "Infantry", "Short Swordsman", "MEInfoOnUnitInfantryShortSwordsman", "ShowInfoShortSwordsman", "Short Swordsman", &ShowInfoShortSwordsman},
        {"Unit", "Infantry", "Broad Swordsman", "MEInfoOnUnitInfantryBroadSwordsman", "ShowInfoBroadSwordsman", "Broad Swordsman", &ShowInfoBroadSwordsman},
        {"Unit", "Infantry", "Long Swordsman", "MEInfoOnUnitInfantryLongSwordsman", "ShowInfoLongSwordsman", "Long Swordsman", &ShowInfoLongSwordsman},
        {"Unit", "Infantry", "Legion", "MEInfoOnUnitInfantryLegion", "ShowInfoLegion", "Legion", &ShowInfoLegion},
        {"Unit", "Infantry", "Hoplite", "MEInfoOnUnitInfantryHoplite", "ShowInfoHoplite", "Hoplite", &ShowInfoHoplite},
        {"Unit", "Infantry", "Phalanx", "MEInfoOnUnitInfantryPhalanx", "ShowInfoPhalanx", "Phalanx", &ShowInfoPhalanx},
        {"Unit", "Infantry", "Centurion", "MEInfoOnUnitInfantryCenturion", "ShowInfoCenturion", "Centurion", &ShowInfoCenturion},
        {"Unit", "Archers", "Bowman", "MEInfoOnUnitArchersBowman", "ShowInfoBowman", "Bowman", &ShowInfoBowman},
        {"Unit", "Archers", "Composite Bowman", "MEInfoOnUnitArchersCompositeBowman", "ShowInfoCompositeBowman", "Composite Bowman", &ShowInfoCompositeBowman},
        {"Unit", "Archers", "Chariot Archer", "MEInfoOnUnitArchersChariotArcher", "ShowInfoChariotArcher", "Chariot Archer", &ShowInfoChariotArcher},
        {"Unit", "Archers", "Elephant Archer", "MEInfoOnUnitArchersElephantArcher", "ShowInfoElephantArcher", "Elephant Archer", &ShowInfoElephantArcher},
        {"Unit", "Archers", "Horse Archer", "MEInfoOnUnitArchersHorseArcher", "ShowInfoHorseArcher", "Horse Archer", &ShowInfoHorseArcher},
        {"Unit", "Archers", "Heavy Horse Archer", "MEInfoOnUnitArchersHeavyHorseArcher", "ShowInfoHeavyHorseArcher", "Heavy Horse Archer", &ShowInfoHeavyHorseArcher},
        {"Unit", "Cavalry", "Chariot", "MEInfoOnUnitCavalryChariot", "ShowInfoChariot", "Chariot", &ShowInfoChariot},
        {"Unit", "Cavalry", "Cavalry", "MEInfoOnUnitCavalryCavalry", "ShowInfoCavalry", "Cavalry", &ShowInfoCavalry},
        {"Unit", "Cavalry", "Heavy Cavalry", "MEInfoOnUnitCavalryHeavyCavalry", "ShowInfoHeavyCavalry", "Heavy Cavalry", &ShowInfoHeavyCavalry},
        {"Unit", "Cavalry", "Cataphract", "MEInfoOnUnitCavalryCataphract", "ShowInfoCataphract", "Cataphract", &ShowInfoCataphract},
        {"Unit", "Cavalry", "War Elephant", "MEInfoOnUnitCavalryWarElephant", "ShowInfoWarElephant", "War Elephant", &ShowInfoWarElephant},
        {"Unit", "Siege Weapons", "Stone Thrower", "MEInfoOnUnitSiegeWeaponsStoneThrower", "ShowInfoStoneThrower", "Stone Thrower", &ShowInfoStoneThrower},
        {"Unit", "Siege Weapons", "Ballista", "MEInfoOnUnitSiegeWeaponsBallista", "ShowInfoBallista", "Ballista", &ShowInfoBallista},
        {"Unit", "Siege Weapons", "Catapult", "MEInfoOnUnitSiegeWeaponsCatapult", "ShowInfoCatapult", "Catapult", &ShowInfoCatapult},
        {"Unit", "Siege Weapons", "Helepolis", "MEInfoOnUnitSiegeWeaponsHelepolis", "ShowInfoHelepolis", "Helepolis", &ShowInfoHelepolis},
        {"Unit", "Siege Weapons", "Heavy Catapult", "MEInfoOnUnitSiegeWeaponsHeavyCatapult", "ShowInfoHeavyCatapult", "Heavy Catapult", &ShowInfoHeavyCatapult},
        {"Unit", "Boats", "Fish Boat", "MEInfoOnUnitBoatsFishBoat", "ShowInfoFishingBoat", "Fishing Boat", &ShowInfoFishingBoat},
        {"Unit", "Boats", "Trade Boat", "MEInfoOnUnitBoatsTradeBoat", "ShowInfoTradeBoat", "Trade Boat", &ShowInfoTradeBoat},
        {"Unit", "Boats", "Scout Ship", "MEInfoOnUnitBoatsScoutShip", "ShowInfoScoutShip", "Scout Ship", &ShowInfoScoutShip},
        {"Unit", "Boats", "Fishing Ship", "MEInfoOnUnitBoatsFishingShip", "ShowInfoFishingShip", "Fishing Ship", &ShowInfoFishingShip},
        {"Unit", "Boats", "Merchant Ship", "MEInfoOnUnitBoatsMerchantShip", "ShowInfoMerchantShip", "Merchant Ship", &ShowInfoMerchantShip},
        {"Unit", "Boats", "War Galley", "MEInfoOnUnitBoatsWarGalley", "ShowInfoWarGalley", "War Galley", &ShowInfoWarGalley},
        {"Unit", "Boats", "Trireme", "MEInfoOnUnitBoatsTrireme", "ShowInfoTrireme", "Trireme", &ShowInfoTrireme},
        {"Unit", "Boats", "Catapult Trireme", "MEInfoOnUnitBoatsCatapultTrireme", "ShowInfoCatapultTrireme", "Catapult Trireme", &ShowInfoCatapultTrireme},
        {"Unit", "Boats", "Juggernaught", "MEInfoOnUnitBoatsJuggernaught", "ShowInfoJuggernaught", "Juggernaught", &ShowInfoJuggernaught},
        {"Unit", "Rise Of Rome", "Slinger", "MEInfoOnUnitRiseOfRomeSlinger", "ShowInfoSlinger", "Slinger", &ShowInfoSlinger},
        {"Unit", "Rise Of Rome", "Camel Rider", "MEInfoOnUnitRiseOfRomeCamelRider", "ShowInfoCamelRider", "Camel Rider", &ShowInfoCamelRider},
        {"Unit", "Rise Of Rome", "Armored Elephant", "MEInfoOnUnitRiseOfRomeArmoredElephant", "ShowInfoArmoredElephant", "Armored Elephant", &ShowInfoArmoredElephant},
        {"Unit", "Rise Of Rome", "Fire Galley", "MEInfoOnUnitRiseOfRomeFireGalley", "ShowInfoFireGalley", "Fire Galley", &ShowInfoFireGalley},
    };
    return entries;
}

// Opens an age by its number, passing the index on unchecked. The table names its age entries
// MEInfoOnAge(0) to MEInfoOnAge(3), from Stone Age to Iron Age, which is the range a caller should
// keep to. The actions made by buildInfoOnMenu do not come through here; they run the routine
// stored in their own row.
void MEInfoOnAge_Click(int index)
{
    showInfoAge(index);
}

namespace {

// Derives the object name of a group's or subgroup's submenu from the table texts. With an empty
// subgroup the result names the group itself, so "Building" gives MEInfoOnBuilding. The same texts
// must give the same name for every row, because submenu() finds an existing menu by this name.
// Changing the spelling of a group or subgroup in the table therefore also changes the name of its
// submenu.
QString groupMember(const QString& group, const QString& subgroup)
{
    // Age is the exception to the naming pattern, since MEInfoOnAge with an index already names
    // the single age entries. The subgroup is ignored in this case; the age rows have none.
    if (group == u"Age")
        return QStringLiteral("MEInfoOnAgeHoofd");
    // The parts are joined without a separator, in the same way as the names of the entries below
    // them: "Technology" and "Temple" give MEInfoOnTechnologyTemple, and the Jihad entry there is
    // MEInfoOnTechnologyTempleJihad.
    QString name = QStringLiteral("MEInfoOn") + group + subgroup;
    // Takes out every space, not just the first: "Unit" with "Rise Of Rome" becomes
    // MEInfoOnUnitRiseOfRome. Other characters stay as they are.
    name.remove(u' ');
    return name;
}

// Returns the submenu of parent that has the given object name, creating it at the end of parent
// when there is none yet. This lets the builder ask for the same submenu on every row: the first
// Storage Pit row creates it, and the later ones get the same menu back. The caption is used only
// on creation, so an existing submenu keeps the title it has.
QMenu* submenu(QMenu* parent, const QString& caption, const QString& member)
{
    // Only direct children of parent are searched, and plain entries are skipped because their
    // action carries no menu. Comparing names instead of captions keeps equal captions apart: the
    // "Cavalry" submenu is MEInfoOnUnitCavalry, while the "Cavalry" entry inside it is
    // MEInfoOnUnitCavalryCavalry.
    for (QAction* a : parent->actions())
        if (QMenu* m = a->menu(); m && m->objectName() == member)
            return m;
    // The new menu belongs to parent, which deletes it, so the raw pointer needs no cleanup here.
    // The caption goes in without escaping, unlike those of the entries, so an "&" in a group or
    // subgroup text would mark an access key; the present texts contain none.
    QMenu* m = parent->addMenu(caption);
    // Needed for the search above: without the name, the next row of the same group would not find
    // this menu and would create a second one with the same caption.
    m->setObjectName(member);
    return m;
}

} // namespace

// Fills the given menu, which must not be null, with all rows of the table. Entries are appended
// after whatever the menu already holds, and nothing is cleared first. Call it once per menu: a
// second call would find the submenus again by name but add every entry to them a second time.
void buildInfoOnMenu(QMenu* menu)
{
    // A name the caller has already given is kept; the default is only for a menu that has none.
    // The same goes for the title below.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("MEInfoOn"));
    if (menu->title().isEmpty())
        menu->setTitle(QStringLiteral("InfoOn"));
    // No grouping or sorting is done beforehand. Each row looks up its own place, so rows of one
    // group need not stand together, but their order in the table is the order on screen.
    for (const InfoOnEntry& e : infoOnEntries()) {
        const QString group = QString::fromLatin1(e.group);
        const QString sub = QString::fromLatin1(e.subgroup);
        // Descends at most two levels. For Toolworking, the first call yields the "Technology"
        // menu and the second the "Storage Pit" menu within it. For Barracks the subgroup is
        // empty, so the entry stays directly under "Building".
        QMenu* target = submenu(menu, group, groupMember(group, {}));
        if (!sub.isEmpty())
            target = submenu(target, sub, groupMember(group, sub));
        // "&" would mark an access key: entries are shown as written.
        QString caption = QString::fromLatin1(e.caption);
        // Qt shows a doubled "&" as a single one. The present captions have none, so this matters
        // only for rows added later.
        caption.replace(u'&', QStringLiteral("&&"));
        QAction* a = target->addAction(caption);
        // The object name comes from the row, not from the caption, so a caption can be reworded
        // without changing the name by which the action can be looked up.
        a->setObjectName(QString::fromLatin1(e.member));
        // Copies the bare function pointer so that the lambda below holds the routine itself and
        // not a reference to the loop variable.
        void (*open)() = e.open;
        // Nothing is opened while the menu is being built; the routine runs when the entry is
        // triggered, and is handed to tw::safely instead of being called directly. The action is
        // both sender and context, so the connection ends together with it. The lambda takes no
        // argument, and the checked state sent by triggered is dropped.
        QObject::connect(a, &QAction::triggered, a, [open] { tw::safely(open); });
    }
}

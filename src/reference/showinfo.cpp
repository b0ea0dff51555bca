/*
 * Opens the information window on one subject, chosen by a text key. A ShowInfo wrapper passes its
 * fixed key to showInfoSubject, which looks up the subject's routine, unloads the window, replays
 * the routine's writes around a new caption and ends in runTemplate, which applies the layout's
 * writes and shows the window. The Layout functions enter at that last step, so they work on the
 * window as it stands. Everything goes through the one InfoForm that form<InfoForm>() returns, so
 * the order of writes decides what the reader sees.
 */
#include "showinfo.h"

#include "infoform.h"

#include "core/showinforoutines.h"

using namespace tw;
using namespace tw::info;

namespace {

// Last stage of every path here: turns a layout into its list of steps, the steps into property
// writes, and applies them to the shared window. It neither unloads the window nor sets its
// caption, so what earlier writes left stays unless the layout writes over it.
void runTemplate(Layout layout)
{
    InfoForm& info = form<InfoForm>();
    info.applyWrites(opWrites(templateSteps(layout)));
    // Shown only after the writes, so the window comes up with the layout already applied. This is
    // the one Show call in these routines; a path that skipped runTemplate would prepare the
    // window without showing it.
    info.Show();
}

} // namespace

// Rebuilds the information window for one subject. For "Dock" it finds that routine, unloads the
// window, applies the before writes, sets the caption "Information on Dock", applies the after
// writes and then runs the layout named by the routine's then field.
void showInfoSubject(const QString& key)
{
    const ShowInfoRoutine* r = routineByKey(key);
    // An unknown key leaves before Unload, so a window that is already open keeps its present
    // subject and no error is raised.
    if (!r)
        return;
    InfoForm& info = form<InfoForm>();
    // Unload has to come before the first write: it ends the previous subject's showing, and
    // writes made ahead of it would belong to the window being unloaded. The same reference is
    // used again afterwards.
    info.Unload();
    // The routine's own writes come in two parts, with the caption set between them. Keep the
    // sequence before, caption, after, layout: where two stages write the same property, the later
    // one decides its final value.
    info.applyWrites(opWrites(r->before));
    // The key doubles as visible text. It goes into the caption exactly as passed, so its
    // spelling, apostrophes and any trailing space end up in the title as well as in the lookup.
    info.setCaption(QStringLiteral("Information on ") + key);
    info.applyWrites(opWrites(r->after));
    // The layout comes last because it may build on values the subject's writes have just put in
    // place, and because it also shows the window.
    runTemplate(r->then);
}

// Maps an age index to its routine, in the order of the ages. Index 2, for example, calls
// ShowInfoBronzeAge, which opens the key "Bronze Age" and gives the caption "Information on Bronze
// Age".
void showInfoAge(int index)
{
    switch (index) {
    case 0: ShowInfoStoneAge(); break;
    case 1: ShowInfoToolAge(); break;
    case 2: ShowInfoBronzeAge(); break;
    case 3: ShowInfoIronAge(); break;
    // An index outside 0 to 3, such as -1 or 4, does nothing: the window is neither unloaded nor
    // shown.
    default: break;
    }
}

// The Layout functions apply a layout alone, with no key lookup, Unload or caption change. Called
// directly, they rearrange and show whatever subject the window holds at that moment;
// showInfoSubject reaches the same layouts through runTemplate without calling these wrappers.
void LayoutBuildingInfo() { runTemplate(Layout::Building); }
void LayoutTechnologyInfo() { runTemplate(Layout::Technology); }
void LayoutMarketTechnologyInfo() { runTemplate(Layout::MarketTechnology); }
void LayoutGovernementCenterTechnologyInfo() { runTemplate(Layout::GovernementCenterTechnology); }
void LayoutTempleTechnologyInfo() { runTemplate(Layout::TempleTechnology); }
void LayoutStoragePitTechnologyInfo() { runTemplate(Layout::StoragePitTechnology); }
void LayoutTowerInfo() { runTemplate(Layout::Tower); }
void LayoutArcherInfo() { runTemplate(Layout::Archer); }
void LayoutInfantryInfo() { runTemplate(Layout::Infantry); }
void LayoutShipInfo() { runTemplate(Layout::Ship); }
void LayoutCavalryInfo() { runTemplate(Layout::Cavalry); }
void LayoutCivilianBoatInfo() { runTemplate(Layout::CivilianBoat); }
void LayoutSiegeWeaponInfo() { runTemplate(Layout::SiegeWeapon); }
void LayoutAgeInfo() { runTemplate(Layout::Age); }

// From here on each wrapper only supplies a key, and takes no arguments so that it fits the void
// (*open)() pointer of an InfoOnEntry. The key is repeated in that entry's key field, so a change
// here has to be made there and in the routine lookup too.
void ShowInfoStoneAge() { showInfoSubject(QStringLiteral("Stone Age")); }
void ShowInfoToolAge() { showInfoSubject(QStringLiteral("Tool Age")); }
void ShowInfoBronzeAge() { showInfoSubject(QStringLiteral("Bronze Age")); }
void ShowInfoIronAge() { showInfoSubject(QStringLiteral("Iron Age")); }
void ShowInfoAcademy() { showInfoSubject(QStringLiteral("Academy")); }
void ShowInfoArcheryRange() { showInfoSubject(QStringLiteral("Archery Range")); }
void ShowInfoBarracks() { showInfoSubject(QStringLiteral("Barracks")); }
void ShowInfoDock() { showInfoSubject(QStringLiteral("Dock")); }
void ShowInfoFarm() { showInfoSubject(QStringLiteral("Farm")); }
void ShowInfoFortification() { showInfoSubject(QStringLiteral("Fortification")); }
// The key is spelled "Governement Center" in full, and the lookup gets just that text; respelling
// it in this one place would ask for a different key.
void ShowInfoGovernementCenter() { showInfoSubject(QStringLiteral("Governement Center")); }
void ShowInfoGranary() { showInfoSubject(QStringLiteral("Granary")); }
void ShowInfoHouse() { showInfoSubject(QStringLiteral("House")); }
void ShowInfoMarket() { showInfoSubject(QStringLiteral("Market")); }
void ShowInfoMediumWall() { showInfoSubject(QStringLiteral("Medium Wall")); }
void ShowInfoSiegeWorkshop() { showInfoSubject(QStringLiteral("Siege Workshop")); }
void ShowInfoSmallWall() { showInfoSubject(QStringLiteral("Small Wall")); }
void ShowInfoStable() { showInfoSubject(QStringLiteral("Stable")); }
void ShowInfoStoragePit() { showInfoSubject(QStringLiteral("Storage Pit")); }
void ShowInfoTemple() { showInfoSubject(QStringLiteral("Temple")); }
void ShowInfoTowncenter() { showInfoSubject(QStringLiteral("Towncenter")); }
void ShowInfoWonder() { showInfoSubject(QStringLiteral("Wonder")); }
// "Ballista Tower" and the "Ballista" of ShowInfoBallista are separate subjects; the whole key
// counts, not its first word.
void ShowInfoBallistaTower() { showInfoSubject(QStringLiteral("Ballista Tower")); }
void ShowInfoGuardTower() { showInfoSubject(QStringLiteral("Guard Tower")); }
void ShowInfoSentryTower() { showInfoSubject(QStringLiteral("Sentry Tower")); }
void ShowInfoWatchTower() { showInfoSubject(QStringLiteral("Watch Tower")); }
void ShowInfoArtisanship() { showInfoSubject(QStringLiteral("Artisanship")); }
void ShowInfoCoinage() { showInfoSubject(QStringLiteral("Coinage")); }
void ShowInfoCraftsmanship() { showInfoSubject(QStringLiteral("Craftsmanship")); }
void ShowInfoDomestication() { showInfoSubject(QStringLiteral("Domestication")); }
void ShowInfoGoldMining() { showInfoSubject(QStringLiteral("Gold Mining")); }
void ShowInfoIrrigation() { showInfoSubject(QStringLiteral("Irrigation")); }
void ShowInfoPlow() { showInfoSubject(QStringLiteral("Plow")); }
void ShowInfoSiegecraft() { showInfoSubject(QStringLiteral("Siegecraft")); }
void ShowInfoStoneMining() { showInfoSubject(QStringLiteral("Stone Mining")); }
void ShowInfoWheel() { showInfoSubject(QStringLiteral("Wheel")); }
void ShowInfoWoodWorking() { showInfoSubject(QStringLiteral("Wood Working")); }
void ShowInfoAlchemy() { showInfoSubject(QStringLiteral("Alchemy")); }
void ShowInfoArchitecture() { showInfoSubject(QStringLiteral("Architecture")); }
void ShowInfoAristocracy() { showInfoSubject(QStringLiteral("Aristocracy")); }
void ShowInfoBallistics() { showInfoSubject(QStringLiteral("Ballistics")); }
void ShowInfoEngineering() { showInfoSubject(QStringLiteral("Engineering")); }
void ShowInfoNobility() { showInfoSubject(QStringLiteral("Nobility")); }
void ShowInfoWriting() { showInfoSubject(QStringLiteral("Writing")); }
void ShowInfoAfterlife() { showInfoSubject(QStringLiteral("Afterlife")); }
void ShowInfoAstrology() { showInfoSubject(QStringLiteral("Astrology")); }
void ShowInfoFanaticism() { showInfoSubject(QStringLiteral("Fanaticism")); }
void ShowInfoJihad() { showInfoSubject(QStringLiteral("Jihad")); }
void ShowInfoMonotheism() { showInfoSubject(QStringLiteral("Monotheism")); }
// The key is "Mysticim", the same spelling as in the function name, and it also appears so in the
// window's caption.
void ShowInfoMysticim() { showInfoSubject(QStringLiteral("Mysticim")); }
void ShowInfoPolytheism() { showInfoSubject(QStringLiteral("Polytheism")); }
void ShowInfoBronzeShield() { showInfoSubject(QStringLiteral("Bronze Shield")); }
// "Chain Mail" is a subject of its own beside the Archers, Cavalry and Infantry keys below, not a
// shared prefix that opens all three.
void ShowInfoChainMail() { showInfoSubject(QStringLiteral("Chain Mail")); }
void ShowInfoChainMailArchers() { showInfoSubject(QStringLiteral("Chain Mail Archers")); }
void ShowInfoChainMailCavalry() { showInfoSubject(QStringLiteral("Chain Mail Cavalry")); }
void ShowInfoChainMailInfantry() { showInfoSubject(QStringLiteral("Chain Mail Infantry")); }
void ShowInfoIronShield() { showInfoSubject(QStringLiteral("Iron Shield")); }
void ShowInfoLeatherArmorArchers() { showInfoSubject(QStringLiteral("Leather Armor Archers")); }
void ShowInfoLeatherArmorCavalry() { showInfoSubject(QStringLiteral("Leather Armor Cavalry")); }
void ShowInfoLeatherArmorInfantry() { showInfoSubject(QStringLiteral("Leather Armor Infantry")); }
void ShowInfoMetalWorking() { showInfoSubject(QStringLiteral("Metal Working")); }
void ShowInfoMetallurgy() { showInfoSubject(QStringLiteral("Metallurgy")); }
void ShowInfoScaleArmorArchers() { showInfoSubject(QStringLiteral("Scale Armor Archers")); }
void ShowInfoScaleArmorCavalry() { showInfoSubject(QStringLiteral("Scale Armor Cavalry")); }
void ShowInfoScaleArmorInfantry() { showInfoSubject(QStringLiteral("Scale Armor Infantry")); }
void ShowInfoToolWorking() { showInfoSubject(QStringLiteral("Tool Working")); }
void ShowInfoLogistics() { showInfoSubject(QStringLiteral("Logistics")); }
void ShowInfoMartyrdom() { showInfoSubject(QStringLiteral("Martyrdom")); }
void ShowInfoMedicine() { showInfoSubject(QStringLiteral("Medicine")); }
void ShowInfoTowerShield() { showInfoSubject(QStringLiteral("Tower Shield")); }
void ShowInfoAxeman() { showInfoSubject(QStringLiteral("Axeman")); }
void ShowInfoBroadSwordsman() { showInfoSubject(QStringLiteral("Broad Swordsman")); }
void ShowInfoCenturion() { showInfoSubject(QStringLiteral("Centurion")); }
void ShowInfoClubman() { showInfoSubject(QStringLiteral("Clubman")); }
void ShowInfoHoplite() { showInfoSubject(QStringLiteral("Hoplite")); }
void ShowInfoLegion() { showInfoSubject(QStringLiteral("Legion")); }
void ShowInfoLongSwordsman() { showInfoSubject(QStringLiteral("Long Swordsman")); }
void ShowInfoPhalanx() { showInfoSubject(QStringLiteral("Phalanx")); }
void ShowInfoShortSwordsman() { showInfoSubject(QStringLiteral("Short Swordsman")); }
void ShowInfoBowman() { showInfoSubject(QStringLiteral("Bowman")); }
void ShowInfoChariotArcher() { showInfoSubject(QStringLiteral("Chariot Archer")); }
void ShowInfoCompositeBowman() { showInfoSubject(QStringLiteral("Composite Bowman")); }
void ShowInfoElephantArcher() { showInfoSubject(QStringLiteral("Elephant Archer")); }
void ShowInfoHeavyHorseArcher() { showInfoSubject(QStringLiteral("Heavy Horse Archer")); }
void ShowInfoHorseArcher() { showInfoSubject(QStringLiteral("Horse Archer")); }
void ShowInfoImprovedBowman() { showInfoSubject(QStringLiteral("Improved Bowman")); }
void ShowInfoCamelRider() { showInfoSubject(QStringLiteral("Camel Rider")); }
void ShowInfoCataphract() { showInfoSubject(QStringLiteral("Cataphract")); }
// Opens the subject "Cavalry". LayoutCavalryInfo, despite the similar name, applies only a layout
// and selects no subject.
void ShowInfoCavalry() { showInfoSubject(QStringLiteral("Cavalry")); }
void ShowInfoChariot() { showInfoSubject(QStringLiteral("Chariot")); }
void ShowInfoHeavyCavalry() { showInfoSubject(QStringLiteral("Heavy Cavalry")); }
void ShowInfoScout() { showInfoSubject(QStringLiteral("Scout")); }
void ShowInfoScytheChariot() { showInfoSubject(QStringLiteral("Scythe Chariot")); }
void ShowInfoWarElephant() { showInfoSubject(QStringLiteral("War Elephant")); }
void ShowInfoBallista() { showInfoSubject(QStringLiteral("Ballista")); }
void ShowInfoCatapult() { showInfoSubject(QStringLiteral("Catapult")); }
void ShowInfoHeavyCatapult() { showInfoSubject(QStringLiteral("Heavy Catapult")); }
void ShowInfoHelepolis() { showInfoSubject(QStringLiteral("Helepolis")); }
void ShowInfoStoneThrower() { showInfoSubject(QStringLiteral("Stone Thrower")); }
void ShowInfoCatapultTrireme() { showInfoSubject(QStringLiteral("Catapult Trireme")); }
void ShowInfoJuggernaught() { showInfoSubject(QStringLiteral("Juggernaught")); }
void ShowInfoScoutShip() { showInfoSubject(QStringLiteral("Scout Ship")); }
void ShowInfoTrireme() { showInfoSubject(QStringLiteral("Trireme")); }
void ShowInfoWarGalley() { showInfoSubject(QStringLiteral("War Galley")); }
void ShowInfoFishingBoat() { showInfoSubject(QStringLiteral("Fishing Boat")); }
void ShowInfoFishingShip() { showInfoSubject(QStringLiteral("Fishing Ship")); }
void ShowInfoMerchantShip() { showInfoSubject(QStringLiteral("Merchant Ship")); }
void ShowInfoTradeBoat() { showInfoSubject(QStringLiteral("Trade Boat")); }
void ShowInfoArmoredElephant() { showInfoSubject(QStringLiteral("Armored Elephant")); }
void ShowInfoFireGalley() { showInfoSubject(QStringLiteral("Fire Galley")); }
void ShowInfoHeavyTransport() { showInfoSubject(QStringLiteral("Heavy Transport")); }
void ShowInfoLightTransport() { showInfoSubject(QStringLiteral("Light Transport")); }
void ShowInfoPriest() { showInfoSubject(QStringLiteral("Priest")); }
void ShowInfoSlinger() { showInfoSubject(QStringLiteral("Slinger")); }
void ShowInfoVillager() { showInfoSubject(QStringLiteral("Villager")); }
// The Hero in a function name is not always part of the key. This one opens "Cleopatra's Barge",
// while ShowInfoHeroAlexander opens "Hero Alexander", so a key can't be derived from the name of
// its routine.
void ShowInfoHeroCleopatrasBarge() { showInfoSubject(QStringLiteral("Cleopatra's Barge")); }
void ShowInfoHeroAlexander() { showInfoSubject(QStringLiteral("Hero Alexander")); }
void ShowInfoHeroAmonRa() { showInfoSubject(QStringLiteral("Hero Amon Ra")); }
void ShowInfoHeroArchimedes() { showInfoSubject(QStringLiteral("Hero Archimedes")); }
void ShowInfoHeroCaesar() { showInfoSubject(QStringLiteral("Hero Caesar")); }
void ShowInfoHeroCorlis() { showInfoSubject(QStringLiteral("Hero Corlis")); }
void ShowInfoHeroHannibal() { showInfoSubject(QStringLiteral("Hero Hannibal")); }
void ShowInfoHeroHector() { showInfoSubject(QStringLiteral("Hero Hector")); }
void ShowInfoHeroHersifon() { showInfoSubject(QStringLiteral("Hero Hersifon")); }
void ShowInfoHeroJason() { showInfoSubject(QStringLiteral("Hero Jason")); }
void ShowInfoHeroMarkAntony() { showInfoSubject(QStringLiteral("Hero Mark Antony")); }
void ShowInfoHeroMorHavoc() { showInfoSubject(QStringLiteral("Hero Mor Havoc")); }
void ShowInfoHeroPersues() { showInfoSubject(QStringLiteral("Hero Persues")); }
void ShowInfoHeroScipio() { showInfoSubject(QStringLiteral("Hero Scipio")); }
void ShowInfoHeroTiberius() { showInfoSubject(QStringLiteral("Hero Tiberius")); }
void ShowInfoHeroVercingetorix() { showInfoSubject(QStringLiteral("Hero Vercingetorix")); }
void ShowInfoHeroXerxes() { showInfoSubject(QStringLiteral("Hero Xerxes")); }
// From this routine to ShowInfoHeroZenobiasTower the keys again go without the "Hero " prefix.
void ShowInfoHeroInvisibleDemon() { showInfoSubject(QStringLiteral("Invisible Demon")); }
void ShowInfoHeroMercenary() { showInfoSubject(QStringLiteral("Mercenary")); }
void ShowInfoHeroMirrorTower() { showInfoSubject(QStringLiteral("Mirror Tower")); }
void ShowInfoHeroRaft() { showInfoSubject(QStringLiteral("Raft")); }
void ShowInfoHeroZenobiasTower() { showInfoSubject(QStringLiteral("Zenobia's Tower")); }
// The cheat routines are named apart from their subjects: this one opens "Baby Prez", and that
// text, not "Pow", is what the caption shows.
void ShowInfoCheatPow() { showInfoSubject(QStringLiteral("Baby Prez")); }
void ShowInfoCheatBigBertha() { showInfoSubject(QStringLiteral("Big Bertha")); }
void ShowInfoCheatBigMomma() { showInfoSubject(QStringLiteral("Dunmore's Other Z")); }
// This key has an underscore where the one above has spaces; both are passed on literally.
void ShowInfoCheatBigdaddy() { showInfoSubject(QStringLiteral("Dunmore's_Z")); }
void ShowInfoCheatFlyingDutchman() { showInfoSubject(QStringLiteral("Flying Dutchman")); }
// The trailing space is part of the key: it sets this subject apart from the "Helepolis" of
// ShowInfoHelepolis. Trimming it would open the siege weapon's key instead.
void ShowInfoCheatICBM() { showInfoSubject(QStringLiteral("Helepolis ")); }
void ShowInfoCheatPhotonMan() { showInfoSubject(QStringLiteral("Nuke Trooper")); }
// Differs from the key of ShowInfoCheatPhotonMan only by its final space, 13 characters against
// 12. The two captions look alike on screen, yet the lookups are for different keys.
void ShowInfoCheatEMC2Trooper() { showInfoSubject(QStringLiteral("Nuke Trooper ")); }
// Again a final space keeps this key apart from the plain "Priest" of ShowInfoPriest.
void ShowInfoCheatHoyohoyo() { showInfoSubject(QStringLiteral("Priest ")); }
void ShowInfoCheatConvertThis() { showInfoSubject(QStringLiteral("Saint Francis")); }
void ShowInfoCheatStormbilly() { showInfoSubject(QStringLiteral("Zug 209")); }

#pragma once
// The routines of the strategy window that write an article or dispatch on a
// list: one thin entry point each over the dispatch tables in
// articles/<category>/dispatch.table. A test checks that this list and the
// routines the tables name are the same.
#define TW_STRATEGY_ROUTINES(X) \
    X(AntiShang) X(ArmoredElephants) X(ArtOfWar) X(ArtoE) X(AscentEgypt) X(AssyGuidedrie) X(AssyrianGuide2) \
    X(AssyrianGuide3) X(AttackTowers) X(AxeRush) X(BabsDM) X(BabsDMtwee) X(BabsGuide) X(BabsGuidetwee) \
    X(BasicTaunts) X(BronzeHop) X(Brush) X(CarthGuide) X(CarthGuidedrie) X(CarthGuidetwee) X(CharDancing) X(Chariots) \
    X(ChosOver) X(ChosonDM) X(ChosonDMdrie) X(ChosonDMtwee) X(ChosonDMvier) X(ChosonDMvijf) X(ChosonTribe) \
    X(CrappyAims) X(CrappyBronze) X(CrappyIntroduction) X(DMBasics) X(DMCivs) X(DMDefStart) X(DMIronStart) \
    X(DMOpen) X(DMResources) X(DMResourcestwee) X(DMStarts) X(DMStrats) X(DeathMatch) X(DifferentStrats) \
    X(DockFirst) X(DomTime) X(EarlyScouting) X(EgyOver) X(EgyptianGuide) X(EgyptianTribe) \
    X(EvaluationHoplite) X(Farming) X(FastBronze2) X(FastIron) X(FreeForAll) X(GreekDM) X(GreekGuide) \
    X(GreekGuidetwee) X(GreekOver) X(Help4Newbies) X(HiResIron) X(HillCountrySurvival) X(HitChoCho) \
    X(HittiteDM) X(HittiteDMdrie) X(HittiteDMtwee) X(HittiteDMvier) X(HittiteOverview) X(HittiteOverviewtwee) \
    X(Hoplites) X(HorseArchers) X(HotKeys) X(IsleInv) X(IsleRoR) X(LateTool) X(MaceGuide) X(MaceOver) \
    X(MeditAnalyse) X(MinoaOver) X(MinoanGuide) X(MinoanTribe) X(OpeningTheory) X(OutofGold) X(PalmyGuide) \
    X(PalmyOver) X(PersiaOver) X(PersianDM) X(PersianDMtwee) X(PersianGuide) X(PersianGuidetwee) \
    X(PhoenieGuidedrie) X(PhoenieGuidevier) X(PhoenieOver) X(PhoenieStrats) X(PostBronze) X(Priests) \
    X(Prieststwee) X(ResourceGathering) X(Resources) X(RomanDM) X(RomanOver) X(RomanStrategy) \
    X(RomanStrategytwee) X(Scythes) X(SeaStrategy) X(ShangOver) X(ShangScoutRush) X(ShangSlingerRush) \
    X(ShangTribe) X(SlingRush) X(SlingRushtwee) X(SlowSpeed) X(Smurfing) X(StartoffDM) X(SumDM) X(SumOver) \
    X(TeamAttack) X(ThruthCats) X(TinyMap) X(ToolWarfare) X(Towers) X(Trading) X(Tradingtwee) X(Tribes) \
    X(Tribes2) X(Tribesvier) X(UnitGuides) X(UnorthodoxOpenings) X(UsingGreek) X(VillRush) X(VoiceBaby) \
    X(Walling) X(Wallingtwee) X(WoodCutting) X(YamEmpire) X(YamOver) X(YamatoTribe)

#pragma once
// Emblems: small vector drawings of buildings, weapons, mounts, ships and
// signs, drawn in a 100 x 100 design square scaled into any rectangle. Tree
// tiles, command and statistic icons and the bmps pictures are built from
// them, so every picture of the program speaks the same visual language.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tw::art {

enum class Emblem {
    None,
    // Buildings.
    TownCenter, House, Barracks, ArcheryRange, Stable, SiegeWorkshop, Academy, StoragePit, Granary, Market,
    Farm, Dock, Temple, GovernmentCenter, Wonder, Wall, Tower,
    // Foot soldiers and their weapons.
    Club, Axe, Sword, Legion, Hoplite, Phalanx, Centurion, Bow, CompositeBow, Sling,
    // Mounted and drawn units.
    Horse, ScoutHorse, Chariot, ScytheChariot, ChariotArcher, HorseArcher, Elephant, ArmoredElephant,
    ElephantArcher, Camel,
    // Siege weapons.
    StoneThrower, Catapult, Ballista, Helepolis,
    // Ships.
    FishingBoat, TradeBoat, Transport, ScoutShip, WarGalley, Trireme, CatapultTrireme, Juggernaught, FireGalley,
    // People.
    Villager, Priest, HeroBust,
    // Signs (technologies, commands, statistics, resources).
    Hammer, Pick, Log, GoldNugget, StoneBlock, Wheat, Plow, WaterDrop, Wheel, Coin, Crown, Scroll, Column, Gear,
    Laurel, Flask, Arc, Star, Sun, Eye, Ankh, CrossedSwords, Flame, Halo, HealCross, Shield, RoundShield,
    TowerShieldSign, Armour, Cart, Hourglass, Meat, Berries, Fish, Tree, Person, Target, Lightning, Arrow,
    StandGround, AttackGround, Build, Repair, Convert, Unload, Flint, Helmet, Question, OpenHand, ArrowLeft,
    ArrowRight, HomeArrow, Check, Cross, Gazelle, Lion, Alligator, Cow, Dragon, Robot, RocketCar, Baby,
    Medusa, NukeTrooper, Mark,
};

struct Ink {
    QColor fill = QColor(238, 226, 196);   // the light body of the drawing
    QColor line = QColor(40, 28, 18);      // outlines
    QColor accent = QColor(178, 52, 40);   // flags, roofs, fire
    QColor metal = QColor(196, 200, 206);  // blades and armour
    QColor wood = QColor(150, 98, 52);     // shafts, hulls, beams
    QColor coat;                           // a horse's coat, when not its own
};

// Draws the emblem centred in r, keeping its square proportions.
// level (0..3) varies a few emblems (wall and tower heights, sword lengths);
// ships drawn with level 5 or more sail without water under them.
void drawEmblem(QPainter& p, const QRectF& r, Emblem e, const Ink& ink = {}, int level = 0);

} // namespace tw::art

#pragma once
// The fifteen woodcutting tables of the bmps folder (Table01.jpg ...
// Table15.jpg) and the trip model their figures come from: a villager fells
// a tree, chops a load, walks it to the storage pit and back.
#include <QImage>
#include <QString>

namespace tw::art::wood {

// The three groups of civilizations: no woodcutting bonus; villagers 30%
// faster (Assyrian, Yamato); the Phoenician chop rate and load.
enum class Group { Regular, Yassy, Phoenician };

// Every combination of a woodcutting upgrade and the Wheel, in the order the
// tables list them: None, Wh, Ww, WwWh, Ar, ArWh, Cr, CrWh.
struct Upgrades {
    int woodcutting = 0;  // 0 none, 1 Woodworking, 2 Artisanship, 3 Craftsmanship
    bool wheel = false;
};
inline constexpr int kUpgradeCount = 8;
Upgrades upgrades(int index);
QString upgradeName(int index);

struct Trip {
    double load;     // wood carried back
    double speed;    // tiles a second
    double chop;     // seconds at the tree
    double walk;     // seconds to the pit and back
    double felling;  // the tree's felling time, shared over its loads
    double total() const { return chop + walk + felling; }
    double rate() const { return load / total(); }  // wood a second
};

// One trip from a tree of treeWood wood, tiles away from the pit.
Trip trip(Group g, Upgrades u, double tiles, int treeWood = 75);

// The number of a table file ("Table07.jpg" gives 7), or 0 for any other name.
int tableNumber(const QString& fileName);

// Table n (1 to 15), drawn in the style of the other statistics sheets.
QImage drawTable(int n);

} // namespace tw::art::wood

/*
 * Holds the fixed table of picture files and finds an entry in it by file name. makeSet builds the
 * table, bmpsFiles keeps the single copy made on its first call, and findBmpsFile searches that
 * copy from front to back. The table is not changed after it is built, so the references and
 * pointers handed out stay good until the program shuts down.
 */
#include "bmpsfiles.h"

namespace tw {

namespace {

// Each row fills BmpsFile in field order: name, kind, subject, caption. The last two are both
// strings, so swapping them still compiles; for pow.jpg the subject is "Baby on bike" and the
// caption "POW". Names must differ by more than letter case, because findBmpsFile stops at the
// first match and would never reach a second. The cheat rows go with cheattables.cpp: their names
// are the pictures given there and their captions the codes, so a picture renamed in one place
// must be renamed in the other.
std::vector<BmpsFile> makeSet()
{
    using K = BmpsKind;
    // The build reads the quoted .gif/.jpg names of this table to know what
    // the generator writes: keep one entry a line, the name first.
    return {
        // Building pictures of the information window.
        {QStringLiteral("market.gif"), K::Building, QStringLiteral("Market"), QStringLiteral("Market")},
        {QStringLiteral("gover.gif"), K::Building, QStringLiteral("Government Center"), QStringLiteral("Government Center")},
        {QStringLiteral("pit.gif"), K::Building, QStringLiteral("Storage Pit"), QStringLiteral("Storage Pit")},
        {QStringLiteral("granary.gif"), K::Building, QStringLiteral("Granary"), QStringLiteral("Granary")},
        {QStringLiteral("academy.gif"), K::Building, QStringLiteral("Academy"), QStringLiteral("Academy")},
        {QStringLiteral("towers.gif"), K::Building, QStringLiteral("Towers"), QStringLiteral("Watch, Sentry, Guard and Ballista Tower")},
        {QStringLiteral("wall.gif"), K::Building, QStringLiteral("Walls"), QStringLiteral("Small Wall, Medium Wall and Fortification")},
        {QStringLiteral("temple.gif"), K::Building, QStringLiteral("Temple"), QStringLiteral("Temple")},
        {QStringLiteral("towncenter.gif"), K::Building, QStringLiteral("Town Center"), QStringLiteral("Town Center")},
        {QStringLiteral("barracks.gif"), K::Building, QStringLiteral("Barracks"), QStringLiteral("Barracks")},
        {QStringLiteral("dock.gif"), K::Building, QStringLiteral("Dock"), QStringLiteral("Dock")},
        {QStringLiteral("wonder.gif"), K::Building, QStringLiteral("Wonder"), QStringLiteral("Wonder")},
        {QStringLiteral("stable.gif"), K::Building, QStringLiteral("Stable"), QStringLiteral("Stable")},
        {QStringLiteral("siege.gif"), K::Building, QStringLiteral("Siege Workshop"), QStringLiteral("Siege Workshop")},
        {QStringLiteral("archeryrange.gif"), K::Building, QStringLiteral("Archery Range"), QStringLiteral("Archery Range")},
        {QStringLiteral("otherbuildings.jpg"), K::Building, QStringLiteral("Iron Age buildings"), QStringLiteral("Some of the new buildings in Iron Age.")},

        // Civilization pictures of the civilization description window.
        {QStringLiteral("Assyrian.jpg"), K::Civilization, QStringLiteral("Assyrian"), QStringLiteral("Assyrian")},
        {QStringLiteral("Babylonian.jpg"), K::Civilization, QStringLiteral("Babylonian"), QStringLiteral("Babylonian")},
        {QStringLiteral("Carthaginian.gif"), K::Civilization, QStringLiteral("Carthaginian"), QStringLiteral("Carthaginian")},
        {QStringLiteral("Choson.jpg"), K::Civilization, QStringLiteral("Choson"), QStringLiteral("Choson")},
        {QStringLiteral("Egyptian.jpg"), K::Civilization, QStringLiteral("Egyptian"), QStringLiteral("Egyptian")},
        {QStringLiteral("Greek.jpg"), K::Civilization, QStringLiteral("Greek"), QStringLiteral("Greek")},
        {QStringLiteral("Hittite.gif"), K::Civilization, QStringLiteral("Hittite"), QStringLiteral("Hittite")},
        {QStringLiteral("Macedonian.gif"), K::Civilization, QStringLiteral("Macedonian"), QStringLiteral("Macedonian")},
        {QStringLiteral("Minoan.jpg"), K::Civilization, QStringLiteral("Minoan"), QStringLiteral("Minoan")},
        {QStringLiteral("Palmyran.gif"), K::Civilization, QStringLiteral("Palmyran"), QStringLiteral("Palmyran")},
        {QStringLiteral("Persian.gif"), K::Civilization, QStringLiteral("Persian"), QStringLiteral("Persian")},
        {QStringLiteral("Phoenician.gif"), K::Civilization, QStringLiteral("Phoenician"), QStringLiteral("Phoenician")},
        {QStringLiteral("Roman.gif"), K::Civilization, QStringLiteral("Roman"), QStringLiteral("Roman")},
        {QStringLiteral("Shang.jpg"), K::Civilization, QStringLiteral("Shang"), QStringLiteral("Shang")},
        {QStringLiteral("Sumerian.jpg"), K::Civilization, QStringLiteral("Sumerian"), QStringLiteral("Sumerian")},
        {QStringLiteral("Yamato.jpg"), K::Civilization, QStringLiteral("Yamato"), QStringLiteral("Yamato")},

        // Cheat pictures beside the cheat window: the unit the cheat gives.
        {QStringLiteral("medusa.jpg"), K::Cheat, QStringLiteral("Medusa"), QStringLiteral("MEDUSA")},
        {QStringLiteral("nuketrooper.jpg"), K::Cheat, QStringLiteral("Nuke Trooper"), QStringLiteral("PHOTON MAN")},
        {QStringLiteral("flyingdutchman.jpg"), K::Cheat, QStringLiteral("Flying Dutchman"), QStringLiteral("FLYING DUTCHMAN")},
        {QStringLiteral("bigdaddy.jpg"), K::Cheat, QStringLiteral("Rocket car"), QStringLiteral("BIGDADDY")},
        {QStringLiteral("blackrider.jpg"), K::Cheat, QStringLiteral("Black Rider"), QStringLiteral("BLACK RIDER")},
        {QStringLiteral("darkrain.jpg"), K::Cheat, QStringLiteral("Tree archer"), QStringLiteral("DARK RAIN")},
        {QStringLiteral("emc2trooper.jpg"), K::Cheat, QStringLiteral("Long-range Nuke Trooper"), QStringLiteral("E=MC2 TROOPER")},
        {QStringLiteral("jackbenimble.jpg"), K::Cheat, QStringLiteral("Flying cow"), QStringLiteral("JACK BE NIMBLE")},
        {QStringLiteral("dragon.jpg"), K::Cheat, QStringLiteral("Dragon"), QStringLiteral("KING ARTHUR")},
        {QStringLiteral("pow.jpg"), K::Cheat, QStringLiteral("Baby on bike"), QStringLiteral("POW")},
        {QStringLiteral("saint.jpg"), K::Cheat, QStringLiteral("Saint Francis"), QStringLiteral("CONVERT THIS!")},
        {QStringLiteral("robot.jpg"), K::Cheat, QStringLiteral("Robot"), QStringLiteral("STORMBILLY")},
        {QStringLiteral("BigMomma.gif"), K::Cheat, QStringLiteral("Rocket car"), QStringLiteral("BIG MOMMA")},

        // Rise of Rome map types.
        {QStringLiteral("continental.gif"), K::Map, QStringLiteral("Continental"), QStringLiteral("Continental")},
        {QStringLiteral("hillcountry.gif"), K::Map, QStringLiteral("Hill Country"), QStringLiteral("Hill Country")},
        {QStringLiteral("meditteranean.gif"), K::Map, QStringLiteral("Mediterranean"), QStringLiteral("Meditteranean Map")},
        {QStringLiteral("narrows.gif"), K::Map, QStringLiteral("Narrows"), QStringLiteral("Narrows")},

        // Tables and charts.
        {QStringLiteral("food.jpg"), K::Statistic, QStringLiteral("Food gathering"), QStringLiteral("Food Gathering Tabel")},
        {QStringLiteral("resources.jpg"), K::Statistic, QStringLiteral("Gathering rates"), QStringLiteral("Villager Resource Gathering Rate Sheet")},
        {QStringLiteral("foodgathering.jpg"), K::Statistic, QStringLiteral("Food gathering"), QStringLiteral("Food Gathering (Left click on the villager icon at FTT3 to see the gathering speed)")},
        {QStringLiteral("Farm01.jpg"), K::Statistic, QStringLiteral("Farm food"), QStringLiteral("Farm01")},
        {QStringLiteral("Farm02.jpg"), K::Statistic, QStringLiteral("Food buys"), QStringLiteral("Farm02")},
        {QStringLiteral("Farm03.jpg"), K::Statistic, QStringLiteral("Farms for training"), QStringLiteral("Farm03")},
        {QStringLiteral("Farm04.jpg"), K::Statistic, QStringLiteral("Research costs"), QStringLiteral("Farm04")},
        {QStringLiteral("power.jpg"), K::Statistic, QStringLiteral("Dominant units"), QStringLiteral("Dominant Timeframes/Dominant units")},
        {QStringLiteral("dmtribes.jpg"), K::Statistic, QStringLiteral("Death match civilizations"), QStringLiteral("The 12 AoE civs ranked for death match play")},
        {QStringLiteral("dmtribes2.jpg"), K::Statistic, QStringLiteral("Rise of Rome civilizations"), QStringLiteral("RoR Civ Strength Sheet")},
        {QStringLiteral("ships.jpg"), K::Statistic, QStringLiteral("Ships"), QStringLiteral("The Ships")},
        // The woodcutting tables the "Woodcutting" article points the player to.
        {QStringLiteral("Table01.jpg"), K::Statistic, QStringLiteral("Woodcutting table 1"), QStringLiteral("Table01")},
        {QStringLiteral("Table02.jpg"), K::Statistic, QStringLiteral("Woodcutting table 2"), QStringLiteral("Table02")},
        {QStringLiteral("Table03.jpg"), K::Statistic, QStringLiteral("Woodcutting table 3"), QStringLiteral("Table03")},
        {QStringLiteral("Table04.jpg"), K::Statistic, QStringLiteral("Woodcutting table 4"), QStringLiteral("Table04")},
        {QStringLiteral("Table05.jpg"), K::Statistic, QStringLiteral("Woodcutting table 5"), QStringLiteral("Table05")},
        {QStringLiteral("Table06.jpg"), K::Statistic, QStringLiteral("Woodcutting table 6"), QStringLiteral("Table06")},
        {QStringLiteral("Table07.jpg"), K::Statistic, QStringLiteral("Woodcutting table 7"), QStringLiteral("Table07")},
        {QStringLiteral("Table08.jpg"), K::Statistic, QStringLiteral("Woodcutting table 8"), QStringLiteral("Table08")},
        {QStringLiteral("Table09.jpg"), K::Statistic, QStringLiteral("Woodcutting table 9"), QStringLiteral("Table09")},
        {QStringLiteral("Table10.jpg"), K::Statistic, QStringLiteral("Woodcutting table 10"), QStringLiteral("Table10")},
        {QStringLiteral("Table11.jpg"), K::Statistic, QStringLiteral("Woodcutting table 11"), QStringLiteral("Table11")},
        {QStringLiteral("Table12.jpg"), K::Statistic, QStringLiteral("Woodcutting table 12"), QStringLiteral("Table12")},
        {QStringLiteral("Table13.jpg"), K::Statistic, QStringLiteral("Woodcutting table 13"), QStringLiteral("Table13")},
        {QStringLiteral("Table14.jpg"), K::Statistic, QStringLiteral("Woodcutting table 14"), QStringLiteral("Table14")},
        {QStringLiteral("Table15.jpg"), K::Statistic, QStringLiteral("Woodcutting table 15"), QStringLiteral("Table15")},

        // Article illustrations.
        {QStringLiteral("trading.gif"), K::Article, QStringLiteral("Trading"), QStringLiteral("Trading")},
        {QStringLiteral("smurf.gif"), K::Article, QStringLiteral("Smurfing"), QStringLiteral("Smurfy!")},
        {QStringLiteral("peon.jpg"), K::Article, QStringLiteral("Villager"), QStringLiteral("Peon = Villager ?")},
        {QStringLiteral("scouting.gif"), K::Article, QStringLiteral("Scouting"), QStringLiteral("Using waypoints makes scouting easier")},
        {QStringLiteral("longberries.jpg"), K::Article, QStringLiteral("Berries"), QStringLiteral("Any minute now... He never did place that granary.")},
        {QStringLiteral("dockblock.jpg"), K::Article, QStringLiteral("Dock blocking"), QStringLiteral("Dock Blocking")},
        {QStringLiteral("yamato1.jpg"), K::Article, QStringLiteral("Yamato fleet"), QStringLiteral("Now THAT is some Yamato Stylin!")},
        {QStringLiteral("assychar.gif"), K::Article, QStringLiteral("Assyrian chariot"), QStringLiteral("Assyrian Chariot")},
        {QStringLiteral("phoe3.jpg"), K::Article, QStringLiteral("Docking"), QStringLiteral("Docking")},
        {QStringLiteral("bowmenvsslinger.jpg"), K::Article, QStringLiteral("Bowmen against slingers"), QStringLiteral("5 tool age bowmen vs 3 slingers")},
        {QStringLiteral("towersde.jpg"), K::Article, QStringLiteral("Group towering"), QStringLiteral("Defensive - Group Towering")},
        {QStringLiteral("2slingervstower.jpg"), K::Article, QStringLiteral("Slingers against a tower"), QStringLiteral("2 slingers vs one tower")},
        {QStringLiteral("slingerwall.jpg"), K::Article, QStringLiteral("Slingers at a wall"), QStringLiteral("Glad those aren't Shang walls!")},
        {QStringLiteral("1on2_1_1.jpg"), K::Article, QStringLiteral("Camel against cavalry"), QStringLiteral("Outcome 1 camel vs 2 cavalry")},
    };
}

} // namespace

// Callers share one vector and get it by const reference, so nothing is copied and nobody can add
// to or reorder it. The entries come in the order of the rows in makeSet, grouped by kind:
// buildings, civilizations, cheats, maps, statistics, then article pictures. That is not the order
// of the BmpsKind enumerators, where Article stands before Statistic, so code that needs one kind
// has to test the kind field and not count on positions.
const std::vector<BmpsFile>& bmpsFiles()
{
    // A static inside the function is built when the first caller arrives, so even code that runs
    // during the start-up of another source file gets a full table. C++ guarantees that the
    // initialization happens once, also when several threads call at the same time. QStringLiteral
    // keeps the characters in constant data, so moving the rows from the initializer list into the
    // vector copies string headers but no text.
    static const std::vector<BmpsFile> set = makeSet();
    // The same object is returned each time, so the address of an entry found earlier still equals
    // that of the same entry found later.
    return set;
}

// Compares the whole name, ending included, with each entry in turn. "bigmomma.GIF" finds
// "BigMomma.gif", but "BigMomma.jpg" finds nothing, and neither does a name with a folder in
// front. An empty name matches no entry, since no row has one. The caller does not own the result
// and must not delete it. The name field of the result carries the table's letter case, which can
// differ from what was passed in; that matters to a caller who opens the file on a system where
// case counts.
const BmpsFile* findBmpsFile(const QString& name)
{
    // The loop variable has to be a reference: the function returns its address, and with a copy
    // per round that address would dangle as soon as the loop ended. The search is linear, which
    // costs little for a table of this size. The comparison folds case without using the locale,
    // so the result is the same under every language setting.
    for (const BmpsFile& f : bmpsFiles())
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    // A name outside the table is an ordinary outcome and not an error, so a caller must test the
    // pointer before reading the subject or caption. It says nothing about the disk: the search
    // looks only at the table, so a file may exist without an entry, and an entry may be found
    // while its file is absent.
    return nullptr;
}

} // namespace tw

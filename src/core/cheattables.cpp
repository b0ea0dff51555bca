/*
 * Keeps the cheat codes in two fixed tables and chooses between them. A window caption becomes a
 * CheatSet in cheatSetOf, and with that value cheatRows gives the rows and cheatScrollerMaximum
 * the index of the last one.
 */
#include "cheattables.h"

namespace tw {

namespace {

// Rows without a picture leave out the third argument and get an empty string.
CheatRow row(const char* code, const char* result, const char* picture = "")
{
    return {QString::fromLatin1(code), QString::fromLatin1(result), QString::fromLatin1(picture)};
}

} // namespace

CheatSet cheatSetOf(const QString& caption)
{
    // The comparison is exact, so "aoe cheats" or a trailing space ends in None.
    if (caption == QLatin1String("AoE Cheats"))
        return CheatSet::Game;
    if (caption == QLatin1String("RoR Cheats"))
        return CheatSet::Expansion;
    return CheatSet::None;
}

// The tables are built on the first call and shared, so the reference stays good. Row order is
// what the scroll bar shows: value 0 is the first row. A picture given here must also have its
// entry in makeSet of bmpsfiles.cpp.
const std::vector<CheatRow>& cheatRows(CheatSet set)
{
    // The texts stand as the window shows them, spelling included.
    static const std::vector<CheatRow> game = {
        row("DIEDIEDIE", "EVRYONE DIES AND YOU WIN THE GAME"),
        row("RESIGN", "YOU RESIGN"),
        row("REVEAL MAP", "SHOW THE ENTIRE MAP"),
        row("PEPPERONI PIZZA", "GIVE YOU 1.000 FOOD"),
        row("COINAGE", "GIVE YOU 1.000 GOLD"),
        row("QUARRY", "GIVE YOU 1.000 STONE"),
        row("WOODSTOCK", "GIVE YOU 1.000 WOOD"),
        row("NO FOG", "DISABLE THE FOG OF WAR"),
        row("HARI KIRI", "SUICIDE"),
        row("MEDUSA",
            "YOUR VILLAGERS ARE MEDUSA. WHEN KILLED THEY TRANSFORM INTO A HEAVY HORSE ARCHER THEN IN A HEAVY CATAPULT",
            "medusa.jpg"),
        row("PHOTON MAN", "GIVE YOU A NUKE TROOPER WITH LASER GUN", "nuketrooper.jpg"),
        row("GAIA", "YOU CONTROL THE ANIMALS"),
        row("FLYING DUTCHMAN", "JUGGERNAUGHTS ARE FLYING DUTCHMAN (THEY CAN GO ACROSS LAND)", "flyingdutchman.jpg"),
        row("STEROIDS", "VILLAGERS WORK FASTER - RESEARCHES ARE COMPLETED FASTER"),
        row("BIG BERTHA", "CATAPULTS HAVE INCREASED DAMAGA AREA / RANGE"),
        row("BIGDADDY", "GIVES YOU A MAN IN A CAR WITH A ROCKETLAUNCHER", "bigdaddy.jpg"),
        row("BLACK RIDER", "HEAVY HORSE ARCHERS ARE BLACKRIDERS. WHEN KILLED THEY TRANSFORM INTO HEAVY CATAPULTS",
            "blackrider.jpg"),
        row("DARK RAIN",
            "COMPOSITE BOWMAN ARE TREES WHEN NOT MOVING / SHOOTING AND THEY CAN GO ACROSS THE SEA", "darkrain.jpg"),
        row("HOME RUN", "YOU WIN THE GAME"),
        row("E=MC2 TROOPER", "GIVE YOU A NUKE TROOPER WITH VERY LONG RANGE", "emc2trooper.jpg"),
        row("ICBM", "BALLISTAS RANGE UPGRADED TO 100"),
        row("JACK BE NIMBLE", "CATAPULTS FIRE COWS AND VILLAGERS", "jackbenimble.jpg"),
        row("HOYOHOYO", "PRIESTS HAVE 600 HIT POINTS AND INCREASED SPEED"),
        row("CONTOL C (PRESS AT MAIN MENU)", "CREDITS WITH FUNNY BACKGROUNDSCREENS"),
        row("KILL#", "KILL PLAYER # (REPLACE # BY A NUMBER)"),
    };
    static const std::vector<CheatRow> expansion = {
        row("KING ARTHUR", "TRANSFORM BIRDS INTO DRAGONS", "dragon.jpg"),
        row("GRANTLINKSPENCE", "MAKES ALL ANIMALS 'KINGS'"),
        row("POW", "BABY ON BIKE WITH GUN", "pow.jpg"),
        row("CONVERT THIS!", "PRIEST WITH LIGHTNING AS WEAPON", "saint.jpg"),
        row("STORMBILLY", "ROBOT", "robot.jpg"),
        row("BIG MOMMA", "WOMAN IN CAR WITH ROCKETLAUNCHER", "BigMomma.gif"),
    };
    // The function returns a reference, so None needs a lasting empty table too.
    static const std::vector<CheatRow> none;
    switch (set) {
    case CheatSet::Game: return game;
    case CheatSet::Expansion: return expansion;
    case CheatSet::None: break;
    }
    return none;
}

int cheatScrollerMaximum(CheatSet set)
{
    // The size is turned into an int before the subtraction, because an unsigned 0 - 1 would wrap
    // round. The 25 game rows give 24, the 6 expansion rows 5, and None gives -1.
    return int(cheatRows(set).size()) - 1;
}

} // namespace tw

#pragma once
// What the picture of each subject of the game shows: its family (which
// sets the tile's colours), its emblem, and for technologies the sign of
// what they improve. Subjects are found by their key ("Hoplite"), their
// tree tooltip ("Phalanx (Upgrade)") or their routine name ("WoodWorking").
#include "art/emblems.h"

#include <QString>

#include <vector>

namespace tw::art {

enum class Family { Age, Building, Infantry, Archer, Cavalry, Siege, Ship, Technology, Hero, Special, Cheat, Other };

struct Subject {
    QString key;            // the information window's subject key
    QString label;          // the name the picture shows
    Family family = Family::Other;
    Emblem emblem = Emblem::None;
    int level = 0;          // emblem variant
    int rank = 0;           // place in an upgrade line (0 = first), shown as chevrons
    Emblem badge = Emblem::None;   // technologies: what they improve; heroes, cheats: their mark
    Emblem badge2 = Emblem::None;  // a second, smaller sign (the unit class of an armour)
};

// Every subject the program describes (148 keys).
const std::vector<Subject>& subjects();

// The subject for a key, tooltip or routine name: exact key first, then the
// name without letter case, spaces, punctuation or a bracketed remark.
// nullptr when unknown.
const Subject* findSubject(const QString& name);

// The subject for any name: the known one, or a new one whose family and
// emblem are guessed from the words of the name ("... Tower" is a tower).
Subject subjectFor(const QString& name);

// The four ages, Stone to Iron.
QString ageName(int index);

} // namespace tw::art

#pragma once
// Every picture file the program opens from the bmps folder beside itself,
// with what it shows. The build's generator writes one file per entry; the
// program itself only ever reads the folder, whatever it holds.
#include <QString>

#include <vector>

namespace tw {

enum class BmpsKind {
    Building,      // the large building picture of the information window
    Civilization,  // the picture of the civilization description window
    Cheat,         // the unit a cheat code gives, beside the cheat window
    Map,           // a Rise of Rome map type
    Article,       // the illustration of a strategy article
    Statistic,     // a table or chart that an article or window refers to
};

struct BmpsFile {
    QString name;     // the file name, in the letter case the program uses
    BmpsKind kind;
    QString subject;  // what the picture shows (a building, civilization, unit, map)
    QString caption;  // the caption the picture window carries, or the subject's title
};

// The whole set, in a fixed order.
const std::vector<BmpsFile>& bmpsFiles();

// The entry for a file name, compared without regard to letter case (as the
// program looks files up); nullptr when the name is not in the set.
const BmpsFile* findBmpsFile(const QString& name);

} // namespace tw

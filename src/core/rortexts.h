#pragma once
// The texts of the Rise of Rome overview: its list, the summary sentences,
// the histories of the four new civilizations, the campaign texts and the
// lines on the expansion's interface novelties.
#include <QString>
#include <QStringList>

#include <vector>

namespace tw {

// What a double click on an entry of the list opens.
enum class RoREntryKind { Summary, History, Campaign, Information, Map };

struct RoREntry {
    QString text;     // the list line: "· heading" or "   -entry"
    RoREntryKind kind;
    QString title;    // History, Campaign: the box title
    // Summary: one sentence. History: two box texts. Campaign: one box text.
    QStringList boxes;
    QString subject;  // Information: the subject of the information window
    QString picture;  // Map: the picture in the bmps folder
    QString caption;  // Map: the picture window's caption
};

// The 26 entries of the list, by index from 0.
const std::vector<RoREntry>& rorEntries();

// The text of a box from its lines: CR LF after every line but the last.
QString boxText(const QStringList& lines);

// The six lines on interface novelties, joined by CR LF.
QString rorNoveltiesText();

} // namespace tw

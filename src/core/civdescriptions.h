#pragma once
// What the civilization description window shows of each civilization: the
// speed class of its title, its bonus lines, its picture file and its history.
#include <QString>
#include <QStringList>

#include <vector>

namespace tw {

// Who writes a civilization's history into the window: the Chooser's press,
// the window's activation, or the press restoring the box's initial text.
enum class HistoryWriter { MouseDown, Activation, InitialText };

// " (Fast Civilization)", " (Fast / Slow Civilization)" or " (Slow Civilization)".
QString civTitleSuffix(int civ);
// The type of the civilization's picture in the bmps folder: ".gif" or ".jpg".
QString civPictureExtension(int civ);
HistoryWriter civHistoryWriter(int civ);

// The bonus lines, and the label text: the lines joined by LF CR.
QStringList civBonusLines(int civ);
QString civBonusText(int civ);

// The note of the question-mark button: nine lines, each ended by LF CR.
QString fastCivilizationsNote();

// A history as written: the title line, the opening paragraphs, then the
// sections, each a heading and its paragraphs.
struct CivHistorySection {
    QString heading;
    QStringList paragraphs;
};
struct CivHistory {
    QString title;
    QStringList opening;
    std::vector<CivHistorySection> sections;
};
const CivHistory& civHistory(int civ);

// The history text: the title line and every piece separated by CR LF CR LF,
// nothing after the last paragraph (the Egyptian one ends with CR LF CR LF).
// Yamato's is the text box's initial text: its paragraphs broken by CR LF into
// lines of 60 to 70 characters (66 at most where the words allow, so that
// each line fits the box), and the text ends with one CR LF.
QString civHistoryText(int civ);

// Breaks a paragraph into lines at spaces so that every line but the last is
// shortest to longest characters long, as even as can be; where no such
// breaking exists, lines of at most longest characters are filled greedily.
QStringList wrapParagraph(const QString& paragraph, int shortest, int longest);

} // namespace tw

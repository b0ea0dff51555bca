#pragma once
// Checks over the whole strategy library, and the content report: which
// articles are laid down and how many of their pieces are still to write.
#include "strategycatalogue.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tw {

// Every fault of the library under root: tables and articles that do not
// read, article files that no table names, dispatch keys that disagree with
// the strategy window's lists, an article that ends with an empty piece where
// none may. Each fault is "file:line: message".
QStringList checkLibrary(const QString& root);

// The articles whose text may end with an empty piece (a final line break).
const QStringList& articlesEndingInLineBreak();

struct ContentRow {
    QString file;       // under articles/
    QString reachedBy;  // "Farming" in ShowCommand_Click.Beginner, or the routine
    bool laidDown = false;
    int pieces = 0;     // the title line and the pieces
    int unwritten = 0;  // of those, still holding a content marker
    QString fault;      // why the file does not read, if it does not
};

std::vector<ContentRow> contentReport(const StrategyData& data);
// The report as a text table, one article a line, with a closing total.
QString formatContentReport(const std::vector<ContentRow>& rows);

} // namespace tw

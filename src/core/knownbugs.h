#pragma once
// The known bugs of the game and its expansion: the titles of the bugs
// window and their articles (articles/bugs/, in the strategy articles'
// format, compiled in as :/articles/bugs/...).
#include "strategyarticle.h"

#include <QString>
#include <QStringList>

namespace tw {

// The titles, in the order of the window's sorted list.
const QStringList& knownBugTitles();

// The article file of a title under articles/ ("bugs/farm_bug.txt"); empty
// when the title is none of them (compared exactly).
QString knownBugFile(const QString& title);

// The article of a title; null when the title is none of them. Throws
// ArticleFormatError when its file does not read.
ArticlePtr knownBugArticle(const QString& title);

// The text the window shows for a title: the title line and the pieces after
// their separators; empty when the title is none of them.
QString knownBugText(const QString& title);

} // namespace tw

#pragma once
// The game introduction that the main screen's "About" button writes into
// the reading pane: a title line and seven paragraphs.
#include <QString>
#include <QStringList>

namespace tw {

inline const QString kAboutTitle = QStringLiteral("About Age of Empires");

// The seven paragraphs in order: the end of the Ice Age, the rise of the
// first civilizations, the aim of the game, buildings, the ages, diplomacy
// and trade, and how games are won and played.
const QStringList& aboutParagraphs();

// The title line, then each paragraph after CR LF CR LF; nothing after the last.
QString aboutGameText();

} // namespace tw

#pragma once
// The MultipleCursors option and the one rule by which windows apply it.
#include <QCursor>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tw {

// The program-wide option (default on).
bool multipleCursors();
void setMultipleCursors(bool on);

// The program's own cursors: the window pointer and the button pointer that
// the main screen's "About" button carries.
QCursor programCursor();
QCursor buttonCursor();

// Where the rule reads the "About" button's cursor from (the main screen
// registers itself); the button cursor until then.
void setAboutCursorSource(std::function<QCursor()> source);
QCursor aboutButtonCursor();

// On: each listed control takes the "About" button's cursor and the window
// keeps its own. Off: the window and every listed control get the arrow.
void applyMultipleCursors(QWidget* window, const std::vector<QWidget*>& listed);
inline void applyMultipleCursors(QWidget* window, std::initializer_list<QWidget*> listed)
{
    applyMultipleCursors(window, std::vector<QWidget*>(listed));
}

// True when the widget shows the standard arrow.
bool showsArrow(const QWidget* w);

} // namespace tw

#pragma once
// The quick start: one window opened alone while the main screen stays hidden.
#include <QString>

// True for the nine entries of the quick-start list.
bool quickStartKnows(const QString& entry);
// Opens the entry's window; a failure (a missing cheat picture) throws the
// run-time error to the caller.
void quickStart(const QString& entry);

#pragma once
// Message boxes go through one seam: tests record what would have been shown
// (title, text, icon, buttons) and answer it, instead of a modal box.
#include "core/errors.h"

#include <QString>
#include <functional>
#include <vector>

namespace tw {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline const QString kProgramTitle = QStringLiteral("Tornwick");

struct MsgBoxCall {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OkOnly;
};

// Shows a modal message box (plain text) and returns the button pressed. An
// empty title shows the program's title.
int msgBox(const QString& text, MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
           const QString& title = {});

// The file errors of the program: a missing file or folder shows the critical
// icon and "Error: " followed by the description; any other error shows
// "Unexpected error" with an OK button alone.
void reportFileError(const RuntimeError& e);
void reportUnexpectedError();
inline const QString kUnexpectedError = QStringLiteral("Unexpected error");

// Runs fn; a run-time error that escapes it is reported as unexpected. Used
// where an error must not cross into the toolkit (event handlers).
void safely(const std::function<void()>& fn);

namespace msgbox_seam {
// Record boxes instead of showing them.
void setRecording(bool on);
const std::vector<MsgBoxCall>& calls();
const MsgBoxCall* last();
void clear();
// The answer of the next recorded box (default: the first button's).
void setNextAnswer(int answer);
// Called while a recorded box is "open".
void setOnShow(std::function<void(const MsgBoxCall&)> fn);
} // namespace msgbox_seam

} // namespace tw

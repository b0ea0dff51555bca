#pragma once
// How every entry point (the program, tests, tools, benchmarks) sets up Qt.
#include <QApplication>

namespace tw {

// Tools, tests and benchmarks run without a display unless one is chosen.
void preferOffscreenPlatform();

// The Fusion style (colours on check boxes and option buttons render) with
// the program's plain scroll bars (style.h), and
// the program ends only by its windows' rules, never when a last window closes.
void setUpApplication(QApplication& app);

} // namespace tw

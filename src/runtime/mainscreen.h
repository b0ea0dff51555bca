#pragma once
// What the other windows use of the main screen: its window, its picture
// (their background), its reading pane and the quick-start exit rule. The
// main screen registers itself as the provider before any window opens.
#include "form.h"

#include <QPixmap>
#include <QString>

#include <functional>

namespace tw {

struct MainScreenProvider {
    std::function<Form&()> form;                       // the window, created on first use
    std::function<void(const QString&)> setStoryText;  // the reading pane
};
void setMainScreenProvider(MainScreenProvider provider);

// The main screen's window; touching its properties loads it hidden.
Form& mainScreen();
bool mainScreenVisible();
QPixmap mainScreenPicture();
void setMainScreenStory(const QString& text);

// The exit rule of a quick start: true (and the program ended) when the main
// screen is hidden.
bool endProgramIfMainScreenHidden();

} // namespace tw

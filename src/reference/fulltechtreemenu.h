#pragma once
// The main screen's "Full Tech Tree" button and its civilization menu
// MEFullTechTree: choosing a civilization thins the frames of the tree items
// it lacks on all four screens, shows screen 1 and names the civilization in
// WelkeCiv.
#include <QMenu>
#include <QString>

#include <array>
#include <vector>

// One entry of the menu; separators have no handler.
struct TreeMenuEntry {
    const char* caption;
    const char* name;      // the entry's member name
    void (*handler)();
    const char* welkeCiv;  // what the entry writes into WelkeCiv
};
const std::vector<TreeMenuEntry>& treeMenuEntries();

// The tree items a civilization lacks, by screen (element 0 is screen 1);
// nullptr for a name without a list ("Gaia" and anything else).
using TreeMissingItems = std::array<std::vector<int>, 4>;
const TreeMissingItems* treeMissingItems(const QString& civ);

// Fills the popup menu MEFullTechTree with "Gaia" and the sixteen civilizations.
void buildFullTechTreeMenu(QMenu* menu);
// The button: sets every frame of the tree to width 2 (the Wonder keeps its
// own), then pops the menu up at the mouse.
void FullTechTreeC_Click(QMenu* menu);

// The steps the button and the entries are made of.
void resetTreeFrames();
void thinTreeFrames(const QString& civ);
void markTreeFor(const QString& welkeCiv);

// The entries' handlers.
void General_Click();
void Choson_Click();
void Assyrian_Click();
void Babylonian_Click();
void Egyptian_Click();
void Greek_Click();
void Hittite_Click();
void Minoan_Click();
void Persian_Click();
void Phoenician_Click();
void Shang_Click();
void Sumerian_Click();
void Yamato_Click();
void Carthaginian_Click();
void Macedonian_Click();
void Palmyran_Click();
void Roman_Click();

#pragma once
// What windows use of each other without including each other: the main
// screen (runtime/mainscreen.h) and the Civilization Chooser
// (reference/chooserview.h) register themselves. Call once, before any
// window opens.
void registerWindowServices();

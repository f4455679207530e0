// The table of the game's screens: each screen's class name, its Screen and its own factory.
// The application, the game's tests and the benchmarks register it for openScreen; the desktop
// binary also hands it to the scenario runner for its open command.
#pragma once

#include <span>

#include "common/Screens.h"

// Every screen once.
std::span<const ScreenFactory> screenFactories();

// Hands the table to openScreen; again, it changes nothing.
void registerScreens();

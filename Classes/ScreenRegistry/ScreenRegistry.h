// Every screen of the game by its class name, with the factory its callers use. The desktop
// binary hands the list to the scenario runner for its open command; the screens themselves
// open one another through their own factories, not through this list.
#pragma once

#include <span>

#include "engine/scene/Scene.h"

struct ScreenFactory {
    const char* name;
    // The factory without argument; null for the loading scene.
    eng::Scene* (*create)();
    // The loading scene's factory with its flag: true when a battle has just ended.
    eng::Scene* (*createWithFlag)(bool flag);
};

std::span<const ScreenFactory> screenFactories();

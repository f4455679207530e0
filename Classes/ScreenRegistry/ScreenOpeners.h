// The table of screens as the scenario runner's `open` command takes it, for the desktop binary
// and the tests that run scripts over every screen.
#pragma once

#include <vector>

#include "ScreenRegistry/ScreenRegistry.h"
#include "engine/testing/ScenarioRunner.h"

inline std::vector<eng::testing::ScreenOpener> screenOpeners() {
    std::vector<eng::testing::ScreenOpener> openers;
    for (const ScreenFactory& screen : screenFactories()) {
        eng::testing::ScreenOpener opener{screen.name, {}, {}};
        if (screen.create) opener.open = screen.create;
        if (screen.createWithFlag) opener.openWithFlag = screen.createWithFlag;
        openers.push_back(std::move(opener));
    }
    return openers;
}

#include "common/Screens.h"

#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Diagnostics.h"

namespace {

std::span<const ScreenFactory> factories;

const ScreenFactory* rowOf(Screen screen) {
    for (const ScreenFactory& row : factories)
        if (row.screen == screen) return &row;
    return nullptr;
}

// A screen asked for with a flag it does not take, or without the one it takes, or before the
// table was registered: a fault of the program, said, and nothing opens.
eng::Scene* noFactory(Screen screen, const char* which) {
    eng::Diagnostics::report(
        eng::format("openScreen: no factory %s for screen %d", which, static_cast<int>(screen)));
    return nullptr;
}

eng::Scene* replaceWith(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    return scene;
}

}  // namespace

void setScreenFactories(std::span<const ScreenFactory> table) {
    factories = table;
}

eng::Scene* openScreen(Screen screen) {
    const ScreenFactory* row = rowOf(screen);
    if (!row || !row->create) return noFactory(screen, "without a flag");
    return replaceWith(row->create());
}

eng::Scene* openScreen(Screen screen, bool battleEnded) {
    const ScreenFactory* row = rowOf(screen);
    if (!row || !row->createWithFlag) return noFactory(screen, "with a flag");
    return replaceWith(row->createWithFlag(battleEnded));
}

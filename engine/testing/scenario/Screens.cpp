// The open command: the screens the application handed over, checked by name before the run,
// and one put in place of the running scene by its own factory.
#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/testing/ScenarioRunner.h"
#include "engine/testing/scenario/Commands.h"

namespace eng::testing {

namespace {

std::vector<ScreenOpener>& screens() {
    static std::vector<ScreenOpener> list;
    return list;
}

const ScreenOpener* screenNamed(const std::string& name) {
    auto it = std::find_if(screens().begin(), screens().end(),
                           [&](const ScreenOpener& s) { return s.name == name; });
    return it == screens().end() ? nullptr : &*it;
}

}  // namespace

void setScreens(std::vector<ScreenOpener> list) {
    screens() = std::move(list);
}

namespace scenario {

std::optional<std::string> checkOpen(const std::vector<Argument>& args) {
    const ScreenOpener* screen = screenNamed(args[0].text);
    if (!screen) return "\"" + args[0].text + "\" is not a screen";
    const bool flagGiven = args.size() > 1;
    if (screen->openWithFlag && !flagGiven) return args[0].text + " needs true or false";
    if (!screen->openWithFlag && flagGiven) return args[0].text + " takes no argument";
    return std::nullopt;
}

// The swap comes at the start of the next frame, as for the screens' own callers.
void runOpen(Run&, const std::vector<Argument>& args) {
    const ScreenOpener* screen = screenNamed(args[0].text);
    Scene* next = screen->openWithFlag ? screen->openWithFlag(args[1].flag) : screen->open();
    Director::getInstance()->replaceScene(next);
}

}  // namespace scenario

}  // namespace eng::testing

// Checks on the game as a whole, as the random player makes them after every step: the
// application's invariants over its saved state, and that the player is not left stuck.
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ScenarioRunner.h"
#include "engine/testing/TouchTargets.h"
#include "engine/testing/scenario/Commands.h"

namespace eng::testing {

namespace {
InvariantCheck& registeredCheck() {
    static InvariantCheck check;
    return check;
}
}  // namespace

void setInvariantCheck(InvariantCheck check) {
    registeredCheck() = std::move(check);
}

namespace scenario {

void expectInvariants(Run& run, const std::vector<Argument>&) {
    const InvariantCheck& check = registeredCheck();
    if (!check) return run.fail("the application's invariants", "none handed over");
    const std::optional<std::string> wrong = check();
    run.check(!wrong, "the application's invariants to hold", wrong.value_or(""));
}

void expectTouchable(Run& run, const std::vector<Argument>&) {
    const bool any = !touchTargets(Director::getInstance()->runningScene()).empty();
    run.check(any, "something on screen that takes a touch",
              "nothing in scene " + runningSceneClass());
}

}  // namespace scenario

}  // namespace eng::testing

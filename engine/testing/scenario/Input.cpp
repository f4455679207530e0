// Time, input and dumps. Input is queued like a real device's and reaches the scene in the
// input phase of the next frame, so a script lets time pass before checking its effect.
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeInfo.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/scenario/Commands.h"

namespace eng::testing::scenario {

namespace {

EventDispatcher& events() {
    return Director::getInstance()->eventDispatcher();
}

void queueTouch(TouchPhase phase, const std::vector<Argument>& args) {
    events().queueTouch(
        phase, Vec2(static_cast<float>(args[0].number), static_cast<float>(args[1].number)));
}

}  // namespace

void runWait(Run&, const std::vector<Argument>& args) {
    Director::getInstance()->advance(toMicros(args[0].number));
}

void runFrames(Run&, const std::vector<Argument>& args) {
    Director::getInstance()->stepFrames(static_cast<int>(args[0].integer));
}

// Began and ended at the centre of the node's content, through the normal dispatch.
void runTap(Run& run, const std::vector<Argument>& args) {
    const std::string& path = args[0].text;
    NodeLookup found = findNode(path);
    if (!found.node) return run.fail("a node to tap at " + quoted(path), found.error);
    if (!found.node->isVisibleInTree())
        return run.fail(quoted(path) + " shown to tap it", "hidden");
    const Size size = found.node->getContentSize();
    const Vec2 centre = found.node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    events().queueTouch(TouchPhase::Began, centre);
    events().queueTouch(TouchPhase::Ended, centre);
}

void runTouchBegan(Run&, const std::vector<Argument>& args) {
    queueTouch(TouchPhase::Began, args);
}
void runTouchMoved(Run&, const std::vector<Argument>& args) {
    queueTouch(TouchPhase::Moved, args);
}
void runTouchEnded(Run&, const std::vector<Argument>& args) {
    queueTouch(TouchPhase::Ended, args);
}

void runKeyBack(Run&, const std::vector<Argument>&) {
    events().queueKey(KeyCode::Back);
}

void runDump(Run& run, const std::vector<Argument>& args) {
    if (args.empty()) return dumpTree(Director::getInstance()->runningScene(), run.out);
    NodeLookup found = findNode(args[0].text);
    if (!found.node) return run.fail("a node to dump at " + quoted(args[0].text), found.error);
    dumpTree(found.node, run.out);
}

}  // namespace eng::testing::scenario

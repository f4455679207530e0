// The dispatcher's support for widgets: a claimed touch handed over to another listener (the
// holder cancelled, the rest of the touch to the new one), and a handler removing its own node.
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/TouchInput.h"

namespace eng {
namespace {

class TouchHandOver : public test::EngineTest {
  protected:
    // Adds a listener to the node that claims every touch and logs each call under the given name.
    // The pointer is returned so that a test can replace single handlers or name the listener in a
    // hand-over.
    TouchListener* listen(Node* node, const std::string& name) {
        auto* l = TouchListener::create();
        l->onBegan = [this, name](const Touch&) {
            log.push_back(name + " began");
            // Returning true claims the touch, which is why a listener below logs no "began" for
            // it.
            return true;
        };
        l->onMoved = [this, name](const Touch& t) {
            log.push_back(name + " moved " + std::to_string(static_cast<int>(t.location.x)));
        };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
        l->onCancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
        node->addTouchListener(l);
        return l;
    }
    std::vector<std::string> log;
};

// The node added last is asked first, so "above" gets the press. The move to 20 triggers the
// hand-over: the holder is cancelled, and the taker hears neither a began nor that move, but
// starts with the move to 30.
TEST_F(TouchHandOver, HolderIsCancelledAndTheRestOfTheTouchGoesToTheTaker) {
    Node* below = Node::create();
    Node* above = Node::create();
    scene()->addChild(below);
    scene()->addChild(above);
    TouchListener* taker = listen(below, "taker");
    TouchListener* holder = listen(above, "holder");
    // Replaces the logging handler, so the hand-over happens while the dispatcher is still
    // delivering this move to the holder.
    holder->onMoved = [this, taker](const Touch&) {
        log.push_back("holder moved");
        director()->eventDispatcher().handOver(taker);
    };
    test::press({1, 1});
    test::drag({20, 1});
    test::drag({30, 1});
    test::release({30, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"holder began", "holder moved", "holder cancelled",
                                             "taker moved 30", "taker ended"}));
}

TEST_F(TouchHandOver, AHolderRemovedWithoutCleanUpHearsNoMoreAndTheNextTouchIsFree) {
    // The reference keeps the node alive after its removal, so its silence must come from the
    // dispatcher and not from its destruction.
    Ref<Node> holder = Node::create();
    Node* below = Node::create();
    scene()->addChild(below);
    scene()->addChild(holder);
    listen(below, "below");
    listen(holder, "holder");
    test::press({1, 1});
    holder->removeFromParentAndCleanup(false);
    test::drag({5, 1});
    test::release({5, 1});
    test::press({2, 2});
    test::release({2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"holder began", "below began", "below ended"}));
}

struct Closer : Node {
    bool closed = false;
    bool init() override {
        auto* l = TouchListener::create();
        l->onBegan = [](const Touch&) { return true; };
        l->onEnded = [this](const Touch&) {
            // The node leaves the tree inside its own handler, and the next line still writes to
            // it.
            removeFromParent();
            closed = true;  // still this node's memory until the handler returns
        };
        addTouchListener(l);
        return true;
    }
};

TEST_F(TouchHandOver, HandlerMayRemoveItsOwnNode) {
    scene()->addChild(create<Closer>());
    // With the creation reference still pending, removal would not release the last owner and the
    // test would prove little.
    director()->stepFrame();  // the tree is its only owner now
    test::tap({1, 1});
    EXPECT_TRUE(scene()->getChildren().empty());
}

}  // namespace
}  // namespace eng

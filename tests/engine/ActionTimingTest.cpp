// Frame-boundary timing of actions: exact ends, leftover carry, the start rule, stopping,
// waiting for enter, removal and pause.
#include <string>
#include <vector>

#include "engine/actions/NodeActions.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

// Pins down when actions step, end and pass on unused time, measured against frame boundaries.
// Tests start actions on nodes, move the director's virtual clock by frames or seconds, then
// compare positions, counters and flags set by callbacks with worked-out times. Callbacks capture
// local variables by reference, so a sequence must not fire after its test's locals are gone.
class ActionTiming : public test::EngineTest {
  protected:
    Node* addNode() {
        Node* n = Node::create();
        scene()->addChild(n);
        return n;
    }
    // Steps frames until fired or a limit; returns the virtual time of the firing frame.
    Micros stepUntil(const bool& fired, int limit = 10000) {
        // The limit keeps a sequence that never fires from hanging the test; the caller then gets
        // the time of the last frame, which fails its upper bound.
        for (int i = 0; i < limit && !fired; ++i) director()->stepFrame();
        return director()->now();
    }
};

TEST_F(ActionTiming, TwoStepSequenceEndsExactlyAtItsLengthWhateverTheFrameRate) {
    // At 7 fps a frame lasts about 143 ms, so the first 0.3 s delay ends inside the third frame.
    // Its leftover must count towards the second delay: the call then fires in the fifth frame, at
    // about 714 ms. Without the carry it would take six frames, about 857 ms, and break the bound.
    for (int fps : {60, 30, 144, 7, 1000}) {
        SCOPED_TRACE(fps);
        director()->setFrameRate(fps);
        bool fired = false;
        Micros start = director()->now();
        addNode()->runAction(sequence(delay(0.3), delay(0.3), call([&] { fired = true; })));
        Micros firedAt = stepUntil(fired) - start;
        // Fires in the first frame that ends at or after 0.6 s.
        EXPECT_GE(firedAt, 600000);
        // The extra microsecond allows for integer division: 1000000 / 60 gives 16666, while some
        // frames must last 16667 for sixty to make a full second.
        EXPECT_LT(firedAt, 600000 + 1000000 / fps + 1);
    }
}

TEST_F(ActionTiming, SixtyFramesAreOneSecondAndDurationsAddExactly) {
    bool fired = false;
    Micros start = director()->now();
    // The lengths add up to 1.06 s. Sixty frames leave 60 ms to go, and the advance of 0.06 s
    // lands exactly on the end, where the call must already fire.
    addNode()->runAction(
        sequence(delay(0.05), delay(0.96), delay(0.05), call([&] { fired = true; })));
    director()->stepFrames(60);
    // A fixed frame of 16667 microseconds would give 1000020 here, so the rounding must not add up
    // over the frames.
    EXPECT_EQ(director()->now() - start, 1000000);
    EXPECT_FALSE(fired);
    director()->advance(toMicros(0.06));
    EXPECT_TRUE(fired);
    EXPECT_EQ(director()->now() - start, 1060000);
}

TEST_F(ActionTiming, ManyShortStepsFinishWithinOneFrame) {
    std::vector<int> order;
    Node* n = addNode();
    // The timed steps total 13 ms, less than one 60 Hz frame, so a single step has to run through
    // all six members in order.
    n->runAction(sequence(delay(0.001), call([&] { order.push_back(1); }), delay(0.01),
                          call([&] { order.push_back(2); }), moveTo(0.002, {5, 5}),
                          call([&] { order.push_back(3); })));
    director()->stepFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTiming, AnActionNeverStepsInsideTheCallThatStartsIt) {
    Node* n = addNode();
    bool fired = false;
    // A call has no length, so nothing but the start rule keeps it from firing at once.
    n->runAction(call([&] { fired = true; }));
    EXPECT_FALSE(fired);
    director()->stepFrame();
    EXPECT_TRUE(fired);
}

TEST_F(ActionTiming, ActionStartedByACallbackFirstStepsNextFrame) {
    Node* n = addNode();
    long innerFrame = -1;
    // The inner action is added while the outer one is being stepped. The -1 shows that it has not
    // run in that same frame.
    n->runAction(call([&] { n->runAction(call([&] { innerFrame = director()->frameCount(); })); }));
    director()->stepFrame();
    long outerFrame = director()->frameCount();
    EXPECT_EQ(innerFrame, -1);
    director()->stepFrame();
    EXPECT_EQ(innerFrame, outerFrame + 1);
}

TEST_F(ActionTiming, ActionStartedFromTheQueueStepsInTheSameFrame) {
    Node* n = addNode();
    long fired = -1;
    // The queued function runs before the frame's actions are stepped, so the action it starts is
    // in time for that frame, unlike one started by another action's callback.
    director()->runOnMainThread(
        [&] { n->runAction(call([&] { fired = director()->frameCount(); })); });
    director()->stepFrame();
    EXPECT_EQ(fired, director()->frameCount());
}

TEST_F(ActionTiming, CallbackCanStopItsOwnSequence) {
    Node* n = addNode();
    bool later = false;
    // The callback empties the list that holds its own running sequence. The sequence must stop
    // there, and one second is ample for the 0.1 s delay to expose a late call.
    n->runAction(
        sequence(call([&] { n->stopAllActions(); }), delay(0.1), call([&] { later = true; })));
    director()->advanceSeconds(1);
    EXPECT_FALSE(later);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionsOnASceneNotYetEnteredStartAtItsEnter) {
    Ref<Scene> next = Scene::create();  // held until the swap, as a screen factory would
    Node* n = Node::create();
    next->addChild(n);
    n->runAction(moveTo(1.0, {100, 0}));
    director()->advanceSeconds(2);  // nothing moves before the swap
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    director()->replaceScene(next);
    // Half of the 1.0 s move puts x at 50. Had the two seconds before the swap counted, the node
    // would already stand at 100.
    director()->stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 50, 0.01);
    director()->stepFrames(30);
    EXPECT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionTiming, RemovingANodeDropsItsPendingActions) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    bool fired = false;
    child->runAction(sequence(delay(0.1), call([&] { fired = true; })));
    // The parent is removed, not the child that runs the action, so the clean-up has to reach down
    // the subtree. Neither pointer is used after this, as the nodes may be gone.
    parent->removeFromParent();
    director()->advanceSeconds(1);
    EXPECT_FALSE(fired);
    EXPECT_EQ(director()->actionManager().size(), 0u);
}

TEST_F(ActionTiming, CallbackMayRemoveItsOwnNode) {
    Node* n = addNode();
    int calls = 0;
    // No delay separates the two calls, so the second would run in the same step unless the
    // sequence notices that its node was removed by the first.
    n->runAction(sequence(call([&] {
                              ++calls;
                              n->removeFromParent();
                          }),
                          call([&] { ++calls; })));
    director()->stepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, PauseFreezesTheNodeButNotItsChildren) {
    // Counting updates shows that a pause holds back the scheduled update as well as the actions.
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* parent = create<Counter>();
    scene()->addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    parent->scheduleUpdate();
    parent->runAction(moveTo(1.0, {100, 0}));
    child->runAction(moveTo(1.0, {100, 0}));
    director()->stepFrames(30);
    parent->pause();
    int updatesAtPause = parent->updates;
    director()->stepFrames(30);
    // The parent stays at the 50 it had reached after 30 frames, while the child uses all 60
    // frames and arrives at 100.
    EXPECT_NEAR(parent->getPositionX(), 50, 0.01);
    EXPECT_EQ(child->getPositionX(), 100);
    EXPECT_EQ(parent->updates, updatesAtPause);
    parent->resume();
    // The move goes on from where it froze: the remaining 30 frames complete it, and the paused
    // half second is neither counted nor made up.
    director()->stepFrames(30);
    EXPECT_EQ(parent->getPositionX(), 100);
    EXPECT_EQ(parent->updates, updatesAtPause + 30);
}

TEST_F(ActionTiming, ActionsAddedToAPausedNodeJoinItsFreezeUnlessTheFreezeLapsed) {
    Node* busy = addNode();
    // The long delay only makes sure that the node has a running action when it is paused.
    busy->runAction(delay(10));
    busy->pause();
    busy->runAction(moveTo(0.1, {10, 0}));
    director()->advanceSeconds(1);
    EXPECT_EQ(busy->getPositionX(), 0);  // joined the frozen list

    Node* idle = addNode();
    idle->pause();  // no action at pause time: nothing to freeze
    idle->runAction(moveTo(0.1, {10, 0}));
    director()->advanceSeconds(1);
    EXPECT_EQ(idle->getPositionX(), 10);

    busy->stopAllActions();  // emptied while paused: the freeze lapses
    busy->runAction(moveTo(0.1, {10, 0}));
    director()->advanceSeconds(1);
    EXPECT_EQ(busy->getPositionX(), 10);
    // Only the freeze of the actions has lapsed; the node itself still reports that it is paused.
    EXPECT_TRUE(busy->isPaused());
}

TEST_F(ActionTiming, BlinkGivesBackTheVisibilityItStartedWith) {
    struct Case {
        bool startVisible;
        bool stopEarly;
    };
    // After 0.4 s, three blinks a second give phase 1.2 mod 1 = 0.2, a hidden phase. A node that
    // began visible must therefore be shown again by the stop itself.
    for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        Node* n = addNode();
        n->setVisible(c.startVisible);
        n->runAction(blink(1.0, 3));
        director()->advanceSeconds(c.stopEarly ? 0.4 : 1.5);
        if (c.stopEarly) n->stopAllActions();
        EXPECT_EQ(n->isVisible(), c.startVisible);
    }
}

TEST_F(ActionTiming, BlinkPhases) {
    Node* n = addNode();
    n->runAction(blink(1.0, 2));
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        director()->advanceSeconds(0.2);
        // A phase below one half is hidden and one above it visible, so 0.4, 0.8, 0.2 and 0.6 read
        // "-v-v".
        seen += n->isVisible() ? 'v' : '-';
    }
    // f·n mod 1 at 0.2, 0.4, 0.6, 0.8 s: 0.4, 0.8, 0.2, 0.6
    EXPECT_EQ(seen, "-v-v");
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestMemberAndCarriesTheRest) {
    Node* n = addNode();
    bool fired = false;
    Micros start = director()->now();
    // The move is done after 0.2 s, but the call has to wait for the fade at 0.5 s.
    n->runAction(
        sequence(spawn(moveTo(0.2, {10, 0}), fadeTo(0.5, 0)), call([&] { fired = true; })));
    Micros at = stepUntil(fired) - start;
    EXPECT_GE(at, 500000);
    EXPECT_LT(at, 500000 + 16667 + 1);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionTiming, RepeatsCarryLeftoversAndZeroLengthForeverRunsOncePerFrame) {
    Node* n = addNode();
    int rounds = 0, zeroRounds = 0;
    n->runAction(repeat(sequence(delay(0.1), call([&] { ++rounds; })), 5));
    // A zero-length round uses up no time, so carrying leftovers here would loop without end
    // inside one frame; it is limited to one round a frame.
    n->runAction(repeatForever(call([&] { ++zeroRounds; })));
    director()->stepFrames(30);  // 0.5 s exactly
    EXPECT_EQ(rounds, 5);
    EXPECT_EQ(zeroRounds, 30);
}

TEST_F(ActionTiming, FadeAndMoveByStartFromTheCurrentValue) {
    Node* n = addNode();
    n->setOpacity(100);
    n->runAction(fadeIn(1.0));
    // The two relative moves run together and must add up, so neither may write back the
    // coordinate the other changes.
    n->runAction(moveBy(1.0, {10, 0}));
    n->runAction(moveBy(1.0, {0, 20}));
    director()->stepFrames(30);
    // Halfway from 100 to 255 is 177.5, and the fraction is dropped.
    EXPECT_EQ(n->getOpacity(), 177);
    director()->stepFrames(30);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(n->getPositionY(), 20, 1e-4);
}

TEST_F(ActionTiming, AnActionRunAgainAfterItsEndOrAStopStartsOver) {
    Node* n = addNode();
    int calls = 0;
    // The Ref keeps the action alive between runs. The full run adds 10, the run stopped halfway
    // adds 5 and the last adds 10, giving 25; only the two full runs reach the call.
    Ref<Action> again = sequence(moveBy(0.1, {10, 0}), call([&] { ++calls; }));
    n->runAction(again);
    director()->advanceSeconds(0.5);
    n->runAction(again);
    director()->advanceSeconds(0.05);
    n->stopAllActions();
    n->runAction(again);
    director()->advanceSeconds(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(n->getPositionX(), 25, 1e-3);
}

TEST_F(ActionTiming, AStoppedActionOnlyTheEngineHeldCanBeRunAgain) {
    Node* n = addNode();
    Action* move = n->runAction(moveBy(1.0, {100, 0}));
    director()->stepFrames(30);  // the node's list is all that holds the action now
    // The stop takes the action off the list, yet the pointer must still be valid for the next
    // line.
    n->stopAction(move);
    n->runAction(move);
    director()->stepFrames(60);
    // The first half second gives 50, and the restarted action adds its full 100.
    EXPECT_NEAR(n->getPositionX(), 150, 1e-3);
}

TEST_F(ActionTiming, AnActionRunOnAnotherNodeLeavesTheFirstAndStartsOver) {
    Node* first = addNode();
    Node* second = addNode();
    Action* move = moveBy(1.0, {100, 0});
    first->runAction(move);
    director()->stepFrames(30);
    // An action belongs to one node at a time. The first node keeps the 50 it has reached, and the
    // second gets the whole 1.0 s from the beginning.
    second->runAction(move);
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    director()->stepFrames(30);
    EXPECT_NEAR(first->getPositionX(), 50, 0.01);
    first->removeFromParent();  // its last reference: its end must not reach the action
    director()->stepFrames(30);
    EXPECT_NEAR(second->getPositionX(), 100, 1e-3);
}

TEST_F(ActionTiming, LaterStartedWriteWins) {
    Node* n = addNode();
    n->runAction(moveTo(1.0, {100, 0}));
    // Both moves write x in each frame. The one started later writes last, so its value stands.
    n->runAction(moveTo(1.0, {-100, 0}));
    director()->stepFrames(60);
    EXPECT_EQ(n->getPositionX(), -100);
}

}  // namespace
}  // namespace eng

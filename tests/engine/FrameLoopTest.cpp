// The scene manager and frame loop: swap order, the fixed phase order of a frame, stopping the
// loop, ending the application, and ownership across removal.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/NodeActions.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

// Shared by the recorders and by the tests' own callbacks, so that entries of different origin end
// up in one sequence. It outlives each test and is therefore cleared in SetUp.
std::vector<std::string> journal;

struct Recorder : Scene {
    std::string tag;
    // create<Recorder>("A") hands its argument to this init, which is how a scene gets its tag.
    bool init(std::string t) {
        tag = std::move(t);
        return Scene::init();
    }
    void onEnter() override {
        Scene::onEnter();
        journal.push_back("enter " + tag);
    }
    void onExit() override {
        // Written before the base class does its leaving, the mirror image of onEnter, which
        // writes after the base class has entered.
        journal.push_back("leave " + tag);
        Scene::onExit();
    }
    void update(float) override { journal.push_back("update " + tag); }
};

class FrameLoop : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_F(FrameLoop, PhasesRunInOrderSwapQueueInputActionsUpdates) {
    Ref<Recorder> next = create<Recorder>("B");
    next->scheduleUpdate();
    auto* listener = TouchListener::create();
    listener->onBegan = [](const Touch&) {
        journal.push_back("input");
        return true;
    };
    next->addTouchListener(listener);
    // Update, listener and action are all attached before the scene runs; they wait until it has
    // entered.
    next->runAction(call([] { journal.push_back("action"); }));
    director()->replaceScene(next);
    director()->runOnMainThread([] { journal.push_back("queue"); });
    director()->eventDispatcher().queueTouch(TouchPhase::Began, {10, 10});
    // One frame is enough for all five entries. The swap comes first, so the new scene already
    // receives the touch queued before it was running. The requests were made in another order
    // than the journal shows, so the order comes from the frame and not from the calls.
    director()->stepFrame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter B", "queue", "input", "action", "update B"}));
}

TEST_F(FrameLoop, SwapComesAtTheNextFrameAndTheLastRequestWins) {
    Ref<Recorder> a = create<Recorder>("A");
    director()->replaceScene(a);
    director()->stepFrame();
    journal.clear();

    Recorder* b = create<Recorder>("B");
    Recorder* c = create<Recorder>("C");
    director()->replaceScene(b);
    // Replaces the pending request for B, which is then never entered and leaves no trace in the
    // journal.
    director()->replaceScene(c);
    director()->replaceScene(nullptr);  // ignored
    EXPECT_EQ(director()->runningScene(), a.get());
    // The old scene leaves before the new one enters.
    director()->stepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"leave A", "enter C"}));
    EXPECT_EQ(director()->runningScene(), c);
    EXPECT_EQ(a->referenceCount(), 1);  // only our handle holds the old scene now
}

TEST_F(FrameLoop, StoppedLoopRunsNoFrameAndNoTime) {
    Micros before = director()->now();
    director()->stopAnimation();
    // Both ways of moving time must do nothing while stopped, and neither may be saved up for the
    // restart.
    director()->stepFrames(10);
    director()->advanceSeconds(1);
    EXPECT_EQ(director()->now(), before);
    director()->startAnimation();
    director()->stepFrame();
    // A frame is 1/60 s, or 16666.67 µs, so a single one comes to 16666 or 16667 depending on
    // rounding.
    EXPECT_NEAR(director()->now() - before, 16667, 1);  // one frame, no catch-up
}

TEST_F(FrameLoop, EndLeavesTheSceneAtTheFrameEndAndNoFrameFollows) {
    Ref<Recorder> a = create<Recorder>("A");
    director()->replaceScene(a);
    director()->stepFrame();
    // end() is called in the middle of the frame, from its action phase. The frame is still
    // completed, and the scene leaves at its end.
    a->runAction(call([] { Director::getInstance()->end(); }));
    director()->stepFrame();
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(journal.back(), "leave A");
    long frames = director()->frameCount();
    director()->stepFrames(5);
    EXPECT_EQ(director()->frameCount(), frames);
}

TEST_F(FrameLoop, AdvanceRunsWholeFramesThenAShorterLastOne) {
    Micros before = director()->now();
    long frames = director()->frameCount();
    director()->advance(50000);  // 3 regular frames (50 000 µs) exactly
    EXPECT_EQ(director()->frameCount() - frames, 3);
    // Less than a regular frame, so it becomes one short frame of 10000 µs: four frames and 60000
    // µs in all.
    director()->advance(10000);
    EXPECT_EQ(director()->frameCount() - frames, 4);
    EXPECT_EQ(director()->now() - before, 60000);
}

TEST_F(FrameLoop, RegularFramesGoOnFromTheEndOfAFrameOfAnyLength) {
    // One length above a regular frame, one below it and one equal to a rounded frame. None may
    // disturb the rounding of the frames that follow.
    for (Micros odd : {Micros{50000}, Micros{5000}, Micros{16667}}) {
        SCOPED_TRACE(odd);
        director()->stepFrame(odd);
        const Micros after = director()->now();
        director()->stepFrame();
        EXPECT_EQ(director()->now() - after, 16667);
        director()->stepFrames(59);
        // Sixty regular frames make exactly one second. Adding a rounded 16667 each time would
        // give 1000020, so the fraction has to be carried along from the end of the odd frame.
        EXPECT_EQ(director()->now() - after, 1000000);
    }
}

TEST_F(FrameLoop, AFreshWorldHasTheDefaultViewWhateverTheLastOneWas) {
    director()->setFrameSize({2001, 900});
    director()->setDesignResolution({2001, 900});
    testing::resetWorld();
    EXPECT_EQ(director()->frameSize(), Size(1334, 768));
    EXPECT_EQ(director()->designSize(), Size(1334, 768));
    EXPECT_EQ(director()->visibleSize(), Size(1334, 768));
    EXPECT_EQ(director()->visibleOrigin(), Vec2(0, 0));
    // designPoint counts from the middle of the design area: 1334 / 2 = 667 and 768 / 2 = 384.
    EXPECT_EQ(designPoint(0, 0), Vec2(667, 384));
}

TEST_F(FrameLoop, RemovalFromInsideAnUpdateKeepsTheNodeAliveUntilItReturns) {
    // What the node saw, kept outside it: the node is gone once its update has returned.
    struct Seen {
        int calls = 0;
        int countAfterRemoval = 0;
        bool detached = false;
    };
    struct SelfRemover : Node {
        Seen* seen = nullptr;
        void update(float) override {
            ++seen->calls;
            // Gives up the tree's reference while update() is still on the stack. Whoever runs the
            // updates has to hold one of its own, which is what the count of at least 1 below
            // shows.
            removeFromParent();
            setPosition(1, 1);  // still alive here
            seen->countAfterRemoval = referenceCount();
            seen->detached = getParent() == nullptr;
        }
    };
    Seen seen;
    const size_t children = scene()->getChildrenCount();
    auto* n = create<SelfRemover>();
    n->seen = &seen;
    scene()->addChild(n);
    n->scheduleUpdate();
    director()->stepFrames(3);
    // Three frames, but one call: removal also ends the scheduled updates.
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.detached);
    EXPECT_GE(seen.countAfterRemoval, 1);
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

TEST_F(FrameLoop, LeaveAndBackKeyHandlersMayRemoveTheirOwnNode) {
    struct Popup : Node {
        bool removeOnLeave = false;
        // The increments made after the removal are the point: they write into the node, so a
        // memory checker reports them if it was destroyed too early.
        int handled = 0;
        void onExit() override {
            Node::onExit();
            if (!removeOnLeave) return;
            // In the first case this runs inside a removal that is already under way, so removing
            // a child must bear being asked again for the same child.
            removeFromParent();
            ++handled;  // still alive here
        }
    };
    struct Case {
        const char* what;
        bool removeOnLeave;
        void (*trigger)(Popup* popup);
    };
    const Case cases[] = {
        {"leave handler", true, [](Popup* p) { p->getParent()->removeChild(p); }},
        {"back key", false,
         [](Popup*) { Director::getInstance()->eventDispatcher().queueKey(KeyCode::Back); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* popup = create<Popup>();
        popup->removeOnLeave = c.removeOnLeave;
        auto* keys = KeyListener::create();
        // The plain pointer matters: a Ref captured here would keep the popup alive and hide
        // whether the engine does so.
        keys->onReleased = [popup](KeyCode) {
            popup->removeFromParent();
            ++popup->handled;  // still alive here
        };
        popup->addKeyListener(keys);
        scene()->addChild(popup);
        director()->stepFrame();  // only the tree holds the popup now
        c.trigger(popup);
        // Needed for the back key, which is only queued by the trigger and handled in this frame.
        director()->stepFrame();
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
    }
}

TEST_F(FrameLoop, RemovingAllChildrenSurvivesLeaveHandlersThatEditTheChildren) {
    struct Editor : Node {
        std::function<void(Editor*)> onLeave;
        void onExit() override {
            Node::onExit();
            // Some of the cases use getParent() here without a check, so the link to the parent
            // must still stand while onExit runs.
            if (onLeave) onLeave(this);
        }
    };
    struct Case {
        const char* what;
        std::function<void(Editor*)> onLeave;
        // Children present at the start all go, whatever the handler does to the list. One added
        // by the handler during the removal stays, hence 1 in the last case.
        size_t childrenLeft;
    };
    const Case cases[] = {
        {"removes itself", [](Editor* e) { e->removeFromParent(); }, 0},
        {"removes a later sibling",
         [](Editor* e) { e->getParent()->removeChild(e->getParent()->getChildren().back()); }, 0},
        {"adds a new child", [](Editor* e) { e->getParent()->addChild(Node::create()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        scene()->addChild(holder);
        auto* first = create<Editor>();
        // The editing child is added first, so its handler can change the list while later
        // siblings are still in it.
        first->onLeave = c.onLeave;
        holder->addChild(first);
        for (int i = 0; i < 3; ++i) holder->addChild(Node::create());
        holder->removeAllChildren();
        EXPECT_EQ(holder->getChildrenCount(), c.childrenLeft);
        holder->removeFromParent();
    }
}

TEST_F(FrameLoop, ReplacedSceneDropsItsActionsUpdatesAndListeners) {
    // Our handle keeps the old scene and its child alive after the swap. Their work must therefore
    // stop because the scene left, not because it was destroyed, and they can still be asked about
    // it below.
    Ref<Recorder> a = create<Recorder>("A");
    director()->replaceScene(a);
    director()->stepFrame();
    Node* child = Node::create();
    a->addChild(child);
    bool fired = false;
    child->runAction(sequence(delay(0.5), call([&] { fired = true; })));
    a->scheduleUpdate();
    director()->replaceScene(create<Recorder>("B"));
    // Twice the delay of 0.5 s, so the action would have fired if it had survived the swap in the
    // first of these frames.
    director()->advanceSeconds(1);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(a->isUpdateScheduled());
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng

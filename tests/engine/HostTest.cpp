// The host layer: null and fake bridges, native callbacks fired from other threads into the
// settings store, and the rate prompt's answers arriving in the frame's queue phase.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/FakeHost.h"
#include "engine/host/FakeRateKit.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

// Bridge, rate kit and callback handlers are global, so they are put back on both sides of each
// test. In TearDown this also drops handlers that captured a test's local variables by reference.
class HostTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        Host::reset();
        RateKit::reset();
        NativeCallbacks::clearHandlers();
    }
    void TearDown() override {
        Host::reset();
        RateKit::reset();
        NativeCallbacks::clearHandlers();
        test::EngineTest::TearDown();
    }
};

TEST_F(HostTest, WithoutAHostEveryQueryIsFalse) {
    EXPECT_FALSE(Host::bridge().callBool("isVideoReady", "()Z"));
    // There is no result to check; the call just has to return without a host.
    Host::bridge().callVoid("showVideo", "()V");
    FakeHost::install();
    // Passing null brings back the bridge that answers false, so bridge() can be used without a
    // check.
    Host::setBridge(nullptr);
    EXPECT_FALSE(Host::bridge().callBool("isVideoReady", "()Z"));
}

TEST_F(HostTest, TheFakeAnswersFromItsQueueThenItsConstantThenFalse) {
    FakeHost& host = FakeHost::install();
    host.queueAnswers("isVideoReady", {true, false, true});
    host.setAnswer("isVideoReady", false);
    host.setAnswer("isOnline", true);
    // The queue belongs to one method: isVideoReady uses up true, false, true and then falls back
    // to its constant false, while the isOnline call in between takes nothing from it.
    struct Call {
        const char* method;
        bool expected;
    } calls[] = {
        {"isVideoReady", true}, {"isOnline", true},      {"isVideoReady", false},
        {"isVideoReady", true}, {"isVideoReady", false}, {"unknown", false},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(Host::bridge().callBool(c.method, "()Z"), c.expected);
    }
}

TEST_F(HostTest, TheFakeLogsMethodSignatureAndVirtualTime) {
    FakeHost& host = FakeHost::install();
    Host::bridge().callBool("isVideoReady", "()Z");
    director()->stepFrames(3);
    Host::bridge().callVoid("showVideo", "()V");
    ASSERT_EQ(host.log().size(), 2u);
    EXPECT_EQ(host.log()[0].method, "isVideoReady");
    EXPECT_EQ(host.log()[0].signature, "()Z");
    EXPECT_EQ(host.log()[1].signature, "()V");
    // Three frames of 1/60 s make exactly 50000 µs.
    EXPECT_EQ(host.log()[1].time - host.log()[0].time, 50000);
    EXPECT_TRUE(host.called("showVideo"));
    EXPECT_FALSE(host.called("showAds"));
    host.clearLog();
    EXPECT_FALSE(host.called("showVideo"));
}

TEST_F(HostTest, ACallbackWithoutAHandlerDoesNothing) {
    int got = 0;
    NativeCallbacks::setHandler("GemsReward", [&](int n) { got += n; });
    // Without a handler the reward is dropped and not kept for one set later.
    NativeCallbacks::fire("CoinsReward", 5);
    NativeCallbacks::fire("GemsReward", 7);
    EXPECT_EQ(got, 7);
    // Setting a handler replaces the earlier one. With 7 so far, the new one alone gives 7 - 2 =
    // 5; if both ran, the total would stay at 7.
    NativeCallbacks::setHandler("GemsReward", [&](int n) { got -= n; });
    NativeCallbacks::fire("GemsReward", 2);
    EXPECT_EQ(got, 5);
    NativeCallbacks::clearHandlers();
    NativeCallbacks::fire("GemsReward", 100);
    EXPECT_EQ(got, 5);
}

TEST_F(HostTest, CallbacksFiredFromManyThreadsWhileStoppedAllReachTheStore) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "zq-host-XXXXXX").string();
    // The unique name is written into the string's own buffer, so dir holds the real path
    // afterwards.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    Settings::shared().open(dir);
    NativeCallbacks::setHandler("GemsReward", [](int n) { Settings::shared().add("gems", n); });
    NativeCallbacks::setHandler("FullCoinsReward",
                                [](int n) { Settings::shared().add("coins", n); });
    // With the loop stopped no queue phase runs, so a reward that waited for a frame would be
    // missing below. The handlers have to reach the store directly from the firing threads.
    director()->stopAnimation();

    std::vector<std::thread> hosts;
    // Odd threads pay gems and even ones coins, two of each. That makes 2 * 500 * 3 = 3000 for
    // either, and two threads adding to the same key at once.
    for (int t = 0; t < 4; ++t) {
        hosts.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                NativeCallbacks::fire(t % 2 ? "GemsReward" : "FullCoinsReward", 3);
        });
    }
    int paid = 0;
    // take() returns the amount and empties it in one step, here while other threads are still
    // adding. An add that slipped in between reading and emptying would be lost from the total.
    for (int i = 0; i < 200; ++i) paid += Settings::shared().take("gems");
    for (std::thread& h : hosts) h.join();
    // After the joins nobody adds any more, so this collects what the loop above left behind.
    paid += Settings::shared().take("gems");

    EXPECT_EQ(paid, 2 * 500 * 3);
    EXPECT_EQ(Settings::shared().getInt("coins"), 2 * 500 * 3);
    // The store is closed before its directory is deleted.
    Settings::shared().close();
    fs::remove_all(dir);
}

// Records the answers in the order and frame they arrive.
class Listener : public RateListener {
  public:
    void onShown() override { heard.push_back("shown"); }
    void onDeclined() override { heard.push_back("declined"); }
    void onRated() override { heard.push_back("rated"); }
    void onRemindLater() override { heard.push_back("remindLater"); }
    std::vector<std::string> heard;
};

TEST_F(HostTest, TheFakeRateKitLogsItsCalls) {
    FakeRateKit& kit = FakeRateKit::install();
    RateKit::shared().init();
    // Moves the virtual clock between the two calls, so that their logged times can differ.
    director()->stepFrame();
    RateKit::shared().show(true);
    ASSERT_EQ(kit.log().size(), 2u);
    EXPECT_EQ(kit.log()[0].call, "init");
    EXPECT_EQ(kit.log()[1].call, "show");
    EXPECT_TRUE(kit.log()[1].force);
    EXPECT_GT(kit.log()[1].time, kit.log()[0].time);
}

TEST_F(HostTest, RateAnswersArriveInTheNextQueuePhaseInOrder) {
    FakeRateKit& kit = FakeRateKit::install();
    Listener listener;
    kit.setListener(&listener);
    for (RateAnswer a :
         {RateAnswer::Shown, RateAnswer::Declined, RateAnswer::Rated, RateAnswer::RemindLater})
        kit.deliver(a);
    // Goes into the same queue behind the four answers, which shows that they keep their place
    // among other queued work.
    director()->runOnMainThread([&] { listener.heard.push_back("queued after"); });
    // deliver() only queues; no listener method runs inside it.
    EXPECT_TRUE(listener.heard.empty());
    director()->stepFrame();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"shown", "declined", "rated", "remindLater",
                                                        "queued after"}));
}

TEST_F(HostTest, ARateAnswerWhoseListenerOrKitIsGoneIsDropped) {
    // Declared before the kits and alive to the end, so an answer that wrongly got through would
    // be seen in heard.
    Listener listener;
    FakeRateKit& kit = FakeRateKit::install();
    kit.setListener(&listener);
    kit.deliver(RateAnswer::Rated);
    // The answer is already queued, so the listener must be looked up when the answer arrives and
    // not when it was delivered.
    kit.setListener(nullptr);
    director()->stepFrame();

    FakeRateKit& replaced = FakeRateKit::install();
    replaced.setListener(&listener);
    replaced.deliver(RateAnswer::Declined);
    RateKit::reset();  // the fake that queued the answer is destroyed before it arrives
    director()->stepFrame();

    FakeRateKit& dropped = FakeRateKit::install();
    dropped.setListener(&listener);
    dropped.deliver(RateAnswer::Shown);
    // Here kit and listener both still exist; the answer is lost because the queue itself is
    // emptied.
    director()->dropQueued();
    director()->stepFrame();
    EXPECT_TRUE(listener.heard.empty());
}

}  // namespace
}  // namespace eng

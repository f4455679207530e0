// The host bridge: each operation reaches its host method by name and signature, a missing
// method answers false, and the reward callbacks store or add exactly, from any thread.
#include <thread>
#include <vector>

#include "QuangCao/QuangCao.h"
#include "QuangCao/RewardCallbacks.h"
#include "common/GameSettings.h"
#include "engine/host/FakeHost.h"
#include "engine/host/NativeCallbacks.h"
#include "tests/support/BridgeOperations.h"
#include "tests/support/GameTest.h"

namespace {

// Fixture that puts a FakeHost behind eng::Host and registers the reward callbacks, so the tests
// drive both directions: game operations going out to host methods, and named callbacks coming in
// that change the settings. Handlers are registered anew in each SetUp because TearDown clears
// them.
class Bridge : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        auto fake = std::make_unique<eng::FakeHost>();
        // The raw pointer is taken before the move, since setBridge takes over ownership; it only
        // serves to set answers and read the recorded calls.
        host = fake.get();
        eng::Host::setBridge(std::move(fake));
        RegisterRewardCallbacks();
    }
    void TearDown() override {
        eng::NativeCallbacks::clearHandlers();
        GameTest::TearDown();
    }
    eng::FakeHost* host = nullptr;
};

TEST_F(Bridge, BooleanOperationsAskTheirHostMethod) {
    for (const auto& c : game::test::kBoolOperations) {
        EXPECT_FALSE(c.op()) << c.method;  // no answer set: the host has no such method
        // Answering true after the unanswered call shows that the result comes from this very
        // method name, not from a constant.
        host->setAnswer(c.method, true);
        EXPECT_TRUE(c.op()) << c.method;
        EXPECT_TRUE(host->called(c.method));
    }
}

TEST_F(Bridge, VoidOperationsCallTheirHostMethod) {
    for (const auto& c : game::test::kVoidOperations) {
        c.op();
        EXPECT_TRUE(host->called(c.method)) << c.method;
    }
}

TEST_F(Bridge, NullHostAnswersFalseAndDoesNothing) {
    eng::Host::reset();
    EXPECT_FALSE(QuangCao::IsVideoRequest());
    QuangCao::ShowRewardVideo();
    QuangCao::TapTic();
    QuangCao::TapTic();
}

TEST_F(Bridge, RewardCallbacksStoreOrAdd) {
    for (const auto& c : game::test::kRewardCallbackCases) {
        settings().set(c.key, 0);
        eng::NativeCallbacks::fire(c.callback, c.first);
        // The second call tells storing from adding: amounts of 3 then 4 would leave 4 if stored
        // and 7 if added.
        eng::NativeCallbacks::fire(c.callback, c.second);
        EXPECT_EQ(settings().get(c.key), c.expected) << c.callback;
    }
}

TEST_F(Bridge, CallbacksWithoutEffectChangeNoSetting) {
    for (const char* name : {"EnergyReward", "SpeedReward", "ReplayReward"})
        eng::NativeCallbacks::fire(name, 99);
    // Checks for the key's presence rather than its value, so even writing a zero would fail.
    for (const SettingKey<int>& key :
         {kUserCoinReward, kUserGemReward, kUserRecoverReward, kUserDoubleReward, kMissionVideo})
        EXPECT_FALSE(settings().has(key)) << key.name;
}

TEST_F(Bridge, AccumulatingCallbacksSaturateAndIgnoreAmountsOfZeroOrLess) {
    // Leaves room for just 47 more below the int maximum, so adding 1000 must stop at 2147483647
    // instead of wrapping negative.
    settings().set(kUserDoubleReward, 2147483600);
    DoubleReward(1000);
    EXPECT_EQ(settings().get(kUserDoubleReward), 2147483647);
    for (const char* name : {"DoubleReward", "MissionReward"}) {
        // Both keys are refilled for each name, so a callback that wrote to the other one's
        // setting would show too.
        settings().set(kUserDoubleReward, 5);
        settings().set(kMissionVideo, 5);
        eng::NativeCallbacks::fire(name, -3);
        eng::NativeCallbacks::fire(name, 0);
        EXPECT_EQ(settings().get(kUserDoubleReward), 5) << name;
        EXPECT_EQ(settings().get(kMissionVideo), 5) << name;
    }
}

TEST_F(Bridge, CallbacksFromOtherThreadsLoseNothingAgainstTakeAndReset) {
    constexpr int kThreads = 4, kCalls = 10000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kCalls; ++i) eng::NativeCallbacks::fire("DoubleReward", 1);
        });
    long long paid = 0;
    // Takes run while the threads still add. If reading and zeroing were two separate steps, an
    // amount added between them would vanish and the total would fall short of 4 * 10000 = 40000.
    for (int i = 0; i < 2000; ++i) paid += settings().take(kUserDoubleReward);
    for (auto& t : threads) t.join();
    // Once the threads are joined, this collects whatever arrived after the last take in the loop.
    paid += settings().take(kUserDoubleReward);
    EXPECT_EQ(paid, kThreads * kCalls);
}

}  // namespace

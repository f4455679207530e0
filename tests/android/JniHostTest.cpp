// The Android library across a real JNI boundary: the host activity's native entry creates the
// application object, QuangCao reaches the activity's static methods through the JNI bridge,
// and the activity's reward callbacks, from its own threads too, land in the settings.
#include <jni.h>

#include <memory>
#include <thread>
#include <vector>

#include "AppDelegate/AppDelegate.h"
#include "QuangCao/QuangCao.h"
#include "android/JniHostBridge.h"
#include "common/GameSettings.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/runtime/Application.h"
#include "tests/android/TestJvm.h"
#include "tests/support/BridgeOperations.h"
#include "tests/support/GameTest.h"

namespace {

using android_test::HostActivity;

// Each test begins with the activity's controls reset and the native entry already run once, and
// ends with the application object and the callback handlers removed, so this process-wide state
// does not carry over to the next test in the same JVM.
class AndroidHost : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        activity = std::make_unique<HostActivity>();
        activity->reset();
        activity->createActivity();
    }
    void TearDown() override {
        activity.reset();
        eng::Application::destroyCurrent();
        eng::NativeCallbacks::clearHandlers();
        // The messages are taken after all the rest is torn down, so a warning raised by the
        // teardown itself counts too. Taking them also empties the buffer, which keeps one test's
        // complaints from failing the next.
        GameTest::TearDown();
        EXPECT_EQ(android_test::takeJvmMessages(), "") << "JNI checking complained";
    }
    // Looks only at the main thread's environment; an exception pending on another thread does not
    // show here.
    static bool exceptionPending() { return android_test::mainEnv()->ExceptionCheck(); }

    std::unique_ptr<HostActivity> activity;
};

// An earlier application object, to see the native entry destroy it.
class EarlierApplication : public eng::Application {
  public:
    // The flag belongs to the caller and must outlive this object, because the destructor writes
    // through the pointer.
    explicit EarlierApplication(bool* destroyed) : destroyed_(destroyed) {}
    ~EarlierApplication() override { *destroyed_ = true; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

  private:
    bool* destroyed_;
};

TEST_F(AndroidHost, NativeEntryReplacesTheApplicationObjectAndRegistersTheCallbacks) {
    EXPECT_NE(dynamic_cast<AppDelegate*>(eng::Application::current()), nullptr);
    bool destroyed = false;
    eng::Application::install(std::make_unique<EarlierApplication>(&destroyed));
    // SetUp has already registered the callbacks once. With those cleared, the reward reported
    // below can only arrive through handlers that the second createActivity() registered.
    eng::NativeCallbacks::clearHandlers();
    activity->createActivity();
    EXPECT_TRUE(destroyed);
    EXPECT_NE(dynamic_cast<AppDelegate*>(eng::Application::current()), nullptr);
    activity->report("RewardVideo", 40);
    EXPECT_EQ(settings().get(kUserCoinReward), 40);
}

TEST_F(AndroidHost, BooleanOperationsGiveTheActivitysAnswer) {
    // Each operation is called three times: with no answer set, with true and with false. The
    // count of 3 shows that the false results came from the Java method too, since a failed lookup
    // also gives false.
    for (const auto& c : game::test::kBoolOperations) {
        EXPECT_FALSE(c.op()) << c.method;
        activity->answer(c.method, true);
        EXPECT_TRUE(c.op()) << c.method;
        activity->answer(c.method, false);
        EXPECT_FALSE(c.op()) << c.method;
        EXPECT_EQ(activity->calls(c.method), 3) << c.method;
    }
}

TEST_F(AndroidHost, VoidOperationsCallTheirActivityMethodOnce) {
    for (const auto& c : game::test::kVoidOperations) {
        c.op();
        // A count of 0 would mean that the operation asked for another name or signature, which
        // the bridge passes over without an error.
        EXPECT_EQ(activity->calls(c.method), 1) << c.method;
    }
}

TEST_F(AndroidHost, MissingClassOrMethodGivesFalseOrNothingAndLeavesNoException) {
    // With the answer set to true, a lookup that wrongly reached IsComplete would return true, so
    // the false results below cannot be mistaken for the method's own answer.
    activity->answer("IsComplete", true);
    eng::HostBridge& bridge = eng::Host::bridge();
    EXPECT_FALSE(bridge.callBool("IsRewardReady", "()Z"));
    bridge.callVoid("ShowOfferWall", "()V");
    // The right name with another signature is another method.
    EXPECT_FALSE(bridge.callBool("IsComplete", "()I"));
    // nativeInit exists, but is no static method of the activity.
    bridge.callVoid("nativeInit", "()V");
    EXPECT_FALSE(exceptionPending());

    // A second bridge on the same JVM, naming a class that does not exist, makes the class lookup
    // fail rather than the method lookup.
    eng::JniHostBridge elsewhere(android_test::testVm(), "com/zorvikquelmar/game/NoActivity");
    EXPECT_FALSE(elsewhere.callBool("IsComplete", "()Z"));
    elsewhere.callVoid("ShowRewardVideo", "()V");
    EXPECT_FALSE(exceptionPending());

    EXPECT_EQ(activity->calls("IsComplete"), 0);
    EXPECT_EQ(activity->calls("ShowRewardVideo"), 0);
    // After all the failed lookups the ordinary bridge must still reach the activity and bring
    // back the true set at the start.
    EXPECT_TRUE(QuangCao::IsComplete());
}

TEST_F(AndroidHost, CallsOnOneThreadKeepNoLocalReferences) {
    // The thread that made the JVM never returns to Java: a reference left behind by each call
    // would pile up until JNI checking objects.
    for (int i = 0; i < 100; ++i) {
        QuangCao::IsComplete();
        QuangCao::LoadVideoAd();
        eng::Host::bridge().callBool("IsRewardReady", "()Z");
    }
    EXPECT_EQ(android_test::takeJvmMessages(), "");
}

TEST_F(AndroidHost, ExceptionInTheActivityIsClearedAndAnswersFalse) {
    // The true answer is set so that the false expected below can only come from the exception.
    activity->answer("IsVideoRequest", true);
    activity->throwFrom("IsVideoRequest");
    activity->throwFrom("ShowRewardVideo");
    EXPECT_FALSE(QuangCao::IsVideoRequest());
    EXPECT_FALSE(exceptionPending());
    QuangCao::ShowRewardVideo();
    EXPECT_FALSE(exceptionPending());
    // The counts show that both methods were entered and then threw; a lookup that failed would
    // also give false, but would leave them at 0.
    EXPECT_EQ(activity->calls("IsVideoRequest"), 1);
    EXPECT_EQ(activity->calls("ShowRewardVideo"), 1);
    // A call left with an exception pending would abort under JNI checking.
    activity->answer("IsComplete", true);
    EXPECT_TRUE(QuangCao::IsComplete());
}

TEST_F(AndroidHost, ThreadsUnknownToTheJvmAreAttachedForTheCallsUntilTheyEnd) {
    activity->answer("IsComplete", true);
    // Attached native threads are counted in this group, so a thread still attached after its end
    // would leave the later count above this one.
    const int before = activity->mainGroupThreads();
    std::vector<std::thread> threads;
    // Each thread writes its own element, and the elements are read only after the joins, so no
    // lock is needed.
    bool answers[3] = {};
    for (bool& answer : answers)
        threads.emplace_back([&answer] {
            answer = QuangCao::IsComplete();
            QuangCao::LoadVideoAd();
        });
    // The joins must come before the thread count, since the threads stay attached until they end.
    for (std::thread& t : threads) t.join();
    for (bool answer : answers) EXPECT_TRUE(answer);
    EXPECT_EQ(activity->calls("IsComplete"), 3);
    EXPECT_EQ(activity->calls("loadRewardedVideoAd"), 3);
    EXPECT_EQ(activity->mainGroupThreads(), before);
}

TEST_F(AndroidHost, RewardCallbacksStoreOrAdd) {
    for (const auto& c : game::test::kRewardCallbackCases) {
        // Starting from 0, two reports tell storing from adding: 2 and then 3 would leave 3 when
        // stored and 5 when added.
        settings().set(c.key, 0);
        activity->report(c.callback, c.first);
        activity->report(c.callback, c.second);
        EXPECT_EQ(settings().get(c.key), c.expected) << c.callback;
    }
}

TEST_F(AndroidHost, CallbacksWithoutEffectChangeNoSetting) {
    for (const char* callback : {"EnergyReward", "SpeedReward", "ReplayReward"})
        activity->report(callback, 99);
    // The keys are tested for presence, not for a value, so that a callback writing 0 would be
    // noticed too.
    for (const SettingKey<int>& key :
         {kUserCoinReward, kUserGemReward, kUserRecoverReward, kUserDoubleReward, kMissionVideo})
        EXPECT_FALSE(settings().has(key)) << key.name;
}

// The main thread keeps emptying both settings while Java threads add to them. If an add or a take
// were not one indivisible step, some reports would be lost or counted twice and the sums would be
// off.
TEST_F(AndroidHost, CallbacksFromActivityThreadsLoseNothingAgainstTakeAndReset) {
    constexpr int kThreads = 4, kTimes = 10000;
    activity->startReporting("DoubleReward", 1, kThreads, kTimes);
    activity->startReporting("MissionReward", 2, 2, kTimes);
    long long doubled = 0, missions = 0;
    while (activity->reporting()) {
        doubled += settings().take(kUserDoubleReward);
        missions += settings().take(kMissionVideo);
    }
    // Reports can still land between the loop's last take and the end of the reporters, so the
    // remainder is taken once more after they have finished.
    activity->awaitReporters();
    doubled += settings().take(kUserDoubleReward);
    missions += settings().take(kMissionVideo);
    // Four threads reporting 1 ten thousand times make 40000; below, two threads reporting 2 as
    // often make 40000 as well.
    EXPECT_EQ(doubled, kThreads * kTimes);
    EXPECT_EQ(missions, 2 * 2 * kTimes);
}

}  // namespace

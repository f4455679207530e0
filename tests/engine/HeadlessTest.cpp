// The headless start-up shared by zorvik and tests: data directory and store, seed, wall clock,
// frame size, the scriptable host, the launch frame, and the frame loop's stop conditions.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/host/FakeHost.h"
#include "engine/host/HostBridge.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/services/WallClock.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "engine/testing/NodePath.h"

namespace eng::testing {
namespace {

// An application that ends itself after a number of frames.
class EndingApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        Node* timer = Node::create();
        // Virtual time, so the end comes at a fixed point: 30 frames of 1/60 s, or 500000 µs.
        timer->runAction(sequence(delay(0.5), call([] { Director::getInstance()->end(); })));
        scene->addChild(timer);
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/zq-headless-XXXXXX";
        root_ = mkdtemp(pattern);
        // Neither of the two levels exists yet; start() has to create both.
        options.dataDir = root_ + "/data/dir";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string root_;
    HeadlessOptions options;
};

TEST_F(HeadlessTest, StartMakesTheDataDirectoryAndKeepsTheStoreThereAcrossRuns) {
    {
        // The inner block ends this engine before the next one starts, so the value can only come
        // back through the data directory. The store must be written out by then.
        Headless engine(options);
        ASSERT_TRUE(engine.start());
        EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
        // The path is made absolute and ends in a slash, so a file name can be appended directly.
        EXPECT_EQ(Files::writablePath(), std::filesystem::absolute(options.dataDir).string() + "/");
        Settings::shared().setInt("coins", 42);
    }
    Headless again(options);
    ASSERT_TRUE(again.start());
    EXPECT_EQ(Settings::shared().getInt("coins"), 42);
}

TEST_F(HeadlessTest, AnUnusableDataDirectoryIsRefusedWithTheReason) {
    std::filesystem::create_directories(root_);
    // A plain file in the place of the directory: it exists, but no directory can be made there.
    const std::string file = root_ + "/plain-file";
    FILE* f = fopen(file.c_str(), "w");
    fclose(f);
    options.dataDir = file;
    Headless engine(options);
    std::string error;
    EXPECT_FALSE(engine.start(&error));
    EXPECT_EQ(error, "cannot use data directory \"" + file + "\"");
}

TEST_F(HeadlessTest, SeedClockAndSizeAreSetAndTheClockFollowsVirtualTime) {
    options.seed = 1234;
    // One second before the end of February. 2026 is not a leap year, so the next second belongs
    // to 1 March.
    options.clock = LocalTime{2026, 2, 28, 23, 59, 59};
    options.frameSize = Size(800, 600);
    Headless engine(options);
    ASSERT_TRUE(engine.start());
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(randomInt(0, 1000000));
    // Seeding again with the same number must repeat the five values drawn above, which shows that
    // start() had seeded the generator with options.seed.
    Random::seed(1234);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(randomInt(0, 1000000), first[i]);

    EXPECT_EQ(localNow(), (LocalTime{2026, 2, 28, 23, 59, 59}));
    // Nothing waits for real time here: the wall clock is moved on by the virtual second.
    engine.runSeconds(1.0);
    EXPECT_EQ(localNow(), (LocalTime{2026, 3, 1, 0, 0, 0}));
    EXPECT_EQ(Director::getInstance()->frameSize(), Size(800, 600));
}

TEST_F(HeadlessTest, LaunchRunsTheFirstFrameWithAScriptableHost) {
    Headless engine(options);
    ASSERT_TRUE(engine.start());
    ASSERT_TRUE(engine.launch(std::make_unique<DemoApplication>()));
    EXPECT_EQ(runningSceneClass(), "DemoScene");
    // The launch runs one frame by itself, which is what makes the new scene the running one.
    EXPECT_EQ(Director::getInstance()->frameCount(), 1);
    // The answer is set on the engine's host and asked for through the global bridge; both must be
    // the same fake.
    engine.host().setAnswer("Anything", true);
    EXPECT_TRUE(Host::bridge().callBool("Anything", "()Z"));
    EXPECT_TRUE(engine.host().called("Anything"));
}

TEST_F(HeadlessTest, RunWhileStopsWhenAskedOrWhenTheApplicationEnds) {
    Headless engine(options);
    ASSERT_TRUE(engine.start());
    engine.launch(std::make_unique<EndingApplication>());
    int frames = 0;
    // The condition is asked before each frame. It holds ten times and fails at the eleventh, so
    // ten frames follow the one already run by launch: 11.
    engine.runWhile([&] { return ++frames <= 10; });
    EXPECT_EQ(Director::getInstance()->frameCount(), 11);
    // This condition would go on for ever, so the call returns only because the application ends
    // itself.
    engine.runWhile([] { return true; });
    EXPECT_TRUE(Director::getInstance()->hasEnded());
    // The 0.5 s delay counts from the launch, including the frames run by the first runWhile.
    EXPECT_EQ(Director::getInstance()->now(), 500000);
}

TEST_F(HeadlessTest, ShutdownLeavesNoApplicationHostOrScene) {
    {
        // Shutdown is the destructor at the end of this block; the checks come after it.
        Headless engine(options);
        ASSERT_TRUE(engine.start());
        engine.launch(std::make_unique<DemoApplication>());
    }
    EXPECT_EQ(Application::current(), nullptr);
    // A bridge can still be called after shutdown, but it is no longer the fake one. The pointer
    // form of dynamic_cast gives null for that and does not throw.
    EXPECT_EQ(dynamic_cast<FakeHost*>(&Host::bridge()), nullptr);
    EXPECT_EQ(Director::getInstance()->runningScene(), nullptr);
}

}  // namespace
}  // namespace eng::testing

// The scenario runner on the engine demonstration: what each command does to the engine, the
// message of each failed check, exit codes, and the script errors that stop a run before it
// starts.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/host/FakeHost.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Skeleton.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ScenarioRunner.h"

namespace eng::testing {
namespace {

// Feeds short scripts to runScenario while a headless engine runs the demonstration, then checks
// the printed text and the engine's own state. SetUp registers the callback names and screens that
// scripts may use, and relaunch starts the engine in a new data directory. The run helper keeps
// what a script printed in output, where the next run overwrites it. The engine lives on between
// the runs of one test, so the clock, the settings and the scene carry over, while the line
// numbers in messages start again with each script. Taps and touches wait for a frame, hence the
// many "frames 1".
class ScenarioRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback command accepts registered names alone; the script error for "RewardVidoe"
        // depends on this list.
        setCallbackNames({"RewardVideo", "GemsReward"});
        // Plain has just the factory without an argument and Flagged just the one with a bool.
        // Which of the two is empty decides whether open refuses an argument or insists on one.
        setScreens(
            {{"Plain", [] { return DemoScene::create(); }, {}}, {"Flagged", {}, [this](bool flag) {
                                                                     flagSeen = flag;
                                                                     return DemoScene::create();
                                                                 }}});
        relaunch();
    }
    void TearDown() override {
        // The engine goes before the directory that it keeps its data in.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    // A fresh data directory and a freshly launched demonstration.
    void relaunch() {
        // The old engine has to be gone before its directory is removed and the next one is
        // started. On the first call dir_ is still empty and there is nothing to remove.
        engine_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        char pattern[] = "/tmp/zq-scenario-XXXXXX";
        dir_ = mkdtemp(pattern);
        HeadlessOptions options;
        options.dataDir = dir_;
        // A fixed seed keeps unscripted draws the same from run to run.
        options.seed = 1;
        engine_ = std::make_unique<Headless>(options);
        ASSERT_TRUE(engine_->start());
        ASSERT_TRUE(engine_->launch(std::make_unique<DemoApplication>()));
    }

    // Runs the script, keeping what it printed.
    ScenarioResult run(const std::string& script) {
        std::ostringstream out;
        ScenarioResult result = runScenario(script, out);
        output = out.str();
        return result;
    }

    // For paths that lead to a Label, since the result of the cast is used directly.
    static std::string textAt(const std::string& path) {
        return dynamic_cast<Label*>(findNode(path).node)->getString();
    }
    static Director* director() { return Director::getInstance(); }
    // Empty until the Flagged factory runs, so that a factory that was never called can be told
    // from one called with false.
    std::optional<bool> flagSeen;

    // The text printed by the latest run, the summary line included.
    std::string output;
    std::string dir_;
    std::unique_ptr<Headless> engine_;
};

// --- what the commands do ---------------------------------------------------------------------

TEST_F(ScenarioRunnerTest, WaitAdvancesExactlyAndFramesStepsWholeFrames) {
    const Micros start = director()->now();
    const long frames = director()->frameCount();
    ASSERT_EQ(run("wait 0.25\nframes 3\n").exitCode(), 0);
    // 0.25 s is 15 whole frames; then three more regular ones.
    EXPECT_EQ(director()->frameCount(), frames + 18);
    // The wait adds exactly 250000 microseconds, and the three regular frames at least 16666 each.
    EXPECT_GE(director()->now() - start, 250000 + 3 * 16666);
    ASSERT_EQ(run("wait 0.01\n").exitCode(), 0);
    // A wait that succeeds isn't a check, so it adds nothing to the passed count.
    EXPECT_EQ(output, "0 passed, 0 failed\n");
}

// The first wait of 1 ms moves the clock off the frame grid, and 1.2345 s is no whole number of
// frames either. The sum must still come out to the microsecond.
TEST_F(ScenarioRunnerTest, WaitIsExactWhateverWhereTheFrameGridStands) {
    const Micros start = director()->now();
    run("wait 0.001\nwait 1.2345\n");
    EXPECT_EQ(director()->now() - start, 1000 + 1234500);
}

TEST_F(ScenarioRunnerTest, TapGoesThroughNormalDispatchInTheNextFrame) {
    run("tap //playButton\n");
    EXPECT_EQ(textAt("titleLabel"), "Engine demo");  // queued, not yet delivered
    run("frames 1\n");
    EXPECT_EQ(textAt("titleLabel"), "Played");
    EXPECT_TRUE(Audio::shared().played("demo/click.wav"));
    // Both taps wait for the same frame, and neither replaces the other: the counter reaches 2.
    run("tap menu/saveButton\ntap menu/saveButton\nframes 1\n");
    EXPECT_EQ(Settings::shared().getInt("demoTaps"), 2);
}

TEST_F(ScenarioRunnerTest, TapOnAnAbsentHiddenOrDisabledNodeDoesNotReachIt) {
    // The second tap is still tried after the first has failed, and a failed tap sends no touch.
    ASSERT_EQ(run("tap nothing\ntap secret\n").exitCode(), 1);
    EXPECT_EQ(output,
              "FAIL line 1: expected a node to tap at \"nothing\", got no node at \"nothing\" "
              "(none at \"nothing\")\n"
              "FAIL line 2: expected \"secret\" shown to tap it, got hidden\n"
              "0 passed, 2 failed\n");
    // A disabled button is tapped like any node, and the touch falls through to the scene.
    ASSERT_EQ(run("tap //lockedButton\nframes 1\n").exitCode(), 0);
    // The touch arrives at 667, 284 on the screen, which is 0, -100 seen from the middle of 1334 x
    // 768.
    EXPECT_EQ(textAt("touchLabel"), "ended 667 284");
}

TEST_F(ScenarioRunnerTest, TouchesAndTheBackKeyReachTheListeners) {
    // Began and moved arrive in the same frame in the order of the script, so the label ends up
    // with the later one. It shows 150.5 as 150.
    run("touch began 100 50\ntouch moved 150.5 60\nframes 1\n");
    EXPECT_EQ(textAt("touchLabel"), "moved 150 60");
    run("touch ended 160 70\nkey back\nframes 1\n");
    EXPECT_EQ(textAt("touchLabel"), "ended 160 70");
    EXPECT_EQ(textAt("statusLabel"), "back");
}

TEST_F(ScenarioRunnerTest, SetWritesTheStoreAndExpectSettingReadsItsText) {
    // In the script itself the name reads "Zed \"Q\"", with the backslashes that keep the inner
    // quotes from ending the text.
    ASSERT_EQ(run("set int coins -12\n"
                  "set bool sound true\n"
                  "set string name \"Zed \\\"Q\\\"\"\n"
                  "expect setting coins -12\n"
                  "expect setting sound true\n"
                  "expect setting name \"Zed \\\"Q\\\"\"\n")
                  .exitCode(),
              0)
        << output;
    EXPECT_EQ(Settings::shared().getInt("coins"), -12);
    EXPECT_TRUE(Settings::shared().getBool("sound"));
    EXPECT_EQ(Settings::shared().getString("name"), "Zed \"Q\"");
}

TEST_F(ScenarioRunnerTest, AKeyNeverWrittenMatchesEveryDefaultAndNothingElse) {
    // The store has no such key, so 0, false and the empty text all match, as each is some type's
    // default. The 1 matches none of them.
    ASSERT_EQ(run("expect setting fresh 0\nexpect setting fresh false\n"
                  "expect setting fresh \"\"\nexpect setting fresh 1\n")
                  .exitCode(),
              1);
    EXPECT_EQ(output,
              "FAIL line 4: expected setting fresh \"1\", got never written\n3 passed, 1 failed\n");
    // Once written, only the stored text matches.
    ASSERT_EQ(run("set int zero 0\nexpect setting zero false\n").exitCode(), 1);
    // An int is stored as the text "0", and from then on the word false no longer matches,
    // although it did for the unwritten key.
    EXPECT_EQ(output,
              "FAIL line 2: expected setting zero \"false\", got \"0\"\n0 passed, 1 failed\n");
}

TEST_F(ScenarioRunnerTest, SqlRunsOnTheDatabaseFileOfTheDataDirectory) {
    ASSERT_EQ(run("sql \"CREATE TABLE hero(id INTEGER PRIMARY KEY, name TEXT, power REAL)\"\n"
                  "sql \"INSERT INTO hero(name, power) VALUES('Kai', 1.5), ('Lu', NULL)\"\n"
                  "expect sql \"SELECT name FROM hero WHERE id = 2\" Lu\n"
                  "expect sql \"SELECT power FROM hero WHERE id = 1\" 1.5\n"
                  "expect sql \"SELECT power FROM hero WHERE id = 2\" NULL\n"
                  "expect sql \"SELECT COUNT(*) FROM hero\" 2\n")
                  .exitCode(),
              0)
        << output;
    // Opens the file directly through SQLite, which shows that the script's changes reached db.db
    // on disk and not just the runner's own connection.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((Files::writablePath() + "db.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM hero WHERE id = 1", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "Kai");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(ScenarioRunnerTest, SqlErrorsAndMissingRowsAreFailures) {
    // Four ways to fail: a statement that can't run, a query without a row, a syntax error, and an
    // error that comes up while stepping. The last works because the smallest 64-bit integer has
    // no positive counterpart.
    ASSERT_EQ(run("sql \"INSERT INTO nowhere VALUES(1)\"\n"
                  "expect sql \"SELECT 1 WHERE 0\" 1\n"
                  "expect sql \"SELEC 1\" 1\n"
                  "expect sql \"SELECT abs(-9223372036854775808)\" 1\n")
                  .exitCode(),
              1);
    EXPECT_EQ(output,
              "FAIL line 1: expected the statement to run, got no such table: nowhere\n"
              "FAIL line 2: expected \"SELECT 1 WHERE 0\" giving \"1\", got no row\n"
              "FAIL line 3: expected \"SELEC 1\" giving \"1\", got near \"SELEC\": syntax error\n"
              "FAIL line 4: expected \"SELECT abs(-9223372036854775808)\" giving \"1\", got "
              "integer overflow\n"
              "0 passed, 4 failed\n");
}

TEST_F(ScenarioRunnerTest, ExpectSqlChangesNothing) {
    // Lies beside the data directory, where TearDown would not remove it. The process id keeps
    // test runs side by side from sharing the name.
    const std::string outside = dir_ + "/../zq-outside-" + std::to_string(::getpid()) + ".db";
    ASSERT_EQ(run("sql \"CREATE TABLE hero(name TEXT)\"\nsql \"INSERT INTO hero VALUES('Kai')\"\n")
                  .exitCode(),
              0);
    const std::string writes = "a statement that writes (use sql for changes)";
    // The RETURNING statements matter most, because they give a row as a query does. Had the
    // DELETE been run, it would have returned the expected Kai and passed.
    const struct {
        std::string statement;
        std::string cause;
    } refused[] = {
        {"DROP TABLE hero", writes},
        {"DELETE FROM hero RETURNING name", writes},
        {"INSERT INTO hero VALUES('Lu') RETURNING name", writes},
        {"ATTACH '" + outside + "' AS other", "not authorized"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.statement);
        EXPECT_EQ(run("expect sql \"" + r.statement + "\" Kai\n").exitCode(), 1);
        EXPECT_EQ(output, "FAIL line 1: expected \"" + r.statement + "\" giving \"Kai\", got " +
                              r.cause + "\n0 passed, 1 failed\n");
    }
    // ATTACH creates a missing database once it is written to, so a leftover file would show that
    // the statement got through.
    EXPECT_FALSE(std::filesystem::exists(outside));
    // One row named Kai is left, so neither the DROP, the DELETE nor the INSERT took effect.
    EXPECT_EQ(run("expect sql \"SELECT COUNT(*) FROM hero\" 1\n"
                  "expect sql \"SELECT name FROM hero\" Kai\n")
                  .exitCode(),
              0)
        << output;
}

// The new scene takes over at the next frame, as when a screen's own button opens it.
TEST_F(ScenarioRunnerTest, OpenPutsTheScreenOfItsOwnFactoryInPlaceOfTheRunningScene) {
    Scene* before = director()->runningScene();
    // The first check still sees the old scene, as the new one takes over in the frame that
    // follows.
    ASSERT_EQ(run("open Plain\nexpect visible //playButton\nframes 1\nexpect scene DemoScene\n")
                  .exitCode(),
              0)
        << output;
    // Both scenes are a DemoScene, so the name can't tell them apart and the pointers are
    // compared.
    EXPECT_NE(director()->runningScene(), before);
    // Asks whether the optional holds a value at all: opening Plain must not call the factory of
    // Flagged.
    EXPECT_FALSE(flagSeen);
    ASSERT_EQ(run("open Flagged true\nframes 1\n").exitCode(), 0) << output;
    EXPECT_EQ(flagSeen, true);
    ASSERT_EQ(run("open Flagged false\nframes 1\n").exitCode(), 0) << output;
    // Passes for a held false and not for an empty optional.
    EXPECT_EQ(flagSeen, false);
}

TEST_F(ScenarioRunnerTest, HostAnswersAndCallbacksReachTheGame) {
    // The answer is set before the tap, as the game asks when the frame delivers the touch. The
    // two RewardVideo amounts add up to 57, and the 3 of GemsReward isn't part of that sum.
    ASSERT_EQ(run("host DemoQuery true\ntap //hostButton\nframes 1\n"
                  "expect called \"DemoQuery\"\n"
                  "expect text statusLabel \"host said yes\"\n"
                  "host DemoQuery false\ntap //hostButton\nframes 1\n"
                  "expect text statusLabel \"host said no\"\n"
                  "callback RewardVideo 50\ncallback RewardVideo 7\ncallback GemsReward 3\n"
                  "expect setting demoReward 57\n")
                  .exitCode(),
              0)
        << output;
    // One entry for each tap on the host button; setting an answer isn't logged as a call.
    EXPECT_EQ(engine_->host().log().size(), 2u);
}

TEST_F(ScenarioRunnerTest, RandomScriptsTheNextDrawsInOrderAfterThoseStillWaiting) {
    // The second command adds its 6 behind the values still waiting and doesn't replace them, so
    // the draws below give 3, 0.25 and 6.
    ASSERT_EQ(run("random 3 0.25\nrandom 6\n").exitCode(), 0) << output;
    EXPECT_EQ(randomInt(1, 6), 3);
    EXPECT_EQ(randomReal(0, 1), 0.25);
    EXPECT_EQ(randomInt(1, 6), 6);
    EXPECT_EQ(Random::scriptedLeft(), 0u);
}

TEST_F(ScenarioRunnerTest, ARandomValueThatDoesNotFitItsDrawFailsAndEndsTheRun) {
    // The factory draws from 1 to 6 while the screen is being opened, so a scripted 9 is refused
    // on the line with open, not on the line with random.
    setScreens({{"Dice",
                 [] {
                     randomInt(1, 6);
                     return DemoScene::create();
                 },
                 {}}});
    ScenarioResult result = run("random 9\nopen Dice\nexpect scene Nothing\n");
    EXPECT_EQ(result.exitCode(), 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_NE(output.find("FAIL line 2: expected scripted random values"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("line 3"), std::string::npos) << output;
}

TEST_F(ScenarioRunnerTest, ClearLogForgetsSoundsAndHostCallsSoFar) {
    // The frame has to come before "clear log": the taps are delivered in it, and what they log
    // must be there to be forgotten.
    ASSERT_EQ(run("tap //playButton\ntap //hostButton\nframes 1\nclear log\n"
                  "expect played \"demo/click.wav\"\nexpect called \"DemoQuery\"\n")
                  .exitCode(),
              1);
    EXPECT_EQ(output,
              "FAIL line 5: expected played \"demo/click.wav\", got nothing played\n"
              "FAIL line 6: expected called \"DemoQuery\", got no host call\n"
              "0 passed, 2 failed\n");
    // The log goes on recording after it was cleared, and a failed check lists what was played
    // instead.
    ASSERT_EQ(run("tap //playButton\nframes 1\nexpect played \"demo/click.wav\"\n"
                  "expect played \"demo/other.wav\"\n")
                  .exitCode(),
              1);
    EXPECT_EQ(output,
              "FAIL line 4: expected played \"demo/other.wav\", got \"playEffect demo/click.wav\"\n"
              "1 passed, 1 failed\n");
}

// --- the checks on the tree, each passing and failing -----------------------------------------

TEST_F(ScenarioRunnerTest, EachTreeCheckPassesOnTheTruthAndSaysWhatItFoundOtherwise) {
    // The passing command must give exit code 0 and the failing one exactly this message, so a
    // check that always passes or always fails is caught.
    struct Case {
        const char* passing;
        const char* failing;
        const char* message;
    };
    // The numeric rows mark the tolerances. With the button at (0, 100) and a tolerance of 2, (2,
    // 98) passes although it is 2.83 away in a straight line, so each axis is compared alone and
    // the limit counts as inside. Without a tolerance, 0.6 off is too far. For percentages 50.4
    // still matches 50, and 49 doesn't.
    const Case cases[] = {
        {"expect scene DemoScene", "expect scene OtherScene",
         "expected scene OtherScene, got scene DemoScene"},
        {"expect visible titleLabel", "expect visible secret",
         "expected \"secret\" visible, got hidden"},
        {"expect hidden secret", "expect hidden menu/playButton",
         "expected \"menu/playButton\" hidden, got visible"},
        {"expect absent //closeButton", "expect absent //playButton",
         "expected \"//playButton\" absent, got a MenuItemImage"},
        {"expect text titleLabel \"Engine demo\"", "expect text titleLabel \"Engine  demo\"",
         "expected \"titleLabel\" with text \"Engine  demo\", got text \"Engine demo\""},
        {"expect image //lockedButton \"demo/locked_disabled.png\"",
         "expect image mover \"demo/other.png\"",
         "expected \"mover\" with image \"demo/other.png\", got image \"demo/mover.png\""},
        {"expect font statusLabel \"demo/DemoFont.fnt\"", "expect font mover \"x.fnt\"",
         "expected \"mover\" with font \"x.fnt\", got a Sprite without font"},
        {"expect opacity mover 255", "expect opacity mover 100",
         "expected \"mover\" at opacity 100, got opacity 255"},
        {"expect enabled //playButton", "expect enabled //lockedButton",
         "expected \"//lockedButton\" enabled, got disabled"},
        {"expect disabled //lockedButton", "expect disabled titleLabel",
         "expected \"titleLabel\" disabled, got a Label without an enabled flag"},
        {"expect position //saveButton 0 100", "expect position //saveButton 0 99.4",
         "expected \"//saveButton\" at (0, 99.4), got (0, 100)"},
        {"expect position //saveButton 2 98 2", "expect position //saveButton 2.5 100 2",
         "expected \"//saveButton\" at (2.5, 100), got (0, 100)"},
        {"expect visible titleLabel", "expect visible //nothing",
         "expected \"//nothing\" visible, got no node at \"//nothing\" (none at \"//nothing\")"},
        {"expect opacity titleLabel 255", "expect opacity //normalImage 255",
         "expected \"//normalImage\" at opacity 255, got \"//normalImage\" matches 4 nodes"},
        {"expect scale mirroredSample -1 1", "expect scale mirroredSample 1",
         "expected \"mirroredSample\" at scale (1, 1), got scale (-1, 1)"},
        {"expect scale mover 1", "expect scale mover 1 0.99",
         "expected \"mover\" at scale (1, 0.99), got scale (1, 1)"},
        {"expect percent halfBar 50.4", "expect percent halfBar 49",
         "expected \"halfBar\" at 49 percent, got 50 percent"},
        {"expect percent halfBar 50", "expect percent mover 50",
         "expected \"mover\" at 50 percent, got a Sprite without a percentage"},
        {"expect model figure \"Hero\" \"H_S2\" \"Run_1\"", "expect model figure \"Hero\" \"H_S1\"",
         "expected \"figure\" showing model \"Hero\" skin \"H_S1\", got model \"Hero\" skin "
         "\"H_S2\""},
        {"expect model figure \"Hero\"", "expect model mover \"Hero\"",
         "expected \"mover\" showing model \"Hero\", got a Sprite without a model"},
    };
    // The model rows need a skeleton under the path "figure", so it is added to the running scene
    // before the loop.
    SkeletonNode* figure = SkeletonNode::create("Hero");
    figure->setSkin("H_S2");
    figure->setAnimation(0, "Run_1", true);
    Director::getInstance()->runningScene()->addChild(figure, 0, "figure");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        EXPECT_EQ(run(std::string(c.passing) + "\n").exitCode(), 0) << output;
        EXPECT_EQ(run(std::string(c.failing) + "\n").exitCode(), 1);
        EXPECT_EQ(output, std::string("FAIL line 1: ") + c.message + "\n0 passed, 1 failed\n");
    }
}

TEST_F(ScenarioRunnerTest, TextsWithLineBreaksAndQuotesReadAndPrintAsScriptsWriteThem) {
    dynamic_cast<Label*>(findNode("titleLabel").node)->setString("Say \"hi\"\n  twice");
    // In the raw literal the \n inside the quotes stays a backslash and an n, which the script
    // reader turns into a line break. The message and the dump must write it back in the same
    // form.
    EXPECT_EQ(run(R"(expect text titleLabel "Say \"hi\"\n  twice"
expect text titleLabel "Say hi"
dump titleLabel
)")
                  .exitCode(),
              1);
    EXPECT_EQ(
        output,
        R"(FAIL line 2: expected "titleLabel" with text "Say hi", got text "Say \"hi\"\n  twice"
titleLabel (Label) shown opacity 255 at (0, 300) size 160 x 80 z 1 scale (1, 1) text "Say \"hi\"\n  twice"
1 passed, 1 failed
)");
}

TEST_F(ScenarioRunnerTest, HiddenByAnAncestorIsHidden) {
    // The button's own flag stays on; only the menu above it changes, and the message has to name
    // that cause.
    findNode("menu").node->setVisible(false);
    EXPECT_EQ(run("expect hidden menu/playButton\nexpect visible menu/playButton\n").exitCode(), 1);
    EXPECT_EQ(output,
              "FAIL line 2: expected \"menu/playButton\" visible, got hidden by an ancestor\n"
              "1 passed, 1 failed\n");
}

// The slide covers 400 units in 1 s, or 6.67 a frame, which puts the mover at -393.33 after one
// frame and at -193.33 half a second later. One more half second puts the fade 1/60 s in: 255 less
// 5.17 is 249.83 and reads as 249. The next 29 frames fill up its 0.5 s and bring it to 100.
TEST_F(ScenarioRunnerTest, TheMoverIsWhereItsActionsSayAtEachTime) {
    // The script starts one frame after launch, so the slide is 1/60 s in, and that frame's
    // part is carried into the fade once the slide ends: 255 − 155 · (1/60) / 0.5.
    ASSERT_EQ(run("expect position mover -393.33 -200 0.01\n"
                  "wait 0.5\nexpect position mover -193.33 -200 0.01\n"
                  "wait 0.5\nexpect position mover 0 -200\nexpect opacity mover 249\n"
                  "frames 29\nexpect opacity mover 100\n")
                  .exitCode(),
              0)
        << output;
}

TEST_F(ScenarioRunnerTest, DumpPrintsTheTreeOrASubtree) {
    ASSERT_EQ(run("dump menu/playButton\n").exitCode(), 0);
    // Compares just the first line, as the button's images follow below it, each indented by two
    // spaces.
    EXPECT_EQ(output.substr(0, output.find('\n')),
              "playButton (MenuItemImage) shown opacity 255 at (-300, 100) size 100 x 100 z 0 "
              "scale (1, 1) "
              "picture \"demo/play.png\"");
    EXPECT_NE(output.find("\n  normalImage (Sprite) shown"), std::string::npos) << output;
    run("dump\n");
    // Positions are counted from the middle of the screen, so a scene whose corner is at the lower
    // left prints (-667, -384), half of 1334 x 768 each way.
    EXPECT_EQ(output.substr(0, output.find('\n')),
              "- (DemoScene) shown opacity 255 at (-667, -384) size 1334 x 768 z 0 scale (1, 1)");
    // Hidden nodes are printed as well and marked as such.
    EXPECT_NE(
        output.find(
            "\n  secret (Sprite) hidden opacity 255 at (400, -200) size 100 x 100 z 2 scale (1, 1) "
            "picture \"demo/secret.png\"\n"),
        std::string::npos)
        << output;
    EXPECT_NE(
        output.find(
            "\n  titleLabel (Label) shown opacity 255 at (0, 300) size 220 x 40 z 1 scale (1, 1) "
            "text \"Engine demo\"\n"),
        std::string::npos);
    EXPECT_NE(output.find(
                  "\n  halfBar (ProgressBar) shown opacity 255 at (-600, -170) size 100 x 100 z 3 "
                  "scale (1, 1) picture \"demo/bar.png\" percent 50\n"),
              std::string::npos)
        << output;
    // Never positioned, so it prints the same place as the scene's corner. No skin is set either,
    // and the dump then shows an empty one.
    SkeletonNode* figure = SkeletonNode::create("Hero");
    figure->setAnimation(0, "Idle", true);
    Director::getInstance()->runningScene()->addChild(figure, 0, "figure");
    run("dump figure\n");
    EXPECT_EQ(
        output.substr(0, output.find('\n')),
        "figure (SkeletonNode) shown opacity 255 at (-667, -384) size 0 x 0 z 0 scale (1, 1) model "
        "\"Hero\" skin \"\" animation \"Idle\"");
    EXPECT_EQ(run("dump //nothing\n").exitCode(), 1);
    EXPECT_EQ(output,
              "FAIL line 1: expected a node to dump at \"//nothing\", got no node at \"//nothing\" "
              "(none at \"//nothing\")\n0 passed, 1 failed\n");
}

// --- results and script errors ----------------------------------------------------------------

TEST_F(ScenarioRunnerTest, AFailedCheckLetsTheRunGoOnAndTheExitCodeIsOne) {
    ScenarioResult result =
        run("# a comment\n\n  expect text titleLabel \"nope\"  # trailing\r\n"
            "frames 1\nexpect scene DemoScene\n");
    EXPECT_EQ(result.exitCode(), 1);
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(output,
              "FAIL line 3: expected \"titleLabel\" with text \"nope\", got text \"Engine demo\"\n"
              "1 passed, 1 failed\n");
}

TEST_F(ScenarioRunnerTest, AScriptErrorStopsTheRunBeforeAnythingRuns) {
    struct Case {
        std::string line;
        std::string message;
    };
    // A bad word is quoted up to its first 80 characters.
    const std::string longWord(120, '7');
    // The quoted part ends after 80 characters and the dots come on top.
    const std::string first80 = "\"" + longWord.substr(0, 80) + "...\"";
    // Prefixes count towards the 80 characters: "frobnicate" has 10, which leaves room for 70
    // sevens, and "x" or "/" leaves room for 79. A word of 120 digits is still a number, so it is
    // refused for its size and not for its form.
    const Case cases[] = {
        {"frobnicate", "unknown command \"frobnicate\""},
        {"frobnicate" + longWord,
         "unknown command \"frobnicate" + longWord.substr(0, 70) + "...\""},
        {"expect colour titleLabel", "unknown command \"expect colour\""},
        {"touch pressed 1 2", "unknown command \"touch pressed\""},
        {"key home", "unknown command \"key home\""},
        {"\"wait\" 1", "unknown command \"wait\""},
        {"wait", "bad arguments (usage: wait SECONDS)"},
        {"wait 1 2", "bad arguments (usage: wait SECONDS)"},
        {"wait soon", "\"soon\" is not a number (usage: wait SECONDS)"},
        {"wait -1", "\"-1\" is negative (usage: wait SECONDS)"},
        {"wait 1000000.5", "\"1000000.5\" is more than 1000000 seconds (usage: wait SECONDS)"},
        {"wait 1e300", "\"1e300\" is more than 1000000 seconds (usage: wait SECONDS)"},
        {"wait " + longWord, first80 + " is more than 1000000 seconds (usage: wait SECONDS)"},
        {"wait x" + longWord,
         "\"x" + longWord.substr(0, 79) + "...\" is not a number (usage: wait SECONDS)"},
        {"frames 1.5", "\"1.5\" is not a whole number (usage: frames N)"},
        {"tap /menu", "path \"/menu\" starts with a single \"/\" (usage: tap PATH)"},
        {"tap /" + longWord, "path \"/" + longWord.substr(0, 79) +
                                 "...\" starts with a single \"/\" (usage: tap PATH)"},
        {"expect visible menu//", "empty name in path \"menu//\" (usage: expect visible PATH)"},
        {"expect text titleLabel", "bad arguments (usage: expect text PATH \"TEXT\")"},
        {"expect text titleLabel \"open", "unterminated quoted text"},
        {"set bool sound yes", "\"yes\" is not true or false (usage: set bool KEY true|false)"},
        {"set int coins 3000000000", "\"3000000000\" is out of range (usage: set int KEY VALUE)"},
        {"host IsVideoRequest maybe",
         "\"maybe\" is not true or false (usage: host ANSWER true|false)"},
        {"callback RewardVidoe 5",
         "\"RewardVidoe\" is not a native callback (usage: callback NAME N)"},
        {"expect opacity mover full",
         "\"full\" is not a whole number (usage: expect opacity PATH N)"},
        {"expect position mover 1 2 -1",
         "\"-1\" is negative (usage: expect position PATH X Y [TOLERANCE])"},
        {"dump a b", "bad arguments (usage: dump [PATH])"},
        {"open Nowhere", "\"Nowhere\" is not a screen (usage: open SCREEN [true|false])"},
        {"open Plain true", "Plain takes no argument (usage: open SCREEN [true|false])"},
        {"open Flagged", "Flagged needs true or false (usage: open SCREEN [true|false])"},
        {"open Flagged maybe", "\"maybe\" is not true or false (usage: open SCREEN [true|false])"},
        {"clear logs", "unknown command \"clear logs\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Micros before = director()->now();
        // Two good lines stand before the bad one. The whole script is read first, so neither of
        // them may run.
        ScenarioResult result = run("wait 1\nexpect scene DemoScene\n" + c.line + "\n");
        EXPECT_TRUE(result.scriptError);
        EXPECT_EQ(result.exitCode(), 2);
        // A script error prints this one line and no summary of passed and failed checks.
        EXPECT_EQ(output, "ERROR line 3: " + c.message + "\n");
        // Had the first line run, the clock would be one second further on.
        EXPECT_EQ(director()->now(), before);
    }
}

TEST_F(ScenarioRunnerTest, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    // The literal is split in two because a hex escape takes in all hex digits that follow: the
    // "e" of "expect" would otherwise become part of \xBF.
    EXPECT_EQ(run("\xEF\xBB\xBF"
                  "expect scene DemoScene\n")
                  .exitCode(),
              0)
        << output;
    EXPECT_EQ(output, "1 passed, 0 failed\n");
}

TEST_F(ScenarioRunnerTest, AScriptFileThatCannotBeReadOrIsTooLongIsAScriptError) {
    const std::string fits = dir_ + "/fits.scn", tooLong = dir_ + "/long.scn";
    // Comment lines up to the limit, then one byte more.
    std::string text = "expect scene DemoScene\n";
    // The check line, the filler and the final line break add up to exactly kMaxScriptBytes, the
    // largest size still accepted.
    text += std::string(kMaxScriptBytes - text.size() - 1, '#') + "\n";
    // The unnamed streams close at the end of their statements, so both files are complete before
    // the runner reads them.
    std::ofstream(fits) << text;
    std::ofstream(tooLong) << text << "#";
    // A missing file and a directory get the same message. These errors carry no line number,
    // since no line has been read, and still end with code 2 like other script errors.
    const struct {
        std::string path;
        int exitCode;
        std::string output;
    } cases[] = {
        {dir_ + "/missing.scn", 2, "ERROR: cannot read script " + dir_ + "/missing.scn\n"},
        {dir_, 2, "ERROR: cannot read script " + dir_ + "\n"},
        {tooLong, 2,
         "ERROR: script " + tooLong + " is larger than " + std::to_string(kMaxScriptBytes) +
             " bytes\n"},
        {fits, 0, "1 passed, 0 failed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::ostringstream out;
        EXPECT_EQ(runScenarioFile(c.path, out).exitCode(), c.exitCode);
        EXPECT_EQ(out.str(), c.output);
    }
}

}  // namespace
}  // namespace eng::testing

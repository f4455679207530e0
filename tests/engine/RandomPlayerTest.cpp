// The random player on small screens of its own: what it counts as taking a touch, what it
// presses, the faults it finds (a screen left with nothing to touch, a broken invariant, a
// sanitizer's report), the replay of each, the back key that would end the program, the screens it
// is told to leave, and the application's random stream, which it leaves alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/testing/ProcessWatch.h"
#include "engine/testing/RandomPlayer.h"
#include "engine/testing/TouchTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "tests/support/EngineTest.h"

namespace eng::testing {
namespace {

// Lets the random player loose on small purpose-built scenes and checks what it reports, counts
// and writes. The fixture's showScreen resets the world and runs a scene whose callbacks count
// into a Seen held by the test, while options fixes the seed, the length of play and the replay
// path. Where a fault is expected, most tests read the replay back and run it on a second fresh
// scene with a Seen of its own, so that both runs can be compared. The callbacks hold the Seen by
// reference, so it must live as long as the scene gets frames or input.
class TestScreen : public Scene {
  public:
    static TestScreen* create() { return eng::create<TestScreen>(); }
    // The tests look for this name in visits(), in the report's "scene TestScreen" and in the
    // seldom path "TestScreen//pauseButton", so it can't change alone.
    const char* typeName() const override { return "TestScreen"; }
};

// Has no nodes or listeners of its own, so a player who lands here finds nothing to press and must
// be told how to leave.
class OtherScreen : public Scene {
  public:
    static OtherScreen* create() { return eng::create<OtherScreen>(); }
    const char* typeName() const override { return "OtherScreen"; }
};

// What the screens saw of the player.
struct Seen {
    // Counts runs of the button's callback, so a touch that begins on the button and doesn't
    // activate it adds nothing.
    int presses = 0;
    int moves = 0;
    int listenerTouches = 0;
};

// Returns the item after it has joined the menu, so that a case can hide or disable it in the same
// statement.
MenuItemImage* addItem(Menu* menu, Vec2 at) {
    auto* item = MenuItemImage::create("b.png", "b_on.png");
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

// One button in the middle, and a listener over the whole screen beneath it.
TestScreen* buildScreen(Seen& seen, std::function<void()> onPress = {}) {
    auto* screen = TestScreen::create();
    auto* button = MenuItemImage::create("ok.png", "ok_on.png", [&seen, onPress] {
        // Counted before onPress, which may replace the scene or end the process.
        ++seen.presses;
        if (onPress) onPress();
    });
    button->setName("okButton");
    button->setPosition(667, 384);
    auto* menu = Menu::create(button);
    // Tests find the menu by this name to hide it, and the button with it.
    menu->setName("menu");
    screen->addChild(menu, 1);
    auto* listener = TouchListener::create();
    listener->onBegan = [&seen](const Touch&) {
        ++seen.listenerTouches;
        return true;
    };
    listener->onMoved = [&seen](const Touch&) { ++seen.moves; };
    screen->addTouchListener(listener);
    return screen;
}

class RandomPlayerTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/zq-random-player-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        // Tests register callbacks that refer to their own locals. Clearing them here keeps a
        // later test from calling one whose locals are gone.
        setScreens({});
        setInvariantCheck({});
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }

    // A fresh world running the screen of buildScreen.
    TestScreen* showScreen(Seen& seen, std::function<void()> onPress = {}) {
        resetWorld();
        TestScreen* screen = buildScreen(seen, std::move(onPress));
        director()->runWithScene(screen);
        director()->stepFrame();
        return screen;
    }

    // The minutes are engine time, not time on the wall: options(2) moves the director's clock by
    // 120 seconds. The seed is fixed because a test looks for "seed 7" in the report.
    RandomPlayerOptions options(double minutes) const {
        RandomPlayerOptions o;
        o.seed = 7;
        o.minutes = minutes;
        o.replayFile = dir_ + "/replay.scn";
        return o;
    }

    // Gives an empty string when there is no replay file, as after a play without a fault.
    std::string replay() const {
        std::ifstream file(dir_ + "/replay.scn");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string dir_;
};

// Each row builds a scene from nothing, runs it for one frame and compares the number of targets
// found with the number stated. The builders are plain function pointers, so their lambdas can't
// capture anything.
TEST_F(RandomPlayerTest, TakesATouchWhatTheDispatchWouldLetTakeOne) {
    struct Case {
        const char* what;
        void (*build)(Scene* screen);
        size_t targets;
    };
    const Case cases[] = {
        {"a shown, enabled item on screen",
         [](Scene* s) {
             auto* m = Menu::create();
             s->addChild(m);
             addItem(m, {300, 300});
         },
         1},
        {"a hidden item",
         [](Scene* s) {
             auto* m = Menu::create();
             s->addChild(m);
             addItem(m, {300, 300})->setVisible(false);
         },
         0},
        {"an item under a hidden menu",
         [](Scene* s) {
             auto* m = Menu::create();
             s->addChild(m);
             addItem(m, {300, 300});
             m->setVisible(false);
         },
         0},
        {"a disabled item",
         [](Scene* s) {
             auto* m = Menu::create();
             s->addChild(m);
             addItem(m, {300, 300})->setEnabled(false);
         },
         0},
        {"an item off screen",
         [](Scene* s) {
             auto* m = Menu::create();
             s->addChild(m);
             addItem(m, {3000, 300});
         },
         0},
        {"an item outside any menu",
         [](Scene* s) { s->addChild(MenuItemImage::create("b.png", "b_on.png")); }, 0},
        {"a touchable widget",
         [](Scene* s) {
             auto* b = Button::create("b.png");
             b->setTouchEnabled(true);
             b->setPosition(300, 300);
             s->addChild(b);
         },
         1},
        {"a disabled widget",
         [](Scene* s) {
             auto* b = Button::create("b.png");
             b->setEnabled(false);
             b->setPosition(300, 300);
             s->addChild(b);
         },
         0},
        {"a widget clipped away by its layout",
         [](Scene* s) {
             auto* clip = Layout::create();
             clip->setClippingEnabled(true);
             clip->setContentSize({100, 100});
             s->addChild(clip);
             auto* b = Button::create("b.png");
             b->setTouchEnabled(true);
             // The layout clips to 100 x 100, far from 600, 600, so the button is enabled and
             // visible by its own flags and still can't be touched.
             b->setPosition(600, 600);
             clip->addChild(b);
         },
         0},
        {"a node with its own listener",
         [](Scene* s) {
             auto* pad = Node::create();
             auto* l = TouchListener::create();
             l->onBegan = [](const Touch&) { return true; };
             pad->addTouchListener(l);
             s->addChild(pad);
         },
         1},
        {"a hidden node with its own listener",
         [](Scene* s) {
             auto* pad = Node::create();
             auto* l = TouchListener::create();
             l->onBegan = [](const Touch&) { return true; };
             pad->addTouchListener(l);
             pad->setVisible(false);
             s->addChild(pad);
         },
         0},
        {"the shown areas of a listener that names them, not its whole screen",
         [](Scene* s) {
             auto* l = TouchListener::create();
             l->onBegan = [](const Touch&) { return true; };
             // Three areas share one place: the first stays as made, the second gets hidden and
             // the third is scaled to 0. Only the first may count, which gives 1 target, and the
             // listener's whole screen adds none.
             for (const char* file : {"pad.png", "hidden.png", ""}) {
                 auto* area = Sprite::create(file);
                 area->setPosition(300, 300);
                 s->addChild(area);
                 l->areas.push_back(area);
             }
             l->areas[1]->setVisible(false);
             l->areas[2]->setScale(0);
             s->addTouchListener(l);
         },
         1},
    };
    for (const Case& c : cases) {
        resetWorld();
        Scene* screen = Scene::create();
        c.build(screen);
        director()->runWithScene(screen);
        director()->stepFrame();
        const std::vector<TouchTarget> found = touchTargets(screen);
        EXPECT_EQ(found.size(), c.targets) << c.what;
        // A target's own point must hit it, since a right count would hide a point that lies
        // outside the part that takes touches.
        for (const TouchTarget& t : found) EXPECT_TRUE(takesTouchAt(t, t.point)) << c.what;
    }
}

TEST_F(RandomPlayerTest, PressesTapsDragsAndHoldsWhatTakesATouchAndCountsTheScreens) {
    Seen seen;
    showScreen(seen);
    // Read after showScreen, which has already stepped a frame, so that the play's length can be
    // checked to the microsecond.
    const Micros start = director()->now();
    RandomPlayer player(options(2));
    std::ostringstream out;
    EXPECT_EQ(player.play(out), 0) << out.str();
    // The player's choices are random, so these are loose lower bounds and not exact counts.
    EXPECT_GT(seen.presses, 50);
    EXPECT_GT(seen.listenerTouches, 50);
    EXPECT_GT(seen.moves, 20);
    EXPECT_EQ(director()->now(), start + 120'000'000);
    ASSERT_EQ(player.visits().count("TestScreen"), 1u);
    EXPECT_EQ(player.visits().at("TestScreen").count, 1);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/replay.scn"));
}

// The pause button named to be pressed seldom still is, but only now and then: beside the
// screen's own button, and alone (a battle's fighters playing out their moves), where the player
// mostly waits rather than pressing the one thing there is.
TEST_F(RandomPlayerTest, PressesATargetNamedSeldomInAFewStepsOnly) {
    for (const bool alone : {false, true}) {
        Seen seen;
        TestScreen* screen = showScreen(seen);
        if (alone) {
            // With the menu hidden and the scene's listener gone, the pause button is the one
            // target left.
            screen->getChildByName("menu")->setVisible(false);
            screen->removeListeners();
        }
        int pauses = 0;
        auto* pause = MenuItemImage::create("p.png", "p_on.png", [&pauses] { ++pauses; });
        pause->setName("pauseButton");
        pause->setPosition(100, 700);
        // The pause button gets a menu of its own, as hiding the one named "menu" would otherwise
        // hide it too.
        screen->addChild(Menu::create(pause), 1);
        RandomPlayerOptions o = options(5);
        o.seldom = {"TestScreen//pauseButton"};
        RandomPlayer player(o);
        std::ostringstream out;
        EXPECT_EQ(player.play(out), 0) << out.str();
        // Seldom must not turn into never. The upper bounds below are 60 presses in some 3000
        // steps, or 2 in 100, when alone, and under a twentieth of the other button's presses
        // otherwise: 100 of those allow at most 4 pauses.
        EXPECT_GT(pauses, 0) << alone;
        // Five minutes are some 3000 steps.
        if (alone)
            EXPECT_LT(pauses, 60);
        else
            EXPECT_LT(pauses * 20, seen.presses);
    }
}

// The button hides at 5 s, and the listener is taken away with it.
TEST_F(RandomPlayerTest, AScreenLeftWithNothingToTouchIsAFaultWhoseReplayEndsStuckToo) {
    Seen seen;
    auto hideAll = [](TestScreen* screen) {
        screen->runAction(sequence(delay(5), call([screen] {
                                       screen->getChildByName("menu")->setVisible(false);
                                       screen->removeListeners();
                                   })));
    };
    hideAll(showScreen(seen));
    RandomPlayer player(options(2));
    std::ostringstream out;
    ASSERT_EQ(player.play(out), 1);
    EXPECT_NE(out.str().find("nothing on screen has taken a touch for 30 s in scene TestScreen"),
              std::string::npos)
        << out.str();
    // The button goes at 5 s and the fault needs 30 s without a target, hence 35 s. Adding the 1.5
    // s hold gives 36.5 s, and the upper bound leaves 0.2 s more for single frames.
    EXPECT_GE(director()->now(), 35'000'000);
    // The last step that found the button may have been a hold of up to 1.5 s.
    EXPECT_LT(director()->now(), 36'700'000);

    Seen again;
    // The replay holds the inputs and not what the scene does by itself, so the hiding has to be
    // set up again.
    hideAll(showScreen(again));
    std::ostringstream replayed;
    const ScenarioResult result = runScenario(replay(), replayed);
    EXPECT_EQ(result.failed, 1) << replayed.str();
    EXPECT_NE(replayed.str().find("expected something on screen that takes a touch"),
              std::string::npos)
        << replayed.str();
    // Equal counts show that the replay gave the button the same presses as the play did.
    EXPECT_EQ(again.presses, seen.presses);
}

TEST_F(RandomPlayerTest, ABrokenInvariantIsReportedWithTheSeedTimeAndLastInputsAndReplayed) {
    Seen seen;
    showScreen(seen);
    RandomPlayerOptions o = options(5);
    o.replayArgs = "--seed 7";
    // An empty result means that the invariant holds; a text means that it is broken and goes into
    // the report.
    o.check = [&seen]() -> std::optional<std::string> {
        if (seen.presses < 40) return std::nullopt;
        return "pressed " + std::to_string(seen.presses) + " times";
    };
    RandomPlayer player(o);
    std::ostringstream out;
    ASSERT_EQ(player.play(out), 1);
    const std::string report = out.str();
    EXPECT_EQ(report.find("random player: FAULT at "), 0u) << report;
    EXPECT_NE(report.find("seed 7, scene TestScreen: pressed 40 times"), std::string::npos);
    const size_t listed = report.find("the last 20 inputs:\n");
    ASSERT_NE(listed, std::string::npos) << report;
    // Skips the heading, then counts lines that start with two spaces and hold " s  " after the
    // time, and stops at the first line of another form.
    std::istringstream lines(report.substr(listed));
    std::string line;
    std::getline(lines, line);
    int inputs = 0;
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0 &&
           line.find(" s  ") != std::string::npos)
        ++inputs;
    EXPECT_EQ(inputs, 20);
    EXPECT_NE(report.find("replay: " + dir_ + "/replay.scn"), std::string::npos);
    EXPECT_EQ(replay().rfind("# args: --seed 7\n", 0), 0u);

    Seen again;
    showScreen(again);
    // runScenario takes no check as an argument, so the same invariant is registered for the whole
    // process, now reading the second Seen.
    setInvariantCheck([&again]() -> std::optional<std::string> {
        if (again.presses < 40) return std::nullopt;
        return "pressed " + std::to_string(again.presses) + " times";
    });
    std::ostringstream replayed;
    EXPECT_EQ(runScenario(replay(), replayed).failed, 1);
    // Exactly 40 shows that the check ran before a 41st press could happen.
    EXPECT_NE(replayed.str().find("got pressed 40 times"), std::string::npos) << replayed.str();
}

TEST_F(RandomPlayerTest, ABackKeyThatWouldEndTheProgramIsIgnoredAndLeftOutOfTheReplay) {
    Seen seen;
    TestScreen* screen = showScreen(seen);
    auto* keys = KeyListener::create();
    keys->onReleased = [](KeyCode) { Director::getInstance()->end(); };
    screen->addKeyListener(keys);
    RandomPlayerOptions o = options(6);
    // A play without a fault writes no replay, so this check makes one up at 355 s, shortly before
    // the six minutes are over.
    o.check = [] {
        return Director::getInstance()->now() < 355'000'000 ? std::nullopt
                                                            : std::optional<std::string>("done");
    };
    RandomPlayer player(o);
    std::ostringstream out;
    ASSERT_EQ(player.play(out), 1);
    EXPECT_FALSE(director()->hasEnded());
    // Shows that the back key was pressed at least once; without that, the checks on the text
    // below would prove nothing.
    EXPECT_GT(director()->ignoredEnds(), 0);
    const std::string text = replay();
    EXPECT_NE(text.find("# key back: ignored, as it asked the program to end\n"),
              std::string::npos);
    // The line breaks on both sides match a real command line and not the comment that stands in
    // for it.
    EXPECT_EQ(text.find("\nkey back\n"), std::string::npos);
}

// Every press of the button opens a screen that the player leaves at once.
TEST_F(RandomPlayerTest, AScreenToLeaveIsLeftByOneOfItsScriptsOrForTheFirstScreen) {
    auto openOther = [] { Director::getInstance()->replaceScene(OtherScreen::create()); };
    Seen seen;
    setScreens({{"TestScreen", [&] { return buildScreen(seen, openOther); }, {}}});
    for (const bool scripted : {false, true}) {
        showScreen(seen, openOther);
        // Set back to 0 in both rounds, so that a value other than 0 at the end can only come from
        // a leave script.
        Settings::shared().setInt("left", 0);
        RandomPlayerOptions o = options(1);
        // An empty list means that there is no script to leave by, and the player goes back to the
        // first screen.
        o.leaveScripts["OtherScreen"] = {};
        if (scripted)
            o.leaveScripts["OtherScreen"] = {"set int left 1\nopen TestScreen\nframes 1\n",
                                             "set int left 2\nopen TestScreen\nframes 1\n"};
        RandomPlayer player(o);
        std::ostringstream out;
        EXPECT_EQ(player.play(out), 0) << out.str();
        const auto& visits = player.visits();
        ASSERT_EQ(visits.count("OtherScreen"), 1u) << scripted;
        EXPECT_GT(visits.at("OtherScreen").count, 5) << scripted;
        // The play starts on TestScreen and each stay on OtherScreen leads back there, so 6 visits
        // to the one go with 7 to the other.
        EXPECT_EQ(visits.at("TestScreen").count, visits.at("OtherScreen").count + 1) << scripted;
        EXPECT_EQ(Settings::shared().getInt("left") != 0, scripted);
    }
}

TEST_F(RandomPlayerTest, TheApplicationsRandomStreamIsTheSameAsWithoutThePlayer) {
    auto drawsOf = [this](bool played) {
        Seen seen;
        TestScreen* screen = showScreen(seen);
        // Seeded and cleared after the screen is up, so that both runs start the stream at the
        // same place with an empty log.
        Random::seed(5);
        Random::clearLog();
        auto* drawer = Node::create();
        drawer->runAction(repeatForever(sequence(delay(0.1), call([] { randomInt(0, 1000); }))));
        screen->addChild(drawer);
        if (played) {
            // Half a minute is the same 30 s that the other branch advances, so the drawer gets
            // equal time in both runs.
            RandomPlayer player(options(0.5));
            std::ostringstream out;
            player.play(out);
        } else {
            director()->advanceSeconds(30);
        }
        std::vector<double> values;
        for (const Random::Draw& draw : Random::log()) values.push_back(draw.value);
        return values;
    };
    const std::vector<double> alone = drawsOf(false);
    // One draw each 0.1 s makes about 300 in 30 s. The bound keeps two empty lists from passing as
    // equal.
    EXPECT_GT(alone.size(), 250u);
    EXPECT_EQ(drawsOf(true), alone);
}

// The fault ends the process with 1, just after the player's own report; the replay meets it again.
TEST_F(RandomPlayerTest, AFaultThatEndsTheProcessEndsThePlayWithTheFaultReportAndReplaysIt) {
    struct Case {
        const char* what;
        void (*fault)();
        // Set for faults that a plain build may run through without ending; such rows are skipped
        // unless a sanitizer is built in.
        bool needsSanitizer;
        const char* said;
    };
    const Case cases[] = {
        {"a read after free",
         [] {
             // Kept in a volatile, the pointer's fault is left for the sanitizer to find.
             int* volatile freed = new int(1);
             delete freed;
             volatile int read = *freed;
             (void)read;
         },
         true, "a sanitizer report"},
        {"a signed overflow",
         [] {
             // The volatile keeps the compiler from working out the sum beforehand, so the
             // overflow happens at run time.
             volatile int big = 2147483647;
             volatile int sum = big + 1;
             (void)sum;
         },
         true, "an abort"},
        {"an abort", [] { std::abort(); }, false, "an abort"},
    };
    for (const Case& c : cases) {
        if (c.needsSanitizer && !underSanitizer()) continue;
        Seen seen;
        showScreen(seen, c.fault);
        // The block runs in a child process, and the pattern is matched against its standard
        // error, which is why play prints to std::cerr. The child's clock and counts don't come
        // back; the replay file does.
        EXPECT_EXIT(
            {
                RandomPlayer player(options(1));
                player.play(std::cerr);
            },
            ::testing::ExitedWithCode(1),
            std::string(
                "random player: FAULT at .* seed 7, scene TestScreen: the process ends on ") +
                c.said)
            << c.what;
        // The replay holds the frame the fault ended, so that it meets the fault too.
        const std::string script = replay();
        Seen again;
        showScreen(again, c.fault);
        // Any exit status and any text will do, but the child has to end: a replay that runs
        // through to its last line fails the test.
        EXPECT_EXIT(
            {
                std::ostringstream said;
                runScenario(script, said);
            },
            [](int) { return true; }, "")
            << c.what << "\n"
            << script;
    }
}

}  // namespace
}  // namespace eng::testing

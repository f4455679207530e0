// Test base for the selection screens: the game fixture with "db.db" and the settings seeded as
// a first launch seeds them, statements to shape the tables, a screen opened through its factory
// and entered, time counted from that entry, and taps by node path through the normal input phase.
#pragma once

#include <string>

#include "DuLieu/DuLieu.h"
#include "common/FirstLaunchSettings.h"
#include "common/TimeStamps.h"
#include "engine/scene/Node.h"
#include "engine/services/Audio.h"
#include "engine/testing/NodeInfo.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/SeededDatabase.h"
#include "tests/support/TouchInput.h"

namespace game::test {

class ScreenTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(seedDatabase());
        // The first launch was now: the one-day offer's window starts at the fixed clock.
        for (const FirstLaunchSetting& setting :
             firstLaunchSettings(TimeStamp::of(kLaunchTime).text()))
            settings().write(setting.key, setting.value);
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        GameTest::TearDown();
    }

    // Runs a statement on the seeded file.
    static void sql(const std::string& statement) { runSql(statement); }

    // Builds the screen by its factory and runs the frame that enters it.
    template <class Screen>
    Screen* open() {
        Screen* screen = Screen::createScene();
        director()->replaceScene(screen);
        entered_ = director()->now();
        director()->stepFrame();
        return screen;
    }
    // Runs frames until `seconds` have passed since the entry.
    void runTo(double seconds) {
        const eng::Micros target = entered_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    double sinceEntry() const { return static_cast<double>(director()->now() - entered_) / 1e6; }

    static eng::Node* node(const std::string& path) {
        eng::testing::NodeLookup found = eng::testing::findNode(path);
        EXPECT_NE(found.node, nullptr) << found.error;
        return found.node;
    }
    // A tap at the middle of the node, delivered in the next frame.
    static void tap(const std::string& path) {
        if (eng::Node* target = node(path)) eng::test::tap(eng::test::centreOf(target));
    }
    // A tap at a design offset from the visible centre.
    static void tapAt(float dx, float dy) { eng::test::tap(eng::designPoint(dx, dy)); }
    static std::string picture(const std::string& path) {
        return eng::testing::pictureOf(node(path)).value_or("<none>");
    }
    static std::string text(const std::string& path) {
        return eng::testing::textOf(node(path)).value_or("<none>");
    }
    static bool visible(const std::string& path) { return node(path)->isVisible(); }
    static bool enabled(const std::string& path) {
        return eng::testing::enabledOf(node(path)).value_or(false);
    }
    static std::string sceneClass() { return eng::testing::runningSceneClass(); }

  private:
    eng::Micros entered_ = 0;
};

}  // namespace game::test

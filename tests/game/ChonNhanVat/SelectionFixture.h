// Test base for the hero-selection screen: a seeded database in a fresh data directory, the
// settings a selection screen reads, the screen opened and run from the frame it enters, and
// taps and swipes delivered through the normal input phase.
#pragma once

#include <filesystem>
#include <string>

#include "ChonNhanVat/ChonNhanVat.h"
#include "DuLieu/DuLieu.h"
#include "common/GameSettings.h"
#include "common/TutorialSteps.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/SeededDatabase.h"
#include "tests/support/TouchInput.h"

namespace selection_test {

class SelectionTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Audio::shared().reset();
        ASSERT_NO_FATAL_FAILURE(game::test::seedDatabase());
        settings().set(kUserMusic, false);
        settings().set(kUserTutorial, 0);
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserHonors, 600);
        settings().set(kUserGems, 10);
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        GameTest::TearDown();
    }

    // A statement on the file, outside the screen.
    static void sql(const std::string& statement) { game::test::runSql(statement); }
    // The first column of the first row, as text ("<none>" without a row).
    std::string value(const std::string& query) const {
        return game::test::firstValue(dataDir(), query);
    }
    // Every hero open, so that the carousel runs through all seventeen in table order.
    void openAllHeroes() { sql("UPDATE DataHero SET Unlock = 'No'"); }

    // Builds the screen in the mode and runs it from the frame it enters.
    ChonNhanVat* open(int mode) {
        settings().set(kUserModeGame, mode);
        ChonNhanVat* screen = ChonNhanVat::createScene();
        start_ = director()->now();
        director()->replaceScene(screen);
        director()->stepFrame();
        return screen;
    }
    // Runs frames until `seconds` have passed since the screen entered.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    // The entry is over and the carousel and details are filled.
    ChonNhanVat* openReady(int mode) {
        ChonNhanVat* screen = open(mode);
        runTo(0.35);
        return screen;
    }
    // Lets a move run to its end.
    void settle() {
        for (int i = 0; i < 40; ++i) director()->stepFrame();
    }

    // A tap or a swipe is delivered in the next frame; what it starts runs from that frame.
    void tap(const eng::Node* node) {
        touched_ = director()->now();
        eng::test::tap(eng::test::centreOf(node));
    }
    // A touch from above the carousel, where no button lies, moved by (dx, dy) design units.
    void swipe(float dx, float dy = 0) {
        eng::test::press(eng::designPoint(0, kSwipeFromY));
        touched_ = director()->now();
        eng::test::release(eng::designPoint(dx, kSwipeFromY + dy));
    }
    // Runs frames until `seconds` have passed since the last tap or swipe took effect.
    void runAfterTouch(double seconds) {
        const eng::Micros target = touched_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    static std::string sceneClass() { return eng::testing::runningSceneClass(); }
    static bool played(const std::string& sound) { return eng::Audio::shared().played(sound); }

  private:
    static constexpr float kSwipeFromY = 200;
    eng::Micros start_ = 0;
    eng::Micros touched_ = 0;
};

}  // namespace selection_test

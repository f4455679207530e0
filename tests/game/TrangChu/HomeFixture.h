// Test base for the home screen: a seeded database in a fresh data directory, the settings of a
// player past the tutorial (sound off, main menu, no rate prompt pending), the fake host, and a
// clock counted from the frame the home enters the screen; taps go to nodes by path.
#pragma once

#include <string>

#include "DuLieu/DuLieu.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "engine/host/FakeHost.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/SeededDatabase.h"
#include "tests/support/TouchInput.h"

namespace home_test {

class HomeTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        host = &eng::FakeHost::install();
        ASSERT_NO_FATAL_FAILURE(game::test::seedDatabase());
        settings().set(kUserMusic, false);
        settings().set(kUserTutorial, 0);
        settings().set(kUserModeGame, 0);
        settings().set(kUserVote, 0);
        settings().set(kUserGems, 10);
        settings().set(kUserHonors, 600);
        settings().set(kUserReward, 0);
        settings().set(kUserDataReward, *kUserDataReward.firstLaunch);
        settings().set(kUserDayOffer, *kUserDayOffer.firstLaunch);
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        GameTest::TearDown();
    }

    // Builds the home from the settings and makes it the running scene.
    TrangChu* openHome() {
        TrangChu* home = TrangChu::createScene();
        director()->replaceScene(home);
        start_ = director()->now();
        director()->stepFrame();
        return home;
    }
    // Runs frames until `seconds` have passed since the home entered.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    void runFor(double seconds) { director()->advanceSeconds(seconds); }
    // Taps the node at the path from the running scene, and lets the frame run.
    static void tap(const std::string& path) {
        eng::testing::NodeLookup found = eng::testing::findNode(path);
        ASSERT_NE(found.node, nullptr) << found.error;
        eng::test::tap(eng::test::centreOf(found.node));
    }
    static std::string sceneClass() { return eng::testing::runningSceneClass(); }
    static void sql(const std::string& statement) { game::test::runSql(statement); }
    static void expectAt(const eng::Node* node, float dx, float dy) {
        const eng::Vec2 at = eng::designPoint(dx, dy);
        EXPECT_NEAR(node->getPositionX(), at.x, 0.01);
        EXPECT_NEAR(node->getPositionY(), at.y, 0.01);
    }
    static bool played(const char* sound) { return eng::Audio::shared().played(sound); }

    eng::FakeHost* host = nullptr;

  private:
    eng::Micros start_ = 0;
};

}  // namespace home_test

// The whole game run headless for the endurance tests: a first launch on a fresh data directory
// with its tutorial taken as done, the home opened by a later start, and the random player's
// options for playing it as CI does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "AppDelegate/AppDelegate.h"
#include "GameInvariants/GameInvariants.h"
#include "VaoGame/VaoGame.h"
#include "common/GameSettings.h"
#include "common/SettingsKeys.h"
#include "engine/runtime/Director.h"
#include "engine/testing/Headless.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/RandomPlayer.h"

namespace game::test {

class PlayedGame {
  public:
    PlayedGame(const std::filesystem::path& dir, std::uint32_t seed)
        : seed_(seed), engine_(engineOptions(dir, seed)) {
        if (!engine_.start() || !engine_.launch(std::make_unique<AppDelegate>())) return;
        engine_.runSeconds(kFirstLaunch);
        GameSettings().set(kUserTutorial, 0);
        eng::Director::getInstance()->replaceScene(VaoGame::createScene());
        engine_.runSeconds(kLaterStart);
        atHome_ = eng::testing::runningSceneClass() == "TrangChu";
    }

    bool atHome() const { return atHome_; }
    eng::FakeHost& host() { return engine_.host(); }

    // Checked against the game's invariants, the battles' pause buttons pressed seldom, and no
    // replay kept, whose lines would grow with the play.
    eng::testing::RandomPlayerOptions playerOptions(double minutes) const {
        eng::testing::RandomPlayerOptions options;
        options.seed = seed_;
        options.minutes = minutes;
        options.check = gameInvariants;
        options.seldom = {"KieuChoi//pauseButton", "DauDoi//pauseButton"};
        options.keepReplay = false;
        return options;
    }

  private:
    static constexpr eng::LocalTime kClock{2026, 12, 27, 9, 5, 7};
    // The game opens its settings store, in its database, at its launch.
    static eng::testing::HeadlessOptions engineOptions(const std::filesystem::path& dir,
                                                       std::uint32_t seed) {
        eng::testing::HeadlessOptions options;
        options.dataDir = dir.string();
        options.seed = seed;
        options.clock = kClock;
        options.ownSettingsStore = false;
        return options;
    }
    // The first launch has written its data by then; a later start has reached the home.
    static constexpr double kFirstLaunch = 2;
    static constexpr double kLaterStart = 2.1;

    std::uint32_t seed_;
    eng::testing::Headless engine_;
    bool atHome_ = false;
};

}  // namespace game::test

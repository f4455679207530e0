// Every picture and frame the game names on its screens has its size in the asset manifest, so
// that without the art nothing is laid out at the default 100 x 100: every screen opened through
// the scenario runner by its own factory, the battles of each kind fought a little, then a few
// minutes of the random player's play through popups and menus. A name missing from the manifest
// is named in the failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppDelegate/AppDelegate.h"
#include "GameInvariants/GameInvariants.h"
#include "ScreenRegistry/ScreenOpeners.h"
#include "engine/services/AssetManifest.h"
#include "engine/services/StandIns.h"
#include "engine/testing/Headless.h"
#include "engine/testing/RandomPlayer.h"
#include "engine/testing/ScenarioRunner.h"

namespace {

// The battles opened by their mode, each fought with the attack button and its pad.
constexpr int kBattleModes[] = {1, 2, 3, 5, 6, 7, 8, 9};

std::string everyScreenScript() {
    std::ostringstream script;
    script << "wait 2\nset int kUserTutorial 0\nset int kUserTutUseSkill 0\n"
              "set string kUserLastHero Zivir\nset int kUserLastStoryMap 1\n"
              "sql \"UPDATE DataHero SET Hp = 10000000 WHERE HeroName = 'Zivir'\"\n";
    for (const ScreenFactory& screen : screenFactories()) {
        if (screen.createWithFlag)
            script << "open " << screen.name << " false\nwait 1\nopen " << screen.name
                   << " true\nwait 1\n";
        else
            script << "open " << screen.name << "\nwait 1.5\n";
    }
    for (int mode : kBattleModes) {
        script << "set int kUserModeGame " << mode << "\nopen KieuChoi\nwait 3\n";
        for (int i = 0; i < 6; ++i)
            script << "touch began 297 204\ntouch ended 297 204\nframes 10\n"
                      "touch began 1217 124\ntouch ended 1217 124\nframes 20\n";
    }
    script << "open DauDoi\nwait 3\nopen TrangChu\nwait 1\n";
    return script.str();
}

class PictureSizesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zq-picture-sizes-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<eng::testing::Headless>(eng::testing::HeadlessOptions{
            dir_.string(), {}, 11, eng::LocalTime{2026, 12, 27, 9, 5, 7}, {1334, 768}});
        ASSERT_TRUE(engine_->start());
        ASSERT_TRUE(engine_->launch(std::make_unique<AppDelegate>()));
        eng::testing::setScreens(screenOpeners());
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::Headless> engine_;
};

TEST_F(PictureSizesTest, EveryPictureAScreenShowsHasItsSizeInTheManifest) {
    std::ostringstream out;
    ASSERT_EQ(eng::testing::runScenario(everyScreenScript(), out).exitCode(), 0) << out.str();
    eng::testing::RandomPlayerOptions play;
    play.seed = 11;
    play.minutes = 3;
    play.check = gameInvariants;
    play.keepReplay = false;
    play.seldom = {"KieuChoi//pauseButton", "DauDoi//pauseButton"};
    eng::testing::RandomPlayer player(play);
    ASSERT_EQ(player.play(out), 0) << out.str();

    std::vector<std::string> unlisted;
    size_t pictures = 0;
    for (const eng::StandIn& s : eng::StandIns::log()) {
        if (s.kind != eng::StandInKind::Picture && s.kind != eng::StandInKind::Frame) continue;
        ++pictures;
        if (!eng::AssetManifest::manifest().size(s.name)) unlisted.push_back(s.name);
    }
    EXPECT_GT(pictures, 300u);
    std::string names;
    for (const std::string& name : unlisted) names += " " + name;
    EXPECT_TRUE(unlisted.empty()) << "drawn at the default size, without a size in the manifest:"
                                  << names;
}

}  // namespace

// Test base for game screens: a fresh engine world, a temporary writable directory holding
// "db.db" with the settings store in it, a fixed wall clock, the null host, and the table of
// screens, so that a screen's buttons open the next screen as they do in the game.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DuLieu/DatabaseSession.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/services/WallClock.h"
#include "engine/testing/World.h"

namespace game::test {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zq-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::testing::resetWorld();
        registerScreens();
        eng::Files::setWritablePath(dir_.string());
        openSettingsStore();
        eng::WallClock::set(kLaunchTime);
    }
    void TearDown() override {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
        std::filesystem::remove_all(dir_);
    }
    // A new process on the same data: fresh engine world, store re-read from disk.
    void relaunchWorld() {
        eng::testing::resetWorld();
        openSettingsStore();
        eng::WallClock::set(kLaunchTime);
    }
    // db.db and its log taken from under the running game, as another program might, for a test
    // to put something else in their place; the settings store goes on with what it holds open.
    void removeDatabase() const {
        for (const char* file : {"db.db", "db.db-wal", "db.db-shm"})
            std::filesystem::remove_all(dir_ / file);
    }
    static constexpr eng::LocalTime kLaunchTime{2026, 12, 27, 9, 5, 7};
    static eng::Director* director() { return eng::Director::getInstance(); }
    static GameSettings settings() { return {}; }
    const std::filesystem::path& dataDir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace game::test

// Test base for the loading scene: the game fixture plus a hero table whose levels a test sets,
// settings for the mode and the tutorial steps, a scripted tip draw, and a clock counted from
// the frame the scene starts running.
#pragma once

#include <string>

#include "ChuyenTrang/ChuyenTrang.h"
#include "DuLieu/DuLieu.h"
#include "common/GameSettings.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"

namespace loading_test {

class LoadingTest : public game::test::GameTest {
  protected:
    // The seeded hero table, with the named hero at the given level and chosen last.
    void lastHeroAtLevel(const std::string& name, int level) {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        db->CreateDataHero();
        ASSERT_TRUE(db->Execute("UPDATE DataHero SET HeroLv = " + std::to_string(level) +
                                " WHERE HeroName = '" + name + "'"));
        db->CloseDB();
        settings().set(kUserLastHero, name);
    }
    void setMode(int mode) { settings().set(kUserModeGame, mode); }
    // A seeded database and the settings a battle of any mode needs to fight: a hero, a pair and
    // a story map.
    void fightableBattle() {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->CreateAndSeedAll());
        ASSERT_TRUE(db->Execute("UPDATE Data2Player SET Hero1Name = 'Zivir', Hero2Name = 'Kunks'"));
        db->CloseDB();
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserLastStoryMap, 1);
    }
    void setTutorial(int step, int useSkill) {
        settings().set(kUserTutorial, step);
        settings().set(kUserTutUseSkill, useSkill);
    }
    // Builds the scene with the tip draw scripted to k, and runs it.
    ChuyenTrang* open(bool battleEnded, int k) {
        eng::Random::script({static_cast<double>(k)});
        ChuyenTrang* scene = ChuyenTrang::createScene(battleEnded);
        director()->replaceScene(scene);
        director()->stepFrame();
        start_ = director()->now();
        return scene;
    }
    // Runs frames until `seconds` have passed since the scene started running.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    static std::string sceneClass() { return eng::testing::runningSceneClass(); }

  private:
    eng::Micros start_ = 0;
};

}  // namespace loading_test

// Test base for the battle layer: a seeded database in a fresh data directory, a battle opened
// from the settings as the loading scene opens it, and fighters placed in it the way the set-up
// places them, so that the loop can be stepped on the virtual clock.
#pragma once

#include <string>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "tests/support/GameTest.h"

namespace battle_test {

class BattleTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Random::reset();
        eng::Audio::shared().reset();
        if (seedDatabase()) {
            DuLieu* db = DuLieu::sharedDB();
            ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
            ASSERT_TRUE(db->CreateAndSeedAll());
            db->CloseDB();
        }
        settings().set(kUserMusic, false);
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserTutorial, 4);
        settings().set(kUserTutUseSkill, 0);
        // Every mode has what a fight needs: the map of its mode and a pair of heroes.
        settings().set(kUserLastStoryMap, 1);
        settings().set(kUserLastFreeMap, 1);
        settings().set(kUserLastArenaMap, 1);
        if (seedDatabase()) setPair("Zivir", "Kunks");
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        eng::Random::reset();
        GameTest::TearDown();
    }
    virtual bool seedDatabase() const { return true; }

    // Runs a statement on the seeded file.
    static void sql(const std::string& statement) {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        EXPECT_TRUE(db->Execute(statement)) << statement;
        db->CloseDB();
    }
    static void setPair(const char* first, const char* second) {
        sql(std::string("UPDATE Data2Player SET Hero1Name='") + first + "', Hero2Name='" + second +
            "'");
    }

    // Builds the battle of the mode in the settings and makes its scene the running one.
    KieuChoi* openBattle(int mode) {
        settings().set(kUserModeGame, mode);
        eng::Scene* scene = KieuChoi::createScene();
        director()->replaceScene(scene);
        director()->stepFrame();
        return battleOf(scene);
    }
    static KieuChoi* battleOf(eng::Node* scene) {
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<KieuChoi*>(scene->getChildren().front());
    }

    // Takes the set-up's fighters out of the loop's lists and stops the staged entrance, so a
    // test can drive the loop with fighters of its own.
    static void clearLineup(KieuChoi* battle) {
        battle->stopAllActions();
        battle->state.heroes.clear();
        battle->state.enemies.clear();
    }

    // A fighter created for the battle's mode and parented in its world layer, with its nodes.
    static NhanVat* addFighter(KieuChoi* battle, bool enemy, eng::Vec2 at) {
        NhanVat* f = NhanVat::createNhanVat(DataHero{}, at, enemy);
        battle->worldLayer->addChild(f);
        for (eng::Node* node : std::vector<eng::Node*>{
                 f->effects.shadowSprite, f->effects.auraSprite, f->effects.kiGlowSprite,
                 f->hud.hpTrackSprite, f->hud.hpBar, f->hud.hpTrailBar, f->effects.defEffectSprite,
                 f->hud.hpLabel, f->effects.hitLabel, f->effects.energyBallSprite})
            battle->worldLayer->addChild(node);
        (enemy ? battle->state.enemies : battle->state.heroes).push_back(f);
        return f;
    }

    static float u(float designUnits) { return eng::designX(designUnits); }
};

}  // namespace battle_test

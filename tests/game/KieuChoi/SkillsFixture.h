// Test base for the battle's skill scenes, buttons, forms, switching, scoring, revive offer and
// tutorial: a battle of a mode with its own HUD and lineup, opened past its entrance, whose
// fighters' skill rows and Ki a test sets, and checks of design points and scales.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/game/KieuChoi/BattleFixture.h"

namespace battle_test {

class SkillsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        eng::Random::seed(kSeed);
        settings().set(kUserLastStoryMap, 1);
        settings().set(kUserLastFreeMap, 1);
        settings().set(kUserLastArenaMap, 1);
    }
    // The battle of the mode once its entrance has played and the fight is open.
    KieuChoi* openFight(int mode) {
        b = openBattle(mode);
        director()->advanceSeconds(kEntrance);
        return b;
    }
    // The two heroes of the two-hero modes, as hero selection stores them.
    static void setPair(const std::string& first, const std::string& second) {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        db->Execute("UPDATE Data2Player SET Hero1Name = ?, Hero2Name = ?", {first, second});
        db->CloseDB();
    }
    // The enemies think no more, as while a lesson runs, so that none of them strikes.
    void holdEnemies() { b->state.tutorialOn = true; }
    NhanVat* hero() const { return b->state.controlledHero(); }
    NhanVat* enemy(size_t i = 0) const { return b->state.enemies.at(i); }

    // Exactly these skill rows are open; the fighter keeps its seven rows.
    static void openRows(NhanVat* f, std::initializer_list<int> rows) {
        std::vector<DataSkill> skills = f->getDataHeroSkill();
        for (DataSkill& row : skills) row.Unlock = "Yes";
        for (int r : rows) skills.at(static_cast<size_t>(r)).Unlock = "No";
        f->setDataHeroSkill(skills);
    }
    static void setKi(NhanVat* f, float ki) {
        f->hud.kiBar->setPercentage(ki);
        f->hud.kiTrailBar->setPercentage(ki);
    }
    static float kiOf(const NhanVat* f) { return f->hud.kiBar->getPercentage(); }

    static void expectAt(const eng::Node* node, float dx, float dy) {
        const eng::Vec2 at = eng::designPoint(dx, dy);
        EXPECT_NEAR(node->getPositionX(), at.x, 0.01f) << node->getName();
        EXPECT_NEAR(node->getPositionY(), at.y, 0.01f) << node->getName();
    }
    static void expectScale(const eng::Node* node, float kx, float ky) {
        const eng::Vec2 k = eng::designScale(kx, ky);
        EXPECT_NEAR(node->getScaleX(), k.x, 1e-4f) << node->getName();
        EXPECT_NEAR(node->getScaleY(), k.y, 1e-4f) << node->getName();
    }

    static constexpr std::uint32_t kSeed = 7;
    // The entrance runs 2.3 s before the controls open.
    static constexpr double kEntrance = 2.4;
    KieuChoi* b = nullptr;
};

}  // namespace battle_test

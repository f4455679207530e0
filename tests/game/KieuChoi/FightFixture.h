// Test base for the fight itself: a battle of a mode whose controls are open, with the set-up's
// fighters taken out of the loop so that a test places its own, each with all its nodes in the
// world layer, on the virtual clock; the tutorial steps are 0.
#pragma once

#include <string>

#include "engine/core/Format.h"
#include "engine/services/Random.h"
#include "tests/game/KieuChoi/BattleFixture.h"
#include "tests/support/TouchInput.h"

namespace battle_test {

class FightTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        settings().set(kUserTutorial, 0);
    }

    // The battle of the mode as the fight runs, without fighters (the set-up's are taken off
    // with their nodes); the power and defend sprites are shown.
    KieuChoi* emptyFight(int mode) {
        KieuChoi* b = openBattle(mode);
        for (std::vector<NhanVat*>* side : {&b->state.heroes, &b->state.enemies})
            for (NhanVat* f : *side) {
                for (eng::Node* node : f->attachedNodes()) node->removeFromParent();
                f->removeFromParent();
            }
        clearLineup(b);
        b->state.sceneLocked = false;
        b->controls.powerSprite->setVisible(true);
        b->controls.defendSprite->setVisible(true);
        return b;
    }

    // A fighter of the record at a design offset, in the battle's lists, its nodes in the world.
    static NhanVat* join(KieuChoi* b, bool enemy, eng::Vec2 offset, DataHero record = {}) {
        std::vector<NhanVat*>& side = enemy ? b->state.enemies : b->state.heroes;
        NhanVat* f = NhanVat::createNhanVat(record, eng::designPoint(offset.x, offset.y), enemy);
        f->setName(
            eng::format(enemy ? "enemies[%d]" : "heroes[%d]", static_cast<int>(side.size())));
        b->worldLayer->addChild(f);
        for (eng::Node* node : f->attachedNodes()) b->worldLayer->addChild(node);
        f->setHuongHero(enemy ? FaceLeft : FaceRight);
        f->SetALLScale();
        side.push_back(f);
        return f;
    }
    static void setKi(NhanVat* f, float ki) {
        f->hud.kiBar->setPercentage(ki);
        f->hud.kiTrailBar->setPercentage(ki);
    }
    static float kiOf(NhanVat* f) { return f->hud.kiBar->getPercentage(); }

    void frames(int n) { director()->stepFrames(n); }
    // The GL point of a design offset.
    static eng::Vec2 at(float dx, float dy) { return eng::designPoint(dx, dy); }
    static eng::Vec2 padCentre(KieuChoi* b) { return b->controls.padBase->getPosition(); }
};

}  // namespace battle_test

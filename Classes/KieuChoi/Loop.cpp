// The battle's per-frame loop. Three flags choose exactly one step a frame: frozen while the
// scene is locked (skill scenes, cut-ins, the end), paused while the fight is suspended (pause
// menu, hero switch, revive offer), the transition between rounds, or the fight itself. Each step
// asks the parts for their share of the frame.
#include <algorithm>
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

// Enemies above this state (16 and up: getting up, down, defeated) issue no AI orders.
constexpr int kLastThinkingEnemyState = 13;

constexpr float kBarFadeWait = 1.5f;

}  // namespace

void KieuChoi::update(float dt) {
    if (NhanVat* hero = state.controlledHero()) {
        switching.placePlayerMarker(hero);
        controls.fadeButtons(hero);
    }
    if (state.traits().followsCamera) camera.UpdateBackGroundImage();

    if (state.sceneLocked && !state.battlePaused) {
        frozenStep(dt);
    } else if (state.battlePaused) {
        pausedStep(dt);
    } else if (state.roundTransition) {
        transitionStep(dt);
    } else {
        fightStep(dt);
    }
}

// The fighters get no step; only the skill backdrop moves and the block window runs out. A
// window closed by a skill's hit (below 0) stays closed until the next skill or block opens it.
void KieuChoi::frozenStep(float dt) {
    skills.moveSkillBackdrop(state.controlledHero());
    if (state.defendWindow > 0) state.defendWindow = std::max(0.0f, state.defendWindow - dt);
}

// Fighters, clock and AI stand still; only an open revive offer does its work.
void KieuChoi::pausedStep(float dt) {
    if (state.reviveOfferOn) revive.RecoverStep(dt);
}

// Between rounds: the heroes step and walk on, the enemies wait.
void KieuChoi::transitionStep(float dt) {
    if (state.traits().ordersByDepth) {
        skills.hideSkillButton();
        controls.clearCoolDown();
    }
    switching.advanceComboWindow(dt);
    for (size_t i = 0; i < state.heroes.size(); ++i) {
        state.heroes[i]->update(dt);
        orderByDepth(state.heroes[i]);
    }
    rounds.RoundTransitionStep(dt);
}

void KieuChoi::fightStep(float dt) {
    tutorial.advancePrompt(dt);
    if (NhanVat* hero = state.controlledHero()) controls.scheduleActionBarHide(hero);
    if (state.traits().twoHeroes()) switching.advanceChangeCooldown(dt);
    switching.advanceComboWindow(dt);
    if (!state.wideMode) ai.CheckIndexActtack();
    stepHeroes(dt);
    stepEnemies(dt);
    rounds.CheckWinGame(dt);
}

// Each hero steps; a partner that is not under the player's control thinks for itself.
void KieuChoi::stepHeroes(float dt) {
    for (size_t i = 0; i < state.heroes.size(); ++i) {
        NhanVat* hero = state.heroes[i];
        hero->update(dt);
        if (state.traits().ordersByDepth) orderByDepth(hero);
        if (!state.traits().drivesPartner || static_cast<int>(i) == state.heroIndex) continue;
        const int heroState = hero->getheroActionState();
        if (heroState == StateReset || heroState > StateAttackEnd || hero->GetHeroHp() <= 0)
            continue;
        ai.AIntelligence(hero, state.enemies, true);
        ai.AIFinishThink(hero, dt);
    }
}

// Each enemy steps, fades its floating bars, thinks, and flies its mini ball at its target.
void KieuChoi::stepEnemies(float dt) {
    for (size_t i = 0; i < state.enemies.size(); ++i) {
        NhanVat* enemy = state.enemies[i];
        enemy->update(dt);
        if (state.traits().ordersByDepth) orderByDepth(enemy);
        fadeEnemyBars(enemy);
        const int enemyState = enemy->getheroActionState();
        const bool free = enemyState != StateReset && enemyState <= kLastThinkingEnemyState;
        // Outside the boss fights the enemies hold back while a hero lies defeated.
        if (free && enemy->GetHeroHp() > 0 && !state.tutorialOn &&
            (state.traits().boss() || !rounds.CheckHeroDie())) {
            ai.AIntelligence(enemy, state.heroes, true);
            ai.AIFinishThink(enemy, dt);
        }
        if (!enemy->getIsMiniKiho()) continue;
        for (size_t h = 0; h < state.heroes.size(); ++h)
            if (state.heroes[h]->GetHeroId() == enemy->getIdEnemy())
                enemy->UpdateKihoNhoS(state.heroes[h]);
    }
}

// Floating HP bars of an enemy fade a while after it stops being hurt.
void KieuChoi::fadeEnemyBars(NhanVat* enemy) {
    if (enemy->hud.hpTrackSprite->getOpacity() != 255 || !enemy->getIsMoveBar() ||
        enemy->getheroActionState() == StateHurt)
        return;
    enemy->hud.hpTrackSprite->runAction(eng::sequence(eng::delay(kBarFadeWait), eng::fadeOut(0.1)));
    enemy->hud.hpTrailBar->runAction(eng::sequence(eng::delay(kBarFadeWait), eng::fadeOut(0.05)));
    enemy->hud.hpBar->runAction(eng::sequence(eng::delay(kBarFadeWait), eng::fadeOut(0.1)));
}

void KieuChoi::orderByDepth(NhanVat* fighter) {
    orderAtHeight(fighter, fighter->getPositionY());
}

void KieuChoi::orderAtHeight(NhanVat* fighter, float y) {
    const float height = eng::Director::getInstance()->visibleSize().height;
    const float depth = std::trunc(height * 368 / 768 - y + 7);
    fighter->SetAllOrder(10 * static_cast<int>(depth));
}

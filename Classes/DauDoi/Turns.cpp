// The turn machine's steps: the per-frame update (strips, end test, countdown), the side and
// slot of each step, and the player's and the enemy's turns.
#include "DauDoi/DauDoi.h"
#include "DauDoi/TeamRules.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

constexpr float kStripStep = 24;
// One update call moves a strip 24 design units whatever the frame time. A strip that has passed
// 1334 to the left of the centre goes back to 1334 on its right, so it crosses 2668 units per
// pass.
constexpr float kStripSpan = 1334;
constexpr float kEndPause = 5.0f;
constexpr double kHintDelay = 0.8;
constexpr double kEnemyMeleeDelay = 1;

// The enemy's waves by the draw over 0 .. enemySkillTier; each raises the Ki level it needs.
constexpr int kBeamDraw = 2;
// A tier below 3 never draws this value and a tier below 2 never draws the beam, so tiers 0 and 1
// leave just the energy ball.
constexpr int kBigWaveDraw = 3;
constexpr int kWaveChoice = 1;

// Lifts the bar but never lowers it: a fighter at 80 asked for 33 keeps 80. The wave reads the bar
// 0.5 s after its start, so it spends from the raised level.
void raiseKi(NhanVat* fighter, float level) {
    const float ki = fighter->hud.kiBar->getPercentage();
    if (ki < level) fighter->RunEffectKi(ki, level, 0.2f);
}

}  // namespace

void TeamTurns::scrollStrips() {
    const float centre = eng::designPoint(0, 0).x;
    for (eng::Sprite* strip : {battle.hud.specialStrip1, battle.hud.specialStrip2}) {
        if (strip->getPositionX() >= centre - eng::designX(kStripSpan))
            strip->setPositionX(strip->getPositionX() - eng::designX(kStripStep));
        else
            strip->setPositionX(centre + eng::designX(kStripSpan));
    }
}

// A side without any fighter never wins: with no player fighter the battle is lost.
bool TeamTurns::testEnd() {
    if (state.battleOver || state.sceneLeaving) return false;
    // Victory is tested first, so a moment when both sides are out of HP counts as won.
    if (!state.playerFighters.empty() && CheckIsHeroWin())
        endBattle("Victory.png",
                  team_rules::victoryStars(state.round(), state.playerFighters.size()), kEndPause);
    else if (CheckIsEnemyWin())
        endBattle("LoseText.png", 0, kEndPause);
    else
        return false;
    return true;
}

// Nothing counts down while the battle is being left.
void TeamTurns::countDown(float dt) {
    if (state.sceneLeaving || !state.nextStepPending) return;
    // The call that uses up the delay still returns: 0.01 left with dt 0.016 gives -0.006, and the
    // step runs on the next call. A delay of 0 runs at once.
    if (state.nextStepDelay > 0) {
        state.nextStepDelay -= dt;
        return;
    }
    // Cleared before the step runs, because a skipped turn arms the handshake again inside
    // ActionRound; clearing it afterwards would lose that and stall the battle.
    state.nextStepPending = false;
    if (state.battleOver) {
        state.battleOver = false;
        MoveSceneVictory();
    } else {
        ActionRound();
    }
}

void TeamTurns::ActionRound() {
    // The side is chosen by the count before the increment (0 to 23), while both turns pass on the
    // count after it (1 to 24).
    const unsigned step = state.stepCount++;
    if (step >= team_rules::kRoundSteps) {
        changeRound();
        return;
    }
    if (team_rules::enemyActs(step, state.round()))
        EnemyTurn();
    else
        PlayerTurn();
}

bool TeamTurns::skipped(int slot) const {
    // Must come first, since CheckHeroDie reads through its pointer without a null test.
    if (!state.pairAt(slot)) return true;
    return CheckHeroDie(state.enemy(slot)) || CheckHeroDie(state.player(slot));
}

void TeamTurns::PlayerTurn() {
    // The new index is kept even when the turn is skipped, so the side's next turn goes on from
    // it.
    state.playerTurnIndex = team_rules::nextTurnIndex(
        false, state.round(), state.stepCount, state.playerTurnIndex, state.enemyFighters.size());
    const int slot = state.playerTurnIndex;
    if (skipped(slot)) {
        // A skipped turn uses up its step; the next countDown call takes the following one.
        state.armNextStep(0);
        return;
    }
    state.actingIndex = slot;
    NhanVat* fighter = state.player(slot);
    fighter->StopActionAll();
    fighter->ChoseForm();
    battle.hud.CheckCoolDownBt(kHintDelay);
    // Nothing is armed here: the battle waits until the action the player picks arms the next
    // step.
    battle.hud.ShowActionButton(true);
}

void TeamTurns::EnemyTurn() {
    state.enemyTurnIndex = team_rules::nextTurnIndex(
        true, state.round(), state.stepCount, state.enemyTurnIndex, state.enemyFighters.size());
    const int slot = state.enemyTurnIndex;
    if (skipped(slot)) {
        state.armNextStep(0);
        return;
    }
    state.actingIndex = slot;
    NhanVat* enemy = state.enemy(slot);
    enemy->ChoseForm();
    if (eng::randomInt(0, 2) == kWaveChoice) {
        enemyWave(enemy, slot);
        return;
    }
    eng::Action* melee =
        eng::sequence(eng::delay(kEnemyMeleeDelay), eng::call([this, slot] {
                          // The fighters are looked up again by slot when the delay ends, so a
                          // list that changed in that second cannot leave an old pointer in use.
                          if (!state.pairAt(slot)) return;
                          state.enemy(slot)->effects.auraSprite->setVisible(false);
                          battle.melee.ActionAtack(state.enemy(slot), state.player(slot));
                      }));
    melee->setTag(DauDoi::EnemyTurnTag);
    battle.runAction(melee);
}

void TeamTurns::enemyWave(NhanVat* enemy, int slot) {
    switch (eng::randomInt(0, state.enemySkillTier)) {
        case kBeamDraw:
            raiseKi(enemy, team_rules::kBeamKi);
            battle.waves.ActionsKiho2(enemy, state.playerFighters);
            break;
        case kBigWaveDraw:
            raiseKi(enemy, team_rules::kFullKi);
            // The partner may be null, as for slot 1 in a team without slot 3; the big wave leaves
            // a null victim out.
            battle.waves.ActionsKiho3(enemy, state.player(slot),
                                      state.player(team_rules::rowPartner(slot)));
            break;
        default:
            raiseKi(enemy, team_rules::kBallKi);
            battle.waves.ActionsKiho1(enemy, state.player(slot));
            break;
    }
}

bool TeamTurns::CheckHeroDie(const NhanVat* fighter) {
    // Relies on the order of the state values: every state above StateKnockedDown counts as down.
    return fighter->getheroActionState() > StateKnockedDown;
}

bool TeamTurns::CheckHeroInListDie() const {
    for (const std::vector<NhanVat*>* side : {&state.playerFighters, &state.enemyFighters})
        for (const NhanVat* fighter : *side)
            if (CheckHeroDie(fighter)) return true;
    return false;
}

bool TeamTurns::CheckIsHeroWin() const {
    // Looks at HP, not at the state CheckHeroDie compares. An empty list also gives true, which is
    // why testEnd asks for a player fighter first.
    for (const NhanVat* enemy : state.enemyFighters)
        if (enemy->GetHeroHp() > 0) return false;
    return true;
}

bool TeamTurns::CheckIsEnemyWin() const {
    for (const NhanVat* hero : state.playerFighters)
        if (hero->GetHeroHp() > 0) return false;
    return true;
}

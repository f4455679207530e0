// The offer to continue after a reward video: its button and texts, laid out once for the HUD;
// the offer that stops the fight with its countdown; the button's press; and, while the offer is
// open, the watch on the video and the countdown. A paid video gets the fallen heroes up with
// half their HP (or gives the clock 30 seconds, and gets them up as well) and the fight resumes
// after a short count; otherwise the battle is lost. A battle makes one offer.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/services/Audio.h"

namespace {

using R = ReviveOffer;

// clang-format off
const NodeRow<ReviveOffer> kMenuRows[] = {
    {.slot = &R::reviveButton, .name = "reviveButton", .file = "bt_blank.png", .at = {0, -200},
     .scale = {1.7f, 1.5f}, .z = 0, .visible = false, .onClick = &R::RecoverClick},
};
const NodeRow<ReviveOffer> kPanelRows[] = {
    {.slot = &R::continueLabel, .name = "continueLabel", .file = kYellowFont,
     .text = "Continue?", .at = {0, -200}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false},
    {.slot = &R::reviveCountLabel, .name = "reviveCountLabel", .file = kComboFont, .text = "10",
     .at = {-10, 50}, .scale = {1.5f, 1.5f}, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &R::reviveLine1Label, .name = "reviveLine1Label", .file = kRedFont, .at = {0, -80},
     .scale = {0.7f, 0.7f}, .z = kHudZ, .visible = false},
    {.slot = &R::reviveLine2Label, .name = "reviveLine2Label", .file = kRedFont,
     .at = {0, -130}, .scale = {0.7f, 0.7f}, .z = kHudZ, .visible = false},
};
// clang-format on

// The count starts one above the first digit shown; the digit is the count before a step
// minus 2, and below 3 the offer closes.
constexpr int kOfferCount = 7;
constexpr int kPaidCount = 4;
constexpr int kLastDigitCount = 3;
constexpr float kStep = 1;

// The digits of the unpaid and the paid count: their start scale, and the scale they grow to
// as they fade.
constexpr float kUnpaidDigitFrom = 1.5f, kUnpaidDigitTo = 4;
constexpr float kPaidDigitFrom = 3, kPaidDigitTo = 5;
constexpr double kDigitFade = 0.7;

// A paid revive: half the maximum HP, the bars rising to it, and time added to a short clock.
constexpr float kRevivedShare = 0.5f;
constexpr double kBarRise = 1;
constexpr double kTrailWait = 0.8;
constexpr int kTimeAdded = 30;
constexpr int kShortClock = 20;

}  // namespace

std::span<const NodeRow<ReviveOffer>> ReviveOffer::menuRows() {
    return kMenuRows;
}

std::span<const NodeRow<ReviveOffer>> ReviveOffer::panelRows() {
    return kPanelRows;
}

// The fight stops with every fighter settled; the enemies turn to the controlled hero.
void ReviveOffer::RecoverDie() {
    NhanVat* controlled = state.controlledHero();
    for (NhanVat* hero : state.heroes) {
        if (hero->GetHeroHp() <= 0) continue;
        hero->IdleAction();
        hero->setheroActionState(StateIdle);
    }
    for (NhanVat* enemy : state.enemies) {
        if (enemy->GetHeroHp() <= 0) continue;
        enemy->setcomboState(ComboStateNone);
        enemy->setAIControl(ThinkNone);
        enemy->setTimeFinish(0);
        enemy->IdleAction();
        enemy->setheroActionState(StateReset);
        if (controlled) enemy->setIdEnemy(controlled->GetHeroId());
    }
    reviveLine1Label->setString("CONTINUE PLAY");
    reviveLine2Label->setString(state.reviveAddsTime ? "WITH MORE 30 SECOND?"
                                                     : "WITH 50% HERO HEATH?");
    battle.hud.enablePauseButton(false);
    state.reviveCountdownOn = true;
    state.reviveOfferOn = true;
    state.battlePaused = true;
    state.reviveCount = kOfferCount;
    showPanel(true);
    reviveCountLabel->setString(eng::format("%d", kOfferCount - 1));
    reviveCountLabel->setOpacity(255);
    battle.skills.ShowAllButton(false);
}

// With no video ready the press settles the offer as a lapse would: the battle is lost.
void ReviveOffer::RecoverClick() {
    QuangCao::TapTic();
    reviveButton->setEnabled(false);
    if (QuangCao::IsVideoRequest()) {
        state.reviveCountdownOn = false;
        state.reviveCount = 0;
        state.reviveTick = 0;
        QuangCao::ShowRecoverVideo();
        return;
    }
    if (state.soundOn) {
        eng::Audio& audio = eng::Audio::shared();
        audio.resumeAllEffects();
        audio.resumeMusic();
        audio.playEffect("BtClick.mp3");
    }
    reviveCountLabel->setString("");
    state.reviveTick = 0;
    state.reviveCount = 0;
    state.reviveCountdownOn = false;
    state.reviveOfferOn = false;
    showPanel(false);
    state.reviveDecided = true;
    battle.rounds.endWith(0);
}

void ReviveOffer::RecoverStep(float dt) {
    judgeVideo();
    countDown(dt);
}

// Once the video has played the reward is taken in one step with its reset, so that a reward
// the host stores meanwhile is neither lost nor paid twice.
void ReviveOffer::judgeVideo() {
    if (state.reviveCountdownOn || state.reviveDecided || !QuangCao::IsComplete()) return;
    const int reward = GameSettings().take(kUserRecoverReward);
    state.reviveDecided = true;
    if (reward < 1) {
        loseBattle();
        return;
    }
    state.reviveCount = kPaidCount;
    reviveCountLabel->setString(eng::format("%d", kPaidCount));
    continueLabel->setVisible(false);
    reviveLine2Label->setVisible(false);
    reviveButton->setVisible(false);
    reviveButton->setEnabled(false);
    reviveLine1Label->setOpacity(0);
    reviveLine1Label->setString("In Ready!");
    reviveLine1Label->setBMFontFilePath(kYellowFont);
    scaleAt(reviveLine1Label, {0.9f, 0.85f});
    reviveLine1Label->setVisible(true);
    if (state.reviveAddsTime) state.timeLeft += kTimeAdded;
    // A short clock gains 30 seconds for each hero revived (only the timed story and free
    // battles make an offer with a clock). The 30-second offer gets the fallen up as well:
    // added time alone would leave them down and the battle lost at the next check.
    const bool shortClock = traits().timed && state.timeLeft <= kShortClock;
    for (NhanVat* hero : state.heroes) {
        if (hero->getheroActionState() < StateKnockedOut || hero->GetHeroHp() > 0) continue;
        reviveHero(hero);
        if (shortClock) state.timeLeft += kTimeAdded;
    }
}

// Up with half the maximum HP, the bars rising to it.
void ReviveOffer::reviveHero(NhanVat* hero) {
    hero->setheroActionState(StateStunned);
    const float total = hero->GetTotalHeroHp();
    hero->SetHeroHp(total * kRevivedShare);
    hero->hud.hpLabel->setString(eng::format("%d", static_cast<int>(hero->GetHeroHp())));
    const float p = hero->GetHeroHp() / total * 100;
    eng::ProgressBar* bar = hero->hud.hpBar;
    eng::ProgressBar* trail = hero->hud.hpTrailBar;
    const int opacity = static_cast<int>(hero->GetColorHp(p));
    bar->runAction(eng::sequence(eng::progressFromTo(kBarRise, 0, p), eng::call([bar, p, opacity] {
                                     bar->setPercentage(p);
                                     bar->setOpacity(opacity);
                                 })));
    trail->runAction(eng::sequence(eng::delay(kTrailWait), eng::progressFromTo(kBarRise, 0, p),
                                   eng::call([trail, p] { trail->setPercentage(p); })));
    hero->GetUpAction();
    reviveLine1Label->setVisible(false);
}

void ReviveOffer::countDown(float dt) {
    if (state.reviveCount < 1) return;
    state.reviveTick += dt;
    if (state.reviveTick < kStep) return;
    state.reviveTick = 0;
    const int before = state.reviveCount--;
    const bool paid = state.reviveDecided && !state.reviveCountdownOn;
    const bool unpaid = !state.reviveDecided && state.reviveCountdownOn;
    if (!paid && !unpaid) return;
    if (before < kLastDigitCount) {
        if (paid) {
            resumeFight();
        } else {
            state.reviveDecided = true;
            loseBattle();
        }
        return;
    }
    showDigit(before - 2, paid ? DigitLook{kPaidDigitFrom, kPaidDigitTo}
                               : DigitLook{kUnpaidDigitFrom, kUnpaidDigitTo});
    if (paid) reviveLine1Label->setOpacity(255);
}

void ReviveOffer::showDigit(int digit, DigitLook look) {
    reviveCountLabel->setString(eng::format("%d", digit));
    reviveCountLabel->stopAllActions();
    reviveCountLabel->setOpacity(255);
    scaleAt(reviveCountLabel, look.from);
    reviveCountLabel->runAction(
        eng::spawn(eng::fadeOut(kDigitFade), scaleToDesign(kDigitFade, look.to)));
}

void ReviveOffer::resumeFight() {
    state.reviveOfferOn = false;
    battle.resume();
    battle.hud.enablePauseButton(true);
    state.battlePaused = false;
    battle.skills.ShowAllButton(true);
    state.reviveCount = 0;
    state.reviveAddsTime = false;
}

// The panel goes and the battle ends lost.
void ReviveOffer::loseBattle() {
    state.reviveCount = 0;
    showPanel(false);
    battle.rounds.endWith(0);
}

// The panel's texts, its digit and its button, the button usable while shown.
void ReviveOffer::showPanel(bool shown) {
    for (eng::Node* node :
         {static_cast<eng::Node*>(reviveCountLabel), static_cast<eng::Node*>(reviveLine1Label),
          static_cast<eng::Node*>(reviveLine2Label), static_cast<eng::Node*>(continueLabel)})
        node->setVisible(shown);
    reviveButton->setVisible(shown);
    reviveButton->setEnabled(shown);
}

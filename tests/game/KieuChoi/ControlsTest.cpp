// The battle's touch controls: the pad on the narrow and the wide maps, the defend sprite and
// its Ki, the block against an enemy's wave, the attack button and its menu close, the pause,
// resume and home buttons, and the switch and revive presses where the fight cannot take them.
#include <cmath>

#include "TrangChu/TrangChu.h"
#include "engine/host/FakeHost.h"
#include "engine/testing/NodePath.h"
#include "tests/game/KieuChoi/FightFixture.h"

namespace battle_test {
namespace {

using eng::test::drag;
using eng::test::press;
using eng::test::release;
using eng::test::tap;

class ControlsTest : public FightTest {
  protected:
    // A hero at (0, -150), and an enemy standing far off so that the round goes on.
    NhanVat* heroOf(KieuChoi* b) {
        join(b, true, {500, -300});
        return join(b, false, {0, -150});
    }
};

TEST_F(ControlsTest, ThePadSteersTheHeroOnANarrowMap) {
    struct Case {
        const char* what;
        eng::Vec2 push;      // from the pad's centre, in design units
        eng::Vec2 velocity;  // the hero's afterwards
        int facing;
        float knobShare;  // of the push, where the knob stands (1: at the touch)
    };
    // The pad's radius is 100 design units; a level push gains 1.1, one with a little height 1.
    const Case cases[] = {
        {"inside the rim, level", {50, 0}, {1.1f, 0}, FaceRight, 1},
        {"exactly at the rim counts as outside", {-100, 0}, {-1.1f, 0}, FaceLeft, 2.0f / 3},
        {"far out on a diagonal is clamped on the press",
         {150, 150},
         {1, 1},
         FaceRight,
         100 * 2.0f / 3 / std::hypot(150.0f, 150.0f)},
        {"straight down faces left", {0, -30}, {0, -1}, FaceLeft, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KieuChoi* b = emptyFight(1);
        NhanVat* hero = heroOf(b);
        const eng::Vec2 centre = padCentre(b);
        const eng::Vec2 touch = centre + eng::Vec2(u(c.push.x), eng::designY(c.push.y));
        press(touch);
        EXPECT_EQ(hero->getheroActionState(), StateMove);
        EXPECT_EQ(hero->getHuongHero(), c.facing);
        EXPECT_NEAR(hero->getVelocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(hero->getVelocity().y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(hero->getMoveX(), c.velocity.x * 5 * u(1), 1e-3f);
        EXPECT_NEAR(hero->getMoveY(), c.velocity.y * 5 * 0.65f * eng::designY(1), 1e-3f);
        const eng::Vec2 knob = b->controls.padKnob->getPosition() - centre;
        EXPECT_NEAR(knob.x, (touch - centre).x * c.knobShare, 0.01f);
        EXPECT_EQ(b->controls.padBase->getLocalZOrder(), 9998);  // the active look
    }
}

TEST_F(ControlsTest, ADragBeyondTheRimRunsAndAReleaseOnTheLeftStopsTheHero) {
    KieuChoi* b = emptyFight(1);
    NhanVat* hero = heroOf(b);
    const eng::Vec2 centre = padCentre(b);
    press(centre + eng::Vec2(u(50), 0));
    EXPECT_TRUE(hero->getIsWalk());
    // A drag is not clamped: 250 units out is 2.5 radii, a run.
    drag(centre + eng::Vec2(u(250), 0));
    EXPECT_NEAR(hero->getVelocity().x, 2.5f * 1.1f, 1e-3f);
    EXPECT_TRUE(hero->getIsRun());
    const float before = hero->getPositionX();
    frames(1);
    EXPECT_GT(hero->getPositionX(), before);

    // A release right of the centre's 150 units leaves the hero going; just left of it stops it.
    release(at(160, 0));
    EXPECT_EQ(hero->getheroActionState(), StateMove);
    tap(at(140, 0));
    EXPECT_EQ(hero->getheroActionState(), StateIdle);
    EXPECT_TRUE(hero->getIsWalk());
    EXPECT_FALSE(hero->getIsRun());
    EXPECT_EQ(b->controls.padBase->getLocalZOrder(), 9999);  // dimmed again
}

TEST_F(ControlsTest, OnAWideMapAnUpwardPushFliesAndAPushNearTheVerticalWalks) {
    KieuChoi* b = emptyFight(5);
    b->state.enemies.clear();
    NhanVat* hero = join(b, false, {-200, -230});
    join(b, true, {600, -230});
    const eng::Vec2 centre = padCentre(b);
    press(centre + eng::Vec2(0, eng::designY(50)));
    EXPECT_EQ(hero->getVelocity(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(hero->getMoveX(), 0);
    director()->advanceSeconds(0.3);
    EXPECT_TRUE(hero->getIsFly());
    release(centre);

    // 74 degrees is no longer straight up: it goes sideways, never up.
    const float a = 74 * 3.14159265f / 180;
    press(centre + eng::Vec2(u(50 * std::cos(a)), eng::designY(50 * std::sin(a))));
    EXPECT_NEAR(hero->getVelocity().x, std::cos(a), 1e-3f);
    EXPECT_FLOAT_EQ(hero->getVelocity().y, 0);
    EXPECT_FLOAT_EQ(hero->getMoveY(), 0);
    EXPECT_EQ(hero->getHuongHero(), FaceRight);
}

TEST_F(ControlsTest, DefendBlocksWithFiveKiAndBelowShowsMorePowerAndResets) {
    const struct {
        float ki;
        int state;
        bool notice;
    } cases[] = {{5, StateDefend, false}, {4.9f, StateIdle, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ki);
        KieuChoi* b = emptyFight(1);
        NhanVat* hero = heroOf(b);
        frames(1);
        setKi(hero, c.ki);
        press(b->controls.defendSprite->getPosition());
        EXPECT_TRUE(b->state.defendHeld);
        EXPECT_EQ(hero->getVelocity(), eng::Vec2(0, 0));
        // Without Ki the hero is reset, which its next step turns into idle.
        EXPECT_EQ(hero->getheroActionState(), c.state);
        director()->advanceSeconds(0.3);
        EXPECT_EQ(b->controls.morePowerLabel->getOpacity() > 0, c.notice);
        // Held, the pad does not answer; the release ends the block.
        drag(padCentre(b) + eng::Vec2(u(50), 0));
        EXPECT_NE(hero->getheroActionState(), StateMove);
        release(b->controls.defendSprite->getPosition());
        EXPECT_FALSE(b->state.defendHeld);
        frames(1);
        EXPECT_EQ(hero->getheroActionState(), StateIdle);
    }
}

TEST_F(ControlsTest, DuringAnEnemysWaveOnlyTheDefendSpriteAnswersAndNeedsMoreThan33Ki) {
    for (float ki : {33.0f, 34.0f}) {
        SCOPED_TRACE(ki);
        KieuChoi* b = emptyFight(1);
        NhanVat* hero = heroOf(b);
        frames(1);
        setKi(hero, ki);
        b->state.sceneLocked = true;
        b->state.enemySkillOn = true;
        b->state.defendWindow = 0.5f;
        tap(padCentre(b));
        EXPECT_NE(hero->getheroActionState(), StateMove);  // the pad is held with the scene
        press(b->controls.defendSprite->getPosition());
        director()->advanceSeconds(0.3);
        EXPECT_EQ(b->controls.morePowerLabel->getOpacity() > 0, ki <= 33);
    }
}

TEST_F(ControlsTest, ThePowerSpriteChargesAndItsReleaseOffersTheSkillButton) {
    KieuChoi* b = emptyFight(1);
    NhanVat* hero = heroOf(b);
    frames(1);
    setKi(hero, 40);
    press(b->controls.powerSprite->getPosition());
    EXPECT_EQ(hero->getheroActionState(), StateKiBoots);
    frames(5);
    EXPECT_GT(kiOf(hero), 40);
    release(b->controls.powerSprite->getPosition());
    EXPECT_EQ(hero->getheroActionState(), StateIdle);  // reset, then stepped
    EXPECT_TRUE(b->skills.skillButton->isVisible());
    EXPECT_TRUE(b->skills.skillButton->isEnabled());
}

TEST_F(ControlsTest, TheAttackButtonClosesOnlyAnOpenMenuAndOtherwiseKeepsTheHold) {
    KieuChoi* b = emptyFight(1);
    NhanVat* hero = heroOf(b);
    frames(1);
    // A hold that is no menu (a lesson, the boss getting up, the arena's next opponent).
    b->state.sceneLocked = true;
    b->controls.AttackClick();
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_EQ(hero->getcomboState(), ComboStateNone);

    b->skills.lowTransButton->setVisible(true);  // the form menu is open
    b->controls.AttackClick();
    EXPECT_FALSE(b->state.sceneLocked);
    EXPECT_EQ(hero->getheroActionState(), StateReset);
    director()->advanceSeconds(0.2);
    EXPECT_FALSE(b->skills.lowTransButton->isVisible());
    EXPECT_FALSE(b->skills.lowTransButton->isEnabled());

    // Unlocked, a press at an enemy in reach plays the chain's first step with a drawn style.
    join(b, true, {100, -150});
    frames(1);
    b->controls.AttackClick();
    EXPECT_EQ(hero->getcomboState(), ComboStep2);  // the first blow played, the second next
    EXPECT_EQ(hero->getheroActionState(), StateAttack2);
    EXPECT_GE(hero->getcomboType(), ComboTypePunch);
    EXPECT_LE(hero->getcomboType(), ComboTypeMixed);
}

TEST_F(ControlsTest, PauseFreezesTheFightAndResumeReleasesItAtOnce) {
    settings().set(kUserLastFreeMap, 2);
    KieuChoi* b = emptyFight(5);
    NhanVat* hero = join(b, false, {-100, -230});
    NhanVat* enemy = join(b, true, {100, -230});
    enemy->SetAI("Boss");
    b->state.timeLeft = 50;
    b->hud.pauseButton->setVisible(true);
    b->hud.pauseButton->setEnabled(true);
    frames(1);
    tap(eng::test::centreOf(b->hud.pauseButton));
    director()->advanceSeconds(0.3);
    ASSERT_TRUE(b->state.battlePaused);
    const float hp = hero->GetHeroHp();
    const eng::Vec2 enemyAt = enemy->getPosition();
    const int clock = b->state.timeLeft;
    director()->advanceSeconds(3);
    EXPECT_EQ(hero->GetHeroHp(), hp);
    EXPECT_EQ(enemy->getPosition(), enemyAt);
    EXPECT_EQ(b->state.timeLeft, clock);
    EXPECT_TRUE(hero->isPaused());
    EXPECT_TRUE(enemy->isPaused());

    tap(eng::test::centreOf(b->hud.resumeButton));
    EXPECT_FALSE(b->state.battlePaused);
    EXPECT_FALSE(hero->isPaused());
    director()->advanceSeconds(1.1);
    EXPECT_EQ(b->state.timeLeft, clock - 1);
}

TEST_F(ControlsTest, HomeLeavesWithModeZeroAndNoResult) {
    settings().set(kUserWinStar, 2);
    KieuChoi* b = emptyFight(3);
    join(b, false, {0, -150});
    join(b, true, {200, -150});
    b->hud.ShowPauseMenu(true);
    director()->advanceSeconds(0.3);
    tap(eng::test::centreOf(b->hud.homeButton));
    director()->advanceSeconds(0.2);
    EXPECT_EQ(eng::testing::runningSceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 0);
    EXPECT_EQ(settings().get(kUserWinStar), 2);
}

TEST_F(ControlsTest, TheSwitchNeedsThePairAndARevivePressWithoutAVideoLosesTheBattle) {
    KieuChoi* b = emptyFight(2);
    NhanVat* hero = join(b, false, {0, -150});
    join(b, true, {200, -150});
    frames(1);
    b->switching.ChangeClick();  // the second hero is missing
    EXPECT_FALSE(b->state.sceneLocked);
    EXPECT_FALSE(b->state.battlePaused);
    EXPECT_EQ(b->state.heroIndex, 0);

    // An offer open with no video ready: the press settles it as a lapse.
    eng::FakeHost::install().setAnswer("IsVideoRequest", false);
    b->state.reviveOfferOn = true;
    b->state.reviveCountdownOn = true;
    b->state.battlePaused = true;
    hero->SetHeroHp(0);
    b->revive.RecoverClick();
    EXPECT_TRUE(b->state.reviveDecided);
    EXPECT_FALSE(b->state.reviveOfferOn);
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    EXPECT_FALSE(b->revive.reviveButton->isVisible());
    director()->advanceSeconds(3.5);
    EXPECT_EQ(eng::testing::runningSceneClass(), "ChuyenTrang");
}

}  // namespace
}  // namespace battle_test

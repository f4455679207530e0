// The per-frame loop: which of its four steps runs for the three flags, what runs before the
// step in every frame, the fighters' step and depth, the skill backdrop, the combo window, the
// tutorial prompt, the switch cooldown and the fade of the enemies' floating bars.
#include <cmath>

#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Menu.h"
#include "tests/game/KieuChoi/BattleFixture.h"

namespace battle_test {
namespace {

constexpr float kFrame = 1.0f / 60;

// Each test opens its own battle through openWithFighters, sets the state fields it needs,
// advances the director and reads the result back. A freshly opened battle is expected to be
// locked, so a test of the running fight must call unlock first.
class LoopTest : public BattleTest {
  protected:
    // A battle of the mode with one hero and one enemy standing idle-to-be (reset state).
    void openWithFighters(int mode) {
        // The line-up is cleared before the two fighters join, so that indexes, distances and the
        // beaten checks depend on these two alone. They stand 300 design units apart at the same
        // height.
        b = openBattle(mode);
        clearLineup(b);
        hero = addFighter(b, false, eng::designPoint(0, -150));
        enemy = addFighter(b, true, eng::designPoint(300, -150));
    }
    void unlock() { b->state.sceneLocked = false; }
    // Fighters start in StateReset and their own step turns that into StateIdle, so the state
    // alone tells whether the step ran. It only works on fighters that nothing else has put into
    // another state.
    static bool stepped(NhanVat* f) { return f->getheroActionState() == StateIdle; }
    static int depthOf(NhanVat* f) {
        const float h = director()->visibleSize().height;
        // The cut to a whole number comes before the factor of ten, so depths move in tens and
        // always end in 1. With a height of 768 and y = 200 this is 368 - 200 + 7 = 175, hence
        // 1751; a fighter lower on the screen gets a larger depth.
        return 10 * static_cast<int>(std::trunc(h * 368 / 768 - f->getPositionY() + 7)) + 1;
    }
    eng::MenuItemImage* addButton(const char* picture, eng::Vec2 at) {
        eng::MenuItemImage* item = eng::MenuItemImage::create(picture, picture);
        item->setPosition(at);
        b->addChild(item);
        return item;
    }
    // The sprite goes on the world layer, so the x given here and the x read back later are in
    // that layer's coordinates.
    eng::Sprite* addSprite(float x) {
        eng::Sprite* s = eng::Sprite::create("BgSpecEffect.png");
        s->setPositionX(x);
        b->worldLayer->addChild(s);
        return s;
    }

    // These three point into the battle opened last. Each call of openWithFighters replaces them,
    // so a pointer copied before a second call belongs to the earlier battle.
    KieuChoi* b = nullptr;
    NhanVat* hero = nullptr;
    NhanVat* enemy = nullptr;
};

// The three flags are the input; the last three fields are the traces by which the steps can be
// told apart.
struct StepCase {
    const char* step;
    bool locked, paused, transition;
    bool heroStepped, enemyStepped, defendWindowRuns;
};

TEST_F(LoopTest, ExactlyOneStepRunsAndTheButtonFadeRunsBeforeEveryOne) {
    // The rows fix the precedence: a pause wins over a lock and over a transition, a lock wins
    // over a transition, and the fight runs with no flag set. The transition steps the hero but
    // not the enemy, and the frozen step alone runs the block window down.
    const StepCase cases[] = {
        {"frozen", true, false, false, false, false, true},
        {"frozen over a transition", true, false, true, false, false, true},
        {"paused over a lock", true, true, false, false, false, false},
        {"paused", false, true, true, false, false, false},
        {"transition", false, false, true, true, false, false},
        {"fight", false, false, false, true, true, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.step);
        openWithFighters(1);
        // At 100 units the button is well within the 250 at which the buttons dim, so the fade has
        // something to do in every row, the paused ones included.
        b->controls.attackButton = addButton("F.png", hero->getPosition() + eng::Vec2(u(100), 0));
        b->skills.combo1Button = addButton("Combo1Bt.png", {0, 0});
        b->skills.combo2Button = addButton("Combo2Bt.png", {0, 0});
        b->skills.combo2Button->setVisible(false);
        b->state.sceneLocked = c.locked;
        b->state.battlePaused = c.paused;
        b->state.roundTransition = c.transition;
        // Starting at 1 makes a single frame's countdown visible as any value below 1.
        b->state.defendWindow = 1;
        director()->stepFrame();
        EXPECT_EQ(stepped(hero), c.heroStepped);
        EXPECT_EQ(stepped(enemy), c.enemyStepped);
        EXPECT_EQ(b->state.defendWindow < 1, c.defendWindowRuns);
        // One frame is enough to reach 100: the opacity is set at once, not eased towards it.
        EXPECT_FLOAT_EQ(b->controls.buttonOpacity, 100);
        EXPECT_EQ(b->controls.attackButton->getOpacity(), 100);
        EXPECT_EQ(b->skills.combo1Button->getOpacity(), 100);
        EXPECT_EQ(b->skills.combo2Button->getOpacity(), 255);  // hidden buttons keep theirs
    }
}

TEST_F(LoopTest, ButtonsDimFromExactlyTwoHundredFiftyUnitsOnTheNarrowMapsOnly) {
    struct Case {
        int mode;
        float away;
        float hp;
        float opacity;
    };
    // The limit itself counts as near: 250 units dims to 100 and 251 leaves 255. Mode 5 stays at
    // 255 even at 40 units, where mode 6 dims.
    const Case cases[] = {
        {1, 250, 500, 100}, {1, 251, 500, 255},
        {6, 40, 500, 100},  {1, 40, 0, 255},  // a beaten hero leaves the buttons as they were
        {5, 40, 500, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.away << " " << c.hp);
        openWithFighters(c.mode);
        b->controls.attackButton =
            addButton("F.png", hero->getPosition() + eng::Vec2(u(c.away), 0));
        hero->SetHeroHp(c.hp);
        director()->stepFrame();
        EXPECT_FLOAT_EQ(b->controls.buttonOpacity, c.opacity);
    }
}

TEST_F(LoopTest, FightersTakeTheirDepthEveryFrameWhereTheModeAsksForIt) {
    struct Case {
        const char* what;
        int mode;
        bool transition;
        bool heroOrdered, enemyOrdered;
    };
    // During a fight, modes 1 and 6 order both fighters and modes 5 and 9 neither. A transition
    // orders the hero alone, even in mode 5, whose fight does not.
    const Case cases[] = {
        {"story fight", 1, false, true, true},     {"survival fight", 6, false, true, true},
        {"free fight", 5, false, false, false},    {"boss fight", 9, false, false, false},
        {"free transition", 5, true, true, false}, {"story transition", 3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWithFighters(c.mode);
        unlock();
        b->state.roundTransition = c.transition;
        // The height changes between frames, so a depth worked out once and kept would fail at the
        // second value. The enemy stands 30 units above the hero, so that the two need different
        // depths.
        for (float y : {-150.0f, -260.0f, -60.0f}) {
            hero->setPositionY(eng::designPoint(0, y).y);
            enemy->setPositionY(eng::designPoint(0, y + 30).y);
            director()->stepFrame();
            EXPECT_EQ(hero->getLocalZOrder() == depthOf(hero), c.heroOrdered) << y;
            EXPECT_EQ(enemy->getLocalZOrder() == depthOf(enemy), c.enemyOrdered) << y;
        }
    }
}

TEST_F(LoopTest, TheFrozenStepMovesOnlyTheSkillBackdropAndTheBlockWindow) {
    // There is no unlock here: the battle stays locked as it was opened, and that is what selects
    // the frozen step.
    openWithFighters(1);
    const float centre = eng::designPoint(0, 0).x;
    const float width = director()->visibleSize().width;
    b->skills.specialGlow1 = addSprite(centre);
    // One unit more than a screen width left of the centre is past the limit, so this glow must
    // jump to a screen width right of the centre, while the first one just slides 24 units left.
    b->skills.specialGlow2 = addSprite(centre - width - 1);
    // This is less than a frame of 1/60 s, so the expected 0 shows that the countdown stops there
    // and does not go on to about -0.007.
    b->state.defendWindow = 0.01f;
    b->state.comboTime = 0.5f;
    const eng::Vec2 heroAt = hero->getPosition();
    director()->stepFrame();
    EXPECT_FLOAT_EQ(b->skills.specialGlow1->getPositionX(), centre - u(24));
    EXPECT_FLOAT_EQ(b->skills.specialGlow2->getPositionX(), centre + width);
    EXPECT_FLOAT_EQ(b->state.defendWindow, 0);
    // The combo window stands still while the scene is frozen, so a skill's backdrop costs the
    // player none of it.
    EXPECT_FLOAT_EQ(b->state.comboTime, 0.5f);
    EXPECT_EQ(hero->getheroActionState(), StateReset);
    EXPECT_EQ(hero->getPosition(), heroAt);

    openWithFighters(9);  // wide map: the band follows the hero, the glows wrap around it
    b->skills.specialBand = addSprite(0);
    b->skills.specialBand2 = addSprite(0);
    b->skills.specialGlow1 = addSprite(0);
    // This lies far beyond any wrap limit, so the glow has to wrap on the first frame.
    b->skills.specialGlow2 = addSprite(-1e5f);
    const float x = hero->getPositionX();
    const float d = b->Distance(hero->getPosition(), enemy->getPosition());
    // Taken before the frame: the hero's x moved by the distance between the fighters, in the
    // direction the hero faces. The wrapped glow is placed 2667 units, twice the 1333.5 between
    // the bands, to the right of this point.
    const float base = x + d * static_cast<float>(hero->getHuongHero());
    director()->stepFrame();
    // With the enemy to the right, the first band lies 150 units behind the hero and the second
    // 1333.5 units further towards the enemy.
    EXPECT_FLOAT_EQ(b->skills.specialBand->getPositionX(), x - u(150));
    EXPECT_FLOAT_EQ(b->skills.specialBand2->getPositionX(), x - u(150) + u(1333.5f));
    EXPECT_FLOAT_EQ(b->skills.specialGlow1->getPositionX(), -u(24));
    EXPECT_FLOAT_EQ(b->skills.specialGlow2->getPositionX(), base + u(2667));

    // Only the enemy changes sides, and both offsets change sign with it.
    enemy->setPositionX(x - u(300));
    director()->stepFrame();
    EXPECT_FLOAT_EQ(b->skills.specialBand->getPositionX(), x + u(150));
    EXPECT_FLOAT_EQ(b->skills.specialBand2->getPositionX(), x + u(150) - u(1333.5f));

    b->state.enemies.clear();  // no enemy: the wide backdrop stays put
    // An arbitrary mark: any write to the band's position would replace it.
    b->skills.specialBand->setPositionX(7);
    director()->stepFrame();
    EXPECT_FLOAT_EQ(b->skills.specialBand->getPositionX(), 7);
}

TEST_F(LoopTest, TheComboWindowEndsTheComboAndFoldsTheCounter) {
    openWithFighters(1);
    unlock();
    b->switching.hitCountLabel = eng::Label::createWithBMFont("fonts/UComboFont.fnt", "7");
    b->switching.hitsLabel = eng::Label::createWithBMFont("fonts/UComboFont.fnt", "Hits");
    b->switching.hitComboBar = eng::ProgressBar::create(eng::Sprite::create("BgHitCombo.png"));
    b->switching.hitComboBar->setPercentage(60);
    for (eng::Node* n : {static_cast<eng::Node*>(b->switching.hitCountLabel),
                         static_cast<eng::Node*>(b->switching.hitsLabel),
                         static_cast<eng::Node*>(b->switching.hitComboBar)})
        b->addChild(n);
    b->state.comboCount = 7;
    hero->setcomboState(ComboStep3);
    // The test never sets comboTime, so it relies on the window a new battle starts with. That one
    // must outlast 1.4 s and be over by 1.52 s.
    director()->advanceSeconds(1.4);
    EXPECT_EQ(hero->getcomboState(), ComboStep3);
    EXPECT_EQ(b->state.comboCount, 7);

    director()->advanceSeconds(0.12);
    EXPECT_EQ(hero->getcomboState(), ComboStateNone);
    // The last frame may carry the time below zero, so the check is not for exactly 0.
    EXPECT_LE(b->state.comboTime, 0);
    EXPECT_EQ(b->switching.hitCountLabel->getBMFontFilePath(), "fonts/URedFont.fnt");
    EXPECT_EQ(b->switching.hitsLabel->getBMFontFilePath(), "fonts/URedFont.fnt");
    EXPECT_EQ(b->switching.hitCountLabel->getPosition(), eng::designPoint(-420, 100));
    // The red font and the new place show as soon as the window ends, while the fold needs this
    // further tenth of a second; the count, its text and the bar are checked only after it.
    director()->advanceSeconds(0.1);
    EXPECT_FLOAT_EQ(b->switching.hitCountLabel->getScaleY(), 0);
    EXPECT_FLOAT_EQ(b->switching.hitsLabel->getScaleY(), 0);
    EXPECT_EQ(b->state.comboCount, 0);
    EXPECT_EQ(b->switching.hitCountLabel->getString(), "0");
    EXPECT_EQ(b->switching.hitComboBar->getOpacity(), 0);
    EXPECT_FLOAT_EQ(b->switching.hitComboBar->getPercentage(), 0);

    hero->setcomboState(ComboStep1);  // the window is spent: no second end
    // Two seconds is longer than the whole window, so one that had started again by itself would
    // have cleared the step.
    director()->advanceSeconds(2);
    EXPECT_EQ(hero->getcomboState(), ComboStep1);
}

TEST_F(LoopTest, AnArmedTutorialPromptLocksTheSceneAndOpensTheNextLessonFiveSecondsOn) {
    openWithFighters(5);
    unlock();
    b->state.tutorialStep = 1;
    // Any value above zero arms the prompt, and the timer counts up to 5: 0.1 + 4.85 = 4.95 is
    // still short, and another 0.1 makes 5.05 and fires it.
    b->state.tutorialTimer = 0.1f;
    director()->advanceSeconds(4.85);
    EXPECT_FALSE(b->state.sceneLocked);
    EXPECT_EQ(b->state.tutorialStep, 1);
    director()->advanceSeconds(0.1);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_EQ(b->state.tutorialStep, 2);
    // Firing puts the timer back to 0, which disarms it; otherwise the prompt would lock the scene
    // again.
    EXPECT_FLOAT_EQ(b->state.tutorialTimer, 0);

    unlock();
    director()->advanceSeconds(6);  // disarmed: nothing happens
    EXPECT_FALSE(b->state.sceneLocked);
    // Armed again near the end, it needs little waiting: 4.5 + 0.52 = 5.02.
    b->state.tutorialTimer = 4.5f;
    director()->advanceSeconds(0.52);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_EQ(b->state.tutorialStep, 3);

    unlock();
    b->state.tutorialTimer = 4.5f;  // no lesson follows step 3, yet the prompt still locks
    director()->advanceSeconds(0.52);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_EQ(b->state.tutorialStep, 3);
}

TEST_F(LoopTest, TheSwitchButtonReturnsSevenSecondsAfterASwitchWhileBothHeroesStand) {
    struct Case {
        int mode;
        bool secondHeroUp;
        bool shown;
        float cooldownAfter;
    };
    // With the second hero beaten the cooldown still runs out and returns to 0, but the button
    // stays away. In mode 1 the cooldown does not run at all and keeps its 0.01.
    const Case cases[] = {
        {2, true, true, 0}, {12, true, true, 0}, {4, false, false, 0}, {1, true, false, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        openWithFighters(c.mode);
        NhanVat* partner = addFighter(b, false, eng::designPoint(-100, -150));
        if (!c.secondHeroUp) partner->SetHeroHp(0);
        unlock();
        b->switching.changeButton = addButton("ChangeBt.png", {0, 0});
        b->switching.changeButton->setVisible(false);
        b->switching.changeButton->setEnabled(false);
        // Like the tutorial timer, it is armed by a value above zero and counts up: 0.01 + 6.9 =
        // 6.91 is under 7, and 0.2 more makes 7.11.
        b->state.changeCooldown = 0.01f;
        director()->advanceSeconds(6.9);
        EXPECT_FALSE(b->switching.changeButton->isVisible());
        director()->advanceSeconds(0.2);
        EXPECT_EQ(b->switching.changeButton->isVisible(), c.shown);
        EXPECT_EQ(b->switching.changeButton->isEnabled(), c.shown);
        EXPECT_FLOAT_EQ(b->state.changeCooldown, c.cooldownAfter);
    }
}

TEST_F(LoopTest, FloatingEnemyBarsFadeAfterTheEnemyStopsBeingHurt) {
    openWithFighters(1);
    unlock();
    // The second enemy is the control: it gets the same bars and the same time, and differs in
    // being hurt.
    NhanVat* hurt = addFighter(b, true, eng::designPoint(200, -200));
    for (NhanVat* e : {enemy, hurt}) {
        e->setIsMoveBar(true);
        for (eng::Node* bar :
             {static_cast<eng::Node*>(e->hud.hpTrackSprite), static_cast<eng::Node*>(e->hud.hpBar),
              static_cast<eng::Node*>(e->hud.hpTrailBar)})
            bar->setOpacity(255);
    }
    hurt->setheroActionState(StateHurt);
    // The two checks bracket the delay: the bar is still full at 1.45 s and already fading at 1.65
    // s.
    director()->advanceSeconds(1.45);
    EXPECT_EQ(enemy->hud.hpTrackSprite->getOpacity(), 255);
    director()->advanceSeconds(0.2);
    EXPECT_LT(enemy->hud.hpTrackSprite->getOpacity(), 255);
    // The fade is given again on every frame until it starts, so the last one ends 1.6 s
    // after that.
    director()->advanceSeconds(1.6);
    EXPECT_EQ(enemy->hud.hpTrackSprite->getOpacity(), 0);
    EXPECT_EQ(enemy->hud.hpTrailBar->getOpacity(), 0);
    EXPECT_EQ(enemy->hud.hpBar->getOpacity(), 0);
    // After 3.25 s in all, the hurt enemy's bar has not begun to fade.
    EXPECT_EQ(hurt->hud.hpTrackSprite->getOpacity(), 255);
}

TEST_F(LoopTest, PausingAndResumingAllSkipTheBeatenAndFlipTurnsTheShieldToo) {
    openWithFighters(1);
    NhanVat* beaten = addFighter(b, true, eng::designPoint(100, -150));
    beaten->SetHeroHp(0);
    b->PauseAllAction();
    EXPECT_TRUE(hero->isPaused());
    EXPECT_TRUE(enemy->isPaused());
    EXPECT_FALSE(beaten->isPaused());
    // The hero's id is passed with the enemies' list, and it is the enemy that resumes. The hero
    // is not in that list and stays paused until ResumeAllAction.
    b->ResumeHeroById(hero->GetHeroId(), b->state.enemies);
    EXPECT_FALSE(enemy->isPaused());
    EXPECT_TRUE(hero->isPaused());
    b->ResumeAllAction();
    EXPECT_FALSE(hero->isPaused());

    b->FlipXHero(hero, FaceLeft);
    EXPECT_EQ(hero->getHuongHero(), FaceLeft);
    // Only the horizontal scale turns negative; the vertical one stays at 1.1, so the shield is
    // mirrored and not turned upside down.
    EXPECT_FLOAT_EQ(hero->effects.defEffectSprite->getScaleX(), eng::designScale(-1.1f, 1.1f).x);
    EXPECT_FLOAT_EQ(hero->effects.defEffectSprite->getScaleY(), eng::designScale(-1.1f, 1.1f).y);
    // A 3-4-5 triangle: the distance is the straight line, not the sum of the two offsets.
    EXPECT_FLOAT_EQ(b->Distance({0, 0}, {3, 4}), 5);
}

}  // namespace
}  // namespace battle_test

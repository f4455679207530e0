// The combo, skill and form buttons: which combo the chain offers and for how long, what a combo
// press freezes, lights and counts (both timings of the combos with an edge rule), the special
// combo's gauge, the skill menu's opening and its Ki thresholds, the form menu's pictures and
// places, and the form buttons' release of the scene; under the pause panel none of these
// buttons takes a press, and the resume gives back only what the pause took.
#include <functional>

#include "tests/game/KieuChoi/SkillsFixture.h"
#include "tests/support/TouchInput.h"

namespace battle_test {
namespace {

// Presses the combo, skill and form buttons of an open fight and checks what each press holds,
// shows, counts and spends. A test opens a fight, sets the hero's chain step, Ki or form rows, and
// calls the handler directly or taps the button. It then steps the virtual clock, often to just
// before and just after the moment a change is due. Buttons are looked up through the fixture's
// battle after openFight instead of being kept from an earlier fight.
class ButtonsTest : public SkillsTest {
  protected:
    SkillButtons& skills() { return b->skills; }
    // The hero stands in its chain at step with the longest chain and the gauge given.
    void chainAt(int step, int maxCombo, float gauge) {
        hero()->setcomboState(step);
        hero()->setMaxCombo(maxCombo);
        hero()->hud.comboBar->setPercentage(gauge);
    }
    // The order is a contract: the offered index in the chain test points into this list, with the
    // special combo last at 3.
    std::vector<eng::MenuItemImage*> combos() {
        return {skills().combo1Button, skills().combo2Button, skills().combo3Button,
                skills().specialComboButton};
    }
    // The hero's target stands in reach: the combo's other party; the others stand far off,
    // out of the combo's reach.
    void faceTarget() {
        // The target is set by id and placed relative to the hero, so call this after the hero has
        // been moved; moving the hero later would leave the target out of place.
        hero()->setIdEnemy(enemy()->GetHeroId());
        enemy()->setPosition(hero()->getPosition() + eng::Vec2(u(100), 0));
        for (size_t i = 1; i < b->state.enemies.size(); ++i)
            enemy(i)->setPosition(hero()->getPosition() + eng::Vec2(-u(1000), 0));
    }
    double elapsed() const { return static_cast<double>(director()->now()) / 1e6; }
    // The first enemy stands ahead of the hero within a ball's reach, the others far behind.
    void targetAhead() {
        hero()->setHuongHero(FaceRight);
        enemy()->setPosition(hero()->getPosition() + eng::Vec2(u(400), 0));
        for (size_t i = 1; i < b->state.enemies.size(); ++i)
            enemy(i)->setPosition(hero()->getPosition() + eng::Vec2(-u(1000), 0));
        hero()->setIdEnemy(enemy()->GetHeroId());
    }
    // The pause button's press, and the panel's opening.
    void pauseByTap() {
        eng::test::tap(eng::test::centreOf(b->hud.pauseButton));
        director()->advanceSeconds(0.25);
        // A failed ASSERT in a helper leaves the helper, not the test that called it, so the
        // caller still runs on.
        ASSERT_TRUE(b->state.battlePaused);
    }
    void resumeByTap() {
        eng::test::tap(eng::test::centreOf(b->hud.resumeButton));
        ASSERT_FALSE(b->state.battlePaused);
    }
};

TEST_F(ButtonsTest, TheChainOffersTheComboItsNextStepAllows) {
    struct Case {
        int step, maxCombo;
        float gauge;
        int offered;  // index into combos(), -1 for none
    };
    // Step 2 offers combo 1, step 3 offers combo 2 if the longest chain is at least 4, step 4
    // offers combo 3 if it is at least 5, and step 5 offers the special combo with a chain of 6
    // and a full gauge. Rows on either side of a limit differ in one value, such as a gauge of 99
    // against 100.
    const Case cases[] = {
        {ComboStep1, 6, 0, -1},   {ComboStep2, 4, 0, 0},   {ComboStep3, 4, 0, 1},
        {ComboStep3, 3, 0, -1},   {ComboStep4, 4, 0, -1},  {ComboStep4, 5, 0, 2},
        {ComboStep5, 6, 99, -1},  {ComboStep5, 6, 100, 3}, {ComboStep5, 5, 100, -1},
        {ComboStep6, 6, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.maxCombo << " " << c.gauge);
        openFight(1);
        // All four start shown, enabled and opaque, so a button that is taken away can be told
        // from one that was left alone.
        for (eng::MenuItemImage* button : combos()) {
            button->setVisible(true);
            button->setEnabled(true);
            button->setOpacity(255);
        }
        b->state.enemySkillOn = true;
        chainAt(c.step, c.maxCombo, c.gauge);
        skills().ShowComboBt(true, 180);
        EXPECT_FALSE(b->state.enemySkillOn);
        for (int i = 0; i < 4; ++i) {
            eng::MenuItemImage* button = combos()[static_cast<size_t>(i)];
            // With combo 2 offered, index 1, button 0 must be gone, button 1 shown and buttons 2
            // and 3 unchanged. With -1 nothing is kept and all four must be gone.
            const bool offered = i == c.offered;
            // Combo 1's offer leaves the others as they were; later offers take the lower
            // ones away; no offer takes every one away.
            const bool keptAsWas = c.offered == 0 || (c.offered > 0 && i > c.offered);
            EXPECT_EQ(button->isVisible(), offered || keptAsWas) << i;
            EXPECT_EQ(button->isEnabled(), offered || keptAsWas) << i;
            if (!offered && !keptAsWas) {
                EXPECT_EQ(button->getOpacity(), 0) << i;
            }
        }
    }
}

TEST_F(ButtonsTest, AnOfferedComboShowsForAMomentAndGoesByItself) {
    openFight(1);
    holdEnemies();
    chainAt(ComboStep2, 6, 0);
    skills().combo1Button->setPosition(0, 0);
    skills().ShowComboBt(true, 180);
    expectAt(skills().combo1Button, 370, -290);
    // The button is still there at 1.66 s and gone at 1.78 s, so the hide falls between the two.
    director()->advanceSeconds(1.66);
    EXPECT_TRUE(skills().combo1Button->isVisible() && skills().combo1Button->isEnabled());
    director()->advanceSeconds(0.12);
    EXPECT_FALSE(skills().combo1Button->isVisible() || skills().combo1Button->isEnabled());

    skills().ShowComboBt(true, 255);  // a withdrawal stops the pending hide and hides at once
    skills().ShowComboBt(false, 0);
    EXPECT_FALSE(skills().combo1Button->isVisible());
    // No action may remain: a hide still pending from this offer could take away a combo offered
    // later.
    EXPECT_EQ(skills().combo1Button->getNumberOfRunningActions(), 0u);
}

TEST_F(ButtonsTest, AComboPressFreezesAllButTheHeroAndItsTargetAndCountsItsBlows) {
    struct Case {
        const char* what;
        void (SkillButtons::*press)();
        int marks;
        const char* title;
        float facingRightAt;  // the hero's x in design units from the left edge
        std::vector<double> counts;
    };
    // Combo 3 and the special combo each have two timings, chosen by how close the hero is to the
    // edge it faces. At x 834 combo 3 still uses the away timing and at 934 the near one, while
    // the special combo is already on its near timing at 834.
    const Case cases[] = {
        {"combo 1", &SkillButtons::Combo1Click, 4, "COMBO", 400, {0.2, 0.6, 1.0}},
        {"combo 2", &SkillButtons::Combo2Click, 5, "COMBO 2", 400, {0.2, 0.4, 0.7, 1.1, 1.5}},
        {"combo 3 away",
         &SkillButtons::Combo3Click,
         6,
         "COMBO 3",
         1334 - 500,
         {0.2, 0.4, 0.8, 1.25, 1.65, 2.05}},
        {"combo 3 near",
         &SkillButtons::Combo3Click,
         6,
         "COMBO 3",
         1334 - 400,
         {0.2, 0.6, 0.9, 1.3, 1.7, 2.1}},
        {"special away",
         &SkillButtons::ComboSpecClick,
         6,
         "SPECIAL",
         400,
         {0.2, 0.5, 0.8, 1.1, 1.5, 1.8, 2.2, 2.6, 5.6}},
        {"special near",
         &SkillButtons::ComboSpecClick,
         6,
         "SPECIAL",
         1334 - 500,
         {0.2, 0.6, 1.0, 1.4, 1.8, 2.0, 2.4, 2.8, 5.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFight(1);
        hero()->setHuongHero(FaceRight);
        hero()->setPositionX(director()->visibleOrigin().x + u(c.facingRightAt));
        faceTarget();
        hero()->hud.comboBar->setPercentage(100);
        const double t0 = elapsed();
        (skills().*c.press)();
        EXPECT_TRUE(b->state.sceneLocked);
        EXPECT_FALSE(hero()->isPaused());
        EXPECT_FALSE(enemy()->isPaused());
        // Enemy 0 is the target and keeps moving; enemy 1 stands for the bystanders the combo
        // freezes.
        EXPECT_TRUE(b->state.enemies.at(1)->isPaused());
        for (int i = 0; i < c.marks; ++i)
            EXPECT_TRUE(b->controls.comboStepMarks[static_cast<size_t>(i)]->isVisible()) << i;
        eng::Sprite* last = b->controls.comboStepMarks[static_cast<size_t>(c.marks - 1)];
        EXPECT_EQ(last->pictureName(), "C.png");
        expectScale(last, 0.56f, 0.56f);
        EXPECT_EQ(skills().comboTitleLabel->getString(), c.title);
        EXPECT_TRUE(skills().comboTitleLabel->isVisible());
        const int before = b->state.comboCount;
        for (size_t k = 0; k < c.counts.size(); ++k) {
            // The wait is measured from the press, not from the last step, so frame rounding does
            // not add up. For a blow due at 0.6 s the clock goes to 0.59, where the old count must
            // hold, and then to 0.61, where it must be one higher.
            director()->advanceSeconds(c.counts[k] - 0.01 - (elapsed() - t0));
            EXPECT_EQ(b->state.comboCount, before + static_cast<int>(k)) << k;
            director()->advanceSeconds(0.02);
            EXPECT_EQ(b->state.comboCount, before + static_cast<int>(k) + 1) << k;
        }
        director()->advanceSeconds(0.05);  // the number shows at the top of its pop
        EXPECT_EQ(b->switching.hitCountLabel->getString(),
                  std::to_string(before + static_cast<int>(c.counts.size())));
        // Only the special combo spends the gauge.
        EXPECT_FLOAT_EQ(hero()->hud.comboBar->getPercentage(),
                        c.press == &SkillButtons::ComboSpecClick ? 0 : 100);
    }
}

TEST_F(ButtonsTest, AComboPressIsRefusedWhileTheSceneIsHeldOrTheHeroIsBeaten) {
    struct Case {
        const char* what;
        bool locked, enemySkill;
        float hp;
    };
    const Case cases[] = {{"locked", true, false, 500},
                          {"enemy skill", false, true, 500},
                          {"beaten", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFight(1);
        faceTarget();
        b->state.sceneLocked = c.locked;
        b->state.enemySkillOn = c.enemySkill;
        hero()->SetHeroHp(c.hp);
        for (void (SkillButtons::*press)() :
             {&SkillButtons::Combo1Click, &SkillButtons::ComboSpecClick, &SkillButtons::SkillClick})
            (skills().*press)();
        // The combo timings in the test above all count their first blow at 0.2 s, so 0.3 s would
        // reveal a combo press that was taken.
        director()->advanceSeconds(0.3);
        // Compared with the value set, not with true: in the two cases that start unlocked, a
        // refused press must not lock the scene.
        EXPECT_EQ(b->state.sceneLocked, c.locked);
        EXPECT_EQ(b->state.comboCount, 0);
        EXPECT_FALSE(skills().skillAButton->isVisible());
        EXPECT_FALSE(enemy()->isPaused());
    }
}

TEST_F(ButtonsTest, TheSkillButtonOpensTheMenuWhileTheHeroChargesOn) {
    openFight(1);
    skills().skillButton->setVisible(true);
    skills().skillButton->setOpacity(255);
    b->controls.powerSprite->setVisible(true);
    chainAt(ComboStep2, 6, 0);
    // The menu has to withdraw this offer at once, whereas the skill button and the power sprite
    // are given a moment to go.
    skills().ShowComboBt(true, 255);
    skills().SkillClick();
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_EQ(hero()->getheroActionState(), StateKiBoots);
    EXPECT_FALSE(hero()->isPaused());
    EXPECT_TRUE(enemy()->isPaused());
    EXPECT_TRUE(skills().skillAButton->isVisible());
    EXPECT_FALSE(skills().combo1Button->isVisible());
    director()->advanceSeconds(0.07);
    EXPECT_FALSE(skills().skillButton->isVisible() || skills().skillButton->isEnabled());
    EXPECT_FALSE(b->controls.powerSprite->isVisible());
    EXPECT_TRUE(skills().darkOverlay->isVisible());
}

TEST_F(ButtonsTest, EachSkillButtonFiresOnlyWithTheKiItNeeds) {
    struct Case {
        void (SkillButtons::*press)();
        float ki;
        bool fires;
    };
    const Case cases[] = {
        {&SkillButtons::SkillAClick, 32.9f, false}, {&SkillButtons::SkillAClick, 33, true},
        {&SkillButtons::SkillBClick, 65.9f, false}, {&SkillButtons::SkillBClick, 66, true},
        {&SkillButtons::SkillCClick, 99.9f, false}, {&SkillButtons::SkillCClick, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ki);
        openFight(1);
        // Unlike SkillClick, which is refused under the lock, the three skill presses must work
        // while it is on.
        b->state.sceneLocked = true;  // the menu holds the scene
        setKi(hero(), c.ki);
        (skills().*c.press)();
        director()->advanceSeconds(1.7);
        // Firing is seen by its cost: a refused press leaves Ki at the starting amount or above, a
        // fired one has brought it below that after 1.7 s.
        EXPECT_EQ(kiOf(hero()) < c.ki, c.fires);
    }
}

TEST_F(ButtonsTest, TheBeamOnAWideMapTurnsTheHeroToTheLastEnemyNotLevelWithIt) {
    openFight(5);
    hero()->setHuongHero(FaceRight);
    const float x = hero()->getPositionX();
    NhanVat* level = addFighter(b, true, {x, hero()->getPositionY()});
    NhanVat* behind = addFighter(b, true, {x - u(300), hero()->getPositionY()});
    // Sets the order the case needs. The level fighter is last and shares the hero's x, so it must
    // be passed over. The last one left stands 300 units to the left, so the hero, who faced
    // right, turns left.
    b->state.enemies = {enemy(), behind, level};
    setKi(hero(), 70);
    b->state.sceneLocked = true;
    skills().SkillBClick();
    EXPECT_EQ(hero()->getHuongHero(), FaceLeft);
}

TEST_F(ButtonsTest, TheFormMenuShowsOneStepUpAndTheHighestOpenFormAboveIt) {
    struct Case {
        int form;
        std::initializer_list<int> rows;
        const char* low;
        bool highShown;
        const char* high;
    };
    // The low button offers the form after the current one. The high button appears from the base
    // form with the highest open form: rows 0, 4, 5 and 6 give Trans3, rows 0, 4 and 5 give
    // Trans2. From forms 1 and 2 it stays hidden.
    const Case cases[] = {
        {0, {0, 4, 5, 6}, "Trans1.png", true, "Trans3.png"},
        {0, {0, 4, 5}, "Trans1.png", true, "Trans2.png"},
        {1, {0, 4, 5}, "Trans2.png", false, nullptr},
        {2, {0, 4, 5, 6}, "Trans3.png", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        openFight(1);
        openRows(hero(), c.rows);
        hero()->setheroForm(c.form);
        setKi(hero(), 100);
        skills().TransClick();
        EXPECT_TRUE(b->state.sceneLocked);
        EXPECT_EQ(hero()->getheroActionState(), StateKiBoots);
        EXPECT_EQ(skills().lowTransButton->normalImage(), c.low);
        EXPECT_EQ(skills().lowTransButton->disabledImage(), c.low);
        EXPECT_TRUE(skills().lowTransButton->isVisible() && skills().lowTransButton->isEnabled());
        EXPECT_EQ(skills().highTransButton->isVisible(), c.highShown);
        director()->advanceSeconds(0.2);
        expectAt(skills().lowTransButton, 570, -80);
        EXPECT_EQ(skills().lowTransButton->getOpacity(), 255);
        EXPECT_FALSE(b->controls.powerSprite->isVisible());
        // The expected picture is a null pointer in the rows without a high button, so it must not
        // be compared with a string.
        if (!c.highShown) continue;
        EXPECT_EQ(skills().highTransButton->normalImage(), c.high);
        expectAt(skills().highTransButton, 570, 80);
    }
}

TEST_F(ButtonsTest, AFormButtonRaisesTheFormAndReleasesTheSceneAfterTheChange) {
    struct Case {
        void (SkillButtons::*press)();
        int form;
    };
    for (const Case& c :
         {Case{&SkillButtons::LowTransClick, 1}, Case{&SkillButtons::HighTransClick, 3}}) {
        SCOPED_TRACE(c.form);
        openFight(1);
        openRows(hero(), {0, 4, 5, 6});
        setKi(hero(), 100);
        skills().TransClick();
        director()->advanceSeconds(0.2);
        (skills().*c.press)();
        EXPECT_EQ(hero()->getheroForm(), c.form);
        director()->advanceSeconds(0.07);
        EXPECT_FALSE(skills().lowTransButton->isVisible() || skills().highTransButton->isVisible());
        EXPECT_TRUE(b->state.sceneLocked);
        // The scene is locked at 1.47 s and free at 1.57 s after the press, so the release falls
        // between the two.
        director()->advanceSeconds(1.4);
        EXPECT_TRUE(b->state.sceneLocked);
        director()->advanceSeconds(0.1);
        EXPECT_FALSE(b->state.sceneLocked);
        EXPECT_FALSE(enemy()->isPaused());
        EXPECT_TRUE(b->controls.powerSprite->isVisible());
    }

    openFight(1);  // a beaten hero's press leaves the menu open
    openRows(hero(), {0, 4});
    skills().TransClick();
    hero()->SetHeroHp(0);
    skills().LowTransClick();
    EXPECT_EQ(hero()->getheroForm(), 0);
    EXPECT_TRUE(skills().lowTransButton->isVisible());
}

TEST_F(ButtonsTest, UnderThePausePanelNoComboSkillOrFormButtonTakesAPress) {
    struct Case {
        const char* what;
        std::function<void()> offer;
        // A pointer to the member, not to a button: the table is built before the loop opens its
        // fights, and the button is looked up once b holds the fight under test.
        eng::MenuItemImage* SkillButtons::*button;
    };
    const Case cases[] = {
        {"a combo offered before the pause",
         [this] {
             chainAt(ComboStep2, 6, 0);
             skills().ShowComboBt(true, 255);
         },
         &SkillButtons::combo1Button},
        {"the energy ball of the open skill menu",
         [this] {
             setKi(hero(), 50);
             skills().SkillClick();
         },
         &SkillButtons::skillAButton},
        {"the form of the open form menu",
         [this] {
             openRows(hero(), {0, 4});
             setKi(hero(), 100);
             skills().TransClick();
         },
         &SkillButtons::lowTransButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFight(1);
        holdEnemies();
        targetAhead();
        c.offer();
        director()->advanceSeconds(0.15);
        eng::MenuItemImage* button = skills().*c.button;
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        const float enemyHp = enemy()->GetHeroHp();
        // The skill and form menus hold the scene and the combo offer need not, so the state is
        // remembered and compared instead of being assumed.
        const bool locked = b->state.sceneLocked;

        pauseByTap();
        EXPECT_FALSE(button->isEnabled());
        eng::test::tap(eng::test::centreOf(button));
        director()->advanceSeconds(0.3);
        EXPECT_EQ(b->state.sceneLocked, locked);
        EXPECT_EQ(b->state.comboCount, 0);
        EXPECT_EQ(hero()->getheroForm(), FormBase);

        resumeByTap();
        // About 0.7 s have passed since the offer, less than the 1.66 s a combo is known to stay,
        // so the combo button is still due to be there.
        EXPECT_TRUE(button->isVisible() && button->isEnabled());
        director()->advanceSeconds(2.5);  // long enough for any press taken to have landed
        EXPECT_FLOAT_EQ(enemy()->GetHeroHp(), enemyHp);
        EXPECT_EQ(b->state.comboCount, 0);
        EXPECT_EQ(hero()->getheroForm(), FormBase);
    }
}

TEST_F(ButtonsTest, TheResumeGivesBackOnlyTheButtonsThePauseTookAway) {
    openFight(1);
    holdEnemies();
    setKi(hero(), 50);  // the ball is open; the beam and the big wave stay covered
    skills().SkillClick();
    director()->advanceSeconds(0.15);
    ASSERT_TRUE(skills().skillAButton->isEnabled());
    // With 50 Ki the ball's 33 is met, while the beam's 66 and the big wave's 100 are not. A
    // resume that enabled all visible buttons would open those two as well.
    for (eng::MenuItemImage* covered : {skills().skillBButton, skills().skillCButton})
        ASSERT_TRUE(covered->isVisible() && !covered->isEnabled());

    pauseByTap();
    resumeByTap();
    EXPECT_TRUE(skills().skillAButton->isEnabled());
    EXPECT_FALSE(skills().skillBButton->isEnabled());
    EXPECT_FALSE(skills().skillCButton->isEnabled());
}

}  // namespace
}  // namespace battle_test

// The energy skills: each skill's reach, damage, block rule, hit steps, knock-back, Ki cost and
// the release of the scene at its end; the block against an enemy's skill, and none once it has
// hit; where the beam ends; and the target test of the AI.
#include <cmath>

#include "engine/services/Random.h"
#include "tests/game/KieuChoi/SkillsFixture.h"
#include "tests/support/TouchInput.h"

namespace battle_test {
namespace {

// The values are used as numbers: they index kTimes, and the damage test passes them to setAtkAdd
// as the skill row. A reordering here has to be matched in both places.
enum Skill { Ball, Beam, Wave };

// The step times of each skill: first hit, second hit, third hit, end of the scene.
struct Times {
    // Seconds counted from the call that fires the skill, not from the step before. In the beam's
    // row hit3 and end are the same instant, 2.35, so a check of its knock-down races with the
    // release of the scene.
    double hit1, hit2, hit3, end;
};
// One row for each Skill value, in the enum's order. The tests look 0.02 s before or after these
// times, so a changed delay in a skill shows up here first.
constexpr Times kTimes[] = {{0.8, 0.9, 1.9, 2.1}, {1.75, 2.0, 2.35, 2.35}, {1.5, 1.6, 1.95, 2.6}};

// Fixture for firing one skill at a chosen moment. A test opens a scene, places and prepares the
// fighters, notes elapsed() as t0, calls fire() and then walks the clock with until(t0, ...),
// checking state, HP and Ki between the steps. The order matters: positions, Ki and facing are set
// before fire().
class EnergySkillsTest : public SkillsTest {
  protected:
    // A fight of the mode whose only enemy is the first, held in a skill scene as its callers
    // hold it.
    void openScene(int mode) {
        openFight(mode);
        b->state.enemies.resize(1);
        b->state.sceneLocked = true;
        target = enemy();
        // Without Ki the target cannot block, since a block takes at least 30. Damage and
        // knock-back tests therefore do not depend on the random draw; tests about blocking set
        // the Ki again after this call.
        setKi(target, 0);
    }
    // Stands f at design offsets from the hero.
    void placeFromHero(NhanVat* f, float dx, float dy) {
        // Across and up are scaled by different functions, u() and designY(), so a design offset
        // must go through the one for its own axis.
        f->setPosition(hero()->getPosition() + eng::Vec2(u(dx), eng::designY(dy)));
    }
    // Changes the Ki stat in the fighter's record, from which damage is worked out. The Ki a
    // fighter spends on skills and blocks is a separate amount, set with setKi() and read with
    // kiOf(). The record is edited as a copy, so it has to be handed back with setHero().
    static void setKiStat(NhanVat* f, float ki) {
        DataHero record = f->getHero();
        record.Ki = ki;
        f->setHero(record);
    }
    // Edits a copy of the skill rows and hands the whole list back. at() throws on a row the hero
    // does not have, so a wrong index fails the test instead of writing past the end.
    static void setAtkAdd(NhanVat* f, int row, float atkAdd) {
        std::vector<DataSkill> rows = f->getDataHeroSkill();
        rows.at(static_cast<size_t>(row)).AtkAdd = atkAdd;
        f->setDataHeroSkill(rows);
    }
    void fire(Skill skill, NhanVat* attacker, std::vector<NhanVat*> targets) {
        EnergySkills& e = b->energy;
        if (skill == Ball) e.ActionSmallKiho(attacker, targets);
        if (skill == Beam) e.ActionsKenhKi(attacker, targets);
        if (skill == Wave) e.ActionsKiho(attacker, targets);
    }
    // Advances the clock to t seconds after the skill was fired at `since`.
    void until(double since, double t) { director()->advanceSeconds(t - (elapsed() - since)); }
    // The director's clock counts microseconds; this turns it into seconds. Because until()
    // measures from a fixed t0, rounding or extra steps do not add up: until(t0, 1.7) followed by
    // until(t0, 2.02) advances only the remaining 0.32. The times given for one t0 must therefore
    // rise.
    double elapsed() const { return static_cast<double>(director()->now()) / 1e6; }

    NhanVat* target = nullptr;
};

// Each limit is pinned from both sides where the table has a pair: the wave's band takes 150 up
// but not 152, the ball's 50 but not 52. The beam is measured around a point 400 ahead: 640 across
// and 240 up is still in, while 60 across (340 short of the point) or 260 up is out. On the wide
// map it also reaches 500 behind.
TEST_F(EnergySkillsTest, EachSkillReachesWhatItsTableSays) {
    struct Case {
        const char* what;
        int mode;
        Skill skill;
        float dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {"wave ahead", 1, Wave, 600, 0, true},
        {"wave at the top of its band", 1, Wave, 300, 150, true},
        {"wave above its band", 1, Wave, 300, 152, false},
        {"wave behind", 1, Wave, -20, 0, false},
        {"ball within its band", 1, Ball, 300, 50, true},
        {"ball above its band", 1, Ball, 300, 52, false},
        {"beam at its aim", 1, Beam, 400, 0, true},
        {"beam at the edge of its aim", 1, Beam, 640, 240, true},
        {"beam beside the attacker", 1, Beam, 60, 0, false},
        {"beam above its aim", 1, Beam, 400, 260, false},
        {"wide beam behind", 5, Beam, -500, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScene(c.mode);
        hero()->setHuongHero(FaceRight);
        placeFromHero(target, c.dx, c.dy);
        const float hp = target->GetHeroHp();
        const double t0 = elapsed();
        fire(c.skill, hero(), {target});
        until(t0, kTimes[c.skill].hit1 + 0.02);
        // Compared with c.hit in both directions, so a target out of reach must also stay free of
        // the hurt state and, below, keep its HP.
        EXPECT_EQ(target->getheroActionState() == StateHurt, c.hit);
        until(t0, kTimes[c.skill].hit2 + 0.02);
        EXPECT_EQ(target->GetHeroHp() < hp, c.hit);
    }
}

// The Ki stat loses its fraction first, then AtkAdd per cent of it is taken and truncated again:
// 99.9 becomes 99, times 1.5 is 148.5, so 148. Wave and ball differ at zero: the wave still takes
// 1, the ball takes 0, and only a negative ball result is raised to 1.
TEST_F(EnergySkillsTest, DamageComesFromTheRowAndTheKiStatAndNeverHeals) {
    struct Case {
        Skill skill;
        float atkAdd, ki;
        float damage;
    };
    const Case cases[] = {
        {Wave, 160, 250.7f, 400},                       // trunc(1.6 x 250)
        {Ball, 150, 99.9f, 148},                        // trunc(1.5 x 99)
        {Beam, 250, 10, 25},      {Wave, -10, 100, 1},  // a negative wave would heal: it takes 1
        {Ball, -10, 100, 1},      {Wave, 0, 100, 1},   {Ball, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " " << c.atkAdd << " " << c.ki);
        openScene(1);
        placeFromHero(target, 400, 0);
        // The skill's enum value picks the row, so only the fired skill's own AtkAdd is changed.
        setAtkAdd(hero(), c.skill, c.atkAdd);
        setKiStat(hero(), c.ki);
        const float hp = target->GetHeroHp();
        const double t0 = elapsed();
        fire(c.skill, hero(), {target});
        until(t0, kTimes[c.skill].hit2 + 0.02);
        EXPECT_FLOAT_EQ(hp - target->GetHeroHp(), c.damage);
        EXPECT_EQ(target->effects.hitLabel->getString(),
                  std::to_string(static_cast<int>(c.damage)));
    }
}

// A hero whose edited row's Ki is past the int range shows its skill's hit as the range's end.
TEST_F(EnergySkillsTest, AHitPastTheIntRangeShowsTheLargestNumber) {
    openScene(1);
    placeFromHero(target, 400, 0);
    // A float has 24 significant bits, so 2147483647 rounds up to 2147483648, one more than an int
    // can hold. Converting such a value to int without a limit is undefined behaviour, which is
    // why the label must stop at the largest int.
    setKiStat(hero(), 2147483648.0f);  // 2^31-1 read into a float
    const double t0 = elapsed();
    fire(Ball, hero(), {target});
    until(t0, kTimes[Ball].hit2 + 0.02);
    EXPECT_EQ(target->effects.hitLabel->getString(), "2147483647");
}

// Follows one target through the sequence: paused from the shot on, hurt and running again at the
// first hit, pushed back after the second, knocked down at the third.
TEST_F(EnergySkillsTest, TheHitStepsStaggerKnockDownOrKillOnTheirTimes) {
    for (Skill skill : {Ball, Beam, Wave}) {
        SCOPED_TRACE(skill);
        openScene(1);
        placeFromHero(target, 400, 0);
        const float x = target->getPositionX();
        const double t0 = elapsed();
        fire(skill, hero(), {target});
        EXPECT_TRUE(target->isPaused());
        until(t0, kTimes[skill].hit1 - 0.02);
        EXPECT_NE(target->getheroActionState(), StateHurt);
        until(t0, kTimes[skill].hit1 + 0.02);
        EXPECT_EQ(target->getheroActionState(), StateHurt);
        EXPECT_FALSE(target->isPaused());
        // The push needs up to 0.35 s after the second hit. For beam and wave that is exactly the
        // third hit (2.0 + 0.35 = 2.35 and 1.6 + 0.35 = 1.95), so the next wait moves the clock by
        // a single millisecond.
        until(t0, kTimes[skill].hit2 + 0.35);
        EXPECT_FLOAT_EQ(target->getPositionX(), x + u(skill == Ball ? 250 : 350));
        until(t0, kTimes[skill].hit3 + 0.001);
        // Knocked down; the beam's scene ends on the same instant, so the fight may already
        // have got the target up.
        const int down = target->getheroActionState();
        EXPECT_TRUE(down == StateKnockedDown || (skill == Beam && down == StateGetUp)) << down;
    }

    openScene(1);  // a blow that empties the HP kills
    placeFromHero(target, 400, 0);
    target->SetHeroHp(1);
    const double t0 = elapsed();
    fire(Wave, hero(), {target});
    // Past the wave's third hit at 1.95, where a survivor would be knocked down. A target already
    // at 0 HP must not be put into that state, and its HP must stop at 0 instead of going
    // negative.
    until(t0, 2.0);
    EXPECT_FLOAT_EQ(target->GetHeroHp(), 0);
    EXPECT_NE(target->getheroActionState(), StateKnockedDown);
}

// The wave's shorter push of 350 and its low landing need both a shot to the right and a target
// getting up; changing either gives 450 and a plain drop. The beam lands a target that is getting
// up low as well, but pushes it 450.
TEST_F(EnergySkillsTest, AFlyingTargetLandsByTheSkillAndTheWayItFaces) {
    struct Case {
        const char* what;
        int mode;
        Skill skill;
        int facing;
        bool gettingUp;
        float distance;
        bool landsLow;  // else it drops 220 (or keeps its height on a narrow map)
        bool keepsHeight;
    };
    const Case cases[] = {
        {"wave right, getting up", 5, Wave, FaceRight, true, 350, true, false},
        {"wave left, getting up", 5, Wave, FaceLeft, true, 450, false, false},
        {"wave, flying", 5, Wave, FaceRight, false, 450, false, false},
        {"beam, getting up", 5, Beam, FaceRight, true, 450, true, false},
        {"ball, flying", 5, Ball, FaceRight, false, 430, false, false},
        {"ball on a narrow map", 1, Ball, FaceRight, false, 250, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScene(c.mode);
        hero()->setHuongHero(c.facing);
        // The facing also serves as the factor for the offset and, below, for the expected push,
        // so the target stands in front of the hero and is driven further away on either side.
        placeFromHero(target, 300.0f * static_cast<float>(c.facing), 0);
        target->setIsFly(true);
        if (c.gettingUp) target->setheroActionState(StateGetUp);
        const eng::Vec2 at = target->getPosition();
        const double t0 = elapsed();
        fire(c.skill, hero(), {target});
        until(t0, kTimes[c.skill].hit2 + 0.35);
        EXPECT_NEAR(target->getPositionX(), at.x + u(c.distance) * static_cast<float>(c.facing),
                    0.01f);
        // The low landing is a fixed height, 220/768 of the visible height below zero, wherever
        // the target flew. The other landing is relative, 220 design units below the target's own
        // height.
        const float low = director()->visibleSize().height * -220 / 768;
        const float y = c.keepsHeight ? at.y : c.landsLow ? low : at.y - eng::designY(220);
        EXPECT_NEAR(target->getPositionY(), y, 0.01f);
        // Landing ends the flight; only the target on the narrow map, which keeps its height, is
        // still flying afterwards.
        EXPECT_EQ(target->getIsFly(), c.keepsHeight);
    }
}

// A block takes a draw of 1, at least 30 Ki and a state that allows it. Step 3 of the skill lesson
// blocks even on a draw of 0. A target already defending makes no new block and pays nothing, yet
// loses no HP and stays paused.
TEST_F(EnergySkillsTest, AnEnemyBlocksThePlayersSkillOnItsDrawWithEnoughKi) {
    struct Case {
        const char* what;
        int draw;
        float ki;
        int state;
        int skillTutorial;
        bool blocks, hit;
    };
    const Case cases[] = {
        {"draw 1", 1, 30, StateIdle, 0, true, false},
        {"draw 0", 0, 30, StateIdle, 0, false, true},
        {"too little Ki", 1, 29, StateIdle, 0, false, true},
        {"skill lesson", 0, 30, StateIdle, 3, true, false},
        {"stunned", 1, 80, StateStunned, 0, false, true},
        {"already defending", 1, 80, StateDefend, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScene(1);
        placeFromHero(target, 400, 0);
        setKi(target, c.ki);
        target->setheroActionState(c.state);
        b->state.skillTutorialStep = c.skillTutorial;
        const float hp = target->GetHeroHp();
        eng::Random::script({static_cast<double>(c.draw)});
        const double t0 = elapsed();
        fire(Wave, hero(), {target});
        // Exactly one draw is taken, during the call itself and in every case, even where Ki or
        // state already rules a block out. Skipping it there would shift the later draws of a
        // scripted fight.
        EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
        EXPECT_EQ(target->getheroActionState() == StateDefend, c.blocks || c.state == StateDefend);
        until(t0, 1.7);
        EXPECT_EQ(target->GetHeroHp() < hp, c.hit);
        if (c.blocks) {
            // A block costs 33 Ki when the target has that much and 5 otherwise, so 30 leaves 25.
            EXPECT_FLOAT_EQ(kiOf(target), c.ki >= 33 ? c.ki - 33 : c.ki - 5);
            EXPECT_EQ(target->effects.hitLabel->getString(), "0");
            until(t0, 2.02);
            EXPECT_EQ(target->getheroActionState(), StateReset);
        }
        if (c.state == StateDefend) {
            EXPECT_TRUE(target->isPaused());
        }
    }
}

// The same price applies to the player's side: 40 pays 33 and leaves 7, 30 pays 5 and leaves 25,
// and 29 is below the minimum, so nothing is paid and no block effect shows.
TEST_F(EnergySkillsTest, AHeroHoldingItsDefenceBlocksAnEnemySkillByItsKi) {
    struct Case {
        float ki;
        bool blocks;
        float kiAfter;
    };
    for (const Case& c : {Case{29, false, 29}, Case{30, true, 25}, Case{40, true, 7}}) {
        SCOPED_TRACE(c.ki);
        openScene(1);
        NhanVat* caster = target;
        placeFromHero(caster, 400, 0);
        caster->setHuongHero(FaceLeft);
        setKi(caster, 100);
        setKi(hero(), c.ki);
        hero()->setheroActionState(StateDefend);
        // The caller raises this flag along with sceneLocked; the skill only clears both when its
        // scene ends, at 2.6 for the wave.
        b->state.enemySkillOn = true;
        const float hp = hero()->GetHeroHp();
        const double t0 = elapsed();
        fire(Wave, caster, b->state.heroes);
        until(t0, 1.7);
        EXPECT_FLOAT_EQ(hero()->GetHeroHp(), hp);  // no damage either way
        EXPECT_FLOAT_EQ(kiOf(hero()), c.kiAfter);
        EXPECT_EQ(hero()->effects.defEffectSprite->isVisible(), c.blocks);
        until(t0, 2.62);
        EXPECT_FALSE(b->state.enemySkillOn || b->state.sceneLocked);
    }
}

// The hero is not defending when the wave is fired, so the hit is already on its way. The later
// block has to replace it, or the HP would still drop at the second hit.
TEST_F(EnergySkillsTest, ABlockMadeWhileTheWaveIsOnItsWayTakesTheHitOver) {
    openScene(1);
    NhanVat* caster = target;
    placeFromHero(caster, 400, 0);
    caster->setHuongHero(FaceLeft);
    setKi(hero(), 60);
    b->state.enemySkillOn = true;
    const float hp = hero()->GetHeroHp();
    const double t0 = elapsed();
    fire(Wave, caster, b->state.heroes);
    until(t0, 0.6);
    // The wave first hits at 1.5 and 0.6 has passed, which leaves the 0.9 given here. The block
    // costs 33 of the 60 Ki, hence 27 at the end.
    b->energy.DefKihoAction(nullptr, hero(), 0.9f);  // the defence press with the window left
    until(t0, 2.0);
    EXPECT_FLOAT_EQ(hero()->GetHeroHp(), hp);
    EXPECT_FLOAT_EQ(kiOf(hero()), 27);
}

TEST_F(EnergySkillsTest, AHeroKnockedDownByAnEnemysBallCannotBlockAndGetsUpInItsOwnTime) {
    openScene(1);
    NhanVat* caster = target;
    placeFromHero(caster, 400, 0);
    caster->setHuongHero(FaceLeft);
    setKi(caster, 50);
    setKi(hero(), 60);  // enough for a block against a skill
    b->controls.defendSprite->setVisible(true);
    // Fired as the AI fires it: the window to block is open until the ball lands.
    b->state.enemySkillOn = true;
    b->state.defendWindow = 0.5f;
    // Everyone is paused and only the caster set running again, so the hero stands still until the
    // ball's own steps release it.
    b->PauseAllAction();
    caster->ResumeHero();
    const double t0 = elapsed();
    fire(Ball, caster, b->state.heroes);
    // At 1.95 the ball has knocked the hero down at 1.9, but the scene holds until 2.1. In this
    // gap the lock and the enemy skill flag are still up, so only the closed window can refuse the
    // press.
    until(t0, kTimes[Ball].hit3 + 0.05);
    ASSERT_TRUE(b->state.sceneLocked && b->state.enemySkillOn);
    ASSERT_EQ(hero()->getheroActionState(), StateKnockedDown);
    EXPECT_LT(b->state.defendWindow, 0);  // the ball has hit: no block any more

    eng::test::press(b->controls.defendSprite->getPosition());
    // An accepted block would have taken 33 and left 27.
    EXPECT_FLOAT_EQ(kiOf(hero()), 60);
    EXPECT_FALSE(hero()->effects.defEffectSprite->isVisible());
    until(t0, kTimes[Ball].end + 1.0);  // the fight has run again for most of a second
    EXPECT_EQ(hero()->getheroActionState(), StateGetUp);
    EXPECT_LT(b->state.defendWindow, 0);
}

// The prices are 33 for the ball, 66 for the beam and 100 for the wave.
TEST_F(EnergySkillsTest, TheAttackerPaysItsKiAndTheSceneIsReleasedAtItsEnd) {
    struct Case {
        Skill skill;
        float kiBefore, kiAfter;
    };
    for (const Case& c : {Case{Ball, 50, 17}, Case{Beam, 80, 14}, Case{Wave, 100, 0}}) {
        SCOPED_TRACE(c.skill);
        openScene(1);
        setKi(hero(), c.kiBefore);
        // Raised even though the hero is the attacker, so that the check at the end proves the
        // flag is really cleared.
        b->state.enemySkillOn = true;
        const double t0 = elapsed();
        fire(c.skill, hero(), {});  // no target: the scene still plays out
        // Late enough for each skill to have taken its Ki, and before the earliest end of a scene,
        // the ball's at 2.1.
        until(t0, 1.6);
        EXPECT_FLOAT_EQ(kiOf(hero()), c.kiAfter);
        until(t0, kTimes[c.skill].end - 0.02);
        EXPECT_TRUE(b->state.sceneLocked);
        until(t0, kTimes[c.skill].end + 0.02);
        EXPECT_FALSE(b->state.sceneLocked || b->state.enemySkillOn);
        EXPECT_FALSE(b->skills.darkOverlay->isVisible());
    }
}

TEST_F(EnergySkillsTest, TitlesNameTheHerosSkillOrTheEnemysCry) {
    struct Case {
        Skill skill;
        bool enemyCasts;
        const char* title;
    };
    const Case cases[] = {{Ball, false, "Sorenko"},
                          {Wave, false, "Ultra Kiho"},
                          {Ball, true, "Take This!"},
                          {Beam, true, "Take That"},
                          {Wave, true, "Get That!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        openScene(1);
        NhanVat* caster = c.enemyCasts ? target : hero();
        setKi(caster, 100);
        const double t0 = elapsed();
        fire(c.skill, caster, {});
        until(t0, 0.6);
        EXPECT_EQ(caster->effects.skillTitleLabel->getString(), c.title);
    }
}

TEST_F(EnergySkillsTest, TheBeamEndsAheadOnTheNarrowMapsAndOnItsTargetOnTheWideOnes) {
    // The explosion of the beam's end, where the attacker step places it.
    auto explosionAt = [this](NhanVat* caster, std::vector<NhanVat*> targets) {
        const double t0 = elapsed();
        b->energy.ActionsKenhKi(caster, targets);
        // The attacker step has placed the explosion by now, long before the first hit at 1.75, so
        // the target still stands where it was put.
        until(t0, 0.55);
        return caster->effects.waveHitSprite->getPosition();
    };
    openScene(1);
    hero()->setHuongHero(FaceLeft);
    // 400 ahead in the facing direction and 10 below the hero; the target in the list does not
    // change it.
    eng::Vec2 ahead = hero()->getPosition() + eng::Vec2(-u(400), -eng::designY(10));
    EXPECT_EQ(explosionAt(hero(), {target}), ahead);

    openScene(5);
    hero()->setIdEnemy(0);
    EXPECT_EQ(explosionAt(hero(), {target}), target->getPosition());

    openScene(5);
    NhanVat* twin = addFighter(b, true, target->getPosition() + eng::Vec2(u(200), 0));
    hero()->setIdEnemy(twin->GetHeroId());
    target->setHero(twin->getHero());  // the same hero ID twice: the later one fixes the end
    // The search does not stop at the first match: both fighters carry the ID, and the later one
    // in the list wins.
    EXPECT_EQ(explosionAt(hero(), {twin, target}), target->getPosition());

    openScene(5);  // nothing to aim at: the narrow maps' point
    hero()->setIdEnemy(0);
    hero()->setHuongHero(FaceRight);
    ahead = hero()->getPosition() + eng::Vec2(u(400), -eng::designY(10));
    EXPECT_EQ(explosionAt(hero(), {}), ahead);
}

TEST_F(EnergySkillsTest, TheEnergyBallEndsTheSkillLessonIntoTheClosingLesson) {
    openScene(5);
    b->state.skillTutorialStep = 3;
    setKi(hero(), 50);
    const double t0 = elapsed();
    fire(Ball, hero(), b->state.enemies);
    // Just past the ball's end at 2.1. Here the scene stays locked, unlike after an ordinary ball,
    // because the next lesson step goes on holding it.
    until(t0, 2.15);
    EXPECT_EQ(b->state.skillTutorialStep, 4);
    EXPECT_TRUE(b->state.sceneLocked);
}

// The list's order decides, not the distance: far at 500 is chosen over near at 100 because it
// comes first, and behind is passed over for standing at the attacker's back. A match stores the
// target's ID in the caster; a miss leaves the old ID there.
TEST_F(EnergySkillsTest, TheTargetTestTakesTheFirstFitInFrontOfTheAttacker) {
    openFight(1);
    NhanVat* caster = enemy(0);
    caster->setPosition(eng::designPoint(0, -150));
    caster->setHuongHero(FaceRight);
    NhanVat* far = enemy(1);
    NhanVat* near = enemy(2);
    NhanVat* behind = enemy(3);
    far->setPosition(eng::designPoint(500, -150));
    near->setPosition(eng::designPoint(100, -150));
    behind->setPosition(eng::designPoint(-100, -150));
    const float range = u(600), height = eng::designY(50);
    EXPECT_TRUE(b->energy.FindTargetKiho(caster, {behind, far, near}, range, height));
    EXPECT_EQ(caster->getIdEnemy(), far->GetHeroId());

    far->SetHeroHp(0);  // a beaten target does not count
    EXPECT_TRUE(b->energy.FindTargetKiho(caster, {behind, far, near}, range, height));
    EXPECT_EQ(caster->getIdEnemy(), near->GetHeroId());

    near->setPositionY(eng::designPoint(0, -150).y + height);  // the bounds count
    // The target is exactly 100 across and 50 up, on both limits at once, and still counts. One
    // unit higher it is out.
    EXPECT_TRUE(b->energy.FindTargetKiho(caster, {near}, u(100), height));
    near->setPositionY(near->getPositionY() + 1);
    EXPECT_FALSE(b->energy.FindTargetKiho(caster, {near}, u(100), height));
    EXPECT_EQ(caster->getIdEnemy(), near->GetHeroId());  // unchanged on a miss

    // With a facing of 0 the target on the left is not found either, though at 100 away it is well
    // within the 600 range.
    caster->setHuongHero(0);
    EXPECT_FALSE(b->energy.FindTargetKiho(caster, {behind}, range, height));
}

}  // namespace
}  // namespace battle_test

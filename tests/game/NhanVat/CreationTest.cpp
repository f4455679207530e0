// Creating fighters from their records: identity, model, HUD nodes, skills, statistics, and
// the rules by game mode; ownership of the nodes the battles parent later; the skill table a
// battle holds for the fighters it sets up.
#include <memory>

#include "FighterTest.h"
#include "NhanVat/SkillTable.h"

namespace fighter_test {
namespace {

using Creation = FighterTest;

// Compares a seeded hero with its record right after creation. The skeleton is the fighter's only
// child at this point. The HUD and effect nodes are reached through hud and effects and are not
// yet its children.
TEST_F(Creation, SeededHeroGetsItsModelHudAndSkills) {
    NhanVat* zivir = make("Zivir");
    ASSERT_NE(zivir, nullptr);
    EXPECT_EQ(zivir->GetHeroName(), "Zivir");
    // The state keeps the full skin name "Zivir_H_S1", while the skeleton below is given just the
    // part "H_S1". The icon picture uses the full name between "icon" and ".png".
    EXPECT_EQ(zivir->state().skinName, "Zivir_H_S1");
    EXPECT_EQ(zivir->getheroForm(), FormBase);
    ASSERT_EQ(zivir->getChildrenCount(), 1u);
    EXPECT_EQ(zivir->getChildren()[0], zivir->model.heroSkeleton.get());
    EXPECT_EQ(zivir->model.heroSkeleton->modelName(), "Zivir");
    const std::vector<eng::SkeletonFile> files = {{"Zivir.atlas", false}, {"Zivir.json", false}};
    EXPECT_EQ(zivir->model.heroSkeleton->getSkeletonData()->files(), files);
    EXPECT_EQ(zivir->model.heroSkeleton->getSkin(), "H_S1");
    EXPECT_EQ(zivir->hud.iconSprite->pictureName(), "iconZivir_H_S1.png");

    // Seeded Zivir: Hp 2000, Def 20.
    EXPECT_FLOAT_EQ(zivir->GetHeroHp(), 3000);
    // The maximum is the record's Hp plus 50 for each point of Def: 2000 + 20 * 50 = 3000. Current
    // HP starts at that maximum, so the label reads "3000" and both HP bars stand at 100.
    EXPECT_FLOAT_EQ(zivir->GetTotalHeroHp(), 3000);
    EXPECT_EQ(zivir->hud.hpLabel->getString(), "3000");
    EXPECT_EQ(zivir->hud.hpLabel->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_EQ(zivir->effects.hitLabel->getString(), "-1");
    EXPECT_FLOAT_EQ(zivir->hud.hpBar->getPercentage(), 100);
    EXPECT_FLOAT_EQ(zivir->hud.hpTrailBar->getPercentage(), 100);
    EXPECT_FLOAT_EQ(zivir->hud.kiBar->getPercentage(), 0);
    EXPECT_FLOAT_EQ(zivir->hud.kiTrailBar->getPercentage(), 0);
    EXPECT_FLOAT_EQ(zivir->hud.comboBar->getPercentage(), 0);
    EXPECT_EQ(zivir->hud.comboBar->getBarChangeRate(), eng::Vec2(0, 1));
    EXPECT_EQ(zivir->hud.comboBar->getMidpoint(), eng::Vec2(1, 0));
    // A hero's HP bars drain toward their right edge, its Ki bars toward the left.
    EXPECT_EQ(zivir->hud.hpBar->getMidpoint(), eng::Vec2(1, 0));
    EXPECT_EQ(zivir->hud.hpTrailBar->getMidpoint(), eng::Vec2(1, 0));
    EXPECT_EQ(zivir->hud.kiBar->getMidpoint(), eng::Vec2(0, 0));
    EXPECT_EQ(zivir->hud.hpBar->pictureName(), "img_barHp.png");

    const std::vector<DataSkill> skills = zivir->getDataHeroSkill();
    // The size has to be asserted before the loop. The rows must also come in Mode order, since
    // row i is expected to hold Mode i + 1, from 1 to 7.
    ASSERT_EQ(skills.size(), 7u);
    for (size_t i = 0; i < skills.size(); ++i) {
        EXPECT_EQ(skills[i].Mode, static_cast<int>(i) + 1);
        EXPECT_EQ(skills[i].HeroUsed, "Zivir");
    }
    EXPECT_EQ(zivir->getheroActionState(), StateReset);
    EXPECT_EQ(zivir->getHuongHero(), FaceRight);
    EXPECT_FLOAT_EQ(zivir->getScales(), 0.29f);
    EXPECT_FALSE(zivir->getIsEnemy());
}

TEST_F(Creation, EveryNodeIsNamedAfterItsMemberAndStartsAsSetUp) {
    NhanVat* f = make("Zivir");
    // The order must match that of nodesOf, because the loop below pairs the two by index. The
    // loop runs to the size of nodesOf, so a node added there needs its name added here at the
    // same place.
    const char* const names[] = {"chargeBallSprite",
                                 "waveSprite",
                                 "energyBallSprite",
                                 "shadowSprite",
                                 "auraSprite",
                                 "kiGlowSprite",
                                 "powerSparkSprite",
                                 "barPanelSprite",
                                 "iconFrameSprite",
                                 "iconSprite",
                                 "hpTrackSprite",
                                 "kiTrackSprite",
                                 "kiWarnSprite",
                                 "defEffectSprite",
                                 "waveHitSprite",
                                 "fightEffectSprite",
                                 "hpBar",
                                 "hpTrailBar",
                                 "kiBar",
                                 "kiTrailBar",
                                 "comboBar",
                                 "hpLabel",
                                 "hitLabel",
                                 "walkDustSprite",
                                 "runDustSprite",
                                 "skillTitleSprite",
                                 "skillTitleLabel",
                                 "comboTrackSprite",
                                 "flashSprite"};
    const std::vector<eng::Node*> nodes = nodesOf(f);
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->getName(), names[i]);
    // The skeleton is not among the names above, so its name is checked separately.
    EXPECT_EQ(f->model.heroSkeleton->getName(), "heroSkeleton");

    struct Start {
        eng::Node* node;
        bool visible;
        int opacity;
    };
    // Visibility and opacity are independent start values. The flash, the defence effect and the
    // charge ball begin hidden and at opacity 0, so code that shows one of them must also raise
    // its opacity. The dust sprites are hidden at 255 and need only be made visible. The title
    // sprite is visible from the start while its label is hidden.
    const Start starts[] = {
        {f->effects.shadowSprite, true, 100},      {f->effects.auraSprite, false, 255},
        {f->effects.walkDustSprite, false, 255},   {f->effects.runDustSprite, false, 255},
        {f->effects.waveHitSprite, false, 255},    {f->effects.fightEffectSprite, false, 255},
        {f->effects.flashSprite, false, 0},        {f->effects.defEffectSprite, false, 0},
        {f->effects.skillTitleLabel, false, 255},  {f->effects.skillTitleSprite, true, 255},
        {f->effects.waveSprite, false, 255},       {f->effects.chargeBallSprite, false, 0},
        {f->effects.energyBallSprite, false, 255}, {f->effects.kiGlowSprite, false, 150},
    };
    for (const Start& s : starts) {
        // Adds the node's name to a failure message; without it, a failing row of the table could
        // not be told from the others.
        SCOPED_TRACE(s.node->getName());
        EXPECT_EQ(s.node->isVisible(), s.visible);
        EXPECT_EQ(s.node->getOpacity(), s.opacity);
    }
    EXPECT_EQ(f->effects.skillTitleSprite->getPosition(), eng::designPoint(0, 0));
    EXPECT_EQ(f->effects.skillTitleLabel->getPosition(), eng::designPoint(0, 0));
    EXPECT_EQ(f->effects.shadowSprite->pictureName(), "bong11.png");
    EXPECT_EQ(f->effects.auraSprite->pictureName(), "KhiLuyen_00.png");
    EXPECT_EQ(f->effects.waveHitSprite->pictureName(), "trungdonN2_05.png");
    EXPECT_FLOAT_EQ(f->effects.walkDustSprite->getScaleX(), 0.7f);
}

// One enemy creation: created is the name passed in, and the other fields are the model name, form
// and skeleton skin expected from it.
struct EnemyName {
    const char* created;
    const char* model;
    int form;
    const char* skin;
};

class EnemyNames : public FighterTest, public ::testing::WithParamInterface<EnemyName> {};

// A name such as "Vegis_H_S2" is split into the base name "Vegis" and form 2, and the skeleton
// wears "H_S2". When the base name is not known in that form, nothing is split: the whole string
// serves as hero and model name, the form is 0 and the skin falls back to "H_S1". In both cases
// skinName and the icon keep the name as it was passed.
TEST_P(EnemyNames, FormSuffixGivesTheStartingForm) {
    const EnemyName& c = GetParam();
    NhanVat* enemy = make(c.created, true);
    EXPECT_EQ(enemy->GetHeroName(), c.model);
    EXPECT_EQ(enemy->model.heroSkeleton->modelName(), c.model);
    EXPECT_EQ(enemy->getheroForm(), c.form);
    EXPECT_EQ(enemy->model.heroSkeleton->getSkin(), c.skin);
    EXPECT_EQ(enemy->state().skinName, c.created);
    EXPECT_EQ(enemy->hud.iconSprite->pictureName(), std::string("icon") + c.created + ".png");
}

// Besides the forms a hero lacks, the unsplit cases are a base name in the wrong letter case
// ("vegis_H_S2"), a suffix without its digit ("Vegis_H_S") and a name with no suffix at all
// ("Cowa").
INSTANTIATE_TEST_SUITE_P(
    Creation, EnemyNames,
    ::testing::Values(
        EnemyName{"Vegis_H_S2", "Vegis", 2, "H_S2"}, EnemyName{"Gozeto_H_S3", "Gozeto", 3, "H_S3"},
        EnemyName{"Shen_H_S3", "Shen", 3, "H_S3"},
        // Shen is known in form 3 only, Pizea in forms 1 and 2 only.
        EnemyName{"Shen_H_S1", "Shen_H_S1", 0, "H_S1"},
        EnemyName{"Pizea_H_S3", "Pizea_H_S3", 0, "H_S1"},
        EnemyName{"Pizea_H_S1", "Pizea", 1, "H_S1"}, EnemyName{"Vedes_H_S2", "Vedes", 2, "H_S2"},
        EnemyName{"vegis_H_S2", "vegis_H_S2", 0, "H_S1"},
        EnemyName{"Vegis_H_S", "Vegis_H_S", 0, "H_S1"}, EnemyName{"Cowa", "Cowa", 0, "H_S1"}));

// The same name yields seven table rows for a hero, so the enemy flag alone decides here. IDs
// count from 0 but Modes from 1: the second skill, "Super Ball", has ID 1, Mode 2 and AtkAdd 260.
TEST_F(Creation, EnemiesCarryTheThreeFixedSkillsWhateverTheTableHolds) {
    NhanVat* enemy = make("Zivir", true);
    const std::vector<DataSkill> skills = enemy->getDataHeroSkill();
    ASSERT_EQ(skills.size(), 3u);
    const char* const names[] = {"Energy Bullet", "Super Ball", "Ki Cannon"};
    const float atk[] = {160, 260, 360};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(skills[i].ID, static_cast<int>(i));
        EXPECT_EQ(skills[i].SkillName, names[i]);
        EXPECT_FLOAT_EQ(skills[i].AtkAdd, atk[i]);
        EXPECT_EQ(skills[i].Mode, static_cast<int>(i) + 1);
        EXPECT_EQ(skills[i].Unlock, "No");
        EXPECT_EQ(skills[i].HeroUsed, "Unknow");
    }
}

// The comparison is case sensitive: "zivir" finds no rows although "Zivir" has seven. A hero
// without rows is still created and simply has an empty skill list.
TEST_F(Creation, HeroNamesMatchTheSkillTableExactly) {
    EXPECT_TRUE(make("GuuB")->getDataHeroSkill().empty());
    EXPECT_TRUE(make("zivir")->getDataHeroSkill().empty());
    EXPECT_EQ(make("Kunks")->getDataHeroSkill().size(), 7u);
}

// A battle holds the table as it read it while it was built; the fighters it sets up later take
// that, the newest battle's while two live, and the database's own once none is held.
TEST_F(Creation, FightersTakeTheSkillTableTheNewestBattleHolds) {
    // Changes the row in the database only; a table already held keeps the name it read earlier.
    // If opening fails, ASSERT_TRUE leaves just this lambda and the test goes on.
    const auto rename = [](const char* name) {
        ASSERT_TRUE(DuLieu::sharedDB()->OpenDBWithFileName("db.db"));
        EXPECT_TRUE(DuLieu::sharedDB()->Execute(std::string("UPDATE DataSkill SET SkillName = '") +
                                                name + "' WHERE ID = 1"));
        DuLieu::sharedDB()->CloseDB();
    };
    // Creates a new fighter on each call, so the result shows which table is in force at that
    // moment. It reads allSkills, which enemies carry too, and not their three fixed skills.
    const auto firstSkill = [this](bool enemy) {
        return make("Zivir", enemy)->state().allSkills.at(0).SkillName;
    };
    const std::string seeded = firstSkill(false);
    // This table is read before the first rename and therefore holds the seeded name. The next one
    // is built after it and reads "Second".
    auto first = std::make_unique<HeldSkillTable>();
    rename("Second");
    {
        HeldSkillTable second;
        rename("Now");
        // The older table goes while the newer one lives. Its release must not end the newer one's
        // hold: fighters still get "Second", neither the seeded name nor the "Now" already in the
        // database.
        first.reset();
        EXPECT_EQ(firstSkill(true), "Second");
        EXPECT_EQ(make("Zivir")->getDataHeroSkill().at(0).SkillName, "Second");
    }
    // Both tables are gone here, so set-up reads the database again and finds the last name
    // written.
    EXPECT_EQ(firstSkill(true), "Now");
    EXPECT_NE(seeded, "Now");
}

// One set-up by game mode: mode and enemy are the input, wide and facing the expected outcome.
struct ModeCase {
    int mode;
    bool enemy;
    bool wide;
    int facing;
};

class ModeRules : public FighterTest, public ::testing::WithParamInterface<ModeCase> {};

// The frame is 2001 by 900 against a design of 1334 by 768, so x scales by 1.5 and y by about
// 1.17. A mistaken axis or a missing scale therefore changes the result. On the wide arena speed 6
// gives MoveX 9 and a reach of 160 * 1.5 = 240; on the narrow one speed 5 gives 7.5 and 225.
TEST_P(ModeRules, WideArenaSpeedReachAndFacing) {
    const ModeCase& c = GetParam();
    setFrameSize({2001, 900});
    NhanVat* f = make("Zivir", c.enemy, c.mode);
    EXPECT_EQ(f->state().wideMode, c.wide);
    EXPECT_EQ(f->state().modeGame, c.mode);
    EXPECT_EQ(f->getHuongHero(), c.facing);
    EXPECT_FLOAT_EQ(f->getSpeed(), c.wide ? 6 : 5);
    EXPECT_FLOAT_EQ(f->getRangeAtk(), 2001.0f * (c.wide ? 160 : 150) / 1334);
    EXPECT_FLOAT_EQ(f->getMoveX(), f->getSpeed() * 2001.0f / 1334);
    EXPECT_FLOAT_EQ(f->getMoveY(), f->getSpeed() * 900.0f / 768);
    // Enemies of the narrow arena mirror their HUD; on the wide arena they sit like heroes.
    const bool heroSide = !c.enemy || c.wide;
    // HP and Ki bars have opposite midpoints, and mirroring swaps both. One bar of each kind is
    // checked.
    EXPECT_EQ(f->hud.hpBar->getMidpoint(), heroSide ? eng::Vec2(1, 0) : eng::Vec2(0, 0));
    EXPECT_EQ(f->hud.kiTrailBar->getMidpoint(), heroSide ? eng::Vec2(0, 0) : eng::Vec2(1, 0));
    // The dust follows the facing of the set-up.
    EXPECT_GT(f->effects.runDustSprite->getScaleX() * c.facing, 0);
}

// Modes 5, 7, 9 and 14 are wide; 1, 3, 6 and 8 are narrow. An enemy on the narrow arena does not
// by itself face left: in modes 3 and 6 it faces right, and in mode 8 it faces left while the hero
// of that mode faces right.
INSTANTIATE_TEST_SUITE_P(
    Creation, ModeRules,
    ::testing::Values(ModeCase{1, false, false, FaceRight}, ModeCase{3, true, false, FaceRight},
                      ModeCase{5, false, true, FaceRight}, ModeCase{6, true, false, FaceRight},
                      ModeCase{7, true, true, FaceRight}, ModeCase{8, false, false, FaceRight},
                      ModeCase{8, true, false, FaceLeft}, ModeCase{9, true, true, FaceRight},
                      ModeCase{14, false, true, FaceRight}));

TEST_F(Creation, SettingsAreReadAtSetUp) {
    // The setting has to be written before make, because the fighter copies it into soundOn during
    // set-up.
    settings().set(kUserMusic, false);
    NhanVat* f = make("Zivir", false, 7);
    EXPECT_FALSE(f->state().soundOn);
    // allSkills is the whole table of 119 rows; getDataHeroSkill gives just the rows of this hero.
    EXPECT_EQ(f->state().allSkills.size(), 119u);
}

// Each creation builds from its own arguments: a later creation leaves an earlier fighter alone.
TEST_F(Creation, EachFighterKeepsTheArgumentsOfItsCreation) {
    DataHero hero = record("Kardoc");
    // The two creations differ in record, position and side, so a value shared between them would
    // show up in the first fighter.
    NhanVat* f = NhanVat::createNhanVat(hero, {12, 34}, true);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(NhanVat::createNhanVat(record("Zivir"), {56, 78}, false), nullptr);
    EXPECT_EQ(f->GetHeroName(), "Kardoc");
    EXPECT_TRUE(f->getIsEnemy());
    EXPECT_EQ(f->getPosition(), eng::Vec2(12, 34));
    EXPECT_EQ(f->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
}

// A form-up at full HP carries the HP above the new maximum; the bars then show full.
TEST_F(Creation, NewStatsCarryTheHpOverToTheNewMaximum) {
    // Current HP before and after the change, and the label text that goes with the latter.
    struct Case {
        float currentBefore;
        float currentAfter;
        const char* label;
    };
    for (const Case& c : {Case{1350, 2875, "2875"}, Case{500, 2025, "2025"}}) {
        NhanVat* f = make("Unnamed");  // the default record: Atk 100, Def 17, Hp 500, Ki 80
        f->SetHeroHp(c.currentBefore);
        // Atk, Def, Hp and Ki are multiplied by 1.5, which makes the maximum 750 + 25.5 * 50 =
        // 2025. Current HP becomes that maximum plus whatever it exceeded the old record Hp by,
        // not the old maximum: 1350 gives 2025 + (1350 - 500) = 2875, and 500 gives 2025. The
        // third argument must be the Hp from before the multiplication.
        f->SetNewStat(1.5f, f->GetHeroHp(), f->getHero().Hp);
        EXPECT_FLOAT_EQ(f->GetHeroPow(), 150);
        EXPECT_FLOAT_EQ(f->GetHeroDef(), 25.5f);
        EXPECT_FLOAT_EQ(f->getHero().Hp, 750);
        EXPECT_FLOAT_EQ(f->GetHeroKi(), 120);
        EXPECT_FLOAT_EQ(f->GetHeroCrit(), 0);
        EXPECT_FLOAT_EQ(f->GetTotalHeroHp(), 2025);
        EXPECT_FLOAT_EQ(f->GetHeroHp(), c.currentAfter);
        EXPECT_EQ(f->hud.hpLabel->getString(), c.label);
        // The bars are read after 0.7 s have run. With 2875 of 2025 HP they still show 100, not
        // more.
        run(0.7);
        EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 100);
        EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 100);
        EXPECT_EQ(f->hud.hpBar->getOpacity(), 255);
    }
}

// The setters write straight through to the record. A new Def moves the maximum at once: 2500 + 2
// * 50 = 2600. SetHeroHp touches only the current HP and does not clamp it, so -4 is kept as it
// is.
TEST_F(Creation, StatisticAccessorsReadAndWriteTheRecord) {
    NhanVat* f = make("Kunks");
    EXPECT_EQ(f->GetHeroId(), 2);
    EXPECT_EQ(f->GetHeroStar(), 2);
    EXPECT_EQ(f->GetHeroLv(), 1);
    EXPECT_FLOAT_EQ(f->GetHeroPow(), 190);
    f->SetHeroPow(10);
    f->SetHeroDef(2);
    f->SetHeroKi(3);
    f->SetHeroHp(-4);
    EXPECT_FLOAT_EQ(f->getHero().Atk, 10);
    EXPECT_FLOAT_EQ(f->GetTotalHeroHp(), 2500 + 2 * 50);
    EXPECT_FLOAT_EQ(f->GetHeroKi(), 3);
    EXPECT_FLOAT_EQ(f->GetHeroHp(), -4);
}

TEST_F(Creation, AnimationSettersHoldOneCountedReference) {
    NhanVat* f = make("Zivir");
    eng::Ref<eng::Animation> a(eng::Animation::create());
    // Counts are compared with this starting value, so the test does not depend on how many
    // references create leaves behind.
    const int before = a->referenceCount();
    f->setkiho1Animate(a);
    EXPECT_EQ(a->referenceCount(), before + 1);
    // Setting the same animation again must neither add a second reference nor release the one
    // held.
    f->setkiho1Animate(a);
    EXPECT_EQ(a->referenceCount(), before + 1);
    // Null gives the reference back, and the action getter then returns null as well.
    f->setkiho1Animate(nullptr);
    EXPECT_EQ(a->referenceCount(), before);
    EXPECT_EQ(f->getkiho1Animate(), nullptr);
    EXPECT_EQ(f->getheroKiho1Action(), nullptr);
}

// A fighter no battle parents (a test, a failed set-up) must not point at freed nodes.
TEST_F(Creation, UnparentedFighterKeepsItsNodesAlive) {
    // The mode is set by hand because this fighter is created directly, without make.
    settings().set(kUserModeGame, 1);
    eng::Ref<NhanVat> f(NhanVat::createNhanVat(record("Zivir"), {0, 0}, false));
    // Two frames pass first, so a node held only until the end of its frame would be gone before
    // the loop reads it.
    director()->stepFrames(2);
    for (eng::Node* node : nodesOf(f)) EXPECT_GE(node->referenceCount(), 1);
    // Both calls write to HUD and effect nodes that have no parent. Ten points off 3000 leave the
    // "2990" expected below.
    f->ActionHpEffect(10, true);
    f->RunHitText(0);
    EXPECT_EQ(f->hud.hpLabel->getString(), "2990");
    // A node the battle still holds outlives the fighter.
    eng::Ref<eng::Label> label(f->hud.hpLabel);
    f.reset();
    director()->stepFrames(2);
    EXPECT_EQ(label->getString(), "2990");
}

TEST_F(Creation, LeavingDropsTheModelAndTheUpdate) {
    NhanVat* f = make("Zivir");
    // This reference keeps the fighter alive past removeFromParent, which may drop the last other
    // one; the checks after it still read f.
    eng::Ref<NhanVat> keep(f);
    f->scheduleUpdate();
    f->removeFromParent();
    EXPECT_EQ(f->getChildrenCount(), 0u);
    EXPECT_FALSE(f->isUpdateScheduled());
}

// Same fixture, with the seeding of the database switched off.
class NoDatabase : public FighterTest {
    bool seedDatabase() const override { return false; }
};

// Without skill rows a hero has no form and no open skill; nothing reads out of range.
TEST_F(NoDatabase, HeroWithoutRowsHasNoFormAndNoOpenSkill) {
    NhanVat* f = make("Zivir");
    EXPECT_TRUE(f->state().allSkills.empty());
    EXPECT_TRUE(f->getDataHeroSkill().empty());
    EXPECT_EQ(f->GetMaxFormHero(), 0);
    // The rows include one below zero and the last index of a full seven-row list; with no rows
    // loaded, each must count as locked.
    for (int row : {-1, 0, 3, 6}) EXPECT_FALSE(f->CheckUnlockSkill(row)) << row;
    // With no form to reach, the call changes nothing: the form stays 0 and Atk stays at 100.
    f->UpFormHero(1, true);
    EXPECT_EQ(f->getheroForm(), 0);
    EXPECT_FLOAT_EQ(f->GetHeroPow(), 100);
    EXPECT_EQ(make("Zivir", true)->getDataHeroSkill().size(), 3u);
}

}  // namespace
}  // namespace fighter_test

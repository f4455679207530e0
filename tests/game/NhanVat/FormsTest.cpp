// Forms: which are open, the charge effect, the change of look at 0.6 s, the reset at 1.2 s, the
// form-up procedure with its statistics, icon and title, and the heroes that change identity.
#include <set>

#include "FighterTest.h"

namespace fighter_test {
namespace {

class Forms : public FighterTest {
  protected:
    // The fighter's skill rows with the given rows opened.
    static void open(NhanVat* f, const std::set<int>& rows) {
        // This is a copy, so the opened rows reach the fighter only through the setDataHeroSkill
        // call below.
        std::vector<DataSkill> skills = f->getDataHeroSkill();
        // "No" in Unlock marks a row as open. The index is unchecked, so the fighter must already
        // have the row: a hero without a seeded record needs withZivirRows first.
        for (int row : rows) skills[static_cast<size_t>(row)].Unlock = "No";
        f->setDataHeroSkill(skills);
    }
    // A hero no seed names, given Zivir's seven rows.
    NhanVat* withZivirRows(const std::string& name) {
        NhanVat* f = make(name);
        // The donor Zivir is a second fighter parented to the layer, and it stays there for the
        // rest of the test.
        f->setDataHeroSkill(make("Zivir")->getDataHeroSkill());
        return f;
    }
};

// Rows 4, 5 and 6 stand for forms 1, 2 and 3. The highest open row decides even when a lower one
// is shut, so row 5 alone gives form 2.
TEST_F(Forms, HighestOpenFormWins) {
    struct Case {
        std::set<int> open;
        int max;
    };
    for (const Case& c : {Case{{}, 0}, Case{{4}, 1}, Case{{4, 5}, 2}, Case{{5}, 2}, Case{{6}, 3},
                          Case{{4, 5, 6}, 3}}) {
        // Each case needs a new fighter because open() never shuts a row; rows opened by an
        // earlier case would otherwise still count.
        NhanVat* f = make("Zivir");
        open(f, c.open);
        EXPECT_EQ(f->GetMaxFormHero(), c.max);
    }
    NhanVat* f = make("Zivir");
    EXPECT_TRUE(f->CheckUnlockSkill(0));
    EXPECT_FALSE(f->CheckUnlockSkill(1));
    EXPECT_FALSE(f->CheckUnlockSkill(2));
    EXPECT_TRUE(f->CheckUnlockSkill(3));
    // Zivir has seven rows, 0 to 6, so index 7 lies past the end and must read as not open.
    EXPECT_FALSE(f->CheckUnlockSkill(7));
}

TEST_F(Forms, ChargeEffectShowsTheAuraAndTheSparks) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->ChoseForm();
    EXPECT_EQ(effects(), (std::vector<std::string>{"aura.mp3", "Zivir_LuyenLuc.mp3"}));
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    EXPECT_TRUE(f->effects.powerSparkSprite->isVisible());
    EXPECT_EQ(f->effects.auraSprite->getPosition(), eng::Vec2(600, 300 + dy(50)));
    EXPECT_EQ(f->effects.powerSparkSprite->getPosition(), eng::Vec2(600, 300));
    // The pictures come from running animations, so the frame loop has to advance before the first
    // frames can be checked.
    run(0.1);
    EXPECT_EQ(f->effects.auraSprite->pictureName(), "KhiLuyen_01.png");
    EXPECT_EQ(f->effects.powerSparkSprite->pictureName(), "tulucY_01.png");
}

// Zivir: Atk 150, Def 20, Hp 2000, Ki 250; row 5 ("Super God") has AtkAdd 130.
TEST_F(Forms, FormUpScalesByTheRowAndChangesTheSkinAtPointSix) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    open(f, {4, 5});
    // Kept only to compare addresses: the fighter replaces this node at 0.6 s, so it must not be
    // dereferenced after that.
    eng::SkeletonNode* before = f->model.heroSkeleton;
    ASSERT_EQ(f->GetMaxFormHero(), 2);
    f->ChoseForm();
    f->UpFormHero(2, true);

    EXPECT_EQ(f->getheroForm(), 2);
    EXPECT_EQ(f->hud.iconSprite->pictureName(), "iconZivir_H_S2.png");
    EXPECT_EQ(f->effects.skillTitleLabel->getString(), "Super God");
    // AtkAdd is a percentage applied to all four statistics: 130 turns Atk 150 into 195, Def 20
    // into 26, Hp 2000 into 2600 and Ki 250 into 325.
    EXPECT_FLOAT_EQ(f->GetHeroPow(), 195);
    EXPECT_FLOAT_EQ(f->GetHeroDef(), 26);
    EXPECT_FLOAT_EQ(f->getHero().Hp, 2600);
    EXPECT_FLOAT_EQ(f->GetHeroKi(), 325);
    // Current HP receives a gain and is not reset to the new Hp: 3900 - 2000 = 1900 on top of 3000
    // makes 4900.
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 3000 * 1.3f - 2000 + 3000);
    EXPECT_TRUE(f->getIsKiPower());
    // Statistics, icon and title change within the call, but the old skeleton stays and plays the
    // power-up until 0.6 s.
    EXPECT_EQ(f->model.heroSkeleton.get(), before);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "PowerUp_2");
    EXPECT_EQ(f->effects.skillTitleLabel->getPosition(), eng::Vec2(600 + dx(20), 300 + dy(170)));

    // The runs of 0.59 s and 0.02 s bracket the change at 0.6 s. Meanwhile the Ki bar is draining,
    // and it is empty by 1.01 s.
    run(0.59);
    EXPECT_EQ(f->model.heroSkeleton.get(), before);
    EXPECT_LT(f->hud.kiBar->getPercentage(), 100);
    EXPECT_GT(f->hud.kiBar->getPercentage(), 0);
    run(0.02);
    ASSERT_NE(f->model.heroSkeleton.get(), before);
    // One child means the old skeleton was removed and not just hidden; the assertion also guards
    // the index on the next line.
    ASSERT_EQ(f->getChildrenCount(), 1u);
    EXPECT_EQ(f->getChildren()[0], f->model.heroSkeleton.get());
    // For Zivir, forms 1 and 2 share the skin and icon H_S2. The glow tells them apart: kibasic_00
    // in form 1, kiPink_00 in form 2.
    EXPECT_EQ(f->model.heroSkeleton->getSkin(), "H_S2");
    EXPECT_EQ(f->model.heroSkeleton->modelName(), "Zivir");
    EXPECT_EQ(f->model.heroSkeleton->getSkeletonData(), f->model.modelSkeletonData.get());
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "PowerUp_2");
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), "kiPink_00.png");
    EXPECT_TRUE(f->effects.kiGlowSprite->isVisible());
    EXPECT_FLOAT_EQ(f->effects.kiGlowSprite->getScaleX(), 1);

    run(0.4);
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 0);
    run(0.1);  // 1.11 s: the idle queued 0.5 s after the power-up
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_TRUE(f->model.heroSkeleton->isLooping());
    // A marker state, so that the reset is visible as a change: it is still there at 1.19 s and
    // replaced by StateReset at 1.21 s.
    f->setheroActionState(StateKiBoots);
    run(0.08);
    EXPECT_EQ(f->getheroActionState(), StateKiBoots);
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    run(0.02);
    EXPECT_EQ(f->getheroActionState(), StateReset);
    EXPECT_FALSE(f->effects.auraSprite->isVisible());
    EXPECT_FALSE(f->effects.powerSparkSprite->isVisible());
}

// The label is visible from 0.1 s to 1.65 s. The checks sit 0.01 s on either side of both ends, at
// 0.09, 0.11, 1.64 and 1.66 s.
TEST_F(Forms, TitleOpensForOnePointFiveFiveSeconds) {
    NhanVat* f = make("Zivir", false, 8);
    open(f, {4});
    int hidden = 0;
    // The callback has to fire once, together with the hiding of the label and not when the title
    // starts to open.
    f->UpFormHero(1, false, [&] { ++hidden; });
    run(0.09);
    EXPECT_FALSE(f->effects.skillTitleLabel->isVisible());
    run(0.02);
    EXPECT_TRUE(f->effects.skillTitleLabel->isVisible());
    EXPECT_EQ(f->effects.skillTitleLabel->getString(), "Super Hero");
    run(1.53);
    EXPECT_TRUE(f->effects.skillTitleLabel->isVisible());
    EXPECT_EQ(hidden, 0);
    run(0.02);
    EXPECT_FALSE(f->effects.skillTitleLabel->isVisible());
    EXPECT_EQ(hidden, 1);
    run(0.1);
    // The panel closes after the label has gone, by flattening its height to 0 while its width
    // stays at 1.1.
    EXPECT_FLOAT_EQ(f->effects.skillTitleSprite->getScaleY(), 0);
    EXPECT_FLOAT_EQ(f->effects.skillTitleSprite->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(f->GetHeroPow(), 150 * 1.1f);
}

struct FormOne {
    const char* name;
    bool enemy;
    const char* glow;
};

class FirstForm : public Forms, public ::testing::WithParamInterface<FormOne> {};

// The change always leaves the glow on; its colour in form 1 is white for nearly everyone.
TEST_P(FirstForm, GlowOfTheFirstForm) {
    const FormOne& c = GetParam();
    // Enemies form up without skill rows. The heroes are given Zivir's, since a form-up without
    // its row would do nothing.
    NhanVat* f = c.enemy ? make(c.name, true) : withZivirRows(c.name);
    if (!c.enemy) open(f, {4});
    // ChoseForm is not called first, so the glow checked below comes from the form-up alone.
    f->UpFormHero(1, true);
    EXPECT_EQ(f->hud.iconSprite->pictureName(), std::string("icon") + c.name + "_H_S2.png");
    run(0.61);
    EXPECT_EQ(f->model.heroSkeleton->getSkin(), "H_S2");
    EXPECT_TRUE(f->getIsKiPower());
    EXPECT_TRUE(f->effects.kiGlowSprite->isVisible());
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), c.glow);
}

INSTANTIATE_TEST_SUITE_P(Fighter, FirstForm,
                         ::testing::Values(FormOne{"Zivir", false, "kibasic_00.png"},
                                           FormOne{"Kunks", false, "kibasic_00.png"},
                                           FormOne{"Vezikan", true, "kiPink_00.png"},
                                           FormOne{"Shen", true, "kiBlack_00.png"},
                                           // Not in the glow table: keeps its glow.
                                           FormOne{"Tipo", false, "kiBlack_00.png"},
                                           FormOne{"Kirin", false, "kibasic_00.png"}));

TEST_F(Forms, EnemiesTakeAFixedFactorAndCry) {
    NhanVat* f = make("Vegis_H_S1", true);
    // The starting form matters because UpFormHero ignores a form that is not above the current
    // one. Going from 1 to 3 also shows that form 2 may be skipped.
    ASSERT_EQ(f->getheroForm(), 1);
    f->SetHeroHp(1000);
    f->UpFormHero(3, true);
    EXPECT_EQ(f->effects.skillTitleLabel->getString(), "Aghhhhhhhh!");
    EXPECT_FLOAT_EQ(f->GetHeroPow(), 150);
    // The gain of 1350 * 1.5 - 500 = 1525 is added to the 1000 HP set above, giving 2525.
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 1350 * 1.5f - 500 + 1000);
    EXPECT_EQ(f->hud.iconSprite->pictureName(), "iconVegis_H_S3.png");
    run(0.61);
    EXPECT_EQ(f->model.heroSkeleton->getSkin(), "H_S3");
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), "kiYellow_00.png");
}

// One fighter takes both steps in order, PizeaF1 to PizeaF2 to Pizea, so each step starts from the
// identity the last one left. The name, the skeleton and its data must all change together.
TEST_F(Forms, IdentityChangersLoadANewModel) {
    struct Step {
        int form;
        bool skinIcon;
        const char* icon;
        const char* model;
    };
    for (bool realTime : {true, false}) {
        NhanVat* f = withZivirRows("PizeaF1");
        open(f, {4, 5, 6});
        // This reference keeps the first skeleton alive after the fighter drops it, so that it can
        // still be inspected at the end.
        eng::Ref<eng::SkeletonNode> first(f->model.heroSkeleton);
        for (const Step& s :
             {Step{1, realTime, "iconPizeaF2.png", "PizeaF2"},
              Step{2, realTime, realTime ? "iconPizea_H_S1.png" : "iconPizea.png", "Pizea"}}) {
            f->UpFormHero(s.form, s.skinIcon);
            EXPECT_EQ(f->hud.iconSprite->pictureName(), s.icon);
            run(0.61);
            EXPECT_EQ(f->GetHeroName(), s.model);
            EXPECT_EQ(f->model.heroSkeleton->modelName(), s.model);
            EXPECT_EQ(f->model.modelSkeletonData->name(), s.model);
            // A new identity starts in its own first skin, where a hero that keeps its identity
            // would move on to H_S2.
            EXPECT_EQ(f->model.heroSkeleton->getSkin(), "H_S1");
            EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), "kiPink_00.png");
            // Brings the step to 1.31 s, past the reset at 1.2 s, so that it cannot fall into the
            // next form-up.
            run(0.7);
        }
        // A node still held keeps the data it was made from.
        EXPECT_EQ(first->modelName(), "PizeaF1");
        EXPECT_EQ(first->getParent(), nullptr);
        // "Pizea" itself changes only its skin.
        f->UpFormHero(3, realTime);
        EXPECT_EQ(f->hud.iconSprite->pictureName(), "iconPizea_H_S3.png");
        run(0.61);
        EXPECT_EQ(f->model.heroSkeleton->modelName(), "Pizea");
        EXPECT_EQ(f->model.heroSkeleton->getSkin(), "H_S3");
    }
}

TEST_F(Forms, FormUpWithoutItsRowOrBelowTheFormDoesNothing) {
    NhanVat* f = make("Zivir");
    std::vector<DataSkill> rows = f->getDataHeroSkill();
    // Five rows leave indices 0 to 4: form 1 has its row, while row 5 for form 2 does not exist.
    rows.resize(5);
    rows[4].Unlock = "No";
    f->setDataHeroSkill(rows);
    EXPECT_EQ(f->GetMaxFormHero(), 1);
    eng::SkeletonNode* model = f->model.heroSkeleton;
    f->UpFormHero(2, true);
    f->UpFormHero(0, true);
    f->UpFormHero(4, true);
    // Long enough to pass both 0.6 s and 1.2 s, so a change of look that was wrongly scheduled
    // would have shown by now.
    run(1.5);
    EXPECT_EQ(f->getheroForm(), 0);
    EXPECT_FLOAT_EQ(f->GetHeroPow(), 150);
    EXPECT_EQ(f->model.heroSkeleton.get(), model);
    EXPECT_EQ(f->hud.iconSprite->pictureName(), "iconZivir_H_S1.png");

    f->UpFormHero(1, true);
    run(1.3);
    EXPECT_EQ(f->getheroForm(), 1);
    const float atk = f->GetHeroPow();
    // Repeating the current form must not scale again: row 4 raises 150 to 165, and a second pass
    // would make it 181.5.
    f->UpFormHero(1, true);
    EXPECT_FLOAT_EQ(f->GetHeroPow(), atk);
}

}  // namespace
}  // namespace fighter_test

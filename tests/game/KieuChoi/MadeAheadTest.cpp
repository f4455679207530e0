// What the battle makes while it is built for the middle of the fight: a form-up and the form
// menu show the pictures as they were read at the build and the combo counter takes its fonts as
// they were then (art changed afterwards does not show), a wave of enemies made mid-fight is set
// up from the skill table as the battle read it, and what was made ahead is let go when the
// battle ends but kept for a battle started over.
#include <string>

#include "KieuChoi/HudLayout.h"
#include "engine/scene/Preloads.h"
#include "engine/scene/Scene.h"
#include "tests/game/KieuChoi/SkillsFixture.h"
#include "tests/support/TempAssetRoot.h"

namespace battle_test {
namespace {

// What Zivir's first form-up and the form menu show: the portrait, the ten frames of the basic
// ki glow and the form button's picture.
std::vector<std::string> firstFormPictures() {
    std::vector<std::string> pictures{"iconZivir_H_S2.png", "Trans1.png"};
    for (int i = 0; i <= 9; ++i) pictures.push_back(eng::format("kibasic_%02d.png", i));
    return pictures;
}

std::string font(int lineHeight) {
    return "common lineHeight=" + std::to_string(lineHeight) +
           " base=26 scaleW=256 scaleH=256 pages=1 packed=0\n"
           "char id=49 x=0 y=0 width=9 height=20 xoffset=0 yoffset=6 xadvance=10 page=0\n";
}

class MadeAheadTest : public SkillsTest {
  protected:
    SkillButtons& skills() { return b->skills; }
    // Every picture and font the test watches, at a size of its own.
    void writeArt(unsigned side) const {
        for (const std::string& picture : firstFormPictures())
            assets.write(picture, eng::test::pngHeader(side, side));
        assets.write(kComboFont, font(static_cast<int>(side)));
    }
    eng::test::TempAssetRoot assets;
};

TEST_F(MadeAheadTest, AFormUpShowsWhatWasReadWhenTheBattleWasBuilt) {
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir'");
    writeArt(40);
    openFight(ModeStorySolo);
    writeArt(90);
    setKi(hero(), 100);
    skills().TransClick();
    EXPECT_EQ(skills().lowTransButton->normalImage(), "Trans1.png");
    EXPECT_EQ(skills().lowTransButton->getContentSize(), eng::Size(40, 40));
    director()->advanceSeconds(0.2);
    skills().LowTransClick();
    EXPECT_EQ(hero()->hud.iconSprite->pictureName(), "iconZivir_H_S2.png");
    EXPECT_EQ(hero()->hud.iconSprite->getContentSize(), eng::Size(40, 40));
    // The look changes 0.6 s into the form-up, with the glow of the form.
    director()->advanceSeconds(0.7);
    for (const eng::Ref<eng::SpriteFrame>& frame : hero()->getkilucAnimate()->getFrames())
        EXPECT_EQ(frame->originalSize(), eng::Size(40, 40)) << frame->name();
    EXPECT_EQ(hero()->effects.kiGlowSprite->getContentSize(), eng::Size(40, 40));
}

TEST_F(MadeAheadTest, TheComboCounterTakesItsFontsAsTheyWereReadAtTheBuild) {
    writeArt(40);
    openFight(ModeStorySolo);
    writeArt(90);
    b->state.comboCount = 20;
    b->switching.CountComboEffect();
    EXPECT_EQ(b->switching.hitCountLabel->getBMFontFilePath(), kComboFont);
    EXPECT_EQ(b->switching.hitCountLabel->getContentSize().height, 40);
}

TEST_F(MadeAheadTest, AWaveMadeMidFightIsSetUpFromTheSkillTableTheBattleRead) {
    openFight(ModeSurvival);
    const std::string seeded = hero()->state().allSkills.at(0).SkillName;
    sql("UPDATE DataSkill SET SkillName = 'Renamed'");
    for (NhanVat* e : b->state.enemies) e->setheroActionState(StateDead);
    director()->advanceSeconds(3.2);
    ASSERT_EQ(b->state.roundNumber, 2);
    ASSERT_EQ(b->state.enemies.size(), 8u);
    for (NhanVat* e : b->state.enemies) EXPECT_EQ(e->state().allSkills.at(0).SkillName, seeded);
}

TEST_F(MadeAheadTest, WhatWasMadeAheadGoesWithTheBattleButStaysForOneStartedOver) {
    openFight(ModeSurvival);
    const size_t held = eng::Preloads::heldCount();
    EXPECT_GT(held, 0u);
    b->ReplayClick();
    director()->stepFrames(2);
    EXPECT_NE(battleOf(director()->runningScene()), b);
    EXPECT_EQ(eng::Preloads::heldCount(), held);

    director()->replaceScene(eng::Scene::create());
    director()->stepFrames(2);
    EXPECT_EQ(eng::Preloads::heldCount(), 0u);
    sql("UPDATE DataSkill SET SkillName = 'Renamed'");
    NhanVat* after = NhanVat::createNhanVat(DataHero{}, {0, 0}, true);
    EXPECT_EQ(after->state().allSkills.at(0).SkillName, "Renamed");
}

}  // namespace
}  // namespace battle_test

// Hero switching, forms and the combo counter: the two HUD blocks trading places and the fight
// given back a second later, the boss fights' tag change on the field, a switch to a hero whose
// partner is gone, the form-up's statistics, glow and portrait, the counter's look by count,
// and the form buttons' pictures.
#include "tests/game/KieuChoi/SkillsFixture.h"

namespace battle_test {
namespace {

// Checks HeroSwitch through its effects on fighters, HUD blocks and battle state. The pair of
// heroes is stored before a fight is opened, and most switches go through switchTo, which puts the
// battle into the state ChangeHeroes expects. From then on the director's clock decides what can
// be seen: blocks have settled by 0.32 s, and control returns about a second after the switch.
// Form-ups, the combo counter and the form pictures are tested by calling their methods directly,
// with the fighter's record or the combo state prepared first.
class SwitchingTest : public SkillsTest {
  protected:
    void SetUp() override {
        SkillsTest::SetUp();
        setPair("Zivir", "Kunks");
    }
    // What the switch button does before it hands over.
    void switchTo(int index, int handingOver) {
        // Both locks and the new index are set before ChangeHeroes, which takes only the index of
        // the hero handing over. With switchTo(1, 0) hero 1 is already the controlled one when the
        // call begins. The locks are released later by the switch itself, not by this helper.
        b->state.sceneLocked = true;
        b->state.battlePaused = true;
        b->state.heroIndex = index;
        b->switching.ChangeHeroes(handingOver);
    }
    NhanVat* heroAt(size_t i) const { return b->state.heroes.at(i); }
    // A HUD block stands at a slot's anchor with the slot's scale.
    void expectBlockAt(NhanVat* h, int slot, bool onScreen) {
        // The "Move" getters give the place on screen and the plain ones the place off screen; the
        // label below follows the same choice, so bar and label must travel together.
        const eng::Vec2 at =
            onScreen ? b->hud.GetLocalBarMove(slot, false) : b->hud.GetLocalBar(slot, false);
        EXPECT_EQ(h->hud.barPanelSprite->getPosition(), at) << h->GetHeroName();
        EXPECT_EQ(h->hud.hpLabel->getPosition(), onScreen ? b->hud.GetLocalLabelMove(slot, false)
                                                          : b->hud.GetLocalLabel(slot, false));
        // Slot 0 is the main block and nearly full size; the other slot is drawn smaller.
        if (slot == 0)
            expectScale(h->hud.barPanelSprite, 0.97f, 1);
        else
            expectScale(h->hud.barPanelSprite, 0.72f, 0.75f);
    }
};

TEST_F(SwitchingTest, TheBlocksTradePlacesInAFractionOfASecondAndTheFightComesBackASecondLater) {
    openFight(2);
    holdEnemies();
    ASSERT_EQ(b->state.heroes.size(), 2u);
    const eng::Vec2 first = heroAt(0)->getPosition(), second = heroAt(1)->getPosition();
    // Both fighters start in a busy state, so that the later reset and idle checks cannot pass by
    // accident.
    heroAt(1)->setheroActionState(StateKiBoots);
    enemy()->setheroActionState(StateAttack2);
    switchTo(1, 0);
    // The hero taking over is reset within the call, before the clock moves.
    EXPECT_EQ(heroAt(1)->getheroActionState(), StateReset);
    director()->advanceSeconds(0.32);
    expectBlockAt(heroAt(1), 0, true);
    expectBlockAt(heroAt(0), 1, true);
    // 0.92 s in all: the blocks have long settled, yet the fight must still be held. The next 0.1
    // s brings it to 1.02 s and past the release.
    director()->advanceSeconds(0.6);
    EXPECT_TRUE(b->state.sceneLocked && b->state.battlePaused);
    // Outside the boss fights both heroes keep their places.
    EXPECT_EQ(heroAt(0)->getPosition(), first);
    EXPECT_EQ(heroAt(1)->getPosition(), second);
    director()->advanceSeconds(0.1);
    EXPECT_FALSE(b->state.sceneLocked || b->state.battlePaused);
    // The controlled hero and the enemy stand idle (the partner thinks again at once).
    for (NhanVat* f : {heroAt(1), enemy()})
        EXPECT_EQ(f->getheroActionState(), StateIdle) << f->GetHeroName();
}

// The switch button's seven seconds run only while the fight runs: neither the switch itself
// nor a pause counts.
TEST_F(SwitchingTest, TheSwitchButtonComesBackAfterSevenSecondsOfFight) {
    openFight(2);
    holdEnemies();
    // The real button handler is used here, since the cooldown belongs to the click and not to
    // ChangeHeroes alone.
    b->switching.ChangeClick();
    ASSERT_EQ(b->state.heroIndex, 1);
    // Lets the switch finish, so that the seconds counted below start with the fight running
    // again.
    director()->advanceSeconds(1.05);
    ASSERT_FALSE(b->state.sceneLocked || b->state.battlePaused);
    director()->advanceSeconds(3);
    b->hud.PauseClick();  // the fight runs on for the 0.2 s the panel takes to open
    director()->advanceSeconds(10);
    // Guards the count: if the pause had not taken hold, the ten seconds above would have run the
    // cooldown out.
    ASSERT_TRUE(b->state.battlePaused);
    b->hud.ResumeClick();
    // Fight time so far is 3 + 0.2 + 3.6 = 6.8 s, plus a few hundredths left over from the switch,
    // so the button is still hidden. The 0.3 s that follow take it past seven.
    director()->advanceSeconds(3.6);
    EXPECT_FALSE(b->switching.changeButton->isVisible());
    director()->advanceSeconds(0.3);
    EXPECT_TRUE(b->switching.changeButton->isVisible() && b->switching.changeButton->isEnabled());
}

TEST_F(SwitchingTest, AHeroWhosePartnerIsGoneOnlyTakesTheMainSlotAgain) {
    openFight(2);
    heroAt(1)->SetHeroHp(0);
    // The same index is passed twice: the hero keeps control and nobody takes over from him. His
    // block goes to the main slot and the beaten partner's to the second.
    switchTo(0, 0);
    director()->advanceSeconds(0.32);
    expectBlockAt(heroAt(0), 0, true);
    expectBlockAt(heroAt(1), 1, true);
}

TEST_F(SwitchingTest, ABossFightTagsTheNewHeroInFromTheSideAwayFromTheBoss) {
    struct Case {
        const char* what;
        bool leaverAlive;
    };
    // Both cases tag hero 1 in against a boss on the right; only the leaving hero's HP differs,
    // and with it his way out.
    for (const Case c : {Case{"partner tags out", true}, Case{"beaten hero blinks out", false}}) {
        SCOPED_TRACE(c.what);
        openFight(9);
        NhanVat* leaving = heroAt(0);
        NhanVat* taking = heroAt(1);
        NhanVat* boss = enemy();
        // In a boss fight the waiting hero is not on the field, so the switch has to make him
        // visible.
        ASSERT_FALSE(taking->isVisible());
        const eng::Vec2 place = leaving->getPosition();
        // The entry side depends on where the boss stands, so the expected -1200 below holds only
        // while he is to the right.
        ASSERT_GT(boss->getPositionX(), place.x);
        // The HP must be zero before the switch, because the leaving hero's state is already
        // checked straight after it.
        if (!c.leaverAlive) leaving->SetHeroHp(0);
        boss->setheroActionState(StateAttack2);
        switchTo(1, 0);
        EXPECT_TRUE(taking->isVisible());
        EXPECT_EQ(taking->getHuongHero(), FaceRight);
        EXPECT_FLOAT_EQ(taking->getPositionX(), place.x - u(1200));
        // The boss has to be given the new hero's id as his target, and his attack is broken off
        // in the same call.
        EXPECT_EQ(boss->getIdEnemy(), taking->GetHeroId());
        EXPECT_EQ(boss->getheroActionState(), StateIdle);
        if (c.leaverAlive)
            EXPECT_EQ(leaving->getheroActionState(), StateStunned);
        else
            EXPECT_EQ(leaving->getheroActionState(), StateKnockedOut);
        director()->advanceSeconds(0.32);
        expectBlockAt(taking, 0, true);
        expectBlockAt(leaving, 1, false);  // the boss fights send it off screen
        director()->advanceSeconds(1.5);
        // The new hero runs in from 1200 units away and ends exactly where the leaving one stood,
        // 1.82 s after the switch.
        EXPECT_EQ(taking->getPosition(), place);
        if (!c.leaverAlive) {
            EXPECT_EQ(leaving->getOpacity(), 0);
            // Blinking out changes only the opacity; the beaten hero must stay knocked out and not
            // return to idle.
            EXPECT_EQ(leaving->getheroActionState(), StateKnockedOut);
        }
    }
}

TEST_F(SwitchingTest, ABossToTheLeftOrLevelSendsTheNewHeroInFromTheRight) {
    struct Case {
        float bossDx;
        int bossFacing;
        float entry;
        int facing;
    };
    // A boss to the left sends the hero in from the right, facing left. When both stand level the
    // position decides nothing, so the boss's facing does: the hero enters from the side the boss
    // looks toward.
    const Case cases[] = {{-300, FaceRight, 1200, FaceLeft},
                          {0, FaceRight, 1200, FaceLeft},
                          {0, FaceLeft, -1200, FaceRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bossDx << " " << c.bossFacing);
        openFight(9);
        const eng::Vec2 place = heroAt(0)->getPosition();
        // Place and facing are set before the switch, since the entry point is fixed during the
        // call.
        enemy()->setPositionX(place.x + u(c.bossDx));
        enemy()->setHuongHero(c.bossFacing);
        switchTo(1, 0);
        EXPECT_FLOAT_EQ(heroAt(1)->getPositionX(), place.x + u(c.entry));
        EXPECT_EQ(heroAt(1)->getHuongHero(), c.facing);
    }
}

TEST_F(SwitchingTest, AFormUpRaisesTheStatisticsCarriesTheHpOverAndChangesThePortrait) {
    openFight(1);
    NhanVat* h = hero();
    std::vector<DataSkill> rows = h->getDataHeroSkill();
    // Row 4 supplies form 1: its AtkAdd feeds the new statistics and its name becomes the title
    // shown.
    rows.at(4).AtkAdd = 120;
    rows.at(4).SkillName = "Super Hero";
    h->setDataHeroSkill(rows);
    DataHero record = h->getHero();
    record.Hp = 500;
    record.Def = 10;
    h->setHero(record);
    // The hero is wounded, 200 short of his 500, to show what happens to missing HP.
    h->SetHeroHp(300);
    b->switching.UpFormHeroes(h, 1);
    EXPECT_EQ(h->getheroForm(), 1);
    EXPECT_FLOAT_EQ(h->GetTotalHeroHp(), 1200);
    // The total grows by 700, from 500 to 1200, and the current HP by the same amount, from 300 to
    // 1000, so he is still 200 short. A form-up is no full heal.
    EXPECT_FLOAT_EQ(h->GetHeroHp(), 1000);
    // 12 is 120 percent of 10, in line with the row's AtkAdd of 120.
    EXPECT_FLOAT_EQ(h->GetHeroDef(), 12);
    EXPECT_EQ(h->effects.skillTitleLabel->getString(), "Super Hero");
    EXPECT_EQ(h->hud.iconSprite->pictureName(), "iconZivir_H_S2.png");
    EXPECT_FALSE(h->getIsKiPower());  // form 1 leaves the glow as it was
    b->switching.UpFormHeroes(h, 3);
    EXPECT_EQ(h->hud.iconSprite->pictureName(), "iconZivir_H_S3.png");
    EXPECT_TRUE(h->getIsKiPower());
}

TEST_F(SwitchingTest, AnEnemyFormUpIsHalfAgainAsStrongWithItsCryGlowAndPortrait) {
    struct Case {
        const char* name;
        int form;
        const char* portrait;
        bool glow;
    };
    // The portrait depends on name and form together, and forms may share one, as with Kunks at 1
    // and 2. The glow is absent at form 1 and present at 2 and 3.
    const Case cases[] = {
        {"Kunks", 1, "iconKunks_H_S2.png", false}, {"Kunks", 2, "iconKunks_H_S2.png", true},
        {"PizeaF1", 1, "iconPizeaF2.png", false},  {"PizeaF2", 2, "iconPizea_H_S1.png", true},
        {"ZellF2", 2, "iconZell.png", true},       {"MojoTenks", 3, "iconMojoChild.png", true},
    };
    // One battle serves all the cases because each adds an enemy of its own, so no form or glow
    // carries over.
    openFight(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.form);
        DataHero record;
        record.HeroName = c.name;
        record.Atk = 200;
        NhanVat* e = addFighter(b, true, eng::designPoint(300, -200));
        e->setHero(record);
        b->switching.UpFormHeroes(e, c.form);
        // 200 x 1.5 = 300, the same factor at each form tried here, unlike a hero's gain, which
        // comes from his skill row.
        EXPECT_FLOAT_EQ(e->GetHeroPow(), 300);
        EXPECT_EQ(e->effects.skillTitleLabel->getString(), "Aghhhhhhhh!");
        EXPECT_EQ(e->hud.iconSprite->pictureName(), c.portrait);
        EXPECT_EQ(e->getIsKiPower(), c.glow);
    }
}

TEST_F(SwitchingTest, TheCounterTakesItsFontPlaceAndScalesByTheCountReached) {
    struct Case {
        int n;
        const char* font;
        float x, y;
        float popX, popY, restX, restY;
        float hitsRestX, hitsRestY;
    };
    // The counts sit on both sides of the steps: red up to 6, yellow from 7 to 13, the combo font
    // from 14. At 21 the font stays, but the place shifts slightly and both labels rest larger.
    const Case cases[] = {
        {1, "fonts/URedFont.fnt", -420, 100, 1, 1.25f, 0.9f, 1.1f, 0.9f, 0.9f},
        {6, "fonts/URedFont.fnt", -420, 100, 1, 1.25f, 0.9f, 1.1f, 0.9f, 0.9f},
        {7, "fonts/UYellowFont.fnt", -425, 97, 1.15f, 1.35f, 1, 1.15f, 0.9f, 0.9f},
        {13, "fonts/UYellowFont.fnt", -425, 97, 1.15f, 1.35f, 1, 1.15f, 0.9f, 0.9f},
        {14, "fonts/UComboFont.fnt", -423, 97, 0.85f, 1.2f, 0.75f, 1, 0.9f, 0.9f},
        {21, "fonts/UComboFont.fnt", -424, 96, 1, 1.35f, 0.85f, 1.1f, 1, 1},
    };
    openFight(1);
    HeroSwitch& s = b->switching;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // A different font is put on first, so that the red one found below must have been set by
        // the call.
        s.hitsLabel->setBMFontFilePath("fonts/UComboFont.fnt");
        b->state.comboCount = c.n;
        b->state.comboTime = 1.5f;  // a blow keeps the window open
        s.CountComboEffect();
        EXPECT_EQ(s.hitCountLabel->getBMFontFilePath(), c.font);
        EXPECT_EQ(s.hitsLabel->getBMFontFilePath(), "fonts/URedFont.fnt");
        expectAt(s.hitCountLabel, c.x, c.y);
        // The number swells first and then settles: at 7 it reaches 1.15 by 1.35 after 0.06 s and
        // rests at 1 by 1.15 a tenth of a second later.
        director()->advanceSeconds(0.06);
        expectScale(s.hitCountLabel, c.popX, c.popY);
        EXPECT_EQ(s.hitCountLabel->getString(), std::to_string(c.n));
        EXPECT_EQ(s.hitCountLabel->getOpacity(), 255);
        director()->advanceSeconds(0.1);
        expectScale(s.hitCountLabel, c.restX, c.restY);
        expectScale(s.hitsLabel, c.hitsRestX, c.hitsRestY);
        EXPECT_FLOAT_EQ(s.hitComboBar->getPercentage(), 100);
        EXPECT_EQ(s.hitComboBar->getOpacity(), 255);
    }
}

TEST_F(SwitchingTest, FormButtonPicturesNameTheExactFormOrTheNextOneUp) {
    struct Case {
        int form;
        const char* exact;
        const char* next;
    };
    // The exact picture is numbered by the form but never below 1, and the next one by form + 1
    // but never above 3. Form 0 therefore gives Trans1 both ways, and form 3 gives Trans3 both
    // ways.
    const Case cases[] = {{0, "Trans1.png", "Trans1.png"},
                          {1, "Trans1.png", "Trans2.png"},
                          {2, "Trans2.png", "Trans3.png"},
                          {3, "Trans3.png", "Trans3.png"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(HeroSwitch::GetImageTrans(c.form, true), c.exact) << c.form;
        EXPECT_STREQ(HeroSwitch::GetImageTrans(c.form, false), c.next) << c.form;
    }
}

}  // namespace
}  // namespace battle_test

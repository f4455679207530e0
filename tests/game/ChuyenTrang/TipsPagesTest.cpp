// The three tips pages of the loading scene: what each shows and when, the skill buttons held
// back while the skill tutorial is pending, the hide that cuts the hands mid-slide, and the
// power bar that blinks until the page goes.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "tests/game/ChuyenTrang/LoadingFixture.h"

namespace {

using loading_test::LoadingTest;
using Nodes = std::initializer_list<eng::Node*>;

// Level 1 in a story battle with the tutorials done: k 3, 4 and 5 give the three pages.
constexpr int kControlDraw = 3;
constexpr int kDefenceDraw = 4;
constexpr int kComboDraw = 5;

// The x scale a node should have on screen for a design scale of k, to compare with getScaleX().
float designScaleX(float k) {
    return eng::designScale(k, k).x;
}

TEST_F(LoadingTest, ControlPageShowsTheSkillButtonsOnlyOnceTheSkillTutorialIsDone) {
    // With 0 the draw of 3 picks the control page; with 1 the pending tutorial forces it, so both
    // rounds reach the same page and differ only in the skill buttons.
    for (int useSkill : {0, 1}) {
        SCOPED_TRACE(useSkill);
        eng::testing::resetWorld();
        setMode(1);
        setTutorial(0, useSkill);
        ChuyenTrang* s = open(false, kControlDraw);
        ASSERT_NE(s->controlPad, nullptr);
        EXPECT_EQ(s->controlAttackLabel->getString(), "Tap Here To Hero Attack");
        EXPECT_EQ(s->controlHandA->getLocalZOrder(), 3);

        // The nodes exist from the start but are still fully transparent here; by 1.5 s their
        // fade-in must be complete.
        runTo(0.45);
        for (eng::Node* n :
             Nodes{s->controlPad, s->controlButtonF, s->controlMoveLabel, s->controlHandA})
            EXPECT_EQ(n->getOpacity(), 0);
        runTo(1.5);
        for (eng::Node* n : Nodes{s->controlPad, s->controlButtonF, s->controlButtonC,
                                  s->controlMoveLabel, s->controlRunLabel, s->controlAttackLabel})
            EXPECT_EQ(n->getOpacity(), 255) << n->getName();
        EXPECT_FLOAT_EQ(s->controlButtonF->getScaleX(), designScaleX(1));
        const bool skills = useSkill == 0;
        for (eng::Sprite* button : {s->controlButtonE, s->controlButtonS}) {
            EXPECT_EQ(button->getOpacity(), skills ? 255 : 0) << button->getName();
            // A button held back keeps a scale of 0 as well as an opacity of 0, so both are
            // checked.
            EXPECT_FLOAT_EQ(button->getScaleX(), skills ? designScaleX(1) : 0);
        }
        EXPECT_EQ(s->controlBootsKiLabel->getOpacity(), skills ? 255 : 0);
    }
}

TEST_F(LoadingTest, HidingTheControlPageStopsTheHandAndKnobMidSlide) {
    setMode(1);
    setTutorial(0, 0);
    ChuyenTrang* s = open(false, kControlDraw);
    const eng::Vec2 handBuilt = eng::designPoint(-347, -10);
    const eng::Vec2 knobBuilt = eng::designPoint(-367, 20);
    EXPECT_EQ(s->controlHandA->getPosition(), handBuilt);

    // The third slide runs from 3.75 s to 4.75 s; the hide comes at 4.5 s.
    runTo(4.6);
    // The hide falls 0.75 s into the one-second slide, so the hand must have stopped between 50
    // and 100 design units from where it was built. Positions are in screen units, hence designX
    // on the bounds.
    const eng::Vec2 handCut = s->controlHandA->getPosition();
    const eng::Vec2 knobCut = s->controlPadKnob->getPosition();
    EXPECT_GT(handCut.x, handBuilt.x + eng::designX(50));
    EXPECT_LT(handCut.x, handBuilt.x + eng::designX(100));
    EXPECT_GT(knobCut.x, knobBuilt.x + eng::designX(50));
    // At 5.2 s the slide would have ended, at 4.75 s. Unchanged positions therefore prove that the
    // movement was stopped and not just faded out of sight.
    runTo(5.2);
    EXPECT_EQ(s->controlHandA->getPosition(), handCut);
    EXPECT_EQ(s->controlPadKnob->getPosition(), knobCut);
    // Going through all children, and not a list of names, catches a page node that the hide
    // forgets. The three base nodes are left out because they do not belong to the page.
    for (eng::Node* n : s->getChildren()) {
        if (n != s->background && n != s->loadingLabel && n != s->tipLabel) {
            EXPECT_EQ(n->getOpacity(), 0) << n->getName();
        }
    }
}

TEST_F(LoadingTest, DefencePagePowerBarBlinksUntilThePageGoes) {
    // Level 3 keeps the hero under the veteran rule, so draw 4 gives the defence page, and the
    // name Kunks must turn up in the icon's picture.
    lastHeroAtLevel("Kunks", 3);
    setMode(1);
    setTutorial(0, 0);
    ChuyenTrang* s = open(false, kDefenceDraw);
    ASSERT_NE(s->defPowerBar, nullptr);
    EXPECT_EQ(s->defHeroIcon->pictureName(), "iconKunks_H_S1.png");
    EXPECT_EQ(s->defPowerBar->getSprite()->pictureName(), "img_barPower.png");
    EXPECT_FLOAT_EQ(s->defPowerBar->getPercentage(), 50);
    EXPECT_EQ(s->defPowerBar->getMidpoint(), eng::Vec2(0, 0));
    // The negative x scale mirrors the bar, so it faces the other way at its normal size.
    EXPECT_FLOAT_EQ(s->defHpBar->getScaleX(), -designScaleX(1));

    runTo(1.0);
    for (eng::Node* n : Nodes{s->defBarFrame, s->defHeroIcon, s->defDefenceButton, s->defKiLabel})
        EXPECT_EQ(n->getOpacity(), 255) << n->getName();
    // Starting from the opposite extremes lets the first sampled frame replace both values.
    int lowest = 255, highest = 0;
    // The limit is read on the director's clock, not from the scene's start as in runTo. Sampling
    // has to end before the page fades out, or the fade alone could supply the low reading that
    // should come from the blink.
    while (director()->now() < eng::toMicros(4.4)) {
        director()->stepFrame();
        lowest = std::min(lowest, s->defPowerBar->getOpacity());
        highest = std::max(highest, s->defPowerBar->getOpacity());
    }
    EXPECT_LT(lowest, 60);
    EXPECT_EQ(highest, 255);
    runTo(5.0);
    for (eng::Node* n : Nodes{s->defPowerBar, s->defHand, s->defBarFrame, s->defTapLabel})
        EXPECT_EQ(n->getOpacity(), 0) << n->getName();
    // A second look after the page has gone: a blink left running would bring the bar back into
    // view, which a single check could miss.
    runTo(5.4);
    EXPECT_EQ(s->defPowerBar->getOpacity(), 0);
}

TEST_F(LoadingTest, ComboPageListsFourCombosWithTheirButtonsAndLevels) {
    setMode(1);
    setTutorial(0, 0);
    ChuyenTrang* s = open(false, kComboDraw);
    const char* names[] = {"Combo 1", "Combo 2", "Combo 3", "Combo Spec"};
    const char* levels[] = {"Req: Need Hero Lv.1", "Req: Need Hero Lv.1", "Req: Need Hero Lv.15",
                            "Req: Need Hero Lv.25"};
    const float buttonsDy[] = {200, 100, 0, -100};
    for (int row = 0; row < ChuyenTrang::kComboRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(s->comboNameLabels[row]->getString(), names[row]);
        EXPECT_EQ(s->comboReqLabels[row]->getString(), levels[row]);
        EXPECT_EQ(s->comboReqLabels[row]->getBMFontFilePath(), "fonts/UWhiteFont.fnt");
        EXPECT_EQ(s->comboNameLabels[row]->getAnchorPoint(), eng::Vec2(0, 0.5f));
        // The rows hold 3, 4, 5 and 6 buttons: row 0 is F, F, C and row 3 is five F and a final C.
        const int count = row + 3;
        for (int i = 0; i < ChuyenTrang::kComboButtonsMax; ++i) {
            eng::Sprite* button = s->comboButtons[row][i];
            // Slots past the row's count must stay null. The assertion stops the test on a
            // mismatch, and the next line skips the empty slots before anything is read from them.
            ASSERT_EQ(button != nullptr, i < count) << i;
            if (!button) continue;
            const bool last = i == count - 1;
            EXPECT_EQ(button->pictureName(), last ? "C.png" : "F.png");
            EXPECT_FLOAT_EQ(button->getScaleX(), designScaleX(last ? 0.6f : 0.4f));
            // Buttons stand 100 design units apart from x = -60, so the sixth one of row 3 is at x
            // = 440, y = -100.
            EXPECT_EQ(button->getPosition(), eng::designPoint(-60 + 100 * i, buttonsDy[row]));
        }
    }
    // The last button of the longest row, found by its indexed node name; the opacity checks below
    // use the same button.
    EXPECT_NE(eng::testing::findNode("comboButtons[3][5]").node, nullptr);
    runTo(0.85);
    EXPECT_EQ(s->comboButtons[3][5]->getOpacity(), 255);
    EXPECT_EQ(s->comboNameLabels[0]->getOpacity(), 255);
    runTo(4.85);
    EXPECT_EQ(s->comboButtons[3][5]->getOpacity(), 0);
    EXPECT_EQ(s->comboReqLabels[2]->getOpacity(), 0);
}

}  // namespace

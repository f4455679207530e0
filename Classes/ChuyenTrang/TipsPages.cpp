// The three illustrated tips pages of the loading scene: the control page, the defence page and
// the combo page. Each is built once, transparent, then animated in and out.
#include <initializer_list>

#include "ChuyenTrang/ChuyenTrang.h"
#include "common/NodeRows.h"
#include "common/TipActions.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kComboFont = "fonts/UComboFont.fnt";
constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
// The %s takes heroData.HeroName, so a hero named "Zivir" gives "iconZivir_H_S1.png". A picture of
// that name has to exist for each hero who can be chosen.
constexpr const char* kHeroIconFormat = "icon%s_H_S1.png";

using C = ChuyenTrang;

// Every node of a page starts transparent; the page's show fades it in.
const NodeRow<ChuyenTrang> kControlRows[] = {
    {.slot = &C::controlPad,
     .name = "controlPad",
     .file = "GamePad.png",
     .at = {-367, 20},
     .scale = {0.8f, 0.8f},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlPadKnob,
     .name = "controlPadKnob",
     .file = "GamePadBt.png",
     .at = {-367, 20},
     .scale = {0.8f, 0.8f},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlButtonF,
     .name = "controlButtonF",
     .file = "F.png",
     .at = {520, -20},
     .scale = {0, 0},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlButtonE,
     .name = "controlButtonE",
     .file = "E.png",
     .at = {540, 160},
     .scale = {0, 0},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlButtonC,
     .name = "controlButtonC",
     .file = "C.png",
     .at = {340, -50},
     .scale = {0, 0},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlButtonS,
     .name = "controlButtonS",
     .file = "S.png",
     .at = {380, 110},
     .scale = {0, 0},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlHandA,
     .name = "controlHandA",
     .file = "HandTut.png",
     .at = {-347, -10},
     .scale = {1.4f, 1.4f},
     .z = 3,
     .opacity = 0},
    {.slot = &C::controlHandB,
     .name = "controlHandB",
     .file = "HandTut.png",
     .at = {540, -70},
     .scale = {1.4f, 1.4f},
     .z = 3,
     .opacity = 0},
    {.slot = &C::controlMoveLabel,
     .name = "controlMoveLabel",
     .file = kYellowFont,
     .text = "Tap,Hold And Move Button",
     .at = {-367, 175},
     .scale = {0.65f, 0.65f},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlRunLabel,
     .name = "controlRunLabel",
     .file = kYellowFont,
     .text = "And Move Far Away Cricle To Run.",
     .at = {-367, -135},
     .scale = {0.65f, 0.65f},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlBootsKiLabel,
     .name = "controlBootsKiLabel",
     .file = kComboFont,
     .text = "Boots Ki",
     .at = {535, 160},
     .scale = {0.55f, 0.55f},
     .z = 2,
     .opacity = 0},
    {.slot = &C::controlAttackLabel,
     .name = "controlAttackLabel",
     .file = kYellowFont,
     .text = "Tap Here To Hero Attack",
     .at = {450, -140},
     .scale = {0.65f, 0.65f},
     .z = 2,
     .opacity = 0},
};

// The hero icon is made apart, named by the hero.
const NodeRow<ChuyenTrang> kDefenceRows[] = {
    {.slot = &C::defBarFrame,
     .name = "defBarFrame",
     .file = "img_bgBar.png",
     .at = {-313, 170},
     .scale = {0.97f, 1},
     .z = 1,
     .opacity = 0},
    {.slot = &C::defHpBar,
     .name = "defHpBar",
     .file = "img_barHp.png",
     .at = {-300, 190},
     .scale = {-1, 1},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defSmallBar,
     .name = "defSmallBar",
     .file = "img_barSmall.png",
     .at = {-310, 138},
     .scale = {1, 1},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defComboEmpty,
     .name = "defComboEmpty",
     .file = "img_Cempty.png",
     .at = {-600, 158},
     .scale = {1, 1},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defComboFull,
     .name = "defComboFull",
     .file = "img_comboFull.png",
     .at = {-600, 158},
     .scale = {1, 1},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defIconFrame,
     .name = "defIconFrame",
     .file = "img_icon.png",
     .at = {-530, 160},
     .scale = {1.1f, 1.1f},
     .z = 3,
     .opacity = 0},
    {.slot = &C::defButtonF,
     .name = "defButtonF",
     .file = "F.png",
     .at = {520, -20},
     .scale = {0, 0},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defDefenceButton,
     .name = "defDefenceButton",
     .file = "DefBt.png",
     .at = {380, 110},
     .scale = {0, 0},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defHand,
     .name = "defHand",
     .file = "HandTut.png",
     .at = {410, 80},
     .scale = {1.4f, 1.4f},
     .z = 3,
     .opacity = 0},
    {.slot = &C::defKiLabel,
     .name = "defKiLabel",
     .file = kYellowFont,
     .text = "Use 50% Ki Bar To Defence Enemy Skills",
     .at = {-300, 20},
     .scale = {0.65f, 0.65f},
     .z = 2,
     .opacity = 0},
    {.slot = &C::defTapLabel,
     .name = "defTapLabel",
     .file = kYellowFont,
     .text = "Tap To Defence Skills",
     .at = {420, 200},
     .scale = {0.65f, 0.65f},
     .z = 2,
     .opacity = 0},
};
// Kept out of kDefenceRows so that createTipsDefSkill can build it after the hero icon. It shares
// its place with defSmallBar but has z 3 against 2, so it is drawn on top, and its 50 percent
// matches the half bar named in defKiLabel.
const NodeRow<ChuyenTrang> kDefencePowerBar[] = {
    {.slot = &C::defPowerBar,
     .name = "defPowerBar",
     .file = "img_barPower.png",
     .at = {-310, 138},
     .z = 3,
     .opacity = 0,
     .percent = 50},
};

// One line of the combo page. The three heights are design offsets: in each row below, the name
// stands 20 above the buttons and the requirement 20 beneath them.
struct ComboRow {
    const char* name;
    const char* requirement;
    float nameDy, requirementDy, buttonsDy;
};
// The index is the row number that createTipsCombo also uses to work out the button count, so
// reordering the entries would pair a name with another combo's buttons. Rows are 100 apart: the
// button lines stand at 200, 100, 0 and -100.
const ComboRow kComboRowSpecs[ChuyenTrang::kComboRows] = {
    {"Combo 1", "Req: Need Hero Lv.1", 220, 180, 200},
    {"Combo 2", "Req: Need Hero Lv.1", 120, 80, 100},
    {"Combo 3", "Req: Need Hero Lv.15", 20, -20, 0},
    {"Combo Spec", "Req: Need Hero Lv.25", -80, -120, -100},
};
constexpr float kComboTextDx = -517;
constexpr float kComboButtonsDx = -60;
// Distance between neighbouring buttons of a row. The longest row has six, so its last one stands
// at -60 + 100 * 5 = 440.
constexpr float kComboButtonStep = 100;

// The hands over the buttons blink so many times before they stay.
constexpr int kHandBlinks = 6;

// A button growing from nothing while it fades in.
eng::Action* popIn() {
    // The button rows are built with scale 0, so the growth needs an explicit target. It goes
    // through designScale because scaleTo is given the final scale and not a design value.
    const eng::Vec2 full = eng::designScale(1, 1);
    return eng::sequence(eng::delay(0.2),
                         eng::spawn(eng::scaleTo(0.2, full.x, full.y), eng::fadeIn(0.2)));
}

eng::Action* fadeInLate() {
    return eng::sequence(eng::delay(0.2), eng::fadeIn(0.2));
}

// Running actions are stopped first, because an endless one such as the power bar's blink would go
// on changing the opacity against the fade-out. Position and scale stay as the stopped actions
// left them.
void fadeAway(eng::Node* node, double seconds) {
    node->stopAllActions();
    node->runAction(eng::fadeOut(seconds));
}
}  // namespace

// Has to run before showTipsControl, which uses the node pointers filled here without checking
// them.
void ChuyenTrang::createTipsControl() {
    buildNodeRows<ChuyenTrang>(*this, kControlRows);
}

// The skill buttons and their label stay hidden while the skill tutorial is pending.
void ChuyenTrang::showTipsControl(bool show) {
    // Hiding walks the same table that built the page, so a new row is faded out without further
    // work. Showing names its nodes one by one, so a new row must also be added there or it stays
    // transparent.
    if (!show) {
        for (const NodeRow<ChuyenTrang>& row : kControlRows) fadeAway(nodeOf(*this, row), 0.4);
        return;
    }
    // The left hand and the knob get no separate fade here although both are built with opacity 0;
    // their appearance is left entirely to these two slide actions.
    controlHandA->runAction(pointerSlide(controlHandA));
    controlPadKnob->runAction(knobSlide(controlPadKnob));
    controlPad->runAction(fadeInLate());
    controlButtonF->runAction(popIn());
    controlButtonC->runAction(popIn());
    // With any other value these three nodes get no action and keep opacity 0. The hide branch
    // still fades them, which changes nothing visible.
    if (tutUseSkill == 0) {
        controlButtonE->runAction(popIn());
        controlButtonS->runAction(popIn());
        controlBootsKiLabel->runAction(eng::fadeIn(0.2));
    }
    for (eng::Label* label : {controlMoveLabel, controlRunLabel, controlAttackLabel})
        label->runAction(eng::fadeIn(0.2));
    controlHandB->runAction(handBlink(kHandBlinks));
}

// The icon shows the hero last chosen; with no matching row that is the default hero.
void ChuyenTrang::createTipsDefSkill() {
    // The order is frame, icon, power bar. The icon has the same place and scale as defIconFrame
    // but z 4 against 3, so it lies over the frame.
    buildNodeRows<ChuyenTrang>(*this, kDefenceRows);
    // heroData must be filled before this page is built: the name is read once here, and a hero
    // chosen later does not change the picture.
    const std::string icon = eng::format(kHeroIconFormat, heroData.HeroName.c_str());
    defHeroIcon = addPicture("defHeroIcon", icon.c_str(), -530, 160, 1.1f, 1.1f, 4);
    buildNodeRows<ChuyenTrang>(*this, kDefencePowerBar);
}

void ChuyenTrang::showTipsDefSkill(bool show) {
    if (!show) {
        using Nodes = std::initializer_list<eng::Node*>;
        // The list type is spelled out because the nodes have different classes; a plain braced
        // list of mixed pointer types could not be deduced in a range-based for.
        for (eng::Node* node : Nodes{defHpBar, defPowerBar, defComboEmpty, defComboFull})
            fadeAway(node, 0.3);
        // The bars leave before the rest of the page: this one in 0.2 seconds, the four above in
        // 0.3, and the remaining nodes in 0.4.
        fadeAway(defSmallBar, 0.2);
        for (eng::Node* node : Nodes{defBarFrame, defIconFrame, defHeroIcon, defButtonF,
                                     defDefenceButton, defKiLabel, defTapLabel, defHand})
            fadeAway(node, 0.4);
        return;
    }
    defButtonF->runAction(popIn());
    defDefenceButton->runAction(popIn());
    defKiLabel->runAction(eng::fadeIn(0.2));
    defTapLabel->runAction(eng::fadeIn(0.2));
    defHand->runAction(handBlink(kHandBlinks));
    for (eng::Sprite* bar : {defBarFrame, defIconFrame, defHeroIcon, defHpBar, defSmallBar,
                             defComboEmpty, defComboFull})
        bar->runAction(fadeInLate());
    // After the common late fade-in the bar blinks in rounds of 0.2 + 0.2 + 0.1 = 0.5 seconds, two
    // a second. The loop has no end of its own; it runs until fadeAway stops the node's actions,
    // which is why this bar is not in the list above.
    defPowerBar->runAction(eng::sequence(
        fadeInLate(),
        eng::repeatForever(eng::sequence(eng::fadeIn(0.2), eng::delay(0.2), eng::fadeOut(0.1)))));
}

// Row r: its name, its hero-level requirement, then r + 2 F buttons and a C button.
void ChuyenTrang::createTipsCombo() {
    for (int row = 0; row < kComboRows; ++row) {
        const ComboRow& spec = kComboRowSpecs[row];
        // The formatted name is a temporary string. Its c_str() stays valid until the whole call
        // has returned, so the pointer may be passed on like this but must not be stored in a
        // variable first.
        comboNameLabels[row] = addLabel(eng::format("comboNameLabels[%d]", row).c_str(), kComboFont,
                                        spec.name, kComboTextDx, spec.nameDy, 0.65f, 0.65f, 2);
        comboReqLabels[row] =
            addLabel(eng::format("comboReqLabels[%d]", row).c_str(), kWhiteFont, spec.requirement,
                     kComboTextDx, spec.requirementDy, 0.65f, 0.65f, 2);
        // Row 0 gets 3 buttons (F F C) and row 3 gets 6 (F F F F F C), so each row of comboButtons
        // must have room for at least kComboRows + 2 entries.
        const int buttons = row + 3;
        for (int i = 0; i < buttons; ++i) {
            // The closing button of a combo is the C, drawn larger at 0.6 against 0.4 for the F
            // buttons before it.
            const bool last = i == buttons - 1;
            const float scale = last ? 0.6f : 0.4f;
            comboButtons[row][i] = addPicture(
                eng::format("comboButtons[%d][%d]", row, i).c_str(), last ? "C.png" : "F.png",
                kComboButtonsDx + kComboButtonStep * i, spec.buttonsDy, scale, scale, 2);
        }
    }
}

void ChuyenTrang::showTipsCombo(bool show) {
    auto fade = [show](eng::Node* node) {
        // The loop below walks the full width of comboButtons, but the shorter combos fill only
        // the first entries of their row. The check skips the rest, which relies on unfilled
        // entries being null.
        if (node) node->runAction(show ? eng::fadeIn(0.3) : eng::fadeOut(0.3));
    };
    for (int row = 0; row < kComboRows; ++row) {
        fade(comboNameLabels[row]);
        fade(comboReqLabels[row]);
        // These nodes only ever get single fades of 0.3 seconds here, so unlike the other two
        // pages there is no endless action to stop before hiding.
        for (eng::Sprite* button : comboButtons[row]) fade(button);
    }
}

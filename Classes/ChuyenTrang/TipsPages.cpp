// The three illustrated tips pages of the loading scene: the control page, the defence page and
// the combo page. Each is built once, transparent, then animated in and out.
#include <initializer_list>

#include "ChuyenTrang/ChuyenTrang.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kComboFont = "fonts/UComboFont.fnt";
constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
constexpr const char* kHeroIconFormat = "icon%s_H_S1.png";

struct PictureSpec {
    eng::Sprite* ChuyenTrang::*member;
    const char* name;
    const char* file;
    float dx, dy, sx, sy;
    int z;
};
struct LabelSpec {
    eng::Label* ChuyenTrang::*member;
    const char* name;
    const char* font;
    const char* text;
    float dx, dy, sx, sy;
    int z;
};

const PictureSpec kControlPictures[] = {
    {&ChuyenTrang::controlPad, "controlPad", "GamePad.png", -367, 20, 0.8f, 0.8f, 2},
    {&ChuyenTrang::controlPadKnob, "controlPadKnob", "GamePadBt.png", -367, 20, 0.8f, 0.8f, 2},
    {&ChuyenTrang::controlButtonF, "controlButtonF", "F.png", 520, -20, 0, 0, 2},
    {&ChuyenTrang::controlButtonE, "controlButtonE", "E.png", 540, 160, 0, 0, 2},
    {&ChuyenTrang::controlButtonC, "controlButtonC", "C.png", 340, -50, 0, 0, 2},
    {&ChuyenTrang::controlButtonS, "controlButtonS", "S.png", 380, 110, 0, 0, 2},
    {&ChuyenTrang::controlHandA, "controlHandA", "HandTut.png", -347, -10, 1.4f, 1.4f, 3},
    {&ChuyenTrang::controlHandB, "controlHandB", "HandTut.png", 540, -70, 1.4f, 1.4f, 3},
};
const LabelSpec kControlLabels[] = {
    {&ChuyenTrang::controlMoveLabel, "controlMoveLabel", kYellowFont, "Tap,Hold And Move Button",
     -367, 175, 0.65f, 0.65f, 2},
    {&ChuyenTrang::controlRunLabel, "controlRunLabel", kYellowFont,
     "And Move Far Away Cricle To Run.", -367, -135, 0.65f, 0.65f, 2},
    {&ChuyenTrang::controlBootsKiLabel, "controlBootsKiLabel", kComboFont, "Boots Ki", 535, 160,
     0.55f, 0.55f, 2},
    {&ChuyenTrang::controlAttackLabel, "controlAttackLabel", kYellowFont, "Tap Here To Hero Attack",
     450, -140, 0.65f, 0.65f, 2},
};

// The hero icon and the power bar are made apart: one is named by the hero, the other is a bar.
const PictureSpec kDefencePictures[] = {
    {&ChuyenTrang::defBarFrame, "defBarFrame", "img_bgBar.png", -313, 170, 0.97f, 1, 1},
    {&ChuyenTrang::defHpBar, "defHpBar", "img_barHp.png", -300, 190, -1, 1, 2},
    {&ChuyenTrang::defSmallBar, "defSmallBar", "img_barSmall.png", -310, 138, 1, 1, 2},
    {&ChuyenTrang::defComboEmpty, "defComboEmpty", "img_Cempty.png", -600, 158, 1, 1, 2},
    {&ChuyenTrang::defComboFull, "defComboFull", "img_comboFull.png", -600, 158, 1, 1, 2},
    {&ChuyenTrang::defIconFrame, "defIconFrame", "img_icon.png", -530, 160, 1.1f, 1.1f, 3},
    {&ChuyenTrang::defButtonF, "defButtonF", "F.png", 520, -20, 0, 0, 2},
    {&ChuyenTrang::defDefenceButton, "defDefenceButton", "DefBt.png", 380, 110, 0, 0, 2},
    {&ChuyenTrang::defHand, "defHand", "HandTut.png", 410, 80, 1.4f, 1.4f, 3},
};
const LabelSpec kDefenceLabels[] = {
    {&ChuyenTrang::defKiLabel, "defKiLabel", kYellowFont, "Use 50% Ki Bar To Defence Enemy Skills",
     -300, 20, 0.65f, 0.65f, 2},
    {&ChuyenTrang::defTapLabel, "defTapLabel", kYellowFont, "Tap To Defence Skills", 420, 200,
     0.65f, 0.65f, 2},
};

struct ComboRow {
    const char* name;
    const char* requirement;
    float nameDy, requirementDy, buttonsDy;
};
const ComboRow kComboRowSpecs[ChuyenTrang::kComboRows] = {
    {"Combo 1", "Req: Need Hero Lv.1", 220, 180, 200},
    {"Combo 2", "Req: Need Hero Lv.1", 120, 80, 100},
    {"Combo 3", "Req: Need Hero Lv.15", 20, -20, 0},
    {"Combo Spec", "Req: Need Hero Lv.25", -80, -120, -100},
};
constexpr float kComboTextDx = -517;
constexpr float kComboButtonsDx = -60;
constexpr float kComboButtonStep = 100;

constexpr float kSlideDistance = 100;

// A move over 1 s to 100 right of where the node is now.
eng::Action* slideRight(eng::Node* node) {
    return eng::moveTo(1, node->getPosition() + eng::Vec2(eng::designX(kSlideDistance), 0));
}

// An instant move 100 left of wherever the node is then.
eng::Action* jumpBack(eng::Node* node) {
    return eng::call([node] {
        node->setPosition(node->getPosition() - eng::Vec2(eng::designX(kSlideDistance), 0));
    });
}

// The hand that shows the pad: two quick blinks, four slides, then it stays.
eng::Action* pointerSlide(eng::Node* hand) {
    return eng::sequence(eng::fadeIn(0.2), eng::fadeOut(0.1), eng::fadeIn(0.2), eng::fadeOut(0.1),
                         eng::repeat(eng::sequence(eng::fadeIn(0.15), slideRight(hand),
                                                   eng::fadeOut(0.1), jumpBack(hand)),
                                     4),
                         eng::fadeIn(0.2));
}

// The pad's knob, moving with the hand.
eng::Action* knobSlide(eng::Node* knob) {
    return eng::sequence(eng::delay(0.35), eng::fadeIn(0.15), eng::delay(0.2),
                         eng::repeat(eng::sequence(slideRight(knob), eng::fadeOut(0.1),
                                                   jumpBack(knob), eng::fadeIn(0.15)),
                                     4));
}

// The hand over a button: six blinks, then it stays.
eng::Action* handBlink() {
    return eng::sequence(
        eng::repeat(eng::sequence(eng::fadeIn(0.2), eng::delay(0.5), eng::fadeOut(0.2)), 6),
        eng::fadeIn(0.2));
}

// A button growing from nothing while it fades in.
eng::Action* popIn() {
    const eng::Vec2 full = eng::designScale(1, 1);
    return eng::sequence(eng::delay(0.2),
                         eng::spawn(eng::scaleTo(0.2, full.x, full.y), eng::fadeIn(0.2)));
}

eng::Action* fadeInLate() {
    return eng::sequence(eng::delay(0.2), eng::fadeIn(0.2));
}

void fadeAway(eng::Node* node, double seconds) {
    node->stopAllActions();
    node->runAction(eng::fadeOut(seconds));
}
}  // namespace

void ChuyenTrang::createTipsControl() {
    for (const PictureSpec& p : kControlPictures)
        this->*p.member = addPicture(p.name, p.file, p.dx, p.dy, p.sx, p.sy, p.z);
    for (const LabelSpec& l : kControlLabels)
        this->*l.member = addLabel(l.name, l.font, l.text, l.dx, l.dy, l.sx, l.sy, l.z);
}

// The skill buttons and their label stay hidden while the skill tutorial is pending.
void ChuyenTrang::showTipsControl(bool show) {
    if (!show) {
        for (const PictureSpec& p : kControlPictures) fadeAway(this->*p.member, 0.4);
        for (const LabelSpec& l : kControlLabels) fadeAway(this->*l.member, 0.4);
        return;
    }
    controlHandA->runAction(pointerSlide(controlHandA));
    controlPadKnob->runAction(knobSlide(controlPadKnob));
    controlPad->runAction(fadeInLate());
    controlButtonF->runAction(popIn());
    controlButtonC->runAction(popIn());
    if (tutUseSkill == 0) {
        controlButtonE->runAction(popIn());
        controlButtonS->runAction(popIn());
        controlBootsKiLabel->runAction(eng::fadeIn(0.2));
    }
    for (eng::Label* label : {controlMoveLabel, controlRunLabel, controlAttackLabel})
        label->runAction(eng::fadeIn(0.2));
    controlHandB->runAction(handBlink());
}

// The icon shows the hero last chosen; with no matching row that is the default hero.
void ChuyenTrang::createTipsDefSkill() {
    for (const PictureSpec& p : kDefencePictures)
        this->*p.member = addPicture(p.name, p.file, p.dx, p.dy, p.sx, p.sy, p.z);
    for (const LabelSpec& l : kDefenceLabels)
        this->*l.member = addLabel(l.name, l.font, l.text, l.dx, l.dy, l.sx, l.sy, l.z);
    const std::string icon = eng::format(kHeroIconFormat, heroData.HeroName.c_str());
    defHeroIcon = addPicture("defHeroIcon", icon.c_str(), -530, 160, 1.1f, 1.1f, 4);

    defPowerBar = eng::ProgressBar::create(eng::Sprite::create("img_barPower.png"));
    defPowerBar->setName("defPowerBar");
    defPowerBar->setType(eng::ProgressBar::Type::Bar);
    defPowerBar->setMidpoint({0, 0});
    defPowerBar->setPercentage(50);
    defPowerBar->setPosition(eng::designPoint(-310, 138));
    const eng::Vec2 scale = eng::designScale(1, 1);
    defPowerBar->setScale(scale.x, scale.y);
    defPowerBar->setOpacity(0);
    addChild(defPowerBar, 3);
}

void ChuyenTrang::showTipsDefSkill(bool show) {
    if (!show) {
        using Nodes = std::initializer_list<eng::Node*>;
        for (eng::Node* node : Nodes{defHpBar, defPowerBar, defComboEmpty, defComboFull})
            fadeAway(node, 0.3);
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
    defHand->runAction(handBlink());
    for (eng::Sprite* bar : {defBarFrame, defIconFrame, defHeroIcon, defHpBar, defSmallBar,
                             defComboEmpty, defComboFull})
        bar->runAction(fadeInLate());
    defPowerBar->runAction(eng::sequence(
        fadeInLate(),
        eng::repeatForever(eng::sequence(eng::fadeIn(0.2), eng::delay(0.2), eng::fadeOut(0.1)))));
}

// Row r: its name, its hero-level requirement, then r + 2 F buttons and a C button.
void ChuyenTrang::createTipsCombo() {
    for (int row = 0; row < kComboRows; ++row) {
        const ComboRow& spec = kComboRowSpecs[row];
        comboNameLabels[row] =
            addLabel(eng::format("comboNameLabels[%d]", row).c_str(), kComboFont, spec.name,
                     kComboTextDx, spec.nameDy, 0.65f, 0.65f, 2, false);
        comboReqLabels[row] =
            addLabel(eng::format("comboReqLabels[%d]", row).c_str(), kWhiteFont, spec.requirement,
                     kComboTextDx, spec.requirementDy, 0.65f, 0.65f, 2, false);
        const int buttons = row + 3;
        for (int i = 0; i < buttons; ++i) {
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
        if (node) node->runAction(show ? eng::fadeIn(0.3) : eng::fadeOut(0.3));
    };
    for (int row = 0; row < kComboRows; ++row) {
        fade(comboNameLabels[row]);
        fade(comboReqLabels[row]);
        for (eng::Sprite* button : comboButtons[row]) fade(button);
    }
}

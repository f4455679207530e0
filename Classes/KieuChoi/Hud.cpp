// The battle's HUD, built once when the layer is built: the skill backdrop behind the fighters,
// the banners, the pause menu, the menu of battle buttons, then every control, counter and label
// from the table below. Other concerns of the battle only show, move, fill and animate them.
#include "KieuChoi/KieuChoi.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr int kHudZ = 9999;
// The pad's knob and the "1P" tag sit just under the rest of the HUD.
constexpr int kUnderHudZ = 9998;
constexpr int kFullTimer = 99;

constexpr float kBandY = -230;
constexpr float kBandOffsetX = 667;
constexpr float kBandPairGap = 1333.5f;
constexpr float kGlowY = -200;
constexpr float kGlowGap = 1334;
constexpr float kArrowFromRight = 90;

constexpr double kBlinkIn = 0.25;
constexpr double kBlinkOut = 0.15;

constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kComboFont = "fonts/UComboFont.fnt";
constexpr const char* kPinkFont = "fonts/UPinkFont.fnt";

// Which modes build a row.
bool timedModes(const KieuChoi& b) {
    return b.traits().timed;
}
bool survivalOnly(const KieuChoi& b) {
    return b.traits().survival();
}
bool arenaOnly(const KieuChoi& b) {
    return b.traits().arena();
}
bool duoModes(const KieuChoi& b) {
    return b.traits().duo();
}
bool switchModes(const KieuChoi& b) {
    return b.traits().twoHeroes();
}

using K = KieuChoi;
constexpr eng::Menu* KieuChoi::*kMenu = &KieuChoi::buttonMenu;

// The table keeps its own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<KieuChoi> kHudRows[] = {
    {.slot = &K::padBase, .name = "padBase", .file = "GamePad.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kHudZ, .opacity = 150},
    {.slot = &K::padKnob, .name = "padKnob", .file = "GamePadBt.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kUnderHudZ, .opacity = 150},
    {.slot = &K::attackButton, .name = "attackButton", .file = "F.png", .at = {550, -260},
     .scale = {0, 0}, .parent = kMenu, .z = 0, .opacityFrom = &K::buttonOpacity},
    {.slot = &K::specialComboButton, .name = "specialComboButton", .file = "C.png",
     .at = {370, -290}, .parent = kMenu, .z = 0, .visible = false, .opacity = 0},
    {.slot = &K::combo1Button, .name = "combo1Button", .file = "Combo1Bt.png", .at = {370, -290},
     .parent = kMenu, .z = 0, .visible = false, .opacity = 0},
    {.slot = &K::combo2Button, .name = "combo2Button", .file = "Combo2Bt.png", .at = {370, -290},
     .parent = kMenu, .z = 0, .visible = false, .opacity = 0},
    {.slot = &K::combo3Button, .name = "combo3Button", .file = "Combo3Bt.png", .at = {370, -290},
     .parent = kMenu, .z = 0, .visible = false, .opacity = 0},
    {.slot = &K::powerSprite, .name = "powerSprite", .file = "E.png", .at = {570, -80},
     .scale = {0, 0}, .z = kHudZ, .visible = false, .opacityFrom = &K::buttonOpacity},
    {.slot = &K::coolDownSprite, .name = "coolDownSprite", .file = "CoolDownBt.png",
     .at = {570, -80}, .scale = {0.9f, 0.9f}, .z = kHudZ, .opacity = 0},
    {.slot = &K::highTransButton, .name = "highTransButton", .file = "Trans3.png",
     .at = {570, -80}, .parent = kMenu, .z = 0, .visible = false, .opacity = 0},
    {.slot = &K::lowTransButton, .name = "lowTransButton", .file = "Trans1.png", .at = {570, -80},
     .parent = kMenu, .z = 0, .visible = false, .opacity = 0},
    {.slot = &K::defendSprite, .name = "defendSprite", .file = "DefBt.png", .at = {-580, 40},
     .scale = {0, 0}, .z = kHudZ, .visible = false, .opacityFrom = &K::buttonOpacity},
    {.slot = &K::skillButton, .name = "skillButton", .file = "S.png", .at = {410, -130},
     .parent = kMenu, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &K::skillCButton, .name = "skillCButton", .file = "Spec3.png", .at = {410, -130},
     .parent = kMenu, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &K::skillBButton, .name = "skillBButton", .file = "Spec2.png", .at = {410, -130},
     .parent = kMenu, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &K::skillAButton, .name = "skillAButton", .file = "Spec1.png", .at = {410, -130},
     .parent = kMenu, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &K::skillBCoolBar, .name = "skillBCoolBar", .file = "Spec2Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &K::skillCCoolBar, .name = "skillCCoolBar", .file = "Spec3Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &K::resumeButton, .name = "resumeButton", .file = "PauseBt.png", .at = {-100, -10},
     .parent = kMenu, .z = 0, .visible = false},
    {.slot = &K::homeButton, .name = "homeButton", .file = "HomeBt.png", .at = {100, -10},
     .parent = kMenu, .z = 0, .visible = false},
    {.slot = &K::pauseButton, .name = "pauseButton", .file = "PauseBt.png", .at = {0, 300},
     .parent = kMenu, .z = 0, .visible = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-450, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-380, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-310, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-240, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-170, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "C.png", .at = {-100, 190},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &K::timerLabel, .name = "timerLabel", .file = kRedFont, .at = {0, 200},
     .scale = {2.3f, 2.0f}, .z = kHudZ, .opacity = 0, .when = timedModes},
    {.slot = &K::roundBanner, .name = "roundBanner", .file = "BgRound.png", .at = {0, 0},
     .scale = {1, 0}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &K::roundLabel, .name = "roundLabel", .file = kYellowFont, .text = "Round 1",
     .at = {0, 0}, .scale = {20, 20}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &K::expTitleLabel, .name = "expTitleLabel", .file = kComboFont, .text = "Exp Score",
     .at = {500, 330}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false, .opacity = 0,
     .when = survivalOnly},
    {.slot = &K::expScoreLabel, .name = "expScoreLabel", .file = kPinkFont, .text = "0",
     .at = {500, 260}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &K::enemyTitleLabel, .name = "enemyTitleLabel", .file = kComboFont, .text = "Enemy",
     .at = {230, 330}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false, .opacity = 0,
     .when = survivalOnly},
    {.slot = &K::enemyCountLabel, .name = "enemyCountLabel", .file = kRedFont, .text = "0",
     .at = {230, 260}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &K::arenaHonorLabel, .name = "arenaHonorLabel", .file = kYellowFont, .text = "100",
     .at = {550, 113}, .z = kHudZ, .opacity = 0, .anchor = {1, 0.5f}, .when = arenaOnly},
    {.slot = &K::arenaHonorIcon, .name = "arenaHonorIcon", .file = "icon_honor.png",
     .at = {580, 115}, .scale = {1.1f, 1.1f}, .z = kHudZ, .opacity = 0, .when = arenaOnly},
    {.slot = &K::changeButton, .name = "changeButton", .file = "ChangeBt.png", .at = {570, 300},
     .parent = kMenu, .z = 0, .visible = false, .when = switchModes},
    {.slot = &K::playerOneLabel, .name = "playerOneLabel", .file = kComboFont, .text = "1P",
     .at = {0, 0}, .scale = {0.6f, 0.65f}, .z = kUnderHudZ, .visible = false,
     .when = duoModes},
    {.slot = &K::skillNameBar, .name = "skillNameBar", .file = "BgSkill.png", .at = {0, 150},
     .z = kHudZ, .opacity = 0},
    {.slot = &K::comboTitleLabel, .name = "comboTitleLabel", .file = kComboFont, .text = "COMBO",
     .at = {0, -90}, .scale = {20, 20}, .z = kHudZ, .opacity = 0},
    {.slot = &K::hitComboBar, .name = "hitComboBar", .file = "BgHitCombo.png", .at = {-400, 87},
     .scale = {1.05f, 1}, .z = kHudZ, .opacity = 0},
    {.slot = &K::hitCountLabel, .name = "hitCountLabel", .file = kRedFont, .text = "1",
     .at = {-420, 100}, .scale = {1.1f, 0}, .z = kHudZ, .opacity = 0, .anchor = {1, 0.5f}},
    {.slot = &K::hitsLabel, .name = "hitsLabel", .file = kRedFont, .text = "Hits",
     .at = {-420, 97}, .scale = {1.1f, 0}, .z = kHudZ, .opacity = 0, .anchor = {0, 0.5f}},
    {.slot = &K::reviveButton, .name = "reviveButton", .file = "bt_blank.png", .at = {0, -200},
     .scale = {1.7f, 1.5f}, .parent = kMenu, .z = 0, .visible = false},
    {.slot = &K::continueLabel, .name = "continueLabel", .file = kYellowFont,
     .text = "Continue?", .at = {0, -200}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false},
    {.slot = &K::reviveCountLabel, .name = "reviveCountLabel", .file = kComboFont, .text = "10",
     .at = {-10, 50}, .scale = {1.5f, 1.5f}, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &K::reviveLine1Label, .name = "reviveLine1Label", .file = kRedFont, .at = {0, -80},
     .scale = {0.7f, 0.7f}, .z = kHudZ, .visible = false},
    {.slot = &K::reviveLine2Label, .name = "reviveLine2Label", .file = kRedFont,
     .at = {0, -130}, .scale = {0.7f, 0.7f}, .z = kHudZ, .visible = false},
    {.slot = &K::morePowerLabel, .name = "morePowerLabel", .file = kRedFont,
     .text = "More Power.", .at = {-580, 100}, .scale = {0.7f, 0.7f}, .z = kHudZ, .opacity = 0},
};
// clang-format on

// A picture node of the backdrop or the banners, named after its member.
eng::Sprite* addPicture(eng::Node* parent, const char* name, const char* picture, eng::Vec2 at,
                        eng::Vec2 scale, int z) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setName(name);
    sprite->setPosition(at);
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

void KieuChoi::CreateText() {
    startClock();
    buildSkillBackdrop();
    buildBanners();
    CreateMenuPause();

    buttonMenu = eng::Menu::create();
    buttonMenu->setName("buttonMenu");
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, kHudZ);

    buildNodeRows<KieuChoi>(*this, kHudRows);

    if (timerLabel) timerLabel->setString(eng::format("%d", timeLeft));
    // The tag blinks from the start so that it only has to be shown.
    if (playerOneLabel)
        playerOneLabel->runAction(
            eng::repeatForever(eng::sequence(eng::fadeIn(kBlinkIn), eng::fadeOut(kBlinkOut))));
}

// The timed modes count down from a full clock; survival counts on from where it stands.
void KieuChoi::startClock() {
    if (!traits().timed) return;
    if (!traits().survival()) timeLeft = kFullTimer;
    secondTimer = 0;
}

// The band and glows of the skill scenes; the wide maps get a mirrored band and two more glows
// so that the backdrop keeps up with the camera.
void KieuChoi::buildSkillBackdrop() {
    const float bandY = eng::designPoint(0, kBandY).y;
    specialBand = addPicture(worldLayer, "specialBand", "specialBg.png",
                             {worldLayer->getPositionX() + eng::designX(kBandOffsetX), bandY},
                             eng::designScale(1, 0), 0);
    if (wideMode) {
        specialBand2 = addPicture(worldLayer, "specialBand2", "specialBg.png",
                                  {specialBand->getPositionX() + eng::designX(kBandPairGap), bandY},
                                  eng::designScale(-1, 0), 0);
        specialBand2->setVisible(false);
    }

    eng::Sprite** const glows[] = {&specialGlow1, &specialGlow2, &specialGlow3, &specialGlow4};
    const int glowCount = wideMode ? 4 : 2;
    eng::Vec2 at = eng::designPoint(0, kGlowY);
    for (int i = 0; i < glowCount; ++i) {
        const std::string name = eng::format("specialGlow%d", i + 1);
        *glows[i] = addPicture(worldLayer, name.c_str(), "BgSpecEffect.png", at,
                               eng::designScale(1, 0.5f), 0);
        (*glows[i])->setVisible(false);
        at.x += eng::designX(kGlowGap);
    }
}

// The start banner over the battle, and the arrow at the right edge, both unseen until used.
void KieuChoi::buildBanners() {
    battleBanner = addPicture(this, "battleBanner", "Battle.png", eng::designPoint(0, -80),
                              eng::designScale(20, 20), kHudZ);
    battleBanner->setOpacity(0);

    const float arrowX =
        eng::Director::getInstance()->visibleSize().width - eng::designX(kArrowFromRight);
    goArrow = addPicture(this, "goArrow", "Goes.png", {arrowX, eng::designPoint(0, 110).y},
                         eng::designScale(1, 1), kHudZ);
    goArrow->setOpacity(0);
    goArrow->setVisible(false);
}

// The battle's HUD, built once when the layer is built: the skill backdrop behind the fighters,
// the banners, the pause menu, the menu of battle buttons, then every control, counter and label
// from the table below. Other concerns of the battle only show, move, fill and animate them.
#include <variant>

#include "KieuChoi/KieuChoi.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr int kHudZ = 9999;
// The pad's knob and the "1P" tag sit just under the rest of the HUD.
constexpr int kUnderHudZ = 9998;
constexpr int kFullTimer = 99;
// Stands in the opacity column for the battle's current button opacity.
constexpr int kButtonOpacity = -1;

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

bool everyMode(const ModeTraits&) {
    return true;
}
bool timedModes(const ModeTraits& m) {
    return m.timed;
}
bool survivalOnly(const ModeTraits& m) {
    return m.survival();
}
bool arenaOnly(const ModeTraits& m) {
    return m.arena();
}
bool duoModes(const ModeTraits& m) {
    return m.duo();
}
bool switchModes(const ModeTraits& m) {
    return m.twoHeroes();
}

// Which member a row fills; the member's type says what kind of node the row builds.
using HudSlot = std::variant<eng::Sprite * KieuChoi::*, eng::MenuItemImage * KieuChoi::*,
                             eng::Label * KieuChoi::*, eng::ProgressBar * KieuChoi::*,
                             std::vector<eng::Sprite*> KieuChoi::*>;
enum class HudParent { Layer, Menu };

// One HUD node: position and scale are design offsets from the visible centre; a button that
// starts hidden also starts disabled; bars use the midpoint and percentage.
struct HudRow {
    HudSlot slot;
    const char* name;
    const char* file;  // picture, or font of a label
    const char* text = "";
    eng::Vec2 at;
    eng::Vec2 scale{1, 1};
    HudParent parent = HudParent::Layer;
    int z = kHudZ;
    bool shown = true;
    int opacity = 255;
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 midpoint{0, 0};
    float percent = 0;
    bool (*builtIn)(const ModeTraits& mode) = everyMode;
};

using K = KieuChoi;
constexpr HudParent kMenu = HudParent::Menu;

// The table keeps its own layout: a node to a row or two, in the order of building.
// clang-format off
const HudRow kHudRows[] = {
    {.slot = &K::padBase, .name = "padBase", .file = "GamePad.png", .at = {-420, -180},
     .scale = {0, 0}, .opacity = 150},
    {.slot = &K::padKnob, .name = "padKnob", .file = "GamePadBt.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kUnderHudZ, .opacity = 150},
    {.slot = &K::attackButton, .name = "attackButton", .file = "F.png", .at = {550, -260},
     .scale = {0, 0}, .parent = kMenu, .z = 0, .opacity = kButtonOpacity},
    {.slot = &K::specialComboButton, .name = "specialComboButton", .file = "C.png",
     .at = {370, -290}, .parent = kMenu, .z = 0, .shown = false, .opacity = 0},
    {.slot = &K::combo1Button, .name = "combo1Button", .file = "Combo1Bt.png", .at = {370, -290},
     .parent = kMenu, .z = 0, .shown = false, .opacity = 0},
    {.slot = &K::combo2Button, .name = "combo2Button", .file = "Combo2Bt.png", .at = {370, -290},
     .parent = kMenu, .z = 0, .shown = false, .opacity = 0},
    {.slot = &K::combo3Button, .name = "combo3Button", .file = "Combo3Bt.png", .at = {370, -290},
     .parent = kMenu, .z = 0, .shown = false, .opacity = 0},
    {.slot = &K::powerSprite, .name = "powerSprite", .file = "E.png", .at = {570, -80},
     .scale = {0, 0}, .shown = false, .opacity = kButtonOpacity},
    {.slot = &K::coolDownSprite, .name = "coolDownSprite", .file = "CoolDownBt.png",
     .at = {570, -80}, .scale = {0.9f, 0.9f}, .opacity = 0},
    {.slot = &K::highTransButton, .name = "highTransButton", .file = "Trans3.png",
     .at = {570, -80}, .parent = kMenu, .z = 0, .shown = false, .opacity = 0},
    {.slot = &K::lowTransButton, .name = "lowTransButton", .file = "Trans1.png", .at = {570, -80},
     .parent = kMenu, .z = 0, .shown = false, .opacity = 0},
    {.slot = &K::defendSprite, .name = "defendSprite", .file = "DefBt.png", .at = {-580, 40},
     .scale = {0, 0}, .shown = false, .opacity = kButtonOpacity},
    {.slot = &K::skillButton, .name = "skillButton", .file = "S.png", .at = {410, -130},
     .parent = kMenu, .shown = false, .opacity = 0},
    {.slot = &K::skillCButton, .name = "skillCButton", .file = "Spec3.png", .at = {410, -130},
     .parent = kMenu, .shown = false, .opacity = 0},
    {.slot = &K::skillBButton, .name = "skillBButton", .file = "Spec2.png", .at = {410, -130},
     .parent = kMenu, .shown = false, .opacity = 0},
    {.slot = &K::skillAButton, .name = "skillAButton", .file = "Spec1.png", .at = {410, -130},
     .parent = kMenu, .shown = false, .opacity = 0},
    {.slot = &K::skillBCoolBar, .name = "skillBCoolBar", .file = "Spec2Cool.png",
     .at = {410, -130}, .shown = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &K::skillCCoolBar, .name = "skillCCoolBar", .file = "Spec3Cool.png",
     .at = {410, -130}, .shown = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &K::resumeButton, .name = "resumeButton", .file = "PauseBt.png", .at = {-100, -10},
     .parent = kMenu, .z = 0, .shown = false},
    {.slot = &K::homeButton, .name = "homeButton", .file = "HomeBt.png", .at = {100, -10},
     .parent = kMenu, .z = 0, .shown = false},
    {.slot = &K::pauseButton, .name = "pauseButton", .file = "PauseBt.png", .at = {0, 300},
     .parent = kMenu, .z = 0, .shown = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-450, 185},
     .scale = {0.33f, 0.33f}, .shown = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-380, 185},
     .scale = {0.33f, 0.33f}, .shown = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-310, 185},
     .scale = {0.33f, 0.33f}, .shown = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-240, 185},
     .scale = {0.33f, 0.33f}, .shown = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-170, 185},
     .scale = {0.33f, 0.33f}, .shown = false},
    {.slot = &K::comboStepMarks, .name = "comboStepMarks", .file = "C.png", .at = {-100, 190},
     .scale = {0.33f, 0.33f}, .shown = false},
    {.slot = &K::timerLabel, .name = "timerLabel", .file = kRedFont, .at = {0, 200},
     .scale = {2.3f, 2.0f}, .opacity = 0, .builtIn = timedModes},
    {.slot = &K::roundBanner, .name = "roundBanner", .file = "BgRound.png", .at = {0, 0},
     .scale = {1, 0}, .shown = false, .opacity = 0, .builtIn = survivalOnly},
    {.slot = &K::roundLabel, .name = "roundLabel", .file = kYellowFont, .text = "Round 1",
     .at = {0, 0}, .scale = {20, 20}, .shown = false, .opacity = 0, .builtIn = survivalOnly},
    {.slot = &K::expTitleLabel, .name = "expTitleLabel", .file = kComboFont, .text = "Exp Score",
     .at = {500, 330}, .scale = {0.9f, 0.85f}, .shown = false, .opacity = 0,
     .builtIn = survivalOnly},
    {.slot = &K::expScoreLabel, .name = "expScoreLabel", .file = kPinkFont, .text = "0",
     .at = {500, 260}, .shown = false, .opacity = 0, .builtIn = survivalOnly},
    {.slot = &K::enemyTitleLabel, .name = "enemyTitleLabel", .file = kComboFont, .text = "Enemy",
     .at = {230, 330}, .scale = {0.9f, 0.85f}, .shown = false, .opacity = 0,
     .builtIn = survivalOnly},
    {.slot = &K::enemyCountLabel, .name = "enemyCountLabel", .file = kRedFont, .text = "0",
     .at = {230, 260}, .shown = false, .opacity = 0, .builtIn = survivalOnly},
    {.slot = &K::arenaHonorLabel, .name = "arenaHonorLabel", .file = kYellowFont, .text = "100",
     .at = {550, 113}, .opacity = 0, .anchor = {1, 0.5f}, .builtIn = arenaOnly},
    {.slot = &K::arenaHonorIcon, .name = "arenaHonorIcon", .file = "icon_honor.png",
     .at = {580, 115}, .scale = {1.1f, 1.1f}, .opacity = 0, .builtIn = arenaOnly},
    {.slot = &K::changeButton, .name = "changeButton", .file = "ChangeBt.png", .at = {570, 300},
     .parent = kMenu, .z = 0, .shown = false, .builtIn = switchModes},
    {.slot = &K::playerOneLabel, .name = "playerOneLabel", .file = kComboFont, .text = "1P",
     .at = {0, 0}, .scale = {0.6f, 0.65f}, .z = kUnderHudZ, .shown = false,
     .builtIn = duoModes},
    {.slot = &K::skillNameBar, .name = "skillNameBar", .file = "BgSkill.png", .at = {0, 150},
     .opacity = 0},
    {.slot = &K::comboTitleLabel, .name = "comboTitleLabel", .file = kComboFont, .text = "COMBO",
     .at = {0, -90}, .scale = {20, 20}, .opacity = 0},
    {.slot = &K::hitComboBar, .name = "hitComboBar", .file = "BgHitCombo.png", .at = {-400, 87},
     .scale = {1.05f, 1}, .opacity = 0},
    {.slot = &K::hitCountLabel, .name = "hitCountLabel", .file = kRedFont, .text = "1",
     .at = {-420, 100}, .scale = {1.1f, 0}, .opacity = 0, .anchor = {1, 0.5f}},
    {.slot = &K::hitsLabel, .name = "hitsLabel", .file = kRedFont, .text = "Hits",
     .at = {-420, 97}, .scale = {1.1f, 0}, .opacity = 0, .anchor = {0, 0.5f}},
    {.slot = &K::reviveButton, .name = "reviveButton", .file = "bt_blank.png", .at = {0, -200},
     .scale = {1.7f, 1.5f}, .parent = kMenu, .z = 0, .shown = false},
    {.slot = &K::continueLabel, .name = "continueLabel", .file = kYellowFont,
     .text = "Continue?", .at = {0, -200}, .scale = {0.9f, 0.85f}, .shown = false},
    {.slot = &K::reviveCountLabel, .name = "reviveCountLabel", .file = kComboFont, .text = "10",
     .at = {-10, 50}, .scale = {1.5f, 1.5f}, .shown = false, .opacity = 0},
    {.slot = &K::reviveLine1Label, .name = "reviveLine1Label", .file = kRedFont, .at = {0, -80},
     .scale = {0.7f, 0.7f}, .shown = false},
    {.slot = &K::reviveLine2Label, .name = "reviveLine2Label", .file = kRedFont,
     .at = {0, -130}, .scale = {0.7f, 0.7f}, .shown = false},
    {.slot = &K::morePowerLabel, .name = "morePowerLabel", .file = kRedFont,
     .text = "More Power.", .at = {-580, 100}, .scale = {0.7f, 0.7f}, .opacity = 0},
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

// Builds the node of one row, gives it the row's start and hangs it under its parent.
class HudBuilder {
  public:
    HudBuilder(KieuChoi& battle, const HudRow& row) : battle_(battle), row_(row) {}

    void operator()(eng::Sprite* KieuChoi::*member) {
        battle_.*member = settle(eng::Sprite::create(row_.file), row_.name);
    }
    void operator()(eng::MenuItemImage* KieuChoi::*member) {
        eng::MenuItemImage* button = eng::MenuItemImage::create(row_.file, row_.file, row_.file);
        button->setEnabled(row_.shown);
        battle_.*member = settle(button, row_.name);
    }
    void operator()(eng::Label* KieuChoi::*member) {
        battle_.*member = settle(eng::Label::createWithBMFont(row_.file, row_.text), row_.name);
    }
    void operator()(eng::ProgressBar* KieuChoi::*member) {
        eng::ProgressBar* bar = eng::ProgressBar::create(eng::Sprite::create(row_.file));
        bar->setType(eng::ProgressBar::Type::Bar);
        bar->setMidpoint(row_.midpoint);
        bar->setPercentage(row_.percent);
        battle_.*member = settle(bar, row_.name);
    }
    void operator()(std::vector<eng::Sprite*> KieuChoi::*list) {
        std::vector<eng::Sprite*>& marks = battle_.*list;
        const std::string name = eng::format("%s[%zu]", row_.name, marks.size());
        marks.push_back(settle(eng::Sprite::create(row_.file), name));
    }

  private:
    template <class T>
    T* settle(T* node, const std::string& name) {
        node->setName(name);
        node->setPosition(eng::designPoint(row_.at.x, row_.at.y));
        const eng::Vec2 scale = eng::designScale(row_.scale.x, row_.scale.y);
        node->setScale(scale.x, scale.y);
        node->setAnchorPoint(row_.anchor);
        node->setVisible(row_.shown);
        node->setOpacity(row_.opacity == kButtonOpacity ? static_cast<int>(battle_.buttonOpacity)
                                                        : row_.opacity);
        eng::Node* parent = row_.parent == HudParent::Menu
                                ? static_cast<eng::Node*>(battle_.buttonMenu)
                                : static_cast<eng::Node*>(&battle_);
        parent->addChild(node, row_.z);
        return node;
    }

    KieuChoi& battle_;
    const HudRow& row_;
};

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

    for (const HudRow& row : kHudRows)
        if (row.builtIn(traits())) std::visit(HudBuilder(*this, row), row.slot);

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

// The combo, skill and form buttons, the skill scene's shade, backdrop, name bar and title, all
// built once with the HUD; and the backdrop's drift while a skill scene holds the fight.
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr int kHudZ = 9999;
constexpr const char* kComboFont = "fonts/UComboFont.fnt";

using S = SkillButtons;

// The tables keep their own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<SkillButtons> kOverlayRows[] = {
    {.slot = &S::darkOverlay, .name = "darkOverlay", .file = "", .at = {0, 0},
     .scale = {1.2f, 1}, .visible = false, .opacity = 100},
};
const NodeRow<SkillButtons> kMenuRows[] = {
    {.slot = &S::specialComboButton, .name = "specialComboButton", .file = "C.png",
     .at = {370, -290}, .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::combo1Button, .name = "combo1Button", .file = "Combo1Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::combo2Button, .name = "combo2Button", .file = "Combo2Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::combo3Button, .name = "combo3Button", .file = "Combo3Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::highTransButton, .name = "highTransButton", .file = "Trans3.png",
     .at = {570, -80}, .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::lowTransButton, .name = "lowTransButton", .file = "Trans1.png", .at = {570, -80},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::skillButton, .name = "skillButton", .file = "S.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &S::skillCButton, .name = "skillCButton", .file = "Spec3.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &S::skillBButton, .name = "skillBButton", .file = "Spec2.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &S::skillAButton, .name = "skillAButton", .file = "Spec1.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
};
const NodeRow<SkillButtons> kCoolBarRows[] = {
    {.slot = &S::skillBCoolBar, .name = "skillBCoolBar", .file = "Spec2Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &S::skillCCoolBar, .name = "skillCCoolBar", .file = "Spec3Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
};
const NodeRow<SkillButtons> kTitleRows[] = {
    {.slot = &S::skillNameBar, .name = "skillNameBar", .file = "BgSkill.png", .at = {0, 150},
     .z = kHudZ, .opacity = 0},
    {.slot = &S::comboTitleLabel, .name = "comboTitleLabel", .file = kComboFont, .text = "COMBO",
     .at = {0, -90}, .scale = {20, 20}, .z = kHudZ, .opacity = 0},
};
// clang-format on

// The backdrop in the world layer: the band, the glows 1334 apart from the first.
constexpr float kBandY = -230;
constexpr float kBandOffsetX = 667;
constexpr float kBandPairGap = 1333.5f;
constexpr float kGlowY = -200;
constexpr float kGlowGap = 1334;

// While the scene is frozen the glows drift left this far a frame and wrap around; on the wide
// maps the band stays this far ahead of the hero.
constexpr float kGlowStep = 24;
constexpr float kBandAhead = 150;
constexpr float kGlowWrap = 2667;

// A picture of the backdrop, named after its member.
eng::Sprite* addPicture(eng::Node* parent, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
                        const char* picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setName(name);
    sprite->setPosition(at);
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, 0);
    return sprite;
}

}  // namespace

std::span<const NodeRow<SkillButtons>> SkillButtons::overlayRows() {
    return kOverlayRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::menuRows() {
    return kMenuRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::coolBarRows() {
    return kCoolBarRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::titleRows() {
    return kTitleRows;
}

// The band sits relative to the world layer's place and the glows one screen apart, so they are
// placed here rather than from a table.
void SkillButtons::buildSkillBackdrop() {
    eng::Layer* world = battle.worldLayer;
    const float bandY = eng::designPoint(0, kBandY).y;
    specialBand = addPicture(world, "specialBand",
                             {world->getPositionX() + eng::designX(kBandOffsetX), bandY},
                             eng::designScale(1, 0), "specialBg.png");
    if (state.wideMode) {
        specialBand2 = addPicture(world, "specialBand2",
                                  {specialBand->getPositionX() + eng::designX(kBandPairGap), bandY},
                                  eng::designScale(-1, 0), "specialBg.png");
        specialBand2->setVisible(false);
    }

    eng::Sprite** const glows[] = {&specialGlow1, &specialGlow2, &specialGlow3, &specialGlow4};
    const int glowCount = state.wideMode ? 4 : 2;
    eng::Vec2 at = eng::designPoint(0, kGlowY);
    for (int i = 0; i < glowCount; ++i) {
        *glows[i] = addPicture(world, eng::format("specialGlow%d", i + 1), at,
                               eng::designScale(1, 0.5f), "BgSpecEffect.png");
        (*glows[i])->setVisible(false);
        at.x += eng::designX(kGlowGap);
    }
}

void SkillButtons::moveSkillBackdrop(NhanVat* hero) {
    const float u = eng::designX(1);
    if (!state.wideMode) {
        const float centreX = eng::designPoint(0, 0).x;
        const float width = eng::Director::getInstance()->visibleSize().width;
        for (eng::Sprite* glow : {specialGlow1, specialGlow2}) {
            if (!glow) continue;
            if (glow->getPositionX() >= centreX - width)
                glow->setPositionX(glow->getPositionX() - kGlowStep * u);
            else
                glow->setPositionX(centreX + width);
        }
        return;
    }
    if (!hero || state.enemies.empty()) return;
    const eng::Vec2 at = hero->getPosition();
    NhanVat* enemy = state.enemies.front();
    const float d = battle.Distance(at, enemy->getPosition());
    if (specialBand) {
        const bool rightOfEnemy = at.x > enemy->getPositionX();
        specialBand->setPositionX(at.x + (rightOfEnemy ? kBandAhead : -kBandAhead) * u);
        if (specialBand2)
            specialBand2->setPositionX(specialBand->getPositionX() +
                                       (rightOfEnemy ? -kBandPairGap : kBandPairGap) * u);
    }
    const float base = at.x + d * static_cast<float>(hero->getHuongHero());
    for (eng::Sprite* glow : {specialGlow1, specialGlow2, specialGlow3, specialGlow4}) {
        if (!glow) continue;
        if (glow->getPositionX() >= base - kGlowWrap * u)
            glow->setPositionX(glow->getPositionX() - kGlowStep * u);
        else
            glow->setPositionX(base + kGlowWrap * u);
    }
}

void SkillButtons::fadeButtons(float opacity) {
    eng::Node* const buttons[] = {skillButton,  skillAButton, skillBButton, skillCButton,
                                  combo1Button, combo2Button, combo3Button, specialComboButton};
    for (eng::Node* button : buttons)
        if (button && button->isVisible()) button->setOpacity(static_cast<int>(opacity));
}

void SkillButtons::hideSkillButton() {
    if (!skillButton || !skillButton->isVisible()) return;
    skillButton->setVisible(false);
    skillButton->setEnabled(false);
}

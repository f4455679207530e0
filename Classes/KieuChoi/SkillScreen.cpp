// The skill scene: the backdrop band and glows behind the fighters, built once with the HUD, and
// their drift while a skill scene holds the fight. For now the menu and the scene's shade and
// titles are not opened from here; they come with the skill menu.
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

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
    placeBand(at.x, at.x > enemy->getPositionX());
    const float base = at.x + d * static_cast<float>(hero->getHuongHero());
    for (eng::Sprite* glow : {specialGlow1, specialGlow2, specialGlow3, specialGlow4}) {
        if (!glow) continue;
        if (glow->getPositionX() >= base - kGlowWrap * u)
            glow->setPositionX(glow->getPositionX() - kGlowStep * u);
        else
            glow->setPositionX(base + kGlowWrap * u);
    }
}

void SkillButtons::placeBand(float heroX, bool rightOfEnemy) {
    if (!specialBand) return;
    const float u = eng::designX(1);
    specialBand->setPositionX(heroX + (rightOfEnemy ? kBandAhead : -kBandAhead) * u);
    if (specialBand2)
        specialBand2->setPositionX(specialBand->getPositionX() +
                                   (rightOfEnemy ? -kBandPairGap : kBandPairGap) * u);
}

void SkillButtons::ShowMenuSkill(bool) {}

void SkillButtons::ShowEffectSkill(bool, eng::Vec2) {}

void SkillButtons::ShowNameSkill(bool) {}

void SkillButtons::CheckMenuSkillAndTrans() {}

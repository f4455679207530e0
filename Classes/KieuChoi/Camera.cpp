// The follow camera of the wide maps and the background copies it moves: the world layer eases
// by a fixed step a frame towards a target between the hero and the first enemy, and the two
// copies of the background leap-frog 2271 design units apart so that the ground never ends.
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/runtime/Director.h"

namespace {

// The two background copies stand this far apart, in design units.
constexpr float kBackgroundSpan = 2271;

// Design units: the look ahead of a lone hero (and behind a survivor), the distances at which
// the camera follows the hero alone and eases faster, and its steps a frame.
constexpr float kLookAhead = 200;
constexpr float kHeroAlone = 1136;
constexpr float kClose = 480;
constexpr float kLockedStep = 6;
constexpr float kAloneStep = 16;
constexpr float kCloseStep = 12;
constexpr float kFarStep = 20;

}  // namespace

void BattleCamera::buildBackground(eng::Layer* world, const std::string& picture) {
    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    const eng::Vec2 centre = eng::designPoint(0, 0);
    const float y = state.wideMode ? centre.y : centre.y + eng::designY(35);
    const float firstX = state.wideMode ? centre.x : visible.width * 1136 / 1334;
    const eng::Vec2 scale = eng::designScale(1, 1.34f);
    bgFirst = eng::Sprite::create(picture);
    bgFirst->setName("bgFirst");
    bgFirst->setPosition(firstX, y);
    bgFirst->setScale(scale.x, scale.y);
    world->addChild(bgFirst, 0);

    bgSecond = eng::Sprite::create(picture);
    bgSecond->setName("bgSecond");
    bgSecond->setPosition(firstX + eng::designX(kBackgroundSpan), y);
    bgSecond->setScale(scale.x, scale.y);
    world->addChild(bgSecond, 0);
}

void BattleCamera::setViewpointCenter(eng::Vec2 p) {
    NhanVat* hero = state.controlledHero();
    if (!hero) return;
    const float u = eng::designX(1);
    const eng::Vec2 c = eng::designPoint(0, 0);
    const float y = std::trunc(std::max(p.y, c.y));
    NhanVat* enemy = state.enemies.empty() ? nullptr : state.enemies.front();
    const float lookAt = enemy ? (p.x + enemy->getPositionX()) / 2
                               : p.x + kLookAhead * u * static_cast<float>(hero->getHuongHero());
    const float d = enemy ? battle.Distance(hero->getPosition(), enemy->getPosition()) : 0;

    cameraTarget.y = c.y - y;
    float step = 0;
    if (state.sceneLocked) {
        cameraTarget.x = c.x - lookAt;
        step = kLockedStep;
    } else if (d >= kHeroAlone * u) {
        cameraTarget.x = c.x - p.x;
        step = kAloneStep;
    } else {
        cameraTarget.x = c.x - lookAt;
        // A fallen side leaves the camera on the one still standing, a little behind it.
        const auto behind = [u](const NhanVat* f) {
            return f->getPositionX() - kLookAhead * u * static_cast<float>(f->getHuongHero());
        };
        if (enemy && hero->getheroActionState() == StateDead)
            cameraTarget.x = c.x - behind(enemy);
        else if (enemy && enemy->getheroActionState() == StateDead)
            cameraTarget.x = c.x - behind(hero);
        step = d <= kClose * u ? kCloseStep : kFarStep;
    }

    eng::Layer* world = battle.worldLayer;
    const float x = world->getPositionX();
    step *= u;
    if (x > cameraTarget.x + step)
        world->setPositionX(x - step);
    else if (x < cameraTarget.x - step)
        world->setPositionX(x + step);
    else
        world->setPosition(cameraTarget);
}

void BattleCamera::UpdateBackGroundImage() {
    NhanVat* hero = state.controlledHero();
    if (!hero) return;
    setViewpointCenter(hero->getPosition());
    if (state.enemies.empty()) return;
    NhanVat* enemy = state.enemies.front();
    const float u = eng::designX(1);
    const float heroX = hero->getPositionX(), enemyX = enemy->getPositionX();
    const float d = battle.Distance(hero->getPosition(), enemy->getPosition());
    const float reference = d >= kClose * u ? heroX : (heroX + enemyX) / 2;

    // One copy jumps over the other when the reference has passed it, at most one a frame.
    const float span = kBackgroundSpan * u;
    const float first = bgFirst->getPositionX(), second = bgSecond->getPositionX();
    if (reference >= second && first <= second - span)
        bgFirst->setPositionX(second + span);
    else if (reference >= first && second <= first - span)
        bgSecond->setPositionX(first + span);
    else if (reference <= second && first >= second + span)
        bgFirst->setPositionX(second - span);
    else if (reference <= first && second >= first + span)
        bgSecond->setPositionX(first - span);

    if (state.wideMode && !state.sceneLocked && !state.battlePaused)
        battle.skills.placeBand(heroX, heroX > enemyX);
}

// The follow camera of the wide maps and the background copies it moves. For now the world layer
// and its backgrounds stay where building put them; the camera comes with the wide-map
// background.
#include "KieuChoi/KieuChoi.h"
#include "engine/runtime/Director.h"

namespace {

// The two background copies stand this far apart, in design units.
constexpr float kBackgroundSpan = 2271;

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

void BattleCamera::UpdateBackGroundImage() {}

// The follow camera of the wide maps and the two background copies it leap-frogs: the world
// layer is eased towards the camera's target by a fixed step a frame, and the backgrounds are
// built here when the battle builds its world.
#pragma once

#include <string>

#include "KieuChoi/BattlePart.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class BattleCamera : public BattlePart {
  public:
    explicit BattleCamera(KieuChoi& battle) : BattlePart(battle) {}

    // The two copies of the background picture side by side in the world layer.
    void buildBackground(eng::Layer* world, const std::string& picture);
    // Sets the camera's target from the point and eases the world layer one step towards it.
    void setViewpointCenter(eng::Vec2 point);
    // Once a frame on the wide maps: the camera on the controlled hero, the backgrounds'
    // leap-frog and the skill backdrop.
    void UpdateBackGroundImage();

    // Nodes, each named after its member.
    eng::Sprite* bgFirst = nullptr;
    eng::Sprite* bgSecond = nullptr;
    eng::Vec2 cameraTarget;
};

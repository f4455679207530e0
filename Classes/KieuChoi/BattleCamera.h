// The follow camera of the wide maps and the two background copies it leap-frogs: the world
// layer is eased towards the camera's target, and the backgrounds are built here when the battle
// builds its world.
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
    void UpdateBackGroundImage();

    // Nodes, each named after its member.
    eng::Sprite* bgFirst = nullptr;
    eng::Sprite* bgSecond = nullptr;
    eng::Vec2 cameraTarget;
};

// Test base: a fresh engine world per test (empty scene manager, clock at 0, 60 frames a second)
// and a running scene to hang nodes on.
#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

namespace eng::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::resetWorld();
        scene_ = Scene::create();
        director()->runWithScene(scene_);
        director()->stepFrame();
    }
    void TearDown() override { testing::resetWorld(); }

    static Director* director() { return Director::getInstance(); }
    Scene* scene() const { return scene_; }
    static double seconds() { return static_cast<double>(Director::getInstance()->now()) / 1e6; }

  private:
    Scene* scene_ = nullptr;
};

}  // namespace eng::test

// Scenes (the root of one screen) and layers (full-screen containers). Both are sized to the
// visible area and place their origin at their position whatever their anchor.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
  public:
    static Scene* create() { return eng::create<Scene>(); }
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

class Layer : public Node {
  public:
    static Layer* create() { return eng::create<Layer>(); }
    bool init() override;
    const char* typeName() const override { return "Layer"; }
};

}  // namespace eng

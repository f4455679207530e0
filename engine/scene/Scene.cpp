/*
 * Gives scenes and layers the director's visible size, read once at init, and a centred anchor
 * that does not shift their position.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace eng {

namespace {
void fillVisibleArea(Node* node) {
    node->setIgnoreAnchorPointForPosition(true);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(Director::getInstance()->visibleSize());
}
}  // namespace

bool Scene::init() {
    fillVisibleArea(this);
    return true;
}

bool Layer::init() {
    fillVisibleArea(this);
    return true;
}

}  // namespace eng

#include "common/NodeRows.h"

void placeNode(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
               eng::Node* parent, int z) {
    node->setName(name);
    node->setPosition(eng::designPoint(at.x, at.y));
    const eng::Vec2 designed = eng::designScale(scale.x, scale.y);
    node->setScale(designed.x, designed.y);
    parent->addChild(node, z);
}

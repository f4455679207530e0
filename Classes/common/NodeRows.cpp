/*
 * Names, positions and scales a node from design units and then adds it to its parent; the two
 * functions differ only in the point the position is measured from.
 */
#include "common/NodeRows.h"

void placeNode(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
               eng::Node* parent, int z) {
    node->setName(name);
    node->setPosition(eng::designPoint(at.x, at.y));
    const eng::Vec2 designed = eng::designScale(scale.x, scale.y);
    node->setScale(designed.x, designed.y);
    parent->addChild(node, z);
}

void placeNodeInLayout(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
                       eng::Layout* parent, int z) {
    node->setName(name);
    const eng::Size& size = parent->getContentSize();
    // Half the layout's size moves the origin to its centre. The size is read once here, so the
    // layout needs its final size beforehand.
    node->setPosition(size.width / 2 + eng::designX(at.x), size.height / 2 + eng::designY(at.y));
    const eng::Vec2 designed = eng::designScale(scale.x, scale.y);
    node->setScale(designed.x, designed.y);
    parent->addChild(node, z);
}

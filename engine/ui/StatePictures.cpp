/*
 * Keeps at most one sprite per state under an owner node and shows one by switching visibility.
 * Both set and show end in refresh, which applies the fallback to the normal picture.
 */
#include "engine/ui/StatePictures.h"

namespace eng {

StatePictures::StatePictures(Node& owner, const Names& childNames, Vec2 anchor)
    : owner_(owner), childNames_(childNames), anchor_(anchor) {}

void StatePictures::set(State state, const std::string& file) {
    files_[state] = file;
    if (sprites_[state]) {
        sprites_[state]->removeFromParent();
        sprites_[state].reset();
    }
    if (!file.empty()) {
        Sprite* sprite = Sprite::create(file);
        sprite->setAnchorPoint(anchor_);
        sprite->setOpacity(owner_.getOpacity());
        owner_.addChild(sprite, 0, childNames_[state]);
        sprites_[state].reset(sprite);
    }
    // Only the normal picture sizes the owner; dropping it leaves the owner with an empty size.
    if (state == Normal)
        owner_.setContentSize(sprites_[Normal] ? sprites_[Normal]->getContentSize() : Size());
    // Every sprite is placed again, because a new normal picture may have changed the box they sit
    // on.
    for (const Ref<Sprite>& s : sprites_)
        if (s) place(s);
    refresh();
}

void StatePictures::show(State state) {
    shown_ = state;
    refresh();
}

void StatePictures::setOpacity(int opacity) {
    for (const Ref<Sprite>& s : sprites_)
        if (s) s->setOpacity(opacity);
}

void StatePictures::place(Sprite* sprite) const {
    const Size& box = owner_.getContentSize();
    sprite->setPosition(anchor_.x * box.width, anchor_.y * box.height);
}

void StatePictures::refresh() {
    const State visible = effective(shown_);
    for (int s = 0; s < kStateCount; ++s)
        if (sprites_[s]) sprites_[s]->setVisible(s == visible);
}

}  // namespace eng

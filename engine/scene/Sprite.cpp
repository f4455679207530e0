/*
 * The setters for a picture file, a frame name and a frame object all end in show, which changes
 * the held frame, the frame flag and the content size together. File names go through Preloads and
 * frame names through SpriteFrameCache; an empty name skips both and empties the sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Preloads.h"
#include "engine/scene/SpriteFrameCache.h"

namespace eng {

Sprite* Sprite::createWithSpriteFrameName(const std::string& frame) {
    Sprite* s = create();
    if (s) s->setSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = create();
    if (s) s->setSpriteFrame(frame);
    return s;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& file) {
    init();
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    show(file.empty() ? nullptr : Preloads::picture(file), false);
}

void Sprite::setSpriteFrame(const std::string& frame) {
    show(frame.empty() ? nullptr : SpriteFrameCache::shared().spriteFrame(frame), true);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    show(frame, true);
}

const std::string& Sprite::pictureName() const {
    // Returned by reference, so the empty name has to outlive the call.
    static const std::string kNone;
    return frame_ ? frame_->name() : kNone;
}

void Sprite::show(SpriteFrame* frame, bool isFrame) {
    frame_.reset(frame);
    // A null frame clears the flag as well, so an emptied sprite never claims to show a frame.
    isFrame_ = frame && isFrame;
    setContentSize(frame ? frame->originalSize() : Size());
}

}  // namespace eng

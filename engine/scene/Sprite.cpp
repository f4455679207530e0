#include "engine/scene/Sprite.h"

#include "engine/services/AssetManifest.h"

namespace eng {

Sprite* Sprite::createWithSpriteFrameName(const std::string& frame) {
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
    showPicture(file, false, AssetManifest::pictureSize(file));
}

void Sprite::setSpriteFrame(const std::string& frame) {
    showPicture(frame, true, AssetManifest::pictureSize(frame));
}

void Sprite::showPicture(const std::string& name, bool isFrame, Size size) {
    picture_ = name;
    isFrame_ = isFrame;
    setContentSize(size);
}

}  // namespace eng

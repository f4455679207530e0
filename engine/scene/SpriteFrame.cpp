#include "engine/scene/SpriteFrame.h"

#include "engine/services/AssetManifest.h"
#include "engine/services/StandIns.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& name, const std::string& texture,
                                 const Rect& rect, bool rotated, const Size& originalSize) {
    return eng::create<SpriteFrame>(name, texture, rect, rotated, originalSize, false);
}

SpriteFrame* SpriteFrame::createWithPicture(const std::string& file) {
    auto real = AssetManifest::realPictureSize(file);
    if (!real) StandIns::note(StandInKind::Picture, file);
    Size size = real ? *real : AssetManifest::nominalSize(file);
    return eng::create<SpriteFrame>(file, real ? file : "", Rect(0, 0, size.width, size.height),
                                    false, size, !real);
}

SpriteFrame* SpriteFrame::createStandIn(const std::string& name) {
    StandIns::note(StandInKind::Frame, name);
    Size size = AssetManifest::nominalSize(name);
    return eng::create<SpriteFrame>(name, "", Rect(0, 0, size.width, size.height), false, size,
                                    true);
}

bool SpriteFrame::init(const std::string& name, const std::string& texture, const Rect& rect,
                       bool rotated, const Size& originalSize, bool standIn) {
    name_ = name;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    originalSize_ = originalSize;
    standIn_ = standIn;
    return true;
}

}  // namespace eng

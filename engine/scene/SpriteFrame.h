// One picture a sprite can show: a rectangle of a texture (a sheet's frame or a whole picture
// file) or a stand-in for a name that is neither. Counted, so sprites and animations keep their
// frames through cache purges. The drawer reads the texture, rectangle and rotation.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace eng {

class SpriteFrame : public Object {
  public:
    // A frame of a sheet: `rect` in the texture's pixels, `originalSize` before trimming.
    static SpriteFrame* create(const std::string& name, const std::string& texture,
                               const Rect& rect, bool rotated, const Size& originalSize);
    // The whole picture file `file`, sized from its header or the manifest.
    static SpriteFrame* createWithPicture(const std::string& file);
    // A placeholder that keeps the name, sized from the manifest; noted as a stand-in.
    static SpriteFrame* createStandIn(const std::string& name);

    bool init(const std::string& name, const std::string& texture, const Rect& rect, bool rotated,
              const Size& originalSize, bool standIn);

    const std::string& name() const { return name_; }
    // The picture file that holds the frame; empty for a stand-in.
    const std::string& textureName() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // Packed turned 90° in the texture.
    bool isRotated() const { return rotated_; }
    // The size a sprite showing the frame takes.
    const Size& originalSize() const { return originalSize_; }
    bool isStandIn() const { return standIn_; }

  private:
    std::string name_;
    std::string texture_;
    Rect rect_;
    bool rotated_ = false;
    Size originalSize_;
    bool standIn_ = false;
};

}  // namespace eng

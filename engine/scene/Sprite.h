// A picture on screen: from an image file, a frame name, or empty. It reports the name of what
// it shows, and takes its content size from the picture (or the manifest without the art).
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create() { return eng::create<Sprite>(); }
    static Sprite* create(const std::string& file) { return eng::create<Sprite>(file); }
    static Sprite* createWithSpriteFrameName(const std::string& frame);

    bool init() override;
    bool init(const std::string& file);
    const char* typeName() const override { return "Sprite"; }

    void setTexture(const std::string& file);
    void setSpriteFrame(const std::string& frame);
    // The file or frame name shown now.
    const std::string& pictureName() const { return picture_; }
    bool showsFrame() const { return isFrame_; }

protected:
    void showPicture(const std::string& name, bool isFrame, Size size);

private:
    std::string picture_;
    bool isFrame_ = false;
};

}  // namespace eng

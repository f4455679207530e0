// A picture on screen: from an image file, a frame name, or empty. It reports the name of what
// it shows (an animation's current frame included) and takes its content size from the frame;
// without the art the frame is a stand-in sized by the manifest. Screens and the drawer use it.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

class Sprite : public Node {
  public:
    static Sprite* create() { return eng::create<Sprite>(); }
    static Sprite* create(const std::string& file) { return eng::create<Sprite>(file); }
    static Sprite* createWithSpriteFrameName(const std::string& frame);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool init(const std::string& file);
    const char* typeName() const override { return "Sprite"; }

    // Shows the whole picture file (the one made ahead while a Preloads holds it); an empty name
    // empties the sprite.
    void setTexture(const std::string& file);
    // Shows the frame of that name as the frame cache resolves it.
    void setSpriteFrame(const std::string& frame);
    // Shows the frame itself (held while shown); null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);

    // The file or frame name shown now; empty when nothing is.
    const std::string& pictureName() const;
    // True when showing a frame by name rather than a picture file.
    bool showsFrame() const { return isFrame_; }
    // What the drawer draws: texture, rectangle, rotation; null when empty.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

  private:
    void show(SpriteFrame* frame, bool isFrame);

    Ref<SpriteFrame> frame_;
    bool isFrame_ = false;
};

}  // namespace eng

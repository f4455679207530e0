// The three state pictures of an image menu item or a widget button: one sprite child each,
// only the one for the current state shown. The normal picture gives the owner its size (and so
// its hit area); missing state pictures fall back to it. The pictures follow the owner's opacity.
#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Sprite.h"

namespace eng {

class StatePictures {
  public:
    enum State { Normal, Selected, Disabled, kStateCount };
    using Names = std::array<const char*, kStateCount>;

    // `childNames` name the sprite children; `anchor` places every picture on the owner's box.
    StatePictures(Node& owner, const Names& childNames, Vec2 anchor);

    // An empty name drops the picture (the normal one only loses its art).
    void set(State state, const std::string& file);
    const std::string& file(State state) const { return files_[state]; }
    Sprite* sprite(State state) const { return sprites_[state]; }

    void show(State state);
    // The file shown now.
    const std::string& shownFile() const { return files_[effective(shown_)]; }
    void setOpacity(int opacity);

  private:
    State effective(State wanted) const { return sprites_[wanted] ? wanted : Normal; }
    void place(Sprite* sprite) const;
    void refresh();

    Node& owner_;
    Names childNames_;
    Vec2 anchor_;
    std::array<std::string, kStateCount> files_;
    // Held, so that a caller emptying the owner's children leaves nothing dangling.
    std::array<Ref<Sprite>, kStateCount> sprites_;
    State shown_ = Normal;
};

}  // namespace eng

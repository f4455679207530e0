// The shared cache of named frames read from ".plist" frame sheets. Sprites and animations look
// frames up here by name: a cached frame, else a picture file of that name, else a stand-in.
// Purging the Director's cached data drops the frames nothing else holds.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Adds every frame of the sheet, replacing frames of the same name. A missing, unsafe or
    // damaged sheet adds nothing. Returns the number of frames added.
    int addSpriteFramesWithFile(const std::string& plist);
    // Never null: the cached frame, else the picture file of that name, else a stand-in.
    SpriteFrame* spriteFrame(const std::string& name);
    // The cached frame, or null.
    SpriteFrame* cachedFrame(const std::string& name) const;
    bool contains(const std::string& name) const { return frames_.count(name) != 0; }
    size_t size() const { return frames_.size(); }

    // Drops the frames no sprite or animation holds.
    void removeUnused();
    // Drops every frame; sprites and animations keep the ones they hold.
    void removeAll() { frames_.clear(); }

  private:
    SpriteFrameCache() = default;
    std::map<std::string, Ref<SpriteFrame>> frames_;
};

}  // namespace eng

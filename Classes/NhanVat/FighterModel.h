// The fighter's skeletal model: the loaded model data and the model node, the fighter's only
// child. The fighter loads it at set-up and replaces it at a form change; the battles play
// animations and set opacity on heroSkeleton.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Skeleton.h"

class FighterModel {
  public:
    // Loads the atlas and skeleton data of a model name, replacing the old ones.
    void load(const std::string& name);
    // A new model node on the loaded data, wearing skin, named heroSkeleton; not yet shown.
    eng::SkeletonNode* newSkeleton(const std::string& skin) const;
    // Sets an animation on track 0 of the model, replacing the one playing.
    void play(const std::string& name, bool loop) const;
    // Whom the fighter stands for, shown by the model's stand-in; kept for later model nodes.
    void setRole(eng::SkeletonRole value);

    // Shared by every model node the fighter creates from the same data.
    eng::Ref<eng::SkeletonAtlas> modelAtlas;
    eng::Ref<eng::SkeletonData> modelSkeletonData;
    eng::Ref<eng::SkeletonNode> heroSkeleton;
    eng::SkeletonRole role = eng::SkeletonRole::Neutral;
};

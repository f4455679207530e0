/*
 * Clears what an earlier run left in the engine's shared objects, the director first, then the
 * caches, then the services and the host side.
 */
#include "engine/testing/World.h"

#include "engine/host/HostBridge.h"
#include "engine/host/RateKit.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "engine/services/StandIns.h"
#include "engine/services/WallClock.h"

namespace eng::testing {

// Calls none of the scenario setters, such as setScreens.
void resetWorld() {
    Director::getInstance()->reset();
    SpriteFrameCache::shared().removeAll();
    SkeletonTextureLoader::shared().removeUnused();
    StandIns::clear();
    Audio::shared().reset();
    Random::reset();
    WallClock::reset();
    Host::reset();
    RateKit::reset();
}

}  // namespace eng::testing

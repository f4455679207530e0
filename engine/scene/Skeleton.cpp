/*
 * Loads skeleton models by name and plays named clips on numbered tracks, keeping only names and
 * times. A SkeletonNode holds its SkeletonData, which holds an atlas from the shared loader's
 * cache. Each track in use has a TrackClock in the action manager; its steps reach advanceTrack,
 * which moves the time on and takes due clips from the queue.
 */
#include "engine/scene/Skeleton.h"

#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/StandIns.h"

namespace eng {

// Feeds a track the node's action time. It runs in the action manager but not in the node's own
// list, so the start rule, the freeze outside the running scene and the pause all apply while
// stopAllActions does not reach it.
class TrackClock : public Action {
  public:
    explicit TrackClock(int track) : track_(track) {}
    Micros step(Micros dt) override {
        // The cast relies on startEntry being the one place that makes a clock and binds it to its
        // node.
        auto* node = static_cast<SkeletonNode*>(target_);
        if (!node->isPaused()) node->advanceTrack(track_, dt);
        // Never reports an end, so the clock goes on until stopClock removes it, even when the
        // queue is empty.
        return kRunning;
    }
    Micros duration() const override { return kRunning; }

  private:
    int track_;
};

// --- atlases -----------------------------------------------------------------------------------

bool SkeletonAtlas::init(const std::string& file, bool found) {
    file_ = file;
    found_ = found;
    return true;
}

SkeletonTextureLoader& SkeletonTextureLoader::shared() {
    static SkeletonTextureLoader loader;
    // The static's initialiser runs once, so the purge hook is added a single time however often
    // shared is called.
    static const bool hooked = [] {
        Director::getInstance()->addPurgeHook([] { loader.removeUnused(); });
        return true;
    }();
    (void)hooked;
    return loader;
}

SkeletonAtlas* SkeletonTextureLoader::load(const std::string& file) {
    auto path = Files::resolveAsset(file);
    // A file that was not found stays out of the cache, so the next load looks for it again.
    if (!path) return eng::create<SkeletonAtlas>(file, false);
    // Keyed by resolved path: two names leading to the same file share one atlas, which keeps the
    // name it was first loaded under.
    Ref<SkeletonAtlas>& cached = atlases_[*path];
    if (!cached) cached.reset(eng::create<SkeletonAtlas>(file, true));
    return cached.get();
}

void SkeletonTextureLoader::removeUnused() {
    for (auto it = atlases_.begin(); it != atlases_.end();) {
        // A count of 1 means the map's own reference is the last one.
        if (it->second->referenceCount() == 1)
            it = atlases_.erase(it);
        else
            ++it;
    }
}

// --- data --------------------------------------------------------------------------------------

bool SkeletonData::init(const std::string& name, bool readFiles) {
    name_ = name;
    if (!readFiles) {
        // Even a model that reads nothing gets an atlas object; files_ stays empty and empty_
        // keeps its initial true.
        atlas_.reset(eng::create<SkeletonAtlas>("", false));
        return true;
    }
    const std::string atlasFile = format("%s.atlas", name.c_str());
    const std::string jsonFile = format("%s.json", name.c_str());
    atlas_.reset(SkeletonTextureLoader::shared().load(atlasFile));
    files_ = {{atlasFile, atlas_->found()}, {jsonFile, Files::assetExists(jsonFile)}};
    empty_ = false;
    for (const SkeletonFile& f : files_) {
        if (f.found) continue;
        StandIns::note(StandInKind::SkeletonFile, f.name);
        empty_ = true;
    }
    return true;
}

// --- node --------------------------------------------------------------------------------------

bool SkeletonNode::init(SkeletonData* data) {
    // Null data is replaced by a loaded model, because modelName uses data_ without a check.
    data_.reset(data ? data : SkeletonData::load(""));
    return true;
}

SkeletonNode::~SkeletonNode() {
    // Takes the clocks out of the action manager, so none steps a node that is gone.
    for (auto& [index, t] : tracks_) stopClock(t);
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    tracks_[track].queue.clear();
    startEntry(track, name, loop);
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& t = tracks_[track];
    // On a track without an entry there is nothing to wait for, so the delay is ignored.
    if (!t.hasEntry) {
        startEntry(track, name, loop);
        return;
    }
    // A zero or negative delay is stored as 0, which makes the clip due at the track's next step
    // once it heads the queue.
    t.queue.push_back({name, loop, delay > 0 ? toMicros(delay) : 0});
}

// Makes the clip current and starts its time afresh under the start rule.
void SkeletonNode::startEntry(int index, const std::string& name, bool loop) {
    Track& t = tracks_[index];
    t.hasEntry = true;
    t.clip = name;
    t.loop = loop;
    t.sinceStart = 0;
    // The old clock must go first, or two clocks would advance the same track. A fresh one is made
    // so that the start rule applies again.
    stopClock(t);
    t.clock.reset(makeAction<TrackClock>(index));
    t.clock->bindTarget(this);
    Director::getInstance()->actionManager().add(t.clock, this);
}

void SkeletonNode::stopClock(Track& t) {
    if (t.clock) Director::getInstance()->actionManager().remove(t.clock);
    t.clock.reset();
}

void SkeletonNode::advanceTrack(int index, Micros dt) {
    Track& t = tracks_[index];
    t.sinceStart += dt;
    // A long step can pass several entries. With delays of 1 s and 0.5 s queued and 1.6 s reached,
    // the first leaves 0.6 s, the second 0.1 s, and that rest is the new clip's time.
    while (!t.queue.empty() && t.sinceStart >= t.queue.front().delay) {
        // Copied, because the erase below destroys the queue's front element.
        const QueuedClip next = t.queue.front();
        t.queue.erase(t.queue.begin());
        t.sinceStart -= next.delay;
        t.clip = next.name;
        t.loop = next.loop;
    }
}

const SkeletonNode::Track* SkeletonNode::findTrack(int index) const {
    // Uses find rather than the index operator, so that asking about an unused track does not
    // create it.
    auto it = tracks_.find(index);
    return it == tracks_.end() ? nullptr : &it->second;
}

const std::string& SkeletonNode::getCurrentClip(int track) const {
    static const std::string kNone;
    const Track* t = findTrack(track);
    return t ? t->clip : kNone;
}

bool SkeletonNode::isLooping(int track) const {
    const Track* t = findTrack(track);
    return t && t->loop;
}

Micros SkeletonNode::clipTime(int track) const {
    const Track* t = findTrack(track);
    return t ? t->sinceStart : 0;
}

const std::vector<SkeletonNode::QueuedClip>& SkeletonNode::getQueue(int track) const {
    static const std::vector<QueuedClip> kNone;
    const Track* t = findTrack(track);
    return t ? t->queue : kNone;
}

}  // namespace eng

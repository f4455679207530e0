// The skeletal-animation stand-in: skeleton data loaded by name ("%s.atlas" through the one
// shared texture loader, "%s.json" for the model), shared by every node that shows it, and the
// node that shows a skin and per-track clips with a timed queue. Fighters and hero screens use it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace eng {

// An atlas file as the texture loader read it.
class SkeletonAtlas : public Object {
  public:
    bool init(const std::string& file, bool found);
    const std::string& file() const { return file_; }
    bool found() const { return found_; }

  private:
    std::string file_;
    bool found_ = false;
};

// Loads atlases for every skeleton, once per file while any skeleton data holds it.
class SkeletonTextureLoader {
  public:
    static SkeletonTextureLoader& shared();
    // Never null; a missing or unsafe file gives an atlas that was not found.
    SkeletonAtlas* load(const std::string& file);
    // Drops the atlases no skeleton data holds.
    void removeUnused();
    size_t size() const { return atlases_.size(); }

  private:
    SkeletonTextureLoader() = default;
    std::map<std::string, Ref<SkeletonAtlas>> atlases_;  // by resolved path
};

struct SkeletonFile {
    std::string name;
    bool found = false;
    bool operator==(const SkeletonFile&) const = default;
};

// One loaded model. Counted: an identity change loads new data while nodes still showing the
// old model keep theirs alive. Missing files give an empty model named after the name.
class SkeletonData : public Object {
  public:
    // Never null; missing files are noted as stand-ins.
    static SkeletonData* load(const std::string& name) {
        return eng::create<SkeletonData>(name, true);
    }
    // An empty model of that name that asks for no file, for a name that must not become one.
    static SkeletonData* emptyModel(const std::string& name) {
        return eng::create<SkeletonData>(name, false);
    }
    bool init(const std::string& name, bool readFiles);

    const std::string& name() const { return name_; }
    // The files asked for, in order ("%s.atlas", "%s.json"), and whether each was there.
    const std::vector<SkeletonFile>& files() const { return files_; }
    SkeletonAtlas* atlas() const { return atlas_.get(); }
    // True when a file was missing: the model accepts and records any skin and clip.
    bool isEmpty() const { return empty_; }

  private:
    std::string name_;
    std::vector<SkeletonFile> files_;
    Ref<SkeletonAtlas> atlas_;
    bool empty_ = true;
};

// Whom a model stands for, which a front-end shows in the stand-in of a model without its files:
// the player's side, the other side, or the other side's leader.
enum class SkeletonRole { Neutral, Ally, Enemy, Boss };

class SkeletonNode : public Node {
  public:
    struct QueuedClip {
        std::string name;
        bool loop = false;
        Micros delay = 0;  // after the entry before it became current
        bool operator==(const QueuedClip&) const = default;
    };

    static SkeletonNode* createWithData(SkeletonData* data) {
        return eng::create<SkeletonNode>(data);
    }
    static SkeletonNode* create(const std::string& name) {
        return createWithData(SkeletonData::load(name));
    }
    bool init(SkeletonData* data);
    ~SkeletonNode() override;
    const char* typeName() const override { return "SkeletonNode"; }

    SkeletonData* getSkeletonData() const { return data_.get(); }
    const std::string& modelName() const { return data_->name(); }

    void setRole(SkeletonRole role) { role_ = role; }
    SkeletonRole role() const { return role_; }

    // Any name is accepted.
    void setSkin(const std::string& skin) { skin_ = skin; }
    const std::string& getSkin() const { return skin_; }

    // Makes the clip current at once and clears the track's queue.
    void setAnimation(int track, const std::string& name, bool loop);
    // Queues the clip to become current `delay` seconds after the entry before it did; on an
    // empty track it becomes current at once. Time counts like an action's (it starts at the
    // next action phase, stands still while the node is paused or out of the running scene)
    // and stopAllActions leaves it alone.
    void addAnimation(int track, const std::string& name, bool loop, float delay);

    // Empty, false and none for a track never used.
    const std::string& getCurrentClip(int track = 0) const;
    bool isLooping(int track = 0) const;
    // How long the current clip of the track has played; 0 for a track never used.
    Micros clipTime(int track = 0) const;
    const std::vector<QueuedClip>& getQueue(int track = 0) const;

  private:
    friend class TrackClock;
    struct Track {
        bool hasEntry = false;
        std::string clip;
        bool loop = false;
        Micros sinceStart = 0;
        std::vector<QueuedClip> queue;
        Ref<Action> clock;
    };

    const Track* findTrack(int index) const;
    void startEntry(int index, const std::string& name, bool loop);
    // Moves the track's time on, making due queued clips current in turn.
    void advanceTrack(int index, Micros dt);
    void stopClock(Track& t);

    Ref<SkeletonData> data_;
    std::string skin_;
    SkeletonRole role_ = SkeletonRole::Neutral;
    std::map<int, Track> tracks_;
};

}  // namespace eng

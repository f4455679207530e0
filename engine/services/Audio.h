// Music and sound effects for every screen. Each call is logged with the virtual time and the
// music state is tracked, which is all tests and headless runs see; a backend, when plugged in,
// makes the sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/VirtualClock.h"
#include "engine/services/AudioBackend.h"

namespace eng {

class Audio {
  public:
    enum class MusicStatus { Stopped, Playing, Paused };
    struct Entry {
        Micros time;
        std::string call;  // the method's name: "playMusic", "playEffect", ...
        std::string name;  // the sound; for the music calls after playMusic, the current music
        bool loop;
    };
    struct MusicState {
        std::string name;  // kept after stopMusic, as its data stays loaded
        bool loop = false;
        MusicStatus status = MusicStatus::Stopped;
    };

    static Audio& shared();

    // Replaces any current music.
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void pauseMusic();
    // Only music that was paused resumes.
    void resumeMusic();
    // Plays once; the id is new for each call.
    int playEffect(const std::string& name);
    void pauseAllEffects();
    void resumeAllEffects();

    const std::vector<Entry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Whether playEffect or playMusic was called with this name since the log was cleared.
    bool played(const std::string& name) const;
    const MusicState& music() const { return music_; }

    void setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    // No backend, no music, empty log, ids from 1 again.
    void reset();

  private:
    Audio() = default;
    void record(const char* call, const std::string& name, bool loop);

    std::vector<Entry> log_;
    MusicState music_;
    int lastEffectId_ = 0;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng

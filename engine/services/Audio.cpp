/*
 * Each play, stop, pause or resume call is logged first, then updates the tracked music state if
 * it concerns music, then goes to the backend if there is one. The log and the state therefore
 * come out the same with or without sound. Pausing and resuming music act only from the fitting
 * status, but are logged either way.
 */
#include "engine/services/Audio.h"

#include <algorithm>

namespace eng {

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

void Audio::playMusic(const std::string& name, bool loop) {
    record("playMusic", name, loop);
    music_ = {name, loop, MusicStatus::Playing};
    if (backend_) backend_->playMusic(name, loop);
}

void Audio::stopMusic() {
    record("stopMusic", music_.name, music_.loop);
    music_.status = MusicStatus::Stopped;
    if (backend_) backend_->stopMusic();
}

void Audio::pauseMusic() {
    record("pauseMusic", music_.name, music_.loop);
    if (music_.status != MusicStatus::Playing) return;
    music_.status = MusicStatus::Paused;
    if (backend_) backend_->pauseMusic();
}

void Audio::resumeMusic() {
    record("resumeMusic", music_.name, music_.loop);
    if (music_.status != MusicStatus::Paused) return;
    music_.status = MusicStatus::Playing;
    if (backend_) backend_->resumeMusic();
}

int Audio::playEffect(const std::string& name) {
    record("playEffect", name, false);
    // Counted here rather than by the backend, so ids run 1, 2, 3 without one too.
    int id = ++lastEffectId_;
    if (backend_) backend_->playEffect(name, id);
    return id;
}

void Audio::pauseAllEffects() {
    record("pauseAllEffects", "", false);
    if (backend_) backend_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    record("resumeAllEffects", "", false);
    if (backend_) backend_->resumeAllEffects();
}

bool Audio::played(const std::string& name) const {
    return std::any_of(log_.begin(), log_.end(), [&](const Entry& e) {
        return e.name == name && (e.call == "playEffect" || e.call == "playMusic");
    });
}

void Audio::reset() {
    backend_.reset();
    log_.clear();
    music_ = {};
    lastEffectId_ = 0;
}

void Audio::record(const char* call, const std::string& name, bool loop) {
    // A game left running would grow an endless log; the latest calls are all anyone reads.
    constexpr size_t kLogLimit = 4096;
    // At 4096 entries the oldest 2048 go and the new one makes 2049. Dropping half at once means
    // the remaining entries are shifted once in 2048 calls, not on every call.
    if (log_.size() >= kLogLimit) log_.erase(log_.begin(), log_.begin() + kLogLimit / 2);
    log_.push_back({VirtualClock::now(), call, name, loop});
}

}  // namespace eng

// The desktop's sound: music and one-shot effects through SDL2_mixer, read from the asset
// roots. The game window plugs it into eng::Audio as its backend; a missing or unreadable file
// is skipped silently. Loaded sounds stay loaded, so replaying costs no reading.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/services/AudioBackend.h"

namespace desktop {

class MixerAudio : public eng::AudioBackend {
  public:
    // Opens the audio device; null when there is none to open.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void playMusic(const std::string& name, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void playEffect(const std::string& name, int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

  private:
    MixerAudio() = default;
    Mix_Music* music(const std::string& name);
    Mix_Chunk* effect(const std::string& name);

    std::unordered_map<std::string, Mix_Music*> musics_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
};

}  // namespace desktop

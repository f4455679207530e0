// Where sound is actually made. The desktop front-end plugs in one built on its mixer; headless
// runs and tests have none, and Audio only keeps its log and the music state.
#pragma once

#include <string>

namespace eng {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& name, bool loop) = 0;
    // Stops playback but keeps the music's data loaded.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Plays once at pitch 1, pan 0, gain 1; `id` is the one Audio handed to the game.
    virtual void playEffect(const std::string& name, int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace eng

/*
 * Plays sounds by asset name through SDL_mixer. A play call looks its name up in one of two maps,
 * for music or effects, and loads the file the first time; the maps own what was loaded until the
 * destructor frees it. Objects come only from open(), so the other methods can count on an open
 * device.
 */
#include "platform/desktop/sound/MixerAudio.h"

#include <SDL.h>

#include "engine/services/Files.h"

namespace desktop {

namespace {
constexpr int kRate = 44100;
constexpr int kChunkBytes = 1024;
// A fight plays many short effects at once.
constexpr int kEffectChannels = 32;

// Loads once per name: a file that is missing stays known as missing (null).
template <class T, class Load>
T* cached(std::unordered_map<std::string, T*>& cache, const std::string& name, Load load) {
    auto [it, added] = cache.try_emplace(name, nullptr);
    if (added) {
        auto path = eng::Files::resolveAsset(name);
        it->second = path ? load(path->c_str()) : nullptr;
    }
    return it->second;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        // No object exists yet whose destructor would clean up, so what was started is undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    // Playback stops before the sounds it reads are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, m] : musics_)
        if (m) Mix_FreeMusic(m);
    for (auto& [name, c] : effects_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudio::music(const std::string& name) {
    return cached(musics_, name, [](const char* path) { return Mix_LoadMUS(path); });
}

Mix_Chunk* MixerAudio::effect(const std::string& name) {
    return cached(effects_, name, [](const char* path) { return Mix_LoadWAV(path); });
}

void MixerAudio::playMusic(const std::string& name, bool loop) {
    Mix_Music* m = music(name);
    if (!m) {
        // The new music replaces the old even when it cannot be heard.
        Mix_HaltMusic();
        return;
    }
    // The count here is of plays, with -1 for endless.
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::stopMusic() {
    Mix_HaltMusic();
}

void MixerAudio::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    Mix_ResumeMusic();
}

void MixerAudio::playEffect(const std::string& name, int) {
    // Here the count is of extra repeats, so 0 plays once. Channel -1 takes a free one; with all
    // 32 busy the effect is dropped.
    if (Mix_Chunk* c = effect(name)) Mix_PlayChannel(-1, c, 0);
}

void MixerAudio::pauseAllEffects() {
    Mix_Pause(-1);
}

void MixerAudio::resumeAllEffects() {
    Mix_Resume(-1);
}

}  // namespace desktop

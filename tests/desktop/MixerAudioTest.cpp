// Sound through SDL2_mixer on SDL's silent "dummy" device: the game's Audio calls reach the
// mixer (music replaced, paused, resumed, stopped and replayed; effects paused and resumed), and
// missing or unsafe files are skipped without a sound or a failure.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "platform/desktop/sound/MixerAudio.h"

namespace {

// Two seconds of a quiet tone, 16-bit mono PCM: long enough to be still playing when checked.
void writeWav(const std::filesystem::path& file) {
    constexpr std::uint32_t rate = 22050, samples = 2 * rate, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 40));
}

class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/zq-sound-XXXXXX";
        assets_ = mkdtemp(pattern);
        std::filesystem::create_directories(assets_ / "sounds");
        writeWav(assets_ / "sounds/theme.wav");
        writeWav(assets_ / "sounds/hit.wav");
        eng::Files::setAssetRoots({(assets_ / "sounds").string()});
        eng::Audio::shared().reset();
        auto mixer = desktop::MixerAudio::open();
        ASSERT_TRUE(mixer) << SDL_GetError();
        eng::Audio::shared().setBackend(std::move(mixer));
    }
    void TearDown() override {
        eng::Audio::shared().reset();
        eng::Files::setAssetRoots({});
        std::filesystem::remove_all(assets_);
    }
    static eng::Audio& audio() { return eng::Audio::shared(); }
    std::filesystem::path assets_;
};

TEST_F(MixerAudioTest, MusicPlaysPausesResumesStopsAndPlaysAgain) {
    audio().playMusic("theme.wav", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio().pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio().resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio().stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    audio().playMusic("theme.wav", false);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, EffectsPlayAndPauseTogether) {
    audio().playEffect("hit.wav");
    audio().playEffect("hit.wav");
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio().pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio().resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(MixerAudioTest, MissingAndUnsafeFilesAreSkippedSilently) {
    audio().playMusic("theme.wav", true);
    // The new music replaces the old even when its file is missing.
    audio().playMusic("missing.ogg", true);
    EXPECT_FALSE(Mix_PlayingMusic());
    for (const char* name : {"missing.wav", "../sounds/hit.wav", "/etc/passwd", ""})
        audio().playEffect(name);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio().played("missing.wav"));
}

}  // namespace

// Audio: the music state machine and what reaches the backend, the call log with virtual
// times (the latest calls only), played() since a clear, effect ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Audio.h"

namespace eng {
namespace {

// Records what the mixer would have been asked to do.
class RecordingBackend : public AudioBackend {
  public:
    // The list is the fixture's and must outlive this backend. Keeping it outside means a test can
    // still read the calls after Audio has taken ownership of the backend.
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const std::string& name, bool loop) override {
        calls_.push_back("playMusic " + name + (loop ? " loop" : ""));
    }
    void stopMusic() override { calls_.push_back("stopMusic"); }
    void pauseMusic() override { calls_.push_back("pauseMusic"); }
    void resumeMusic() override { calls_.push_back("resumeMusic"); }
    void playEffect(const std::string& name, int id) override {
        calls_.push_back("playEffect " + name + " " + std::to_string(id));
    }
    void pauseAllEffects() override { calls_.push_back("pauseAllEffects"); }
    void resumeAllEffects() override { calls_.push_back("resumeAllEffects"); }

  private:
    std::vector<std::string>& calls_;
};

// Audio and the virtual clock are shared by the whole process, so both are reset before and after
// each test. Otherwise the music state, log entries, effect ids or time left by one test would
// show up in the next.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VirtualClock::reset();
        audio().reset();
        // The backend goes in after the reset, because reset() also drops the backend. In the
        // other order nothing would be recorded.
        audio().setBackend(std::make_unique<RecordingBackend>(backendCalls_));
    }
    void TearDown() override {
        // Dropping the backend here, while backendCalls_ still exists, keeps Audio from holding a
        // reference to a destroyed vector.
        audio().reset();
        VirtualClock::reset();
    }
    static Audio& audio() { return Audio::shared(); }

    std::vector<std::string> backendCalls_;
};

TEST_F(AudioTest, MusicMovesBetweenPlayingPausedAndStoppedAndOnlyRealChangesReachTheMixer) {
    using S = Audio::MusicStatus;
    // The steps form one chain: each starts from the state the one before it left, so rows cannot
    // be reordered or removed alone. The lambdas capture nothing, which lets them convert to plain
    // function pointers; that is why they go through Audio::shared().
    struct Step {
        void (*call)();
        S status;
        const char* name;
        const char* mixer;  // what reaches the backend; "" for nothing
    } steps[] = {
        {[] { Audio::shared().resumeMusic(); }, S::Stopped, "", ""},
        {[] { Audio::shared().pauseMusic(); }, S::Stopped, "", ""},
        {[] { Audio::shared().playMusic("home.mp3", true); }, S::Playing, "home.mp3",
         "playMusic home.mp3 loop"},
        {[] { Audio::shared().pauseMusic(); }, S::Paused, "home.mp3", "pauseMusic"},
        {[] { Audio::shared().pauseMusic(); }, S::Paused, "home.mp3", ""},
        {[] { Audio::shared().resumeMusic(); }, S::Playing, "home.mp3", "resumeMusic"},
        {[] { Audio::shared().resumeMusic(); }, S::Playing, "home.mp3", ""},
        {[] { Audio::shared().playMusic("battle.mp3", false); }, S::Playing, "battle.mp3",
         "playMusic battle.mp3"},
        {[] { Audio::shared().stopMusic(); }, S::Stopped, "battle.mp3", "stopMusic"},
        {[] { Audio::shared().resumeMusic(); }, S::Stopped, "battle.mp3", ""},
        {[] { Audio::shared().pauseMusic(); }, S::Stopped, "battle.mp3", ""},
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        // Emptied before each step, so that the comparison below sees the calls of this step
        // alone.
        backendCalls_.clear();
        s.call();
        EXPECT_EQ(audio().music().status, s.status);
        EXPECT_EQ(audio().music().name, s.name);
        // An empty mixer text must become an empty list. A list holding one empty string would be
        // a different expectation.
        EXPECT_EQ(backendCalls_, std::string(s.mixer).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{s.mixer});
    }
    // The flag is still that of battle.mp3, started with false; stopping the music does not put
    // back the true of home.mp3.
    EXPECT_FALSE(audio().music().loop);
    // Calls that change nothing are logged as well: all 11 steps leave an entry, though just 5 of
    // them reach the backend.
    EXPECT_EQ(audio().log().size(), std::size(steps));
}

TEST_F(AudioTest, TheLogKeepsEveryCallWithItsVirtualTime) {
    audio().playMusic("home.mp3", true);
    VirtualClock::advance(250000);
    audio().playEffect("click.wav");
    VirtualClock::advance(1000);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopMusic();

    // Times add up the two advances: 250000, then 250000 + 1000 = 251000 for the last three calls,
    // since making a call does not move the clock. A stop is logged with the name and loop flag of
    // the music it ends, hence home.mp3 and true in the last row.
    struct Expected {
        Micros time;
        const char* call;
        const char* name;
        bool loop;
    } expected[] = {
        {0, "playMusic", "home.mp3", true},      {250000, "playEffect", "click.wav", false},
        {251000, "pauseAllEffects", "", false},  {251000, "resumeAllEffects", "", false},
        {251000, "stopMusic", "home.mp3", true},
    };
    const auto& log = audio().log();
    // This has to be an ASSERT: the loop below runs over the log's size, and a longer log would
    // read past the end of expected.
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].time, expected[i].time);
        EXPECT_EQ(log[i].call, expected[i].call);
        EXPECT_EQ(log[i].name, expected[i].name);
        EXPECT_EQ(log[i].loop, expected[i].loop);
    }
}

TEST_F(AudioTest, PlayedCountsOnlyPlaysSinceTheLastClear) {
    audio().playEffect("hit.wav");
    audio().playMusic("home.mp3", true);
    EXPECT_TRUE(audio().played("hit.wav"));
    EXPECT_TRUE(audio().played("home.mp3"));
    // Clearing forgets the plays but not the current music, so the stop that follows still has
    // home.mp3 to name.
    audio().clearLog();
    audio().stopMusic();
    EXPECT_FALSE(audio().played("hit.wav"));
    EXPECT_FALSE(audio().played("home.mp3"));  // stopping names it but does not play it
    audio().playEffect("hit.wav");
    EXPECT_TRUE(audio().played("hit.wav"));
}

// A game left running plays for as long as it runs; the log must not grow with it.
TEST_F(AudioTest, TheLogKeepsOnlyTheLatestCallsInOrder) {
    // More than twice the bound checked below, so entries have to be dropped during the loop.
    constexpr int kPlays = 10000;
    size_t largest = 0;
    for (int i = 0; i < kPlays; ++i) {
        audio().playEffect("hit" + std::to_string(i) + ".wav");
        // The peak is taken after every call. A log that is trimmed now and then could be short at
        // the end and still have grown too far in between.
        largest = std::max(largest, audio().log().size());
    }
    EXPECT_LE(largest, 4096u);
    const auto& log = audio().log();
    ASSERT_FALSE(log.empty());
    // The last entry must be hit9999, and the names must run without a gap up to it. With 4096
    // entries kept, for example, log[0] would be hit5904, as 10000 - 4096 + 0 = 5904.
    for (size_t i = 0; i < log.size(); ++i)
        ASSERT_EQ(log[i].name, "hit" + std::to_string(kPlays - log.size() + i) + ".wav");
    EXPECT_TRUE(audio().played("hit9999.wav"));
}

TEST_F(AudioTest, EveryEffectGetsItsOwnIdAndTheMixerTheSameOne) {
    int first = audio().playEffect("a.wav");
    int second = audio().playEffect("a.wav");
    EXPECT_NE(first, second);
    // The id handed to the caller must be the one the mixer got, or the caller would later address
    // a different sound.
    EXPECT_EQ(backendCalls_,
              (std::vector<std::string>{"playEffect a.wav " + std::to_string(first),
                                        "playEffect a.wav " + std::to_string(second)}));
}

TEST_F(AudioTest, HeadlessWithoutABackendStillKeepsStateAndLog) {
    // Drops the backend installed by SetUp; the empty backendCalls_ at the end confirms it. It
    // also starts the effect ids afresh, which is why the first effect below gets 1.
    audio().reset();
    audio().playMusic("home.mp3", true);
    audio().pauseMusic();
    EXPECT_EQ(audio().playEffect("a.wav"), 1);
    EXPECT_EQ(audio().music().status, Audio::MusicStatus::Paused);
    EXPECT_EQ(audio().log().size(), 3u);
    EXPECT_TRUE(backendCalls_.empty());
}

}  // namespace
}  // namespace eng

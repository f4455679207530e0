// The game played by the random player for one virtual hour from the home after the first
// launch: on every return to the home the nodes outside the running tree, the cached frames and
// skeleton atlases and the pictures and fonts made ahead are back at the level of the first time
// home, and the live heap stays within a megabyte of where it stood on the first return after
// the first minute.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "engine/host/FakeHost.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Preloads.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/RandomPlayer.h"
#include "tests/game/Endurance/PlayedGame.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZQ_HEAP_COUNTED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ZQ_HEAP_COUNTED 1
#endif
#ifdef ZQ_HEAP_COUNTED
// The sanitizer runtime's own count; its header does not come with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game::test {
namespace {

constexpr std::uint32_t kSeed = 11;
constexpr double kMinutes = 60;
// How long the home runs before its counts are taken: the screen left behind is gone by then.
constexpr eng::Micros kSettled = 1'000'000;
// The heap is first taken on the first return home after this much play, once the caches the
// first screens fill are full.
constexpr eng::Micros kFirstMinute = 60'000'000;
constexpr long kHeapSlack = 1 << 20;
// The last return home whose heap counts must come this late, so the check covers the hour.
constexpr eng::Micros kLateInTheHour = 45 * 60'000'000LL;

// Bytes the allocator holds for the program, when the build can tell.
std::optional<long> liveHeap() {
#ifdef ZQ_HEAP_COUNTED
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return std::nullopt;
#endif
}

// What is alive beside the home's own tree.
struct Level {
    long nodesOutsideTree = 0;
    size_t frames = 0;
    size_t atlases = 0;
    size_t madeAhead = 0;
    bool operator==(const Level&) const = default;
};

long treeSize(const eng::Node* node) {
    long count = 1;
    for (const eng::Node* child : node->getChildren()) count += treeSize(child);
    return count;
}

std::string describe(const Level& l) {
    std::ostringstream text;
    text << l.nodesOutsideTree << " nodes outside the tree, " << l.frames << " frames, "
         << l.atlases << " atlases, " << l.madeAhead << " pictures and fonts made ahead";
    return text.str();
}

// Watches the play step by step: the level of each return to the home once it has settled,
// against the first.
class HomeWatch {
  public:
    explicit HomeWatch(eng::FakeHost& host) : host_(host) {}

    void onStep() {
        // What a headless run records of its sounds and host calls grows with the play; a phone
        // keeps no such record.
        eng::Audio::shared().clearLog();
        host_.clearLog();
        eng::Random::clearLog();
        eng::Director* director = eng::Director::getInstance();
        const std::string screen = eng::testing::runningSceneClass();
        if (screen != "TrangChu") {
            home_ = nullptr;
            cameFrom_ = screen;
            return;
        }
        if (director->runningScene() != home_) {
            home_ = director->runningScene();
            homeSince_ = director->now();
            counted_ = false;
        }
        // A screen the home has just built to go to lives outside the tree until it takes over.
        if (counted_ || director->now() - homeSince_ < kSettled || director->pendingScene()) return;
        counted_ = true;
        const Level now = levelNow();
        if (returns++ == 0) first_ = now;
        EXPECT_EQ(now, first_) << "at " << director->now() / 1e6 << " s, back from " << cameFrom_
                               << ": " << describe(now) << " against " << describe(first_);
        checkHeap(director->now());
    }

    int returns = 0;
    // When the heap was last weighed at home after the first minute (0: never).
    eng::Micros heapCheckedAt = 0;

  private:
    void checkHeap(eng::Micros now) {
        const std::optional<long> heap = liveHeap();
        if (!heap || now < kFirstMinute) return;
        if (!firstHeap_) firstHeap_ = *heap;
        heapCheckedAt = now;
        EXPECT_LE(std::labs(*heap - *firstHeap_), kHeapSlack)
            << "at " << now / 1e6 << " s, back from " << cameFrom_ << ": " << *heap / 1e6
            << " MB live against " << *firstHeap_ / 1e6 << " MB after the first minute";
    }

    static Level levelNow() {
        const eng::Node* scene = eng::Director::getInstance()->runningScene();
        return {eng::Node::liveCount() - treeSize(scene), eng::SpriteFrameCache::shared().size(),
                eng::SkeletonTextureLoader::shared().size(), eng::Preloads::heldCount()};
    }

    eng::FakeHost& host_;
    const eng::Scene* home_ = nullptr;
    eng::Micros homeSince_ = 0;
    bool counted_ = false;
    std::string cameFrom_;
    Level first_;
    std::optional<long> firstHeap_;
};

class EnduranceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("zq-endurance-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(EnduranceTest, AnHourOfRandomPlayComesHomeToTheSameNodeAndTextureCounts) {
    PlayedGame game(dir_, kSeed);
    ASSERT_TRUE(game.atHome());
    HomeWatch watch(game.host());
    eng::testing::RandomPlayer player(game.playerOptions(kMinutes));
    player.onStep([&watch] { watch.onStep(); });
    std::ostringstream out;
    ASSERT_EQ(player.play(out), 0) << out.str();

    EXPECT_GT(watch.returns, 20) << out.str();
    if (liveHeap()) {
        EXPECT_GE(watch.heapCheckedAt, kLateInTheHour) << out.str();
    }
    EXPECT_GT(player.visits().count("KieuChoi"), 0u) << out.str();
}

}  // namespace
}  // namespace game::test

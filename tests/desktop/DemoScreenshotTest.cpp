// A headless run of the engine demonstration written to a PNG, read back and checked where its
// drawing samples stand: the red one is red, the hidden one is not drawn, the half-faded one is
// blended with the black beneath, the mirrored one has its blue half on the right, and the
// half-full bar covers exactly the left half of its box.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/runtime/Director.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/ProgressBar.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "platform/desktop/capture/Offscreen.h"

namespace {

using eng::testing::DemoScene;

class DemoScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zq-demo-shot-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<eng::testing::Headless>(
            eng::testing::HeadlessOptions{(dir_ / "data").string(), {}, 7, {}, {1334, 768}});
        ASSERT_TRUE(engine_->start());
        engine_->launch(std::make_unique<eng::testing::DemoApplication>());
        engine_->runSeconds(2);
        std::string error;
        ASSERT_TRUE(desktop::writeScreenshot((dir_ / "demo.png").string(), error)) << error;
        picture_ = IMG_Load((dir_ / "demo.png").string().c_str());
        ASSERT_NE(picture_, nullptr) << IMG_GetError();
        ASSERT_EQ(picture_->w, 1334);
        ASSERT_EQ(picture_->h, 768);
        demo_ = dynamic_cast<DemoScene*>(eng::Director::getInstance()->runningScene());
        ASSERT_NE(demo_, nullptr);
    }
    void TearDown() override {
        if (picture_) SDL_FreeSurface(picture_);
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    // The colour in the PNG at a world point of the node's centre moved by (dx, dy).
    SDL_Color at(const eng::Node* node, float dx, float dy) const {
        const eng::Rect box = node->getWorldBoundingBox();
        const int x = static_cast<int>(std::floor(box.midX() + dx));
        const int y = 767 - static_cast<int>(std::floor(box.midY() + dy));
        SDL_Color c{0, 0, 0, 0};
        Uint32 value = 0;
        SDL_LockSurface(picture_);
        const auto* row = static_cast<const Uint8*>(picture_->pixels) + y * picture_->pitch;
        const int bpp = picture_->format->BytesPerPixel;
        std::memcpy(&value, row + x * bpp, static_cast<size_t>(bpp));
        SDL_UnlockSurface(picture_);
        SDL_GetRGBA(value, picture_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::Headless> engine_;
    SDL_Surface* picture_ = nullptr;
    DemoScene* demo_ = nullptr;
};

TEST_F(DemoScreenshotTest, SamplesShowWhatTheTreeSays) {
    SDL_Color red = at(demo_->redSample, 0, 0);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);

    SDL_Color hidden = at(demo_->hiddenSample, 0, 0);
    EXPECT_EQ(hidden.r + hidden.g + hidden.b, 0);

    SDL_Color faded = at(demo_->fadedSample, 0, 0);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(faded.g, 128, 2);

    // Blue covers the sample's own left half; mirrored, it shows on the right.
    SDL_Color left = at(demo_->mirroredSample, -15, 0), right = at(demo_->mirroredSample, 15, 0);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.b, 255);
    EXPECT_EQ(right.r, 0);
}

TEST_F(DemoScreenshotTest, HalfFullBarCoversTheLeftHalfOfItsBox) {
    const eng::ProgressBar* bar = demo_->halfBar;
    ASSERT_FLOAT_EQ(bar->getPercentage(), 50);
    const float width = bar->getWorldBoundingBox().size.width;
    // A row below the placeholder's caption: every lit column is in the left half.
    int lit = 0, litOnTheRight = 0;
    for (int x = 0; x < static_cast<int>(width); ++x) {
        const bool on = at(bar, static_cast<float>(x) - width / 2, -35).r > 10;
        lit += on;
        litOnTheRight += on && x >= static_cast<int>(width) / 2;
    }
    EXPECT_EQ(lit, static_cast<int>(width) / 2);
    EXPECT_EQ(litOnTheRight, 0);
}

}  // namespace

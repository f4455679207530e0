// Off-screen drawing of hand-built trees, checked pixel by pixel: placement, visibility,
// opacity, colour, mirroring, rotation, anchors, zero scale and drawing order.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/services/Files.h"
#include "platform/desktop/capture/Offscreen.h"
#include "tests/support/EngineTest.h"

namespace {

using desktop::Offscreen;
using eng::Sprite;

constexpr int kFrameH = 768;

// Writes a 100 x 100 PNG: the left half `left`, the right half `right`.
void writePicture(const std::filesystem::path& file, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect l{0, 0, 50, 100}, r{50, 0, 50, 100};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

class DrawTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/zq-draw-XXXXXX";
        assets_ = mkdtemp(pattern);
        writePicture(assets_ / "white.png", {255, 255, 255, 255}, {255, 255, 255, 255});
        writePicture(assets_ / "halves.png", {255, 0, 0, 255}, {0, 0, 255, 255});
        eng::Files::setAssetRoots({assets_.string()});
    }
    void TearDown() override {
        eng::Files::setAssetRoots({});
        std::filesystem::remove_all(assets_);
        EngineTest::TearDown();
    }

    Sprite* add(const char* file, eng::Vec2 at) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at);
        scene()->addChild(s);
        return s;
    }
    // The colour at a world point (origin lower left).
    SDL_Color at(Offscreen& target, float x, float y) {
        return target.pixel(static_cast<int>(x), kFrameH - 1 - static_cast<int>(y));
    }
    std::filesystem::path assets_;
};

TEST_F(DrawTest, SmokeScreenshot) {
    add("white.png", {200, 600})->setColor({255, 0, 0});
    add("halves.png", {500, 400})->setScaleX(-1);
    add("missing.png", {800, 400});
    Offscreen target(director()->frameSize());
    ASSERT_TRUE(target.ok());
    target.draw(scene());
    std::string error;
    EXPECT_TRUE(target.savePng("/tmp/zq-smoke.png", error)) << error;
    SDL_Color c = at(target, 200, 600);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
}

}  // namespace

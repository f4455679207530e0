// Screenshots of the game without its art, written as --screenshot writes them and read back
// as a player would see them: the home, hero development and the shop have their background
// over the whole screen; in a story battle the hero stands in its colour and every enemy in the
// enemies', and each HP bar on show is filled to its fighter's share.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate/AppDelegate.h"
#include "CuaHang/CuaHang.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "TrangChu/TrangChu.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ProgressBar.h"
#include "engine/testing/Headless.h"
#include "engine/testing/NodePath.h"
#include "platform/desktop/capture/Offscreen.h"
#include "tests/support/PastTheTutorials.h"

namespace {

// A screenshot read back from its file.
class Shot {
  public:
    explicit Shot(const std::string& file) : surface_(IMG_Load(file.c_str())) {}
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    bool ok() const { return surface_ != nullptr; }
    // The colour at a world point (origin lower left).
    SDL_Color at(float x, float y) const {
        SDL_Color c{0, 0, 0, 255};
        const int px = static_cast<int>(x), py = surface_->h - 1 - static_cast<int>(y);
        if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return c;
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + px * surface_->format->BytesPerPixel,
                    surface_->format->BytesPerPixel);
        SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

  private:
    SDL_Surface* surface_;
};

class ScreenshotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zq-screenshots-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<eng::testing::Headless>(eng::testing::HeadlessOptions{
            dir_.string(), {}, 7, eng::LocalTime{2026, 12, 27, 9, 5, 7}, {1334, 768}});
        ASSERT_TRUE(engine_->start());
        ASSERT_TRUE(engine_->launch(std::make_unique<AppDelegate>()));
        engine_->runSeconds(2);  // the first launch writes the data
        game::test::settlePastTheTutorials(ModeStorySolo);
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    // The screen opened by its factory, shown for a while, and its screenshot.
    std::unique_ptr<Shot> open(eng::Scene* scene, double seconds, const char* name) {
        director()->replaceScene(scene);
        engine_->runSeconds(seconds);
        return shoot(name);
    }
    std::unique_ptr<Shot> shoot(const char* name) {
        const std::string file = (dir_ / (std::string(name) + ".png")).string();
        std::string error;
        EXPECT_TRUE(desktop::writeScreenshot(file, error)) << error;
        return std::make_unique<Shot>(file);
    }
    // Whether every point of a grid over the screen shows something drawn: nowhere the black
    // the frame is cleared to.
    static void expectCovered(const Shot& shot, const char* what) {
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 24; ++gx) {
                const float x = 10 + gx * 1314.0f / 23, y = 10 + gy * 748.0f / 15;
                const SDL_Color c = shot.at(x, y);
                EXPECT_GT(c.r + c.g + c.b, 20)
                    << what << ": nothing drawn at (" << x << ", " << y << ")";
            }
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::Headless> engine_;
};

NhanVat* enemyAt(int i) {
    const std::string path = "//enemies[" + std::to_string(i) + "]";
    return dynamic_cast<NhanVat*>(eng::testing::findNode(path).node);
}

// The world point of a node's local point.
eng::Vec2 worldOf(const eng::Node* node, eng::Vec2 local) {
    return node->convertToWorldSpace(local);
}

TEST_F(ScreenshotsTest, TheHomeHeroDevelopmentAndTheShopHaveTheirBackgroundEverywhere) {
    auto home = open(TrangChu::createScene(), 1.5, "home");
    ASSERT_TRUE(home->ok());
    expectCovered(*home, "home");
    auto development = open(NhanVatLoad::createScene(), 1.5, "hero-development");
    ASSERT_TRUE(development->ok());
    expectCovered(*development, "hero development");
    auto shop = open(CuaHang::createScene(), 1.5, "shop");
    ASSERT_TRUE(shop->ok());
    expectCovered(*shop, "shop");
}

TEST_F(ScreenshotsTest, InAStoryBattleTheSidesShowTheirColoursAndEachHpBarItsShare) {
    director()->replaceScene(KieuChoi::createScene());
    engine_->runSeconds(3);
    auto* hero = dynamic_cast<NhanVat*>(eng::testing::findNode("//heroes[0]").node);
    ASSERT_NE(hero, nullptr);
    // The hero strikes both ways until an enemy is hurt: its bar then shows.
    auto hurtEnemy = [] {
        for (int i = 0; i < 8; ++i) {
            auto* enemy = enemyAt(i);
            if (enemy && enemy->hud.hpBar->getOpacity() == 255 &&
                enemy->hud.hpBar->getPercentage() < 100)
                return true;
        }
        return false;
    };
    auto& input = director()->eventDispatcher();
    for (int press = 0; press < 60 && !hurtEnemy(); ++press) {
        const eng::Vec2 pad = press % 20 < 10 ? eng::Vec2(297, 204) : eng::Vec2(197, 204);
        input.queueTouch(eng::TouchPhase::Began, pad);
        input.queueTouch(eng::TouchPhase::Ended, pad);
        engine_->runSeconds(0.05);
        input.queueTouch(eng::TouchPhase::Began, {1217, 124});
        input.queueTouch(eng::TouchPhase::Ended, {1217, 124});
        engine_->runSeconds(0.35);
    }
    ASSERT_TRUE(hurtEnemy());
    auto shot = shoot("story-battle");
    ASSERT_TRUE(shot->ok());
    expectCovered(*shot, "the battle");

    // Each fighter on screen in its side's colour, at its torso: the figure's feet are 160 and
    // its torso 290 model units from the origin (a fighter's height 780).
    std::vector<NhanVat*> fighters{hero};
    for (int i = 0; i < 8; ++i)
        if (NhanVat* e = enemyAt(i)) fighters.push_back(e);
    int enemiesSeen = 0;
    for (NhanVat* f : fighters) {
        const eng::Node* model = f->model.heroSkeleton.get();
        const eng::Vec2 torso = worldOf(model, {0, -160 + 0.6f * 780});
        if (!f->isVisible() || torso.x < 20 || torso.x > 1314 || model->getOpacity() < 255)
            continue;
        // The model may be mid-stride: the most telling pixel about the torso.
        int blue = 0, red = 0;
        for (int dy = -6; dy <= 6; dy += 3)
            for (int dx = -6; dx <= 6; dx += 3) {
                const SDL_Color c = shot->at(torso.x + dx, torso.y + dy);
                blue += c.b > c.r + 80;
                red += c.r > c.b + 80;
            }
        if (f == hero) {
            EXPECT_GT(blue, 0) << "the hero in its colour";
            EXPECT_EQ(red, 0);
        } else {
            EXPECT_GT(red, 0) << f->getName() << " in the enemies' colour";
            EXPECT_EQ(blue, 0) << f->getName();
            ++enemiesSeen;
        }
    }
    EXPECT_GT(enemiesSeen, 0);

    // Every HP bar on show: its fill (green) across its middle row is its share of its length.
    int barsSeen = 0;
    for (NhanVat* f : fighters) {
        const eng::ProgressBar* bar = f->hud.hpBar.get();
        if (!bar->isVisible() || bar->getOpacity() < 255) continue;
        const eng::Size size = bar->getContentSize();
        const eng::Vec2 left = worldOf(bar, {0, size.height / 2});
        const eng::Vec2 right = worldOf(bar, {size.width, size.height / 2});
        const float x0 = std::min(left.x, right.x), x1 = std::max(left.x, right.x);
        int filled = 0, length = 0;
        for (float x = x0 + 1; x < x1 - 1; x += 1, ++length) {
            const SDL_Color c = shot->at(x, left.y);
            filled += c.g > c.r + 40 && c.g > c.b + 40;
        }
        ASSERT_GT(length, 20);
        EXPECT_NEAR(100.0 * filled / length, bar->getPercentage(), 6) << f->getName();
        ++barsSeen;
    }
    EXPECT_GE(barsSeen, 2);  // the hero's and a hurt enemy's
}

}  // namespace

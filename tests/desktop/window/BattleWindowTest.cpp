// The battle in a real window under Xvfb: the mouse held on the pad walks the hero to the enemy
// of a free map, and clicks on the attack button land a blow that the enemy's HP label shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DuLieu/DuLieu.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "engine/testing/NodePath.h"
#include "platform/desktop/window/GameWindow.h"

namespace {

class BattleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zq-battle-window-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<eng::testing::Headless>(
            eng::testing::HeadlessOptions{dir_.string(), {}, 7, {}, {1334, 768}});
        ASSERT_TRUE(engine_->start());
        ASSERT_TRUE(engine_->launch(std::make_unique<eng::testing::DemoApplication>()));
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->CreateAndSeedAll());
        db->CloseDB();
        const GameSettings settings;
        settings.set(kUserMusic, false);
        settings.set(kUserModeGame, ModeFree);
        settings.set(kUserLastFreeMap, 1);
        settings.set(kUserLastHero, "Zivir");
        settings.set(kUserTutorial, 0);
        settings.set(kUserTutUseSkill, 0);
        director()->createView("ZorvikQuelmar");
        std::string error;
        ASSERT_TRUE(window_.open(director()->viewName(), error)) << error;
        director()->replaceScene(KieuChoi::createScene());
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    // Window turns until that much game time has passed.
    void play(double seconds) {
        const eng::Micros until = director()->now() + eng::toMicros(seconds);
        while (director()->now() < until) window_.tick();
    }
    Uint32 windowId() const { return SDL_GetWindowID(window_.sdlWindow()); }
    // The left button at a design offset from the centre: down, or up.
    void mouse(Uint32 type, eng::Vec2 design) {
        const eng::Vec2 p = eng::designPoint(design.x, design.y);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = 768 - static_cast<int>(p.y);
        e.button.windowID = windowId();
        SDL_PushEvent(&e);
    }
    template <class T>
    static T* find(const std::string& path) {
        return dynamic_cast<T*>(eng::testing::findNode(path).node);
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::Headless> engine_;
    desktop::GameWindow window_;
};

TEST_F(BattleWindowTest, TheMouseWalksTheHeroToTheEnemyAndAnAttackLowersItsHp) {
    play(2.5);  // the entrance; the controls are open
    NhanVat* hero = find<NhanVat>("//heroes[0]");
    NhanVat* enemy = find<NhanVat>("//enemies[0]");
    eng::Label* enemyHp = find<eng::Label>("//enemies[0]/hpLabel");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemyHp, nullptr);
    const std::string fullHp = enemyHp->getString();

    // Held to the right of the pad's centre the hero walks until the enemy is in reach.
    mouse(SDL_MOUSEBUTTONDOWN, {-370, -180});
    for (int guard = 0; guard < 600; ++guard) {
        window_.tick();
        const float gap = enemy->getPositionX() - hero->getPositionX();
        if (gap < hero->getRangeAtk() * 0.8f) break;
    }
    mouse(SDL_MOUSEBUTTONUP, {-370, -180});
    play(0.1);

    // A blow may be blocked: the attack button is pressed until one lands, the hero first turned
    // to the enemy by a touch of the pad when it has come round behind.
    for (int press = 0; press < 30 && enemyHp->getString() == fullHp; ++press) {
        const bool behind =
            (enemy->getPositionX() < hero->getPositionX()) == (hero->getHuongHero() == FaceRight);
        if (behind) {
            const float side = hero->getHuongHero() == FaceRight ? -30 : 30;
            mouse(SDL_MOUSEBUTTONDOWN, {-420 + side, -180});
            mouse(SDL_MOUSEBUTTONUP, {-420 + side, -180});
            play(0.05);
        }
        mouse(SDL_MOUSEBUTTONDOWN, {550, -260});
        mouse(SDL_MOUSEBUTTONUP, {550, -260});
        play(0.4);
    }
    EXPECT_LT(std::stof(enemyHp->getString()), std::stof(fullHp));
}

}  // namespace

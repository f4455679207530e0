// Test base for the fighter: a fresh engine world, a temporary writable directory with its own
// settings and a seeded database, and a battle-like layer that parents a fighter and its nodes
// so that their timed actions run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "NhanVat/NhanVat.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"

namespace fighter_test {

// Drives fighters as the real-time battle does: each frame's update calls their per-frame step.
class BattleStub : public eng::Node {
  public:
    bool init() override {
        scheduleUpdate();
        return true;
    }
    void update(float dt) override {
        for (NhanVat* f : fighters) f->update(dt);
    }
    std::vector<NhanVat*> fighters;
};

class FighterTest : public eng::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zq-fighter-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::Files::setWritablePath(dir.string());
        openSettingsStore();
        settings().set(kUserMusic, true);
        settings().set(kUserModeGame, 1);
        DuLieu::sharedDB()->CloseDB();
        if (seedDatabase()) {
            ASSERT_TRUE(DuLieu::sharedDB()->OpenDBWithFileName("db.db"));
            ASSERT_TRUE(DuLieu::sharedDB()->CreateAndSeedAll());
            DuLieu::sharedDB()->CloseDB();
        }
        layer = eng::Layer::create();
        scene()->addChild(layer);
    }

    void TearDown() override {
        EngineTest::TearDown();
        DuLieu::sharedDB()->CloseDB();
        eng::Settings::shared().close();
        setFrameSize({1334, 768});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    virtual bool seedDatabase() const { return true; }

    static GameSettings settings() { return {}; }
    static eng::Audio& audio() { return eng::Audio::shared(); }

    // The game sets its design size to the frame size.
    static void setFrameSize(eng::Size size) {
        director()->setFrameSize(size);
        director()->setDesignResolution(size);
    }

    // A seeded hero's record, or a default record carrying the name (enemies, unknown heroes).
    static DataHero record(const std::string& name) {
        DuLieu* db = DuLieu::sharedDB();
        if (db->OpenDBWithFileName("db.db")) {
            std::vector<DataHero> heroes = db->GetDataHero();
            db->CloseDB();
            for (const DataHero& h : heroes)
                if (h.HeroName == name) return h;
        }
        DataHero hero;
        hero.HeroName = name;
        return hero;
    }

    // A fighter created in the given mode and parented like a battle does.
    NhanVat* make(const std::string& name, bool enemy = false, int mode = 1,
                  eng::Vec2 at = eng::designPoint(0, -150)) {
        settings().set(kUserModeGame, mode);
        NhanVat* fighter = NhanVat::createNhanVat(record(name), at, enemy);
        if (fighter) parent(fighter);
        return fighter;
    }

    // The 29 node members in declaration order.
    static std::vector<eng::Node*> nodesOf(NhanVat* f) {
        return {f->effects.chargeBallSprite,
                f->effects.waveSprite,
                f->effects.energyBallSprite,
                f->effects.shadowSprite,
                f->effects.auraSprite,
                f->effects.kiGlowSprite,
                f->effects.powerSparkSprite,
                f->hud.barPanelSprite,
                f->hud.iconFrameSprite,
                f->hud.iconSprite,
                f->hud.hpTrackSprite,
                f->hud.kiTrackSprite,
                f->hud.kiWarnSprite,
                f->effects.defEffectSprite,
                f->effects.waveHitSprite,
                f->effects.fightEffectSprite,
                f->hud.hpBar,
                f->hud.hpTrailBar,
                f->hud.kiBar,
                f->hud.kiTrailBar,
                f->hud.comboBar,
                f->hud.hpLabel,
                f->effects.hitLabel,
                f->effects.walkDustSprite,
                f->effects.runDustSprite,
                f->effects.skillTitleSprite,
                f->effects.skillTitleLabel,
                f->hud.comboTrackSprite,
                f->effects.flashSprite};
    }

    // The HP track and bars that float above the fighter while IsMoveBar.
    static std::vector<eng::Node*> floating(NhanVat* f) {
        return {f->hud.hpTrackSprite, f->hud.hpBar, f->hud.hpTrailBar};
    }

    void parent(NhanVat* f) {
        layer->addChild(f);
        for (eng::Node* node : nodesOf(f)) layer->addChild(node);
    }

    // Hands the fighter's per-frame step to the battle stub from now on.
    void drive(NhanVat* f) {
        if (!battle) {
            battle = eng::create<BattleStub>();
            layer->addChild(battle);
        }
        battle->fighters.push_back(f);
    }

    // Runs the frame loop for exactly this long.
    static void run(double seconds) { director()->advanceSeconds(seconds); }

    // Effect names played so far, in order, and the virtual time of the first play of one.
    static std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const eng::Audio::Entry& e : audio().log())
            if (e.call == "playEffect") names.push_back(e.name);
        return names;
    }
    static double firstPlayed(const std::string& name) {
        for (const eng::Audio::Entry& e : audio().log())
            if (e.call == "playEffect" && e.name == name) return static_cast<double>(e.time) / 1e6;
        return -1;
    }

    // Design units to screen units at the present visible size.
    static float dx(float d) { return eng::designX(d); }
    static float dy(float d) { return eng::designY(d); }
    static float centreX() {
        return director()->visibleOrigin().x + director()->visibleSize().width / 2;
    }
    static float centreY() {
        return director()->visibleOrigin().y + director()->visibleSize().height / 2;
    }

    std::filesystem::path dir;
    eng::Layer* layer = nullptr;
    BattleStub* battle = nullptr;
};

// Name of the frame a sprite or animation starts with.
inline std::string firstFrame(eng::Animation* animation) {
    return animation && !animation->getFrames().empty() ? animation->getFrames().front()->name()
                                                        : std::string();
}

inline double secondsOf(eng::Micros us) {
    return static_cast<double>(us) / 1e6;
}

}  // namespace fighter_test

// Test base for the fighter's scripted combos and energy skills: a fresh engine world, a
// temporary data directory holding the sound setting and the game mode the fighters read, and
// fighters standing in the running scene with all their nodes, as a battle places them.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "NhanVat/NhanVat.h"
#include "common/SettingsKeys.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"

namespace nhanvat_test {

// Game modes the fighter tells apart here.
constexpr int kNarrowMode = 1;  // a story map: the arena has side bounds
constexpr int kWideMode = 5;    // free mode: no side bounds
constexpr int kTeamMode = 8;

// The y the fighters stand on, as a design offset from the centre.
constexpr float kGround = -200;

class CombatTest : public eng::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zq-combat-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        eng::Files::setWritablePath(dir_.string() + "/");
        eng::Settings::shared().open(dir_.string() + "/");
        eng::Audio::shared().reset();
        eng::Random::reset();
        eng::Random::seed(2026);
        setMode(kNarrowMode, true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        DuLieu::sharedDB()->CloseDB();
        eng::Settings::shared().close();
        eng::Random::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // What fighters created from now on read at their set-up.
    static void setMode(int mode, bool sound) {
        eng::Settings::shared().setInt(kUserModeGame, mode);
        eng::Settings::shared().setBool(kUserMusic, sound);
    }

    // A fighter at design offset (dx, dy) from the centre, facing face, with every node in the
    // scene. Heroes and enemies alike get maxHp (Hp, no Def) unless told otherwise.
    NhanVat* fighter(const std::string& name, bool enemy, float dx, int face, float maxHp = 5000,
                     float dy = kGround) {
        DataHero hero;
        hero.HeroName = name;
        hero.Hp = maxHp;
        hero.Def = 0;
        hero.Atk = 100;
        NhanVat* f = NhanVat::createNhanVat(hero, eng::designPoint(dx, dy), enemy);
        EXPECT_NE(f, nullptr);
        scene()->addChild(f);
        for (eng::Node* node : nodesOf(f)) scene()->addChild(node);
        f->setHuongHero(face);
        f->SetALLScale();
        return f;
    }

    // The nodes a battle adds to its layers for a fighter.
    static std::vector<eng::Node*> nodesOf(NhanVat* f) {
        return {f->chargeBallSprite,
                f->waveSprite,
                f->energyBallSprite,
                f->shadowSprite,
                f->auraSprite,
                f->kiGlowSprite,
                f->powerSparkSprite,
                f->barPanelSprite,
                f->iconFrameSprite,
                f->iconSprite,
                f->hpTrackSprite,
                f->kiTrackSprite,
                f->kiWarnSprite,
                f->defEffectSprite,
                f->waveHitSprite,
                f->fightEffectSprite,
                f->hpBar,
                f->hpTrailBar,
                f->kiBar,
                f->kiTrailBar,
                f->comboBar,
                f->hpLabel,
                f->hitLabel,
                f->walkDustSprite,
                f->runDustSprite,
                f->skillTitleSprite,
                f->skillTitleLabel,
                f->comboTrackSprite,
                f->flashSprite};
    }

    // --- time -------------------------------------------------------------------------------
    // Marks now as 0 s of what the test starts next.
    void markStart() { start_ = director()->now(); }
    // Runs the clock to t seconds after the start, to the microsecond.
    void runTo(double t) {
        const eng::Micros target = start_ + eng::toMicros(t);
        if (target > director()->now()) director()->advance(target - director()->now());
    }
    // Just before t: the step due at t has not run yet.
    void runToJustBefore(double t) { runTo(t - 0.001); }
    double sinceStart(eng::Micros time) const { return static_cast<double>(time - start_) / 1e6; }

    // Times (seconds since the start) at which the sound played.
    std::vector<double> timesOf(const std::string& sound) const {
        std::vector<double> times;
        for (const eng::Audio::Entry& e : eng::Audio::shared().log())
            if (e.name == sound) times.push_back(sinceStart(e.time));
        return times;
    }
    // A step logs the end time of the frame it ran in: never before it is due, never a whole
    // frame after.
    static void expectTimes(const std::vector<double>& logged, const std::vector<double>& due) {
        ASSERT_EQ(logged.size(), due.size());
        for (size_t i = 0; i < due.size(); ++i) {
            EXPECT_GE(logged[i], due[i] - 1e-6) << "entry " << i;
            EXPECT_LT(logged[i], due[i] + 1.0 / 60) << "entry " << i;
        }
    }

    // --- geometry (default view: design units are points, the centre is at x 667) ------------
    static float centreX() { return eng::designPoint(0, 0).x; }
    static float xAt(float dx) { return eng::designPoint(dx, 0).x; }

    static std::string clipOf(NhanVat* f) { return f->heroSkeleton->getCurrentClip(0); }

  private:
    std::filesystem::path dir_;
    eng::Micros start_ = 0;
};

}  // namespace nhanvat_test

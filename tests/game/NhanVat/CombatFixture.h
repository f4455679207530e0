// Test base for the fighter's scripted combos and energy skills: the fighter test base with
// fighters of known statistics placed by design offsets, a clock read from the start of what the
// test starts, and the sound log read as times.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Random.h"
#include "tests/game/NhanVat/FighterTest.h"

namespace nhanvat_test {

// Game modes the fighter tells apart here.
constexpr int kNarrowMode = 1;  // a story map: the arena has side bounds
constexpr int kWideMode = 5;    // free mode: no side bounds
constexpr int kTeamMode = 8;

// The y the fighters stand on, as a design offset from the centre.
constexpr float kGround = -200;

class CombatTest : public fighter_test::FighterTest {
  protected:
    void SetUp() override {
        FighterTest::SetUp();
        eng::Random::seed(2026);
    }
    // Combos read no skill rows; enemies carry their own.
    bool seedDatabase() const override { return false; }

    // What fighters created from now on read at their set-up.
    static void setMode(int mode, bool sound) {
        settings().set(kUserModeGame, mode);
        settings().set(kUserMusic, sound);
    }

    // A fighter at design offset (dx, dy) from the centre, facing face, with every node placed
    // as a battle places them, and maxHp HP (its Hp, no Def).
    NhanVat* fighter(const std::string& name, bool enemy, float dx, int face, float maxHp = 5000,
                     float dy = kGround) {
        DataHero hero;
        hero.HeroName = name;
        hero.Hp = maxHp;
        hero.Def = 0;
        hero.Atk = 100;
        NhanVat* f = NhanVat::createNhanVat(hero, eng::designPoint(dx, dy), enemy);
        EXPECT_NE(f, nullptr);
        parent(f);
        f->setHuongHero(face);
        f->SetALLScale();
        return f;
    }

    // --- time -------------------------------------------------------------------------------
    // Marks now as 0 s of what the test starts next.
    void markStart() { start_ = director()->now(); }
    // Runs the clock to t seconds after the start, to the microsecond.
    void runTo(double t) {
        const eng::Micros target = start_ + eng::toMicros(t);
        if (target > director()->now()) director()->advance(target - director()->now());
    }
    // Just before t: a step due at t has not run yet.
    void runToJustBefore(double t) { runTo(t - 0.001); }

    // Times (seconds since the start) at which the sound played.
    std::vector<double> timesOf(const std::string& sound) const {
        std::vector<double> times;
        for (const eng::Audio::Entry& e : audio().log())
            if (e.name == sound) times.push_back(static_cast<double>(e.time - start_) / 1e6);
        return times;
    }
    // A step logs the end of the frame it ran in: never before it is due, never a whole frame
    // after.
    static void expectTimes(const std::vector<double>& logged, const std::vector<double>& due) {
        ASSERT_EQ(logged.size(), due.size());
        for (size_t i = 0; i < due.size(); ++i) {
            EXPECT_GE(logged[i], due[i] - 1e-6) << "entry " << i;
            EXPECT_LT(logged[i], due[i] + 1.0 / 60) << "entry " << i;
        }
    }

    // The x of a design offset from the centre.
    static float xAt(float dx) { return eng::designPoint(dx, 0).x; }
    static std::string clipOf(NhanVat* f) { return f->model.heroSkeleton->getCurrentClip(0); }

  private:
    eng::Micros start_ = 0;
};

}  // namespace nhanvat_test

// Test base for the team battle: the seeded game fixture in the team mode with four heroes in
// DataTeam and the sound off, the battle opened through its factory and entered, its layer and
// fighters at hand, scripted draws, and the turn a test wants set up directly.
#pragma once

#include <string>
#include <vector>

#include "DauDoi/DauDoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/services/Random.h"
#include "engine/testing/NodeInfo.h"
#include "tests/support/ScreenTest.h"

namespace team_test {

class TeamBattleTest : public game::test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        settings().set(kUserModeGame, ModeTeam);
        settings().set(kUserMusic, false);
        settings().set(kUserLastTeamMap, 1);
        setTeam({"Zivir", "Kunks", "Kardoc", "Zeveta"});
        eng::Random::seed(7);
    }
    void TearDown() override {
        eng::Random::reset();
        ScreenTest::TearDown();
    }

    static void setTeam(const std::vector<std::string>& names) {
        sql("UPDATE DataTeam SET Hero1Name = '" + names[0] + "', Hero2Name = '" + names[1] +
            "', Hero3Name = '" + names[2] + "', Hero4Name = '" + names[3] + "'");
    }

    // Builds the battle by its factory and runs the frame that enters it; its time counts from
    // the start of that frame.
    DauDoi* openBattle() {
        director()->replaceScene(DauDoi::createScene());
        entered_ = director()->now();
        director()->stepFrame();
        battle = runningBattle();
        return battle;
    }
    static DauDoi* runningBattle() {
        eng::Node* scene = director()->runningScene();
        if (!scene) return nullptr;
        for (eng::Node* child : scene->getChildren())
            if (std::string(child->typeName()) == "DauDoi") return static_cast<DauDoi*>(child);
        return nullptr;
    }
    // Seconds since the battle was entered; frames run until `seconds` have passed.
    double since() const { return static_cast<double>(director()->now() - entered_) / 1e6; }
    void until(double seconds) {
        const eng::Micros target = entered_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    // Runs the frame loop for exactly this long from now.
    static void run(double seconds) { director()->advanceSeconds(seconds); }
    // Lets the run-in end: the first step (player slot 0's turn) has just been taken.
    void settle() { until(3.75); }

    NhanVat* player(int slot) const { return battle->state.player(slot); }
    NhanVat* enemy(int slot) const { return battle->state.enemy(slot); }
    static float ki(const NhanVat* f) { return f->hud.kiBar->getPercentage(); }
    static void setKi(NhanVat* f, float level) {
        f->hud.kiBar->stopAllActions();
        f->hud.kiBar->setPercentage(level);
    }
    static void script(const std::vector<double>& draws) { eng::Random::script(draws); }
    static std::string clip(const NhanVat* f) { return f->model.heroSkeleton->getCurrentClip(); }
    static std::string pictureOf(eng::Node* n) {
        return eng::testing::pictureOf(n).value_or("<none>");
    }
    static eng::Vec2 designOf(eng::Vec2 p) {
        const eng::Vec2 centre = eng::designPoint(0, 0);
        return {(p.x - centre.x) / eng::designX(1), (p.y - centre.y) / eng::designY(1)};
    }

    // Opens the battle with player slot 0 at that Ki level and lets its first turn start.
    void openAtKi(float level) {
        openBattle();
        setKi(player(0), level);
        settle();
    }

    // Sets up the player turn of a slot as the turn machine would take it.
    void playerTurn(int slot) {
        battle->state.nextStepPending = false;
        battle->state.stepCount = 1;
        battle->state.playerTurnIndex = slot - 2;
        battle->turns.PlayerTurn();
    }

    DauDoi* battle = nullptr;

  private:
    eng::Micros entered_ = 0;
};

}  // namespace team_test

// Test base for the results screen: the game fixture with a seeded database, the tutorial over,
// the pair and the team named, a scripted random generator, and the reveal's clock counted from
// the frame the screen starts running.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "KetThuc/KetThuc.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/TouchInput.h"

namespace results_test {

class ResultsTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Random::seed(7);
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->CreateAndSeedAll());
        ASSERT_TRUE(db->Execute("UPDATE Data2Player SET Hero1Name = 'Zivir', Hero2Name = 'Kunks'"));
        ASSERT_TRUE(
            db->Execute("UPDATE DataTeam SET Hero1Name = 'Zivir', Hero2Name = 'Kunks', "
                        "Hero3Name = 'Kardoc', Hero4Name = 'Zeveta'"));
        db->CloseDB();
        const GameSettings s;
        s.set(kUserTutorial, 0);
        s.set(kUserHonors, 600);
        s.set(kUserGems, 10);
        s.set(kUserLastHero, "Zivir");
        s.set(kUserLastStoryMap, 1);
        s.set(kUserLastFreeMap, 1);
        s.set(kUserLastArenaMap, 1);
        s.set(kUserLastTeamMap, 1);
    }

    // Builds the screen for that battle with its draws scripted, and runs its first frame.
    KetThuc* open(int mode, int winStar, std::initializer_list<double> draws = {}) {
        settings().set(kUserModeGame, mode);
        settings().set(kUserWinStar, winStar);
        eng::Random::script(draws);
        KetThuc* scene = KetThuc::createScene();
        start_ = director()->now();
        director()->replaceScene(scene);
        director()->stepFrame();
        return scene;
    }
    // Runs frames until `seconds` of the reveal have passed.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    void tap(eng::Node* node) {
        eng::test::tap(eng::test::centreOf(node));
        director()->stepFrame();
    }

    // The database as the screen left it.
    static void sql(const std::string& statement) {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->Execute(statement));
        db->CloseDB();
    }
    template <class Read>
    static auto read(Read reader) {
        DuLieu* db = DuLieu::sharedDB();
        EXPECT_TRUE(db->OpenDBWithFileName("db.db"));
        auto rows = (db->*reader)();
        db->CloseDB();
        return rows;
    }
    static DataHero hero(const std::string& name) {
        for (const DataHero& h : read(&DuLieu::GetDataHero))
            if (h.HeroName == name) return h;
        ADD_FAILURE() << "no hero " << name;
        return {};
    }
    static DataMap map(int id) { return read(&DuLieu::GetDataMap).at(id - 1); }
    static DataArena arena(int id) { return read(&DuLieu::GetDataArena).at(id - 1); }
    static DataMapTeam teamMap(int id) { return read(&DuLieu::GetDataMapTeam).at(id - 1); }
    // The items written after the two seeded gloves.
    static std::vector<std::string> newItems() {
        std::vector<std::string> names;
        const std::vector<DataItem> items = read(&DuLieu::GetDataItem);
        for (size_t i = 2; i < items.size(); ++i) names.push_back(items[i].ItemName);
        return names;
    }
    static std::string sceneClass() { return eng::testing::runningSceneClass(); }

  private:
    eng::Micros start_ = 0;
};

}  // namespace results_test

// Test base for hero development: a seeded database in a fresh data directory, "Zivir" as the
// current hero and no tutorial unless a test asks, the screen opened and run on the virtual
// clock from the frame it starts running, taps by node path, and a look at what the file stores.
#pragma once

#include <string>

#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/GameSettings.h"
#include "engine/core/Format.h"
#include "engine/host/FakeHost.h"
#include "engine/services/Audio.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/SeededDatabase.h"
#include "tests/support/TouchInput.h"

namespace development_test {

class DevelopmentTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Audio::shared().reset();
        ASSERT_NO_FATAL_FAILURE(game::test::seedDatabase());
        settings().set(kUserMusic, true);
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserHonors, 5000);
        settings().set(kUserGems, 500);
        settings().set(kUserTutorial, 0);
        settings().set(kUserTutSkill, 0);
        settings().set(kUserTutExp, 0);
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        GameTest::TearDown();
    }

    static void run(const std::string& sql) { game::test::runSql(sql); }
    // A new row from the item generator at that upgrade level; its ID.
    static int addItem(const std::string& type, int star, const std::string& rarity, int upLv = 1) {
        return game::test::insertItem(type, star, rarity, upLv);
    }
    // The units owned of the six experience items.
    static void ownExp(int bean, int pack, int jars, int walter, int scale, int bottle) {
        const int counts[] = {bean, pack, jars, walter, scale, bottle};
        for (int k = 0; k < 6; ++k)
            run("UPDATE DataExp SET Number = " + std::to_string(counts[k]) +
                " WHERE ID = " + std::to_string(k + 1));
    }

    // First column of the first row, on a connection of its own ("<none>" without a row).
    std::string value(const std::string& sql) const {
        return game::test::firstValue(dataDir(), sql);
    }

    // Builds the screen and runs it; with `settled` the intro has ended (0.6 s).
    NhanVatLoad* open(bool settled = true) {
        NhanVatLoad* scene = NhanVatLoad::createScene();
        director()->replaceScene(scene);
        director()->stepFrame();
        start_ = director()->now();
        if (settled) runTo(0.65);
        return scene;
    }
    // Runs frames until `seconds` have passed since the screen started running.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    void wait(double seconds) { director()->advanceSeconds(seconds); }

    static eng::Node* node(const std::string& path) {
        const eng::testing::NodeLookup found = eng::testing::findNode(path);
        EXPECT_NE(found.node, nullptr) << path << ": " << found.error;
        return found.node;
    }
    // A tap at the middle of the node, delivered through the normal dispatch in one frame.
    static void tap(const std::string& path) {
        if (eng::Node* n = node(path)) eng::test::tap(eng::test::centreOf(n));
    }
    static void tap(eng::Node* n) { eng::test::tap(eng::test::centreOf(n)); }
    // A tap, then enough frames for an item entry's bounce (0.22 s) to end.
    void tapEntry(eng::Node* n) {
        tap(n);
        wait(0.25);
    }
    static std::string sceneClass() { return eng::testing::runningSceneClass(); }
    static bool played(const std::string& sound) {
        for (const auto& entry : eng::Audio::shared().log())
            if (entry.name == sound) return true;
        return false;
    }

  private:
    eng::Micros start_ = 0;
};

}  // namespace development_test

// Test base for the inventory: a seeded database in a fresh data directory whose bag a test
// fills, no tutorial unless a test asks, the screen opened and run on the virtual clock, taps by
// node path, and a look at what the file stores.
#pragma once

#include <string>

#include "DuLieu/DuLieu.h"
#include "HomDo/HomDo.h"
#include "ItemGenerator/ItemGenerator.h"
#include "common/GameSettings.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/SeededDatabase.h"
#include "tests/support/TouchInput.h"

namespace inventory_test {

class InventoryTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Random::reset();
        eng::Audio::shared().reset();
        ASSERT_NO_FATAL_FAILURE(game::test::seedDatabase());
        settings().set(kUserMusic, true);
        settings().set(kUserHonors, 5000);
        settings().set(kUserGems, 7);
        settings().set(kUserTutItem, 0);
        settings().set(kUserTutCraftItem, 0);
        settings().set(kUserTutMixItem, 0);
        settings().set(kUserTutorial, 0);
    }
    void TearDown() override {
        DuLieu::sharedDB()->CloseDB();
        eng::Random::reset();
        GameTest::TearDown();
    }

    // The bag without the two seeded gloves.
    static void emptyBag() { run("DELETE FROM DataItem"); }
    // A new row from the item generator with the given upgrade level; its ID.
    static int addItem(const std::string& type, int star, const std::string& rarity, int upLv = 1,
                       const std::string& used = "No") {
        return game::test::insertItem(type, star, rarity, upLv, used);
    }
    static void run(const std::string& sql) { game::test::runSql(sql); }
    // First column of the first row, on a connection of its own ("<none>" without a row).
    std::string value(const std::string& sql) const {
        return game::test::firstValue(dataDir(), sql);
    }
    int count(const std::string& where = "1") const {
        return std::stoi(value("SELECT count(*) FROM DataItem WHERE " + where));
    }

    // Builds the screen, makes it the running scene and lets its panel grow in.
    HomDo* open() {
        HomDo* scene = HomDo::createScene();
        director()->replaceScene(scene);
        director()->stepFrame();
        start_ = director()->now();
        runFor(0.3);
        return scene;
    }
    // Runs frames until `seconds` have passed since the last mark.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    void runFor(double seconds) {
        const eng::Micros target = director()->now() + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    // Restarts the clock of runTo at now.
    void mark() { start_ = director()->now(); }

    static eng::Node* node(const std::string& path) {
        const eng::testing::NodeLookup found = eng::testing::findNode(path);
        EXPECT_NE(found.node, nullptr) << path << ": " << found.error;
        return found.node;
    }
    // A tap through the normal dispatch, then time for a button's press animation.
    void tap(const std::string& path, double settle = 0.3) {
        eng::Node* target = node(path);
        if (!target) return;
        eng::test::tap(eng::test::centreOf(target));
        runFor(settle);
    }
    void tapCell(bool craftList, int index) {
        tap((craftList ? "//craftPageView//cellButtons[" : "//inventoryPageView//cellButtons[") +
            std::to_string(index) + "]");
    }
    // Taps a craft-and-mix cell and its select button: the item goes into a slot.
    void select(int index) {
        tapCell(true, index);
        tap("//craftPageView//cellSelectButtons[" + std::to_string(index) + "]", 0.1);
    }
    static int honors() { return settings().get(kUserHonors); }
    static std::vector<int> idsOf(const std::vector<DataItem>& items) {
        std::vector<int> ids;
        for (const DataItem& item : items) ids.push_back(item.ID);
        return ids;
    }

  private:
    eng::Micros start_ = 0;
};

}  // namespace inventory_test

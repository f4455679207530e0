// Test base for the inventory: a seeded database in a fresh data directory whose bag a test
// fills, no tutorial unless a test asks, the screen opened and run on the virtual clock, taps by
// node path, and a look at what the file stores.
#pragma once

#include <sqlite3.h>

#include <string>

#include "DuLieu/DuLieu.h"
#include "HomDo/HomDo.h"
#include "ItemGenerator/ItemGenerator.h"
#include "common/GameSettings.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/TouchInput.h"

namespace inventory_test {

class InventoryTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Random::reset();
        eng::Audio::shared().reset();
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->CreateAndSeedAll());
        db->CloseDB();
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
        DataItem item = newItem(type, star, rarity);
        item.UpLv = upLv;
        item.Used = used;
        DuLieu* db = DuLieu::sharedDB();
        EXPECT_TRUE(db->OpenDBWithFileName("db.db"));
        EXPECT_TRUE(db->InsertRow(item));
        const int id = db->GetDataItem().back().ID;
        db->CloseDB();
        return id;
    }
    static void run(const std::string& sql) {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->Execute(sql));
        db->CloseDB();
    }
    // First column of the first row, on a connection of its own ("<none>" without a row).
    std::string value(const std::string& sql) const {
        sqlite3* raw = nullptr;
        std::string text = "<none>";
        const std::string path = (dataDir() / "db.db").string();
        if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        sqlite3_close(raw);
        return text;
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

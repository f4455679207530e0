// Test base for the shop: the screen fixture (seeded database and first-launch settings) with a
// scriptable host, and helpers that open the shop on a kUserShop value, run its clock and tap
// its nodes through the normal input phase.
#pragma once

#include <string>

#include "CuaHang/CuaHang.h"
#include "DuLieu/DuLieu.h"
#include "common/GameSettings.h"
#include "common/TimeStamps.h"
#include "engine/host/FakeHost.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchInput.h"

namespace shop_test {

class ShopTest : public game::test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host = &eng::FakeHost::install();
    }

    // Builds the shop on that kUserShop value and runs the frame that enters it; its clock
    // starts with that frame.
    CuaHang* open(int shopKey) {
        settings().set(kUserShop, shopKey);
        shop = ScreenTest::open<CuaHang>();
        return shop;
    }
    // Opens the shop and lets its opening animation end.
    CuaHang* openSettled(int shopKey) {
        open(shopKey);
        runTo(0.4);
        return shop;
    }
    void runFor(double seconds) {
        const eng::Micros target = director()->now() + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    static void tap(const eng::Node* node) { eng::test::tap(eng::test::centreOf(node)); }
    // Taps a slot of the current page and lets its panel grow open.
    void openSlot(const std::vector<eng::Button*>& buttons, int slot) {
        tap(buttons[slot]);
        runFor(0.3);
    }
    // Goes to a page by its button.
    void toPage(eng::MenuItemImage* pageButton) {
        tap(pageButton);
        director()->stepFrame();
    }

    static std::vector<DataExp> expRows() {
        DuLieu* db = DuLieu::sharedDB();
        std::vector<DataExp> rows;
        if (db->OpenDBWithFileName("db.db")) rows = db->GetDataExp();
        db->CloseDB();
        return rows;
    }
    static std::vector<DataItem> itemRows() {
        DuLieu* db = DuLieu::sharedDB();
        std::vector<DataItem> rows;
        if (db->OpenDBWithFileName("db.db")) rows = db->GetDataItem();
        db->CloseDB();
        return rows;
    }
    static void setHeroLevel(int level) {
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(
            db->Execute("UPDATE DataHero SET HeroLv = " + std::to_string(level) + " WHERE ID = 1"));
        db->CloseDB();
    }
    static bool played(const std::string& sound) { return eng::Audio::shared().played(sound); }

    eng::FakeHost* host = nullptr;
    CuaHang* shop = nullptr;
};

}  // namespace shop_test

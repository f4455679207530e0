// Test base for the shop: the game fixture with the seeded database and the first launch's
// settings (taken at the fixture's launch time), a scriptable host, and helpers that open the
// shop on a kUserShop value, run its clock and tap its nodes through the normal input phase.
#pragma once

#include <string>

#include "CuaHang/CuaHang.h"
#include "DuLieu/DuLieu.h"
#include "common/FirstLaunchSettings.h"
#include "common/GameSettings.h"
#include "common/TimeStamps.h"
#include "engine/host/FakeHost.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "engine/testing/NodePath.h"
#include "tests/support/GameTest.h"
#include "tests/support/TouchInput.h"

namespace shop_test {

class ShopTest : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        host = &eng::FakeHost::install();
        DuLieu* db = DuLieu::sharedDB();
        ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db->CreateAndSeedAll());
        db->CloseDB();
        for (const FirstLaunchSetting& s : firstLaunchSettings(CurrentTime()))
            GameSettings().write(s.key, s.value);
    }

    // Builds the shop on that kUserShop value and runs its first frame; its clock starts with
    // that frame, in which it enters and its actions first step.
    CuaHang* open(int shopKey) {
        settings().set(kUserShop, shopKey);
        shop = CuaHang::createScene();
        director()->replaceScene(shop);
        start_ = director()->now();
        director()->stepFrame();
        return shop;
    }
    // Opens the shop and lets its opening animation end.
    CuaHang* openSettled(int shopKey) {
        open(shopKey);
        runTo(0.4);
        return shop;
    }
    // Runs frames until `seconds` have passed since the shop started running.
    void runTo(double seconds) {
        const eng::Micros target = start_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    void runFor(double seconds) {
        const eng::Micros target = director()->now() + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    double elapsed() const { return static_cast<double>(director()->now() - start_) / 1e6; }
    static void tap(const eng::Node* node) { eng::test::tap(eng::test::centreOf(node)); }
    // Taps a slot of the current page and lets its panel grow open.
    void openSlot(const std::vector<eng::Button*>& buttons, int slot) {
        tap(buttons[slot]);
        runFor(0.3);
    }
    // A page's slot taps go through the page button first.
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

  private:
    eng::Micros start_ = 0;
};

}  // namespace shop_test

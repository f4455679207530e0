// What the four mode and map screens share on entering and leaving: the advertisements asked
// for only once the tutorial is over and ads are allowed, and every node gone when they leave.
#include <functional>
#include <string>

#include "CotTruyen/CotTruyen.h"
#include "DauThuong/DauThuong.h"
#include "DauTrum/DauTrum.h"
#include "DauTruong/DauTruong.h"
#include "engine/host/FakeHost.h"
#include "tests/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

class SelectionScreens : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host = &eng::FakeHost::install();
    }
    void TearDown() override {
        eng::Host::reset();
        ScreenTest::TearDown();
    }
    eng::FakeHost* host = nullptr;
};

struct Screen {
    const char* name;
    std::function<eng::Scene*()> open;
};

TEST_F(SelectionScreens, EachAsksForTheAdsOnEnteringOnlyAfterTheTutorialAndLeavesNothing) {
    const Screen screens[] = {
        {"CotTruyen", [this] { return open<CotTruyen>(); }},
        {"DauThuong", [this] { return open<DauThuong>(); }},
        {"DauTrum", [this] { return open<DauTrum>(); }},
        {"DauTruong", [this] { return open<DauTruong>(); }},
    };
    settings().set(kUserShowAd, true);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        for (int tutorial : {3, 0}) {
            settings().set(kUserTutorial, tutorial);
            host->clearLog();
            eng::Ref<eng::Scene> scene(screen.open());
            EXPECT_EQ(sceneClass(), screen.name);
            EXPECT_EQ(host->called("LoadFullScreenAd"), tutorial == 0);
            EXPECT_EQ(host->called("loadBannerBot"), tutorial == 0);
            director()->replaceScene(eng::Scene::create());
            director()->stepFrame();
            EXPECT_EQ(scene->getChildrenCount(), 0u);
        }
    }
}

}  // namespace

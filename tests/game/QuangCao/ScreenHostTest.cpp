// The advertisements a screen prepares when it is entered: nothing unless ads are allowed and
// the tutorial is over; then only what the host lacks, in the fixed order, or for hero
// development and the inventory the banner every time.
#include <string>
#include <vector>

#include "QuangCao/ScreenHost.h"
#include "engine/host/FakeHost.h"
#include "tests/support/GameTest.h"

namespace {

// Fixture that installs a FakeHost and reads back its log, so each test can compare the exact
// sequence of host methods that preparing the ads calls. Queries the fake has no answer for count
// as false, which is how a test makes the host lack an ad.
class ScreenAds : public game::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        host = &eng::FakeHost::install();
    }
    void TearDown() override {
        eng::Host::reset();
        GameTest::TearDown();
    }
    std::vector<std::string> calls() const {
        std::vector<std::string> methods;
        // Keeps the method names in call order and drops the rest of each record, so arguments are
        // not compared here.
        for (const auto& call : host->log()) methods.push_back(call.method);
        return methods;
    }
    eng::FakeHost* host = nullptr;
};

TEST_F(ScreenAds, NothingIsAskedWhileAdsAreOffOrTheTutorialRuns) {
    const struct {
        bool showAd;
        int tutorial;
    } cases[] = {{false, 0}, {true, 1}, {true, 5}, {false, 3}};
    for (const auto& c : cases) {
        settings().set(kUserShowAd, c.showAd);
        settings().set(kUserTutorial, c.tutorial);
        host->clearLog();
        prepareScreenAds();
        prepareDevelopmentAds();
        EXPECT_TRUE(calls().empty()) << c.showAd << " " << c.tutorial;
    }
}

TEST_F(ScreenAds, OnlyWhatTheHostLacksIsLoadedInOrder) {
    settings().set(kUserShowAd, true);
    settings().set(kUserTutorial, 0);
    prepareScreenAds();
    // With no answers set, the interstitial, video and banner queries are each followed by their
    // load. IsLoadedBanner comes up again after IsShowBanner, as a separate question.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"IsLoadInter", "LoadFullScreenAd", "IsVideoRequest",
                                        "loadRewardedVideoAd", "IsLoadedBanner", "loadBannerBot",
                                        "IsShowBanner", "IsLoadedBanner"}));

    // Without clearing, the first eight calls would still head the next list.
    host->clearLog();
    host->setAnswer("IsLoadInter", true);
    host->setAnswer("IsVideoRequest", true);
    host->setAnswer("IsLoadedBanner", true);
    prepareScreenAds();
    // The three loads drop out and the five queries stay, in the same order.
    EXPECT_EQ(calls(), (std::vector<std::string>{"IsLoadInter", "IsVideoRequest", "IsLoadedBanner",
                                                 "IsShowBanner", "IsLoadedBanner"}));
}

TEST_F(ScreenAds, TheDevelopmentScreensLoadAndShowTheBannerEveryTime) {
    settings().set(kUserShowAd, true);
    settings().set(kUserTutorial, 0);
    // The banner is reported as loaded, yet loadBannerBot is still expected and IsLoadedBanner is
    // not asked: this path skips the check that prepareScreenAds makes. The interstitial and video
    // stay unanswered, so both are loaded.
    host->setAnswer("IsLoadedBanner", true);
    prepareDevelopmentAds();
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"IsLoadInter", "LoadFullScreenAd", "IsVideoRequest",
                                        "loadRewardedVideoAd", "loadBannerBot"}));
}

}  // namespace

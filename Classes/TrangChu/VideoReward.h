// The reward-video panel of the home screen: a video watched through the host pays the honors
// the host leaves in kUserCoinReward and counts in a daily tally, whose five milestones pay
// honors and gems once a day; the tally starts again each day at 09:00 when the panel opens.
// The home builds the panel hidden, opens it from its reward button and runs its frame step.
#pragma once

#include <array>
#include <vector>

#include "TrangChu/DayRules.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class TrangChu;

class VideoReward {
  public:
    explicit VideoReward(TrangChu& home) : home(home) {}

    // The dark layer behind the panel, built with the home's still picture.
    void createDimmer();
    void createVideoReward();
    // The reward button: the daily reset, then the panel opens.
    void rewardClick();
    void showRewardVideo(bool open);
    // A new day's first opening with videos counted starts the tally and the claims again.
    void checkVideoReward();
    // Fills the panel from the settings: the tally, the bar, the claimable milestones, amounts.
    void changeVideoReward();
    void watchVideoClick();
    void cancelWatchClick();
    void videoReward1Click();
    void videoReward2Click();
    void videoReward3Click();
    void videoReward4Click();
    void videoReward5Click();
    // Each frame: credits a finished video's honors, or gives the buttons back after one that
    // paid nothing.
    void step();

    eng::ColorSprite* videoDimmer = nullptr;
    eng::Sprite* videoPanel = nullptr;
    DayFlags claimFlags;
    eng::Label* videoTitle = nullptr;
    eng::ProgressBar* videoBar = nullptr;
    eng::Sprite* videoBarBack = nullptr;
    eng::Label* videoTotalLabel = nullptr;
    eng::Label* videoCountLabel = nullptr;
    eng::Label* videoWatchLabel = nullptr;
    std::vector<eng::Label*> videoInfoLabel;
    eng::Label* videoCancelLabel = nullptr;
    eng::MenuItemImage* videoCancelButton = nullptr;
    eng::MenuItemImage* videoWatchButton = nullptr;
    std::vector<eng::MenuItemImage*> milestoneButton;
    std::vector<eng::Sprite*> videoDot;
    std::vector<eng::Label*> milestoneAmountLabel;
    std::vector<eng::Label*> milestoneMarkLabel;
    std::vector<eng::Label*> claimedLabel;
    std::vector<eng::Sprite*> milestoneGlow;
    std::array<int, 5> milestoneAmount{};

    // The home's popup container, which holds the panel's buttons.
    eng::Menu* popupMenu = nullptr;

  private:
    void claim(size_t milestone);
    void showContents();
    void hideContents();
    // The tally starts again at 0 with every milestone open, stamped today at 9:0:0.
    void resetDay();

    TrangChu& home;
};

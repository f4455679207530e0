// The daily bonus of the home screen: 100 gems once a day while days of bonus remain, claimed in
// cycles of five day slots on a panel that opens by itself when the main menu has come in, and a
// days-left indicator in the top left corner. The home builds it and calls starBegin once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "TrangChu/DayRules.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class TrangChu;

class DailyBonus {
  public:
    explicit DailyBonus(TrangChu& home) : home(home) {}

    // The panel, the claimed card and the days-left indicator.
    void createReward();
    // Loads the stored record and tells whether a claim is due at the home's present stamp.
    bool checkReward();
    // Marks the days claimed in this cycle and puts the collect button under the first open one.
    void checkCollected();
    void showReward(bool open);
    // The first-entry decision: the panel opens when a claim is due and a day is left.
    void starBegin();
    void collecClick();
    void closeCollectClick();

    eng::MenuItemImage* collectButton = nullptr;
    eng::MenuItemImage* dailyIcon = nullptr;
    eng::MenuItemImage* claimOkButton = nullptr;
    eng::Sprite* rewardPanel = nullptr;
    eng::Label* rewardTitle = nullptr;
    std::vector<eng::Label*> dayLabel;
    std::vector<eng::Label*> dayAmountLabel;
    std::vector<eng::Sprite*> dayGemIcon;
    std::vector<eng::Sprite*> collectedMark;
    eng::Sprite* claimCard = nullptr;
    eng::Sprite* claimGemIcon = nullptr;
    std::vector<eng::Sprite*> dayGemPicture;
    eng::Label* claimAmountLabel = nullptr;
    eng::Label* dailyDaysLabel = nullptr;

    std::vector<std::string> rewardParts;
    std::string rewardState;
    std::string rewardStamp;
    std::string rewardFlagsText;
    // The record's flags, always five ("No" where the stored list falls short).
    DayFlags rewardFlags;
    std::array<bool, 5> rewardSlot{};

    // The home's popup container, which holds the bonus's buttons.
    eng::Menu* popupMenu = nullptr;

  private:
    void showPanelContents(bool shown);

    TrangChu& home;
};

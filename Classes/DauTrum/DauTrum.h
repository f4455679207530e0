// The boss selection: the six boss fights paged by taps near the arrows, each with its level,
// price, rewards and unique item behind the free-mode gate of its chapter. The fight pays the
// price in honors (the only place a boss fight is paid) and opens hero selection; too few honors
// lead to the shop. The home and hero selection's close in the boss modes open it.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace eng {
struct Touch;
}

class DauTrum : public eng::Scene {
  public:
    static DauTrum* createScene() { return eng::create<DauTrum>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "DauTrum"; }

    void createResources();
    void createMenu();
    void createNotify();
    // Shows the boss named by bossName: its pictures, texts, mode, price and gate.
    void changeDetail();
    void showDetail(bool show);
    void fightClick();
    void showNotify(bool show);
    void okMessClick();
    void cancelMessClick();
    void closeClick();
    void enableBt(bool enabled);

    bool soundOn = false;
    int gems = 0;
    int honors = 0;
    int modeGame = 0;
    std::vector<DataMap> allMaps;
    std::string bossName;
    int bossPrice = 0;
    bool bossLocked = false;
    bool pageTurning = false;
    bool noticeOpen = false;

    eng::Sprite* backgroundSprite = nullptr;
    eng::ColorSprite* dimSprite = nullptr;
    eng::Sprite* titleLeftSprite = nullptr;
    eng::Sprite* titleRightSprite = nullptr;
    eng::Sprite* gemsBarSprite = nullptr;
    eng::Sprite* gemsIconSprite = nullptr;
    eng::Label* gemsLabel = nullptr;
    eng::Sprite* honorsBarSprite = nullptr;
    eng::Sprite* honorsIconSprite = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* topBarGlowSprite = nullptr;
    eng::Sprite* topBarSprite = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Sprite* storyBarSprite = nullptr;
    eng::Sprite* groundSprite = nullptr;
    eng::Sprite* lightSprite = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Sprite* bossAvatarSprite = nullptr;
    eng::Sprite* bossShadeSprite = nullptr;
    eng::Sprite* rewardPanelSprite = nullptr;
    eng::Sprite* rewardPanelTopSprite = nullptr;
    eng::Label* rewardTitleLabel = nullptr;
    eng::Sprite* rewardInfoSprite = nullptr;
    eng::Label* rewardHonorsLabel = nullptr;
    eng::Sprite* rewardHonorsIconSprite = nullptr;
    eng::Label* rewardExpTitleLabel = nullptr;
    eng::Label* rewardExpLabel = nullptr;
    eng::Sprite* itemPanelSprite = nullptr;
    eng::Sprite* itemPanelTopSprite = nullptr;
    eng::Label* itemTitleLabel = nullptr;
    eng::Sprite* itemPlateSprite = nullptr;
    eng::Sprite* itemSprite = nullptr;
    eng::Label* costTitleLabel = nullptr;
    eng::Label* priceLabel = nullptr;
    eng::Sprite* priceIconSprite = nullptr;
    eng::Label* requirementTitleLabel = nullptr;
    eng::Label* requirementLabel = nullptr;
    eng::Sprite* backArrowSprite = nullptr;
    eng::Sprite* nextArrowSprite = nullptr;
    eng::Sprite* lockSprite = nullptr;
    eng::Label* lockMessageLabel = nullptr;
    eng::Menu* buttonMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* fightButton = nullptr;
    eng::Menu* noticeMenu = nullptr;
    eng::Sprite* noticePanelSprite = nullptr;
    eng::Label* noticeTitleLabel = nullptr;
    eng::Label* noticeTextLabel = nullptr;
    eng::MenuItemImage* okButton = nullptr;
    eng::MenuItemImage* cancelButton = nullptr;

  private:
    void startOpening();
    // Always claims the touch; turns the page when it lands near an arrow that leads somewhere.
    bool touchBegan(const eng::Touch& touch);
    void turnPage(int step);
    // The boss `step` rows down (or up) the table from `name`; the ends do not wrap.
    static std::string neighbourBoss(const std::string& name, int step);
    // The detail nodes that fade with showDetail, in its order.
    std::vector<eng::Node*> detailNodes() const;
};

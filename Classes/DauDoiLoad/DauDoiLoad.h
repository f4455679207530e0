// The team-map selection: every team map as a slot, eight to a page, on a horizontal page view.
// An open map's fight button asks to confirm its entry cost in honors; paid, the loading scene
// opens the team battle on it. A player short of honors is offered the shop; close leads home.
// Hero selection in the team mode and the results of a team battle open it.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"

class DauDoiLoad : public eng::Scene {
  public:
    static DauDoiLoad* createScene() { return eng::create<DauDoiLoad>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "DauDoiLoad"; }

    void createResources();
    void createMenu();
    void createNotify();
    static std::string getImageMap(const std::string& unlockFlag, int modeMap);
    static std::string getImageIcon(const std::string& unlockFlag, const std::string& name);
    static std::string getStarMap(int stars);
    void closeClick();
    void backClick();
    void nextClick();
    void okMessClick();
    void cancelMessClick();
    void showNotify(bool show);
    void enableSwipe();
    void enableBt(bool enabled);

    bool soundOn = false;
    int gemsBalance = 0;
    int honorsBalance = 0;
    int selectedMapId = 0;
    int currentPage = 0;
    bool honorsShortStage = false;
    int selectedCost = 0;
    std::vector<DataMapTeam> teamMaps;

    eng::Sprite* mapBackground = nullptr;
    eng::ColorSprite* noticeDimmer = nullptr;
    eng::Sprite* titleTopLeft = nullptr;
    eng::Sprite* titleTopRight = nullptr;
    eng::Sprite* topBarGlow = nullptr;
    eng::Sprite* topBar = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Sprite* gemsBar = nullptr;
    eng::Sprite* gemsIcon = nullptr;
    eng::Label* gemsLabel = nullptr;
    eng::Sprite* honorsBar = nullptr;
    eng::Sprite* honorsIcon = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* pageFrame = nullptr;
    eng::PageView* mapPageView = nullptr;
    eng::Menu* topMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* backArrow = nullptr;
    eng::MenuItemImage* nextArrow = nullptr;

    // One per map row, in table order.
    std::vector<eng::Sprite*> slotFrames;
    std::vector<eng::Sprite*> slotPortraits;
    std::vector<eng::Sprite*> slotStars;
    std::vector<eng::Sprite*> slotRewards;
    std::vector<eng::Button*> fightButtons;

    eng::Menu* noticeMenu = nullptr;
    eng::Sprite* noticePanel = nullptr;
    eng::Sprite* noticeWarningIcon = nullptr;
    eng::Label* noticeTitle = nullptr;
    eng::Label* noticeMessage = nullptr;
    eng::Sprite* noticeCostIcon = nullptr;
    eng::Label* noticeCostLabel = nullptr;
    eng::MenuItemImage* noticeOkButton = nullptr;
    eng::MenuItemImage* noticeCancelButton = nullptr;

  private:
    void startEntrance();
    void addPage(int page);
    void addSlot(eng::Layout* page, size_t row, int slot);
    // The bounce of a tapped fight button, then the notice for its map.
    void chooseMap(size_t row);
    void setNoticeStage();
    void turnTo(int page);
};

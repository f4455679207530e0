// The story chapter screen (modes 1 to 4): one chapter's eight maps at a time with the chosen
// map's mission and rewards, arrows through the eleven chapters behind the free-mode gate, and
// the fight that writes the mode and the map and opens hero selection. The home and the
// results open it; its close button leads home.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class CotTruyen : public eng::Scene {
  public:
    static CotTruyen* createScene() { return eng::create<CotTruyen>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "CotTruyen"; }

    void createResources();
    void createMenu();
    void createNotify();
    // Refills chapterMaps for chapterName and refreshes the slots' lock marks and avatars.
    void getDataMap();
    // Shows the details of the slot's map and places the select frame; a slot without a row
    // leaves everything as it is.
    void changeDetailMap(int slot);
    void setSelectMap();
    // Whether the chapter after the one shown may be opened: its gate row is open in free mode.
    bool checkNextChapter() const;
    void enableBt(bool on);
    void showNotify(bool open);

    void closeClick();
    void fightClick();
    void backChapClick();
    void nextChapClick();
    void btmap1Click();
    void btmap2Click();
    void btmap3Click();
    void btmap4Click();
    void btmap5Click();
    void btmap6Click();
    void btmap7Click();
    void btmap8Click();
    void okMessClick();

    static constexpr int kSlots = 8;
    // The design x of a slot: its button, caption, avatar, lock mark and select frame.
    static float slotX(int slot);

    bool soundOn = false;
    int storyMapId = 0;
    std::string chapterName;
    std::vector<DataMap> allMaps;
    std::vector<DataMap> chapterMaps;
    int selectedSlot = 0;
    // From an arrow tap until its chapter change: further arrow taps are ignored meanwhile, so
    // that no tap skips a chapter's gate.
    bool chapterChanging = false;

    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* topBarGlowSprite = nullptr;
    eng::Sprite* topBarSprite = nullptr;
    eng::Label* chapterTitleLabel = nullptr;
    eng::Sprite* storyBarSprite = nullptr;
    eng::Sprite* missionPanelSprite = nullptr;
    eng::Sprite* missionPanelTopSprite = nullptr;
    eng::Label* missionTitleLabel = nullptr;
    eng::Sprite* missionInfoSprite = nullptr;
    // Top, middle and bottom line.
    std::vector<eng::Label*> missionLabels;
    eng::Sprite* rewardPanelSprite = nullptr;
    eng::Sprite* rewardPanelTopSprite = nullptr;
    eng::Label* rewardTitleLabel = nullptr;
    eng::Sprite* rewardInfoSprite = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* honorIconSprite = nullptr;
    eng::Sprite* dropSprite = nullptr;
    eng::Label* expLabel = nullptr;
    std::vector<eng::Label*> mapCaptionLabels;
    std::vector<eng::Sprite*> mapAvatarSprites;
    std::vector<eng::Sprite*> mapLockSprites;
    eng::Sprite* selectFrameSprite = nullptr;
    eng::Sprite* fightGlowSprite = nullptr;

    eng::Menu* buttonMenu = nullptr;
    eng::Menu* noticeMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* fightButton = nullptr;
    eng::MenuItemImage* backChapterButton = nullptr;
    eng::MenuItemImage* nextChapterButton = nullptr;
    std::vector<eng::MenuItemImage*> mapButtons;

    eng::ColorSprite* dimmerSprite = nullptr;
    eng::Sprite* noticePanelSprite = nullptr;
    eng::Label* noticeTitleLabel = nullptr;
    eng::Label* noticeTextLabel = nullptr;
    eng::MenuItemImage* okButton = nullptr;

  private:
    // The row of chapterMaps at the slot, or null when the chapter has none there.
    const DataMap* slotRow(int slot) const;
    void mapClick(int slot);
    void startEntryAnimation();
    void reveal();
    void showArrows();
    // After the arrows' delay: the chapter `step` (+1 or -1) away, when there is one.
    void changeChapter(int step);
    void openNotice(const char* title, const char* text);
};

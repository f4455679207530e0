// The hero-selection screen: the heroes on a carousel with their details, unlocking heroes for
// honors or gems, one hero or a two-hero or four-hero team, and the way into the battle of the
// mode (or into hero development from the home's hero button). The home, the map screens and
// the boss selection open it; it opens the loading scene, the team-map selection, hero
// development, the boss selection, the home and the shop.
#pragma once

#include <string>
#include <vector>

#include "ChonNhanVat/HeroCarousel.h"
#include "ChonNhanVat/HeroRoster.h"
#include "ChonNhanVat/HeroTeam.h"
#include "common/GameModes.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

class ChonNhanVat : public eng::Scene {
  public:
    static constexpr int kStatRows = 5;
    static constexpr int kStars = 5;
    // The stars' x offsets from the centre: -90, -45, 0, 45 and 90.
    static constexpr float kStarLeft = -90;
    static constexpr float kStarStep = 45;

    static ChonNhanVat* createScene() { return eng::create<ChonNhanVat>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "ChonNhanVat"; }

    // The lists, the hero on show and the way out.
    void getSortHero();
    void selectClick();
    void fightClick();
    void closeClick();

    // The layout.
    void createResources();
    void createMenu();
    void createNotify();
    void enableBt(bool on);

    // The carousel and the details.
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void backClick();
    void nextClick();
    void changeHero(bool previous);
    void changeListHero();
    void changeLockHero(int heroPos, int position);
    static std::string getImageHero(const std::string& name);
    void changeDetailHero();
    void changeHeroStar(int stars);
    void showHeroStar(bool show);

    // The team slots.
    void createTeam(int n);
    void changePostionSelectTeam(int k);
    void removeClick();
    void resetButton();
    void resetActionBt();
    void slotClick(int k);

    // Locks, prices and the notice.
    bool checkLockHeroByMap(const std::string& name) const;
    bool checkLockHero(const std::string& name) const;
    void setPriceHero();
    void unlockClick();
    void unlockHonorClick();
    void unlockGemClick();
    void showNotify(bool open);
    void okMessClick();
    void cancelMessClick();

    bool soundOn = false;
    int tutorialStep = 0;
    int gems = 0;
    int honors = 0;
    int modeGame = 0;
    std::string lastHeroName;
    // Every hero, the carousel's list, the hero on show and the highest level.
    HeroRoster roster;
    // The Data2Player pair or the DataTeam four of the mode; no slots in the one-hero modes.
    HeroTeam team;
    bool carouselReady = false;
    eng::Vec2 touchStart;
    eng::Vec2 touchEnd;
    int honorPrice = 0;
    int gemPrice = 0;

    // The frame.
    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* titleLeftSprite = nullptr;
    eng::Sprite* titleRightSprite = nullptr;
    eng::Sprite* gemsBarSprite = nullptr;
    eng::Sprite* gemsIconSprite = nullptr;
    eng::Label* gemsLabel = nullptr;
    eng::Sprite* honorsBarSprite = nullptr;
    eng::Sprite* honorsIconSprite = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* nameBarGlowSprite = nullptr;
    eng::Sprite* nameBarSprite = nullptr;
    eng::Sprite* menuPanelSprite = nullptr;
    eng::Sprite* bottomBarSprite = nullptr;
    eng::Label* heroNameLabel = nullptr;
    eng::Sprite* slotSelectSprite = nullptr;
    eng::Sprite* fightGlowSprite = nullptr;

    // The unlock panel.
    eng::Label* honorUnlockLevelLabel = nullptr;
    eng::Label* honorPriceLabel = nullptr;
    eng::Sprite* honorPriceIconSprite = nullptr;
    eng::Label* gemUnlockLevelLabel = nullptr;
    eng::Label* gemPriceLabel = nullptr;
    eng::Sprite* gemPriceIconSprite = nullptr;

    // The centre and the detail panel; the stat rows are Atk, Def, Hp, Ki and Crit.
    eng::Sprite* infoStripSprite = nullptr;
    eng::Sprite* heroEffectSprite = nullptr;
    std::vector<eng::Sprite*> heroStarSprites;
    eng::Sprite* infoPanelSprite = nullptr;
    eng::Sprite* levelShadowSprite = nullptr;
    eng::Sprite* statShadowSprite = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Label* growTitleLabel = nullptr;
    std::vector<eng::Label*> statNameLabel;
    std::vector<eng::Label*> statValueLabel;
    std::vector<eng::Label*> statGrowLabel;
    HeroCarousel* carousel = nullptr;

    // The buttons.
    eng::Menu* mainMenu = nullptr;
    eng::Menu* notifyMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* removeButton = nullptr;
    eng::MenuItemImage* slotRemoveButton = nullptr;
    eng::MenuItemImage* fightButton = nullptr;
    eng::MenuItemImage* selectButton = nullptr;
    eng::MenuItemImage* unlockButton = nullptr;
    eng::MenuItemImage* unlockHonorButton = nullptr;
    eng::MenuItemImage* unlockGemButton = nullptr;
    eng::MenuItemImage* backButton = nullptr;
    eng::MenuItemImage* nextButton = nullptr;

    // The notice.
    eng::ColorSprite* notifyShadeSprite = nullptr;
    eng::Sprite* notifyPanelSprite = nullptr;
    eng::Sprite* notifyIconSprite = nullptr;
    eng::Label* notifyTitleLabel = nullptr;
    eng::Label* notifyTextLabel = nullptr;
    eng::MenuItemImage* okButton = nullptr;
    eng::MenuItemImage* cancelButton = nullptr;

    // The team slots, slot 1 first.
    std::vector<eng::Button*> slotButtons;
    std::vector<eng::Sprite*> slotBacks;
    std::vector<eng::Sprite*> slotIcons;
    std::vector<eng::Label*> slotLabels;

    // The step-5 tutorial overlay.
    eng::Sprite* tutorialSelectCopy = nullptr;
    eng::Sprite* tutorialHand = nullptr;
    eng::ColorSprite* tutorialBar = nullptr;
    eng::Label* tutorialLabel = nullptr;

  private:
    // Which currency the open notice is short of; its OK opens that page of the shop.
    enum class Shortage { None, Honors, Gems };

    const ModeTraits& mode() const { return modeTraits(modeGame); }
    void readTables();
    void startEntry();
    void endEntry();
    void startTutorial();
    void runTutorialSteps();
    void startFightGlow();

    void startMove(bool previous);
    HeroCarousel::Look lookOf(const DataHero& hero) const;
    // The unlock button of a locked hero, where it is sold.
    void offerUnlock(const DataHero& hero);
    void showStats(const DataHero& hero);
    void showPreviewStats(const DataHero& hero);
    void showActionButtons(const DataHero& hero);
    void showPairButtons(const DataHero& hero);
    void showTeamButtons(const DataHero& hero);

    void openOneHeroRoad();
    void selectIntoTeam();
    void setSlotIcon(int k);
    void enableSlotButtons(bool on);

    void placeUnlockPanel();
    void closeUnlockPanel();
    void openShortage(Shortage shortage);
    void showUnlocked();

    Shortage shortage = Shortage::None;
};

// The inventory: every item in the bag listed by type and star, marked items sold for honors,
// two items crafted into one of the next rarity, five mixed into a new item of the next star, and
// the first-visit tutorials of the three modes. Opened by the home and by hero development; its
// close leads back to hero development or home by kUserIsCharacter.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/DataRecords.h"
#include "engine/actions/Action.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"

class DuLieu;

class HomDo : public eng::Scene {
  public:
    static HomDo* createScene();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "HomDo"; }

    // Scene, modes and the notice (Scene.cpp, Notice.cpp).
    void inventoryClick();
    void craftClick();
    void mixClick();
    void resetleftMenu();
    void showMenu();
    void closeClick();
    void createNotify();
    void showNotify(bool open);
    void okMessClick();
    void cancelMessClick();
    void enableBt(bool enabled);

    // Layout (Layout.cpp).
    void createResources();
    void createMenu();

    // Lists, filters and the detail panel (Lists.cpp, Detail.cpp).
    void getSortItem(const std::string& type, int star);
    void changeListAll();
    void changeListItem();
    void changeDetail();
    void itemClick();
    void selectedClick();
    void allitemClick();
    void gloveClick();
    void armorClick();
    void bootClick();
    void visorClick();
    void kimeterClick();
    void earringClick();
    void resetAllitemMenu();
    DataItem getItembyId(int id) const;
    void setItemText(bool atk, bool def, bool hp, bool ki, bool crit);
    void setPostionText(float atk, float def, float hp, float ki, float crit);
    void deleteSelect(int id);
    bool checkItemIdSelect(int id) const;
    void resetSelected();

    // Selling (Selling.cpp).
    int setSellItem() const;
    void sellItem();
    void sellClick();
    void clearClick();
    // One row gone from the table in the open session; the caller patches its copies.
    bool deleteItem(DuLieu& db, int id);

    // Crafting (Crafting.cpp).
    void craftSelect1Click();
    void craftSelect2Click();
    void droppedClick();
    void getRateCraft(int, int);
    void craftItemClick();
    // Writes the item one rarity up in the open session; the crafted row, or none when it has
    // no step up or the statement failed.
    std::optional<DataItem> craftItem(DuLieu& db, DataItem item);

    // Mixing (Mixing.cpp).
    void star1Click();
    void star2Click();
    void star3Click();
    void star4Click();
    void resetStarMenu();
    void resetMixText();
    void mix1Click();
    void mix2Click();
    void mix3Click();
    void mix4Click();
    void mix5Click();
    void getRateMix(int id1, int id2, int id3, int id4, int id5);
    int getRateByItemlv(const std::string& rarity) const;
    void mixItemClick();
    // The item generator's new row in the inventory's argument order, with its upgrade level.
    static DataItem createItem(int star, const std::string& type, const std::string& rarity,
                               int upLv);

    // Tutorials (Tutorials.cpp).
    void setTutorial();

    static constexpr int kCraftSlots = 2;
    static constexpr int kMixSlots = 5;
    static constexpr int kStars = 4;
    static constexpr int kStatRows = 5;

    // Settings and tables, as read while the scene is built.
    bool soundOn = false;
    int tutItemStep = 0;
    int tutCraftStep = 0;
    int tutMixStep = 0;
    int gems = 0;
    int honors = 0;
    std::vector<DataItem> allItems;
    std::vector<DataItem> sortedItems;
    DataItem selectedItem;
    int selectedIndex = 0;
    int saleTotal = 0;
    std::vector<int> selectedIds;
    bool inventoryMode = false;
    bool craftMode = false;
    bool mixMode = false;
    bool resultShown = false;
    int craftRate = 100;
    int craftCost = 0;
    bool noticeOpen = false;
    bool honorsShortNotice = false;

    // The cells of the list on show, in list order; null on the pages not made yet.
    std::vector<eng::Button*> cellButtons;
    std::vector<eng::Sprite*> cellMarkers;
    std::vector<eng::Button*> cellSelectButtons;

    // Frame and top bar.
    eng::Sprite* background = nullptr;
    eng::Menu* panelMenu = nullptr;
    eng::ColorSprite* tutorialShade = nullptr;
    eng::Sprite* titleBar = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Sprite* gemBar = nullptr;
    eng::Sprite* gemIcon = nullptr;
    eng::Label* gemLabel = nullptr;
    eng::Sprite* honorBar = nullptr;
    eng::Sprite* honorIcon = nullptr;
    eng::Label* honorLabel = nullptr;

    // The item-detail panel; the stat rows run Atk, Def, Hp, Ki, Crit.
    eng::Sprite* leftBoard = nullptr;
    eng::Sprite* itemFrame = nullptr;
    eng::Sprite* itemPicture = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Sprite* typeIcon = nullptr;
    std::vector<eng::Label*> statCaptions;
    std::vector<eng::Label*> statValues;

    // The inventory panel.
    eng::Sprite* inventoryPanel = nullptr;
    eng::Sprite* topFilterBar = nullptr;
    eng::Sprite* bottomFilterBar = nullptr;
    eng::Label* receivedCaption = nullptr;
    eng::Sprite* receivedBox = nullptr;
    eng::Sprite* receivedHonorIcon = nullptr;
    eng::Label* receivedLabel = nullptr;
    eng::PageView* inventoryPageView = nullptr;

    // The craft panel, with the rate and price labels the mix panel shares.
    eng::Sprite* craftPanel = nullptr;
    eng::Sprite* slotBox = nullptr;
    eng::Label* primaryCaption = nullptr;
    eng::Sprite* primaryPicture = nullptr;
    eng::Label* materialCaption = nullptr;
    eng::Sprite* materialPicture = nullptr;
    eng::Sprite* primaryCopy = nullptr;
    eng::Sprite* materialCopy = nullptr;
    eng::Sprite* itemBox = nullptr;
    eng::Sprite* resultLight = nullptr;
    eng::Label* rateCaption = nullptr;
    eng::Label* rateValue = nullptr;
    eng::Label* priceCaption = nullptr;
    eng::Label* priceValue = nullptr;
    eng::Sprite* priceHonorIcon = nullptr;
    eng::Sprite* craftGlow = nullptr;
    eng::Sprite* leftArrow = nullptr;
    eng::Sprite* rightArrow = nullptr;
    eng::Label* resultLabel = nullptr;
    eng::Sprite* resultPicture = nullptr;

    // The mix panel, the hint and the craft-and-mix list.
    eng::Sprite* mixPanel = nullptr;
    std::vector<eng::Sprite*> mixFrames;
    std::vector<eng::Sprite*> mixPictures;
    std::vector<eng::Sprite*> mixCopies;
    eng::Sprite* mixGlow = nullptr;
    eng::Label* modeHintLabel = nullptr;
    eng::PageView* craftPageView = nullptr;

    // Buttons.
    eng::Menu* mainMenu = nullptr;
    eng::Menu* topMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* inventoryButton = nullptr;
    eng::MenuItemImage* craftButton = nullptr;
    eng::MenuItemImage* mixButton = nullptr;
    eng::MenuItemImage* dropButton = nullptr;
    // All, Glove, Armor, Boot, Visor, KiMeter, Earring.
    std::vector<eng::MenuItemImage*> filterButtons;
    eng::MenuItemImage* sellButton = nullptr;
    eng::MenuItemImage* clearButton = nullptr;
    eng::MenuItemImage* craftActionButton = nullptr;
    eng::MenuItemImage* primarySlot = nullptr;
    eng::MenuItemImage* materialSlot = nullptr;
    std::vector<eng::MenuItemImage*> starButtons;
    std::vector<eng::MenuItemImage*> mixSlots;
    eng::MenuItemImage* mixActionButton = nullptr;

    // The notice.
    eng::ColorSprite* noticeShade = nullptr;
    eng::Sprite* noticePanel = nullptr;
    eng::Sprite* noticeIcon = nullptr;
    eng::Label* noticeLine1 = nullptr;
    eng::Label* noticeLine2 = nullptr;
    eng::Label* noticePrice = nullptr;
    eng::Sprite* noticeHonorIcon = nullptr;
    eng::MenuItemImage* okButton = nullptr;
    eng::MenuItemImage* cancelButton = nullptr;

    // The tutorial overlay, built only while a tutorial step is above 0.
    eng::ColorSprite* tutorialBar = nullptr;
    eng::Label* tutorialText = nullptr;
    eng::Sprite* tutorialPicture = nullptr;
    eng::Sprite* tutorialMarker = nullptr;
    eng::Sprite* tutorialHand = nullptr;

  private:
    // Whether every cell is enabled, empty frames too, or none, as the tutorials set it; unset,
    // only the cells that show an item. Cells made later follow it.
    std::optional<bool> cellsEnabled;

    void readItems();
    void createPageViews();
    void playSound(const char* sound) const;
    void showHonors();

    // Modes.
    void enterMode(eng::MenuItemImage* button, const char* pressedArt);
    void hideInactive(bool inventory, bool craft, bool mix);
    void hideResultWidgets();
    void revealInventory();
    void revealCraft();
    void revealMix();

    // Lists.
    void drawPages(eng::PageView* view, bool craftList);
    void fillPage(eng::Layout* page, int p, bool craftList);
    // Makes the page of the cell at the index in the list on show, if it is not made yet.
    void makeCellPage(int index);
    void setCellsEnabled(bool enabled);
    void hideSelectButtons();
    void cellTouched(int index, eng::Button* cell, bool craftList);
    void filterClick(int filter);
    void putIntoCraftSlot();
    void putIntoMixSlot();
    void showStatRows(const DataItem& item);

    // Selling, crafting and mixing.
    void sellMarked();
    void showDropOverCraftSlot(int slot);
    void commitCraft();
    void runCraftAnimation();
    void craftStepA();
    void craftStepB();
    void craftStepC();
    void craftSlotsBack();
    void craftStepD();
    void craftStepE();
    void showResultLabel(bool success, eng::Action* middle);
    void showResultPicture(float scale, std::function<void()> back, std::function<void()> end);
    void starClick(int star);
    void mixSlotClick(int slot);
    void dropMixSlot();
    int chosenStar() const;
    void mixNow();
    void runMixAnimation();
    void mixStepA(int left, int right);
    void mixStepC();
    void mixSlotsBack();
    void mixStepF();
    void mixEnd(bool succeeded);

    // Tutorials.
    void createTutorial();
    void startTutorial(int shadeZ, const std::function<void()>& timeline);
    void runTimeline(std::initializer_list<std::pair<double, std::function<void()>>> steps);
    void runItemTutorial();
    void itemTutorialPointsAtFirstItem();
    void itemTutorialPointsAtSell();
    void endItemTutorial();
    void runCraftTutorial();
    void craftTutorialPointsAtCraft();
    std::vector<eng::Node*> craftTutorialRaised() const;
    void endCraftTutorial();
    void runMixTutorial();
    void endMixTutorial();
};

// The Experience tab of the hero-development screen: the six experience items, five slots that
// take one unit each, the preview of the level, experience and statistics the hero would reach,
// and the level-up that commits it with the screen's own level curve. NhanVatLoad owns it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class NhanVatLoad;
class DuLieu;

class ExperiencePanel {
  public:
    static constexpr int kItems = 6;
    static constexpr int kSlots = 5;
    // This screen's own picture of each item, on its button and in the slots.
    static constexpr const char* kItemPictures[kItems] = {"beanAlone.png",   "beanPack.png",
                                                          "beanJars.png",    "divWalter.png",
                                                          "scaleBottle.png", "energyBottle.png"};

    explicit ExperiencePanel(NhanVatLoad& screen) : screen_(screen) {}

    // The rows read while the screen is built; a row missing from the table counts as an item
    // with no unit.
    void setRows(std::vector<DataExp> rows);
    // The panel's pictures and labels, then (buildButtons) its buttons in the two groups.
    void build(const DataHero& hero);
    void buildButtons();

    void show(bool show);
    void enableButtons(bool enable);

    // The handlers of the five slots, the six items, the select, drop and level-up buttons.
    void exp1Click() { slotClick(0); }
    void exp2Click() { slotClick(1); }
    void exp3Click() { slotClick(2); }
    void exp4Click() { slotClick(3); }
    void exp5Click() { slotClick(4); }
    void expItem1Click() { itemClick(0); }
    void expItem2Click() { itemClick(1); }
    void expItem3Click() { itemClick(2); }
    void expItem4Click() { itemClick(3); }
    void expItem5Click() { itemClick(4); }
    void expItem6Click() { itemClick(5); }
    void selectExpClick();
    void dropExpClick();
    void upExpClick();

    // Takes one unit of the highlighted item into the preview; gives the slot's picture.
    const char* getExpSelect();
    // Count label index + 1 and the level gain label.
    void setNumberExp(int index);
    // Empties the slots and seeds the preview and the counts from the hero and the stored counts.
    void resetExpScene();
    // Clears the highlight: select and drop buttons hidden and disabled, frame hidden, items
    // enabled.
    void resetBool();
    // Enables the slot buttons of the filled slots.
    void resetItemBt();
    // The experience span of a level under the screen's curve.
    float getHeroLv(int level) const;

    // Units owned of item k (0 to 5) in the screen's copy; 0 for a row that is missing.
    int unitsOf(int item) const;

    std::vector<DataExp> exps;
    std::array<int, kItems> expCounts{};
    int selectedExp = 0;
    std::array<bool, kItems> expItemSelected{};
    std::array<int, kSlots> expSlotIds{};
    std::array<bool, kSlots> expSlotSelected{};
    // Wider than one row's experience: five units of any row add up without overflowing.
    long long slotExpTotal = 0;
    int previewLevel = 0;
    float previewExp = 0;
    float previewTotal = 0;
    float previewSpan = 0;

    eng::Sprite* previewBoard = nullptr;
    std::vector<eng::Sprite*> expSlotPictures;
    eng::Label* previewLevelLabel = nullptr;
    eng::Sprite* levelUpArrow = nullptr;
    eng::Label* levelGainLabel = nullptr;
    eng::Sprite* panelBarBack = nullptr;
    eng::ProgressBar* panelPreviewBar = nullptr;
    eng::ProgressBar* panelExpBar = nullptr;
    eng::Label* panelPercentLabel = nullptr;
    eng::Label* spanLabel = nullptr;
    eng::Label* expInLevelLabel = nullptr;
    eng::Label* totalExpLabel = nullptr;
    eng::Label* nextLevelLabel = nullptr;
    std::vector<eng::Label*> expValueLabels;
    std::vector<eng::Label*> countLabels;
    eng::Sprite* expSelectFrame = nullptr;
    eng::Sprite* levelUpPicture = nullptr;

    eng::Menu* mainMenu = nullptr;
    eng::Menu* upperMenu = nullptr;
    std::vector<eng::MenuItemImage*> expSlotButtons;
    eng::MenuItemImage* levelUpButton = nullptr;
    std::vector<eng::MenuItemImage*> expItemButtons;
    eng::MenuItemImage* expDropButton = nullptr;
    eng::MenuItemImage* selectButton = nullptr;

  private:
    void slotClick(int slot);
    void itemClick(int item);
    DataExp* row(int item);
    const DataExp* row(int item) const;
    int expOf(int item) const;

    // The preview's experience within its level, and its percentage.
    float previewInLevel() const { return previewExp - (previewTotal - previewSpan); }
    float previewPercent() const;
    float storedPercent() const;
    void resetPreviewToStored();
    // The growth of the levels between the stored level and the preview's.
    void showGrowth(bool restyle);
    void changeHeroGrowth(int levels);
    void showPreviewOnHero(int oldLevel, bool placed);
    void fillPreviewBars();
    void pulse(eng::Node* label, float up, float rest, std::function<void()> setText);
    void pulsePreviewTexts(bool placed);
    void placeLevelMarks(const float (&arrowX)[3], const float (&gainX)[3]);
    void showLevelUpButton();
    void commit(DuLieu& db);
    void commitUnits(DuLieu& db);
    void settle();

    NhanVatLoad& screen_;
};

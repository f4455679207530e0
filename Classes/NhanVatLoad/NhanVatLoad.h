// The hero-development screen: the current hero (kUserLastHero) with its model, stars, level
// and statistics, and four tabs: General (equipment and item upgrades), Skills, Experience and
// Inventory. Hero selection and the inventory open it; it leaves for the home, the inventory
// and the shop. The scene keeps the settings and the hero rows it shares with its parts (the
// hero panel, the equipment, experience and skill panels and the tutorial), the tabs and the
// notice.
#pragma once

#include <string>
#include <vector>

#include "NhanVatLoad/EquipmentPanel.h"
#include "NhanVatLoad/ExperiencePanel.h"
#include "NhanVatLoad/HeroPanel.h"
#include "NhanVatLoad/SkillPanel.h"
#include "NhanVatLoad/Tutorial.h"
#include "common/DataRecords.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class NhanVatLoad : public eng::Scene {
  public:
    static NhanVatLoad* createScene() { return eng::create<NhanVatLoad>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "NhanVatLoad"; }

    void createResources();
    void createMenu();
    void createNotify();

    void closeClick();
    void generalClick();
    void skillSceneClick();
    void expSceneClick();
    void itemSceneClick();
    void okMessClick();
    void cancelMessClick();

    void showNotify(bool show);
    void enableBt(bool enable);
    void showNhanVat(bool show);
    void showExpScene(bool show);
    void resetSubMenu();
    // The hero from its row in `heroes`, and the hero panel's level, experience and statistics.
    void resetStatHero();

    // What the parts share: a button's sound and haptic tick, a one-shot sound, the currencies
    // as a committed transaction stored them, shown, the hero's row patched after a change.
    void buttonFeedback(const char* sound) const;
    void playSound(const char* sound) const;
    void setHonors(int value);
    void setGems(int value);
    void patchHeroRow();
    // The current hero has a row of its own: without one nothing is written for it.
    bool heroHasRow() const;
    void setTabsEnabled(bool general, bool skills, bool exp, bool inventory);

    bool soundOn = false;
    int tutorialStep = 0;
    int tutSkillStep = 0;
    int tutExpStep = 0;
    int gems = 0;
    int honors = 0;
    std::string lastHeroName;
    std::vector<DataHero> heroes;
    DataHero hero;
    bool equipPanelShown = true;
    bool skillPanelShown = false;
    bool expPanelShown = false;
    bool honorsShortNotice = false;
    bool gemsShortNotice = false;
    bool newSkillNotice = false;
    bool skillLevelNotice = false;

    eng::Sprite* background = nullptr;
    eng::ColorSprite* shade = nullptr;
    eng::Sprite* menuBoard = nullptr;
    eng::Sprite* titleBar = nullptr;
    eng::Sprite* honorsBox = nullptr;
    eng::Sprite* honorsIcon = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* gemsBox = nullptr;
    eng::Sprite* gemsIcon = nullptr;
    eng::Label* gemsLabel = nullptr;

    eng::Menu* mainMenu = nullptr;
    eng::Menu* upperMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* generalTab = nullptr;
    eng::MenuItemImage* skillsTab = nullptr;
    eng::MenuItemImage* expTab = nullptr;
    eng::MenuItemImage* inventoryTab = nullptr;

    eng::Menu* noticeMenu = nullptr;
    eng::Sprite* noticePanel = nullptr;
    eng::Label* noticeTitle = nullptr;
    eng::Label* noticeMessage = nullptr;
    eng::MenuItemImage* okButton = nullptr;
    eng::MenuItemImage* cancelButton = nullptr;

    HeroPanel heroPanel{*this};
    EquipmentPanel equipment{*this};
    ExperiencePanel experience{*this};
    SkillPanel skillPanel{*this};
    Tutorial tutorial{*this};

  private:
    void readTables();
    void startIntro();
    void introEnd();
    void introSettle();
    bool tutorialPending() const;
    // The tab handlers' common start: sound, tick, idle tabs, then the pressed tab active.
    void pressTab(eng::MenuItemImage* tab, const char* activeArt);
    void clearPreviews();
    void fillNotice();
};

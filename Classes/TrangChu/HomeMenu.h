// The home screen's two faces on one button menu: the main menu (play, boss, hero, inventory,
// shop and four side buttons) and the mode panel (one button per mode and a close button), the
// timed steps that bring each face in, and the buttons that lead to the other screens. The home
// builds it, picks the first face, and switches every button off while a popup is open.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class TrangChu;

class HomeMenu {
  public:
    explicit HomeMenu(TrangChu& home) : home(home) {}

    // The board, the bands, the side icons and glows and the shop marks, all unseen at first.
    void createDecorations();
    // The three button menus and every button, transparent, hidden and disabled.
    void createMenu();
    // Switches every button that is shown now on or off; a hidden one keeps its state.
    void enableBt(bool on);
    // true: the main menu comes in and the mode panel goes; false: the other way round.
    void effectMenu(bool menu);

    void mapClick();
    void bossClick();
    void inventoryClick();
    void NhanVatClick();
    void shopClick();
    void rewardClick();
    void highscoreClick();
    void youtubeClick();
    void volumeClick();
    void storyClick();
    void versusClick();
    void arenaClick();
    void survivalClick();
    void teamClick();
    void closeClick();

    eng::Menu* mainMenu = nullptr;
    eng::Menu* noticeMenu = nullptr;
    eng::Menu* popupMenu = nullptr;

    eng::MenuItemImage* mapButton = nullptr;
    eng::MenuItemImage* bossButton = nullptr;
    eng::MenuItemImage* inventoryButton = nullptr;
    eng::MenuItemImage* characterButton = nullptr;
    eng::MenuItemImage* shopButton = nullptr;
    eng::MenuItemImage* rewardButton = nullptr;
    eng::MenuItemImage* highscoreButton = nullptr;
    eng::MenuItemImage* volumeButton = nullptr;
    eng::MenuItemImage* youtubeButton = nullptr;
    eng::MenuItemImage* storyButton = nullptr;
    eng::MenuItemImage* campaignButton = nullptr;
    eng::MenuItemImage* arenaButton = nullptr;
    eng::MenuItemImage* survivalButton = nullptr;
    eng::MenuItemImage* teamButton = nullptr;
    eng::MenuItemImage* modeCloseButton = nullptr;

    eng::Sprite* menuBackdrop = nullptr;
    eng::Sprite* menuBand = nullptr;
    eng::Sprite* rewardIcon = nullptr;
    eng::Sprite* facebookIcon = nullptr;
    eng::Sprite* volumeIcon = nullptr;
    eng::Sprite* youtubeIcon = nullptr;
    eng::Sprite* rewardGlow = nullptr;
    eng::Sprite* youtubeGlow = nullptr;
    eng::Label* guideTipsLabel = nullptr;
    eng::Sprite* saleTag1 = nullptr;
    eng::Sprite* saleTag2 = nullptr;
    eng::Sprite* shopNotifyIcon = nullptr;

    // A way out of the home: the button, the mode it writes, the screen it opens.
    struct ModeRoad;

  private:
    void mainMenuStepA();
    void mainMenuStepB();
    void mainMenuStepC();
    void mainMenuStepD();
    void modePanelStepE();
    void pressModeButton(const ModeRoad& road);
    // Click sound and haptic tick of a plain press.
    void press() const;

    TrangChu& home;
};

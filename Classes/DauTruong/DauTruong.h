// The arena selection (mode 7): the three difficulties with their stars and gates, the star
// just reached saved and celebrated once, a difficulty's detail panel, and the fight through
// hero selection. The home and the results open it; its close button leads home.
#pragma once

#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class DauTruong : public eng::Scene {
  public:
    static DauTruong* createScene() { return eng::create<DauTruong>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "DauTruong"; }

    void createResources();
    void createMenu();
    void createDetailMap();
    void createNotify();
    // The screen x of star 1 to 5 of a row; star 1 for any other number.
    float getEffPostion(int star) const;
    void normalClick();
    void extremeClick();
    void legendClick();
    void changeDetailMap(int row);
    void changeDetailStar(int stars);
    void changeStar(int star, int row);
    void showDetail(bool show);
    void closeDetailClick();
    void fightClick();
    void showNotify(bool show);
    void okMessClick();
    void closeClick();
    void enableBt(bool enabled);

    static constexpr int kRows = 3;
    static constexpr int kStars = 5;
    static constexpr int kIcons = 8;
    static constexpr int kNoRow = -1;

    bool soundOn = false;
    int gems = 0;
    int honors = 0;
    std::vector<DataMap> allMaps;
    std::vector<DataArena> arenaRows;
    // The row whose star gain this visit shows, or kNoRow; fixed while building.
    int starGainRow = kNoRow;
    float starGainY = 0;
    float starGainDelay = 0;

    eng::Sprite* backgroundSprite = nullptr;
    eng::ColorSprite* dimSprite = nullptr;
    eng::ColorSprite* starBandSprite = nullptr;
    eng::Sprite* titleLeftSprite = nullptr;
    eng::Sprite* titleRightSprite = nullptr;
    eng::Sprite* topBarGlowSprite = nullptr;
    eng::Sprite* topBarSprite = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Sprite* gemsBarSprite = nullptr;
    eng::Sprite* gemsIconSprite = nullptr;
    eng::Label* gemsLabel = nullptr;
    eng::Sprite* honorsBarSprite = nullptr;
    eng::Sprite* honorsIconSprite = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* menuPanelSprite = nullptr;
    // Star i (0 to 4) of row r is entry 5r + i; icon i (0 to 7) of row r is entry 8r + i.
    std::vector<eng::Sprite*> arenaStarSprites;
    std::vector<eng::Sprite*> enemyIconSprites;
    eng::Sprite* starEffectSprite = nullptr;
    eng::Menu* buttonMenu = nullptr;
    eng::MenuItemImage* normalButton = nullptr;
    eng::MenuItemImage* extremeButton = nullptr;
    eng::MenuItemImage* legendButton = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::ColorSprite* detailDimSprite = nullptr;
    eng::Sprite* detailBoxSprite = nullptr;
    eng::Sprite* detailPanelSprite = nullptr;
    eng::Label* detailGoalLabel = nullptr;
    eng::Label* detailNameLabel = nullptr;
    eng::Sprite* detailBarSprite = nullptr;
    eng::Sprite* detailInfoSprite = nullptr;
    eng::Sprite* detailEnemySprite = nullptr;
    std::vector<eng::Sprite*> detailStarSprites;
    eng::Label* detailDropTitleLabel = nullptr;
    eng::Sprite* detailDropSprite = nullptr;
    eng::Label* detailHonorLabel = nullptr;
    eng::Sprite* detailHonorSprite = nullptr;
    eng::Sprite* fightPulseSprite = nullptr;
    eng::Menu* noticeMenu = nullptr;
    eng::Sprite* noticePanelSprite = nullptr;
    eng::Label* noticeTitleLabel = nullptr;
    eng::Label* noticeTextLabel = nullptr;
    eng::MenuItemImage* okButton = nullptr;
    eng::MenuItemImage* closeDetailButton = nullptr;
    eng::MenuItemImage* fightButton = nullptr;

  private:
    // The difficulty's stored row, or null when the table is too short to hold it.
    const DataArena* arenaRow(int row) const;
    void lightStarRows();
    void applyStarRule();
    void saveStars(int row, int stars) const;
    void startOpening();
    void revealRows();
    void revealIcons();
    void playStarGain();
    void endOpening();
    // The first row whose stars shown are below the stars reached takes them.
    void raiseFirstGain();
    void difficultyClick(int row);
    std::vector<eng::Node*> detailContents() const;
};

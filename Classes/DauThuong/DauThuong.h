// The free-mode chapter screen (mode 5): one chapter's fifteen maps at a time along the
// chapter's own path over its own background, paged by arrows or a swipe, a detail panel for an
// open map, and the fight that writes the map and opens hero selection. The home and the results
// open it; its close button leads home.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class DauThuong : public eng::Scene {
  public:
    static DauThuong* createScene() { return eng::create<DauThuong>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "DauThuong"; }

    void createResources();
    void createMenu();
    void createDetailMap();
    void createNotify();

    // Shows the chapter named by chapterName; its maps appear `delay` seconds later.
    void changeChapter(float delay);
    void loadMaps();
    void showMaps(bool show);
    // Each schedules its chapter's layout step, the maps' appearance and the arrows' return.
    void mapChapterI(float delay);
    void mapChapterII(float delay);
    void mapChapterIII(float delay);
    void mapChapterIV(float delay);
    void mapChapterV(float delay);
    void mapChapterVI(float delay);
    void mapChapterVII(float delay);
    void mapChapterVIII(float delay);
    void mapChapterIX(float delay);
    void mapChapterX(float delay);
    void mapChapterXI(float delay);
    // The pictures of the chapter's maps, dots and stars from its rows.
    void changeDataMap();

    std::string getImageMap(int position, const std::string& lockFlag) const;
    std::string getStarMap(int stars) const;
    std::string getDotMap(const std::string& lockFlag, int id) const;
    std::string getMapName(int id) const;
    std::string getName(const std::string& mapName) const;

    void changeDetailMap(int position);
    void showDetailMaps(bool show);
    void showNotify(bool show);
    void enableBt(bool enabled);
    void enableTap();
    void checkSelectMapAdd();
    void setPostionSelect(int position);

    void closeClick();
    void closeDetailClick();
    void fightClick();
    void backChapterClick();
    void nextChapterClick();
    void map1Click();
    void map2Click();
    void map3Click();
    void map4Click();
    void map5Click();
    void map6Click();
    void map7Click();
    void map8Click();
    void map1AddClick();
    void map2AddClick();
    void map3AddClick();
    void map4AddClick();
    void map5AddClick();
    void map6AddClick();
    void map7AddClick();
    void okMessClick();

    static constexpr int kMainMaps = 8;
    static constexpr int kAddMaps = 7;
    static constexpr int kPositions = kMainMaps + kAddMaps;

    bool soundOn = false;
    int selectedMapId = 0;
    std::string chapterName;
    std::vector<DataMap> allMaps;
    std::vector<DataMap> chapterMaps;
    eng::Vec2 touchStart;

    eng::Sprite* homeBgSprite = nullptr;
    eng::ColorSprite* dimSprite = nullptr;
    eng::Sprite* topBarSprite = nullptr;
    eng::Label* chapterTitleLabel = nullptr;
    eng::Sprite* detailPanelSprite = nullptr;
    eng::Sprite* detailInfoSprite = nullptr;
    eng::Sprite* detailBarSprite = nullptr;
    eng::Sprite* detailPlateSprite = nullptr;
    eng::Sprite* detailPictureSprite = nullptr;
    eng::Sprite* detailStarSprite = nullptr;
    eng::Sprite* detailDropSprite = nullptr;
    eng::Sprite* detailHonorSprite = nullptr;
    eng::Label* detailNameLabel = nullptr;
    eng::Label* detailHonorLabel = nullptr;
    eng::Label* detailExpLabel = nullptr;
    eng::Label* detailExpTitleLabel = nullptr;
    eng::Label* detailDropTitleLabel = nullptr;
    eng::Sprite* fightPulseSprite = nullptr;
    eng::Sprite* addSelectSprite = nullptr;
    eng::ProgressBar* chapterBgBar = nullptr;
    eng::Menu* mapMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* closeDetailButton = nullptr;
    eng::MenuItemImage* fightButton = nullptr;
    eng::MenuItemImage* nextChapterButton = nullptr;
    eng::MenuItemImage* backChapterButton = nullptr;
    // Main map k and add map k are entry k - 1.
    std::vector<eng::MenuItemImage*> mapDotButtons;
    std::vector<eng::MenuItemImage*> addDotButtons;
    std::vector<eng::Sprite*> mapPictureSprites;
    std::vector<eng::Sprite*> mapPlateSprites;
    std::vector<eng::Sprite*> mapStarSprites;
    std::vector<eng::Sprite*> addStarSprites;
    eng::Menu* buttonMenu = nullptr;
    eng::Sprite* noticePanelSprite = nullptr;
    eng::Label* noticeTitleLabel = nullptr;
    eng::Label* noticeTextLabel = nullptr;
    eng::MenuItemImage* okButton = nullptr;

  private:
    // The chapter row at a position, or null when the chapter has none there.
    const DataMap* positionRow(int position) const;
    void mapClick(int position);
    // Chapter c's timed sequence on the title: wait, lay out, reveal, wait, arrows and marker.
    void mapChapter(int chapter, float delay);
    // Chapter c's title, background picture and the places of its 46 map nodes.
    void layOutChapter(int chapter);
    void pageChapter(int step);
    // The dot, the picture (main maps only) and the star of a position.
    eng::MenuItemImage* dotAt(int position) const;
    eng::Sprite* starAt(int position) const;
    void touchEnded(eng::Vec2 end);
};

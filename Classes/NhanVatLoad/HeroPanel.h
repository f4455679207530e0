// The hero panel of the hero-development screen: the current hero's skeletal model standing
// idle, its name, stars, level, experience bar and five statistics, with the increments and
// arrows that preview a change. NhanVatLoad owns it; the equipment, the item upgrade and the
// experience panel show their previews through it.
#pragma once

#include <string>
#include <vector>

#include "NhanVatLoad/Stats.h"
#include "common/DataRecords.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"

class NhanVatLoad;

class HeroPanel {
  public:
    explicit HeroPanel(NhanVatLoad& screen) : screen_(screen) {}

    // The panel's pictures and labels, their first texts from the hero.
    void build(const DataHero& hero);
    // The model "<name>.atlas" and "<name>.json" idling on the hero frame. A name that could
    // lead elsewhere than one asset file shows the empty model instead.
    void initHero(const std::string& name);
    // n full stars from the left (1 to 5); any other n leaves all five empty.
    void changeHeroStar(int n);
    // The rotating light turns and the header glow pulses, for ever.
    void startLoops();

    void showLevel(int level);
    // The experience bar at once, and the percentage label.
    void showExp(float percent);
    void showStats(const DataHero& hero);

    // Each statistic whose preview is not 0: its increment shows the amount, green with the up
    // arrow for a gain, red with the down arrow for a loss.
    void showStatChange(const StatValues& preview);
    // The growth of previewed levels: every increment in green with the up arrow, shown.
    void showGrowth(const StatValues& growth);
    // The same texts without touching fonts, arrows or visibility.
    void setGrowthTexts(const StatValues& growth);
    void hideIncrements();

    void setExpBar(float percent);
    // Both fill from where they are to the percentage over 0.4 s.
    void fillExpBar(float percent);
    void fillPreviewBar(float percent);
    void setPreviewBar(float percent);

    eng::Sprite* headerGlow = nullptr;
    eng::Sprite* header = nullptr;
    std::vector<eng::Sprite*> stars;
    eng::Sprite* heroFrame = nullptr;
    eng::Sprite* heroLight = nullptr;
    eng::Sprite* rotatingLight = nullptr;
    eng::Sprite* ground = nullptr;
    eng::Sprite* infoBoard = nullptr;
    eng::Sprite* levelPlate = nullptr;
    eng::Sprite* statsPlate = nullptr;
    eng::Label* heroLevelLabel = nullptr;
    eng::Label* heroNameLabel = nullptr;
    eng::Label* expCaption = nullptr;
    eng::Sprite* expBarBack = nullptr;
    eng::ProgressBar* previewBar = nullptr;
    eng::ProgressBar* expBar = nullptr;
    eng::Label* expPercentLabel = nullptr;
    std::vector<eng::Label*> statCaptions;
    std::vector<eng::Label*> statValues;
    std::vector<eng::Label*> statIncrements;
    std::vector<eng::Sprite*> statArrows;
    eng::SkeletonNode* heroModel = nullptr;

  private:
    void buildStatRows(const DataHero& hero);

    NhanVatLoad& screen_;
};

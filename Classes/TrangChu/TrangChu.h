// The home screen, the hub of the game: the start-up scene opens it on every later launch and
// every other screen returns to it (Screen::Home). It shows the top bar with the two
// currencies and the main menu or the mode panel, and holds the notice, the daily bonus, the
// daily gem sale and the reward-video panel, each a part of its own.
#pragma once

#include <string>
#include <vector>

#include "NoticePopup/NoticePopup.h"
#include "TrangChu/DailyBonus.h"
#include "TrangChu/GemSale.h"
#include "TrangChu/HomeMenu.h"
#include "TrangChu/HomeTopBar.h"
#include "TrangChu/HomeTutorial.h"
#include "TrangChu/VideoReward.h"
#include "common/DataRecords.h"
#include "engine/host/RateKit.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Scene.h"

class TrangChu : public eng::Scene, public eng::RateListener {
  public:
    // Null only when the engine's own scene set-up fails.
    static TrangChu* createScene() { return eng::create<TrangChu>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    const char* typeName() const override { return "TrangChu"; }

    // The rate prompt's answers; only a rating is kept.
    void onRated() override;

    // The builders, in the order the screen is built.
    void createResources();
    void createMenu();
    void createNotify();
    // Switches the home's menu buttons that are shown on or off (popups switch them off).
    void enableBt(bool on) { menu.enableBt(on); }
    // true: the main menu comes in; false: the mode panel.
    void effectMenu(bool mainFace) { menu.effectMenu(mainFace); }
    // Opens the notice as its layout flags and the texts written before say, or closes it.
    void showNotify(bool open);
    // The notice after a bought pack: the title it last showed, the text, OK and Cancel.
    void showSaleBoughtNotice();
    void okMessClick();
    void cancelMessClick();

    // The last step of the main menu's coming in: the tutorial overlay, or once per visit the
    // daily bonus.
    void mainMenuArrived();
    // The first battle still to come, or the steps that lead on from it.
    bool tutorialRunning() const;
    void setTutorialStep(int step);
    void setMode(int mode);
    // Balances change with the setting at once, saturating at the int range.
    void addGems(long long amount);
    void addHonors(long long amount);
    // Plays the sound while the screen's sound is on.
    void playSound(const char* file) const;

    bool soundOn = false;
    int tutorialStep = 0;
    int gemCount = 0;
    int honorCount = 0;
    int voteState = 0;
    int rewardDays = 0;
    int modeGame = 0;
    std::string nowStamp;
    bool firstEntry = false;
    int highestHeroLevel = 0;
    std::vector<DataMap> mapRows;
    std::vector<DataHero> heroRows;
    std::vector<DataExp> expRows;
    eng::ColorSprite* homeDimmer = nullptr;
    eng::KeyListener* backKeyListener = nullptr;

    // What the notice shows next.
    bool videoPending = false;
    bool honorRewardNotice = false;
    bool gemRewardNotice = false;
    bool noInternetNotice = false;
    bool noVideoNotice = false;
    bool saleBoughtNotice = false;

    HomeTopBar topBar;
    HomeMenu menu{*this};
    NoticePopup notice;
    DailyBonus dailyBonus{*this};
    GemSale gemSale{*this};
    VideoReward videoReward{*this};
    HomeTutorial tutorial{*this};

  private:
    void readSettings();
    void readTables();
    void createDimmer();
    HomeNoticeFlags noticeFlags() const;
};

// a + b, held within the int range.
int saturatingAdd(int a, long long b);

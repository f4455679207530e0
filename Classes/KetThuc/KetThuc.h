// The results screen after every battle, opened by the loading scene: it keeps the battle's whole
// result (the mode's rewards, the heroes' experience, levels and form skills, the random-item
// draw's item) in the database and the settings while it is built, reveals it in a timed sequence
// whose last step moves the heroes' rows on, offers the doubled reward and the random-item draw,
// and its close button leads back to the mode's selection screen or home.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KetThuc/ResultsModes.h"
#include "NoticePopup/NoticePopup.h"
#include "common/DataRecords.h"
#include "engine/host/RateKit.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class DuLieu;

class KetThuc : public eng::Scene, public eng::RateListener {
  public:
    static constexpr int kHeroSlots = 4;
    static constexpr int kStars = 3;

    // Null when building fails.
    static KetThuc* createScene();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The doubling video's credit, polled while the video is pending.
    void update(float dt) override;
    const char* typeName() const override { return "KetThuc"; }

    // The scene's spine: the battle's records, and the way out by mode.
    void loadDataHero();
    void closeClick();

    // Builders, called once by the set-up in this order.
    void createResources();
    void createRandomItem();
    void createNotify();

    // The reward rule of each kind of battle; each pays at once and starts the reveal.
    void changeDataStory();
    void checkUnlockMap();
    void changeDataSurvival();
    void changeDataArena();
    void upLvArenaMap();
    void changeDataTeam();
    void changeDataBoss();
    // Writes a new item of that type, star and rarity to the inventory.
    void createItem(const std::string& type, int star, const std::string& rarity);

    // The reveal.
    void Effect();
    void EffectPlayer(int count);
    void EffectDropItem(bool twoDrops);
    void EffectReward(bool both, bool gemsOnly);
    void EffectxReward(bool videoReady);
    void EffectExpHero(eng::ProgressBar* bar, eng::Label* level, float gain, float exp, float span,
                       float total, int heroLevel);
    void EffectLabel(eng::Label* label, float gain, float exp, float span, float total,
                     int heroLevel);

    // Experience, level-ups and form skills of the battle's heroes, kept while the scene is built
    // and shown by the reveal's end step.
    void EffectExpLv();
    static float getHeroLv(float span, int level);
    void checkUnlockSkill(float delay);
    bool unlockSkillByHero(const std::string& name, int level);

    // The doubled reward, the notice and the rate prompt.
    void WatchClick();
    void okMessClick();
    void doubleReward();
    void showNotify(bool open);
    void onRated() override;

    // The random-item draw.
    void showRandomItem(bool open);
    void randomItemClick();
    void randomItem();

    // Settings copied when the scene is built.
    int tutorialStep = 0;
    int gemCount = 0;
    int honorCount = 0;
    int modeGame = 0;
    int winStar = 0;
    std::string lastHero;
    int lastTeamMap = 0;
    int doubleRewardValue = 0;
    bool soundOn = false;

    // Reward state, written by the reward rule and read by the reveal.
    int lastMapId = 0;
    int mapIndex = 0;
    int dropBound = 0;
    int honorsWon = 0;
    int gemsWon = 0;
    float expGain[kHeroSlots] = {};
    bool battleWon = false;
    bool secondDropShown = false;
    bool gemsWithHonors = false;
    bool gemsAlone = false;
    bool randomItemToken = false;
    int tokenStar = 1;
    bool ratePromptArmed = false;
    bool newSkillUnlocked = false;
    bool doubleRewardGranted = false;
    bool videoPending = false;

    // The battle's records; a hero slot or a played record that matched no row keeps its default
    // and is marked not found, so that nothing is written over the row of the default's ID.
    DataHero heroes[kHeroSlots];
    bool heroFound[kHeroSlots] = {};
    DataMap playedMap;
    DataArena playedArena;
    DataMapTeam playedTeamMap;
    bool playedFound = false;

    std::vector<DataHero> heroRows;
    std::vector<DataSkill> skillRows;
    std::vector<DataMap> mapRows;
    std::vector<DataArena> arenaRows;
    std::vector<DataMapTeam> teamMapRows;
    std::vector<std::string> teamNames;
    std::vector<std::string> duoNames;

    // The backdrop, and the tutorial's way home (tutorial step 4 only).
    eng::Sprite* background = nullptr;
    eng::ColorSprite* tutorialShade = nullptr;
    eng::ColorSprite* tutorialBand = nullptr;
    eng::Sprite* tutorialHand = nullptr;
    eng::Label* tutorialLabel = nullptr;

    // The result panel.
    eng::Menu* resultMenu = nullptr;
    // The random-item button's container; the notice has its own (notice.notifyMenu).
    eng::Menu* popupMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* watchButton = nullptr;
    eng::Sprite* videoIcon = nullptr;
    eng::Label* watchLabel = nullptr;
    std::vector<eng::Sprite*> heroRowBg;
    std::vector<eng::Sprite*> heroIconFrame;
    std::vector<eng::Sprite*> heroIcon;
    std::vector<eng::ProgressBar*> expBarBack;
    std::vector<eng::ProgressBar*> expBar;
    std::vector<eng::Label*> levelLabel;
    std::vector<eng::ProgressBar*> levelUpMark;
    std::vector<eng::Label*> expPercentLabel;
    std::vector<eng::Label*> expGainLabel;
    std::vector<eng::Label*> newSkillLabel;
    eng::Sprite* rewardBar = nullptr;
    eng::Label* rewardTitle = nullptr;
    eng::Sprite* honorIcon = nullptr;
    eng::Label* honorLabel = nullptr;
    eng::Label* honorBonusLabel = nullptr;
    eng::Sprite* gemIcon = nullptr;
    eng::Label* gemLabel = nullptr;
    eng::Label* gemBonusLabel = nullptr;
    eng::Label* itemDropTitle = nullptr;
    eng::Label* messageLabel = nullptr;
    eng::Sprite* dropItem1 = nullptr;
    eng::Sprite* dropItem2 = nullptr;
    eng::Sprite* resultTitle = nullptr;
    std::vector<eng::Sprite*> starSlot;
    std::vector<eng::Sprite*> goldStar;

    // The random-item draw's panel.
    eng::ColorSprite* randomDimmer = nullptr;
    eng::Sprite* randomPanel = nullptr;
    eng::Sprite* randomItemSprite = nullptr;
    eng::Label* randomTitle = nullptr;
    eng::Label* randomHint = nullptr;
    eng::MenuItemImage* randomButton = nullptr;

    NoticePopup notice;

  private:
    const ResultsMode& results() const;
    // Runs work with the database open as db_ (null when the file cannot be opened) inside one
    // transaction, committed at the end with the honors and gems it leaves.
    void withDatabase(const std::function<void()>& work);
    void fillHero(int slot, const std::string& name);
    void readPlayedRecord();
    void runRewardRule();
    // The rest of the battle's result, kept with the pay-out: the reveal and the draw only show it.
    void keepBattleResult();
    void createTutorial();

    // Reward rules' shared steps.
    // The +2 gems of the map battles; beside the honors row or alone.
    void payGemBonus(bool besideHonors);
    void payHonors();
    void setExpLabel(int slot);
    void showDrop(eng::Sprite* drop, const std::string& picture);
    void loseStoryBattle();
    void winStoryBattle(const std::string& colour);
    void dropStoryItems(const std::string& colour);
    void recordFreeStars();
    void winTeamBattle();
    void recordTeamMap();
    void dropTeamItems(const std::string& colour);
    void winArenaRun();

    // Reveal steps.
    void starStep();
    void showStars();
    void landStar(int star);
    void showMessage();
    void rowsStep();
    void endStep();
    void leadTutorialHome();
    void showRatePrompt();

    // The battle's experience, levels and forms, kept while the scene is built.
    void keepExperience();
    void raiseHero(int slot);
    void markLevelUp(int slot);
    void keepSkillUnlocks();
    // The random-item token's item, drawn and kept with the battle's result.
    void drawTokenItem();

    // The doubling: offered (or for good) only after a map battle and the tutorial; the battle's
    // honors and gems added once more to the balances (false when they were already), and paid.
    bool doublingOffered() const;
    bool doubledForGood() const;
    bool addDoubledReward();
    void payDoubledReward();
    void pollDoubleVideo();
    // Which of the screen's buttons answer, from the notice, the draw and the x2 offer.
    void answerButtons();
    void showRandomContents(bool shown);

    DuLieu* db_ = nullptr;
    // Where each hero's row starts from: its level state before this battle's experience, kept
    // when the experience was; and whether its first form opened.
    struct LevelState {
        float exp = 0;
        float span = 0;
        float total = 0;
        int level = 0;
    };
    LevelState levelBefore_[kHeroSlots];
    bool experienceKept_[kHeroSlots] = {};
    bool firstFormOpened_[kHeroSlots] = {};
    std::string tokenPicture_;
    bool noticeOpen_ = false;
    // From the draw's panel opening until it closes, the close button waits.
    bool drawOpen_ = false;
    bool offerShown_ = false;
    bool doubleShown_ = false;
    bool doublePaid_ = false;
};

// The home screen's spine: what building reads and in which order it calls the builders, what
// the screen shows first, entering and leaving the screen, the back key and the frame step.
#include "TrangChu/TrangChu.h"

#include <algorithm>
#include <climits>

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "common/GameModes.h"
#include "common/GameSettings.h"
#include "common/LevelShare.h"
#include "common/NodeRows.h"
#include "common/TimeStamps.h"
#include "common/TutorialSteps.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {
constexpr const char* kMusic = "BgSound.mp3";
// The step before the first battle; its lessons (1 to 3) are the battle's own.
constexpr int kFirstBattleStep = 1;

using H = TrangChu;
// Starts hidden, with its opacity already at the final value, so showing it needs no fade.
const NodeRow<TrangChu> kDimmerRows[] = {
    {.slot = &H::homeDimmer,
     .name = "homeDimmer",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = 1999,
     .visible = false,
     .opacity = 200},
};
}  // namespace

// The sum is formed in long long and only then narrowed, so it cannot wrap round: 2147483647 + 5
// stays 2147483647.
int saturatingAdd(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

// The order matters. Settings come first because the sound, the counts, the tutorial and the face
// shown depend on them. The menu is built before the notice and the video panel, which take their
// menu nodes from it. effectMenu comes after the builders because the main menu's arrival leads to
// mainMenuArrived, which plays the tutorial or starts the daily bonus.
bool TrangChu::init() {
    if (!Scene::init()) return false;
    readSettings();
    nowStamp = CurrentTime();
    firstEntry = true;
    highestHeroLevel = 0;
    readTables();
    if (soundOn) eng::Audio::shared().playMusic(kMusic, true);
    createDimmer();
    createResources();
    createMenu();
    createNotify();
    dailyBonus.createReward();
    gemSale.createSale();
    videoReward.createVideoReward();
    if (tutorialRunning()) tutorial.create();
    topBar.comeIn();
    // A stored battle mode brings the player back to the mode panel, any other mode to the main
    // menu.
    effectMenu(!modeTraits(modeGame).battle());
    scheduleUpdate();
    return true;
}

void TrangChu::readSettings() {
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutorialStep = settings.get(kUserTutorial);
    gemCount = settings.get(kUserGems);
    honorCount = settings.get(kUserHonors);
    voteState = settings.get(kUserVote);
    rewardDays = settings.get(kUserReward);
    modeGame = settings.get(kUserModeGame);
}

// Without the database the lists stay empty and the levels that scale rewards read 0.
void TrangChu::readTables() {
    DatabaseSession db;
    if (!db) return;
    mapRows = db->GetDataMap();
    heroRows = db->GetDataHero();
    expRows = db->GetDataExp();
    // Kept for the video panel, which picks its reward amounts by this level and leaves them as
    // they are when it is 0.
    highestHeroLevel = highestLevel(heroRows);
}

void TrangChu::createDimmer() {
    buildNodeRows<TrangChu>(*this, kDimmerRows);
}

void TrangChu::createResources() {
    menu.createDecorations();
    videoReward.createDimmer();
    topBar.createResources(*this, gemCount, honorCount);
}

void TrangChu::createMenu() {
    menu.createMenu();
}

// Advertisements are asked for only when they are allowed and the tutorial is over.
void TrangChu::onEnter() {
    Scene::onEnter();
    const GameSettings settings;
    if (settings.get(kUserShowAd) && settings.get(kUserTutorial) == 0) {
        if (!QuangCao::IsInterLoaded()) QuangCao::loadFullscreenAd();
        if (!QuangCao::IsVideoRequest()) QuangCao::LoadVideoAd();
        QuangCao::loadBannerBot();
        QuangCao::showBannerBotAd();
    }
    backKeyListener = eng::KeyListener::create();
    // Acts on release and ignores the other keys. The banner is hidden before the director ends.
    backKeyListener->onReleased = [](eng::KeyCode key) {
        if (key != eng::KeyCode::Back) return;
        if (QuangCao::IsBannerShowing()) QuangCao::hideBannerBotAd();
        eng::Director::getInstance()->end();
    };
    addKeyListener(backKeyListener);
}

// The parts keep raw pointers to nodes that are removed here, and only the key listener's pointer
// is cleared, so no part may touch its nodes after this.
void TrangChu::onExit() {
    eng::Director* director = eng::Director::getInstance();
    director->dropQueued();
    removeAllChildren();
    backKeyListener = nullptr;
    director->purgeCachedData();
    Scene::onExit();
}

void TrangChu::update(float) {
    // The video reward is polled each frame, because its result arrives through the host and the
    // settings, not through a call to this screen.
    videoReward.step();
}

void TrangChu::onRated() {
    voteState = 0;
    GameSettings().set(kUserVote, 0);
}

// While the tutorial runs, its overlay takes the place of the daily bonus and firstEntry stays
// set.
void TrangChu::mainMenuArrived() {
    if (tutorialRunning()) {
        tutorial.play();
        return;
    }
    // The main menu also comes in when the mode panel is closed, so this flag keeps the bonus from
    // starting again on the same visit.
    if (!firstEntry) return;
    firstEntry = false;
    dailyBonus.starBegin();
}

// True for step 1 and from TutorialBackHome on. Step 0 and the steps in between give false, so
// init builds no overlay for them.
bool TrangChu::tutorialRunning() const {
    return tutorialStep == kFirstBattleStep || tutorialStep >= TutorialBackHome;
}

// The field and the setting change together, as in setMode, so that this screen and the next one
// to read the setting agree.
void TrangChu::setTutorialStep(int step) {
    tutorialStep = step;
    GameSettings().set(kUserTutorial, step);
}

void TrangChu::setMode(int mode) {
    modeGame = mode;
    GameSettings().set(kUserModeGame, mode);
}

// Changes the balance but not the label: after a video claim, the top bar catches up when OK is
// pressed on the notice. What is stored is the clamped total, not the amount.
void TrangChu::addGems(long long amount) {
    gemCount = saturatingAdd(gemCount, amount);
    GameSettings().set(kUserGems, gemCount);
}

void TrangChu::addHonors(long long amount) {
    honorCount = saturatingAdd(honorCount, amount);
    GameSettings().set(kUserHonors, honorCount);
}

void TrangChu::playSound(const char* file) const {
    if (soundOn) eng::Audio::shared().playEffect(file);
}

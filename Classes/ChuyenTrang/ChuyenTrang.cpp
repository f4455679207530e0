#include "ChuyenTrang/ChuyenTrang.h"

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/Screens.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/Audio.h"

bool ENDGAME = false;

namespace {
constexpr const char* kBackgroundPicture = "bg_map.jpg";
constexpr const char* kTipFont = "fonts/UComboFont.fnt";
constexpr const char* kLoadingFont = "fonts/UGreenFont.fnt";
constexpr const char* kMenuMusic = "BgSound.mp3";

constexpr double kLoadingBlinkAt = 0.5;

using Road = ChuyenTrang::Road;
constexpr Road kToResults{false, 1.5, 1.0};
constexpr Road kToBattle{true, 0.5, 0.5};
constexpr Road kToTeamBattle{true, 1.5, 1.0};

using C = ChuyenTrang;
// The backdrop and the tip's title start transparent; "Loading..." waits hidden.
const NodeRow<ChuyenTrang> kBaseRows[] = {
    {.slot = &C::background,
     .name = "background",
     .file = kBackgroundPicture,
     .at = {0, -200},
     .scale = {10, 10},
     .z = 1,
     .opacity = 0},
    {.slot = &C::tipLabel,
     .name = "tipLabel",
     .file = kTipFont,
     .text = "Tips",
     .at = {0, 295},
     .scale = {0.75f, 0.8f},
     .z = 1,
     .opacity = 0},
    {.slot = &C::loadingLabel,
     .name = "loadingLabel",
     .file = kLoadingFont,
     .text = "Loading...",
     .at = {0, -220},
     .z = 2,
     .visible = false},
};

eng::Action* loadingBlink() {
    return eng::repeatForever(eng::sequence(eng::fadeOut(0.3), eng::fadeIn(0.2)));
}
}  // namespace

ChuyenTrang* ChuyenTrang::createScene(bool battleEnded) {
    ENDGAME = battleEnded;
    return eng::create<ChuyenTrang>();
}

bool ChuyenTrang::init() {
    if (!Scene::init()) return false;
    const GameSettings store;
    tutorialStep = store.get(kUserTutorial);
    tutUseSkill = store.get(kUserTutUseSkill);
    readHeroData(store.get(kUserLastHero));
    const ModeTraits& mode = modeTraits(store.get(kUserModeGame));
    const bool soundOn = store.get(kUserMusic);
    createBaseNodes();
    setUpTip(chooseTip(mode));
    showTips(true);
    scheduleWayOut(mode, soundOn);
    return true;
}

// Ads are prepared only for players past the first tutorial battle who see ads at all.
void ChuyenTrang::onEnter() {
    Scene::onEnter();
    const GameSettings store;
    if (!store.get(kUserShowAd) || store.get(kUserTutorial) != 0) return;
    if (!QuangCao::IsInterLoaded()) QuangCao::loadFullscreenAd();
    if (!QuangCao::IsVideoRequest()) QuangCao::LoadVideoAd();
    if (!QuangCao::IsBannerLoaded()) QuangCao::loadBannerBot();
}

void ChuyenTrang::onExit() {
    removeAllChildren();
    forgetNodes();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

// The last row whose name matches wins; without the file or a match the default record stays.
void ChuyenTrang::readHeroData(const std::string& lastHero) {
    DatabaseSession db;
    if (!db) return;
    for (const DataHero& hero : db->GetDataHero())
        if (hero.HeroName == lastHero) heroData = hero;
}

void ChuyenTrang::createBaseNodes() {
    buildNodeRows<ChuyenTrang>(*this, kBaseRows);
}

void ChuyenTrang::showTips(bool show) {
    const eng::Vec2 zoom = show ? eng::designScale(1.7f, 1.7f) : eng::designScale(5, 5);
    if (show) {
        tipLabel->runAction(eng::sequence(eng::delay(0.5), eng::fadeIn(0.1)));
        background->runAction(eng::spawn(eng::fadeTo(1, 150), eng::scaleTo(1, zoom.x, zoom.y)));
    } else {
        tipLabel->runAction(eng::sequence(eng::delay(0.2), eng::fadeOut(0.3)));
        background->runAction(eng::spawn(eng::fadeOut(1), eng::scaleTo(1, zoom.x, zoom.y)));
    }
}

// The destination is fixed now, from the flag and the mode; a mode without a battle leads nowhere.
void ChuyenTrang::scheduleWayOut(const ModeTraits& mode, bool soundOn) {
    if (ENDGAME) {
        openResultsLater(soundOn);
        return;
    }
    eng::Audio::shared().stopMusic();
    if (mode.battle()) openBattleLater(mode);
}

// The results follow every battle; the menu music comes back with them.
void ChuyenTrang::openResultsLater(bool soundOn) {
    runWayOut(kToResults, [soundOn] {
        if (soundOn) eng::Audio::shared().playMusic(kMenuMusic, true);
        eng::SpriteFrameCache::shared().removeUnused();
        openScreen(Screen::Results);
    });
}

// The team mode has its own battle; every other battle is fought in the battle layer.
void ChuyenTrang::openBattleLater(const ModeTraits& mode) {
    const bool team = mode.team();
    runWayOut(team ? kToTeamBattle : kToBattle, [team] {
        QuangCao::hideBannerBotAd();
        if (!team) {
            openScreen(Screen::Battle);
            return;
        }
        if (GameSettings().get(kUserShowAd) && !QuangCao::IsBannerLoaded())
            QuangCao::showBannerTopAd();
        openScreen(Screen::TeamBattle);
    });
}

// The loading label blinks from 0.5 s and again once the tip's time is over (two loops at
// once), then the tip goes and the scene leaves.
void ChuyenTrang::runWayOut(const Road& road, std::function<void()> leave) {
    const bool showLoading = road.showLoading;
    runAction(eng::sequence(eng::delay(kLoadingBlinkAt), eng::call([this, showLoading] {
                                if (showLoading) loadingLabel->setVisible(true);
                                loadingLabel->runAction(loadingBlink());
                            }),
                            eng::delay(tipTime),
                            eng::call([this] { loadingLabel->runAction(loadingBlink()); }),
                            eng::delay(road.hideAfter), eng::call([this] { showTips(false); }),
                            eng::delay(road.leaveAfter), eng::call(std::move(leave))));
}

// The children are gone once the scene has left; no pointer to them outlives that.
void ChuyenTrang::forgetNodes() {
    background = nullptr;
    tipLabel = nullptr;
    loadingLabel = nullptr;
    for (eng::Sprite** node :
         {&controlPad, &controlPadKnob, &controlButtonF, &controlButtonE, &controlButtonC,
          &controlButtonS, &controlHandA, &controlHandB, &defBarFrame, &defHpBar, &defSmallBar,
          &defComboEmpty, &defComboFull, &defIconFrame, &defHeroIcon, &defButtonF,
          &defDefenceButton, &defHand})
        *node = nullptr;
    for (eng::Label** node : {&controlMoveLabel, &controlRunLabel, &controlBootsKiLabel,
                              &controlAttackLabel, &defKiLabel, &defTapLabel})
        *node = nullptr;
    defPowerBar = nullptr;
    for (int row = 0; row < kComboRows; ++row) {
        comboNameLabels[row] = nullptr;
        comboReqLabels[row] = nullptr;
        for (eng::Sprite*& button : comboButtons[row]) button = nullptr;
    }
}

// A picture at a design offset and design scale, transparent until a show fades it in.
eng::Sprite* ChuyenTrang::addPicture(const char* name, const char* file, float dx, float dy,
                                     float sx, float sy, int z) {
    eng::Sprite* picture = eng::Sprite::create(file);
    picture->setOpacity(0);
    placeNode(picture, name, {dx, dy}, {sx, sy}, this, z);
    return picture;
}

// A label left-anchored on its position, transparent until a show fades it in.
eng::Label* ChuyenTrang::addLabel(const char* name, const char* font, const char* text, float dx,
                                  float dy, float sx, float sy, int z) {
    eng::Label* label = eng::Label::createWithBMFont(font, text);
    label->setAnchorPoint({0, 0.5f});
    label->setOpacity(0);
    placeNode(label, name, {dx, dy}, {sx, sy}, this, z);
    return label;
}

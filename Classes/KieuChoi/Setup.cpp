// Building the battle layer: the settings it copies, the roster's tables, its music, its touch
// listener, its world layer with the two background copies, then the HUD, the fighters and the
// staging.
#include <cstdio>

#include "KieuChoi/KieuChoi.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

constexpr int kMusicTracks = 5;
constexpr const char* kMusicPattern = "QuelmarIG%d.mp3";
// The arena's result counts the wins minus one.
constexpr int kNoArenaWin = -1;

}  // namespace

BattlePart::BattlePart(KieuChoi& owner) : battle(owner), state(owner.state) {}

KieuChoi::KieuChoi()
    : roster(*this),
      hud(*this),
      controls(*this),
      skills(*this),
      melee(*this),
      energy(*this),
      rounds(*this),
      revive(*this),
      tutorial(*this),
      switching(*this),
      ai(*this),
      camera(*this) {}

eng::Scene* KieuChoi::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (KieuChoi* layer = eng::create<KieuChoi>()) scene->addChild(layer);
    return scene;
}

bool KieuChoi::init() {
    if (!Layer::init()) return false;
    readSettings();
    skillTable_.emplace();
    roster.readTables();
    startMusic();
    buildWorld(roster.chooseBackgroundAndRoster());

    state.sceneLocked = true;
    hud.CreateText();
    registerTouch();
    InitHero();
    roster.GetDataEnemy();
    for (size_t i = 0; i < roster.enemyRecords.size(); ++i) InitEnemy(static_cast<int>(i));
    preloadLater();
    if (canFight())
        BeforGameStart();
    else
        runAction(eng::call([this] { leaveWithoutFight(); }));
    scheduleUpdate();
    return true;
}

// A fight needs a hero and the enemies of its mode: an arena's opponents are drawn from its
// difficulty, every other mode's come from the map rows.
bool KieuChoi::canFight() const {
    const bool arenaWithoutOpponents = state.traits().arena() && roster.enemyNames.empty();
    return !state.heroes.empty() && !roster.enemyRecords.empty() && !arenaWithoutOpponents;
}

// Without a hero, or without its enemies, the battle leaves as its pause menu's home does and
// writes nothing; an arena of an unknown difficulty, which has no one to fight, is over at once
// with no win to pay.
void KieuChoi::leaveWithoutFight() {
    if (state.traits().arena() && !state.heroes.empty() && roster.enemyNames.empty()) {
        rounds.endWith(kNoArenaWin);
        return;
    }
    hud.leaveForHome();
}

void KieuChoi::readSettings() {
    const GameSettings store;
    state.soundOn = store.get(kUserMusic);
    state.lastHeroName = store.get(kUserLastHero);
    state.modeGame = store.get(kUserModeGame);
    state.tutorialStep = store.get(kUserTutorial);
    state.skillTutorialStep = store.get(kUserTutUseSkill);
    if (state.traits().mapSetting == MapSetting::Story) state.mapId = store.get(kUserLastStoryMap);
    if (state.traits().mapSetting == MapSetting::Free) state.mapId = store.get(kUserLastFreeMap);
    state.wideMode = state.traits().wideMap;
}

void KieuChoi::startMusic() {
    if (!state.soundOn) return;
    char name[32];
    std::snprintf(name, sizeof name, kMusicPattern, eng::randomInt(1, kMusicTracks));
    eng::Audio::shared().playMusic(name, true);
}

// One listener for the whole screen; it claims every touch so nothing below the battle hears it,
// and acts on the pad and the defend and power sprites.
void KieuChoi::registerTouch() {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->areas = {controls.padBase, controls.defendSprite, controls.powerSprite};
    listener->onBegan = [this](const eng::Touch& t) { return controls.onTouchBegan(t); };
    listener->onMoved = [this](const eng::Touch& t) { controls.onTouchMoved(t); };
    listener->onEnded = [this](const eng::Touch& t) { controls.onTouchEnded(t); };
    addTouchListener(listener);
}

// The dark overlay of the skill scenes, then the world layer with its two background copies.
void KieuChoi::buildWorld(const std::string& background) {
    buildNodeRows(skills, SkillButtons::overlayRows(), *this);

    worldLayer = eng::Layer::create();
    worldLayer->setName("worldLayer");
    worldLayer->setContentSize(getContentSize());
    worldLayer->setPosition(0, 0);
    addChild(worldLayer);
    camera.buildBackground(worldLayer, background);
}

void KieuChoi::onExit() {
    removeAllChildren();
    madeAhead_.release();
    skillTable_.reset();
    eng::Director::getInstance()->purgeCachedData();
    unscheduleUpdate();
    Layer::onExit();
}

void KieuChoi::ReplayClick() {
    if (state.soundOn) eng::Audio::shared().playEffect("BtClick.mp3");
    QuangCao::TapTic();
    resume();
    eng::Director::getInstance()->replaceScene(createScene());
}

// Building the battle layer: the settings and tables it copies, its music, its touch listener,
// its world layer with the two background copies, then the HUD, the fighters and the staging.
#include <cstdio>

#include "DuLieu/DatabaseSession.h"
#include "KieuChoi/KieuChoi.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

constexpr int kMusicTracks = 5;
constexpr const char* kMusicPattern = "QuelmarIG%d.mp3";
// The two background copies stand this far apart, in design units.
constexpr float kBackgroundSpan = 2271;

// The shade behind the skill scenes.
const NodeRow<KieuChoi> kDarkOverlay[] = {
    {.slot = &KieuChoi::darkOverlay,
     .name = "darkOverlay",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1},
     .visible = false,
     .opacity = 100},
};

}  // namespace

eng::Scene* KieuChoi::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (KieuChoi* layer = eng::create<KieuChoi>()) scene->addChild(layer);
    return scene;
}

bool KieuChoi::init() {
    if (!Layer::init()) return false;
    readSettings();
    readTables();
    startMusic();
    registerTouch();
    buildWorld(chooseBackgroundAndRoster());

    sceneLocked = true;
    CreateText();
    InitHero();
    GetDataEnemy();
    for (size_t i = 0; i < enemyRecords.size(); ++i) InitEnemy(static_cast<int>(i));
    BeforGameStart();
    scheduleUpdate();
    return true;
}

void KieuChoi::readSettings() {
    const GameSettings store;
    soundOn = store.get(kUserMusic);
    lastHeroName = store.get(kUserLastHero);
    modeGame = store.get(kUserModeGame);
    tutorialStep = store.get(kUserTutorial);
    skillTutorialStep = store.get(kUserTutUseSkill);
    if (traits().mapSetting == MapSetting::Story) mapId = store.get(kUserLastStoryMap);
    if (traits().mapSetting == MapSetting::Free) mapId = store.get(kUserLastFreeMap);
    wideMode = traits().wideMap;
}

// The tables of the battle; an unopenable database leaves the lists empty and arenaRecord default.
void KieuChoi::readTables() {
    DatabaseSession db;
    if (!db) return;
    heroRecords = db->GetDataHero();
    mapRecords = db->GetDataMap();
    for (size_t i = 0; i < mapRecords.size(); ++i)
        if (mapRecords[i].ID == mapId) mapIndex = static_cast<int>(i);
    if (traits().twoHeroes()) {
        pairNames = db->GetData2Player();
    } else if (traits().mapSetting == MapSetting::Arena) {
        const int arenaId = GameSettings().get(kUserLastArenaMap);
        for (const DataArena& row : db->GetDataArena())
            if (row.ID == arenaId) arenaRecord = row;
    }
}

void KieuChoi::startMusic() {
    if (!soundOn) return;
    char name[32];
    std::snprintf(name, sizeof name, kMusicPattern, eng::randomInt(1, kMusicTracks));
    eng::Audio::shared().playMusic(name, true);
}

// One listener for the whole screen; it claims every touch so nothing below the battle hears it.
void KieuChoi::registerTouch() {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    addTouchListener(listener);
}

// The dark overlay of the skill scenes, then the world layer with its two background copies.
void KieuChoi::buildWorld(const std::string& background) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->visibleSize();
    const eng::Vec2 centre = eng::designPoint(0, 0);

    buildNodeRows<KieuChoi>(*this, kDarkOverlay);

    worldLayer = eng::Layer::create();
    worldLayer->setName("worldLayer");
    worldLayer->setContentSize(getContentSize());
    worldLayer->setPosition(0, 0);
    addChild(worldLayer);

    const float y = wideMode ? centre.y : centre.y + eng::designY(35);
    const float firstX = wideMode ? centre.x : visible.width * 1136 / 1334;
    const eng::Vec2 scale = eng::designScale(1, 1.34f);
    bgFirst = eng::Sprite::create(background);
    bgFirst->setName("bgFirst");
    bgFirst->setPosition(firstX, y);
    bgFirst->setScale(scale.x, scale.y);
    worldLayer->addChild(bgFirst, 0);

    bgSecond = eng::Sprite::create(background);
    bgSecond->setName("bgSecond");
    bgSecond->setPosition(firstX + eng::designX(kBackgroundSpan), y);
    bgSecond->setScale(scale.x, scale.y);
    worldLayer->addChild(bgSecond, 0);
}

void KieuChoi::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    unscheduleUpdate();
    Layer::onExit();
}

void KieuChoi::ReplayClick() {
    if (soundOn) eng::Audio::shared().playEffect("BtClick.mp3");
    QuangCao::TapTic();
    resume();
    eng::Director::getInstance()->replaceScene(createScene());
}

// The team battle's layer: building in its fixed order, entering, leaving, and the per-frame
// update that drives the turn machine.
#include "DauDoi/DauDoi.h"

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

// Team maps 9 to 24 let the enemy draw the beam, from 25 on also the big wave.
struct SkillTier {
    int firstMap;
    int tier;
};
// Highest first map first, because the first match wins: map 30 gives 3, map 12 gives 2 and map 8
// falls through to 0. Reversed, map 30 would stop at 2.
constexpr SkillTier kSkillTiers[] = {{25, 3}, {9, 2}};

int skillTierOf(int teamMapId) {
    for (const SkillTier& t : kSkillTiers)
        if (teamMapId >= t.firstMap) return t.tier;
    return 0;
}

constexpr int kBattleSongs = 5;

}  // namespace

// The parts receive the layer while it is still being constructed; state is declared before them,
// so it already exists.
DauDoi::DauDoi()
    : roster(*this), hud(*this), turns(*this), melee(*this), waves(*this), forms(*this) {}

eng::Scene* DauDoi::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    // If no layer can be made, the scene is still returned, empty.
    if (DauDoi* layer = eng::create<DauDoi>()) scene->addChild(layer);
    return scene;
}

bool DauDoi::init() {
    if (!Layer::init()) return false;
    readSettings();
    readTables();
    roster.GetData();
    hud.CreateText();
    hud.CreateMenuPause();
    roster.InitHero();
    preloadLater();
    // Needs the team map id that readSettings has stored.
    state.enemySkillTier = skillTierOf(state.teamMapId);
    scheduleUpdate();
    roster.BeforGameStart();
    return true;
}

void DauDoi::readSettings() {
    const GameSettings settings;
    state.soundOn = settings.get(kUserMusic);
    if (state.soundOn)
        eng::Audio::shared().playMusic(
            eng::format("QuelmarIG%d.mp3", eng::randomInt(0, kBattleSongs - 1) + 1), true);
    state.teamMapId = settings.get(kUserLastTeamMap);
}

void DauDoi::readTables() {
    DatabaseSession db;
    // Without a session the lists stay empty and init carries on.
    if (!db) return;
    state.allHeroes = db->GetDataHero();
    state.teamNames = db->GetDataTeam();
    state.teamMaps = db->GetDataMapTeam();
}

void DauDoi::onEnter() {
    QuangCao::hideBannerBotAd();
    Layer::onEnter();
}

void DauDoi::onExit() {
    state.allHeroes.clear();
    state.playerTeamData.clear();
    state.enemyTeamData.clear();
    state.teamMaps.clear();
    state.teamNames.clear();
    state.playerFighters.clear();
    state.enemyFighters.clear();
    // The children and the preloads are let go before the caches are purged, so that the battle no
    // longer holds what is being dropped.
    removeAllChildren();
    madeAhead_.release();
    eng::Director::getInstance()->purgeCachedData();
    eng::SpriteFrameCache::shared().removeAll();
    Layer::onExit();
}

void DauDoi::update(float dt) {
    turns.scrollStrips();
    // Once the battle has ended the countdown stops, though the strips have already scrolled for
    // this frame.
    if (turns.testEnd()) return;
    turns.countDown(dt);
}

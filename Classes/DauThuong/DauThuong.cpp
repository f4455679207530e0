// Building the free-mode chapter screen, the first chapter's start and the background's
// reveal, the swipe listener on entering, and leaving.
#include "DauThuong/DauThuong.h"

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/MapChapters.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace {

constexpr float kFirstChapterDelay = 0.2f;
constexpr double kBarFill = 0.5;

}  // namespace

bool DauThuong::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    chapterName = ::chapterName(1);
    soundOn = settings.get(kUserMusic);
    selectedMapId = settings.get(kUserLastFreeMap);
    {
        DatabaseSession db;
        if (db) allMaps = db->GetDataMap();
    }
    if (const int chapter = chapterOfMap(selectedMapId)) chapterName = ::chapterName(chapter);
    createResources();
    createMenu();
    createDetailMap();
    createNotify();
    changeChapter(kFirstChapterDelay);
    // The chapter's own picture replaces the first one as the fill starts.
    chapterBgBar->runAction(
        eng::sequence(eng::delay(kFirstChapterDelay), eng::progressFromTo(kBarFill, 0, 100)));
    return true;
}

void DauThuong::onEnter() {
    Scene::onEnter();
    eng::TouchListener* swipe = eng::TouchListener::create();
    swipe->onBegan = [this](const eng::Touch& touch) {
        touchStart = touch.location;
        return true;
    };
    swipe->onEnded = [this](const eng::Touch& touch) { touchEnded(touch.location); };
    addTouchListener(swipe);
    prepareScreenAds();
}

void DauThuong::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

// Building the boss selection and its opening timeline, the page taps near the arrows, entering
// and leaving.
#include "DauTrum/DauTrum.h"

#include <cmath>

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace {

constexpr const char* kFirstBoss = "BOSS I";
constexpr const char* kLastBoss = "BOSS VI";
constexpr double kOpening = 0.3;
constexpr double kLoopsAfter = 0.3;
// A page turn: the details go, the next boss comes after this, the taps answer again after that.
constexpr double kPageSwap = 0.15;
constexpr double kPageSettle = 0.2;
// The tap radius around an arrow, in design units of the width, and how far under the centre
// line a tap may land.
constexpr float kArrowReach = 200;
constexpr float kLowestTap = 30;

}  // namespace

bool DauTrum::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    modeGame = settings.get(kUserModeGame);
    {
        DatabaseSession db;
        if (db) allMaps = db->GetDataMap();
    }
    bossName = kFirstBoss;
    pageTurning = false;
    createResources();
    createMenu();
    createNotify();
    changeDetail();
    startOpening();
    return true;
}

// Everything starts at the screen's entry: the header slides in, the light and the stage open,
// the details fade in at 0.3 s and the light and the glow loop from 0.6 s.
void DauTrum::startOpening() {
    selection::slideIn(*this);
    lightSprite->runAction(eng::sequence(eng::delay(kOpening), eng::fadeIn(kOpening)));
    storyBarSprite->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kOpening), scaleToDesign(kOpening, {0.75f, 0.95f})),
        eng::call([this] { showDetail(true); }), eng::delay(kLoopsAfter), eng::call([this] {
            lightSprite->runAction(eng::repeatForever(
                eng::sequence(eng::fadeOut(0.5), eng::delay(0.1), eng::fadeIn(0.3))));
            topBarGlowSprite->runAction(selection::glowPulse());
        })));
}

void DauTrum::onEnter() {
    Scene::onEnter();
    eng::TouchListener* pages = eng::TouchListener::create();
    pages->onBegan = [this](const eng::Touch& touch) { return touchBegan(touch); };
    addTouchListener(pages);
    prepareScreenAds();
}

void DauTrum::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

// The arrows' places count, not whether they show yet: a tap near one turns the page while it
// still fades in. The radius follows the visible width alone.
bool DauTrum::touchBegan(const eng::Touch& touch) {
    if (pageTurning || noticeOpen) return true;
    const eng::Vec2 p = touch.location;
    const eng::Vec2 centre = eng::designPoint(0, 0);
    const float reach = eng::designX(kArrowReach);
    const float lowest = centre.y - eng::designY(kLowestTap);
    const auto near = [&](const eng::Node* arrow) {
        const eng::Vec2 d = p - arrow->getPosition();
        return std::hypot(d.x, d.y) <= reach && p.y > lowest;
    };
    if (p.x > centre.x && bossName != kLastBoss && near(nextArrowSprite))
        turnPage(+1);
    else if (p.x < centre.x && bossName != kFirstBoss && near(backArrowSprite))
        turnPage(-1);
    return true;
}

void DauTrum::turnPage(int step) {
    playButtonSound(soundOn, kClickSound);
    showDetail(false);
    pageTurning = true;
    bossName = neighbourBoss(bossName, step);
    runAction(eng::sequence(eng::delay(kPageSwap), eng::call([this] {
                                changeDetail();
                                showDetail(true);
                            }),
                            eng::delay(kPageSettle), eng::call([this] { pageTurning = false; })));
}

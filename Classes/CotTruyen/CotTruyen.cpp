// Building the story chapter screen, its entry animation and reveal step, entering and leaving.
#include "CotTruyen/CotTruyen.h"

#include <initializer_list>

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/MapChapters.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using Nodes = std::initializer_list<eng::Node*>;

// Shared by every movement of the entry, so that all parts arrive together and reveal() starts
// just as they come to rest.
constexpr double kEntry = 0.3;
// The slots rise from their build places to these.
constexpr float kSlotRestY = -140;
// Both rest heights are 300 above the build heights in the layout (-550 to -250, -440 to -140).
// Changing one side alone alters the distance between captions and slots.
constexpr float kCaptionRestY = -250;

// Runs the fade beside the given action. Pass it one that lasts kEntry too, or the pair ends with
// the longer of the two.
eng::Action* fadeInWhile(eng::Action* action) {
    return eng::spawn(eng::fadeIn(kEntry), action);
}

eng::Action* slideTo(float dx, float dy) {
    return moveToDesign(kEntry, {dx, dy});
}

}  // namespace

bool CotTruyen::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    storyMapId = settings.get(kUserLastStoryMap);
    // The screen opens on the chapter holding the map last fought. The leading :: is needed
    // because the member chapterName hides the function of that name.
    chapterName = ::chapterName(chapterOfMap(storyMapId));
    {
        // The inner block ends the session before any node is built. Without a database allMaps
        // stays empty: the slots then show the placeholder avatar and changeDetailMap returns
        // early.
        DatabaseSession db;
        if (db) allMaps = db->GetDataMap();
    }
    // The order matters: the title and the arrows read chapterName, getDataMap writes to the slot
    // sprites and sets selectedSlot, and changeDetailMap needs both the labels and that slot.
    createResources();
    createMenu();
    createNotify();
    getDataMap();
    changeDetailMap(selectedSlot);
    startEntryAnimation();
    return true;
}

void CotTruyen::onEnter() {
    Scene::onEnter();
    prepareScreenAds();
}

void CotTruyen::onExit() {
    // The node pointers of the class are not reset here, so nothing may use them after this call.
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

// The panels open, the bars slide in and the slots rise; the map buttons answer at once.
void CotTruyen::startEntryAnimation() {
    topBarSprite->runAction(fadeInWhile(slideTo(0, 265)));
    chapterTitleLabel->runAction(fadeInWhile(slideTo(0, 330)));
    storyBarSprite->runAction(fadeInWhile(slideTo(0, -170)));
    for (eng::Node* node : Nodes{rewardPanelSprite, rewardPanelTopSprite, rewardInfoSprite,
                                 missionPanelTopSprite, missionInfoSprite})
        node->runAction(fadeInWhile(scaleToDesign(kEntry, {1, 1})));
    missionTitleLabel->runAction(fadeInWhile(scaleToDesign(kEntry, {0.7f, 0.7f})));
    rewardTitleLabel->runAction(fadeInWhile(scaleToDesign(kEntry, {0.65f, 0.7f})));
    // One panel carries the callback for the whole entry, so reveal() runs once, after 0.3
    // seconds.
    missionPanelSprite->runAction(
        eng::sequence(fadeInWhile(scaleToDesign(kEntry, {1, 1})), eng::call([this] { reveal(); })));
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x = slotX(slot);
        for (eng::Node* node :
             Nodes{mapButtons[slot], mapLockSprites[slot], mapAvatarSprites[slot]})
            node->runAction(fadeInWhile(slideTo(x, kSlotRestY)));
        mapCaptionLabels[slot]->runAction(fadeInWhile(slideTo(x, kCaptionRestY)));
        mapButtons[slot]->setEnabled(true);
    }
}

// The details, the fight button and the two glows appear once the mission panel is open.
void CotTruyen::reveal() {
    // changeDetailMap has already made the frame visible, but it was built with opacity 0; this
    // fade is what brings it into view.
    selectFrameSprite->runAction(eng::fadeIn(kEntry));
    for (eng::Node* node : Nodes{missionLabels[0], missionLabels[1], missionLabels[2], honorsLabel,
                                 honorIconSprite, expLabel, dropSprite})
        node->setVisible(true);
    fightButton->setVisible(true);
    fightButton->setEnabled(true);
    fightGlowSprite->setVisible(true);
    // The pulse starts at 1.1, the scale of the fight button itself, so the glow swells out from
    // behind it.
    fightGlowSprite->runAction(selection::pulseForever({1.1f, 1.1f}, {1.3f, 1.3f}));
    topBarGlowSprite->setVisible(true);
    topBarGlowSprite->runAction(selection::glowPulse());
}

// The home menu's buttons: the ways out to the other screens with the settings that tell those
// screens what to do, the switch between the two faces, the sound switch and the host's links.
#include "QuangCao/QuangCao.h"
#include "TrangChu/HomeMenu.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {
constexpr const char* kClickSound = "BtClick.mp3";
constexpr const char* kCloseSound = "Select.mp3";
constexpr double kPressFade = 0.2;
constexpr double kModeLeaveAfter = 0.25;
}  // namespace

// A way out of the home: the button, how far its press zooms it (0: the screen opens at once,
// without the press's play-out), the mode it writes (none for the inventory and the shop), what
// else it stores for the next screen, and that screen.
struct HomeMenu::ModeRoad {
    eng::MenuItemImage* HomeMenu::*button;
    float pressScale;
    int mode;
    void (*prepare)(TrangChu& home);
    Screen next;
};

namespace {
constexpr int kNoMode = -1;
using M = HomeMenu;
using Road = HomeMenu::ModeRoad;

void leaveForInventory(TrangChu&) {
    GameSettings().set(kUserIsCharacter, false);
}

// Hero selection in the hero mode; the tutorial moves on to picking a hero.
void leaveForHeroes(TrangChu& home) {
    GameSettings().set(kUserIsCharacter, true);
    if (home.tutorialRunning()) home.setTutorialStep(TutorialPickHero);
}

void leaveForShop(TrangChu&) {
    GameSettings().set(kUserShop, 0);
}

// The mode panel's five buttons play out their press; the main menu's leave at once.
const Road kFreeMaps{&M::storyButton, 1.25f, ModeFree, nullptr, Screen::FreeChapters};
const Road kStoryMaps{&M::campaignButton, 5, ModeStorySolo, nullptr, Screen::StoryChapters};
const Road kArena{&M::arenaButton, 5, ModeArena, nullptr, Screen::ArenaSelection};
const Road kSurvival{&M::survivalButton, 5, ModeSurvival, nullptr, Screen::HeroSelection};
const Road kTeam{&M::teamButton, 5, ModeTeam, nullptr, Screen::HeroSelection};
const Road kBosses{&M::bossButton, 0, ModeBoss1, nullptr, Screen::BossSelection};
const Road kInventory{&M::inventoryButton, 0, kNoMode, leaveForInventory, Screen::Inventory};
const Road kHeroes{&M::characterButton, 0, ModeNone, leaveForHeroes, Screen::HeroSelection};
const Road kShop{&M::shopButton, 0, kNoMode, leaveForShop, Screen::Shop};
}  // namespace

void HomeMenu::press() const {
    home.playSound(kClickSound);
    QuangCao::TapTic();
}

void HomeMenu::pressModeButton(const ModeRoad& road) {
    press();
    TrangChu& screen = home;
    auto leave = [&screen, road] {
        if (road.prepare) road.prepare(screen);
        if (road.mode != kNoMode) screen.setMode(road.mode);
        openScreen(road.next);
    };
    if (road.pressScale == 0) {
        leave();
        return;
    }
    eng::MenuItemImage* button = this->*road.button;
    const eng::Vec2 zoom = eng::designScale(road.pressScale, road.pressScale);
    button->runAction(
        eng::spawn(eng::fadeOut(kPressFade), eng::scaleTo(kPressFade, zoom.x, zoom.y)));
    button->runAction(eng::sequence(eng::delay(kModeLeaveAfter), eng::call(leave)));
}

void HomeMenu::storyClick() {
    pressModeButton(kFreeMaps);
}
void HomeMenu::versusClick() {
    pressModeButton(kStoryMaps);
}
void HomeMenu::arenaClick() {
    pressModeButton(kArena);
}
void HomeMenu::survivalClick() {
    pressModeButton(kSurvival);
}
void HomeMenu::teamClick() {
    pressModeButton(kTeam);
}
void HomeMenu::bossClick() {
    pressModeButton(kBosses);
}
void HomeMenu::inventoryClick() {
    pressModeButton(kInventory);
}
void HomeMenu::NhanVatClick() {
    pressModeButton(kHeroes);
}
void HomeMenu::shopClick() {
    pressModeButton(kShop);
}

void HomeMenu::mapClick() {
    press();
    effectMenu(false);
}

void HomeMenu::closeClick() {
    home.playSound(kCloseSound);
    modeCloseButton->setEnabled(false);
    QuangCao::TapTic();
    home.setMode(ModeNone);
    effectMenu(true);
}

void HomeMenu::rewardClick() {
    home.videoReward.rewardClick();
}

void HomeMenu::highscoreClick() {
    press();
    QuangCao::OpenFacebook();
}

void HomeMenu::youtubeClick() {
    press();
    QuangCao::OpenYouTube();
}

// Turning the sound off is silent; turning it on clicks first.
void HomeMenu::volumeClick() {
    eng::Audio& audio = eng::Audio::shared();
    const bool turnOn = !home.soundOn;
    if (turnOn) audio.playEffect(kClickSound);
    home.soundOn = turnOn;
    GameSettings().set(kUserMusic, turnOn);
    volumeIcon->setTexture(turnOn ? "img_volume.png" : "img_volumeOff.png");
    QuangCao::TapTic();
    turnOn ? audio.resumeMusic() : audio.pauseMusic();
}

// Building the hero-selection screen: the settings and tables it reads, the carousel's list
// and the hero on show, the entry animation and the step-5 tutorial overlay; entering and
// leaving.
#include <variant>

#include "ChonNhanVat/ChonNhanVat.h"
#include "DuLieu/DatabaseSession.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/SelectionParts.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr double kEntryTime = 0.3;

using C = ChonNhanVat;
using Member = std::variant<eng::Sprite * C::*, eng::Label * C::*>;

eng::Node* nodeOf(ChonNhanVat& screen, const Member& member) {
    return std::visit([&](auto m) -> eng::Node* { return screen.*m; }, member);
}

// The frame fades in and slides down into place while the menu panel opens.
struct EntrySlide {
    Member member;
    eng::Vec2 to;
};
const EntrySlide kEntrySlides[] = {
    {&C::titleLeftSprite, {-650, 345}}, {&C::titleRightSprite, {650, 345}},
    {&C::gemsBarSprite, {-400, 353}},   {&C::gemsIconSprite, {-515, 353}},
    {&C::gemsLabel, {-500, 353}},       {&C::honorsBarSprite, {390, 353}},
    {&C::honorsIconSprite, {270, 353}}, {&C::honorsLabel, {290, 353}},
    {&C::nameBarSprite, {0, 265}},      {&C::heroNameLabel, {0, 332}},
};
constexpr eng::Vec2 kMenuPanelOpen{1.05f, 1.1f};

// What the end of the entry reveals, besides the stat rows.
const Member kRevealed[] = {
    &C::heroNameLabel,     &C::nameBarGlowSprite, &C::infoPanelSprite,
    &C::levelShadowSprite, &C::statShadowSprite,  &C::levelLabel,
    &C::growTitleLabel,    &C::infoStripSprite,   &C::heroEffectSprite,
};

// The step-5 tutorial: the select button's copy, the hand, the bar and its text.
constexpr int kTutorialZ = 1090;
constexpr int kTutorialBarZ = 1000;
constexpr eng::Vec2 kTutorialBarAt{0, 260};
constexpr eng::Vec2 kTutorialBarSize{1334, 60};
constexpr eng::Color3B kTutorialBarColour{200, 200, 200};
constexpr int kTutorialBarOpacity = 100;
constexpr eng::Vec2 kTutorialBarScale{1.2f, 0};
constexpr eng::Vec2 kTutorialBarOpen{1.2f, 1.3f};
constexpr eng::Vec2 kTutorialHandTo{30, -50};
constexpr int kTutorialShadeZ = 10;
constexpr int kTutorialShadeOpacity = 150;
const NodeRow<ChonNhanVat> kTutorialRows[] = {
    {.slot = &C::tutorialSelectCopy,
     .name = "tutorialSelectCopy",
     .file = "bt_select.png",
     .at = {0, -22},
     .scale = {1.65f, 1.55f},
     .z = kTutorialZ,
     .opacity = 0},
    {.slot = &C::tutorialHand,
     .name = "tutorialHand",
     .file = "HandTut.png",
     .at = {270, -52},
     .z = kTutorialZ,
     .opacity = 0},
    {.slot = &C::tutorialLabel,
     .name = "tutorialLabel",
     .file = "fonts/UYellowFont.fnt",
     .text = "Click Here To Select Hero.",
     .at = kTutorialBarAt,
     .scale = {0.85f, 0.85f},
     .z = kTutorialZ,
     .visible = false},
};

}  // namespace

bool ChonNhanVat::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutorialStep = settings.get(kUserTutorial);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    modeGame = settings.get(kUserModeGame);
    lastHeroName = settings.get(kUserLastHero);
    readTables();
    getSortHero();
    createResources();
    createMenu();
    createNotify();
    startEntry();
    if (tutorialStep == TutorialPickHero) startTutorial();
    return true;
}

// Without the database every list stays empty and the hero on show keeps its defaults.
void ChonNhanVat::readTables() {
    const int slots = mode().heroes > 1 ? mode().heroes : 0;
    team = HeroTeam(slots, {});
    DatabaseSession db;
    if (!db) return;
    roster.read(*db);
    if (mode().twoHeroes()) team = HeroTeam(slots, db->GetData2Player());
    if (mode().team()) {
        team = HeroTeam(slots, db->GetDataTeam());
        if (team.filled(1)) lastHeroName = team.name(1);
    }
}

// A boss fight shows the pair's second hero, else its first, else the hero chosen last.
void ChonNhanVat::getSortHero() {
    std::string name = lastHeroName;
    if (mode().boss()) {
        if (team.filled(2))
            name = team.name(2);
        else if (team.filled(1))
            name = team.name(1);
    }
    roster.sort(name);
}

void ChonNhanVat::startEntry() {
    for (const EntrySlide& slide : kEntrySlides) {
        nodeOf(*this, slide.member)
            ->runAction(eng::spawn(eng::fadeIn(kEntryTime), moveToDesign(kEntryTime, slide.to)));
    }
    bottomBarSprite->runAction(eng::fadeIn(kEntryTime));
    const eng::Vec2 open = eng::designScale(kMenuPanelOpen.x, kMenuPanelOpen.y);
    menuPanelSprite->runAction(
        eng::sequence(eng::spawn(eng::fadeIn(kEntryTime), eng::scaleTo(kEntryTime, open.x, open.y)),
                      eng::call([this] { endEntry(); })));
}

void ChonNhanVat::endEntry() {
    for (const Member& member : kRevealed) nodeOf(*this, member)->setVisible(true);
    for (const std::vector<eng::Label*>* row : {&statNameLabel, &statValueLabel, &statGrowLabel})
        for (eng::Label* label : *row) label->setVisible(true);
    backButton->setOpacity(255);
    nextButton->setOpacity(255);
    // The carousel answers only once it is filled: a move started before would leave its
    // positions showing other heroes than the details.
    carouselReady = true;
    changeListHero();
    changeDetailHero();
    if (team.slots() > 0) createTeam(team.slots());
    enableBt(true);
    showHeroStar(true);
    nameBarGlowSprite->runAction(selection::glowPulse());
}

// The overlay darkens everything below z 10 and points the hand at the select button, which
// alone is enabled once the bar has opened.
void ChonNhanVat::startTutorial() {
    enableBt(false);
    buildNodeRows<ChonNhanVat>(*this, kTutorialRows);
    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    const eng::Size barSize{visible.width * kTutorialBarSize.x / 1334.0f,
                            visible.height * kTutorialBarSize.y / 768.0f};
    tutorialBar = eng::ColorSprite::create(kTutorialBarColour, barSize, kTutorialBarOpacity);
    placeNode(tutorialBar, "tutorialBar", kTutorialBarAt, kTutorialBarScale, this, kTutorialBarZ);
    nextButton->setEnabled(false);
    notifyShadeSprite->setLocalZOrder(kTutorialShadeZ);
    notifyShadeSprite->setVisible(true);
    notifyShadeSprite->runAction(eng::fadeTo(0.4, kTutorialShadeOpacity));
    runTutorialSteps();
}

void ChonNhanVat::runTutorialSteps() {
    tutorialBar->runAction(
        eng::sequence(scaleToDesign(0.2, kTutorialBarOpen), eng::call([this] {
                          tutorialSelectCopy->runAction(eng::fadeTo(0.2, 0));
                          tutorialHand->runAction(eng::fadeTo(0.2, 0));
                      }),
                      scaleToDesign(0.2, kTutorialBarOpen), eng::call([this] {
                          tutorialLabel->setVisible(true);
                          placeAt(tutorialLabel, kTutorialBarAt);
                          tutorialSelectCopy->runAction(eng::fadeTo(0.4, 255));
                          tutorialHand->runAction(eng::fadeTo(1.2, 255));
                          placeAt(tutorialHand, kTutorialHandTo);
                          selectButton->setEnabled(true);
                          tutorialHand->runAction(eng::repeatForever(
                              eng::sequence(scaleToDesign(0.5, 1.3f), scaleToDesign(0.5, 1.5f))));
                      })));
}

void ChonNhanVat::onEnter() {
    Scene::onEnter();
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    addTouchListener(listener);
    prepareScreenAds();
}

void ChonNhanVat::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

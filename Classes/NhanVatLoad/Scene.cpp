// The scene's life: building from the settings and the four tables, the intro, entering and
// leaving, and what the parts share.
#include "DuLieu/DatabaseSession.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/LevelShare.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {
constexpr double kIntroTime = 0.3;
constexpr double kSettleDelay = 0.3;
}  // namespace

// The order matters: the settings give the hero's name that readTables looks for, the tables give
// the record the panels are built from, and the nodes must exist before the calls that fill them.
bool NhanVatLoad::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutorialStep = settings.get(kUserTutorial);
    tutSkillStep = settings.get(kUserTutSkill);
    tutExpStep = settings.get(kUserTutExp);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    lastHeroName = settings.get(kUserLastHero);
    readTables();

    createResources();
    createMenu();
    createNotify();
    heroPanel.initHero(lastHeroName);
    skillPanel.checkUnlockSkill();
    skillPanel.getSkillByHero();
    // With the tutorial at TutorialEquip or later and no unworn item, this already calls
    // tutorial.endMain, before tutorialPending is asked below.
    equipment.getSortItem("All");
    equipment.changeItemHero();
    heroPanel.changeHeroStar(hero.HeroStar);
    startIntro();
    if (tutorialPending()) QuangCao::hideBannerBotAd();
    return true;
}

// The last row named after the current hero is the hero; without the file every list stays
// empty and the hero keeps its default record.
void NhanVatLoad::readTables() {
    DatabaseSession db;
    if (!db) return;
    heroes = db->GetDataHero();
    skillPanel.setSkills(db->GetDataSkill());
    equipment.setItems(db->GetDataItem());
    experience.setRows(db->GetDataExp());
    for (const DataHero& row : heroes)
        if (row.HeroName == lastHeroName) hero = row;
}

void NhanVatLoad::startIntro() {
    menuBoard->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kIntroTime), scaleToDesign(kIntroTime, {0.97f, 1.085f}),
                   moveToDesign(kIntroTime, {20, -20})),
        eng::call([this] { introEnd(); }), eng::delay(kSettleDelay),
        eng::call([this] { introSettle(); })));
}

void NhanVatLoad::introEnd() {
    for (eng::MenuItemImage* button : {closeButton, generalTab, skillsTab, expTab, inventoryTab}) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    showNhanVat(true);
    equipment.changeGeneral();
}

// The tutorial starts only here, when the tabs have been visible and enabled for the settle delay.
void NhanVatLoad::introSettle() {
    if (tutorialPending()) tutorial.initTutorial();
    heroPanel.startLoops();
}

// The main tutorial counts only from TutorialEquip on, while the skill and experience ones count
// from any step above 0.
bool NhanVatLoad::tutorialPending() const {
    return tutorialStep >= TutorialEquip || tutSkillStep > 0 || tutExpStep > 0;
}

void NhanVatLoad::onEnter() {
    Scene::onEnter();
    prepareDevelopmentAds();
}

// The children go first, so they no longer hold their resources when the cached data is purged.
// The node pointers are not reset and must not be used afterwards.
void NhanVatLoad::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

// With no row of that name, the hero keeps its present values and those are shown.
void NhanVatLoad::resetStatHero() {
    for (const DataHero& row : heroes)
        if (row.HeroName == lastHeroName) hero = row;
    heroPanel.showLevel(hero.HeroLv);
    heroPanel.showExp(levelShare(hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp));
    heroPanel.showStats(hero);
}

// The leading :: selects the free function; without it the name would find this member.
void NhanVatLoad::buttonFeedback(const char* sound) const {
    ::buttonFeedback(soundOn, sound);
}

void NhanVatLoad::playSound(const char* sound) const {
    playButtonSound(soundOn, sound);
}

// Changes only the field and the label. payUpgrade calls it after its commit succeeds, with the
// balance just stored.
void NhanVatLoad::setHonors(int value) {
    honors = value;
    honorsLabel->setString(eng::format("%d", honors));
}

void NhanVatLoad::setGems(int value) {
    gems = value;
    gemsLabel->setString(eng::format("%d", gems));
}

// `hero` is a copy of its row, so a change to it must be copied back, or the next resetStatHero
// would restore the old values.
void NhanVatLoad::patchHeroRow() {
    for (DataHero& row : heroes)
        if (row.ID == hero.ID) row = hero;
}

// Searches the list because `hero` itself cannot tell: without a matching row it is still there as
// a default record.
bool NhanVatLoad::heroHasRow() const {
    for (const DataHero& row : heroes)
        if (row.HeroName == lastHeroName) return true;
    return false;
}

// The scene's spine: building (the settings it copies, the records of the battle, the builders
// and the reward rule), entering (the tables read anew, the rate prompt's arming, the ads),
// leaving, and the close button's way out.
#include "DuLieu/DatabaseSession.h"
#include "KetThuc/KetThuc.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

constexpr const char* kMenuMusic = "BgSound.mp3";
constexpr const char* kNobody = "Unknow";
constexpr const char* kOpen = "No";
// The tutorial step whose battle leads back home from here.
constexpr int kTutorialBackHome = 4;
// The free map whose opening the rate prompt waits for: the seventh row of DataMap.
constexpr size_t kRatePromptMap = 6;

bool backHomeTutorial(const KetThuc& s) {
    return s.tutorialStep == kTutorialBackHome;
}

using K = KetThuc;
const NodeRow<KetThuc> kBackground[] = {
    {.slot = &K::background,
     .name = "background",
     .file = "img_nen1.jpg",
     .at = {0, 0},
     .scale = {1, 0.98f}},
};

const NodeRow<KetThuc> kTutorialRows[] = {
    {.slot = &K::tutorialShade,
     .name = "tutorialShade",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .opacity = 0,
     .when = backHomeTutorial},
    {.slot = &K::tutorialBand,
     .name = "tutorialBand",
     .file = "",
     .at = {0, 350},
     .scale = {1.2f, 0},
     .z = 500,
     .opacity = 120,
     .when = backHomeTutorial},
    {.slot = &K::tutorialHand,
     .name = "tutorialHand",
     .file = "HandTut.png",
     .at = {20, 50},
     .z = 700,
     .opacity = 0,
     .when = backHomeTutorial},
    {.slot = &K::tutorialLabel,
     .name = "tutorialLabel",
     .file = "fonts/UYellowFont.fnt",
     .text = "Tap Here To Back Home.",
     .at = {0, 350},
     .scale = {0.85f, 0.75f},
     .z = 500,
     .visible = false,
     .when = backHomeTutorial},
};

// The name at that position, or the empty slot's name when the list is short.
const std::string& nameAt(const std::vector<std::string>& names, size_t i) {
    static const std::string nobody = kNobody;
    return i < names.size() ? names[i] : nobody;
}

// The last row of that ID wins; false, with the record and the index untouched, when none has it.
template <class Record>
bool findRow(const std::vector<Record>& rows, int id, Record& record, int& index) {
    bool found = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ID != id) continue;
        record = rows[i];
        index = static_cast<int>(i);
        found = true;
    }
    return found;
}

}  // namespace

KetThuc* KetThuc::createScene() {
    return eng::create<KetThuc>();
}

const ResultsMode& KetThuc::results() const {
    return resultsMode(modeTraits(modeGame));
}

// The balances are kept with the result's rows, or neither when a statement of it fails; without
// the file (nothing can be kept there) they are paid as shown.
void KetThuc::withDatabase(const std::function<void()>& work) {
    auto balances = [this] {
        return SettingWrites{{kUserHonors, honorCount}, {kUserGems, gemCount}};
    };
    DatabaseSession db;
    if (!db) {
        work();
        GameSettings().write(balances());
        return;
    }
    Transaction transaction(*db);
    db_ = &*db;
    work();
    db_ = nullptr;
    if (transaction.commit(balances())) return;
    // Nothing of the result was kept (the failure is reported): its balances stay as its rows do.
    const GameSettings settings;
    honorCount = settings.get(kUserHonors);
    gemCount = settings.get(kUserGems);
}

bool KetThuc::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutorialStep = settings.get(kUserTutorial);
    gemCount = settings.get(kUserGems);
    honorCount = settings.get(kUserHonors);
    lastHero = settings.get(kUserLastHero);
    modeGame = settings.get(kUserModeGame);
    winStar = settings.get(kUserWinStar);
    lastTeamMap = settings.get(kUserLastTeamMap);
    doubleRewardValue = settings.get(kUserDoubleReward);
    if (soundOn) eng::Audio::shared().playMusic(kMenuMusic, true);
    buildNodeRows<KetThuc>(*this, kBackground);
    // The battle's whole result is kept in one transaction, or none of it.
    withDatabase([this] {
        loadDataHero();
        createResources();
        createRandomItem();
        createNotify();
        runRewardRule();
        keepBattleResult();
    });
    if (tutorialStep == kTutorialBackHome) {
        closeButton->setEnabled(false);
        createTutorial();
    }
    scheduleUpdate();
    return true;
}

void KetThuc::loadDataHero() {
    if (!db_) return;
    heroRows = db_->GetDataHero();
    skillRows = db_->GetDataSkill();
    mapRows = db_->GetDataMap();
    switch (results().heroes) {
        case HeroSource::LastHero:
            fillHero(0, lastHero);
            break;
        case HeroSource::Duo:
            duoNames = db_->GetData2Player();
            for (int i = 0; i < 2; ++i) fillHero(i, nameAt(duoNames, i));
            break;
        case HeroSource::Team:
            teamNames = db_->GetDataTeam();
            for (int i = 0; i < kHeroSlots; ++i) fillHero(i, nameAt(teamNames, i));
            break;
    }
    readPlayedRecord();
}

// Every row of that name is copied in turn, so the last one wins.
void KetThuc::fillHero(int slot, const std::string& name) {
    for (const DataHero& hero : heroRows) {
        if (hero.HeroName != name) continue;
        heroes[slot] = hero;
        heroFound[slot] = true;
    }
}

void KetThuc::readPlayedRecord() {
    const GameSettings settings;
    switch (results().played) {
        case MapSetting::Story:
            lastMapId = settings.get(kUserLastStoryMap);
            playedFound = findRow(mapRows, lastMapId, playedMap, mapIndex);
            break;
        case MapSetting::Free:
            lastMapId = settings.get(kUserLastFreeMap);
            playedFound = findRow(mapRows, lastMapId, playedMap, mapIndex);
            break;
        case MapSetting::Arena:
            arenaRows = db_->GetDataArena();
            lastMapId = settings.get(kUserLastArenaMap);
            playedFound = findRow(arenaRows, lastMapId, playedArena, mapIndex);
            break;
        case MapSetting::Team:
            teamMapRows = db_->GetDataMapTeam();
            lastMapId = lastTeamMap;
            playedFound = findRow(teamMapRows, lastMapId, playedTeamMap, mapIndex);
            break;
        case MapSetting::None:
            break;
    }
}

void KetThuc::runRewardRule() {
    switch (results().rule) {
        case RewardRule::Story:
            changeDataStory();
            break;
        case RewardRule::Survival:
            changeDataSurvival();
            break;
        case RewardRule::Arena:
            changeDataArena();
            break;
        case RewardRule::Team:
            changeDataTeam();
            break;
        case RewardRule::Boss:
            changeDataBoss();
            break;
    }
}

void KetThuc::keepBattleResult() {
    if (results().experience) {
        keepExperience();
        keepSkillUnlocks();
    }
    if (randomItemToken) drawTokenItem();
    if (doublingOffered() && doubledForGood()) addDoubledReward();
}

// The band is a black strip across the screen, 50 design units high.
void KetThuc::createTutorial() {
    buildNodeRows<KetThuc>(*this, kTutorialRows);
    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    tutorialBand->setContentSize({visible.width, eng::designY(50)});
}

void KetThuc::onEnter() {
    Scene::onEnter();
    {
        DatabaseSession db;
        if (db) {
            heroRows = db->GetDataHero();
            skillRows = db->GetDataSkill();
            mapRows = db->GetDataMap();
        }
    }
    const GameSettings settings;
    const bool tutorialOver = settings.get(kUserTutorial) == 0;
    if (settings.get(kUserVote) >= 1 && tutorialOver && mapRows.size() > kRatePromptMap &&
        mapRows[kRatePromptMap].FreeUnlock == kOpen && eng::randomInt(0, 2) == 2) {
        ratePromptArmed = true;
        eng::RateKit& kit = eng::RateKit::shared();
        kit.setListener(this);
        kit.init();
    }
    if (!settings.get(kUserShowAd) || !tutorialOver) return;
    if (!QuangCao::IsInterLoaded()) QuangCao::loadFullscreenAd();
    // An armed rate prompt takes the full-screen advertisement's place.
    if (settings.get(kUserWinStar) >= 1 && !ratePromptArmed) QuangCao::showFullscreenAd();
    if (!QuangCao::IsVideoRequest()) QuangCao::LoadVideoAd();
    QuangCao::loadBannerBot();
    QuangCao::showBannerBotAd();
}

void KetThuc::onExit() {
    // A video's credit taken under the notice is paid however the screen is left.
    if (doubleRewardGranted) payDoubledReward();
    arenaRows.clear();
    mapRows.clear();
    teamMapRows.clear();
    heroRows.clear();
    skillRows.clear();
    teamNames.clear();
    duoNames.clear();
    eng::RateKit& kit = eng::RateKit::shared();
    if (kit.listener() == this) kit.setListener(nullptr);
    eng::Director* director = eng::Director::getInstance();
    director->dropQueued();
    removeAllChildren();
    director->purgeCachedData();
    Scene::onExit();
}

void KetThuc::update(float) {
    pollDoubleVideo();
}

void KetThuc::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    const ResultsMode& mode = results();
    const bool tutorialHome = mode.tutorialLeadsHome && tutorialStep == kTutorialBackHome;
    if (mode.clearsMode || tutorialHome) GameSettings().set(kUserModeGame, ModeNone);
    openScreen(tutorialHome ? Screen::Home : mode.next);
}

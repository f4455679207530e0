// Survival and arena scoring. Survival counts each defeated enemy once, raising the enemy counter
// and the experience score by the chapter the round is fought in; the arena pays each win's
// honors into the honors counter and brings the next opponent in front of the hero, until the
// eighth win ends the run.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// A counted enemy scores 20 points per place in its group above a base that grows with the
// chapter (the round's first map row).
struct ScoreBase {
    int upToMapIndex;
    int base;
};
constexpr ScoreBase kScoreBases[] = {{15, 20},  {30, 180},  {45, 340},   {60, 660},
                                     {75, 980}, {90, 1220}, {105, 1540}, {INT_MAX, 1860}};
constexpr int kScorePerPlace = 20;
constexpr double kCounterSwell = 0.2;
constexpr double kCounterBack = 0.01;

// The arena: the eighth win ends the run.
constexpr int kLastOpponent = 7;
// The honors of a win pop in the middle of the screen and fly into the honors counter.
constexpr eng::Vec2 kPopLabelAt{0, 113};
constexpr float kPopIconY = 115;
constexpr float kPopIconGap = 60;
constexpr float kPopFly = 10;
// The honors counter swells as it takes them.
constexpr double kHonorsSwell = 0.1;
constexpr double kHonorsSettle = 0.3;
// The next opponent: the counter at 0.75 s, the opponent at 1.5 s, the banner at 2.5 s, the
// fight again at 4 s.
constexpr double kHonorsAt = 0.75;
constexpr double kOpponentAt = 1.5;
constexpr double kBannerAt = 2.5;
constexpr double kFightAt = 4.0;
constexpr float kOpponentAhead = 400;
constexpr float kHudSlide = 0.8f;
constexpr int kFullClock = 99;

int scoreBase(int mapIndex) {
    for (const ScoreBase& b : kScoreBases)
        if (mapIndex <= b.upToMapIndex) return b.base;
    return kScoreBases[std::size(kScoreBases) - 1].base;
}

std::string twoDigits(int n) {
    return eng::format(n > 9 ? "%d" : "0%d", n);
}

// The counter swells, takes its new text and settles.
void swell(eng::Label* counter, const std::string& text) {
    counter->runAction(eng::sequence(scaleToDesign(kCounterSwell, {1, 1.3f}),
                                     eng::call([counter, text] { counter->setString(text); }),
                                     scaleToDesign(kCounterBack, {1, 1})));
}

// The honors pop: in, swell, settle, then a flight into the counter beside it.
eng::Action* popAndFly(eng::Vec2 firstScale, double fadeOut, eng::Vec2 to) {
    return eng::sequence(
        eng::spawn(eng::fadeIn(0.15), scaleToDesign(0.3, firstScale)),
        scaleToDesign(0.05, {2.4f, 2.2f}), scaleToDesign(0.1, {1.4f, 1.25f}), eng::delay(0.25),
        eng::spawn(eng::fadeOut(fadeOut), scaleToDesign(0.3, {0.3f, 0.2f}), eng::moveTo(0.3, to)));
}

}  // namespace

void BattleRounds::SurVivalCountExp(NhanVat* enemy) {
    if (!enemy->getIsMoveBar()) return;
    const int id = enemy->GetHeroId();
    std::vector<int>& counted = state.countedEnemyIds;
    if (std::find(counted.begin(), counted.end(), id) != counted.end()) return;
    counted.push_back(id);
    ++state.defeatCount;
    state.survivalScore += kScorePerPlace * id + scoreBase(battle.roster.mapIndex);
    if (!enemyCountLabel || !expScoreLabel) return;
    enemyCountLabel->stopAllActions();
    swell(enemyCountLabel, twoDigits(state.defeatCount));
    swell(expScoreLabel, twoDigits(state.survivalScore));
}

void BattleRounds::CheckPointArena() {
    popHonors();
    if (state.defeatCount >= kLastOpponent) {
        battleBanner->setTexture("Victory.png");
        showHonors();
        endWith(state.defeatCount);
        return;
    }
    state.sceneLocked = true;
    state.roundTransition = true;
    if (!state.enemies.empty()) battle.removeFighter(state.enemies.front());
    state.enemies.clear();
    ++state.defeatCount;
    battle.roster.GetDataArenas();
    battle.runAction(eng::sequence(
        eng::delay(kHonorsAt), eng::call([this] { showHonors(); }),
        eng::delay(kOpponentAt - kHonorsAt), eng::call([this] { bringNextOpponent(); }),
        eng::delay(kBannerAt - kOpponentAt), eng::call([this] { RunStartGame(0); }),
        eng::delay(kFightAt - kBannerAt), eng::call([this] {
            state.timeLeft = kFullClock;
            state.sceneLocked = false;
            state.roundTransition = false;
            showClock();
        })));
}

// A new label and icon for every win, left on the layer once they have flown in.
void BattleRounds::popHonors() {
    eng::Label* label = eng::Label::createWithBMFont(kYellowFont, "100");
    label->setName("honorPopLabel");
    placeAt(label, kPopLabelAt);
    scaleAt(label, {12, 11});
    label->setOpacity(0);
    battle.addChild(label, kHudZ);
    eng::Sprite* icon = eng::Sprite::create("icon_honor.png");
    icon->setName("honorPopIcon");
    const float u = eng::designX(1);
    icon->setPosition(label->getPositionX() + (label->getContentSize().width / 2 + kPopIconGap) * u,
                      eng::designPoint(0, kPopIconY).y);
    scaleAt(icon, 12);
    icon->setOpacity(0);
    battle.addChild(icon, kHudZ);

    const int honors = battle.roster.arenaRecord.MoneysDrop;
    state.arenaHonors += honors;
    label->setString(eng::format("%d", honors));
    label->runAction(
        popAndFly({1.05f, 1}, 0.3, arenaHonorLabel->getPosition() - eng::Vec2(kPopFly * u, 0)));
    icon->runAction(
        popAndFly({1, 1}, 0.4, arenaHonorIcon->getPosition() + eng::Vec2(kPopFly * u, 0)));
}

void BattleRounds::showHonors() {
    arenaHonorLabel->setString(eng::format("%d", state.arenaHonors));
    for (eng::Node* node :
         {static_cast<eng::Node*>(arenaHonorLabel), static_cast<eng::Node*>(arenaHonorIcon)})
        node->runAction(eng::sequence(
            eng::spawn(eng::fadeTo(kHonorsSwell, 255), scaleToDesign(kHonorsSwell, {1.5f, 1.4f})),
            scaleToDesign(kHonorsSettle, {1.1f, 1})));
}

// The opponent stands 1000 in front of the hero and dashes to 400 in front of it, joining it in
// the air when the hero flies.
void BattleRounds::bringNextOpponent() {
    NhanVat* hero = state.controlledHero();
    if (battle.roster.enemyRecords.empty() || !hero) return;
    battle.InitEnemy(0);
    NhanVat* opponent = state.enemies.back();
    const eng::Vec2 at = hero->getPosition();
    opponent->runWithDirection(
        {at.x + eng::designX(kOpponentAhead) * static_cast<float>(hero->getHuongHero()), at.y}, 0);
    battle.slideHudOn(opponent, 0, true, kHudSlide);
    opponent->effects.shadowSprite->setVisible(!hero->getIsFly());
    opponent->setIsFly(hero->getIsFly());
}

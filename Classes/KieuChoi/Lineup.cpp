// The fighters of a battle: the player's heroes and the enemies created from their records, each
// with its effect nodes in the world layer and its HUD nodes on the layer, and the staged
// entrance that runs them in, slides their HUD on and opens the controls.
#include <algorithm>
#include <array>
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

using NodeOf = FighterNodeOf;

// How an enemy's HUD node looks on the narrow maps, where its HP floats over its head.
enum class OverHead { Hidden, Kept, Floating };

using Anchor = eng::Vec2 (BattleHud::*)(int, bool) const;
// A fighter's own HUD node: its off-screen and on-screen anchors, its scale as the first hero,
// as a later hero and as an enemy with a fixed HUD, and its look over an enemy's head.
struct HudPiece {
    NodeOf node;
    Anchor start, onScreen;
    eng::Vec2 firstHero, laterHero, enemy;
    OverHead overHead;
};
using K = BattleHud;
using O = OverHead;
// clang-format off
constexpr std::array<HudPiece, 13> kHudPieces{{
    {fighterNode<&FighterHud::barPanelSprite>,   &K::GetLocalBar,        &K::GetLocalBarMove,        {0.97f, 1},   {0.72f, 0.75f}, {-0.97f, 1},  O::Hidden},
    {fighterNode<&FighterHud::iconFrameSprite>,  &K::GetLocalIcon,       &K::GetLocalIconMove,       {1.1f, 1.1f}, {0.8f, 0.8f},   {-1.1f, 1.1f}, O::Hidden},
    {fighterNode<&FighterHud::iconSprite>,       &K::GetLocalIcon,       &K::GetLocalIconMove,       {1.1f, 1.1f}, {0.8f, 0.8f},   {-1.1f, 1.1f}, O::Hidden},
    {fighterNode<&FighterHud::hpTrackSprite>,    &K::GetLocalProgress,   &K::GetLocalProgressMove,   {-1, 1},      {-0.8f, 0.77f}, {1, 1},       O::Floating},
    {fighterNode<&FighterHud::hpTrailBar>,       &K::GetLocalProgress,   &K::GetLocalProgressMove,   {-1, 1},      {-0.8f, 0.77f}, {1, 1},       O::Floating},
    {fighterNode<&FighterHud::hpBar>,            &K::GetLocalProgress,   &K::GetLocalProgressMove,   {-1, 1},      {-0.8f, 0.77f}, {1, 1},       O::Floating},
    {fighterNode<&FighterHud::kiTrackSprite>,    &K::GetLocalKiProgress, &K::GetLocalKiProgressMove, {1, 1},       {0.8f, 0.8f},   {-1, 1},      O::Hidden},
    {fighterNode<&FighterHud::kiTrailBar>,       &K::GetLocalKiProgress, &K::GetLocalKiProgressMove, {1, 1},       {0.8f, 0.8f},   {-1, 1},      O::Hidden},
    {fighterNode<&FighterHud::kiBar>,            &K::GetLocalKiProgress, &K::GetLocalKiProgressMove, {1, 1},       {0.8f, 0.8f},   {-1, 1},      O::Hidden},
    {fighterNode<&FighterHud::kiWarnSprite>,     &K::GetLocalKiProgress, &K::GetLocalKiProgressMove, {1, 1},       {0.8f, 0.8f},   {-1, 1},      O::Kept},
    {fighterNode<&FighterHud::hpLabel>,          &K::GetLocalLabel,      &K::GetLocalLabelMove,      {0, 0},       {0, 0},         {0, 0},       O::Hidden},
    {fighterNode<&FighterHud::comboTrackSprite>, &K::GetLocalComboProg,  &K::GetLocalComboProgMove,  {1, 1},       {0.8f, 0.8f},   {-1, 1},      O::Hidden},
    {fighterNode<&FighterHud::comboBar>,         &K::GetLocalComboProg,  &K::GetLocalComboProgMove,  {1, 1},       {0.8f, 0.8f},   {-1, 1},      O::Hidden},
}};
// clang-format on
// An enemy's floating HP: its scale, and its offset from the enemy (x by facing) at the start
// and once it has run in.
constexpr eng::Vec2 kOverHeadScale{0.3f, 0.4f};
constexpr eng::Vec2 kOverHeadStart{10, 115};
constexpr eng::Vec2 kOverHeadArrived{10, 130};

// Where an effect node stands round the fighter, and how it is scaled.
enum class Place { Kept, Offset, OffsetAhead, Shadow };
enum class Scale { Kept, Fixed, ByFacing, ByFacingForEnemy };
struct Attached {
    NodeOf node;
    Place place;
    eng::Vec2 offset;
    Scale scale;
    eng::Vec2 factor;
};
// clang-format off
constexpr std::array<Attached, 16> kAttached{{
    {fighterNode<&FighterEffects::shadowSprite>,      Place::Shadow,      {},        Scale::Kept,             {}},
    {fighterNode<&FighterEffects::auraSprite>,        Place::Offset,      {0, 0},    Scale::ByFacing,         {1, 1}},
    {fighterNode<&FighterEffects::powerSparkSprite>,  Place::Offset,      {0, 0},    Scale::ByFacing,         {1, 1}},
    {fighterNode<&FighterEffects::flashSprite>,       Place::Offset,      {0, 0},    Scale::ByFacing,         {1, 1}},
    {fighterNode<&FighterEffects::kiGlowSprite>,      Place::Offset,      {0, 20},   Scale::ByFacing,         {1, 1}},
    {fighterNode<&FighterEffects::walkDustSprite>,    Place::Offset,      {-70, 50}, Scale::Kept,             {}},
    {fighterNode<&FighterEffects::runDustSprite>,     Place::Offset,      {-70, 50}, Scale::Kept,             {}},
    {fighterNode<&FighterEffects::defEffectSprite>,   Place::OffsetAhead, {-30, 12}, Scale::ByFacing,         {1.1f, 1.1f}},
    {fighterNode<&FighterEffects::hitLabel>,          Place::Offset,      {0, 45},   Scale::Fixed,            {0, 0}},
    {fighterNode<&FighterEffects::waveHitSprite>,     Place::Kept,        {},        Scale::Fixed,            {1.3f, 1.3f}},
    {fighterNode<&FighterEffects::fightEffectSprite>, Place::Kept,        {},        Scale::ByFacingForEnemy, {1, 1}},
    {fighterNode<&FighterEffects::skillTitleSprite>,  Place::Kept,        {},        Scale::Fixed,            {1.1f, 0}},
    {fighterNode<&FighterEffects::skillTitleLabel>,   Place::Kept,        {},        Scale::Fixed,            {0.65f, 0.65f}},
    {fighterNode<&FighterEffects::waveSprite>,        Place::OffsetAhead, {650, 0},  Scale::ByFacing,         {2.15f, 2.2f}},
    {fighterNode<&FighterEffects::chargeBallSprite>,  Place::OffsetAhead, {650, 0},  Scale::Fixed,            {0, 0}},
    {fighterNode<&FighterEffects::energyBallSprite>,  Place::OffsetAhead, {650, 0},  Scale::ByFacing,         {1.5f, 1.5f}},
}};
// clang-format on

// Model scale and shadow drop (design units below the feet), narrow and wide maps.
constexpr float kNarrowModelScale = 0.225f;
constexpr float kWideModelScale = 0.28f;
constexpr float kNarrowShadowDrop = 30;
constexpr float kWideShadowDrop = 40;

constexpr int kFirstHeroOrder = 100;
constexpr int kLaterHeroOrderBase = 300;
constexpr int kHeroDefRate = 4;
// Boss fights keep the second hero this far below the layer's origin until it is switched in.
constexpr float kWaitingHeroY = -1000;

// Story and survival enemies: the row offsets of the start, by a draw, and the x by index.
constexpr std::array<float, 5> kEnemyRows{-50, -100, -150, -200, -250};
constexpr std::array<float, 8> kEnemyColumns{280, 320, -320, -280, 400, 280, 320, -320};
constexpr float kFacingSplit = 50;
constexpr float kOffScreen = 1000;
// Where a story or survival enemy runs to: this band from the centre, on its own side.
constexpr float kArrivalNear = 300;
constexpr float kArrivalFar = 600;

// Map IDs whose round-3 leader always fights at the boss level.
constexpr std::array<int, 8> kBossLeaderMaps{15, 30, 45, 60, 75, 90, 105, 120};
constexpr int kLeaderIndex = 4;

constexpr float kRunStagger = 0.3f;
constexpr float kRunSeconds = 1.2f;
constexpr float kControlsDelay = 2.3f;

eng::Vec2 scaled(eng::Vec2 k) {
    return eng::designScale(k.x, k.y);
}

}  // namespace

void KieuChoi::InitHero() {
    roster.chooseTeam();
    for (size_t i = 0; i < roster.teamRecords.size(); ++i) {
        const int slot = static_cast<int>(i);
        const bool waiting = state.traits().boss() && slot > 0;
        eng::Vec2 at = GetStartPointHero(slot, false);
        if (waiting) at.y = eng::designY(kWaitingHeroY);
        NhanVat* hero = NhanVat::createNhanVat(roster.teamRecords[i], at, false);
        hero->setName(eng::format("heroes[%d]", slot));
        attachToWorld(hero);
        placeHeroHud(hero, slot);
        hero->hud.kiWarnSprite->setOpacity(0);
        hero->SetAllOrder(slot == 0 ? kFirstHeroOrder : slot + kLaterHeroOrderBase);
        if (waiting) hero->SetVisiableHero(false);
        scaleModel(hero);
        hero->setDefRate(kHeroDefRate);
        hero->setIsMoveBar(false);
        hero->setIndexAttack(AttackSlotFirst);
        hero->SetAI(
            roster.SetAIEnemy(hero->GetHeroLv(), AttackSlotFirst, true, hero->GetHeroStar()));
        hero->setMaxCombo(BattleRoster::SetMaxComboByLv(hero->GetHeroLv()));
        state.heroes.push_back(hero);
    }
}

// A round whose rows ran out has fewer records than places; those places stay empty.
void KieuChoi::InitEnemy(int index) {
    if (index < 0 || index >= static_cast<int>(roster.enemyRecords.size())) return;
    const DataHero& record = roster.enemyRecords[static_cast<size_t>(index)];
    const eng::Vec2 centre = eng::designPoint(0, 0);
    eng::Vec2 at = GetStartPointHero(0, true);
    int facing = FaceLeft;
    if (state.traits().ordersByDepth) {
        const float row = kEnemyRows[eng::randomInt(0, static_cast<int>(kEnemyRows.size()) - 1)];
        at = eng::designPoint(kEnemyColumns[index % kEnemyColumns.size()], row);
        facing = at.x < centre.x - eng::designX(kFacingSplit) ? FaceRight : FaceLeft;
        at.x -= eng::designX(kOffScreen) * static_cast<float>(facing);
    } else if (state.traits().arena() && state.defeatCount > 0 && !state.heroes.empty()) {
        facing = state.heroes[0]->getHuongHero() == FaceRight ? FaceLeft : FaceRight;
        at = state.heroes[0]->getPosition();
        at.x -= eng::designX(kOffScreen) * static_cast<float>(facing);
    }

    NhanVat* enemy = NhanVat::createNhanVat(record, at, true);
    enemy->setName(eng::format("enemies[%d]", static_cast<int>(state.enemies.size())));
    enemy->setHuongHero(facing);
    attachToWorld(enemy);
    enemy->SetAllOrder(index);
    enemy->hud.kiWarnSprite->setOpacity(0);
    scaleModel(enemy);
    placeEnemyHud(enemy);

    if (state.wideMode) {
        enemy->setIndexAttack(AttackSlotFirst);
        if (NhanVat* hero = state.controlledHero()) enemy->setIdEnemy(hero->GetHeroId());
    } else {
        enemy->setIndexAttack(AttackSlotWaiting);
    }
    const bool leaderMap = std::find(kBossLeaderMaps.begin(), kBossLeaderMaps.end(), state.mapId) !=
                           kBossLeaderMaps.end();
    const bool bossLevel =
        (index == kLeaderIndex && state.roundNumber == 3 && leaderMap) || state.traits().boss();
    enemy->SetAI(bossLevel ? "Boss"
                           : roster.SetAIEnemy(record.HeroLv, enemy->getIndexAttack(), false,
                                               enemy->GetHeroStar()));
    enemy->setMaxCombo(BattleRoster::SetMaxComboByLv(enemy->GetHeroLv()));
    enemy->setDefRate(BattleRoster::SetDefRate(enemy->getAIMode()));
    enemy->setheroActionState(StateStunned);
    state.enemies.push_back(enemy);
    if (state.traits().story() && state.roundNumber >= 2) enemy->SetVisiableHero(false);
}

void KieuChoi::attachToWorld(NhanVat* fighter) {
    worldLayer->addChild(fighter);
    const eng::Vec2 at = fighter->getPosition();
    const float f = static_cast<float>(fighter->getHuongHero());
    const float drop = state.wideMode ? kWideShadowDrop : kNarrowShadowDrop;
    for (const Attached& a : kAttached) {
        eng::Node* node = a.node(*fighter);
        worldLayer->addChild(node);
        const float dx = a.place == Place::OffsetAhead ? a.offset.x * f : a.offset.x;
        if (a.place == Place::Offset || a.place == Place::OffsetAhead)
            node->setPosition(at.x + eng::designX(dx), at.y + eng::designY(a.offset.y));
        if (a.place == Place::Shadow) node->setPosition(at.x, at.y - eng::designY(drop));
        const bool mirrored = a.scale == Scale::ByFacing ||
                              (a.scale == Scale::ByFacingForEnemy && fighter->getIsEnemy());
        if (a.scale == Scale::Kept) continue;
        const eng::Vec2 k = scaled(a.factor);
        node->setScale(mirrored ? k.x * f : k.x, k.y);
    }
}

void KieuChoi::placeHeroHud(NhanVat* hero, int slot) {
    for (const HudPiece& piece : kHudPieces) {
        eng::Node* node = piece.node(*hero);
        addChild(node);
        node->setPosition((hud.*piece.start)(slot, false));
        const eng::Vec2 k = scaled(slot == 0 ? piece.firstHero : piece.laterHero);
        node->setScale(k.x, k.y);
    }
}

// A fixed HUD in the wide modes; on the narrow maps only the HP floats, transparent, over it.
void KieuChoi::placeEnemyHud(NhanVat* enemy) {
    const eng::Vec2 at = enemy->getPosition();
    const float f = static_cast<float>(enemy->getHuongHero());
    for (const HudPiece& piece : kHudPieces) {
        eng::Node* node = piece.node(*enemy);
        if (state.wideMode) {
            addChild(node);
            node->setPosition((hud.*piece.start)(0, true));
            const eng::Vec2 k = scaled(piece.enemy);
            node->setScale(k.x, k.y);
        } else if (piece.overHead == OverHead::Floating) {
            worldLayer->addChild(node);
            node->setOpacity(0);
            const eng::Vec2 k = scaled(kOverHeadScale);
            node->setScale(k.x, k.y);
            node->setPosition(at.x + eng::designX(kOverHeadStart.x) * f,
                              at.y + eng::designY(kOverHeadStart.y));
        } else {
            addChild(node);
            if (piece.overHead == OverHead::Hidden) node->setVisible(false);
        }
    }
    enemy->setIsMoveBar(!state.wideMode);
}

void KieuChoi::scaleModel(NhanVat* fighter) {
    fighter->setScales(state.wideMode ? kWideModelScale : kNarrowModelScale);
    const eng::Vec2 at = fighter->getPosition();
    const float drop = state.wideMode ? kWideShadowDrop : kNarrowShadowDrop;
    fighter->effects.shadowSprite->setPosition(at.x, at.y - eng::designY(drop));
    fighter->SetALLScale();
}

void KieuChoi::BeforGameStart() {
    runHeroesIn();
    runEnemiesIn();
    runAction(eng::sequence(eng::call([this] {
                                tutorial.startLessons();
                                rounds.RunStartGame(0);
                            }),
                            eng::delay(kControlsDelay), eng::call([this] { openControls(); })));
}

// Boss fights send only the first hero in; the second waits below until switched in.
void KieuChoi::runHeroesIn() {
    const size_t running =
        state.traits().boss() ? std::min<size_t>(1, state.heroes.size()) : state.heroes.size();
    for (size_t i = 0; i < running; ++i) {
        const int slot = static_cast<int>(i);
        const eng::Vec2 to = hud.GetRunPointHero(slot, false);
        state.heroes[i]->runWithDirection(to, kRunStagger * static_cast<float>(i));
        state.heroes[i]->setheroActionState(StateStunned);
        slideHudOn(state.heroes[i], slot, false, kRunSeconds);
        if (state.traits().ordersByDepth) orderAtHeight(state.heroes[i], to.y);
    }
}

// Story and survival enemies run to a random point on their own side, their floating HP with
// them; the others run to their run point while their fixed HUD slides on.
void KieuChoi::runEnemiesIn() {
    const float cx = eng::designPoint(0, 0).x;
    for (size_t i = 0; i < state.enemies.size(); ++i) {
        NhanVat* enemy = state.enemies[i];
        const float wait = kRunStagger * static_cast<float>(i);
        enemy->setheroActionState(StateStunned);
        if (!state.traits().ordersByDepth) {
            enemy->runWithDirection(hud.GetRunPointHero(static_cast<int>(i), true), wait);
            slideHudOn(enemy, static_cast<int>(i), true, kRunSeconds);
            continue;
        }
        const int f = enemy->getHuongHero();
        const float near =
            f == FaceLeft ? cx + eng::designX(kArrivalNear) : cx - eng::designX(kArrivalFar);
        const float far =
            f == FaceLeft ? cx + eng::designX(kArrivalFar) : cx - eng::designX(kArrivalNear);
        const float x = static_cast<float>(
            eng::randomInt(static_cast<int>(std::trunc(near)), static_cast<int>(std::trunc(far))));
        const float y = enemy->getPositionY();
        enemy->runWithDirection({x, y}, wait);
        orderAtHeight(enemy, y);
        const eng::Vec2 bars{cx + eng::designX(kOverHeadArrived.x) * static_cast<float>(f),
                             y + eng::designY(kOverHeadArrived.y)};
        for (const HudPiece& piece : kHudPieces)
            if (piece.overHead == OverHead::Floating)
                piece.node(*enemy)->runAction(eng::moveTo(kRunSeconds, bars));
    }
}

void KieuChoi::slideHudOn(NhanVat* fighter, int slot, bool isEnemy, float seconds) {
    for (const HudPiece& piece : kHudPieces)
        piece.node(*fighter)->runAction(eng::moveTo(seconds, (hud.*piece.onScreen)(slot, isEnemy)));
}

void KieuChoi::moveHudToSlot(NhanVat* hero, int slot, bool onScreen, float seconds) {
    for (const HudPiece& piece : kHudPieces) {
        const eng::Vec2 to = (hud.*(onScreen ? piece.onScreen : piece.start))(slot, false);
        const eng::Vec2 k = scaled(slot == 0 ? piece.firstHero : piece.laterHero);
        piece.node(*hero)->runAction(
            eng::spawn(eng::moveTo(seconds, to), eng::scaleTo(seconds, k.x, k.y)));
    }
}

// The fighter lives to the end of the frame, for whatever step of this frame still holds it.
void KieuChoi::removeFighter(NhanVat* fighter) {
    fighter->retain();
    fighter->autorelease();
    for (const HudPiece& piece : kHudPieces) piece.node(*fighter)->removeFromParent();
    for (const Attached& a : kAttached) a.node(*fighter)->removeFromParent();
    fighter->removeFromParent();
}

// The tutorial's lessons, when one is due, open the controls themselves later.
void KieuChoi::openControls() {
    switching.bringIn(state.controlledHero());
    if (!state.tutorialOn) {
        hud.showPauseButton(true);
        state.sceneLocked = false;
        controls.bringInPad();
    }
    if (state.skillTutorialStep == SkillTutorialDone && state.tutorialStep == TutorialDone)
        controls.bringInPowerAndDefend();
}
// Off-screen start: the wide maps put the sides at either hand, the narrow maps go by slot.
eng::Vec2 KieuChoi::GetStartPointHero(int slot, bool isEnemy) const {
    if (state.wideMode) return eng::designPoint(isEnemy ? 1030 : -1030, -220);
    return eng::designPoint(-1030, slot == 0 ? -100 : -200);
}

// The three difficulty buttons with their gates, a difficulty's detail panel and its fight,
// and the lock notice.
#include <array>

#include "DauTruong/DauTruong.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {

struct Difficulty {
    // The DataMap position whose free-mode lock keeps it shut; none for Normal.
    int gate;
    const char* lockMessage;
    const char* enemy;
    const char* drop;
    const char* name;
    const char* font;
};

constexpr int kNoGate = -1;
constexpr std::array<Difficulty, DauTruong::kRows> kDifficulties = {{
    {kNoGate, "", "icon_vanterels.png", "RandomItem1Sao.png", "NORMAL", "fonts/UGreenFont.fnt"},
    {28, "Clear CHAPTER II To Unlock", "icon_semiboss.png", "RandomItem3Sao.png", "EXTREME",
     "fonts/UBlueFont.fnt"},
    {56, "Clear CHAPTER IV To Unlock", "icon_boss.png", "RandomItem4Sao.png", "LEGEND",
     "fonts/UYellowFont.fnt"},
}};

constexpr const char* kLocked = "Yes";
constexpr const char* kLitStar = "img_starArena.png";
constexpr const char* kEmptyStar = "img_starArena2.png";
// The most a win pays, as a multiple of the least.
constexpr int kTopPay = 8;
constexpr double kStarsAfter = 0.2;

}  // namespace

void DauTruong::normalClick() {
    difficultyClick(0);
}
void DauTruong::extremeClick() {
    difficultyClick(1);
}
void DauTruong::legendClick() {
    difficultyClick(2);
}

// Locked exactly while the gate row says "Yes"; a table too short to hold it keeps it locked.
void DauTruong::difficultyClick(int row) {
    buttonFeedback(soundOn, kClickSound);
    const Difficulty& difficulty = kDifficulties[row];
    const bool locked =
        difficulty.gate != kNoGate && (difficulty.gate >= static_cast<int>(allMaps.size()) ||
                                       allMaps[difficulty.gate].FreeUnlock == kLocked);
    if (locked) {
        noticeTitleLabel->setString("This Map Is Lock");
        noticeTextLabel->setString(difficulty.lockMessage);
        showNotify(true);
        return;
    }
    changeDetailMap(row);
    GameSettings().set(kUserLastArenaMap, row + 1);
}

// A row the table lacks pays "0-0" and shows no star.
void DauTruong::changeDetailMap(int row) {
    const Difficulty& difficulty = kDifficulties[row];
    detailEnemySprite->setTexture(difficulty.enemy);
    detailDropSprite->setTexture(difficulty.drop);
    detailNameLabel->setString(difficulty.name);
    detailNameLabel->setFont(difficulty.font);
    const DataArena* arena = arenaRow(row);
    const int least = arena ? arena->MoneysDrop : 0;
    detailHonorLabel->setString(eng::format("%d-%d", least, kTopPay * least));
    // The count is read when the stars are set, so a gain raised meanwhile shows.
    runAction(eng::sequence(eng::delay(kStarsAfter), eng::call([this, row] {
                                const DataArena* shown = arenaRow(row);
                                changeDetailStar(shown ? shown->MapsStar : 0);
                            })));
    showDetail(true);
}

void DauTruong::changeDetailStar(int stars) {
    const int lit = stars >= 1 && stars <= kStars ? stars : 0;
    for (int i = 0; i < kStars; ++i)
        detailStarSprites[i]->setTexture(i < lit ? kLitStar : kEmptyStar);
}

std::vector<eng::Node*> DauTruong::detailContents() const {
    std::vector<eng::Node*> nodes = {detailEnemySprite, detailHonorLabel, detailHonorSprite,
                                     detailDropTitleLabel, detailDropSprite};
    nodes.insert(nodes.end(), detailStarSprites.begin(), detailStarSprites.end());
    nodes.insert(nodes.end(),
                 {detailInfoSprite, detailBoxSprite, detailGoalLabel, detailNameLabel});
    return nodes;
}

void DauTruong::showDetail(bool show) {
    if (show)
        selection::openDetailPanel(*this, detailDimSprite, detailContents(),
                                   {{0.93f, 0.85f}, {1.1f, 1.0f}, {1.15f, 1.2f}});
    else
        selection::closeDetailPanel(*this, detailDimSprite, detailContents());
}

void DauTruong::closeDetailClick() {
    playButtonSound(soundOn, kSelectSound);
    showDetail(false);
}

// The mode and the difficulty were written before: the arena mode by the home, the difficulty
// by the last open tap.
void DauTruong::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    openScreen(Screen::HeroSelection);
}

// The shade shows at the opacity the opening's end left it, so no shade is seen. The buttons
// answer again once the panel is closed.
void DauTruong::showNotify(bool show) {
    const selection::Notice notice = {
        dimSprite, noticePanelSprite, noticeTitleLabel, noticeTextLabel, {okButton}};
    if (show) {
        enableBt(false);
        selection::openNotice(notice, {0.75f, 0.7f});
    } else {
        selection::closeNotice(notice, {0, 0}, [this] { enableBt(true); });
    }
}

void DauTruong::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    showNotify(false);
}

// The three difficulty buttons with their gates, a difficulty's detail panel and its fight,
// and the lock notice.
#include <array>
#include <initializer_list>

#include "ChonNhanVat/ChonNhanVat.h"
#include "DauTruong/DauTruong.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/ScreenHeader.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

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
constexpr double kPanelOpens = 0.2;
constexpr double kPanelCloses = 0.1;
constexpr double kNoticeOpens = 0.3;
constexpr double kNoticeCloses = 0.1;

eng::Action* scaleToDesign(double seconds, float kx, float ky) {
    const eng::Vec2 s = eng::designScale(kx, ky);
    return eng::scaleTo(seconds, s.x, s.y);
}

void showAndEnable(eng::MenuItemImage* button, bool on) {
    button->setVisible(on);
    button->setEnabled(on);
}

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
    if (show) {
        enableBt(false);
        detailDimSprite->setVisible(true);
        detailBarSprite->runAction(
            eng::spawn(scaleToDesign(kPanelOpens, 0.93f, 0.85f), eng::fadeIn(kPanelOpens)));
        detailBarSprite->setVisible(true);
        detailPanelSprite->setVisible(true);
        detailPanelSprite->runAction(
            eng::sequence(eng::spawn(eng::fadeIn(kPanelOpens), scaleToDesign(kPanelOpens, 1, 1)),
                          eng::call([this] {
                              for (eng::Node* node : detailContents()) node->setVisible(true);
                              showAndEnable(closeDetailButton, true);
                              showAndEnable(fightButton, true);
                              fightPulseSprite->setVisible(true);
                              fightPulseSprite->runAction(
                                  screen_header::pulseForever({1.1f, 1.0f}, {1.15f, 1.2f}));
                              closeButton->setVisible(false);
                          })));
        return;
    }
    fightPulseSprite->stopAllActions();
    fightPulseSprite->setVisible(false);
    detailBarSprite->runAction(
        eng::spawn(eng::fadeOut(kPanelCloses), scaleToDesign(kPanelCloses, 0, 1.3f)));
    detailPanelSprite->runAction(
        eng::sequence(eng::call([this] {
                          for (eng::Node* node : detailContents()) node->setVisible(false);
                          showAndEnable(closeDetailButton, false);
                          showAndEnable(fightButton, false);
                      }),
                      eng::spawn(eng::fadeOut(kPanelCloses), scaleToDesign(kPanelCloses, 0, 1)),
                      eng::call([this] {
                          closeButton->setVisible(true);
                          for (eng::Sprite* sprite : {detailPanelSprite, detailBarSprite}) {
                              sprite->setVisible(false);
                              sprite->setOpacity(0);
                          }
                          detailDimSprite->setVisible(false);
                          enableBt(true);
                      })));
}

void DauTruong::closeDetailClick() {
    playButtonSound(soundOn, kSelectSound);
    showDetail(false);
}

// The mode and the difficulty were written before: the arena mode by the home, the difficulty
// by the last open tap.
void DauTruong::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    eng::Director::getInstance()->replaceScene(ChonNhanVat::createScene());
}

// The shade shows at the opacity the opening's end left it, so no shade is seen.
void DauTruong::showNotify(bool show) {
    if (show) {
        enableBt(false);
        dimSprite->setVisible(true);
        noticePanelSprite->setVisible(true);
        noticePanelSprite->runAction(
            eng::sequence(scaleToDesign(kNoticeOpens, 0.75f, 0.7f), eng::call([this] {
                              noticeTitleLabel->setVisible(true);
                              noticeTextLabel->setVisible(true);
                              showAndEnable(okButton, true);
                          })));
        return;
    }
    noticeTitleLabel->setVisible(false);
    noticeTextLabel->setVisible(false);
    showAndEnable(okButton, false);
    noticePanelSprite->runAction(
        eng::sequence(scaleToDesign(kNoticeCloses, 0, 0), eng::call([this] {
                          dimSprite->setVisible(false);
                          noticePanelSprite->setVisible(false);
                          enableBt(true);
                      })));
}

void DauTruong::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    showNotify(false);
}

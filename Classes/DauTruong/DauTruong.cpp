// Building the arena selection: the stars each row has shown, the star rule that saves and
// celebrates the one star just reached, and the opening timeline that ends with the difficulty
// buttons answering; entering, leaving and the close button.
#include "DauTruong/DauTruong.h"

#include <array>
#include <initializer_list>

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using Nodes = std::initializer_list<eng::Node*>;

constexpr const char* kLitStar = "img_starArena.png";
// The design x of stars 1 to 5 of a row, and the y of each row's stars.
constexpr std::array<float, DauTruong::kStars> kStarX = {-241, -211, -181, -151, -121};
constexpr std::array<float, DauTruong::kRows> kStarRowY = {125, -60, -245};
constexpr float kStarGainDelay = 1.4f;

constexpr double kOpening = 0.3;
constexpr double kRowsFadeIn = 0.5;
constexpr double kIconsAfter = 0.2;
constexpr double kIconStagger = 0.2;
constexpr double kIconIn = 0.3;
constexpr double kEndAfter = 1.2;
constexpr double kEndFade = 0.2;

}  // namespace

bool DauTruong::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    {
        DatabaseSession db;
        if (db) {
            allMaps = db->GetDataMap();
            arenaRows = db->GetDataArena();
        }
    }
    createResources();
    createMenu();
    createDetailMap();
    createNotify();
    lightStarRows();
    applyStarRule();
    startOpening();
    return true;
}

void DauTruong::onEnter() {
    Scene::onEnter();
    prepareScreenAds();
}

void DauTruong::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

const DataArena* DauTruong::arenaRow(int row) const {
    if (row < 0 || row >= kRows || row >= static_cast<int>(arenaRows.size())) return nullptr;
    return &arenaRows[row];
}

float DauTruong::getEffPostion(int star) const {
    const float x = star >= 1 && star <= kStars ? kStarX[star - 1] : kStarX[0];
    return eng::designPoint(x, 0).x;
}

void DauTruong::changeStar(int star, int row) {
    arenaStarSprites[row * kStars + star - 1]->setTexture(kLitStar);
}

// A count outside 1 to 5, or a row the table lacks, keeps the row's five stars empty.
void DauTruong::lightStarRows() {
    for (int row = 0; row < kRows; ++row) {
        const DataArena* arena = arenaRow(row);
        if (!arena || arena->MapsStar < 1 || arena->MapsStar > kStars) continue;
        for (int star = 1; star <= arena->MapsStar; ++star) changeStar(star, row);
    }
}

// Only the first row that has reached a star it does not show yet; the next waits for the next
// visit. The row's own stars keep their count until then.
void DauTruong::applyStarRule() {
    starGainRow = kNoRow;
    starGainDelay = 0;
    for (int row = 0; row < kRows && starGainRow == kNoRow; ++row)
        if (const DataArena* arena = arenaRow(row); arena && arena->Uplv > arena->MapsStar)
            starGainRow = row;
    if (starGainRow == kNoRow) return;
    const int reached = arenaRows[starGainRow].Uplv;
    starGainY = kStarRowY[starGainRow];
    placeAt(starBandSprite, {0, starGainY});
    for (eng::Node* node : Nodes{dimSprite, starBandSprite}) {
        node->setVisible(true);
        node->setOpacity(0);
    }
    starEffectSprite->setPosition(getEffPostion(reached), eng::designPoint(0, starGainY).y);
    saveStars(starGainRow, reached);
    starGainDelay = kStarGainDelay;
}

// Without the file nothing is saved, and the same gain shows again at the next visit.
void DauTruong::saveStars(int row, int stars) const {
    DatabaseSession db;
    if (db) db->Execute("UPDATE DataArena SET MapsStar = ? WHERE ID = ?", {stars, row + 1});
}

// One sequence on the menu panel from the entry: the panel opens (0.3 s), the rows fade in,
// the icons from 0.5 s, the star gain, and the end step at 1.7 s or 3.1 s.
void DauTruong::startOpening() {
    selection::slideIn(*this);
    menuPanelSprite->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kOpening), scaleToDesign(kOpening, {1.05f, 1.06f})),
        eng::call([this] { revealRows(); }), eng::delay(kIconsAfter),
        eng::call([this] { revealIcons(); }), eng::delay(starGainDelay), eng::call([this] {
            if (starGainDelay > 0) playStarGain();
        }),
        eng::delay(kEndAfter), eng::call([this] { endOpening(); })));
}

void DauTruong::revealRows() {
    for (eng::Node* button : Nodes{normalButton, extremeButton, legendButton})
        button->runAction(eng::fadeIn(kRowsFadeIn));
    for (eng::Sprite* star : arenaStarSprites) star->runAction(eng::fadeIn(kRowsFadeIn));
}

// The first icon of each row grows as it fades in; the others fade in first, then grow.
void DauTruong::revealIcons() {
    for (int row = 0; row < kRows; ++row)
        for (int i = 0; i < kIcons; ++i) {
            eng::Sprite* icon = enemyIconSprites[row * kIcons + i];
            const float size = i < kIcons / 2 ? 0.7f : 0.84f;
            if (i == 0)
                icon->runAction(eng::spawn(eng::fadeIn(kIconIn), scaleToDesign(kIconIn, size)));
            else
                icon->runAction(eng::sequence(eng::delay(kIconStagger * i), eng::fadeIn(kIconIn),
                                              scaleToDesign(kIconIn, size)));
        }
    topBarGlowSprite->runAction(selection::glowPulse());
}

// The band and the shade darken the row while the stamp lands on the star just won.
void DauTruong::playStarGain() {
    starBandSprite->runAction(eng::spawn(eng::fadeTo(0.2, 80), scaleToDesign(0.2, 1)));
    dimSprite->runAction(eng::fadeTo(0.2, 120));
    starEffectSprite->runAction(eng::sequence(
        eng::delay(0.05), eng::spawn(eng::fadeIn(0.5), scaleToDesign(0.4, 1.1f)), eng::delay(0.05),
        scaleToDesign(0.2, 1.75f), scaleToDesign(0.03, 1.4f), scaleToDesign(0.2, 1.65f),
        scaleToDesign(0.03, 1.3f), scaleToDesign(0.2, 1.55f), scaleToDesign(0.03, 1.2f),
        scaleToDesign(0.2, 1.5f), scaleToDesign(0.03, 1.1f)));
    raiseFirstGain();
}

void DauTruong::raiseFirstGain() {
    for (DataArena& arena : arenaRows)
        if (arena.MapsStar < arena.Uplv) {
            arena.MapsStar = arena.Uplv;
            return;
        }
}

void DauTruong::endOpening() {
    dimSprite->setVisible(false);
    for (eng::Node* node : Nodes{starBandSprite, dimSprite, starEffectSprite})
        node->runAction(eng::fadeTo(kEndFade, 0));
    enableBt(true);
    if (starGainRow != kNoRow) arenaRows[starGainRow].MapsStar = arenaRows[starGainRow].Uplv;
}

void DauTruong::enableBt(bool enabled) {
    for (eng::MenuItemImage* button : {closeButton, extremeButton, legendButton, normalButton})
        button->setEnabled(enabled);
}

void DauTruong::closeClick() {
    playButtonSound(soundOn, kSelectSound);
    closeButton->setEnabled(false);
    QuangCao::TapTic();
    openScreen(Screen::Home);
}

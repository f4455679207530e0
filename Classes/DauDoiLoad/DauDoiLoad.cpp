// The team-map selection's life and handlers: building and the entrance, paging by the arrows
// and by swipes, the fight buttons with their notice, paying a map's entry, the shop when short
// of honors, and the way home.
#include "DauDoiLoad/DauDoiLoad.h"

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/Payment.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// Map numbers start at 1, so page = (number - 1) / 8: map 8 is on page 0 and map 9 on page 1.
constexpr int kMapsPerPage = 8;
// The arrows count pages up to this index, one past the seeded maps' last page.
constexpr int kLastPage = 11;
// The shop page of experience items.
constexpr int kShopExpPage = 3;
constexpr double kEntrance = 0.3;
constexpr double kGlowAfter = 0.3;
constexpr eng::Vec2 kNoticeOpen{0.75f, 0.75f};

}  // namespace

bool DauDoiLoad::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gemsBalance = settings.get(kUserGems);
    honorsBalance = settings.get(kUserHonors);
    selectedMapId = settings.get(kUserLastTeamMap);
    // When the database does not open, the list stays empty and chooseMap turns every row down.
    if (DatabaseSession db; db) teamMaps = db->GetDataMapTeam();
    // Accepts 1 to 96, that is 12 pages of 8 maps; map 17 opens page 2. Any other saved number
    // leaves currentPage as it was.
    if (selectedMapId >= 1 && selectedMapId <= (kLastPage + 1) * kMapsPerPage)
        currentPage = (selectedMapId - 1) / kMapsPerPage;
    createResources();
    createMenu();
    createNotify();
    // Done before the listener is attached, so the listener has no part in restoring the saved
    // page.
    if (currentPage > 0) mapPageView->setCurrentPageIndex(currentPage);
    mapPageView->addEventListener([this](eng::ScrollView*, eng::ScrollView::EventType type) {
        if (type != eng::ScrollView::EventType::ScrollEnded) return;
        // After a scroll the view's own index replaces the counted one, which the arrows may have
        // taken past the view's last page.
        currentPage = mapPageView->getCurrentPageIndex();
        enableSwipe();
    });
    startEntrance();
    return true;
}

void DauDoiLoad::startEntrance() {
    // Each node with its resting place in design coordinates; all of them fade in and slide there
    // together in 0.3 s.
    const std::pair<eng::Node*, eng::Vec2> rests[] = {
        {titleTopLeft, {-650, 345}}, {titleTopRight, {650, 345}}, {gemsBar, {-400, 353}},
        {gemsIcon, {-515, 353}},     {gemsLabel, {-500, 353}},    {honorsBar, {390, 353}},
        {honorsIcon, {270, 353}},    {honorsLabel, {290, 353}},   {topBar, {0, 265}},
        {titleLabel, {0, 330}},
    };
    for (const auto& [node, at] : rests)
        node->runAction(eng::spawn(eng::fadeIn(kEntrance),
                                   eng::moveTo(kEntrance, eng::designPoint(at.x, at.y))));
    // The map pages and arrows come on only once the frame has reached its size, so no paging
    // starts during the entrance. The glow follows 0.3 s later.
    pageFrame->runAction(
        eng::sequence(eng::spawn(eng::fadeIn(kEntrance), scaleToDesign(kEntrance, {1.05f, 1.06f})),
                      eng::call([this] {
                          mapPageView->setVisible(true);
                          mapPageView->setEnabled(true);
                          enableSwipe();
                      }),
                      eng::delay(kGlowAfter),
                      eng::call([this] { topBarGlow->runAction(selection::glowPulse()); })));
}

void DauDoiLoad::onEnter() {
    Scene::onEnter();
    prepareScreenAds();
}

void DauDoiLoad::onExit() {
    // The children go before the purge, so that cached data only they were using is free to be
    // dropped.
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

void DauDoiLoad::enableSwipe() {
    // Both arrows are switched on first and then the one without a further page is switched off,
    // so coming back from an end restores its arrow.
    selection::showAndEnable(backArrow, true);
    selection::showAndEnable(nextArrow, true);
    if (currentPage == kLastPage)
        selection::showAndEnable(nextArrow, false);
    else if (currentPage == 0)
        selection::showAndEnable(backArrow, false);
}

void DauDoiLoad::enableBt(bool enabled) {
    // Only the close button is locked while the notice is open; showNotify turns it off and on.
    closeButton->setEnabled(enabled);
}

// A page the view does not have leaves it where it is; the index counts on.
void DauDoiLoad::turnTo(int page) {
    currentPage = page;
    mapPageView->setCurrentPageIndex(page);
    enableSwipe();
}

void DauDoiLoad::backClick() {
    playButtonSound(soundOn, kSelectSound);
    if (currentPage > 0) turnTo(currentPage - 1);
}

void DauDoiLoad::nextClick() {
    playButtonSound(soundOn, kClickSound);
    if (currentPage < kLastPage) turnTo(currentPage + 1);
}

void DauDoiLoad::chooseMap(size_t row) {
    // The row indexes both lists, and they may differ in length.
    if (row >= teamMaps.size() || row >= fightButtons.size()) return;
    playButtonSound(soundOn, kClickSound);
    eng::Button* button = fightButtons[row];
    // Copied, because the choice is stored only after the button's 0.22 s press animation.
    const DataMapTeam map = teamMaps[row];
    // A second tap during the animation starts it afresh and drops the first one's closing call,
    // so the notice opens once.
    button->stopAllActions();
    button->runAction(eng::sequence(scaleToDesign(0.05, {0.375f, 0.4125f}),
                                    scaleToDesign(0.12, {0.525f, 0.5775f}),
                                    scaleToDesign(0.05, {0.5f, 0.55f}), eng::call([this, map] {
                                        selectedMapId = map.ID;
                                        selectedCost = map.Money;
                                        showNotify(true);
                                    })));
}

void DauDoiLoad::showNotify(bool show) {
    if (show) {
        enableBt(false);
        noticeDimmer->setVisible(true);
        noticePanel->setVisible(true);
        // Stops an opening or closing still under way, whose last step would otherwise act on the
        // new state.
        noticePanel->stopAllActions();
        noticePanel->runAction(
            eng::sequence(scaleToDesign(selection::kNoticeOpens, {kNoticeOpen.x, kNoticeOpen.y}),
                          eng::call([this] {
                              // Texts and buttons wait until the panel is open. setNoticeStage
                              // comes last because it sets the wording and decides whether the
                              // cost shows.
                              noticeTitle->setVisible(true);
                              noticeMessage->setVisible(true);
                              selection::showAndEnable(noticeOkButton, true);
                              selection::showAndEnable(noticeCancelButton, true);
                              setNoticeStage();
                          })));
        return;
    }
    enableBt(true);
    // The short-of-honors stage is reset only when the closing has run, so the next map chosen
    // starts again with its cost.
    selection::closeNotice({noticeDimmer,
                            noticePanel,
                            noticeTitle,
                            noticeMessage,
                            {noticeOkButton, noticeCancelButton}},
                           {0, 0}, [this] { honorsShortStage = false; });
    // The cost label and icon are not in the list given to closeNotice, so they are hidden here.
    noticeCostLabel->setVisible(false);
    noticeCostIcon->setVisible(false);
}

void DauDoiLoad::setNoticeStage() {
    const bool shortStage = honorsShortStage;
    noticeTitle->setFont(shortStage ? "fonts/UYellowFont.fnt" : "fonts/URedFont.fnt");
    noticeTitle->setString(shortStage ? "Not Enough Honors" : "Cost");
    // The cost title moves 70 units left of the centre, as the amount and its icon are shown with
    // it; the other title stands alone and is centred.
    noticeTitle->setPositionX(eng::designPoint(shortStage ? 0 : -70, 0).x);
    noticeMessage->setString(shortStage ? "Do You Want Buy More Honors?" : "Are You Sure?");
    noticeCostLabel->setString(eng::format("%d", selectedCost));
    noticeCostLabel->setVisible(!shortStage);
    noticeCostIcon->setVisible(!shortStage);
}

void DauDoiLoad::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    // Three outcomes: enough honors pay and start the battle, a first shortfall turns the notice
    // into the offer to buy more, and OK on that offer opens the shop. With 500 honors and a cost
    // of 300, 200 remain.
    if (const std::optional<int> left = balanceAfterPaying(honorsBalance, selectedCost)) {
        showNotify(false);
        honorsBalance = *left;
        const GameSettings settings;
        // The balance and the map are saved before the screen changes; init reads both back from
        // the settings when this screen is built again.
        settings.set(kUserHonors, honorsBalance);
        settings.set(kUserLastTeamMap, selectedMapId);
        openScreen(Screen::Loading, /*battleEnded=*/false);
    } else if (!honorsShortStage) {
        honorsShortStage = true;
        // Runs the opening again on the panel already shown, so that its last step rewrites the
        // texts for the new stage.
        showNotify(true);
    } else {
        // The page must be stored before the shop opens, as openScreen is given no page.
        GameSettings().set(kUserShop, kShopExpPage);
        openScreen(Screen::Shop);
    }
}

void DauDoiLoad::cancelMessClick() {
    buttonFeedback(soundOn, kSelectSound);
    showNotify(false);
}

void DauDoiLoad::closeClick() {
    playButtonSound(soundOn, kSelectSound);
    // Stops a second tap from asking for the home screen again while the first is being carried
    // out.
    closeButton->setEnabled(false);
    QuangCao::TapTic();
    openScreen(Screen::Home);
}

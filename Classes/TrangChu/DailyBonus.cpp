/*
 * Runs the daily gem claim from the stored record to the paid-out gems. starBegin reads the record
 * through checkReward, opens the panel and lets checkCollected choose the day slot; collecClick
 * then pays that slot, writes the new record and swaps the panel for a small card, which
 * closeCollectClick puts away. The slot travels between these steps in rewardSlot, and the flags
 * in rewardFlags. The home's buttons stay disabled from starBegin until closeCollectClick.
 * createReward must have run first, since the other steps use its nodes.
 */
#include "TrangChu/DailyBonus.h"

#include <initializer_list>

#include "QuangCao/QuangCao.h"
#include "TrangChu/HomePopupRows.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/TimeStamps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {
constexpr int kDayGems = 100;
// A claim is due again from this time on the day after it.
constexpr const char* kClaimTime = "07:00:00";
// These two texts are the stored form of a flag. checkCollected compares with "No" exactly, so a
// flag with any other text counts as claimed.
constexpr const char* kClaimed = "Yes";
constexpr const char* kNotClaimed = "No";
// Column of each day slot, indexed by day from 0. The pictures and marks in kRows are laid out on
// the same numbers, so a change here has to be made there too.
constexpr float kSlotX[] = {-320, -160, 0, 160, 320};
constexpr int kPanelZ = 1999;
constexpr int kContentZ = 2010;

using B = DailyBonus;
using home_popup::piece;
constexpr const char* kPink = "fonts/UPinkFont.fnt";
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr eng::Vec2 kLeftMiddle{0, 0.5f};
constexpr eng::Vec2 kSmall{0.7f, 0.7f};

// The five slots' pieces, each in its slot's column.
constexpr NodeRow<DailyBonus> day(const char* text, float x, float ky) {
    return piece<B>(&B::dayLabel, "dayLabel", kPink, text, {x, 90}, {0.7f, ky}, kContentZ, 255,
                    kLeftMiddle);
}
constexpr NodeRow<DailyBonus> gemPicture(float x) {
    return piece<B>(&B::dayGemPicture, "dayGemPicture", "img_shopGem3.png", "", {x, -10},
                    {1.2f, 1.2f}, kContentZ);
}
constexpr NodeRow<DailyBonus> amount(float x) {
    return piece<B>(&B::dayAmountLabel, "dayAmountLabel", kGreen, "100", {x - 20, 35}, kSmall,
                    kContentZ);
}
constexpr NodeRow<DailyBonus> gemIcon(float x) {
    return piece<B>(&B::dayGemIcon, "dayGemIcon", "icon_gem.png", "", {x + 40, 38}, kSmall,
                    kContentZ);
}
// Starts at opacity 0, because checkCollected shows the mark and then fades it up to 255.
constexpr NodeRow<DailyBonus> mark(float x) {
    return piece<B>(&B::collectedMark, "collectedMark", "img_collected.png", "", {x, -55},
                    {0.83f, 0.91f}, kContentZ, 0);
}

// Rows that name the same slot fill one list, and checkCollected picks a mark by its day index, so
// the marks must stay in day order. There are four marks for five days: the fifth claim clears the
// cycle, so its slot never has to show as collected.
const NodeRow<DailyBonus> kRows[] = {
    {.slot = &B::dailyIcon,
     .name = "dailyIcon",
     .file = "dailyReward.png",
     .at = {-600, 335},
     .scale = {0, 0},
     .parent = &B::popupMenu,
     .opacity = 0},
    {.slot = &B::dailyDaysLabel,
     .name = "dailyDaysLabel",
     .file = kPink,
     .at = {-600, 335},
     .scale = {0, 0},
     .z = 2014,
     .opacity = 0},
    piece<B>(&B::rewardPanel, "rewardPanel", "bg_notify.png", "", {0, 10}, {0, 0}, kPanelZ),
    piece<B>(&B::rewardTitle, "rewardTitle", "fonts/UYellowFont.fnt", "Daily Bonus Reward",
             {0, 175}, {1, 1}, kContentZ),
    day("Day 1 ", -370, 0.67f),
    day("Day 2 ", -216, 0.67f),
    day("Day 3 ", -56, 0.7f),
    day("Day 4 ", 104, 0.7f),
    day("Day 5 ", 264, 0.7f),
    gemPicture(-320),
    gemPicture(-160),
    gemPicture(0),
    gemPicture(160),
    gemPicture(320),
    amount(-320),
    amount(-160),
    amount(0),
    amount(160),
    amount(320),
    gemIcon(-320),
    gemIcon(-160),
    gemIcon(0),
    gemIcon(160),
    gemIcon(320),
    home_popup::button<B>(&B::collectButton, "collectButton", "img_collect.png", {-320, -105},
                          {0.92f, 0.7f}, &B::collecClick),
    mark(-320),
    mark(-160),
    mark(0),
    mark(160),
    piece<B>(&B::claimCard, "claimCard", "bg_notify.png", "", {0, 10}, {0, 0}, kPanelZ),
    piece<B>(&B::claimGemIcon, "claimGemIcon", "icon_gem.png", "", {60, 4}, {1, 1}, kContentZ),
    piece<B>(&B::claimAmountLabel, "claimAmountLabel", kGreen, "+100", {-30, 0}, {1, 1}, kContentZ),
    home_popup::button<B>(&B::claimOkButton, "claimOkButton", "bt_ok.png", {110, -90}, {0.8f, 0.8f},
                          &B::closeCollectClick),
};

using home_popup::scaleIn;
}  // namespace

void DailyBonus::createReward() {
    popupMenu = home.menu.popupMenu;
    buildNodeRows<DailyBonus>(*this, kRows, home);
    // The panel's rise is measured along the width, as the art was laid out.
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->visibleSize();
    // Replaces the height given in the row. With a visible width of 1334 the panel sits 10 above
    // the middle; with 2668 it sits 20 above.
    rewardPanel->setPositionY(director->visibleOrigin().y + visible.height / 2 +
                              visible.width * 10 / 1334);
    dailyDaysLabel->setString(eng::format("%d", home.rewardDays));
    // With no days left, the icon and the number keep the zero scale and zero opacity of their
    // rows and so remain unseen.
    if (home.rewardDays > 0) {
        // Builds a new action at each call, because the icon and the label each run their own.
        auto comeIn = [] {
            return eng::sequence(eng::delay(0.5),
                                 eng::spawn(eng::fadeTo(0.3, 255), scaleIn(0.3, 0.8f, 0.8f)));
        };
        dailyIcon->runAction(comeIn());
        // The endless pulse has to be the last step of the sequence, since nothing placed after it
        // would ever run.
        dailyDaysLabel->runAction(eng::sequence(
            comeIn(),
            eng::repeatForever(eng::sequence(scaleIn(0.5, 0.9f, 0.9f), scaleIn(0.5, 0.8f, 0.8f)))));
    }
    collectButton->runAction(
        eng::repeatForever(eng::sequence(scaleIn(0.3, 1.0f, 0.8f), scaleIn(0.5, 0.92f, 0.7f))));
}

// Splits a record of the form time,date;flag,flag,flag,flag,flag into its stamp and its flags. A
// record without both halves, or a stamp without both a time and a date, means that no claim is
// due.
bool DailyBonus::checkReward() {
    // Reset before the first return, so that a record that cannot be read does not leave the flags
    // of an earlier call standing.
    rewardFlags = fiveFlags("");
    rewardState = GameSettings().get(kUserDataReward);
    rewardParts = split(rewardState, ';');
    if (rewardParts.size() < 2) return false;
    rewardStamp = rewardParts[0];
    rewardFlagsText = rewardParts[1];
    rewardFlags = fiveFlags(rewardFlagsText);
    if (split(rewardStamp, ',').size() < 2) return false;
    return dayPassedTest(rewardStamp, home.nowStamp);
}

// Walks the days in order and stops at the first open one. With Yes,Yes,No,No,No the marks appear
// at -320 and -160, the button moves to 0 and rewardSlot[2] is set for collecClick. Set slots are
// not cleared here, so this expects to run once per object.
void DailyBonus::checkCollected() {
    for (size_t k = 0; k < rewardFlags.size(); ++k) {
        if (rewardFlags[k] == kNotClaimed) {
            rewardSlot[k] = true;
            collectButton->setPosition(eng::designPoint(kSlotX[k], -105));
            return;
        }
        // The fifth day has no mark. Five claimed flags therefore end the walk here, with no slot
        // chosen.
        if (k >= collectedMark.size()) return;
        eng::Sprite* mark = collectedMark[k];
        mark->setVisible(true);
        mark->setPosition(eng::designPoint(kSlotX[k], -55));
        mark->runAction(eng::sequence(eng::delay(0.2), eng::fadeTo(0.2, 255)));
    }
}

// Leaves the collected marks alone: checkCollected shows them and collecClick hides them. The
// button is disabled as well as hidden.
void DailyBonus::showPanelContents(bool shown) {
    rewardTitle->setVisible(shown);
    for (const std::vector<eng::Label*>* labels : {&dayLabel, &dayAmountLabel})
        for (eng::Label* label : *labels) label->setVisible(shown);
    for (const std::vector<eng::Sprite*>* pictures : {&dayGemPicture, &dayGemIcon})
        for (eng::Sprite* picture : *pictures) picture->setVisible(shown);
    collectButton->setVisible(shown);
    collectButton->setEnabled(shown);
}

// Opening lets the panel grow for 0.3 seconds before its contents appear; closing hides everything
// at once and shrinks the panel to zero for a later opening. Neither direction touches the home's
// other buttons, which the callers disable and enable.
void DailyBonus::showReward(bool open) {
    if (open) {
        home.homeDimmer->setVisible(true);
        rewardPanel->runAction(eng::sequence(scaleIn(0.3, 1.15f, 1.1f), eng::call([this] {
                                                 rewardPanel->setVisible(true);
                                                 showPanelContents(true);
                                             })));
        return;
    }
    rewardPanel->setVisible(false);
    showPanelContents(false);
    home.homeDimmer->setVisible(false);
    rewardPanel->runAction(eng::scaleTo(0.1, 0, 0));
}

void DailyBonus::starBegin() {
    // checkReward runs first whatever the number of days, so the record's fields are loaded even
    // when the panel stays closed.
    if (!checkReward() || home.rewardDays < 1) return;
    home.enableBt(false);
    showReward(true);
    // Needs the flags that checkReward has just loaded.
    checkCollected();
}

// Records the claim, pays the gems and shows the card. The day count and the record are written to
// the settings before the gems are added.
void DailyBonus::collecClick() {
    home.playSound("SelectUpGrade.mp3");
    // For slot 2, the flags Yes,Yes,No,No,No become Yes,Yes,Yes,No,No. For slot 4, all five go
    // back to "No".
    for (size_t k = 0; k < rewardSlot.size(); ++k) {
        if (!rewardSlot[k]) continue;
        // The fifth claim ends the cycle: every day is open again.
        if (k + 1 < rewardSlot.size())
            rewardFlags[k] = kClaimed;
        else
            rewardFlags.fill(kNotClaimed);
    }
    GameSettings settings;
    home.rewardDays -= 1;
    settings.set(kUserReward, home.rewardDays);
    dailyDaysLabel->setString(eng::format("%d", home.rewardDays));
    // The separator goes in front of the flags here, which is why the format below has none
    // between the date and the flags.
    rewardFlagsText = std::string(";").append(joinFlags(rewardFlags));
    // Only the date of this stamp goes into the record; its time is replaced by kClaimTime. A
    // claim made at 21:00 is therefore due again at 07:00 on the next day, not at 21:00.
    rewardStamp = CurrentTime();
    const std::string date = split(rewardStamp, ',')[1];
    rewardState = eng::format("%s,%s%s", kClaimTime, date.c_str(), rewardFlagsText.c_str());
    settings.set(kUserDataReward, rewardState);
    home.addGems(kDayGems);
    home.topBar.showGems(home.gemCount);

    // This also hides the home's dimmer, so the card that follows is shown over the notice's
    // dimmer instead.
    showReward(false);
    for (eng::Sprite* mark : collectedMark) mark->setVisible(false);
    claimCard->setVisible(true);
    home.notice.notifyDimmer->setVisible(true);
    claimCard->runAction(eng::sequence(scaleIn(0.3, 0.45f, 0.55f), eng::call([this] {
                                           claimGemIcon->setVisible(true);
                                           claimAmountLabel->setString(eng::format("%d", kDayGems));
                                           claimAmountLabel->setVisible(true);
                                           claimOkButton->setVisible(true);
                                           claimOkButton->setEnabled(true);
                                       })));
}

// Ends the flow that starBegin began: gives the home's buttons back and clears the card, its
// contents and the dimmer that collecClick turned on.
void DailyBonus::closeCollectClick() {
    home.playSound("Collect.mp3");
    home.enableBt(true);
    QuangCao::TapTic();
    for (eng::Node* node : std::initializer_list<eng::Node*>{
             home.notice.notifyDimmer, claimCard, claimGemIcon, claimAmountLabel, claimOkButton})
        node->setVisible(false);
    claimOkButton->setEnabled(false);
}

/*
 * Runs the panel that rewards watched videos, from opening it to paying out. The daily tally and
 * the claimed flags live in the settings; opening the panel checks whether the day has passed,
 * then draws the bar, dots and offers from them. Watching closes the panel and hands over to the
 * host, and step, called each frame, picks up the payment, raises the tally and opens the notice.
 * Claiming a milestone pays through the home and opens the same notice. The home's buttons go off
 * with the panel, and each way of closing it needs something to switch them on again.
 */
#include "TrangChu/VideoReward.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "QuangCao/QuangCao.h"
#include "TrangChu/HomePopupRows.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/TimeStamps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/services/WallClock.h"

namespace {
constexpr int kPanelZ = 1900;
constexpr int kTextZ = 2100;
constexpr int kStampZ = 2200;
// Milestone k, counted from 0, is reached at 5 * (k + 1) videos: 5, 10, 15, 20 and 25. The mark
// labels in kRows spell out the same numbers and must change with it.
constexpr int kVideosPerMilestone = 5;
// The tally that fills the bar, equal to the last of the five milestones.
constexpr float kFullTally = 25;
constexpr const char* kDotOn = "img_dotSelect.png";
constexpr const char* kDotOff = "img_adddot.png";
// The flags are stored as these words, one for each milestone. Only this exact word leaves a
// milestone open; changeVideoReward takes any other as claimed.
constexpr const char* kNotClaimed = "No";
constexpr const char* kClaimed = "Yes";
constexpr eng::Vec2 kTextScale{0.65f, 0.6f};
constexpr const char* kYellow = "fonts/UYellowFont.fnt";
constexpr const char* kWhite = "fonts/UWhiteFont.fnt";
constexpr const char* kCombo = "fonts/UComboFont.fnt";

// The milestones' amounts by the highest hero level: up to 7, 15, 25, and above.
struct AmountTier {
    // The highest hero level this tier still covers, inclusive.
    int maxLevel;
    std::array<int, 5> amounts;
};
// Must stay in rising order, because the first tier that covers the level wins: level 7 takes the
// first row, level 8 the second. The INT_MAX row catches every level above 25.
constexpr AmountTier kAmountTiers[] = {
    {7, {300, 15, 600, 35, 1200}},
    {15, {500, 25, 1000, 75, 2000}},
    {25, {750, 35, 1500, 90, 3000}},
    {INT_MAX, {1000, 50, 2000, 100, 4000}},
};
// Milestones 1, 3 and 5 pay honors, 2 and 4 gems.
constexpr bool kPaysGems[] = {false, true, false, true, false};

using V = VideoReward;
// A node of the panel, hidden until the panel has opened.
constexpr NodeRow<VideoReward> node(NodeSlot<VideoReward> slot, const char* name, const char* file,
                                    const char* text, eng::Vec2 at, eng::Vec2 scale,
                                    int z = kPanelZ, int opacity = 255) {
    return home_popup::piece<V>(slot, name, file, text, at, scale, z, opacity);
}
using home_popup::button;

constexpr eng::Vec2 kDot{0.4f, 0.4f};
constexpr eng::Vec2 kMilestone{0.75f, 0.75f};

// Uses the same z as the panel, so the order of building matters: the home calls createDimmer
// before createVideoReward.
const NodeRow<VideoReward> kDimmerRows[] = {
    {.slot = &V::videoDimmer,
     .name = "videoDimmer",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = kPanelZ,
     .visible = false,
     .opacity = 170},
};

// Rows that share a slot make up one list, and the code indexes that list in row order, so rows of
// a kind must keep their sequence. Buttons, amounts, stamps and glows have five entries, with
// index k for milestone k. Dots and marks have six, because entry 0 stands for the start of the
// bar; milestone k lights dot k + 1. The amounts written here are placeholders that
// changeVideoReward overwrites.
const NodeRow<VideoReward> kRows[] = {
    node(&V::videoPanel, "videoPanel", "bg_notify.png", "", {0, 0}, {0, 0}),
    node(&V::videoTitle, "videoTitle", kCombo, "WATCH VIDEO GET REWARD", {0, 180}, {0.75f, 0.75f}),
    node(&V::videoBarBack, "videoBarBack", "img_barEmpty.png", "", {5, 7}, {2.3f, 0.4f}, kPanelZ,
         200),
    {.slot = &V::videoBar,
     .name = "videoBar",
     .file = "img_barHp.png",
     .at = {5, 7},
     .scale = {2.3f, 0.4f},
     .z = kPanelZ,
     .visible = false,
     .midpoint = {0, 0}},
    node(&V::videoDot, "videoDot", kDotOn, "", {-368, 7}, kDot),
    node(&V::videoDot, "videoDot", kDotOff, "", {-218, 7}, kDot),
    node(&V::videoDot, "videoDot", kDotOff, "", {-68, 7}, kDot),
    node(&V::videoDot, "videoDot", kDotOff, "", {82, 7}, kDot),
    node(&V::videoDot, "videoDot", kDotOff, "", {232, 7}, kDot),
    node(&V::videoDot, "videoDot", kDotOff, "", {382, 7}, kDot),
    button<V>(&V::milestoneButton, "milestoneButton", "img_shopHonor2.png", {-220, 75}, kMilestone,
              &V::videoReward1Click),
    button<V>(&V::milestoneButton, "milestoneButton", "img_shopGem2.png", {-70, 75}, kMilestone,
              &V::videoReward2Click),
    button<V>(&V::milestoneButton, "milestoneButton", "img_shopHonor3.png", {80, 75}, kMilestone,
              &V::videoReward3Click),
    button<V>(&V::milestoneButton, "milestoneButton", "img_shopGem4.png", {230, 75}, kMilestone,
              &V::videoReward4Click),
    button<V>(&V::milestoneButton, "milestoneButton", "img_shopHonor4.png", {380, 75}, kMilestone,
              &V::videoReward5Click),
    button<V>(&V::videoWatchButton, "videoWatchButton", "bt_blank.png", {150, -220}, {1.5f, 1.4f},
              &V::watchVideoClick),
    node(&V::videoWatchLabel, "videoWatchLabel", kYellow, "Watch Video", {150, -220}, kTextScale,
         kTextZ),
    button<V>(&V::videoCancelButton, "videoCancelButton", "bt_blank.png", {380, -220}, {1.4f, 1.4f},
              &V::cancelWatchClick),
    node(&V::videoCancelLabel, "videoCancelLabel", kYellow, "Cancel", {380, -220}, kTextScale,
         kTextZ),
    node(&V::milestoneAmountLabel, "milestoneAmountLabel", kCombo, "x500", {-220, 45}, kTextScale,
         kTextZ),
    node(&V::milestoneAmountLabel, "milestoneAmountLabel", kCombo, "x25", {-70, 45}, kTextScale,
         kTextZ),
    node(&V::milestoneAmountLabel, "milestoneAmountLabel", kCombo, "x1000", {80, 45}, kTextScale,
         kTextZ),
    node(&V::milestoneAmountLabel, "milestoneAmountLabel", kCombo, "x75", {230, 45}, kTextScale,
         kTextZ),
    node(&V::milestoneAmountLabel, "milestoneAmountLabel", kCombo, "x2000", {380, 45}, kTextScale,
         kTextZ),
    node(&V::videoTotalLabel, "videoTotalLabel", kYellow, "Total", {-370, 85}, kTextScale),
    node(&V::videoCountLabel, "videoCountLabel", kYellow, "", {-370, 45}, kTextScale),
    node(&V::milestoneMarkLabel, "milestoneMarkLabel", kWhite, "0", {-370, -35}, kTextScale),
    node(&V::milestoneMarkLabel, "milestoneMarkLabel", kWhite, "5", {-220, -35}, kTextScale),
    node(&V::milestoneMarkLabel, "milestoneMarkLabel", kWhite, "10", {-70, -35}, kTextScale),
    node(&V::milestoneMarkLabel, "milestoneMarkLabel", kWhite, "15", {80, -35}, kTextScale),
    node(&V::milestoneMarkLabel, "milestoneMarkLabel", kWhite, "20", {230, -35}, kTextScale),
    node(&V::milestoneMarkLabel, "milestoneMarkLabel", kWhite, "25", {380, -35}, kTextScale),
    node(&V::videoInfoLabel, "videoInfoLabel", kYellow, "Get 150 coins in every watching video.",
         {0, -86}, kTextScale),
    node(&V::videoInfoLabel, "videoInfoLabel", kWhite, "Watch more 25 videos to get full rewards.",
         {0, -118}, kTextScale),
    node(&V::videoInfoLabel, "videoInfoLabel", "fonts/URedFont.fnt",
         "Total watch videos have been reset every 24 hours.", {0, -150}, kTextScale),
    node(&V::claimedLabel, "claimedLabel", kWhite, "Claimed", {-230, 75}, {0.7f, 0.7f}, kStampZ),
    node(&V::claimedLabel, "claimedLabel", kWhite, "Claimed", {-80, 75}, {0.7f, 0.7f}, kStampZ),
    node(&V::claimedLabel, "claimedLabel", kWhite, "Claimed", {70, 75}, {0.7f, 0.7f}, kStampZ),
    node(&V::claimedLabel, "claimedLabel", kWhite, "Claimed", {220, 75}, {0.7f, 0.7f}, kStampZ),
    node(&V::claimedLabel, "claimedLabel", kWhite, "Claimed", {370, 75}, {0.7f, 0.7f}, kStampZ),
    node(&V::milestoneGlow, "milestoneGlow", "img_effReward.png", "", {-220, 75}, {0, 0}, kPanelZ,
         0),
    node(&V::milestoneGlow, "milestoneGlow", "img_effReward.png", "", {-70, 75}, {0, 0}, kPanelZ,
         0),
    node(&V::milestoneGlow, "milestoneGlow", "img_effReward.png", "", {80, 75}, {0, 0}, kPanelZ, 0),
    node(&V::milestoneGlow, "milestoneGlow", "img_effReward.png", "", {230, 75}, {0, 0}, kPanelZ,
         0),
    node(&V::milestoneGlow, "milestoneGlow", "img_effReward.png", "", {380, 75}, {0, 0}, kTextZ, 0),
};

using home_popup::scaleIn;

// Each list of the panel, shown or hidden together.
template <class Node>
void setShown(const std::vector<Node*>& nodes, bool shown) {
    for (Node* node : nodes) node->setVisible(shown);
}
}  // namespace

void VideoReward::createDimmer() {
    buildNodeRows<VideoReward>(*this, kDimmerRows, home);
}

// The popup menu is taken from the home's menu before the rows are built, so the home has to
// create its menu first.
void VideoReward::createVideoReward() {
    popupMenu = home.menu.popupMenu;
    buildNodeRows<VideoReward>(*this, kRows, home);
    // The bar changes in width only and, with its midpoint at the left edge, fills from left to
    // right.
    videoBar->setBarChangeRate({1, 0});
    // Milestone buttons start disabled; changeVideoReward alone enables one, once it is reached
    // and unclaimed.
    for (eng::MenuItemImage* b : milestoneButton) b->setEnabled(false);
    for (eng::Label* stamp : claimedLabel) stamp->setRotation(-20);
}

void VideoReward::rewardClick() {
    home.playSound("BtClick.mp3");
    QuangCao::TapTic();
    // The day is checked before the panel opens, so that the contents are drawn from the tally and
    // flags left after a possible reset.
    checkVideoReward();
    showRewardVideo(true);
}

// Called from the opening sequence once the panel has reached its first size. The milestone
// buttons are made visible without being enabled, and the claimed stamps and glows are left out,
// because changeVideoReward at the end decides those for each milestone.
void VideoReward::showContents() {
    videoBarBack->setVisible(true);
    showAndEnable(videoCancelButton, true);
    videoCancelLabel->setVisible(true);
    videoBar->setVisible(true);
    setShown(videoDot, true);
    for (eng::MenuItemImage* b : milestoneButton) b->setVisible(true);
    setShown(milestoneAmountLabel, true);
    setShown(milestoneMarkLabel, true);
    videoTitle->setVisible(true);
    showAndEnable(videoWatchButton, true);
    videoWatchLabel->setVisible(true);
    setShown(videoInfoLabel, true);
    videoCountLabel->setVisible(true);
    videoTotalLabel->setVisible(true);
    changeVideoReward();
}

void VideoReward::hideContents() {
    for (eng::Node* n :
         std::initializer_list<eng::Node*>{videoTotalLabel, videoCancelLabel, videoBar, videoTitle,
                                           videoWatchLabel, videoCountLabel, videoBarBack})
        n->setVisible(false);
    showAndEnable(videoCancelButton, false);
    showAndEnable(videoWatchButton, false);
    setShown(videoDot, false);
    // Disabled as well as hidden, so the next opening has to offer each milestone anew.
    for (eng::MenuItemImage* b : milestoneButton) showAndEnable(b, false);
    setShown(milestoneAmountLabel, false);
    setShown(milestoneMarkLabel, false);
    setShown(videoInfoLabel, false);
    setShown(claimedLabel, false);
    for (eng::Sprite* glow : milestoneGlow) {
        // The glow repeats for ever, so it must be stopped here; otherwise each opening would add
        // another loop to the same sprite.
        glow->stopAllActions();
        glow->setVisible(false);
    }
}

// A step of the panel still to come is dropped, so that the end of a close (the reward button
// works again at once after Cancel) cannot hide a panel opened again meanwhile.
void VideoReward::showRewardVideo(bool open) {
    videoPanel->stopAllActions();
    if (open) {
        // A close that was cut short may have left the panel on its way to the reward button, with
        // its final return to the centre dropped.
        videoPanel->setPosition(eng::designPoint(0, 0));
        videoDimmer->setVisible(true);
        // Closing does not undo this. Cancel switches the buttons on itself, a notice does so when
        // it closes, and step does so after a video that paid nothing.
        home.enableBt(false);
        videoPanel->setVisible(true);
        // Opens in 0.12 s: up to 1.1, then the contents appear, then past the final size to 1.3
        // and back to 1.2.
        videoPanel->runAction(eng::sequence(scaleIn(0.07, 1.1f, 1.1f),
                                            eng::call([this] { showContents(); }),
                                            scaleIn(0.03, 1.3f, 1.3f), scaleIn(0.02, 1.2f, 1.2f)));
        return;
    }
    // The panel shrinks towards the reward button, then waits at the centre, hidden.
    videoPanel->runAction(eng::sequence(
        eng::call([this] { hideContents(); }),
        eng::spawn(eng::scaleTo(0.2, 0, 0), eng::moveTo(0.2, eng::designPoint(-580, 200))),
        eng::call([this] {
            // The dimmer stays until the 0.2 s shrink has ended, while the contents disappear at
            // its start.
            videoDimmer->setVisible(false);
            videoPanel->setVisible(false);
        }),
        eng::delay(0.05), eng::place(eng::designPoint(0, 0))));
}

void VideoReward::resetDay() {
    const GameSettings settings;
    // Taken for its side effect: the tally is cleared and the returned count is not needed.
    settings.take(kMissionVideo);
    const eng::LocalTime today = eng::localNow();
    settings.set(kVideoClaim, joinFlags(fiveFlags("")));
    // Day, month and year come from the local clock and the first three fields are fixed, so the
    // stamp marks the day and not the moment of the reset.
    settings.set(kdayVideo, TimeStamp{9, 0, 0, today.day, today.month, today.year}.text());
}

void VideoReward::checkVideoReward() {
    const GameSettings settings;
    const int tally = settings.get(kMissionVideo);
    const std::string stored = settings.get(kdayVideo);
    // With no stamp yet, a new day is started at once. With a tally of 0 the old stamp is kept,
    // since no milestone can have been reached and there is nothing to clear. The comparison uses
    // the time read when the home was built, not the time of the click.
    if (stored.empty() || (tally >= 1 && dayPassedTest(stored, home.nowStamp))) resetDay();
}

// Redraws the panel from the settings. With a tally of 12 the bar stands at 48 %, milestones 0 and
// 1 (5 and 10 videos) are offered or stamped, and dots 1 and 2 light up. The loop stops at k = 2,
// because 12 is below 15, and dots 3 to 5 go dark.
void VideoReward::changeVideoReward() {
    const GameSettings settings;
    const int tally = settings.get(kMissionVideo);
    claimFlags = fiveFlags(settings.get(kVideoClaim));
    videoCountLabel->setString(eng::format("%d", tally));
    // The tally can pass 25 within a day, so the bar is held at 100 %. The cast keeps the division
    // from dropping its fraction.
    videoBar->setPercentage(std::min(static_cast<float>(tally) / kFullTally * 100.0f, 100.0f));
    // The amounts come first, so that a milestone worth nothing is never offered.
    if (home.highestHeroLevel > 0)
        for (const AmountTier& tier : kAmountTiers)
            if (home.highestHeroLevel <= tier.maxLevel) {
                // Filled only when a hero level is known; at level 0 the amounts keep the values
                // they had.
                milestoneAmount = tier.amounts;
                break;
            }
    for (size_t k = 0; k < milestoneButton.size(); ++k) {
        if (tally < kVideosPerMilestone * static_cast<int>(k + 1)) {
            // Later dots may still be lit from an earlier opening, before a reset cleared the
            // tally. The scan starts at k + 1, the dot of the first milestone not reached.
            for (size_t later = k + 1; later < videoDot.size(); ++later)
                videoDot[later]->setTexture(kDotOff);
            // Thresholds rise with k, so once one is missed the later ones are too.
            break;
        }
        if (claimFlags[k] == kNotClaimed) {
            // A reached milestone worth nothing gets neither glow nor button and is not marked as
            // claimed, but its dot still lights.
            if (milestoneAmount[k] > 0) {
                eng::Sprite* glow = milestoneGlow[k];
                glow->setVisible(true);
                milestoneButton[k]->setEnabled(true);
                const eng::Vec2 big = eng::designScale(0.55f, 0.55f);
                // One beat lasts 0.52 s: 0.12 s to grow, 0.3 s to hold and 0.1 s to shrink to
                // nothing. The first beat also raises the opacity from the 0 it was built with.
                // hideContents ends the loop.
                glow->runAction(eng::repeatForever(eng::sequence(
                    eng::spawn(eng::fadeTo(0.12, 255), eng::scaleTo(0.12, big.x, big.y)),
                    eng::delay(0.3), eng::spawn(eng::fadeTo(0.1, 255), eng::scaleTo(0.1, 0, 0)))));
            }
        } else {
            milestoneGlow[k]->setVisible(false);
            claimedLabel[k]->setVisible(true);
        }
        videoDot[k + 1]->setTexture(kDotOn);
    }
    // A separate loop, because the one above stops at the first milestone not reached, while the
    // amounts are shown for all five.
    for (size_t k = 0; k < milestoneAmountLabel.size(); ++k)
        milestoneAmountLabel[k]->setString(eng::format("x%d", milestoneAmount[k]));
}

// Closes the panel first, then takes one of three ways: a notice that there is no connection, a
// notice that there is no video, or the video itself. The home's buttons stay off in all three
// until the notice is closed or step sees the end of the video.
void VideoReward::watchVideoClick() {
    home.playSound("SelectUpGrade.mp3");
    QuangCao::TapTic();
    showRewardVideo(false);
    // Both flags are cleared first, so that the notice cannot show the reason of an earlier
    // attempt beside the new one.
    home.noInternetNotice = false;
    home.noVideoNotice = false;
    if (!QuangCao::IsInternetConnect()) {
        home.noInternetNotice = true;
        home.showNotify(true);
        return;
    }
    if (!QuangCao::IsVideoRequest()) {
        home.noVideoNotice = true;
        home.showNotify(true);
        return;
    }
    // Set before the host is called, so that step already knows a video is awaited when the result
    // comes in.
    home.videoPending = true;
    QuangCao::ShowRewardVideo();
}

void VideoReward::cancelWatchClick() {
    home.playSound("Select.mp3");
    QuangCao::TapTic();
    // No notice or video follows a cancel, so the buttons that opening the panel switched off are
    // given back here.
    home.enableBt(true);
    showRewardVideo(false);
}

// The five handlers differ only in the index they pass, which counts from 0: button 1 claims
// milestone 0.
void VideoReward::videoReward1Click() {
    claim(0);
}
void VideoReward::videoReward2Click() {
    claim(1);
}
void VideoReward::videoReward3Click() {
    claim(2);
}
void VideoReward::videoReward4Click() {
    claim(3);
}
void VideoReward::videoReward5Click() {
    claim(4);
}

// Pays one milestone and records it. With a highest hero level of 20 the third tier applies, so
// milestone 1 pays 35 gems, the notice reads +35 and flag 1 becomes claimed. The caller must pass
// an index from 0 to 4; it is not checked.
void VideoReward::claim(size_t milestone) {
    QuangCao::TapTic();
    // Disabled before the payment, so a second tap while the panel shrinks cannot pay again.
    milestoneButton[milestone]->setEnabled(false);
    const int amount = milestoneAmount[milestone];
    if (kPaysGems[milestone]) {
        // Tells the notice which reward to show and tells its OK which count to pulse. The flag
        // falls when the notice closes.
        home.gemRewardNotice = true;
        home.addGems(amount);
    } else {
        home.honorRewardNotice = true;
        home.addHonors(amount);
    }
    claimFlags[milestone] = kClaimed;
    // The whole set is written back, so claimFlags must still hold what changeVideoReward read
    // when the panel opened.
    GameSettings().set(kVideoClaim, joinFlags(claimFlags));
    home.playSound("UpSkill.mp3");
    // The notice's texts are written before it opens.
    home.notice.notifyText1->setString(eng::format("+%d", amount));
    home.notice.notifyTitle->setString("Reward Videos");
    showRewardVideo(false);
    home.showNotify(true);
}

// The host's amount is taken and cleared in one step of the store, so that a callback arriving
// meanwhile is neither lost nor paid twice.
void VideoReward::step() {
    // Runs each frame and leaves at once until the host reports a finished video.
    if (!QuangCao::IsComplete()) return;
    const GameSettings settings;
    // While an honor notice is up, a further payment waits in the setting, so it gets a notice of
    // its own and does not overwrite the text on show.
    if (settings.get(kUserCoinReward) >= 1 && !home.honorRewardNotice) {
        const int amount = settings.take(kUserCoinReward);
        // The amount may have changed between the look above and the take, so it is tested again
        // before it is paid.
        if (amount < 1) return;
        home.honorRewardNotice = true;
        home.addHonors(amount);
        // Only a video that paid counts towards the milestones, and it counts once, in the same
        // pass as its payment.
        settings.add(kMissionVideo, 1);
        home.playSound("UpSkill.mp3");
        home.notice.notifyText1->setString(eng::format("+%d", amount));
        // Cleared before the notice opens, because noticeFlags hands this value to its layout.
        home.videoPending = false;
        home.notice.notifyTitle->setString("Reward Videos");
        home.showNotify(true);
        return;
    }
    // A video that paid nothing (a reward at or below 0 counts as none) gives the buttons back.
    if (settings.get(kUserCoinReward) <= 0 && home.videoPending) {
        // No notice opens on this way, so nothing else would switch the buttons back on. Clearing
        // videoPending makes it happen once and not on every frame.
        home.enableBt(true);
        home.videoPending = false;
    }
}

// The home's notices: its copy of the notice popup, opened with the home's buttons off and
// closed with them back on, and what its OK and Cancel do (a reward's OK brings the top bar's
// count up to date; the first answer while the rate prompt may still come ends that offer).
#include "QuangCao/QuangCao.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"

namespace {
// The one value of kUserVote for which the home's answers end the rate prompt's offer.
constexpr int kVoteOpen = 1;
}  // namespace

void TrangChu::createNotify() {
    notice.createHome(
        *this, *menu.noticeMenu, [this] { okMessClick(); }, [this] { cancelMessClick(); });
}

HomeNoticeFlags TrangChu::noticeFlags() const {
    return {.honorReward = honorRewardNotice,
            .gemReward = gemRewardNotice,
            .videoPending = videoPending,
            .noInternet = noInternetNotice,
            .noVideo = noVideoNotice,
            .saleBought = saleBoughtNotice};
}

void TrangChu::showNotify(bool open) {
    if (open) {
        enableBt(false);
        notice.open([this] { return noticeFlags(); });
        return;
    }
    enableBt(true);
    honorRewardNotice = false;
    gemRewardNotice = false;
    saleBoughtNotice = false;
    notice.close([this] {
        noInternetNotice = false;
        noVideoNotice = false;
    });
}

void TrangChu::showSaleBoughtNotice() {
    saleBoughtNotice = true;
    showNotify(true);
}

void TrangChu::okMessClick() {
    if (voteState == kVoteOpen && !videoPending) {
        playSound("BtClick.mp3");
        voteState = 0;
        GameSettings().set(kUserVote, 0);
    } else if (honorRewardNotice) {
        topBar.pulseHonors(honorCount);
        playSound("Collect.mp3");
    } else if (gemRewardNotice) {
        topBar.pulseGems(gemCount);
        playSound("Collect.mp3");
    } else {
        playSound("BtClick.mp3");
    }
    showNotify(false);
    QuangCao::TapTic();
}

void TrangChu::cancelMessClick() {
    playSound("Select.mp3");
    if (voteState == kVoteOpen) GameSettings().set(kUserVote, 0);
    showNotify(false);
    QuangCao::TapTic();
}

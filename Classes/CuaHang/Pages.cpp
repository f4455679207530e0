/*
 * Builds the five shop pages, fills the pack slots and routes slot taps to the detail panel, the
 * offer popup or a reward video. packNames is the shared state: createPackShop writes one key per
 * slot, checkInList searches it while it grows, and slotTapped reads it by slot number.
 */
#include <algorithm>

#include "CuaHang/CuaHang.h"
#include "CuaHang/PackRule.h"
#include "QuangCao/ScreenHost.h"

namespace {
// The pack keys whose slot opens the detail panel; every other key opens the pack offer popup.
bool opensDetail(const std::string& key) {
    return key == kDailyBonusPack || key == kRemoveAdsPack;
}
}  // namespace

void CuaHang::createPackShop() {
    pages.attach(pageView, [this](int page, int slot) { slotTapped(page, slot); });
    // Old names would count as already shown and push packs out of their slots.
    packNames.clear();
    pages.buildPackPage();
    for (int slot = 0; slot < kPackSlots; ++slot) {
        const std::string key = checkPack(slot);
        // Empty slots are stored too, so that an index into packNames stays the slot number.
        packNames.push_back(key);
        pages.dressPackSlot(slot, key);
    }
}

void CuaHang::createGemShop() {
    pages.buildGemPage();
}

void CuaHang::createHonorShop() {
    pages.buildHonorPage();
}

void CuaHang::createExpShop() {
    pages.buildExpPage();
}

void CuaHang::createItemShop() {
    pages.buildItemPage();
}

std::string CuaHang::checkPack(int slot) {
    const PackInputs inputs{showAd,       expOfferLive, itemOfferLive,
                            maxHeroLevel, superOffer,   starterFlags};
    return packForSlot(slot, inputs, [this](const std::string& key) { return checkInList(key); });
}

bool CuaHang::checkInList(const std::string& key) const {
    return std::find(packNames.begin(), packNames.end(), key) != packNames.end();
}

void CuaHang::slotTapped(int page, int slot) {
    playButtonSound(soundOn, kClickSound);
    if (page == kPackPage) {
        if (slot >= static_cast<int>(packNames.size()) || packNames[slot] == kNoPack) return;
        selectedPackName = packNames[slot];
        if (opensDetail(selectedPackName)) {
            changeDetail(slot);
            showDetail(true);
        } else {
            showSuperOffer(true);
        }
        return;
    }
    const bool videoSlot = (page == kGemPage || page == kHonorPage) && slot == kVideoSlot;
    if (!videoSlot) {
        changeDetail(slot);
        showDetail(true);
        return;
    }
    const bool gemVideo = page == kGemPage;
    // While seconds remain on that video's wait, the tap starts no video.
    if ((gemVideo ? fullGemsSecondsLeft : fullCoinsSecondsLeft) > 0) return;
    // One flag is set and the other cleared, so the pair names the single reward being watched
    // for.
    fullGemsVideo = gemVideo;
    fullCoinsVideo = !gemVideo;
    WatchVideo();
}

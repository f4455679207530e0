/*
 * Set-up step that loads the saved sound, ad, balance and offer settings into members, splitting
 * the ';'-separated starter offer into its flags.
 */
#include "CuaHang/CuaHang.h"

#include "common/GameSettings.h"
#include "common/TimeStamps.h"

bool CuaHang::init() {
    // A failed base set-up returns before any setting is read, so the members keep their header
    // defaults.
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    showAd = settings.get(kUserShowAd);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    rewardDays = settings.get(kUserReward);
    shopKey = settings.get(kUserShop);
    superOffer = settings.get(kUserSuperOffer);
    oneOffer = settings.get(kUserOneOffer);
    starterFlags = split(settings.get(kUserStarterOffer), ';');
    return true;
}

// The fonts and sounds every part of the shop draws and plays with.
#pragma once

namespace shop_look {
// Gives the shop's parts one shared set of resource names for fonts, sounds and currency icons, so
// that a file renamed here is renamed for each user of the constant.
inline constexpr const char* kYellow = "fonts/UYellowFont.fnt";
inline constexpr const char* kGreen = "fonts/UGreenFont.fnt";
inline constexpr const char* kRed = "fonts/URedFont.fnt";
inline constexpr const char* kCombo = "fonts/UComboFont.fnt";
inline constexpr const char* kPink = "fonts/UPinkFont.fnt";
inline constexpr const char* kBlue = "fonts/UBlueFont.fnt";
inline constexpr const char* kWhite = "fonts/UWhiteFont.fnt";

inline constexpr const char* kWarningSound = "Warning.mp3";
inline constexpr const char* kPaidSound = "PaidCoin.mp3";
inline constexpr const char* kCollectSound = "Collect.mp3";
inline constexpr const char* kRewardSound = "UpSkill.mp3";
inline constexpr const char* kOpenBoxSound = "MixItem.mp3";

// Used both by currencyIcon and by the reward notices, which keeps a currency's picture the same
// in both.
inline constexpr const char* kGemIcon = "icon_gem.png";
inline constexpr const char* kHonorIcon = "icon_honor.png";
}  // namespace shop_look

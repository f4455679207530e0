// The bitmap fonts of the hero-development screen, by colour.
#pragma once

inline constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
inline constexpr const char* kGreenFont = "fonts/UGreenFont.fnt";
inline constexpr const char* kRedFont = "fonts/URedFont.fnt";
inline constexpr const char* kBlueFont = "fonts/UBlueFont.fnt";
inline constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
inline constexpr const char* kComboFont = "fonts/UComboFont.fnt";

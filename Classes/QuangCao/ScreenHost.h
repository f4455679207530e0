// What a screen asks of the host besides its own videos: the advertisements it prepares when it
// is entered, and a button's sound followed by the haptic tick. The selection screens, hero
// development and the inventory use it.
#pragma once

inline constexpr const char* kClickSound = "BtClick.mp3";
inline constexpr const char* kSelectSound = "Select.mp3";

// Only while kUserShowAd is true and the main tutorial is over: loads the full-screen
// advertisement, the reward video and the bottom banner where the host has none yet, then shows
// the banner once it is loaded and not showing.
void prepareScreenAds();
// The same as hero development and the inventory ask for it: the full-screen advertisement and
// the reward video where the host has none, then the bottom banner loaded and shown every time.
void prepareDevelopmentAds();
// The effect once, only while the screen's sound is on.
void playButtonSound(bool soundOn, const char* sound);
// The sound, then the haptic tick: what a tapped button does first.
void buttonFeedback(bool soundOn, const char* sound);

// The battle HUD's shared layout values: the depths the HUD's nodes take on the layer and the
// bitmap fonts of its labels. Every part that lays out HUD nodes takes them from here.
#pragma once

// Every HUD node, the pause menu and the button menu; the pad's knob and the "1P" tag just under.
constexpr int kHudZ = 9999;
constexpr int kUnderHudZ = 9998;

constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kComboFont = "fonts/UComboFont.fnt";
constexpr const char* kPinkFont = "fonts/UPinkFont.fnt";
// Every font above: the labels switch among them while the fight goes on.
constexpr const char* kHudFonts[] = {kRedFont, kYellowFont, kComboFont, kPinkFont};

// The game's screens by name, and the one way a screen opens another: openScreen(Screen::Home)
// builds the home with its own factory and hands it to the scene manager. A screen includes this
// header, never another screen's; the table of factories is registered once at the top
// (ScreenRegistry), by the application, the tests and the benchmarks alike.
#pragma once

#include <span>

#include "engine/scene/Scene.h"

enum class Screen {
    Start,            // VaoGame: the start-up and the first launch
    Home,             // TrangChu
    HeroSelection,    // ChonNhanVat
    StoryChapters,    // CotTruyen
    FreeChapters,     // DauThuong
    BossSelection,    // DauTrum
    ArenaSelection,   // DauTruong
    Loading,          // ChuyenTrang, which takes its flag
    Battle,           // KieuChoi
    Results,          // KetThuc
    HeroDevelopment,  // NhanVatLoad
    Inventory,        // HomDo
    Shop,             // CuaHang
    TeamMaps,         // DauDoiLoad
    TeamBattle,       // DauDoi
};

// A row of the table of screens: the screen's class name (the scripts' open), the screen and its
// own factory.
struct ScreenFactory {
    const char* name;
    Screen screen;
    // The factory without argument; null for the loading scene.
    eng::Scene* (*create)();
    // The loading scene's factory with its flag: true when a battle has just ended.
    eng::Scene* (*createWithFlag)(bool flag);
};

// The table openScreen builds from from now on; it must outlive every call.
void setScreenFactories(std::span<const ScreenFactory> table);

// Builds the screen with its factory and hands it to the scene manager's replace, which swaps it
// in at the next frame: no transition, never stacked. Gives the new scene, or null when its build
// failed (the running scene then stays) or the table has no such factory (which is reported).
eng::Scene* openScreen(Screen screen);
// The same for the loading scene, with its flag: true when a battle has just ended.
eng::Scene* openScreen(Screen screen, bool battleEnded);

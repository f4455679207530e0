/*
 * Holds the one constant table that ties a screen's class name and its Screen value to the
 * function that builds it. The same array is read in two ways: screenFactories returns a view of
 * it, and registerScreens hands it to setScreenFactories. A new screen needs its header and a row
 * here.
 */
#include "ScreenRegistry/ScreenRegistry.h"

#include "ChonNhanVat/ChonNhanVat.h"
#include "ChuyenTrang/ChuyenTrang.h"
#include "CotTruyen/CotTruyen.h"
#include "CuaHang/CuaHang.h"
#include "DauDoi/DauDoi.h"
#include "DauDoiLoad/DauDoiLoad.h"
#include "DauThuong/DauThuong.h"
#include "DauTrum/DauTrum.h"
#include "DauTruong/DauTruong.h"
#include "HomDo/HomDo.h"
#include "KetThuc/KetThuc.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "TrangChu/TrangChu.h"
#include "VaoGame/VaoGame.h"

namespace {

// Gives the createScene functions one common signature, so that their addresses fit the same table
// column.
template <class Class>
eng::Scene* create() {
    return Class::createScene();
}

// A row fills one of the two factory columns and leaves the other null. ChuyenTrang's createScene
// takes a flag, so it uses the last column; readers must test for null before calling.
constexpr ScreenFactory kScreens[] = {
    {"VaoGame", Screen::Start, create<VaoGame>, nullptr},
    {"TrangChu", Screen::Home, create<TrangChu>, nullptr},
    {"ChonNhanVat", Screen::HeroSelection, create<ChonNhanVat>, nullptr},
    {"CotTruyen", Screen::StoryChapters, create<CotTruyen>, nullptr},
    {"DauThuong", Screen::FreeChapters, create<DauThuong>, nullptr},
    {"DauTrum", Screen::BossSelection, create<DauTrum>, nullptr},
    {"DauTruong", Screen::ArenaSelection, create<DauTruong>, nullptr},
    {"ChuyenTrang", Screen::Loading, nullptr,
     [](bool flag) -> eng::Scene* { return ChuyenTrang::createScene(flag); }},
    {"KieuChoi", Screen::Battle, create<KieuChoi>, nullptr},
    {"KetThuc", Screen::Results, create<KetThuc>, nullptr},
    {"NhanVatLoad", Screen::HeroDevelopment, create<NhanVatLoad>, nullptr},
    {"HomDo", Screen::Inventory, create<HomDo>, nullptr},
    {"CuaHang", Screen::Shop, create<CuaHang>, nullptr},
    {"DauDoiLoad", Screen::TeamMaps, create<DauDoiLoad>, nullptr},
    {"DauDoi", Screen::TeamBattle, create<DauDoi>, nullptr},
};

}  // namespace

// The view stays valid for the whole run, because the array it points to is a constant at
// namespace scope.
std::span<const ScreenFactory> screenFactories() {
    return kScreens;
}

void registerScreens() {
    setScreenFactories(kScreens);
}

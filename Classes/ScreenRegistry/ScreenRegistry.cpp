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

template <class Screen>
eng::Scene* create() {
    return Screen::createScene();
}

constexpr ScreenFactory kScreens[] = {
    {"VaoGame", create<VaoGame>, nullptr},
    {"TrangChu", create<TrangChu>, nullptr},
    {"ChonNhanVat", create<ChonNhanVat>, nullptr},
    {"CotTruyen", create<CotTruyen>, nullptr},
    {"DauThuong", create<DauThuong>, nullptr},
    {"DauTrum", create<DauTrum>, nullptr},
    {"DauTruong", create<DauTruong>, nullptr},
    {"ChuyenTrang", nullptr,
     [](bool flag) -> eng::Scene* { return ChuyenTrang::createScene(flag); }},
    {"KieuChoi", create<KieuChoi>, nullptr},
    {"KetThuc", create<KetThuc>, nullptr},
    {"NhanVatLoad", create<NhanVatLoad>, nullptr},
    {"HomDo", create<HomDo>, nullptr},
    {"CuaHang", create<CuaHang>, nullptr},
    {"DauDoiLoad", create<DauDoiLoad>, nullptr},
    {"DauDoi", create<DauDoi>, nullptr},
};

}  // namespace

std::span<const ScreenFactory> screenFactories() {
    return kScreens;
}

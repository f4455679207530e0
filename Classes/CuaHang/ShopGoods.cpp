/*
 * Holds the shop's price lists as constant tables and answers small lookups on them. Four tables
 * have one row per shop slot, so a row's position is its identity and reordering rows changes what
 * a slot sells. Real-money packs are instead found by their key text through packPrice, and a
 * currency is turned into its icon and font from the shared look constants.
 */
#include "CuaHang/ShopGoods.h"

#include "CuaHang/ShopLook.h"

namespace {
struct PackPrice {
    const char* key;
    float price;
};
// The price comes from the second field and is not read out of the key, so a new price means
// editing the number even where the key names one.
constexpr PackPrice kPackPrices[] = {
    {"Daily Bonus", 4.99f},    {"Remove Ads", 3.99f},     {"Exp 0.99", 0.99f},
    {"Exp 1.99", 1.99f},       {"Exp 2.99", 2.99f},       {"Item 0.99", 0.99f},
    {"Item 1.99", 1.99f},      {"Item 2.99", 2.99f},      {"SaleOff 1.99", 1.99f},
    {"SaleOff 3.99", 3.99f},   {"SaleOff 5.99", 5.99f},   {"SaleOff 7.99", 7.99f},
    {"SaleOff 14.99", 14.99f}, {"SaleOff 24.99", 24.99f}, {"SaleOff 39.99", 39.99f},
    {"Begin 0.99", 0.99f},     {"Begin 4.99", 4.99f},     {"Begin 9.99", 9.99f},
};
}  // namespace

const std::array<GemPack, kGoodsSlots> kGemPacks = {{
    {"img_shopGem1.png", 100, 50, 0, 0.99f},
    {"img_shopGem2.png", 240, 120, 0.49f, 1.99f},
    {"img_shopGem3.png", 600, 300, 0.99f, 4.99f},
    {"img_shopGem4.png", 1200, 600, 1.99f, 9.99f},
    {"img_shopGem5.png", 2400, 1200, 4.99f, 19.99f},
    {"img_shopGem6.png", 5000, 2500, 9.99f, 49.99f},
}};

// The first pack brings 500 + 250 = 750 honors for 50 gems.
const std::array<HonorPack, kGoodsSlots> kHonorPacks = {{
    {"img_shopHonor1.png", 500, 250, 50},
    {"img_shopHonor2.png", 1200, 600, 100},
    {"img_shopHonor3.png", 3000, 1500, 250},
    {"img_shopHonor4.png", 6000, 3000, 500},
    {"img_shopHonor5.png", 12000, 6000, 1000},
    {"img_shopHonor6.png", 24000, 12000, 2000},
}};

// The short text is not derived from the number: "4K" and 4000 have to be changed together.
const std::array<ExpGood, kGoodsSlots> kExpGoods = {{
    {"beanAlone.png", "220", 220, 3},
    {"beanPack.png", "900", 900, 10},
    {"beanJars.png", "4K", 4000, 40},
    {"divWalter.png", "15K", 15000, 120},
    {"scaleBottle.png", "50K", 50000, 450},
    {"energyBottle.png", "150K", 150000, 1350},
}};

// A price means nothing without its currency: the fourth box costs 300 gems, the first 500 honors.
const std::array<ItemBox, kGoodsSlots> kItemBoxes = {{
    {"RandomItem1Sao.png", "Lv1-Lv2", 500, Currency::Honors},
    {"RandomItem2Sao.png", "Lv2-Lv3", 1000, Currency::Honors},
    {"RandomItem3Sao.png", "Lv3-Lv4", 2000, Currency::Honors},
    {"RandomItem4Sao.png", "Lv4-Lv5", 300, Currency::Gems},
    {"RandomItem5Sao.png", "Lv5-Uni", 500, Currency::Gems},
    {"RandomItem.png", "Lv1-Lv5", 2500, Currency::Honors},
}};

const char* currencyIcon(Currency currency) {
    return currency == Currency::Gems ? shop_look::kGemIcon : shop_look::kHonorIcon;
}

const char* currencyFont(Currency currency) {
    return currency == Currency::Gems ? shop_look::kGreen : shop_look::kYellow;
}

float packPrice(const std::string& key) {
    // The match is exact, including case and spaces; an unknown key falls through to 0.
    for (const PackPrice& p : kPackPrices)
        if (key == p.key) return p.price;
    return 0;
}

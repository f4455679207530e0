// What the shop sells, slot by slot: the gem packs and the honor packs, the experience items
// and the random item boxes. The pages show these values, the detail panel names them and the
// buy step pays and credits exactly them; pages and panels keep only their own placements.
#pragma once

#include <array>
#include <string>

inline constexpr int kGoodsSlots = 6;

// Page 1: gems for real money.
struct GemPack {
    const char* picture;
    int amount;
    int bonus;
    // The extra value shown under the amount; none on the first pack.
    float extra;
    float price;
};
extern const std::array<GemPack, kGoodsSlots> kGemPacks;

// Page 2: honors for gems. A purchase adds honors + bonus.
struct HonorPack {
    const char* picture;
    int honors;
    int bonus;
    int gemPrice;
};
extern const std::array<HonorPack, kGoodsSlots> kHonorPacks;

// Page 3: one experience item for gems; slot k is row k of DataExp.
struct ExpGood {
    const char* picture;
    // The short text of the experience the page shows ("4K").
    const char* amountText;
    int experience;
    int gemPrice;
};
extern const std::array<ExpGood, kGoodsSlots> kExpGoods;

// Page 4: a random item box, opened after it is paid.
enum class Currency { Gems, Honors };
struct ItemBox {
    const char* picture;
    // The box's level range, as the detail panel names it.
    const char* name;
    int price;
    Currency currency;
};
extern const std::array<ItemBox, kGoodsSlots> kItemBoxes;

// The real-money price of a pack key of the pack page and its popups; 0 for "None Item".
float packPrice(const std::string& key);

// The picture and font of a currency.
const char* currencyIcon(Currency currency);
const char* currencyFont(Currency currency);

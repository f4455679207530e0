// The shop's five pages, appended to its page view in order: packs, gem packs, honors for gems,
// experience items and random item boxes. Each page is a grid of slots whose button reports its
// page and slot on a released touch; the shop dresses the pack slots by its pack rule, and the
// two free-video labels show the cooldowns the shop counts down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

enum ShopPage { kPackPage, kGemPage, kHonorPage, kExpPage, kItemPage, kShopPages };

// The free-video slot of the gem and honor pages.
inline constexpr int kVideoSlot = 6;

class ShopPages {
  public:
    using SlotTap = std::function<void(int page, int slot)>;

    // The view the pages go into and what a slot's button reports to.
    void attach(eng::PageView* view, SlotTap onTap);

    // Each builds its page and appends it to the view; the pack page's slots stand undressed.
    void buildPackPage();
    void buildGemPage();
    void buildHonorPage();
    void buildExpPage();
    void buildItemPage();

    // Dresses pack slot `slot` for its pack key; "None Item" hides the whole slot.
    void dressPackSlot(int slot, const std::string& key);

    eng::Layout* packPage = nullptr;
    eng::Layout* gemPage = nullptr;
    eng::Layout* honorPage = nullptr;
    eng::Layout* expPage = nullptr;
    eng::Layout* itemPage = nullptr;

    std::vector<eng::Button*> packButtons;
    std::vector<eng::Sprite*> packFrames;
    std::vector<eng::Label*> packTitles;
    std::vector<eng::Sprite*> packPictures;
    std::vector<eng::Label*> packSubtitles;
    std::vector<eng::Label*> packPrices;
    std::vector<eng::Sprite*> packSoldOutMarks;

    std::vector<eng::Button*> gemButtons;
    std::vector<eng::Sprite*> gemPictures;
    std::vector<eng::Label*> gemPrices;
    std::vector<eng::Label*> gemAmounts;
    std::vector<eng::Label*> gemBonuses;
    std::vector<eng::Label*> gemExtras;
    std::vector<eng::Sprite*> gemSaleBacks;
    std::vector<eng::Sprite*> gemSaleTags;
    eng::Label* freeGemsLabel = nullptr;

    std::vector<eng::Button*> honorButtons;
    std::vector<eng::Sprite*> honorPictures;
    std::vector<eng::Label*> honorPrices;
    std::vector<eng::Label*> honorAmounts;
    std::vector<eng::Label*> honorBonuses;
    std::vector<eng::Sprite*> honorGemIcons;
    std::vector<eng::Sprite*> honorVideoIcons;
    eng::Label* freeStarsLabel = nullptr;

    std::vector<eng::Button*> expButtons;
    std::vector<eng::Sprite*> expPictures;
    std::vector<eng::Label*> expPrices;
    std::vector<eng::Label*> expAmounts;
    std::vector<eng::Sprite*> expGemIcons;

    std::vector<eng::Button*> itemButtons;
    std::vector<eng::Sprite*> itemPictures;
    std::vector<eng::Label*> itemPrices;
    std::vector<eng::Sprite*> itemIcons;

  private:
    eng::Layout* newPage(const char* name);
    void appendPage(eng::Layout* page, int index, const std::vector<eng::Button*>& buttons);
    void buildPackSlot(int slot);
    void buildGemSlot(int slot);
    void buildGemVideoSlot();
    void buildHonorSlot(int slot);
    void buildHonorVideoSlot();
    void buildExpSlot(int slot);
    void buildItemSlot(int slot);

    eng::PageView* view_ = nullptr;
    SlotTap onTap_;
};

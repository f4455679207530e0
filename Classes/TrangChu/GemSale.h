// The daily gem sale of the home screen: once a day, a pack of three gold items or thirty
// experience items for gems at half price, stepped up with the level of the last chosen hero.
// The home builds its panel hidden; checkSale says whether the sale is on and showSalesOffer
// opens it. Nothing in the home opens it by itself.
#pragma once

#include <vector>

#include "common/GameSettings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class TrangChu;

class GemSale {
  public:
    explicit GemSale(TrangChu& home) : home(home) {}

    void createSale();
    // Whether the sale is on now; readies the first page and the tier's hero level.
    bool checkSale();
    void showSalesOffer(bool open);
    // Fills the open panel for the tier and the page shown.
    void changeDataSale();
    void nextOfferClick();
    void backOfferClick();
    // Buys the pack of the page shown.
    void okSpecClick();
    void cancelSpecClick();

    eng::Sprite* offerBackdrop = nullptr;
    eng::MenuItemImage* offerOkButton = nullptr;
    eng::MenuItemImage* offerCancelButton = nullptr;
    bool saleOn = false;
    // 0 the items page, else the experience page.
    int salePage = 0;
    int salePrice = 0;
    eng::Sprite* saleBadge = nullptr;
    eng::Sprite* saleGemIcon = nullptr;
    eng::Sprite* saleBadgeBack = nullptr;
    eng::MenuItemImage* offerNextButton = nullptr;
    eng::MenuItemImage* offerBackButton = nullptr;
    std::vector<eng::Sprite*> salePicture;
    eng::Label* saleTitle = nullptr;
    eng::Label* salePriceLabel = nullptr;
    std::vector<eng::Label*> salePlus;
    eng::Label* saleOldPriceLabel = nullptr;
    eng::Label* saleStrikeLabel = nullptr;
    std::vector<eng::Label*> saleCountLabel;
    std::vector<eng::Label*> saleNote;

    // The home's popup container, which holds the panel's buttons.
    eng::Menu* popupMenu = nullptr;

    // A step of the sale by hero level.
    struct Tier;

  private:
    const Tier& tier() const;
    void showContents(bool shown);
    void showArrows();
    // Writes the page's pack into the database with the settings its purchase writes; false when
    // nothing of it could be written.
    bool grantPack(const SettingWrites& paid);

    TrangChu& home;
};

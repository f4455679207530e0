// The shop's popup for one time-limited pack sold for real money (the starter packs, the
// chapter sales and the one-day experience and item offers): title, price, four goods with
// their amounts, grade marks on the boxes, two stamped labels and, for the one-day offers, a
// countdown. One set of nodes serves every pack; each opening fills it from the pack's key.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class PackOfferPopup {
  public:
    using Handler = std::function<void()>;

    // Builds the nodes into the scene (OK and Cancel into `menu`), hidden, the buttons disabled.
    void create(eng::Node* scene, eng::Menu* menu, Handler onOk, Handler onCancel);
    // Grows the panel open and fills it with the pack of `key`.
    void open(const std::string& key);
    // Clears the contents and shrinks the panel; `whenClosed` runs once it is gone.
    void close(const Handler& whenClosed);
    // Applies the contents of `key`: pictures, amounts, title, price and grade marks.
    void changeSuperOffer(const std::string& key);

    // The six one-day offers show the countdown.
    static bool isOneDayOffer(const std::string& key);

    eng::Sprite* offerPanel = nullptr;
    eng::Sprite* offerPicture1 = nullptr;
    eng::Sprite* offerPicture2 = nullptr;
    eng::Sprite* offerPicture3 = nullptr;
    eng::Sprite* offerPicture4 = nullptr;
    eng::Label* offerTitleLabel = nullptr;
    eng::Label* offerPriceLabel = nullptr;
    eng::Label* offerCount1 = nullptr;
    eng::Label* offerCount2 = nullptr;
    eng::Label* offerCount3 = nullptr;
    eng::Label* offerCount4 = nullptr;
    eng::Label* offerLimitLabel = nullptr;
    eng::Label* offerOnceLabel = nullptr;
    eng::Label* offerSalesStamp = nullptr;
    eng::Label* offerPercentStamp = nullptr;
    eng::Label* offerGradeLabel1 = nullptr;
    eng::Label* offerGradeLabel2 = nullptr;
    eng::Label* offerGradeLabel3 = nullptr;
    eng::Label* offerCountdownLabel = nullptr;
    eng::MenuItemImage* offerOkButton = nullptr;
    eng::MenuItemImage* offerCancelButton = nullptr;
    // From the moment the popup starts opening until its closing starts.
    bool offerPopupOpen = false;

    eng::Node* scene = nullptr;
    eng::Menu* popupMenu = nullptr;

    void okSuperClick();
    void cancelSuperClick();

  private:
    void showContents(const std::string& key);
    void hideContents();

    Handler onOk_;
    Handler onCancel_;
};

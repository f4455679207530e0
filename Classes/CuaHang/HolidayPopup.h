// The shop's popup for its one holiday pack sold for real money: fixed pictures, amounts, price
// and texts, OK and Cancel. Built and opened only when the shop is opened on the holiday offer.
#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class HolidayPopup {
  public:
    using Handler = std::function<void()>;

    // Builds the nodes into the scene (OK and Cancel into `menu`), hidden, the buttons disabled.
    void create(eng::Node* scene, eng::Menu* menu, Handler onOk, Handler onCancel);
    // Grows the panel open, then shows its contents.
    void open();
    // Hides the contents and shrinks the panel; `whenClosed` runs once it is gone.
    void close(const Handler& whenClosed);

    eng::Sprite* holidayPanel = nullptr;
    eng::Sprite* holidayBadgeBack = nullptr;
    eng::Sprite* holidayBadge = nullptr;
    eng::Sprite* holidayGemsPicture = nullptr;
    eng::Sprite* holidayExpPicture = nullptr;
    eng::Sprite* holidayHonorsPicture = nullptr;
    eng::Label* holidayTitleLabel = nullptr;
    eng::Label* holidayPriceLabel = nullptr;
    eng::Label* holidayExpLabel = nullptr;
    eng::Label* holidayHonorsLabel = nullptr;
    eng::Label* holidayGemsLabel = nullptr;
    eng::Label* holidayLimitLabel = nullptr;
    eng::Label* holidayOnceLabel = nullptr;
    eng::MenuItemImage* holidayOkButton = nullptr;
    eng::MenuItemImage* holidayCancelButton = nullptr;

    eng::Node* scene = nullptr;
    eng::Menu* popupMenu = nullptr;

    void okSpecClick();
    void cancelSpecClick();

  private:
    void showContents(bool shown);

    Handler onOk_;
    Handler onCancel_;
};

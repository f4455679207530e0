// The random item box panel and the item detail panel of the shop: the paid box waits to be
// tapped, flips through item pictures to the new item, and the detail panel then shows the item
// with the stat rows it grants. The shop draws and stores the item; these panels show it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class BoxPanels {
  public:
    using Handler = std::function<void()>;

    // Builds both panels into the scene (the box's button into `menu`), all hidden; the item
    // detail closes through the detail panel's close button.
    void create(eng::Node* scene, eng::Menu* menu, eng::MenuItemImage* closeButton,
                Handler onBoxTap);

    // The box panel: the bought box's picture, then growing open and pulsing until tapped.
    void setBoxPicture(const std::string& picture);
    void openBox();
    void closeBox(const Handler& whenClosed);
    // Stops the box from taking a second tap and its glow.
    void settleBox();
    // The flip through the fixed pictures to the item's and the box's swelling steps, then
    // `whenFlipped`, a pause, and `afterPause`.
    void flipTo(const std::string& itemPicture, const Handler& whenFlipped,
                const Handler& afterPause);

    // The item detail panel: its picture and texts from `item`, then growing open with the
    // item's stat rows.
    void fillItem(const DataItem& item);
    void openItem(const DataItem& item);
    void closeItem(const Handler& whenClosed);
    // Shows the stat rows whose flags are set; sets each row's design y.
    void setItemText(bool atk, bool def, bool hp, bool ki, bool crit);
    void setPostionText(float atk, float def, float hp, float ki, float crit);

    eng::Sprite* itemDetailBackdrop = nullptr;
    eng::Sprite* itemDetailFrame = nullptr;
    eng::Sprite* itemDetailStatsPanel = nullptr;
    eng::Sprite* itemDetailPicture = nullptr;
    eng::Label* itemDetailNameLabel = nullptr;
    eng::Label* itemDetailLevelLabel = nullptr;
    // The rows ATK, DEF, HP, KI and CRIT: a name and a value each.
    std::vector<eng::Label*> itemStatNames;
    std::vector<eng::Label*> itemStatValues;
    eng::MenuItemImage* randomBoxButton = nullptr;
    eng::Sprite* randomBoxSprite = nullptr;
    eng::Sprite* randomBoxGlow = nullptr;
    eng::Label* randomBoxHintLabel = nullptr;
    eng::Label* randomBoxTitleLabel = nullptr;

    eng::Node* scene = nullptr;
    eng::Menu* popupMenu = nullptr;

    void randomItemClick();

  private:
    void showItemContents(bool shown);
    void chooseStatRows(const DataItem& item);

    eng::MenuItemImage* closeButton_ = nullptr;
    Handler onBoxTap_;
};

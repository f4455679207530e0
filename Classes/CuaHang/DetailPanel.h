// The shop's detail panel: a large picture of the goods, three rows of caption, value and
// currency icon, a pulsing buy button and a close button. The shop fills it from its price
// tables, opens it over the pages and closes it; the panel reports its two buttons.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

// What one row of the panel shows. A row without an icon shows its icon at opacity 0.
struct DetailRow {
    // Rows 1 and 2 name themselves; the third row's caption stays "Price".
    const char* caption = nullptr;
    std::string value;
    const char* font = nullptr;
    const char* icon = nullptr;
    float iconX = 0;
};

struct DetailContent {
    const char* picture;
    std::array<DetailRow, 3> rows;
    bool saleBadge = false;
    // The value labels' design x: the packs' values stand further right.
    float valueX = -20;
};

class DetailPanel {
  public:
    using Handler = std::function<void()>;

    // Builds the nodes into the scene (the two buttons into `menu`), all hidden.
    void create(eng::Node* scene, eng::Menu* menu, Handler onBuy, Handler onClose);
    // Every icon seen again, the badge gone, the values back at their x.
    void resetRows();
    void show(const DetailContent& content);
    // Grows the panel open; `whenOpen` runs as its contents appear.
    void open(const Handler& whenOpen);
    // Hides the contents and shrinks the panel; `whenClosed` runs once it is gone.
    void close(const Handler& whenClosed);

    eng::Sprite* detailBackdrop = nullptr;
    eng::Sprite* detailFrame = nullptr;
    eng::Sprite* detailInfoPanel = nullptr;
    eng::Sprite* detailPicture = nullptr;
    eng::Sprite* detailBadgeBack = nullptr;
    eng::Sprite* detailBadge = nullptr;
    eng::Label* detailCaption1 = nullptr;
    eng::Label* detailValue1 = nullptr;
    eng::Sprite* detailIcon1 = nullptr;
    eng::Label* detailCaption2 = nullptr;
    eng::Label* detailValue2 = nullptr;
    eng::Sprite* detailIcon2 = nullptr;
    eng::Label* detailCaption3 = nullptr;
    eng::Label* detailValue3 = nullptr;
    eng::Sprite* detailIcon3 = nullptr;
    eng::Label* detailBuyLabel = nullptr;
    eng::MenuItemImage* detailBuyButton = nullptr;
    eng::MenuItemImage* detailCloseButton = nullptr;
    eng::Sprite* detailBuyGlow = nullptr;

    eng::Node* scene = nullptr;
    eng::Menu* detailMenu = nullptr;

    void buyClick();
    void closeClick();

  private:
    void showContents(bool shown);

    Handler onBuy_;
    Handler onClose_;
};

// Menus of image items, the buttons of most screens. A menu is a full-screen container at (0, 0)
// whose items are placed in its space without conversion; it claims a touch only when the touch
// hits one of its items (the topmost drawn first), else the touch passes beneath.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/ui/StatePictures.h"

namespace eng {

// A button of three pictures: normal, selected (while pressed) and disabled. Its hit area is the
// normal picture's box; the callback fires on a release inside after a press inside.
class MenuItemImage : public Node {
  public:
    using Callback = std::function<void()>;
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback = {});

    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback callback);
    const char* typeName() const override { return "MenuItemImage"; }

    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    const std::string& normalImage() const { return pictures_.file(StatePictures::Normal); }
    const std::string& selectedImage() const { return pictures_.file(StatePictures::Selected); }
    const std::string& disabledImage() const { return pictures_.file(StatePictures::Disabled); }
    // The picture shown now.
    const std::string& pictureName() const { return pictures_.shownFile(); }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void selected();
    void unselected();
    // Fires the callback as a release inside would.
    void activate();

    // Shown and enabled, under shown ancestors, and the point on its normal picture.
    bool takesTouchAt(Vec2 world) const;

    void setOpacity(int opacity) override;

  private:
    void refreshPicture();

    StatePictures pictures_{*this, {"normalImage", "selectedImage", "disabledImage"}, {0, 0}};
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node {
  public:
    // Items in drawing order; null entries (a trailing nullptr) are skipped.
    template <class... Items>
    static Menu* create(Items... items) {
        return createWithArray(std::vector<MenuItemImage*>{items...});
    }
    static Menu* createWithArray(const std::vector<MenuItemImage*>& items) {
        return eng::create<Menu>(items);
    }

    bool init() override { return init({}); }
    bool init(const std::vector<MenuItemImage*>& items);
    const char* typeName() const override { return "Menu"; }

    // The item a touch here would press: the last drawn that takes it.
    MenuItemImage* itemForTouch(Vec2 world) const;

  protected:
    void onEnter() override;

  private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();

    Ref<TouchListener> listener_;
    Ref<MenuItemImage> pressed_;
};

}  // namespace eng

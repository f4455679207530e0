#include "engine/ui/Menu.h"

#include "engine/runtime/Director.h"

namespace eng {

bool Menu::init(const std::vector<MenuItemImage*>& items) {
    // Full screen at the origin whatever the anchor, so items sit in screen space.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->visibleSize());
    for (MenuItemImage* item : items)
        if (item) addChild(item);

    listener_ = TouchListener::create();
    listener_->onBegan = [this](const Touch& t) { return touchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { touchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { touchEnded(t); };
    listener_->onCancelled = [this](const Touch&) { touchCancelled(); };
    return true;
}

void Menu::onEnter() {
    // The listener goes at clean-up; a menu added again gets it back.
    if (!listener_->owner()) addTouchListener(listener_);
    Node::onEnter();
}

MenuItemImage* Menu::itemForTouch(Vec2 world) const {
    const auto& children = getChildren();
    for (size_t i = children.size(); i > 0; --i) {
        auto* item = dynamic_cast<MenuItemImage*>(children[i - 1]);
        if (item && item->takesTouchAt(world)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    MenuItemImage* item = itemForTouch(touch.location);
    if (!item) return false;
    pressed_.reset(item);
    item->selected();
    return true;
}

// Only the pressed item follows the finger: off it unselects, back on it selects again.
void Menu::touchMoved(const Touch& touch) {
    if (!pressed_) return;
    const bool inside = pressed_->takesTouchAt(touch.location);
    if (inside != pressed_->isSelected()) inside ? pressed_->selected() : pressed_->unselected();
}

void Menu::touchEnded(const Touch& touch) {
    Ref<MenuItemImage> item = std::move(pressed_);
    if (!item) return;
    item->unselected();
    if (item->getParent() == this && item->takesTouchAt(touch.location)) item->activate();
}

void Menu::touchCancelled() {
    Ref<MenuItemImage> item = std::move(pressed_);
    if (item) item->unselected();
}

}  // namespace eng

/*
 * Shows one of three pictures for a menu item according to two flags, enabled and selected, and
 * runs a callback when the item is activated. Each change of a flag ends in refreshPicture, which
 * turns the pair into the state to show. Hit testing and activation look at the enabled flag
 * themselves, so a disabled item neither takes a touch nor runs its callback.
 */
#include "engine/ui/HitTest.h"
#include "engine/ui/Menu.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    return eng::create<MenuItemImage>(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return eng::create<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected,
                         const std::string& disabled, Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    pictures_.set(StatePictures::Normal, normal);
    pictures_.set(StatePictures::Selected, selected);
    pictures_.set(StatePictures::Disabled, disabled);
    callback_ = std::move(callback);
    return true;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    pictures_.set(StatePictures::Normal, file);
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    pictures_.set(StatePictures::Selected, file);
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    pictures_.set(StatePictures::Disabled, file);
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Without this, an item disabled while pressed would come back with its selected picture when
    // enabled again.
    if (!enabled) selected_ = false;
    refreshPicture();
}

void MenuItemImage::selected() {
    selected_ = true;
    refreshPicture();
}

void MenuItemImage::unselected() {
    selected_ = false;
    refreshPicture();
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_();
}

bool MenuItemImage::takesTouchAt(Vec2 world) const {
    return enabled_ && isVisibleInTree() && containsWorldPoint(*this, world);
}

void MenuItemImage::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // Reads the value back from the node, so the pictures follow what it reports rather than the
    // raw argument.
    pictures_.setOpacity(getOpacity());
}

void MenuItemImage::refreshPicture() {
    // Disabled wins over selected: calling selected() on a disabled item sets the flag but leaves
    // the picture as it is.
    pictures_.show(!enabled_   ? StatePictures::Disabled
                   : selected_ ? StatePictures::Selected
                               : StatePictures::Normal);
}

}  // namespace eng

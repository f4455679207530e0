/*
 * Keeps up to three pictures in one StatePictures and shows the one that fits the widget's state.
 * The header's enabled and highlight hooks both lead to refreshPicture, which chooses afresh from
 * the current flags.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled) {
    // The widget has to be set up before any picture is loaded, and a failure there stops the
    // rest.
    if (!init()) return false;
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
    pictures_.set(StatePictures::Normal, file);
}

void Button::loadTexturePressed(const std::string& file) {
    pictures_.set(StatePictures::Selected, file);
}

void Button::loadTextureDisabled(const std::string& file) {
    pictures_.set(StatePictures::Disabled, file);
}

void Button::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // Hands on the opacity the node reports after the base call, not the raw argument, so node and
    // pictures agree.
    pictures_.setOpacity(getOpacity());
}

void Button::refreshPicture() {
    // Disabled is tested first, so it wins over a highlight that is still on.
    pictures_.show(!isEnabled()      ? StatePictures::Disabled
                   : isHighlighted() ? StatePictures::Selected
                                     : StatePictures::Normal);
}

}  // namespace eng

// The widget button of the selection, development, inventory, shop and team screens: normal,
// pressed and optional disabled pictures, touch events began, moved, ended (released on it) and
// cancelled (released off it, or taken over by a scroll). Its hit area is the normal picture.
#pragma once

#include <string>

#include "engine/ui/StatePictures.h"
#include "engine/ui/Widget.h"

namespace eng {

class Button : public Widget {
  public:
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "") {
        return eng::create<Button>(normal, pressed, disabled);
    }

    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const char* typeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = "");
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);
    const std::string& normalTexture() const { return pictures_.file(StatePictures::Normal); }
    const std::string& pressedTexture() const { return pictures_.file(StatePictures::Selected); }
    const std::string& disabledTexture() const { return pictures_.file(StatePictures::Disabled); }
    // The picture shown now.
    const std::string& pictureName() const { return pictures_.shownFile(); }

    void setOpacity(int opacity) override;

  protected:
    void onHighlightChanged() override { refreshPicture(); }
    void onEnabledChanged() override { refreshPicture(); }

  private:
    void refreshPicture();

    StatePictures pictures_{*this, {"normalImage", "pressedImage", "disabledImage"}, {0.5f, 0.5f}};
};

}  // namespace eng

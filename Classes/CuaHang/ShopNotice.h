// The shop's notice: a small modal panel over a dimmer with a message, an optional question, OK
// and, for a shortage, Cancel. It has no kind of its own: each opening lays it out and words it
// from the shop's flags as they stand (a purchase done, a currency short, a video paid).
#pragma once

#include <functional>

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

// The shop's flags the notice reads.
struct NoticeFlags {
    bool buyDone = false;
    bool gemsShort = false;
    bool honorsShort = false;
    bool fullGemsVideo = false;
    bool fullCoinsVideo = false;
};

class ShopNotice {
  public:
    using Handler = std::function<void()>;
    using FlagsNow = std::function<NoticeFlags()>;

    // Builds the nodes into the scene (OK and Cancel into `menu`), all hidden; `flags` is asked
    // at each opening and closing.
    void create(eng::Node* scene, eng::Menu* menu, FlagsNow flags, Handler onOk, Handler onCancel);
    // Dims, grows the panel and then words it.
    void open();
    // Hides the contents and collapses the panel; `whenClosed` runs once it is gone.
    void close(const Handler& whenClosed);

    eng::ColorSprite* noticeDimmer = nullptr;
    eng::Sprite* noticePanel = nullptr;
    eng::Label* noticeTitleLabel = nullptr;
    eng::Sprite* noticeIcon = nullptr;
    eng::Label* noticeMessageLabel = nullptr;
    eng::Label* noticeQuestionLabel = nullptr;
    eng::MenuItemImage* noticeOkButton = nullptr;
    eng::MenuItemImage* noticeCancelButton = nullptr;

    eng::Node* scene = nullptr;
    eng::Menu* popupMenu = nullptr;

    void okClick();
    void cancelClick();

  private:
    struct Layout;
    static const Layout& layoutOf(const NoticeFlags& flags);
    void word(const NoticeFlags& flags);
    void wordReward(const NoticeFlags& flags);
    void showCancel(bool shown);

    FlagsNow flags_;
    Handler onOk_;
    Handler onCancel_;
};

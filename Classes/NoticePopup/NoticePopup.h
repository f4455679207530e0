// The modal notice of the results and home screens: a black dimmer, a panel that grows open, an
// icon and texts, and an OK button (the home's copy also has a title, a second text and Cancel).
// Each screen owns one, built by its createNotify() and opened and closed by its showNotify(bool);
// the screen writes what the notice says before opening it.
#pragma once

#include <functional>

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

// Which screen's copy: the two differ in their elements, z-orders, timings and layouts.
enum class NoticeCopy { Results, Home };

// The home's looks of the notice; the first whose flag is set is taken, else the question.
enum class HomeNoticeLayout {
    HonorReward,
    GemReward,
    WaitingForVideo,
    NoInternet,
    NoVideo,
    SaleBought,
    Question
};

struct HomeNoticeFlags {
    bool honorReward = false;
    bool gemReward = false;
    bool videoPending = false;
    bool noInternet = false;
    bool noVideo = false;
    // The daily sale's thanks: the question's look under the title the notice last showed.
    bool saleBought = false;

    HomeNoticeLayout layout() const;
    // The reward notices open on a smaller panel.
    bool reward() const { return honorReward || gemReward; }
};

class NoticePopup {
  public:
    using Handler = std::function<void()>;
    // The home's flags as they stand when asked: at the opening and once the panel has grown.
    using FlagsNow = std::function<HomeNoticeFlags()>;

    // The results' copy: first a new empty button container at the origin (notifyMenu, z 1000)
    // for OK, then the elements, every one hidden and OK disabled.
    void createResults(eng::Node& scene, Handler onOk);
    // The home's copy; OK and Cancel go into the home's own notice container.
    void createHome(eng::Node& scene, eng::Menu& buttons, Handler onOk, Handler onCancel);

    // Shows the dimmer and the panel and grows the panel; once grown, the results' copy shows
    // its contents and the home's lays them out by its flags. Nothing guards against opening an
    // open notice: the steps run again.
    void open(const FlagsNow& homeFlags = {});
    // Hides the contents at once and shrinks the panel; once shrunk, hides the dimmer and the
    // panel (the home's title too) and calls `whenClosed`.
    void close(Handler whenClosed = {});

    eng::Menu* notifyMenu = nullptr;
    eng::ColorSprite* notifyDimmer = nullptr;
    eng::Sprite* notifyPanel = nullptr;
    eng::Sprite* notifyIcon = nullptr;
    eng::Label* notifyTitle = nullptr;
    eng::Label* notifyText1 = nullptr;
    eng::Label* notifyText2 = nullptr;
    eng::MenuItemImage* notifyOk = nullptr;
    eng::MenuItemImage* notifyCancel = nullptr;

    // The screen the elements are added to; rows name it as their parent.
    eng::Node* host = nullptr;
    NoticeCopy copy = NoticeCopy::Results;

    // The handlers behind OK and Cancel: the screen's own.
    void okClick();
    void cancelClick();

  private:
    void showResultsContents();
    void layOutHome(HomeNoticeLayout layout);

    Handler onOk_;
    Handler onCancel_;
};

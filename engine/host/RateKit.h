// The app store's "rate this game" prompt: screens initialise and show it and listen for the
// player's answer. The Android entry installs the real kit; elsewhere NullRateKit does
// nothing, and tests install a FakeRateKit that answers when told.
#pragma once

#include <memory>

namespace eng {

enum class RateAnswer { Shown, Declined, Rated, RemindLater };

class RateListener {
  public:
    virtual ~RateListener() = default;
    virtual void onShown() {}
    virtual void onDeclined() {}
    virtual void onRated() {}
    virtual void onRemindLater() {}
};

class RateKit {
  public:
    virtual ~RateKit() = default;
    virtual void init() = 0;
    virtual void show(bool force) = 0;

    // Not owned; a listener that goes away sets null first.
    void setListener(RateListener* listener) { slot_->listener = listener; }
    RateListener* listener() const { return slot_->listener; }

    static RateKit& shared();
    // Null puts the NullRateKit back.
    static void setShared(std::unique_ptr<RateKit> kit);
    static void reset() { setShared(nullptr); }

  protected:
    // Shared so that an answer still queued can tell whether its kit is gone.
    struct ListenerSlot {
        RateListener* listener = nullptr;
    };
    static void answer(RateListener& listener, RateAnswer answer);

    std::shared_ptr<ListenerSlot> slot_ = std::make_shared<ListenerSlot>();
};

class NullRateKit : public RateKit {
  public:
    void init() override {}
    void show(bool) override {}
};

}  // namespace eng

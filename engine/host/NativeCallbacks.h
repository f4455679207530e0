// The host's calls back into native code (a video watched, a purchase made), each carrying
// one int. They come on any thread at any time, even while the frame loop is stopped, and run
// on the calling thread the handler the game registered for that name at start-up.
#pragma once

#include <functional>
#include <string>

namespace eng {

class NativeCallbacks {
  public:
    using Handler = std::function<void(int)>;

    static void setHandler(const std::string& name, Handler handler);
    // Runs the name's handler with n, or nothing when there is none. Safe from any thread,
    // concurrently with other fires.
    static void fire(const std::string& name, int n);
    static void clearHandlers();
};

}  // namespace eng

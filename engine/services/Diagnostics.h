// Problems worth a word to whoever runs the program, though it carries on: a damaged store moved
// aside, a write that could not be stored. One line each on standard error, or to the sink a test
// installs. The settings store and the game's database code report here.
#pragma once

#include <functional>
#include <string>

namespace eng {

class Diagnostics {
  public:
    using Sink = std::function<void(const std::string& line)>;

    // Safe from any thread.
    static void report(const std::string& line);
    // Where lines go from now on; an empty sink puts back standard error.
    static void setSink(Sink sink);
};

}  // namespace eng

// Collects what the program reports (eng::Diagnostics) while it lives, instead of letting it go
// to standard error, so that a test can check what a player or a maintainer would be told.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/services/Diagnostics.h"

namespace eng::test {

class CapturedReports {
  public:
    CapturedReports() {
        Diagnostics::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~CapturedReports() { Diagnostics::setSink(nullptr); }
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The number of lines holding every one of the texts.
    size_t count(std::initializer_list<std::string> texts) const {
        size_t n = 0;
        for (const std::string& line : lines_) {
            bool all = true;
            for (const std::string& text : texts) all = all && line.find(text) != std::string::npos;
            n += all;
        }
        return n;
    }
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace eng::test

// A data directory as a first launch leaves it (the seeded database and the first-launch
// settings) in a fresh engine world, removed again at the end: what the screens' build
// benchmarks run on.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "common/FirstLaunchSettings.h"
#include "common/GameSettings.h"
#include "common/TimeStamps.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace bench {

class SeededData {
  public:
    SeededData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        eng::testing::resetWorld();
        eng::Files::setWritablePath(path_.string());
        eng::Settings::shared().open(path_.string());
        for (const FirstLaunchSetting& setting : firstLaunchSettings(CurrentTime()))
            GameSettings().write(setting.key, setting.value);
        DuLieu* db = DuLieu::sharedDB();
        ready_ = db->OpenDBWithFileName("db.db") && db->CreateAndSeedAll();
        db->CloseDB();
    }
    ~SeededData() {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SeededData(const SeededData&) = delete;
    SeededData& operator=(const SeededData&) = delete;
    bool ready() const { return ready_; }

  private:
    std::filesystem::path path_;
    bool ready_ = false;
};

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench

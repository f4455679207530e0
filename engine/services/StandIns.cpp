#include "engine/services/StandIns.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<StandIn>& entries() {
    static std::vector<StandIn> log;
    return log;
}
}  // namespace

void StandIns::note(StandInKind kind, const std::string& name) {
    if (!contains(kind, name)) entries().push_back({kind, name});
}

const std::vector<StandIn>& StandIns::log() {
    return entries();
}

bool StandIns::contains(StandInKind kind, const std::string& name) {
    const auto& log = entries();
    return std::find(log.begin(), log.end(), StandIn{kind, name}) != log.end();
}

void StandIns::clear() {
    entries().clear();
}

const char* StandIns::kindName(StandInKind kind) {
    switch (kind) {
        case StandInKind::Picture:
            return "picture";
        case StandInKind::Frame:
            return "frame";
        case StandInKind::Font:
            return "font";
        case StandInKind::SkeletonFile:
            return "skeleton file";
    }
    return "";
}

}  // namespace eng

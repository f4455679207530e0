#include "engine/services/StandIns.h"

#include <unordered_set>

namespace eng {

namespace {
// The log in order, and the same entries by kind and name: a screen that builds many stand-ins
// asks for each whether it was noted, and a search through the log would grow with it.
struct Entries {
    std::vector<StandIn> inOrder;
    std::unordered_set<std::string> noted;  // the kind's letter, then the name
};

std::string key(StandInKind kind, const std::string& name) {
    return static_cast<char>('a' + static_cast<int>(kind)) + name;
}

Entries& entries() {
    static Entries log;
    return log;
}
}  // namespace

void StandIns::note(StandInKind kind, const std::string& name) {
    Entries& e = entries();
    if (e.noted.insert(key(kind, name)).second) e.inOrder.push_back({kind, name});
}

const std::vector<StandIn>& StandIns::log() {
    return entries().inOrder;
}

bool StandIns::contains(StandInKind kind, const std::string& name) {
    return entries().noted.count(key(kind, name)) != 0;
}

void StandIns::clear() {
    entries().inOrder.clear();
    entries().noted.clear();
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

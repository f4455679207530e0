// The log of assets the engine stood in for because they were missing or unreadable: pictures,
// frames, fonts and skeleton files. Each (kind, name) is noted once; tests and the runner read it.
#pragma once

#include <string>
#include <vector>

namespace eng {

enum class StandInKind { Picture, Frame, Font, SkeletonFile };

struct StandIn {
    StandInKind kind;
    std::string name;
    bool operator==(const StandIn&) const = default;
};

class StandIns {
  public:
    // Records a substitution unless the same one was recorded before.
    static void note(StandInKind kind, const std::string& name);
    // Substitutions in the order they first happened.
    static const std::vector<StandIn>& log();
    static bool contains(StandInKind kind, const std::string& name);
    static void clear();
    // "picture", "frame", "font" or "skeleton file", for dumps.
    static const char* kindName(StandInKind kind);
};

}  // namespace eng

// Per-frame updates: nodes scheduled here get update(dt) once a frame, in scheduling order,
// while they are in the running scene and not paused.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Node;

class Scheduler {
  public:
    void schedule(Node* node);
    void unschedule(Node* node);
    // Runs the updates scheduled before the phase began; ones scheduled during it start next frame.
    void update(float dt);
    void clear();
    size_t size() const;

  private:
    void compact();
    std::vector<Node*> nodes_;
    size_t removedCount_ = 0;
};

}  // namespace eng

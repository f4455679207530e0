/*
 * Keeps a list of bare node pointers and updates the running, unpaused ones. unschedule only
 * empties a slot, so indices stay valid while update walks the list; compact removes the empty
 * slots afterwards.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

void Scheduler::schedule(Node* node) {
    nodes_.push_back(node);
}

void Scheduler::unschedule(Node* node) {
    auto it = std::find(nodes_.begin(), nodes_.end(), node);
    if (it == nodes_.end()) return;
    *it = nullptr;
    ++removedCount_;
}

void Scheduler::update(float dt) {
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (!node || !node->isRunning() || node->isPaused()) continue;
        // The update may remove its own node from the tree.
        node->retain();
        node->update(dt);
        node->release();
    }
    compact();
}

void Scheduler::compact() {
    if (removedCount_ == 0) return;
    removedCount_ = 0;
    nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
}

void Scheduler::clear() {
    nodes_.clear();
    removedCount_ = 0;
}

size_t Scheduler::size() const {
    // Slots emptied since the last compact do not count: 5 slots with 2 emptied give 3.
    return nodes_.size() - removedCount_;
}

}  // namespace eng

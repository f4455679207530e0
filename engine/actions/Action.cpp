/*
 * Advances timed actions by a frame's worth of microseconds and passes unused time along. A step
 * returns either kRunning or the time left over, and Sequence, Repeat and RepeatForever feed that
 * rest to the next member or round within the same frame. ActionManager holds a reference to each
 * action in its list and steps them by index. Ending or removing an action there only flags it,
 * and compact() takes flagged entries out once the walk is over, so callbacks may add and remove
 * actions during a step.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Node.h"

namespace eng {

Micros IntervalAction::step(Micros dt) {
    if (!started_) {
        started_ = true;
        elapsed_ = 0;
        start();
        // The start hook may have led to stop(); no update may follow then.
        if (stopped_) return kRunning;
    }
    elapsed_ += dt;
    // With 10000 µs left and a dt of 16667, the target gets exactly 1.0 and 6667 is handed on. A
    // zero duration always ends here, so the division below never sees it.
    if (elapsed_ >= duration_) {
        update(1.0);
        done_ = true;
        return elapsed_ - duration_;
    }
    update(static_cast<double>(elapsed_) / static_cast<double>(duration_));
    return kRunning;
}

void IntervalAction::reset() {
    Action::reset();
    // Makes the next step call start() again, which rereads the start values from the target.
    started_ = false;
    elapsed_ = 0;
}

Micros InstantAction::step(Micros dt) {
    run();
    // No time is used, so the next member of a sequence still runs in this frame.
    done_ = true;
    return dt;
}

void CallFunc::run() {
    if (fn_) fn_();
}

namespace {
void releaseAll(const std::vector<Action*>& actions) {
    for (Action* a : actions) a->release();
}
}  // namespace

// --- CompositeAction --------------------------------------------------------------------------

CompositeAction::CompositeAction(std::vector<Action*> members) : members_(std::move(members)) {
    // The builders return autoreleased actions; without this hold the members would go when the
    // pool drains.
    for (Action* a : members_) a->retain();
}

CompositeAction::~CompositeAction() {
    releaseAll(members_);
}

void CompositeAction::reset() {
    Action::reset();
    for (Action* a : members_) a->reset();
}

void CompositeAction::stop() {
    Action::stop();
    // Members not reached yet are stopped too; finished ones keep their end state.
    for (Action* a : members_)
        if (!a->isDone()) a->stop();
}

void CompositeAction::bindTarget(Node* target) {
    Action::bindTarget(target);
    for (Action* a : members_) a->bindTarget(target);
}

// --- Sequence ---------------------------------------------------------------------------------

Sequence::Sequence(std::vector<Action*> actions) : CompositeAction(std::move(actions)) {
    for (Action* a : members()) duration_ += a->duration();
    current_ = members().empty() ? nullptr : members().front();
}

Micros Sequence::step(Micros dt) {
    Micros rest = dt;
    while (current_) {
        Micros left = current_->step(rest);
        // A callback inside the member may have stopped the whole sequence, so this is checked
        // before moving on to the next member.
        if (stopped_ || left == kRunning) return kRunning;
        rest = left;
        ++index_;
        current_ = index_ < members().size() ? members()[index_] : nullptr;
    }
    // Reached at once by an empty sequence, which gives back all of dt.
    done_ = true;
    return rest;
}

void Sequence::reset() {
    CompositeAction::reset();
    index_ = 0;
    current_ = members().empty() ? nullptr : members().front();
}

// --- Spawn ------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<Action*> actions) : CompositeAction(std::move(actions)) {
    for (Action* a : members()) duration_ = std::max(duration_, a->duration());
}

Micros Spawn::step(Micros dt) {
    bool running = false;
    // Only members that end in this step lower the leftover: if two end with 6667 and 2000 left,
    // the spawn hands on 2000, the rest after the later one.
    Micros leftover = dt;
    for (Action* a : members()) {
        if (a->isDone()) continue;
        Micros left = a->step(dt);
        if (stopped_) return kRunning;
        if (left == kRunning)
            running = true;
        else
            leftover = std::min(leftover, left);
    }
    if (running) return kRunning;
    done_ = true;
    return leftover;
}

// --- Repeat -----------------------------------------------------------------------------------

Micros Repeat::step(Micros dt) {
    Micros rest = dt;
    // A count of zero or less ends at once without running the member.
    while (round_ < times_) {
        Micros left = inner_->step(rest);
        if (stopped_ || left == kRunning) return kRunning;
        rest = left;
        // No reset after the last round, so the member stays done and a later stop() passes it by.
        if (++round_ < times_) inner_->reset();
    }
    done_ = true;
    return rest;
}

void Repeat::reset() {
    CompositeAction::reset();
    round_ = 0;
}

// --- RepeatForever ----------------------------------------------------------------------------

Micros RepeatForever::step(Micros dt) {
    Micros rest = dt;
    for (;;) {
        // A 10000 µs member given 25000 runs two full rounds, then starts a third with the last
        // 5000.
        Micros left = inner_->step(rest);
        if (stopped_ || left == kRunning) return kRunning;
        inner_->reset();
        // A round that used no time would spin forever: one round per frame.
        if (left == rest) return kRunning;
        rest = left;
    }
}

// --- ActionManager ----------------------------------------------------------------------------

void ActionManager::add(Action* action, Node* target) {
    // The target is only checked, not bound: update() uses the action's own target, so
    // bindTarget() must have been called before the next phase.
    assert(action && target);
    (void)target;
    // Sweeping may drop the engine's last hold on this very action: keep it alive meanwhile.
    Ref<Action> hold(action);
    // Sweeping first lets a rerun action join at the end of the list. During the phase the entries
    // must not shift, so the old entry is reused below.
    if (action->inManager_ && !stepping_) compact();
    action->removed_ = false;
    // An action run again after its end or a stop starts over.
    if (action->isDone() || action->isStopped()) action->reset();
    // One run again before its old entry was swept just takes that entry back.
    if (action->inManager_) return;
    action->retain();
    action->inManager_ = true;
    actions_.push_back(action);
}

void ActionManager::remove(Action* action) {
    // Keeps a second removal from stopping and counting the action twice.
    if (action->removed_) return;
    action->removed_ = true;
    action->stop();
    if (Node* t = action->getTarget()) t->forgetAction(action);
    ++removedCount_;
}

void ActionManager::removeAllFromTarget(Node* target) {
    // Walks a copy, since remove() calls back into the target through forgetAction().
    std::vector<Action*> own = target->actions_;
    for (Action* a : own) remove(a);
}

Node* ActionManager::runningTarget(const Action* action) {
    // The target pointer outlives the run, so the flags decide.
    return action->inManager_ && !action->removed_ ? action->getTarget() : nullptr;
}

void ActionManager::finish(Action* action) {
    // Unlike remove(), a natural end does not call stop().
    action->removed_ = true;
    ++removedCount_;
    if (Node* t = action->getTarget()) t->forgetAction(action);
}

namespace {
// With many nodes the action phase waits on memory, not work: each step touches an action
// chain and a node far apart. Fetching a few steps ahead keeps the loads in flight.
constexpr size_t kFetchActionAhead = 16;
// Reading the target needs the action itself, so nodes are fetched later, when their action has
// probably arrived.
constexpr size_t kFetchTargetAhead = 8;

// The node's first three cache lines: vtable and count, transform, opacity and run flags.
void prefetchNode(const Node* node) {
    const char* p = reinterpret_cast<const char*>(node);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
}
}  // namespace

void ActionManager::update(Micros dt) {
    stepping_ = true;
    // Fixed before the walk so that appended actions wait. Indexing, unlike iterators, survives
    // the list growing.
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kFetchActionAhead < count) __builtin_prefetch(actions_[i + kFetchActionAhead]);
        if (i + kFetchTargetAhead < count)
            prefetchNode(actions_[i + kFetchTargetAhead]->getTarget());
        Action* a = actions_[i];
        if (a->removed_) continue;
        Node* target = a->getTarget();
        // A skipped action gets no time and later goes on from where it was.
        if (!target->isRunning() || target->areActionsFrozen()) continue;
        // Callbacks may remove the node or stop this very action: keep both alive meanwhile.
        a->retain();
        target->retain();
        Micros left = a->step(dt);
        // A callback may already have removed the action, which must not be counted again.
        if (left != Action::kRunning && !a->removed_) finish(a);
        target->release();
        a->release();
    }
    stepping_ = false;
    compact();
}

void ActionManager::compact() {
    if (removedCount_ == 0) return;
    // Cleared before the releases below, so that removals they cause count towards the next sweep.
    // The count only tells whether to sweep; it may exceed the flagged entries.
    removedCount_ = 0;
    std::vector<Action*> gone;
    size_t kept = 0;
    // Shifts the kept entries down in place, preserving start order.
    for (Action* a : actions_) {
        if (a->removed_)
            gone.push_back(a);
        else
            actions_[kept++] = a;
    }
    actions_.resize(kept);
    // Releasing may destroy nodes that stop more actions; those are swept next time.
    for (Action* a : gone) a->inManager_ = false;
    releaseAll(gone);
}

void ActionManager::clear() {
    std::vector<Action*> all;
    // The list is emptied first, so whatever the releases set off finds no old entries. stop() is
    // not called here.
    all.swap(actions_);
    removedCount_ = 0;
    for (Action* a : all) {
        a->inManager_ = false;
        if (!a->removed_) {
            a->removed_ = true;
            if (Node* t = a->getTarget()) t->forgetAction(a);
        }
    }
    releaseAll(all);
}

// --- builders ---------------------------------------------------------------------------------

Action* sequence(std::vector<Action*> actions) {
    // Progress lives in the action object, so do not list one twice: the second turn of a delay
    // would find it already past its duration.
    return makeAction<Sequence>(std::move(actions));
}
Action* spawn(std::vector<Action*> actions) {
    return makeAction<Spawn>(std::move(actions));
}
Action* repeat(Action* action, int times) {
    return makeAction<Repeat>(action, times);
}
Action* repeatForever(Action* action) {
    return makeAction<RepeatForever>(action);
}
Action* delay(double seconds) {
    return makeAction<DelayTime>(toMicros(seconds));
}
Action* call(std::function<void()> fn) {
    return makeAction<CallFunc>(std::move(fn));
}

}  // namespace eng

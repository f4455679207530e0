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
        if (stopped_) return kRunning;
    }
    elapsed_ += dt;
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
    started_ = false;
    elapsed_ = 0;
}

Micros InstantAction::step(Micros dt) {
    run();
    done_ = true;
    return dt;
}

void CallFunc::run() {
    if (fn_) fn_();
}

namespace {
void retainAll(const std::vector<Action*>& actions) {
    for (Action* a : actions) a->retain();
}
void releaseAll(const std::vector<Action*>& actions) {
    for (Action* a : actions) a->release();
}
}  // namespace

// --- Sequence ---------------------------------------------------------------------------------

Sequence::Sequence(std::vector<Action*> actions) : actions_(std::move(actions)) {
    retainAll(actions_);
    for (Action* a : actions_) duration_ += a->duration();
    current_ = actions_.empty() ? nullptr : actions_.front();
}

Sequence::~Sequence() { releaseAll(actions_); }

Micros Sequence::step(Micros dt) {
    Micros rest = dt;
    while (current_) {
        Micros left = current_->step(rest);
        if (stopped_ || left == kRunning) return kRunning;
        rest = left;
        ++index_;
        current_ = index_ < actions_.size() ? actions_[index_] : nullptr;
    }
    done_ = true;
    return rest;
}

void Sequence::reset() {
    Action::reset();
    index_ = 0;
    current_ = actions_.empty() ? nullptr : actions_.front();
    for (Action* a : actions_) a->reset();
}

void Sequence::stop() {
    Action::stop();
    if (current_) current_->stop();
}

void Sequence::bindTarget(Node* target) {
    Action::bindTarget(target);
    for (Action* a : actions_) a->bindTarget(target);
}

// --- Spawn ------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<Action*> actions) : actions_(std::move(actions)) {
    retainAll(actions_);
    for (Action* a : actions_) duration_ = std::max(duration_, a->duration());
}

Spawn::~Spawn() { releaseAll(actions_); }

Micros Spawn::step(Micros dt) {
    bool running = false;
    Micros leftover = dt;
    for (Action* a : actions_) {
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

void Spawn::reset() {
    Action::reset();
    for (Action* a : actions_) a->reset();
}

void Spawn::stop() {
    Action::stop();
    for (Action* a : actions_)
        if (!a->isDone()) a->stop();
}

void Spawn::bindTarget(Node* target) {
    Action::bindTarget(target);
    for (Action* a : actions_) a->bindTarget(target);
}

// --- Repeat -----------------------------------------------------------------------------------

Repeat::Repeat(Action* inner, int times) : inner_(inner), times_(times) { inner_->retain(); }

Repeat::~Repeat() { inner_->release(); }

Micros Repeat::step(Micros dt) {
    Micros rest = dt;
    while (round_ < times_) {
        Micros left = inner_->step(rest);
        if (stopped_ || left == kRunning) return kRunning;
        rest = left;
        if (++round_ < times_) inner_->reset();
    }
    done_ = true;
    return rest;
}

void Repeat::reset() {
    Action::reset();
    round_ = 0;
    inner_->reset();
}

void Repeat::stop() {
    Action::stop();
    inner_->stop();
}

void Repeat::bindTarget(Node* target) {
    Action::bindTarget(target);
    inner_->bindTarget(target);
}

// --- RepeatForever ----------------------------------------------------------------------------

RepeatForever::RepeatForever(Action* inner) : inner_(inner) { inner_->retain(); }

RepeatForever::~RepeatForever() { inner_->release(); }

Micros RepeatForever::step(Micros dt) {
    Micros rest = dt;
    for (;;) {
        Micros left = inner_->step(rest);
        if (stopped_ || left == kRunning) return kRunning;
        inner_->reset();
        // A round that used no time would spin forever: one round per frame.
        if (left == rest) return kRunning;
        rest = left;
    }
}

void RepeatForever::reset() {
    Action::reset();
    inner_->reset();
}

void RepeatForever::stop() {
    Action::stop();
    inner_->stop();
}

void RepeatForever::bindTarget(Node* target) {
    Action::bindTarget(target);
    inner_->bindTarget(target);
}

// --- ActionManager ----------------------------------------------------------------------------

void ActionManager::add(Action* action, Node* target) {
    assert(action && target);
    (void)target;
    if (action->inManager_ && !stepping_) compact();
    action->removed_ = false;
    action->stopped_ = false;
    // A stopped action run again before its old entry was swept just takes that entry back.
    if (action->inManager_) return;
    action->retain();
    action->inManager_ = true;
    actions_.push_back(action);
}

void ActionManager::remove(Action* action) {
    if (action->removed_) return;
    action->removed_ = true;
    action->stop();
    if (Node* t = action->getTarget()) t->forgetAction(action);
    ++removedCount_;
}

void ActionManager::removeAllFromTarget(Node* target) {
    std::vector<Action*> own = target->actions_;
    for (Action* a : own) remove(a);
}

void ActionManager::finish(Action* action) {
    action->removed_ = true;
    ++removedCount_;
    if (Node* t = action->getTarget()) t->forgetAction(action);
}

namespace {
// With many nodes the action phase waits on memory, not work: each step touches an action
// chain and a node far apart. Fetching a few steps ahead keeps the loads in flight.
constexpr size_t kFetchActionAhead = 16;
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
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kFetchActionAhead < count) __builtin_prefetch(actions_[i + kFetchActionAhead]);
        if (i + kFetchTargetAhead < count)
            prefetchNode(actions_[i + kFetchTargetAhead]->getTarget());
        Action* a = actions_[i];
        if (a->removed_) continue;
        Node* target = a->getTarget();
        if (!target->isRunning() || target->areActionsFrozen()) continue;
        // Callbacks may remove the node or stop this very action: keep both alive meanwhile.
        a->retain();
        target->retain();
        Micros left = a->step(dt);
        if (left != Action::kRunning && !a->removed_) finish(a);
        target->release();
        a->release();
    }
    stepping_ = false;
    compact();
}

void ActionManager::compact() {
    if (removedCount_ == 0) return;
    removedCount_ = 0;
    std::vector<Action*> gone;
    size_t kept = 0;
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

Action* sequence(std::vector<Action*> actions) { return makeAction<Sequence>(std::move(actions)); }
Action* spawn(std::vector<Action*> actions) { return makeAction<Spawn>(std::move(actions)); }
Action* repeat(Action* action, int times) { return makeAction<Repeat>(action, times); }
Action* repeatForever(Action* action) { return makeAction<RepeatForever>(action); }
Action* delay(double seconds) { return makeAction<DelayTime>(toMicros(seconds)); }
Action* call(std::function<void()> fn) { return makeAction<CallFunc>(std::move(fn)); }

}  // namespace eng

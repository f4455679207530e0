// Timed actions: values built from smaller ones (sequence(delay(0.5), call(...))) and run on a
// node. Durations are whole microseconds fixed at creation; a step that ends inside a frame hands
// the rest of the frame to the next step, so chains of steps never drift.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/VirtualClock.h"

namespace eng {

class Node;

class Action : public Object {
  public:
    // Advances by dt. Returns the unused part of dt once the action has finished, or kRunning.
    virtual Micros step(Micros dt) = 0;
    // Puts the action back to its unstarted state, for another round or another run.
    virtual void reset() {
        done_ = false;
        stopped_ = false;
    }
    // Called when the action is removed before its end (stopAction, clean-up).
    virtual void stop() { stopped_ = true; }
    virtual void bindTarget(Node* target) { target_ = target; }

    virtual Micros duration() const = 0;
    Node* getTarget() const { return target_; }
    bool isDone() const { return done_; }
    bool isStopped() const { return stopped_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    static constexpr Micros kRunning = -1;

  protected:
    Node* target_ = nullptr;
    bool done_ = false;
    bool stopped_ = false;

  private:
    friend class ActionManager;
    int tag_ = -1;
    bool removed_ = false;
    bool inManager_ = false;
};

// An action with a duration: update(fraction) is called with min(1, elapsed / duration); start
// values are read from the target at the first step.
class IntervalAction : public Action {
  public:
    explicit IntervalAction(Micros duration) : duration_(duration) {}
    Micros step(Micros dt) override;
    void reset() override;
    Micros duration() const override { return duration_; }

  protected:
    virtual void start() {}
    virtual void update(double fraction) { (void)fraction; }
    bool started() const { return started_; }

  private:
    Micros duration_;
    Micros elapsed_ = 0;
    bool started_ = false;
};

// An action that acts once, when reached, and hands on the whole step.
class InstantAction : public Action {
  public:
    Micros step(Micros dt) override;
    Micros duration() const override { return 0; }

  protected:
    virtual void run() = 0;
};

// An action made of member actions: holds them, binds them to its target, resets and stops
// them with itself.
class CompositeAction : public Action {
  public:
    explicit CompositeAction(std::vector<Action*> members);
    ~CompositeAction() override;
    void reset() override;
    void stop() override;
    void bindTarget(Node* target) override;

  protected:
    const std::vector<Action*>& members() const { return members_; }

  private:
    std::vector<Action*> members_;
};

// Runs its members one after another.
class Sequence : public CompositeAction {
  public:
    explicit Sequence(std::vector<Action*> actions);
    Micros step(Micros dt) override;
    void reset() override;
    Micros duration() const override { return duration_; }

  private:
    // The member running now, kept beside the index so a step need not read the list.
    Action* current_ = nullptr;
    size_t index_ = 0;
    Micros duration_ = 0;
};

// Runs its members side by side; it lasts as long as its longest member.
class Spawn : public CompositeAction {
  public:
    explicit Spawn(std::vector<Action*> actions);
    Micros step(Micros dt) override;
    Micros duration() const override { return duration_; }

  private:
    Micros duration_ = 0;
};

// Runs its member a fixed number of rounds, carrying leftovers from round to round.
class Repeat : public CompositeAction {
  public:
    Repeat(Action* inner, int times) : CompositeAction({inner}), inner_(inner), times_(times) {}
    Micros step(Micros dt) override;
    void reset() override;
    Micros duration() const override { return inner_->duration() * times_; }

  private:
    Action* inner_;
    int times_;
    int round_ = 0;
};

// Runs its member forever; a member of zero length runs one round per frame.
class RepeatForever : public CompositeAction {
  public:
    explicit RepeatForever(Action* inner) : CompositeAction({inner}), inner_(inner) {}
    Micros step(Micros dt) override;
    Micros duration() const override { return kRunning; }

  private:
    Action* inner_;
};

class DelayTime : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
};

class CallFunc : public InstantAction {
  public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

  protected:
    void run() override;

  private:
    std::function<void()> fn_;
};

// Every running action of the world, stepped in start order in the frame's action phase.
class ActionManager {
  public:
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAllFromTarget(Node* target);
    // The node the action runs on now; null once it has ended or been stopped.
    static Node* runningTarget(const Action* action);
    // Steps the actions that were running when the phase began; ones started during it wait
    // for the next frame.
    void update(Micros dt);
    void clear();
    size_t size() const { return actions_.size(); }

  private:
    void finish(Action* action);
    void compact();
    std::vector<Action*> actions_;
    size_t removedCount_ = 0;
    bool stepping_ = false;
};

// --- builders ---------------------------------------------------------------------------------
// Each returns a new autoreleased action; composites retain their members.

template <class T, class... Args>
T* makeAction(Args&&... args) {
    T* a = new T(std::forward<Args>(args)...);
    a->autorelease();
    return a;
}

Action* sequence(std::vector<Action*> actions);
template <class... A>
Action* sequence(A*... actions) {
    return sequence(std::vector<Action*>{actions...});
}
Action* spawn(std::vector<Action*> actions);
template <class... A>
Action* spawn(A*... actions) {
    return spawn(std::vector<Action*>{actions...});
}
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
Action* delay(double seconds);
Action* call(std::function<void()> fn);

}  // namespace eng

// The timed actions that animate a node's own properties (position, scale, opacity, rotation,
// visibility), and the instants that set them. Start values are read at the first step;
// targets are fixed at creation.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

class MoveTo : public IntervalAction {
  public:
    MoveTo(Micros d, Vec2 to) : IntervalAction(d), to_(to) {}

  protected:
    void start() override;
    void update(double t) override;

  private:
    Vec2 from_, to_;
};

// Relative and additive: several moves on one node add up.
class MoveBy : public IntervalAction {
  public:
    MoveBy(Micros d, Vec2 delta) : IntervalAction(d), delta_(delta) {}

  protected:
    void start() override { applied_ = 0; }
    void update(double t) override;

  private:
    Vec2 delta_;
    double applied_ = 0;
};

class ScaleTo : public IntervalAction {
  public:
    ScaleTo(Micros d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}

  protected:
    void start() override;
    void update(double t) override;

  private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class FadeTo : public IntervalAction {
  public:
    FadeTo(Micros d, int opacity) : IntervalAction(d), to_(opacity) {}

  protected:
    void start() override;
    void update(double t) override;

  private:
    int from_ = 255, to_;
};

class RotateBy : public IntervalAction {
  public:
    RotateBy(Micros d, float degrees) : IntervalAction(d), delta_(degrees) {}

  protected:
    void start() override;
    void update(double t) override;

  private:
    float from_ = 0, delta_;
};

// Visible while (fraction·times mod 1) ≥ 0.5; gives back the start visibility at its end or stop.
class Blink : public IntervalAction {
  public:
    Blink(Micros d, int times) : IntervalAction(d), times_(times) {}
    void stop() override;

  protected:
    void start() override;
    void update(double t) override;

  private:
    int times_;
    bool wasVisible_ = true;
};

class Show : public InstantAction {
  protected:
    void run() override;
};

class Hide : public InstantAction {
  protected:
    void run() override;
};

class Place : public InstantAction {
  public:
    explicit Place(Vec2 p) : p_(p) {}

  protected:
    void run() override;

  private:
    Vec2 p_;
};

Action* moveTo(double seconds, Vec2 to);
Action* moveBy(double seconds, Vec2 delta);
Action* scaleTo(double seconds, float s);
Action* scaleTo(double seconds, float sx, float sy);
Action* fadeIn(double seconds);
Action* fadeOut(double seconds);
Action* fadeTo(double seconds, int opacity);
Action* rotateBy(double seconds, float degrees);
Action* blink(double seconds, int times);
Action* show();
Action* hide();
Action* place(Vec2 p);

}  // namespace eng

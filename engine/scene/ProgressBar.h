// A bar that shows a share of a sprite's picture by percentage (health, energy, experience,
// loading). The drawer draws the shown rectangle of the sprite's frame with the bar's own
// opacity, colour and transform. progressTo and progressFromTo animate the percentage.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace eng {

class ProgressBar : public Node {
  public:
    // Only bars: the game never uses radial ones.
    enum class Type { Bar };

    static ProgressBar* create(Sprite* sprite) { return eng::create<ProgressBar>(sprite); }
    bool init(Sprite* sprite);
    const char* typeName() const override { return "ProgressBar"; }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // The picture; the bar takes its size. The sprite is held, not added to the tree.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    const std::string& pictureName() const;

    // Where the shown part is pinned: (0, 0) grows from the left/bottom, (1, 0) from the right.
    void setMidpoint(const Vec2& m) { midpoint_ = m; }
    const Vec2& getMidpoint() const { return midpoint_; }
    // How much each axis follows the percentage: (1, 0) horizontal, (0, 1) vertical.
    void setBarChangeRate(const Vec2& r) { rate_ = r; }
    const Vec2& getBarChangeRate() const { return rate_; }

    // Clamped to [0, 100].
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    // The shown part in the bar's content space: per axis, share s = 1 − r·(1 − p/100) starting
    // at m·(1 − s) of the picture.
    Rect shownRect() const;

    // The picture follows the bar's own opacity and colour.
    void setOpacity(int opacity) override;
    void setColor(const Color3B& color) override;

  private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
    float percentage_ = 0;
};

// Percentage from `from` to `to`, both fixed at creation.
class ProgressFromTo : public IntervalAction {
  public:
    ProgressFromTo(Micros d, float from, float to) : IntervalAction(d), from_(from), to_(to) {}

  protected:
    void update(double t) override;

    float from_, to_;
};

// Percentage from the value the bar has at the first step to `to`.
class ProgressTo : public ProgressFromTo {
  public:
    ProgressTo(Micros d, float to) : ProgressFromTo(d, 0, to) {}

  protected:
    void start() override;
};

Action* progressTo(double seconds, float percentage);
Action* progressFromTo(double seconds, float from, float to);

}  // namespace eng

#include "platform/desktop/draw/StandInArt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace desktop {

namespace {
using eng::Color3B;
using eng::FigurePose;
using eng::PictureKind;

constexpr int kMaxSide = 2048;
constexpr float kEffectAlpha = 0.32f;

struct KindColour {
    PictureKind kind;
    Color3B colour;
};
constexpr KindColour kDefaultColours[] = {
    {PictureKind::Picture, {150, 160, 180}}, {PictureKind::Background, {30, 34, 46}},
    {PictureKind::Panel, {150, 168, 200}},   {PictureKind::Button, {58, 96, 156}},
    {PictureKind::Icon, {214, 178, 84}},     {PictureKind::Bar, {150, 160, 180}},
    {PictureKind::Effect, {255, 226, 150}},
};

// The colour moved toward white (k > 0) or black (k < 0) by |k|.
Color3B shade(Color3B c, float k) {
    auto one = [k](std::uint8_t v) {
        return static_cast<std::uint8_t>(k >= 0 ? v + (255 - v) * k : v * (1 + k));
    };
    return {one(c.r), one(c.g), one(c.b)};
}

// Pixels of a painting at least this far inside a shape's bounds (in whole pixels) whose coverage
// depends on their row alone: a layer reckons those once a row.
struct Interior {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1); empty when x1 <= x0
    // The columns [edgeX0, edgeX1) of the rows above and below it, where coverage depends on
    // the row alone too (a rounded box's top and bottom edges between its corners).
    int edgeX0 = 0, edgeX1 = 0;
};

// A surface painted layer over layer, with straight alpha as SDL blends it.
class Painting {
  public:
    Painting(int w, int h) {
        w_ = std::clamp(w, 1, kMaxSide);
        h_ = std::clamp(h, 1, kMaxSide);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) SDL_FillRect(surface_, nullptr, 0);
        limitTo(0, 0, w_, h_);
    }
    int w() const { return w_; }
    int h() const { return h_; }
    bool ok() const { return surface_ != nullptr; }
    // The pixels of a row, for painters that write them straight.
    Uint32* row(int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                         y * surface_->pitch);
    }
    SDL_Surface* release() {
        SDL_Surface* s = surface_;
        surface_ = nullptr;
        return s;
    }
    ~Painting() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Lays the colour over every pixel at alpha times coverage(x, y) in [0, 1] (pixel centres,
    // y down). Within `inside`, coverage is taken once a row, at the row's first pixel there.
    // Later layers touch only pixels in [x0, x1) x [y0, y1): beyond it they would cover none.
    void limitTo(int x0, int y0, int x1, int y1) {
        lx0_ = std::clamp(x0, 0, w_);
        ly0_ = std::clamp(y0, 0, h_);
        lx1_ = std::clamp(x1, lx0_, w_);
        ly1_ = std::clamp(y1, ly0_, h_);
    }
    template <class Coverage>
    void paint(Color3B c, float alpha, Coverage coverage, Interior inside = {}) {
        if (!surface_) return;
        for (int y = ly0_; y < ly1_; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                                  y * surface_->pitch);
            const float py = static_cast<float>(y) + 0.5f;
            const bool band = y >= inside.y0 && y < inside.y1;
            const int from = std::clamp(band ? inside.x0 : inside.edgeX0, lx0_, lx1_);
            const int to = std::clamp(band ? inside.x1 : inside.edgeX1, lx0_, lx1_);
            auto one = [&](int x) {
                const float k = coverage(static_cast<float>(x) + 0.5f, py);
                if (k > 0) row[x] = over(row[x], c, toByte(alpha * std::min(k, 1.0f)));
            };
            if (to <= from) {
                for (int x = lx0_; x < lx1_; ++x) one(x);
                continue;
            }
            for (int x = lx0_; x < from; ++x) one(x);
            const float k = coverage(static_cast<float>(from) + 0.5f, py);
            if (k > 0) run(row, from, to, c, toByte(alpha * std::min(k, 1.0f)));
            for (int x = to; x < lx1_; ++x) one(x);
        }
    }

  private:
    static Uint8 toByte(float a) {
        return static_cast<Uint8>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
    }
    // Pixels of a run mostly hold what the layers before left alike: each new value is reckoned
    // once.
    static void run(Uint32* row, int x0, int x1, Color3B c, Uint8 a) {
        Uint32 lastIn = row[x0], lastOut = over(lastIn, c, a);
        for (int x = x0; x < x1; ++x) {
            if (row[x] != lastIn) {
                lastIn = row[x];
                lastOut = over(lastIn, c, a);
            }
            row[x] = lastOut;
        }
    }
    static Uint32 over(Uint32 dst, Color3B c, Uint8 a) {
        if (a == 0) return dst;
        const Uint32 da = dst >> 24;
        if (da == 0)
            return static_cast<Uint32>(a) << 24 | static_cast<Uint32>(c.r) << 16 |
                   static_cast<Uint32>(c.g) << 8 | c.b;
        // The output's alpha, and the share of it the layer below keeps, both over 255.
        const Uint32 below = da * (255 - a) / 255;
        const Uint32 out = a + below;
        if (out == 0) return dst;
        auto mix = [&](Uint32 s, Uint32 d) { return (s * a + (d & 0xFF) * below + out / 2) / out; };
        return out << 24 | mix(c.r, dst >> 16) << 16 | mix(c.g, dst >> 8) << 8 | mix(c.b, dst);
    }

    SDL_Surface* surface_ = nullptr;
    int w_ = 1, h_ = 1;
    int lx0_ = 0, ly0_ = 0, lx1_ = 0, ly1_ = 0;
};

// Signed distance from a rounded rectangle's edge (negative inside).
float roundedBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of the inside of a shape whose signed distance is d: anti-aliased over a pixel.
float inside(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Coverage of a line `width` wide along the edge of a shape.
float along(float d, float width) {
    return inside(std::fabs(d + width / 2) - width / 2);
}

float radiusFor(int w, int h, float share, float most) {
    return std::min(std::min(static_cast<float>(w), static_cast<float>(h)) * share, most);
}

void paintPanelBox(Painting& p, Color3B c, float x1, float y1, float r);

// The pixels of a rounded box's straight band, clear of its edges by `clear` pixels: a fill
// covers them wholly and an outline `clear` wide leaves them bare.
Interior boxInterior(float x0, float y0, float x1, float y1, float r, float clear) {
    return {static_cast<int>(std::ceil(x0 + clear)) + 1,  static_cast<int>(std::ceil(y0 + r)) + 1,
            static_cast<int>(std::floor(x1 - clear)) - 1, static_cast<int>(std::floor(y1 - r)) - 1,
            static_cast<int>(std::ceil(x0 + r)) + 1,      static_cast<int>(std::floor(x1 - r)) - 1};
}

// The square within a disc, clear of its rim by `clear` pixels.
Interior discInterior(float cx, float cy, float r, float clear) {
    const float half = r / std::sqrt(2.0f) - clear;
    return {static_cast<int>(std::ceil(cx - half)),
            static_cast<int>(std::ceil(cy - half)),
            static_cast<int>(std::floor(cx + half)),
            static_cast<int>(std::floor(cy + half)),
            0,
            0};
}

void paintButton(Painting& p, Color3B c) {
    const float w = static_cast<float>(p.w()), h = static_cast<float>(p.h());
    const float r = radiusFor(p.w(), p.h(), 0.25f, 22);
    const float lift = std::max(2.0f, h * 0.06f);
    // The shadow under the raised face, then the face lit from above, then its rim.
    const Interior face = boxInterior(0.5f, 0.5f, w - 0.5f, h - lift, r, 1.5f);
    p.paint(
        shade(c, -0.6f), 0.9f,
        [&](float x, float y) {
            return inside(roundedBox(x, y, 0.5f, lift, w - 0.5f, h - 0.5f, r));
        },
        boxInterior(0.5f, lift, w - 0.5f, h - 0.5f, r, 0));
    p.paint(
        c, 1,
        [&](float x, float y) {
            return inside(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - lift, r));
        },
        face);
    // Lit from above: brightest at the top edge, fading out by the middle.
    p.paint(
        shade(c, 0.45f), 0.55f,
        [&](float x, float y) {
            const float fall = 1 - y / ((h - lift) * 0.5f);
            return fall > 0 ? fall * inside(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - lift, r))
                            : 0.0f;
        },
        face);
    p.paint(
        shade(c, 0.7f), 0.85f,
        [&](float x, float y) {
            return along(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - lift, r), 1.5f);
        },
        face);
}

// A panel's faint fill and outline over a box, whose right and bottom edges may lie beyond the
// painting (a panel's corner alone).
void paintPanelBox(Painting& p, Color3B c, float x1, float y1, float r) {
    const Interior in = boxInterior(0.5f, 0.5f, x1, y1, r, kPanelLineWidth);
    p.paint(
        c, kPanelFillAlpha,
        [&](float x, float y) { return inside(roundedBox(x, y, 0.5f, 0.5f, x1, y1, r)); }, in);
    p.paint(
        c, kPanelLineAlpha,
        [&](float x, float y) {
            return along(roundedBox(x, y, 0.5f, 0.5f, x1, y1, r), kPanelLineWidth);
        },
        in);
}

void paintPanel(Painting& p, Color3B c) {
    paintPanelBox(p, c, static_cast<float>(p.w()) - 0.5f, static_cast<float>(p.h()) - 0.5f,
                  panelRadius(p.w(), p.h()));
}

void paintPicture(Painting& p, Color3B c) {
    const float w = static_cast<float>(p.w()), h = static_cast<float>(p.h());
    const float r = radiusFor(p.w(), p.h(), 0.12f, 10);
    const Interior in = boxInterior(0.5f, 0.5f, w - 0.5f, h - 0.5f, r, 1.5f);
    p.paint(
        c, 0.35f,
        [&](float x, float y) {
            return inside(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, r));
        },
        in);
    p.paint(
        shade(c, 0.4f), 0.85f,
        [&](float x, float y) {
            return along(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, r), 1.5f);
        },
        in);
}

void paintIcon(Painting& p, Color3B c) {
    const float w = static_cast<float>(p.w()), h = static_cast<float>(p.h());
    const float r = std::min(w, h) * 0.4f;
    auto disc = [&](float x, float y) {
        return std::sqrt((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)) - r;
    };
    p.paint(
        c, 0.92f, [&](float x, float y) { return inside(disc(x, y)); },
        discInterior(w / 2, h / 2, r, 1));
    p.paint(
        shade(c, -0.45f), 1, [&](float x, float y) { return along(disc(x, y), 2); },
        discInterior(w / 2, h / 2, r, 3));
    p.paint(shade(c, 0.5f), 0.7f, [&](float x, float y) {
        const float lx = x - (w / 2 - r * 0.3f), ly = y - (h / 2 - r * 0.35f);
        return inside(std::sqrt(lx * lx + ly * ly) - r * 0.3f);
    });
}

void paintBar(Painting& p, Color3B c) {
    const float w = static_cast<float>(p.w()), h = static_cast<float>(p.h());
    const float r = radiusFor(p.w(), p.h(), 0.5f, 12);
    p.paint(c, 1, [&](float x, float y) {
        return inside(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, r));
    });
    p.paint(shade(c, 0.4f), 0.45f, [&](float x, float y) {
        const float fall = 1 - y / (h * 0.5f);
        return fall > 0 ? fall * inside(roundedBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, r)) : 0.0f;
    });
}

// A soft ellipse filling the box, brightest at its heart. Written straight into the pixels, a
// quarter reckoned and mirrored into the others: effects are large and grow frame by frame.
void paintEffect(Painting& p, Color3B c) {
    if (!p.ok()) return;
    const int w = p.w(), h = p.h();
    const float ix = 2.0f / static_cast<float>(w), iy = 2.0f / static_cast<float>(h);
    const Uint32 rgb = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
    for (int y = 0; y < (h + 1) / 2; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f) * iy - 1;
        Uint32* top = p.row(y);
        Uint32* bottom = p.row(h - 1 - y);
        for (int x = 0; x < (w + 1) / 2; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) * ix - 1;
            const float fall = 1 - dx * dx - dy * dy;
            const Uint32 a =
                fall > 0 ? static_cast<Uint32>(kEffectAlpha * 255 * fall * fall + 0.5f) : 0;
            const Uint32 pixel = a ? a << 24 | rgb : 0;
            top[x] = top[w - 1 - x] = bottom[x] = bottom[w - 1 - x] = pixel;
        }
    }
}

// A dark tone crossed by a faint grid, drawn alike by the tree drawer's own fills.
void paintBackground(Painting& p, Color3B c) {
    const Paint tone = backgroundTone(c), grid = gridTone(c);
    p.paint({tone.r, tone.g, tone.b}, 1, [](float, float) { return 1.0f; });
    p.paint({grid.r, grid.g, grid.b}, 1, [](float x, float y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        return ix % kGridSpacing == 0 || iy % kGridSpacing == 0 ? 1.0f : 0.0f;
    });
}

// --- the figure ----------------------------------------------------------------------------------

struct Point {
    float x, y;  // in units of the figure's height, from its feet, +x ahead, y up
};

// The joints of one pose; "front" is the limb on the side the figure faces.
struct Joints {
    Point head, neck, hip;
    Point frontElbow, frontHand, backElbow, backHand;
    Point frontKnee, frontFoot, backKnee, backFoot;
};

struct PoseJoints {
    FigurePose pose;
    Joints frames[2];
};

constexpr Joints kIdle = {{0.04f, 0.89f}, {0.02f, 0.79f},  {0, 0.47f},     {0.13f, 0.66f},
                          {0.21f, 0.77f}, {-0.05f, 0.64f}, {0.07f, 0.73f}, {0.1f, 0.25f},
                          {0.15f, 0},     {-0.08f, 0.24f}, {-0.15f, 0}};
constexpr Joints kWalkA = {{0.09f, 0.88f}, {0.06f, 0.78f},  {0.02f, 0.47f}, {0.12f, 0.65f},
                           {0.2f, 0.7f},   {-0.08f, 0.63f}, {-0.06f, 0.5f}, {0.15f, 0.26f},
                           {0.24f, 0.02f}, {-0.05f, 0.24f}, {-0.2f, 0.05f}};
constexpr Joints kWalkB = {{0.09f, 0.87f},  {0.06f, 0.77f},  {0.02f, 0.46f}, {0.04f, 0.62f},
                           {0.1f, 0.52f},   {-0.02f, 0.64f}, {0.08f, 0.7f},  {0.06f, 0.25f},
                           {-0.04f, 0.02f}, {0.07f, 0.24f},  {0.12f, 0.03f}};
constexpr Joints kAttack = {{0.14f, 0.86f}, {0.1f, 0.76f},   {0.04f, 0.44f}, {0.27f, 0.76f},
                            {0.45f, 0.77f}, {-0.06f, 0.63f}, {0.04f, 0.6f},  {0.2f, 0.24f},
                            {0.29f, 0},     {-0.09f, 0.22f}, {-0.25f, 0}};
constexpr Joints kDefend = {{0, 0.81f},     {0, 0.71f},      {-0.02f, 0.41f}, {0.15f, 0.62f},
                            {0.12f, 0.85f}, {0.11f, 0.55f},  {0.16f, 0.8f},   {0.12f, 0.22f},
                            {0.12f, 0},     {-0.12f, 0.22f}, {-0.17f, 0}};
constexpr Joints kHurt = {{-0.2f, 0.84f}, {-0.14f, 0.75f}, {-0.04f, 0.46f}, {-0.02f, 0.65f},
                          {0.1f, 0.6f},   {-0.27f, 0.7f},  {-0.36f, 0.8f},  {0.08f, 0.24f},
                          {0.13f, 0},     {-0.1f, 0.24f},  {-0.16f, 0}};
constexpr Joints kDown = {{-0.46f, 0.09f}, {-0.35f, 0.08f}, {-0.04f, 0.07f}, {-0.25f, 0.17f},
                          {-0.13f, 0.22f}, {-0.26f, 0.04f}, {-0.12f, 0.04f}, {0.18f, 0.13f},
                          {0.42f, 0.05f},  {0.17f, 0.2f},   {0.38f, 0.24f}};
constexpr Joints kCharge = {{0, 0.87f},     {0, 0.77f},      {0, 0.45f},      {0.13f, 0.62f},
                            {0.19f, 0.47f}, {-0.13f, 0.62f}, {-0.19f, 0.47f}, {0.14f, 0.22f},
                            {0.23f, 0},     {-0.14f, 0.22f}, {-0.23f, 0}};
constexpr Joints kTransform = {{0, 0.88f},    {0, 0.78f},      {0, 0.46f},     {0.11f, 0.93f},
                               {0.2f, 1.06f}, {-0.11f, 0.93f}, {-0.2f, 1.06f}, {0.15f, 0.22f},
                               {0.24f, 0},    {-0.15f, 0.22f}, {-0.24f, 0}};

constexpr PoseJoints kPoses[] = {
    {FigurePose::Idle, {kIdle, kIdle}},       {FigurePose::Move, {kWalkA, kWalkB}},
    {FigurePose::Attack, {kAttack, kAttack}}, {FigurePose::Defend, {kDefend, kDefend}},
    {FigurePose::Hurt, {kHurt, kHurt}},       {FigurePose::Down, {kDown, kDown}},
    {FigurePose::Charge, {kCharge, kCharge}}, {FigurePose::Transform, {kTransform, kTransform}},
};

constexpr float kHeadRadius = 0.075f;
constexpr float kTorsoRadius = 0.055f;
constexpr float kLimbRadius = 0.033f;

const PoseJoints& jointsOf(FigurePose pose) {
    for (const PoseJoints& p : kPoses)
        if (p.pose == pose) return p;
    return kPoses[0];
}

struct Segment {
    Point a, b;
    float radius;
};

float segmentDistance(float x, float y, const Segment& s) {
    const float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((x - s.a.x) * dx + (y - s.a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = x - (s.a.x + t * dx), ey = y - (s.a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey) - s.radius;
}

std::vector<Segment> bodyOf(const Joints& j) {
    return {
        {j.head, j.head, kHeadRadius},       {j.neck, j.hip, kTorsoRadius},
        {j.neck, j.frontElbow, kLimbRadius}, {j.frontElbow, j.frontHand, kLimbRadius},
        {j.neck, j.backElbow, kLimbRadius},  {j.backElbow, j.backHand, kLimbRadius},
        {j.hip, j.frontKnee, kLimbRadius},   {j.frontKnee, j.frontFoot, kLimbRadius},
        {j.hip, j.backKnee, kLimbRadius},    {j.backKnee, j.backFoot, kLimbRadius},
    };
}

// The distance (figure units) from each pixel of the figure's surface to its body, out to
// `reach` beyond it; each part fills only its own neighbourhood.
class DistanceField {
  public:
    DistanceField(int w, int h, float height, float reach)
        : w_(w), h_(h), height_(height), d_(static_cast<size_t>(w) * h, reach) {}
    void add(const Segment& s, float reach) {
        const float grow = s.radius + reach;
        const int x0 = pixelX(std::min(s.a.x, s.b.x) - grow),
                  x1 = pixelX(std::max(s.a.x, s.b.x) + grow);
        const int y0 = pixelY(std::max(s.a.y, s.b.y) + grow),
                  y1 = pixelY(std::min(s.a.y, s.b.y) - grow);
        minX_ = std::min(minX_, x0);
        minY_ = std::min(minY_, y0);
        maxX_ = std::max(maxX_, x1 + 1);
        maxY_ = std::max(maxY_, y1 + 1);
        for (int y = std::max(y0, 0); y <= std::min(y1, h_ - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, w_ - 1); ++x) {
                const Point q = at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                float& d = d_[static_cast<size_t>(y) * w_ + x];
                d = std::min(d, segmentDistance(q.x, q.y, s));
            }
    }
    float operator()(float x, float y) const {
        return d_[static_cast<size_t>(y) * w_ + static_cast<size_t>(x)];
    }
    Point at(float px, float py) const {
        return {px / height_ - kFigureReach, kFigureTop - py / height_};
    }
    // The pixels any part reached.
    void limit(Painting& p) const { p.limitTo(minX_, minY_, maxX_, maxY_); }

  private:
    int pixelX(float x) const { return static_cast<int>(std::floor((x + kFigureReach) * height_)); }
    int pixelY(float y) const { return static_cast<int>(std::floor((kFigureTop - y) * height_)); }
    int w_, h_;
    float height_;
    std::vector<float> d_;
    int minX_ = INT_MAX, minY_ = INT_MAX, maxX_ = INT_MIN, maxY_ = INT_MIN;
};
}  // namespace

eng::Color3B defaultColour(PictureKind kind) {
    for (const KindColour& k : kDefaultColours)
        if (k.kind == kind) return k.colour;
    return kDefaultColours[0].colour;
}

Paint backgroundTone(Color3B c) {
    return {c.r, c.g, c.b, 255};
}

Paint gridTone(Color3B c) {
    const Color3B g = shade(c, 0.09f);
    return {g.r, g.g, g.b, 255};
}

SDL_Surface* makeStandIn(PictureKind kind, Color3B colour, int w, int h) {
    Painting p(w, h);
    switch (kind) {
        case PictureKind::Background:
            paintBackground(p, colour);
            break;
        case PictureKind::Panel:
            paintPanel(p, colour);
            break;
        case PictureKind::Button:
            paintButton(p, colour);
            break;
        case PictureKind::Icon:
            paintIcon(p, colour);
            break;
        case PictureKind::Bar:
            paintBar(p, colour);
            break;
        case PictureKind::Effect:
            paintEffect(p, colour);
            break;
        case PictureKind::Picture:
            paintPicture(p, colour);
            break;
    }
    return p.release();
}

float panelRadius(int w, int h) {
    return radiusFor(w, h, 0.1f, 14);
}

int panelCornerSide(float radius) {
    return static_cast<int>(std::ceil(radius)) + 3;
}

SDL_Surface* makePanelCorner(eng::Color3B colour, float radius) {
    const int side = panelCornerSide(radius);
    Painting p(side, side);
    paintPanelBox(p, colour, 4.0f * static_cast<float>(side), 4.0f * static_cast<float>(side),
                  radius);
    return p.release();
}

SDL_Surface* makeBarFrame(int w, int h) {
    Painting p(w, h);
    const float fw = static_cast<float>(p.w()), fh = static_cast<float>(p.h());
    const float r = radiusFor(p.w(), p.h(), 0.5f, 12);
    p.paint({235, 240, 250}, 0.75f, [&](float x, float y) {
        return along(roundedBox(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, r), 1.5f);
    });
    return p.release();
}

int framesOf(FigurePose pose) {
    return pose == FigurePose::Move ? 2 : 1;
}

SDL_Surface* makeFigure(FigurePose pose, int frame, Color3B body, int w, int h) {
    Painting p(w, h);
    const float height = static_cast<float>(p.h()) / (kFigureTop - kFigureBottom);
    const bool glows = pose == FigurePose::Charge || pose == FigurePose::Transform;
    // A glow for the poses that gather power: around the body while charging, wider and brighter
    // while transforming.
    const float reach = pose == FigurePose::Transform ? 0.1f : glows ? 0.06f : 3 / height;
    DistanceField field(p.w(), p.h(), height, reach);
    for (const Segment& s : bodyOf(jointsOf(pose).frames[frame % 2])) field.add(s, reach);
    const float pixel = 1 / height;
    field.limit(p);
    if (glows) {
        const float strength = pose == FigurePose::Transform ? 0.55f : 0.35f;
        p.paint(shade(body, 0.6f), strength,
                [&](float x, float y) { return 1 - std::max(field(x, y), 0.0f) / reach; });
    }
    // A block shows a guard raised before the figure.
    if (pose == FigurePose::Defend) {
        const Segment guard{{0.28f, 0.4f}, {0.28f, 0.95f}, 0.02f};
        p.limitTo(0, 0, p.w(), p.h());
        p.paint(shade(body, 0.7f), 0.7f, [&](float x, float y) {
            const Point q = field.at(x, y);
            return inside(segmentDistance(q.x, q.y, guard) / pixel);
        });
        field.limit(p);
    }
    // A dark rim first, so that the figure reads on any background, then the body.
    p.paint(shade(body, -0.7f), 1,
            [&](float x, float y) { return inside((field(x, y) - 1.5f * pixel) / pixel); });
    p.paint(body, 1, [&](float x, float y) { return inside(field(x, y) / pixel); });
    return p.release();
}

}  // namespace desktop

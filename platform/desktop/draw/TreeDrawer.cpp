#include "platform/desktop/draw/TreeDrawer.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Layout.h"
#include "platform/desktop/draw/Painters.h"

namespace desktop {

namespace {
// Of the output's size, what a node prepared ahead of time may span.
constexpr float kPassingThrough = 1.8f;
// How far into its drawing, in microseconds, a frame goes on making what the scene shows later:
// one more texture then still ends the frame well within the display's refresh.
constexpr Uint64 kWarmingUntil = 5000;

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A clipping layout (the page and list views) shows its content only inside its box.
bool clips(const eng::Node& node) {
    const auto* layout = dynamic_cast<const eng::Layout*>(&node);
    return layout && layout->isClippingEnabled();
}
}  // namespace

TreeDrawer::TreeDrawer(Canvas& canvas) : canvas_(canvas) {
    openCaptionFaces(canvas_.fonts());
    canvas_.fonts().face(Face::Label, Fonts::kLabelPoints);
}

void TreeDrawer::draw(const eng::Node* root) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (root && root != lastRoot_) {
        // A scene's address is new while the one before it still runs, so a new address is a
        // new scene.
        lastRoot_ = root;
        prepare(root);
    }
    canvas_.begin();
    steps_.clear();
    if (root) collect(*root, eng::Transform{}, 255, false);
    settleCaptions();
    paint();
    // What the scene may show later is made in what this frame leaves of its share.
    canvas_.textures().warmUp([start] {
        const Uint64 spent = SDL_GetPerformanceCounter() - start;
        return spent * 1000000 / SDL_GetPerformanceFrequency() < kWarmingUntil;
    });
    canvas_.end();
}

void TreeDrawer::prepare(const eng::Node* root) {
    canvas_.begin();
    canvas_.textures().beginScene();
    canvas_.textures().setListing(true);
    steps_.clear();
    if (root) collect(*root, eng::Transform{}, 255, true);
    // Every node drawn opaque, as if shown, into one pixel, which the frame then clears: every
    // texture it would take is listed, and the fills cost almost nothing.
    canvas_.pushClipPixels({0, 0, 1, 1});
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(canvas_.renderer(), &outW, &outH);
    for (const Step& s : steps_) {
        // A node far larger than the output is passing through on its way in (a title zooming
        // down onto the screen): what it will show is not known yet.
        const eng::Size size = s.node->getContentSize();
        const SDL_FRect b = canvas_.pixelBounds(s.world, {0, 0, size.width, size.height});
        if (b.w > kPassingThrough * static_cast<float>(outW) ||
            b.h > kPassingThrough * static_cast<float>(outH))
            continue;
        Tint tint = s.tint;
        tint.a = 255;
        paintNode(canvas_, *s.node, s.world, tint);
        if (const auto* skeleton = dynamic_cast<const eng::SkeletonNode*>(s.node))
            warmFigure(canvas_, *skeleton, s.world);
    }
    canvas_.popClip();
    canvas_.textures().setListing(false);
    steps_.clear();
}

void TreeDrawer::collect(const eng::Node& node, const eng::Transform& parentWorld, int inherited,
                         bool everything) {
    if (!node.isVisible() && !everything) return;
    const eng::Transform world = parentWorld * node.nodeToParentTransform();
    // A zero scale on an axis flattens the node and everything under it.
    if (!world.invertible()) return;
    const int opacity = node.getOpacity() * inherited / 255;
    const int passed = node.isCascadeOpacityEnabled() ? opacity : 255;
    const eng::Color3B color = node.getColor();
    const Tint tint{color.r, color.g, color.b, static_cast<Uint8>(opacity)};

    const bool clipping = clips(node) && !everything;
    if (clipping) {
        const eng::Size size = node.getContentSize();
        steps_.push_back({Step::PushClip, &node, world, tint, std::nullopt});
        // Nothing of a clip off the output shows.
        const SDL_FRect b = canvas_.pixelBounds(world, {0, 0, size.width, size.height});
        const SDL_Rect out = canvas_.clipRect();
        const SDL_Rect box{static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w) + 1,
                           static_cast<int>(b.h) + 1};
        if (!overlaps(box, out)) {
            steps_.pop_back();
            return;
        }
    }
    // Children come in (z, insertion) order; those below z 0 go under the node itself.
    const auto& children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(*children[i], world, passed, everything);
    if (everything || tint.a > 0)
        steps_.push_back({Step::Paint, &node, world, tint, captionOf(canvas_, node, world)});
    for (; i < children.size(); ++i) collect(*children[i], world, passed, everything);
    if (clipping) steps_.push_back({Step::PopClip, &node, world, tint, std::nullopt});
}

void TreeDrawer::settleCaptions() {
    // Clip rectangles in force at each step, so that a caption outside its view is not counted.
    std::vector<SDL_Rect> clipsNow;
    std::vector<size_t> order;
    for (size_t i = 0; i < steps_.size(); ++i) {
        Step& s = steps_[i];
        if (s.kind == Step::PushClip) {
            const eng::Size size = s.node->getContentSize();
            const SDL_FRect b = canvas_.pixelBounds(s.world, {0, 0, size.width, size.height});
            clipsNow.push_back({static_cast<int>(b.x), static_cast<int>(b.y),
                                static_cast<int>(b.w) + 1, static_cast<int>(b.h) + 1});
        } else if (s.kind == Step::PopClip) {
            if (!clipsNow.empty()) clipsNow.pop_back();
        } else if (s.caption) {
            if (!clipsNow.empty() && !overlaps(s.caption->rect, clipsNow.back()))
                s.caption.reset();
            else
                order.push_back(i);
        }
    }
    // Highest priority first; of equals, the one drawn last lies on top.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const int pa = steps_[a].caption->priority, pb = steps_[b].caption->priority;
        return pa != pb ? pa > pb : a > b;
    });
    std::vector<SDL_Rect> taken;
    for (size_t i : order) {
        std::optional<Caption>& c = steps_[i].caption;
        const bool free = std::none_of(taken.begin(), taken.end(),
                                       [&](const SDL_Rect& r) { return overlaps(r, c->rect); });
        if (free)
            taken.push_back(c->rect);
        else
            c.reset();
    }
}

void TreeDrawer::paint() {
    for (const Step& s : steps_) {
        switch (s.kind) {
            case Step::PushClip: {
                const eng::Size size = s.node->getContentSize();
                canvas_.pushClip(s.world, {0, 0, size.width, size.height});
                break;
            }
            case Step::PopClip:
                canvas_.popClip();
                break;
            case Step::Paint:
                paintNode(canvas_, *s.node, s.world, s.tint);
                if (s.caption && s.caption->text) drawCaption(canvas_, *s.caption, s.tint);
                break;
        }
    }
}

}  // namespace desktop

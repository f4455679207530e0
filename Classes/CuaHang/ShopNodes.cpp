/*
 * Animates the shop's info panels by running one action on the frame and one on the backdrop side
 * by side. The backdrop's sequence also carries the callbacks, so it decides when a panel counts
 * as open or closed.
 */
#include "CuaHang/ShopNodes.h"

#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"

namespace {
constexpr double kGrow = 0.2;
constexpr double kShrink = 0.1;
// The frame stretches upward as it fades away.
constexpr eng::Vec2 kFrameGone{0, 1.3f};
}  // namespace

namespace shop_nodes {

void openInfoPanel(eng::Sprite* backdrop, eng::Sprite* frame, eng::Vec2 frameScale,
                   std::function<void()> whenOpen) {
    frame->runAction(eng::spawn(scaleToDesign(kGrow, frameScale), eng::fadeIn(kGrow)));
    backdrop->setVisible(true);
    frame->setVisible(true);
    backdrop->runAction(eng::sequence(eng::spawn(eng::fadeIn(kGrow), scaleToDesign(kGrow, {1, 1})),
                                      eng::call(std::move(whenOpen))));
}

void closeInfoPanel(eng::Sprite* backdrop, eng::Sprite* frame, std::function<void()> hideContents,
                    std::function<void()> whenClosed) {
    frame->runAction(eng::spawn(eng::fadeOut(kShrink), scaleToDesign(kShrink, kFrameGone)));
    // Frame and backdrop both take kShrink; a longer time for the frame alone would let the last
    // step hide it in mid-fade.
    backdrop->runAction(
        eng::sequence(eng::call(std::move(hideContents)),
                      eng::spawn(eng::fadeOut(kShrink), scaleToDesign(kShrink, {0, 1})),
                      eng::call([=, whenClosed = std::move(whenClosed)] {
                          // Runs after closeInfoPanel has returned, hence the captured copies;
                          // both sprites must still exist by then.
                          backdrop->setVisible(false);
                          backdrop->setOpacity(0);
                          frame->setVisible(false);
                          frame->setOpacity(0);
                          if (whenClosed) whenClosed();
                      })));
}

}  // namespace shop_nodes

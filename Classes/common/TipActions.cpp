/*
 * Builds fade-and-move sequences in which each slide to a fixed target is undone by an equal jump
 * back, so a node must stand at its start position when its sequence is built.
 */
#include "common/TipActions.h"

#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr float kSlideDistance = 100;

// A move over 1 s to 100 right of where the node is now.
eng::Action* slideRight(eng::Node* node) {
    // The target is fixed at build time: from x 200 with an offset of 100, each repeat ends at
    // 300.
    return eng::moveTo(1, node->getPosition() + eng::Vec2(eng::designX(kSlideDistance), 0));
}

// An instant move 100 left of wherever the node is then.
eng::Action* jumpBack(eng::Node* node) {
    return eng::call([node] {
        node->setPosition(node->getPosition() - eng::Vec2(eng::designX(kSlideDistance), 0));
    });
}

}  // namespace

eng::Action* pointerSlide(eng::Node* hand) {
    // A round lasts 0.15 + 1 + 0.1 = 1.25 s, and the first slide starts at 0.75 s.
    return eng::sequence(eng::fadeIn(0.2), eng::fadeOut(0.1), eng::fadeIn(0.2), eng::fadeOut(0.1),
                         eng::repeat(eng::sequence(eng::fadeIn(0.15), slideRight(hand),
                                                   eng::fadeOut(0.1), jumpBack(hand)),
                                     4),
                         eng::fadeIn(0.2));
}

eng::Action* knobSlide(eng::Node* knob) {
    // Rounds also last 1.25 s and the first slide starts at 0.7 s, so changing one sequence's
    // times alone makes hand and knob drift apart.
    return eng::sequence(eng::delay(0.35), eng::fadeIn(0.15), eng::delay(0.2),
                         eng::repeat(eng::sequence(slideRight(knob), eng::fadeOut(0.1),
                                                   jumpBack(knob), eng::fadeIn(0.15)),
                                     4));
}

eng::Action* handBlink(int times) {
    // Each blink ends faded out, hence the closing fade-in; 3 blinks take 3 × 0.9 + 0.2 = 2.9 s.
    return eng::sequence(
        eng::repeat(eng::sequence(eng::fadeIn(0.2), eng::delay(0.5), eng::fadeOut(0.2)), times),
        eng::fadeIn(0.2));
}

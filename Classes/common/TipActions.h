// The animations of the illustrated control tips: the hand that slides over the pad, the pad's
// knob sliding with it, and a hand blinking over a button. The loading scene's tips pages and the
// battle tutorial's control page play them.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

// Two quick blinks, four slides of 100 design units to the right from where the hand stands
// now, each followed by a jump back, then the hand stays.
eng::Action* pointerSlide(eng::Node* hand);
// The knob waits for the hand, then slides four times with it.
eng::Action* knobSlide(eng::Node* knob);
// times blinks (in 0.2 s, held 0.5 s, out 0.2 s), then the hand stays.
eng::Action* handBlink(int times);

// The fighter's frame animations: built from sprite-sheet frames or from image files, and the
// picture names numbered by a printf pattern that most of them use. The fighter's effects part
// and its effect builders make their animations with these.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Animation.h"

// A frame animation from sheet frames or image files, delay seconds a frame.
eng::Animation* buildAnimation(const std::vector<std::string>& frames, float delay,
                               bool sheetFrames);
// Picture names from a printf pattern over frame numbers first..last.
std::vector<std::string> numberedFrames(const char* pattern, int first, int last);
// The ten pictures of a ki glow variant, 0 to 5; every other value shows the basic glow.
std::vector<std::string> kiGlowFrames(int variant);

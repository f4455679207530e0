// Blending rows of 32-bit pixels (blue, green, red and alpha from the low byte up) as SDL's
// renderer blends: each channel moves toward the source by its alpha, the output's alpha toward
// opaque. The canvas composites stand-ins, texts and translucent fills into a software
// renderer's target with these, four or eight pixels at a step as the processor allows, where
// SDL's own blending of a copy with opacity or colour is many times slower.
#pragma once

#include <SDL.h>

#include <vector>

namespace desktop {

// The colour and opacity a row is multiplied by.
struct RowTint {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// `from` (straight alpha, w pixels; read leftward from `from` itself when `backward`) over
// `to`, tinted.
void blendRowOver(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint);
// The same, output pixel x reading `from[columns[x]]`: art stretched across the row.
void blendRowOverMapped(Uint32* to, const Uint32* from, const int* columns, int w, RowTint tint);
// The colour `pixel` (in the row's layout) laid over w pixels of `to` at `alpha`.
void blendRowFill(Uint32* to, int w, Uint32 pixel, Uint8 alpha);

// The whole-row blends of one instruction set.
struct RowBlends {
    const char* name;
    void (*over)(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint);
    void (*fill)(Uint32* to, int w, Uint32 pixel, Uint8 alpha);
};
// Those this processor runs, the fastest, which the functions above use, first.
std::vector<RowBlends> rowBlendsHere();

}  // namespace desktop

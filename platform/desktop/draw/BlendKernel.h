// The vector loops of the row blends, written once over a register of `V::kPixels` pixels: four
// with SSE2 (Blend.cpp), eight with AVX2 (BlendAvx2.cpp, built for that instruction set). Each
// file instantiates them with lanes of its own, so no code built for one set reaches the other.
// They blend whole groups of pixels and return how many they did; the caller does the rest.
#pragma once

#include <SDL.h>

#include "platform/desktop/draw/Blend.h"

namespace desktop::kernel {

// The whole-row blends of each set; the AVX2 ones leave a row's last few pixels to the SSE2 ones.
RowBlends sse2RowBlends();
RowBlends avx2RowBlends();

// v / 255 rounded in each 16-bit channel, for v up to 255 · 255 + 128.
template <class V>
typename V::Reg over255(typename V::Reg v) {
    return V::mulhi16(V::add16(v, V::splat16(128)), V::splat16(257));
}

// The pixels of one half register (16-bit channels) of source over as many of the output: the
// tinted colour, with an opaque alpha channel which the output's alpha moves toward.
template <class V>
typename V::Reg overHalf(typename V::Reg d, typename V::Reg s, typename V::Reg tint) {
    using R = typename V::Reg;
    const R a = over255<V>(V::mullo16(V::alphaEach(s), V::alphaEach(tint)));
    s = V::or_(over255<V>(V::mullo16(s, tint)), V::alphaOnly16(255));
    const R keep = V::sub16(V::splat16(255), a);
    return over255<V>(V::add16(V::mullo16(d, keep), V::mullo16(s, a)));
}

template <class V>
typename V::Reg overWhole(typename V::Reg d, typename V::Reg s, typename V::Reg tint) {
    const typename V::Reg zero = V::zero();
    return V::pack16(overHalf<V>(V::unpackLo8(d, zero), V::unpackLo8(s, zero), tint),
                     overHalf<V>(V::unpackHi8(d, zero), V::unpackHi8(s, zero), tint));
}

template <class V>
int blendOver(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint) {
    using R = typename V::Reg;
    constexpr int n = V::kPixels;
    const R t = V::channels16(tint.b, tint.g, tint.r, tint.a);
    const R alphaMask = V::splat32(0xFF000000u);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    int x = 0;
    for (; x + n <= w; x += n) {
        const R s = backward ? V::loadReversed(from - x - (n - 1)) : V::load(from + x);
        // Most of an effect's box is clear and most of a solid stand-in opaque: those groups
        // leave the output as it is or replace it, as blending them would.
        const R alpha = V::and_(s, alphaMask);
        if (V::allEqual32(alpha, V::zero())) continue;
        if (plain && V::allEqual32(alpha, alphaMask)) {
            V::store(to + x, s);
            continue;
        }
        V::store(to + x, overWhole<V>(V::load(to + x), s, t));
    }
    return x;
}

template <class V>
int blendFill(Uint32* to, int w, Uint32 pixel, Uint8 alpha) {
    using R = typename V::Reg;
    constexpr int n = V::kPixels;
    const R t = V::channels16(255, 255, 255, alpha);
    const R s = V::splat32(pixel | 0xFF000000u);
    int x = 0;
    for (; x + n <= w; x += n) V::store(to + x, overWhole<V>(V::load(to + x), s, t));
    return x;
}

}  // namespace desktop::kernel

#include "platform/desktop/draw/Blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {
// v / 255, rounded, for v up to 255 · 255 + 128.
constexpr Uint32 over255(Uint32 v) {
    return (v + 128) * 257 >> 16;
}

Uint32 channel(Uint32 pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// One pixel: the tinted source channels at the source alpha times the tint's.
Uint32 overPixel(Uint32 d, Uint32 s, RowTint t) {
    const Uint32 a = over255(channel(s, 24) * t.a);
    const Uint32 keep = 255 - a;
    const Uint32 sb = over255(channel(s, 0) * t.b), sg = over255(channel(s, 8) * t.g);
    const Uint32 sr = over255(channel(s, 16) * t.r);
    return over255(channel(d, 0) * keep + sb * a) | over255(channel(d, 8) * keep + sg * a) << 8 |
           over255(channel(d, 16) * keep + sr * a) << 16 |
           over255(channel(d, 24) * keep + 255 * a) << 24;
}

#if defined(__SSE2__)
// The same for the 16-bit channels of two pixels: v / 255 rounded.
inline __m128i over255x8(__m128i v) {
    return _mm_mulhi_epu16(_mm_add_epi16(v, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels (eight 16-bit channels) of source over two of the output.
inline __m128i overTwo(__m128i d, __m128i s, __m128i tint, __m128i opaque) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    a = over255x8(_mm_mullo_epi16(a, _mm_shufflehi_epi16(_mm_shufflelo_epi16(tint, 0xFF), 0xFF)));
    // The tinted colour, with an opaque alpha channel, which the output's alpha moves toward.
    s = _mm_or_si128(over255x8(_mm_mullo_epi16(s, tint)), opaque);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return over255x8(_mm_add_epi16(_mm_mullo_epi16(d, keep), _mm_mullo_epi16(s, a)));
}
#endif
}  // namespace

void blendRowOver(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t =
        _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    const __m128i opaque = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    for (; x + 4 <= w; x += 4) {
        __m128i s = backward
                        ? _mm_shuffle_epi32(
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(from - x - 3)), 0x1B)
                        : _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i lo =
            overTwo(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), t, opaque);
        const __m128i hi =
            overTwo(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), t, opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < w; ++x) to[x] = overPixel(to[x], backward ? from[-x] : from[x], tint);
}

void blendRowOverMapped(Uint32* to, const Uint32* from, const int* columns, int w, RowTint tint) {
    // Gathered a handful at a time, then blended as one row.
    constexpr int kChunk = 64;
    Uint32 gathered[kChunk];
    for (int x = 0; x < w; x += kChunk) {
        const int n = w - x < kChunk ? w - x : kChunk;
        for (int i = 0; i < n; ++i) gathered[i] = from[columns[x + i]];
        blendRowOver(to + x, gathered, n, false, tint);
    }
}

void blendRowFill(Uint32* to, int w, Uint32 pixel, Uint8 alpha) {
    // The colour as a source of full alpha, at the fill's opacity.
    const RowTint tint{255, 255, 255, alpha};
    const Uint32 source = pixel | 0xFF000000u;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_setr_epi16(255, 255, 255, alpha, 255, 255, 255, alpha);
    const __m128i opaque = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i s = _mm_set1_epi32(static_cast<int>(source));
    const __m128i slo = _mm_unpacklo_epi8(s, zero);
    for (; x + 4 <= w; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i lo = overTwo(_mm_unpacklo_epi8(d, zero), slo, t, opaque);
        const __m128i hi = overTwo(_mm_unpackhi_epi8(d, zero), slo, t, opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < w; ++x) to[x] = overPixel(to[x], source, tint);
}

}  // namespace desktop

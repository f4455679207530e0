/*
 * Blends rows of 32-bit pixels over other rows, choosing the widest instruction set the processor
 * offers. The public calls go through one table of row functions, picked on first use and kept
 * from then on. Each row runs through the shared vector loops in whole groups, and a one-pixel
 * loop finishes what is left. Both use the same integer arithmetic, so a pixel comes out the same
 * whichever loop reaches it.
 */
#include "platform/desktop/draw/Blend.h"

#include "platform/desktop/draw/BlendKernel.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {
// v / 255, rounded, for v up to 255 · 255 + 128.
constexpr Uint32 over255(Uint32 v) {
    // Stands in for a division: 100 · 200 = 20000 gives 20128 · 257 >> 16 = 78, and 20000 / 255 is
    // 78.4.
    return (v + 128) * 257 >> 16;
}

Uint32 channel(Uint32 pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// One pixel: the tinted source channels at the source alpha times the tint's.
Uint32 overPixel(Uint32 d, Uint32 s, RowTint t) {
    // The weights a and keep add up to 255, so each sum below stays within 255 · 255, the range
    // over255 takes. Source alpha 128 under tint alpha 128 gives a = 64 and keep = 191.
    const Uint32 a = over255(channel(s, 24) * t.a);
    const Uint32 keep = 255 - a;
    const Uint32 sb = over255(channel(s, 0) * t.b), sg = over255(channel(s, 8) * t.g);
    const Uint32 sr = over255(channel(s, 16) * t.r);
    return over255(channel(d, 0) * keep + sb * a) | over255(channel(d, 8) * keep + sg * a) << 8 |
           over255(channel(d, 16) * keep + sr * a) << 16 |
           over255(channel(d, 24) * keep + 255 * a) << 24;
}

#if defined(__SSE2__)
// Four pixels a register.
struct Sse2 {
    using Reg = __m128i;
    static constexpr int kPixels = 4;
    static Reg load(const Uint32* p) { return _mm_loadu_si128(reinterpret_cast<const Reg*>(p)); }
    // The four pixels from p on, last first.
    static Reg loadReversed(const Uint32* p) { return _mm_shuffle_epi32(load(p), 0x1B); }
    static void store(Uint32* p, Reg v) { _mm_storeu_si128(reinterpret_cast<Reg*>(p), v); }
    static Reg zero() { return _mm_setzero_si128(); }
    static Reg splat32(Uint32 v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static Reg splat16(short v) { return _mm_set1_epi16(v); }
    static Reg channels16(short b, short g, short r, short a) {
        return _mm_setr_epi16(b, g, r, a, b, g, r, a);
    }
    static Reg alphaOnly16(short a) { return channels16(0, 0, 0, a); }
    // 0xFF picks the fourth word four times in each half, spreading a pixel's alpha over its four
    // channels.
    static Reg alphaEach(Reg v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
    static Reg unpackLo8(Reg a, Reg b) { return _mm_unpacklo_epi8(a, b); }
    static Reg unpackHi8(Reg a, Reg b) { return _mm_unpackhi_epi8(a, b); }
    static Reg pack16(Reg lo, Reg hi) { return _mm_packus_epi16(lo, hi); }
    static Reg add16(Reg a, Reg b) { return _mm_add_epi16(a, b); }
    static Reg sub16(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
    static Reg mullo16(Reg a, Reg b) { return _mm_mullo_epi16(a, b); }
    // The high half must be unsigned: the sums reach past 32767, which a signed multiply would
    // read as negative.
    static Reg mulhi16(Reg a, Reg b) { return _mm_mulhi_epu16(a, b); }
    static Reg and_(Reg a, Reg b) { return _mm_and_si128(a, b); }
    static Reg or_(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static bool allEqual32(Reg a, Reg b) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF;
    }
};
#endif

void overRow(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint) {
    int x = 0;
#if defined(__SSE2__)
    x = kernel::blendOver<Sse2>(to, from, w, backward, tint);
#endif
    // Finishes the up to three pixels left by the groups, or the whole row without SSE2.
    for (; x < w; ++x) to[x] = overPixel(to[x], backward ? from[-x] : from[x], tint);
}

void fillRow(Uint32* to, int w, Uint32 pixel, Uint8 alpha) {
    int x = 0;
#if defined(__SSE2__)
    x = kernel::blendFill<Sse2>(to, w, pixel, alpha);
#endif
    // With the source opaque and the tint white, alpha alone sets the weight and the colour passes
    // unchanged.
    const Uint32 source = pixel | 0xFF000000u;
    for (; x < w; ++x) to[x] = overPixel(to[x], source, RowTint{255, 255, 255, alpha});
}

const RowBlends& fastest() {
    // Taking front() relies on the list never being empty, which the unconditional entry in
    // rowBlendsHere ensures.
    static const RowBlends blends = rowBlendsHere().front();
    return blends;
}
}  // namespace

namespace kernel {
RowBlends sse2RowBlends() {
    return {"sse2", overRow, fillRow};
}
}  // namespace kernel

std::vector<RowBlends> rowBlendsHere() {
    std::vector<RowBlends> here;
#if defined(ZQ_BLEND_AVX2)
    // Must be added before the other entry, since fastest() takes the first.
    if (__builtin_cpu_supports("avx2")) here.push_back(kernel::avx2RowBlends());
#endif
    here.push_back(kernel::sse2RowBlends());
    return here;
}

void blendRowOver(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint) {
    fastest().over(to, from, w, backward, tint);
}

void blendRowOverMapped(Uint32* to, const Uint32* from, const int* columns, int w, RowTint tint) {
    // Gathered a handful at a time, then blended as one row.
    constexpr int kChunk = 64;
    Uint32 gathered[kChunk];
    // A row of 150 goes as 64, 64 and 22 pixels.
    for (int x = 0; x < w; x += kChunk) {
        const int n = w - x < kChunk ? w - x : kChunk;
        for (int i = 0; i < n; ++i) gathered[i] = from[columns[x + i]];
        blendRowOver(to + x, gathered, n, false, tint);
    }
}

void blendRowFill(Uint32* to, int w, Uint32 pixel, Uint8 alpha) {
    fastest().fill(to, w, pixel, alpha);
}

}  // namespace desktop

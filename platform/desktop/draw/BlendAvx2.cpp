// Built for AVX2 and run only where the processor has it.
#include <immintrin.h>

#include "platform/desktop/draw/BlendKernel.h"

namespace desktop::kernel {

namespace {
// Eight pixels a register, as two lanes of four: unpacking and packing stay within a lane, so
// the pixels come back in their order.
struct Avx2 {
    using Reg = __m256i;
    static constexpr int kPixels = 8;
    static Reg load(const Uint32* p) { return _mm256_loadu_si256(reinterpret_cast<const Reg*>(p)); }
    // The eight pixels from p on, last first.
    static Reg loadReversed(const Uint32* p) {
        // A permute across lanes is needed here: a shuffle within them would reverse each four but
        // leave the two fours in place.
        return _mm256_permutevar8x32_epi32(load(p), _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
    static void store(Uint32* p, Reg v) { _mm256_storeu_si256(reinterpret_cast<Reg*>(p), v); }
    static Reg zero() { return _mm256_setzero_si256(); }
    static Reg splat32(Uint32 v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static Reg splat16(short v) { return _mm256_set1_epi16(v); }
    static Reg channels16(short b, short g, short r, short a) {
        return _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    }
    static Reg alphaOnly16(short a) { return channels16(0, 0, 0, a); }
    static Reg alphaEach(Reg v) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
    }
    // Takes pixels 0, 1, 4 and 5, and unpackHi8 takes 2, 3, 6 and 7; pack16 joins them lane by
    // lane into 0 to 7 again.
    static Reg unpackLo8(Reg a, Reg b) { return _mm256_unpacklo_epi8(a, b); }
    static Reg unpackHi8(Reg a, Reg b) { return _mm256_unpackhi_epi8(a, b); }
    static Reg pack16(Reg lo, Reg hi) { return _mm256_packus_epi16(lo, hi); }
    static Reg add16(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
    static Reg sub16(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
    static Reg mullo16(Reg a, Reg b) { return _mm256_mullo_epi16(a, b); }
    static Reg mulhi16(Reg a, Reg b) { return _mm256_mulhi_epu16(a, b); }
    static Reg and_(Reg a, Reg b) { return _mm256_and_si256(a, b); }
    static Reg or_(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static bool allEqual32(Reg a, Reg b) {
        // The mask has one bit for each of 32 bytes, so all equal sets every bit of the int, which
        // is -1.
        return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1;
    }
};

void overRow(Uint32* to, const Uint32* from, int w, bool backward, RowTint tint) {
    const int x = blendOver<Avx2>(to, from, w, backward, tint);
    // The up to seven pixels left go on from where the groups stopped. With w = 13, eight are done
    // here and five passed on, of which the SSE2 loop takes four and the single-pixel loop one. A
    // backward row has its source start moved left by x, while the output still moves right.
    sse2RowBlends().over(to + x, backward ? from - x : from + x, w - x, backward, tint);
}

void fillRow(Uint32* to, int w, Uint32 pixel, Uint8 alpha) {
    const int x = blendFill<Avx2>(to, w, pixel, alpha);
    sse2RowBlends().fill(to + x, w - x, pixel, alpha);
}
}  // namespace

// Call only after checking that the processor has AVX2, as rowBlendsHere does, because both
// functions run its instructions without a check of their own.
RowBlends avx2RowBlends() {
    return {"avx2", overRow, fillRow};
}

}  // namespace desktop::kernel

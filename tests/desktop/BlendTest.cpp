// The row blends of every instruction set this processor runs, against SDL's blending rule
// worked out pixel by pixel: rows of every width up to a few registers (so the groups and the
// pixels after them), read forward and backward, under plain and coloured tints, over rows whose
// pixels past the end must stay as they were. The sources mix clear, opaque and translucent
// pixels, in runs long enough to fill whole groups, since those groups take shortcuts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/desktop/draw/Blend.h"

namespace desktop {
void PrintTo(const RowBlends& blends, std::ostream* out) {
    *out << blends.name;
}
}  // namespace desktop

namespace {

using desktop::RowBlends;
using desktop::RowTint;

// v / 255 to the nearest (255 is odd: no halves).
Uint32 div255(Uint32 v) {
    return (v + 127) / 255;
}

Uint32 channelOf(Uint32 pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// Each colour channel moves toward the tinted source by the source alpha times the tint's, the
// output's alpha toward opaque by as much.
Uint32 expectedOver(Uint32 d, Uint32 s, RowTint t) {
    const Uint32 a = div255(channelOf(s, 24) * t.a);
    const Uint32 tints[3] = {t.b, t.g, t.r};
    Uint32 out = div255(channelOf(d, 24) * (255 - a) + 255 * a) << 24;
    for (int c = 0; c < 3; ++c) {
        const Uint32 source = div255(channelOf(s, 8 * c) * tints[c]);
        out |= div255(channelOf(d, 8 * c) * (255 - a) + source * a) << (8 * c);
    }
    return out;
}

// Runs of clear, opaque and translucent pixels of random colour.
std::vector<Uint32> source(std::mt19937& random, int n) {
    std::vector<Uint32> out;
    while (static_cast<int>(out.size()) < n) {
        const int run = static_cast<int>(random() % 12) + 1;
        const int kind = static_cast<int>(random() % 3);
        for (int i = 0; i < run; ++i) {
            const Uint32 colour = random() & 0xFFFFFF;
            const Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            out.push_back(alpha << 24 | colour);
        }
    }
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<Uint32> randomRow(std::mt19937& random, int n) {
    std::vector<Uint32> out(static_cast<size_t>(n));
    for (Uint32& p : out) p = static_cast<Uint32>(random());
    return out;
}

constexpr int kGuard = 9;
constexpr RowTint kTints[] = {{255, 255, 255, 255},
                              {255, 255, 255, 128},
                              {200, 40, 90, 255},
                              {10, 250, 130, 77},
                              {0, 0, 0, 0}};

class RowBlendTest : public testing::TestWithParam<RowBlends> {};

TEST_P(RowBlendTest, EveryPixelOfARowBlendsOverAsSdlDoesAndNothingPastItChanges) {
    std::mt19937 random(7);
    for (int w = 0; w <= 40; ++w)
        for (bool backward : {false, true})
            for (const RowTint& tint : kTints) {
                const std::vector<Uint32> from = source(random, w + 1);
                std::vector<Uint32> to = randomRow(random, w + kGuard);
                const std::vector<Uint32> before = to;
                // Backward reads run leftward from the row's last pixel.
                const Uint32* start = backward ? from.data() + w : from.data();
                GetParam().over(to.data(), start, w, backward, tint);
                for (int x = 0; x < w; ++x) {
                    const Uint32 s = backward ? start[-x] : start[x];
                    ASSERT_EQ(to[x], expectedOver(before[x], s, tint))
                        << GetParam().name << " width " << w << " pixel " << x
                        << (backward ? " backward" : "") << " tint alpha " << int{tint.a};
                }
                for (int x = w; x < w + kGuard; ++x) ASSERT_EQ(to[x], before[x]) << x;
            }
}

TEST_P(RowBlendTest, AFillLaysItsColourOverEveryPixelAtItsOpacityAndNothingPastIt) {
    std::mt19937 random(11);
    for (int w = 0; w <= 40; ++w)
        for (Uint8 alpha : {Uint8{0}, Uint8{1}, Uint8{90}, Uint8{254}, Uint8{255}}) {
            const Uint32 colour = random() & 0xFFFFFF;
            std::vector<Uint32> to = randomRow(random, w + kGuard);
            const std::vector<Uint32> before = to;
            GetParam().fill(to.data(), w, colour, alpha);
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(to[x],
                          expectedOver(before[x], colour | 0xFF000000u, {255, 255, 255, alpha}))
                    << GetParam().name << " width " << w << " pixel " << x;
            for (int x = w; x < w + kGuard; ++x) ASSERT_EQ(to[x], before[x]) << x;
        }
}

INSTANTIATE_TEST_SUITE_P(EachInstructionSet, RowBlendTest,
                         testing::ValuesIn(desktop::rowBlendsHere()),
                         [](const testing::TestParamInfo<RowBlends>& info) {
                             return std::string(info.param.name);
                         });

TEST(RowBlends, TheMappedRowReadsEachOutputPixelFromItsColumn) {
    std::mt19937 random(3);
    const std::vector<Uint32> art = source(random, 16);
    std::vector<int> columns(150);
    for (size_t x = 0; x < columns.size(); ++x) columns[x] = static_cast<int>(x * 16 / 150);
    std::vector<Uint32> to = randomRow(random, 150);
    const std::vector<Uint32> before = to;
    const RowTint tint{255, 128, 255, 200};
    desktop::blendRowOverMapped(to.data(), art.data(), columns.data(), 150, tint);
    for (size_t x = 0; x < to.size(); ++x)
        ASSERT_EQ(to[x], expectedOver(before[x], art[static_cast<size_t>(columns[x])], tint)) << x;
}

}  // namespace

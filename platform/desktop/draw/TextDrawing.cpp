/*
 * Puts a label's lines on the canvas, from the top of its content box down, in coordinates where y
 * grows upward. drawLabel first gathers the font's page textures; only a complete set leads to
 * drawing glyph by glyph, otherwise whole lines are drawn from rendered text. Both ways leave the
 * world transform to the canvas and get their textures from its cache.
 */
#include "platform/desktop/draw/TextDrawing.h"

#include <string_view>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"

namespace desktop {

namespace {
struct ColourWord {
    std::string_view word;
    Tint tint;
};

// The game's fonts are named after their colour ("fonts/UYellowFont.fnt").
constexpr ColourWord kColourWords[] = {
    {"Yellow", {255, 214, 0, 255}},  {"Green", {90, 220, 90, 255}},  {"Red", {235, 60, 50, 255}},
    {"Combo", {255, 145, 20, 255}},  {"Pink", {255, 120, 200, 255}}, {"Blue", {70, 150, 255, 255}},
    {"White", {255, 255, 255, 255}},
};

// The product is worked out as int, so 255 * 255 cannot overflow, and the division rounds down:
// 128 and 214 give 107. 255 leaves the other value as it is.
Uint8 times(Uint8 a, Uint8 b) {
    return static_cast<Uint8>(a * b / 255);
}

Tint times(Tint a, Tint b) {
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

SDL_FPoint textureSize(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Every page picture of the font, or nothing when one is missing.
bool pagesOf(Canvas& canvas, const eng::BitmapFont& font, std::vector<SDL_Texture*>& pages) {
    // Pages keep the font's order because a glyph's page number indexes this list. On false the
    // list may be partly filled and must not be used.
    for (const std::string& file : font.pages()) {
        SDL_Texture* page = file.empty() ? nullptr : canvas.textures().picture(file);
        if (!page) return false;
        pages.push_back(page);
    }
    return !pages.empty();
}

void drawGlyphs(Canvas& canvas, const eng::Label& label, const std::vector<SDL_Texture*>& pages,
                const eng::Transform& world, Tint tint) {
    const eng::BitmapFont& font = label.font();
    const float height = label.getContentSize().height;
    float top = height;
    for (const std::string& line : label.lines()) {
        float pen = 0;
        // The loop has no step of its own: nextChar moves i past the character it reads.
        for (size_t i = 0; i < line.size();) {
            const char32_t c = eng::BitmapFont::nextChar(line, i);
            const eng::BitmapFont::Glyph* g = font.glyph(c);
            if (g && g->page < static_cast<int>(pages.size())) {
                SDL_Texture* page = pages[static_cast<size_t>(g->page)];
                const SDL_FPoint size = textureSize(page);
                const eng::Rect& r = g->rect;
                // With top 40, offset 3 and a glyph 20 high, the box starts at y 17 and ends at
                // 37, 3 below the line's top.
                const eng::Rect box(pen + g->offset.x, top - g->offset.y - r.size.height,
                                    r.size.width, r.size.height);
                // Texture rows run downward while the box's y runs upward, so the corners start
                // from the rectangle's maxY.
                const CornerUVs uv{{{r.minX() / size.x, r.maxY() / size.y},
                                    {r.maxX() / size.x, r.maxY() / size.y},
                                    {r.maxX() / size.x, r.minY() / size.y},
                                    {r.minX() / size.x, r.minY() / size.y}}};
                canvas.blit(page, world, box, uv, tint);
            }
            // A character without a glyph draws nothing but still moves the pen by its advance.
            pen += font.advance(c);
        }
        top -= font.lineHeight();
    }
}

void drawFallback(Canvas& canvas, const eng::Label& label, const eng::Transform& world, Tint tint) {
    const eng::BitmapFont& font = label.font();
    const float lineHeight = font.lineHeight();
    float top = label.getContentSize().height;
    for (const std::string& line : label.lines()) {
        const float width = font.width(line);
        const eng::Rect box{0, top - lineHeight, width, lineHeight};
        // Lowered before the width check, so that an empty line still takes up its height.
        top -= lineHeight;
        if (width <= 0) continue;
        // Upright or mirrored, the line is made at its size on screen and copied as it is.
        const Placement p = canvas.place(world, box);
        if (p.onGrid) {
            canvas.copyPlaced(canvas.textures().line(line, p.w, p.h), p, tint);
            continue;
        }
        // Off the grid, one texture at a fixed point size serves whatever the transform, so a
        // turning label needs no new one each frame.
        if (SDL_Texture* text =
                canvas.textures().text(Face::Label, Fonts::kLabelPoints, line).texture)
            canvas.blit(text, world, box, kWholeTexture, tint);
    }
}

// The tint of the fallback face for a font file: its colour word, else white.
Tint fontColour(const std::string& fontFile) {
    // The search is case-sensitive, covers the whole path, and the first word in table order wins.
    for (const ColourWord& c : kColourWords)
        if (fontFile.find(c.word) != std::string::npos) return c.tint;
    return {};
}
}  // namespace

void drawLabel(Canvas& canvas, const eng::Label& label, const eng::Transform& world, Tint tint) {
    if (label.lines().empty()) return;
    std::vector<SDL_Texture*> pages;
    if (!label.font().isStandIn() && pagesOf(canvas, label.font(), pages)) {
        drawGlyphs(canvas, label, pages, world, tint);
        return;
    }
    // The rendered text is white, so this product alone colours it; the listed colours have alpha
    // 255 and leave the label's opacity unchanged.
    drawFallback(canvas, label, world, times(tint, fontColour(label.getBMFontFilePath())));
}

}  // namespace desktop

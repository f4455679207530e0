#include "platform/desktop/draw/StandInDrawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/scene/Skeleton.h"
#include "engine/services/AssetManifest.h"
#include "platform/desktop/draw/StandInArt.h"

namespace desktop {

namespace {
using eng::PictureKind;

// The sizes a caption tries, largest first, until one fits its box.
constexpr int kWordPoints[] = {24, 20, 17, 14, 12, 10};
constexpr int kNamePoints[] = {13, 11, 10};
constexpr int kCornerPoints = 10;
constexpr int kFigurePoints = 12;
constexpr int kCornerMargin = 6;
// The least box, in pixels, that names its picture in its corner: smaller frames go unnamed.
constexpr int kCornerNameWidth = 240, kCornerNameHeight = 120;
constexpr int kFigureGap = 3;
// Of a button's height, what its word may take.
constexpr float kWordHeightShare = 0.7f;
// The most pixels a stand-in's texture holds; a bigger box is a smaller texture stretched, as a
// title zooming in from far past the screen's size is for the frames it takes. A figure, which
// does not zoom, may be as tall as the screen.
constexpr long kMostTexturePixels = 300000;
constexpr long kMostFigurePixels = 1200000;
// An effect's soft shape reads the same stretched: a beam or wave that grows frame by frame
// makes smaller textures.
constexpr long kMostEffectPixels = 100000;
// Frames of the walk alternate this often.
constexpr eng::Micros kStepTime = 150000;

constexpr eng::FigurePose kPoses[] = {
    eng::FigurePose::Idle,   eng::FigurePose::Move,      eng::FigurePose::Attack,
    eng::FigurePose::Defend, eng::FigurePose::Hurt,      eng::FigurePose::Down,
    eng::FigurePose::Charge, eng::FigurePose::Transform,
};

struct RoleColour {
    eng::SkeletonRole role;
    eng::Color3B colour;
};
constexpr RoleColour kRoleColours[] = {
    {eng::SkeletonRole::Neutral, {214, 216, 226}},
    {eng::SkeletonRole::Ally, {64, 156, 255}},
    {eng::SkeletonRole::Enemy, {236, 72, 60}},
    {eng::SkeletonRole::Boss, {182, 84, 255}},
};

constexpr Tint kWordTint{255, 255, 255, 255};
constexpr Tint kNameTint{232, 236, 246, 230};
constexpr Tint kCornerTint{196, 206, 224, 150};

const eng::Manifest& manifest() {
    return eng::AssetManifest::manifest();
}

// The file name without its folder and extension.
std::string baseName(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// A habit prefix: up to four lower-case letters before the first '_'.
std::string withoutHabit(const std::string& base) {
    const size_t underscore = base.find('_');
    if (underscore == std::string::npos || underscore == 0 || underscore > 4) return base;
    for (size_t i = 0; i < underscore; ++i)
        if (!std::islower(static_cast<unsigned char>(base[i]))) return base;
    return base.substr(underscore + 1);
}

// Words split at '_', where lower case meets upper case and where letters meet digits.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto kindOf = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isdigit(u) ? 0 : std::isupper(u) ? 1 : 2;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_' || c == ' ' || c == '-') {
            if (!word.empty()) words.push_back(word);
            word.clear();
            continue;
        }
        if (!word.empty()) {
            const int before = kindOf(word.back()), now = kindOf(c);
            const bool digitsMeet = (before == 0) != (now == 0);
            if (digitsMeet || (before == 2 && now == 1)) {
                words.push_back(word);
                word.clear();
            }
        }
        word += c;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The words without those the manifest drops; a dropped word that ends the last word is cut off
// it ("armorclick").
std::vector<std::string> keptWords(const std::vector<std::string>& words, const eng::Manifest& m) {
    std::vector<std::string> kept;
    for (const std::string& w : words)
        if (!m.drops(w)) kept.push_back(w);
    if (!kept.empty()) {
        std::string& last = kept.back();
        for (size_t cut = 1; cut < last.size(); ++cut)
            if (m.drops(std::string_view(last).substr(cut))) {
                last.resize(cut);
                break;
            }
    }
    return kept;
}

eng::Color3B colourOf(const eng::PictureLook& look) {
    return look.colour.value_or(defaultColour(look.kind));
}

Tint times(Tint a, Tint b) {
    auto one = [](Uint8 x, Uint8 y) { return static_cast<Uint8>(x * y / 255); };
    return {one(a.r, b.r), one(a.g, b.g), one(a.b, b.b), one(a.a, b.a)};
}

// The part `shown` of the box in the pixels of a texture w x h that spans it (rows downward).
SDL_Rect texturePart(const eng::Rect& box, const eng::Rect& shown, int w, int h) {
    auto fraction = [](float v, float from, float size) {
        return size > 0 ? std::clamp((v - from) / size, 0.0f, 1.0f) : 0.0f;
    };
    const float fx0 = fraction(shown.minX(), box.minX(), box.size.width);
    const float fx1 = fraction(shown.maxX(), box.minX(), box.size.width);
    const float fy0 = fraction(shown.minY(), box.minY(), box.size.height);
    const float fy1 = fraction(shown.maxY(), box.minY(), box.size.height);
    const int x0 = static_cast<int>(std::lround(fx0 * static_cast<float>(w)));
    const int x1 = static_cast<int>(std::lround(fx1 * static_cast<float>(w)));
    const int y0 = static_cast<int>(std::lround((1 - fy1) * static_cast<float>(h)));
    const int y1 = static_cast<int>(std::lround((1 - fy0) * static_cast<float>(h)));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect snappedBounds(const SDL_FRect& f) {
    const int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    return {x0, y0, static_cast<int>(std::lround(f.x + f.w)) - x0,
            static_cast<int>(std::lround(f.y + f.h)) - y0};
}

// A background as the plain tone and grid lines its texture would show, filled straight into
// the output: the largest pictures cost no texture and no blending.
void fillBackground(Canvas& canvas, const Placement& p, const SDL_Rect& area, eng::Color3B colour,
                    Tint tint) {
    const Paint tone = backgroundTone(colour), grid = gridTone(colour);
    canvas.fillPixels(area, times({tone.r, tone.g, tone.b, 255}, tint));
    const Tint line = times({grid.r, grid.g, grid.b, 255}, tint);
    const SDL_Rect& r = p.rect;
    for (int x = r.x; x < area.x + area.w; x += kGridSpacing)
        if (x >= area.x) canvas.fillPixels({x, area.y, 1, area.h}, line);
    for (int y = r.y; y < area.y + area.h; y += kGridSpacing)
        if (y >= area.y) canvas.fillPixels({area.x, y, area.w, 1}, line);
}

Tint scaled(Tint t, float share) {
    t.a = static_cast<Uint8>(static_cast<float>(t.a) * share + 0.5f);
    return t;
}

// A large panel as fills and its four corners, which costs no texture of its own size: a panel
// may span most of the screen and grow in from nothing.
void fillPanel(Canvas& canvas, const Placement& p, eng::Color3B colour, Tint tint) {
    const float radius = panelRadius(p.w, p.h);
    const int n = panelCornerSide(radius);
    const SDL_Rect& r = p.rect;
    const Tint ink = times({colour.r, colour.g, colour.b, 255}, tint);
    const Tint fill = scaled(ink, kPanelFillAlpha);
    canvas.fillPixels({r.x, r.y + n, r.w, r.h - 2 * n}, fill);
    canvas.fillPixels({r.x + n, r.y, r.w - 2 * n, n}, fill);
    canvas.fillPixels({r.x + n, r.y + r.h - n, r.w - 2 * n, n}, fill);
    for (int i = 0; i < static_cast<int>(std::size(kPanelLineProfile)); ++i) {
        const Tint line = scaled(ink, kPanelLineAlpha * kPanelLineProfile[i]);
        canvas.fillPixels({r.x + n, r.y + i, r.w - 2 * n, 1}, line);
        canvas.fillPixels({r.x + n, r.y + r.h - 1 - i, r.w - 2 * n, 1}, line);
        canvas.fillPixels({r.x + i, r.y + n, 1, r.h - 2 * n}, line);
        canvas.fillPixels({r.x + r.w - 1 - i, r.y + n, 1, r.h - 2 * n}, line);
    }
    const Art corner = canvas.textures().panelCorner(colour, radius);
    for (int k = 0; k < 4; ++k) {
        Placement c;
        c.w = c.h = n;
        c.onGrid = true;
        c.flipX = k % 2 == 1;
        c.flipY = k >= 2;
        c.rect = {c.flipX ? r.x + r.w - n : r.x, c.flipY ? r.y + r.h - n : r.y, n, n};
        canvas.copyPlaced(corner, c, tint);
    }
}

// The texture's size for a box w x h pixels: its own, unless that holds too many pixels.
SDL_Point textureSize(int w, int h, long most = kMostTexturePixels) {
    const long pixels = static_cast<long>(w) * h;
    if (pixels <= most) return {w, h};
    const double shrink = std::sqrt(static_cast<double>(most) / static_cast<double>(pixels));
    return {std::max(1, static_cast<int>(w * shrink)), std::max(1, static_cast<int>(h * shrink))};
}

// The largest of the sizes at which the line fits w x h pixels, or nothing.
template <size_t N>
std::optional<int> fittingPoints(Canvas& canvas, Face face, const std::string& line,
                                 const int (&sizes)[N], int w, int h) {
    for (int points : sizes) {
        const SDL_Point size = canvas.fonts().measure(face, points, line);
        if (size.y == 0) return std::nullopt;
        if (size.x <= w && size.y <= h) return points;
    }
    return std::nullopt;
}

std::optional<Caption> centred(Canvas& canvas, Face face, int points, const std::string& line,
                               const SDL_FRect& bounds, int priority, Tint tint) {
    const Art text = canvas.textures().text(face, points, line);
    if (!text) return std::nullopt;
    int w = 0, h = 0;
    SDL_QueryTexture(text.texture, nullptr, nullptr, &w, &h);
    const int x = static_cast<int>(std::lround(bounds.x + (bounds.w - static_cast<float>(w)) / 2));
    const int y = static_cast<int>(std::lround(bounds.y + (bounds.h - static_cast<float>(h)) / 2));
    return Caption{text, {x, y, w, h}, priority, tint};
}

// The built-in manifest's words for a picture, worked out once: every frame asks again.
const std::string& wordsOf(const std::string& name, bool capitals) {
    constexpr size_t kMostRemembered = 4096;
    static std::unordered_map<std::string, std::string> remembered[2];
    auto& words = remembered[capitals ? 1 : 0];
    if (auto it = words.find(name); it != words.end()) return it->second;
    if (words.size() >= kMostRemembered) words.clear();
    return words.emplace(name, captionWords(name, manifest(), capitals)).first->second;
}

std::optional<Caption> buttonWord(Canvas& canvas, const std::string& name,
                                  const SDL_FRect& bounds) {
    const std::string& word = wordsOf(name, true);
    if (word.empty()) return std::nullopt;
    const int w = static_cast<int>(bounds.w) - 8;
    const int h = static_cast<int>(bounds.h * kWordHeightShare);
    auto points = fittingPoints(canvas, Face::Word, word, kWordPoints, w, h);
    if (!points) return std::nullopt;
    return centred(canvas, Face::Word, *points, word, bounds, kButtonWord, kWordTint);
}

std::optional<Caption> pictureName(Canvas& canvas, const std::string& name,
                                   const SDL_FRect& bounds) {
    const std::string& words = wordsOf(name, false);
    if (words.empty()) return std::nullopt;
    auto points = fittingPoints(canvas, Face::Caption, words, kNamePoints,
                                static_cast<int>(bounds.w) - 6, static_cast<int>(bounds.h));
    if (!points) return std::nullopt;
    return centred(canvas, Face::Caption, *points, words, bounds, kPictureName, kNameTint);
}

// The file name small in the box's upper left corner, when it fits there.
std::optional<Caption> cornerName(Canvas& canvas, const std::string& name,
                                  const SDL_FRect& bounds) {
    if (bounds.w < kCornerNameWidth || bounds.h < kCornerNameHeight) return std::nullopt;
    const Art text = canvas.textures().text(Face::Caption, kCornerPoints, name);
    if (!text) return std::nullopt;
    int w = 0, h = 0;
    SDL_QueryTexture(text.texture, nullptr, nullptr, &w, &h);
    // Where the box runs off the output, the corner is the output's.
    const SDL_Rect out = canvas.clipRect();
    const float left = std::max(bounds.x, static_cast<float>(out.x));
    const float top = std::max(bounds.y, static_cast<float>(out.y));
    const float right = std::min(bounds.x + bounds.w, static_cast<float>(out.x + out.w));
    const float bottom = std::min(bounds.y + bounds.h, static_cast<float>(out.y + out.h));
    if (right - left < static_cast<float>(w + 2 * kCornerMargin) ||
        bottom - top < static_cast<float>(h + 2 * kCornerMargin))
        return std::nullopt;
    const int x = static_cast<int>(left) + kCornerMargin, y = static_cast<int>(top) + kCornerMargin;
    return Caption{text, {x, y, w, h}, kCornerName, kCornerTint};
}

eng::Color3B roleColour(eng::SkeletonRole role) {
    for (const RoleColour& r : kRoleColours)
        if (r.role == role) return r.colour;
    return kRoleColours[0].colour;
}

// The figure's box in the model's units, its feet where the manifest puts them.
eng::Rect figureBox() {
    const eng::FigureMetrics f = manifest().figure();
    return {-kFigureReach * f.height, f.feet + kFigureBottom * f.height,
            2 * kFigureReach * f.height, (kFigureTop - kFigureBottom) * f.height};
}
}  // namespace

void openCaptionFaces(Fonts& fonts) {
    // Measuring every letter once has the face load its glyphs now rather than in a frame.
    constexpr const char* kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ._-";
    auto open = [&fonts, kLetters](Face face, const auto& sizes) {
        for (int points : sizes) fonts.measure(face, points, kLetters);
    };
    open(Face::Word, kWordPoints);
    open(Face::Caption, kNamePoints);
    fonts.measure(Face::Caption, kCornerPoints, kLetters);
    fonts.measure(Face::Word, kFigurePoints, kLetters);
}

std::string captionWords(const std::string& file, const eng::Manifest& manifest, bool capitals) {
    const std::vector<std::string> words =
        keptWords(splitWords(withoutHabit(baseName(file))), manifest);
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += ' ';
        for (size_t i = 0; i < w.size(); ++i) {
            const auto c = static_cast<unsigned char>(w[i]);
            out += static_cast<char>(capitals || i == 0 ? std::toupper(c) : c);
        }
    }
    return out;
}

void drawStandIn(Canvas& canvas, const std::string& name, const eng::Rect& box,
                 const eng::Transform& world, Tint tint, const std::optional<eng::Rect>& shown) {
    const eng::PictureLook look = manifest().look(name);
    const eng::Color3B colour = colourOf(look);
    const Placement p = canvas.place(world, box);
    if (p.w <= 0 || p.h <= 0) return;
    std::optional<eng::Rect> part;
    if (shown) {
        part = intersection(box, *shown);
        if (!part) return;
    }
    if (look.kind == PictureKind::Background && p.onGrid) {
        const SDL_Rect area = part ? snappedBounds(canvas.pixelBounds(world, *part)) : p.rect;
        fillBackground(canvas, p, area, colour, tint);
        return;
    }
    if (look.kind == PictureKind::Panel && p.onGrid && !part &&
        std::min(p.w, p.h) >= 2 * panelCornerSide(panelRadius(p.w, p.h))) {
        fillPanel(canvas, p, colour, tint);
        return;
    }
    const SDL_Point size = textureSize(
        p.w, p.h, look.kind == PictureKind::Effect ? kMostEffectPixels : kMostTexturePixels);
    const Art texture = canvas.textures().standIn(look.kind, colour, size.x, size.y);
    if (p.onGrid) {
        // Every stand-in of a picture reads the same mirrored across.
        canvas.copyPlaced(
            texture, p, tint,
            part ? std::optional<SDL_Rect>(texturePart(box, *part, p.w, p.h)) : std::nullopt, true);
        return;
    }
    const eng::Rect drawn = part.value_or(box);
    canvas.blit(texture.texture, world, drawn, partOf(box, kWholeTexture, drawn), tint);
}

void drawBarFrame(Canvas& canvas, const std::string& name, const eng::Rect& box,
                  const eng::Transform& world, Tint tint) {
    if (manifest().look(name).kind != PictureKind::Bar) return;
    const Placement p = canvas.place(world, box);
    if (p.w <= 0 || p.h <= 0) return;
    const Art frame = canvas.textures().barFrame(p.w, p.h);
    if (p.onGrid)
        canvas.copyPlaced(frame, p, tint, std::nullopt, true);
    else
        canvas.blit(frame.texture, world, box, kWholeTexture, tint);
}

std::optional<Caption> standInCaption(Canvas& canvas, const std::string& name, const eng::Rect& box,
                                      const eng::Transform& world) {
    const SDL_FRect bounds = canvas.pixelBounds(world, box);
    if (bounds.w < 1 || bounds.h < 1) return std::nullopt;
    switch (manifest().look(name).kind) {
        case PictureKind::Button:
            return buttonWord(canvas, name, bounds);
        case PictureKind::Picture:
            return pictureName(canvas, name, bounds);
        case PictureKind::Background:
        case PictureKind::Panel:
            return cornerName(canvas, name, bounds);
        case PictureKind::Icon:
        case PictureKind::Bar:
        case PictureKind::Effect:
            break;
    }
    return std::nullopt;
}

void drawFigure(Canvas& canvas, const eng::SkeletonNode& skeleton, const eng::Transform& world,
                Tint tint) {
    const eng::Rect box = figureBox();
    const Placement p = canvas.place(world, box);
    if (p.w <= 0 || p.h <= 0) return;
    const eng::FigurePose pose = manifest().pose(skeleton.getCurrentClip(0));
    const int frame = static_cast<int>(skeleton.clipTime(0) / kStepTime) % framesOf(pose);
    const SDL_Point size = textureSize(p.w, p.h, kMostFigurePixels);
    const Art figure =
        canvas.textures().figure(pose, frame, roleColour(skeleton.role()), size.x, size.y);
    if (p.onGrid)
        canvas.copyPlaced(figure, p, tint);
    else
        canvas.blit(figure.texture, world, box, kWholeTexture, tint);
}

void warmFigure(Canvas& canvas, const eng::SkeletonNode& skeleton, const eng::Transform& world) {
    const Placement p = canvas.place(world, figureBox());
    if (p.w <= 0 || p.h <= 0) return;
    const SDL_Point size = textureSize(p.w, p.h, kMostFigurePixels);
    const eng::Color3B body = roleColour(skeleton.role());
    TextureCache& cache = canvas.textures();
    for (eng::FigurePose pose : kPoses)
        for (int frame = 0; frame < framesOf(pose); ++frame)
            cache.figure(pose, frame, body, size.x, size.y);
}

std::optional<Caption> figureCaption(Canvas& canvas, const eng::SkeletonNode& skeleton,
                                     const eng::Transform& world) {
    if (skeleton.role() != eng::SkeletonRole::Ally || skeleton.modelName().empty())
        return std::nullopt;
    const Art text = canvas.textures().text(Face::Word, kFigurePoints, skeleton.modelName());
    if (!text) return std::nullopt;
    int w = 0, h = 0;
    SDL_QueryTexture(text.texture, nullptr, nullptr, &w, &h);
    const SDL_FRect feet = canvas.pixelBounds(world, {0, manifest().figure().feet, 0, 0});
    const int x = static_cast<int>(std::lround(feet.x - static_cast<float>(w) / 2));
    const int y = static_cast<int>(std::lround(feet.y)) + kFigureGap;
    return Caption{text, {x, y, w, h}, kFigureName, kNameTint};
}

void drawCaption(Canvas& canvas, const Caption& caption, Tint tint) {
    canvas.copyUpright(caption.text, caption.rect.x, caption.rect.y, times(caption.tint, tint));
}

}  // namespace desktop

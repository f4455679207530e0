// Drawing what stands in for missing art, by what the manifest says each picture is: the
// stand-in of a picture in its box (a background by plain fills, everything else by a texture of
// its own size in pixels), the skeleton stand-in's figure in the pose of its clip and the colour
// of its role, and the captions both may carry: a button's word ("bt_story.png" shows "STORY"), a
// plain picture's name in words, a background's or panel's file name small in its corner, a
// hero's name under its feet. Captions are placed upright in output pixels, so no turn or
// mirror reaches them; the tree drawer decides which of them show.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/services/Manifest.h"
#include "platform/desktop/draw/Canvas.h"

namespace eng {
class SkeletonNode;
}

namespace desktop {

// Opens the faces captions are written in, so that no frame waits for a font file.
void openCaptionFaces(Fonts& fonts);

// Text a stand-in asks to show, in output pixels; of two that overlap, the higher priority shows.
struct Caption {
    Art text;
    SDL_Rect rect{};
    int priority = 0;
    Tint tint;
};

// Caption priorities: the game's own texts, then button words, names under figures, picture
// names and last the names in corners.
enum CaptionPriority { kCornerName, kPictureName, kFigureName, kButtonWord, kGameText };

// The words a picture's file name stands for: without folder, extension, a habit prefix such as
// "bt_" and the words the manifest drops, split where case or digits change; in capitals or with
// each word capitalised.
std::string captionWords(const std::string& file, const eng::Manifest& manifest, bool capitals);

// Draws the stand-in of the picture `name` over the local box; with `shown`, only that part of
// the box (a progress bar's share).
void drawStandIn(Canvas& canvas, const std::string& name, const eng::Rect& box,
                 const eng::Transform& world, Tint tint,
                 const std::optional<eng::Rect>& shown = std::nullopt);
// A progress bar's frame over its whole box, when its picture is a bar.
void drawBarFrame(Canvas& canvas, const std::string& name, const eng::Rect& box,
                  const eng::Transform& world, Tint tint);
// The caption of a picture's stand-in over the local box, when its kind carries one.
std::optional<Caption> standInCaption(Canvas& canvas, const std::string& name, const eng::Rect& box,
                                      const eng::Transform& world);

// The skeleton stand-in: the figure on the node's origin, facing +x.
void drawFigure(Canvas& canvas, const eng::SkeletonNode& skeleton, const eng::Transform& world,
                Tint tint);
// Asks for the skeleton's figure in every pose, so that while a scene is listed every pose its
// figures may take is made ahead, and no frame stalls on a pose it shows for the first time.
void warmFigure(Canvas& canvas, const eng::SkeletonNode& skeleton, const eng::Transform& world);
// The name under an ally's feet.
std::optional<Caption> figureCaption(Canvas& canvas, const eng::SkeletonNode& skeleton,
                                     const eng::Transform& world);
// Draws an accepted caption.
void drawCaption(Canvas& canvas, const Caption& caption, Tint tint);

}  // namespace desktop

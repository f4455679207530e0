// One asset manifest read from its text: the sizes of pictures and what each stands for, the
// words left out of stand-in captions, the poses of skeleton clips, the stand-in figure's height
// and stand-in font metrics. AssetManifest serves the one built in from assets/manifest.txt;
// tests read their own. Lines (a '#' starts a comment):
//   picture NAME WIDTH HEIGHT [KIND] [RRGGBB]   a size; in NAME '*' stands for any run of
//                                               characters and '?' for any one
//   kind PATTERN KIND [RRGGBB]                  the kind of pictures whose name matches
//   drop WORD                                   a word stand-in captions leave out, in any case
//   pose PATTERN POSE                           the figure's pose while a matching clip plays
//   figure HEIGHT FEET                          the stand-in figure's height and where its feet
//                                               are, in model units from the model's origin
//   font NAME ADVANCE LINEHEIGHT                a font's stand-in metrics
// An exact name wins over a pattern, and of two patterns the first listed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

// What a picture stands for, which decides how its stand-in is drawn.
enum class PictureKind { Picture, Background, Panel, Button, Icon, Bar, Effect };

// The stand-in figure's pose.
enum class FigurePose { Idle, Move, Attack, Defend, Hurt, Down, Charge, Transform };

// The skeleton stand-in's figure in its model's units.
struct FigureMetrics {
    float height = 220;
    float feet = 0;  // below the origin when negative
    bool operator==(const FigureMetrics&) const = default;
};

struct FontMetrics {
    float advance = 20;     // every character, blanks included
    float lineHeight = 40;  // every line
    bool operator==(const FontMetrics&) const = default;
};

// How a missing picture's stand-in looks: its kind and, when the manifest gives one, its colour.
struct PictureLook {
    PictureKind kind = PictureKind::Picture;
    std::optional<Color3B> colour;
    bool operator==(const PictureLook&) const = default;
};

class Manifest {
  public:
    // Reads every line it can; each line it cannot read is added to `problems` when given.
    static Manifest parse(std::string_view text, std::vector<std::string>* problems = nullptr);

    // The listed size of the picture, or nothing when no line names or matches it.
    std::optional<Size> size(const std::string& name) const;
    PictureLook look(const std::string& name) const;
    bool drops(std::string_view word) const;
    FigurePose pose(const std::string& clip) const;
    FigureMetrics figure() const { return figure_; }
    std::optional<FontMetrics> fontMetrics(const std::string& font) const;

    // The kinds and poses by the words the manifest writes them with.
    static std::optional<PictureKind> kindNamed(std::string_view word);
    static std::optional<FigurePose> poseNamed(std::string_view word);
    // Whether `name` matches `pattern`, where '*' stands for any run of characters and '?' for
    // any one.
    static bool matches(std::string_view pattern, std::string_view name);

  private:
    struct Picture {
        std::string name;
        Size size;
        std::optional<PictureKind> kind;
        std::optional<Color3B> colour;
    };
    struct Kind {
        std::string pattern;
        PictureKind kind;
        std::optional<Color3B> colour;
    };
    struct Pose {
        std::string pattern;
        FigurePose pose;
    };
    // What a name resolves to: its picture line and the kind line it matches, each or null.
    struct Resolved {
        std::optional<Picture> picture;
        std::optional<Kind> kind;
    };
    const Resolved& resolve(const std::string& name) const;
    bool readLine(std::string_view line);

    std::unordered_map<std::string, Picture> exact_;
    std::vector<Picture> patterns_;
    std::vector<Kind> kinds_;
    std::vector<std::string> dropped_;
    std::vector<Pose> poses_;
    FigureMetrics figure_;
    std::unordered_map<std::string, FontMetrics> fonts_;
    // Names already resolved, since every frame asks again; emptied past a bound.
    mutable std::unordered_map<std::string, Resolved> resolved_;
};

}  // namespace eng

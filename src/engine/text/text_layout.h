// Text layout: runs of styled text broken into lines and aligned, as spans of one colour and one face placed
// in pixels. Pure over a GlyphMetrics (the fonts, or a fixed-width stand-in in tests); layouts are values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

class Fonts;

class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual double advance(char32_t code_point) = 0;
    // Which font face draws it (0 primary, 1 fallback).
    virtual int face(char32_t code_point) = 0;
};

struct TextLayout {
    struct Span {
        std::string text;  // UTF-8
        double x = 0;      // from the line's start
        double width = 0;
        int face = 0;
        Color color;
    };
    struct Line {
        std::vector<Span> spans;
        double x = 0;  // alignment offset inside the box
        double y = 0;  // top of the line
        double width = 0;
        TextAlign align = TextAlign::LEFT;
    };
    std::vector<Line> lines;
    double width = 0;          // the box: the wrap width when wrapping, else the widest line
    double content_width = 0;  // the widest line
    double height = 0;         // lines × line height
    double line_height = 0;
};

// A line takes the alignment of its paragraph's first run. wrap_width <= 0: newlines only.
TextLayout layout_text(const std::vector<TextRun>& runs, double wrap_width, double line_height, GlyphMetrics& metrics);

// The fonts' metrics of one weight at one pixel size.
class FontMetrics : public GlyphMetrics {
public:
    FontMetrics(Fonts& fonts, FontWeight weight, int pixel_size) : fonts_(fonts), weight_(weight), px_(pixel_size) {}
    double advance(char32_t code_point) override;
    int face(char32_t code_point) override;

private:
    Fonts& fonts_;
    FontWeight weight_;
    int px_;
};

// The font pixel size for a text size drawn at an output scale: exact up to 64 px, then in steps of 4 so that
// a text whose scale is tweened does not open a font for every frame.
int text_pixel_size(int size, double scale);

// Runs of a plain or rich text in its style's colour and alignment.
std::vector<TextRun> style_runs(std::string_view text, const TextStyle& style);

// The layout of a text drawn at `scale` output pixels per logical pixel, in output pixels.
TextLayout layout_styled(Fonts& fonts, std::string_view text, const TextStyle& style, double scale = 1);

// The box a text takes, in logical pixels (for laying out controls).
Vec2 measure_text(Fonts& fonts, std::string_view text, const TextStyle& style);

}  // namespace engine

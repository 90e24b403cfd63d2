/*
 * Turns runs of styled text into lines of positioned spans. The runs are joined into one string of
 * code points, with arrays of run, advance and face kept parallel to it, so that lines can break
 * across run borders and each line can then be cut back into spans. Widths come in through
 * GlyphMetrics; layout_styled supplies the font-backed one, and measure_text takes the same path
 * at scale 1.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/line_breaker.h"
#include "engine/text/utf8.h"

namespace engine {

TextLayout layout_text(const std::vector<TextRun>& runs, double wrap_width, double line_height, GlyphMetrics& metrics) {
    // One string of code points, with the run each belongs to.
    std::u32string text;
    std::vector<std::size_t> run_of;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::u32string part = utf8_decode(runs[r].text);
        text += part;
        run_of.insert(run_of.end(), part.size(), r);
    }
    std::vector<double> advances(text.size());
    std::vector<int> faces(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i] == U'\t' ? U' ' : text[i];
        // A newline takes no width, and a tab is measured as a space here, in the breaker's
        // callback and in the span text, so that breaking, widths and drawing agree.
        advances[i] = text[i] == U'\n' ? 0 : metrics.advance(c);
        faces[i] = metrics.face(c);
    }
    const std::vector<LineRange> ranges = break_lines(
        text, wrap_width, [&](char32_t c) { return c == U'\n' ? 0.0 : metrics.advance(c == U'\t' ? U' ' : c); });

    TextLayout out;
    out.line_height = line_height;
    TextAlign paragraph_align = runs.empty() ? TextAlign::LEFT : runs.front().align;
    for (const LineRange& range : ranges) {
        // The first line of a paragraph sets the paragraph's alignment.
        if (range.begin == 0 || text[range.begin - 1] == U'\n') {
            // A line that begins at the very end of the text has no code point of its own and
            // takes the run of the newline before it: for "ab\n", begin 3 looks up index 2. With
            // no text at all, 0 - 1 wraps to a huge index and the next check rejects it.
            const std::size_t at = range.begin < run_of.size() ? range.begin : range.begin - 1;
            if (at < run_of.size()) paragraph_align = runs[run_of[at]].align;
        }
        TextLayout::Line line;
        line.align = paragraph_align;
        line.y = static_cast<double>(out.lines.size()) * line_height;
        double x = 0;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const Color color = runs[run_of[i]].color;
            const int face = faces[i];
            // A new span starts only where face or colour changes, so neighbouring runs of the
            // same look merge.
            if (line.spans.empty() || line.spans.back().face != face || !(line.spans.back().color == color)) {
                TextLayout::Span span;
                span.x = x;
                span.face = face;
                span.color = color;
                line.spans.push_back(std::move(span));
            }
            utf8_append(line.spans.back().text, text[i] == U'\t' ? U' ' : text[i]);
            line.spans.back().width += advances[i];
            x += advances[i];
        }
        line.width = x;
        out.content_width = std::max(out.content_width, x);
        out.lines.push_back(std::move(line));
    }
    out.width = wrap_width > 0 ? wrap_width : out.content_width;
    out.height = static_cast<double>(out.lines.size()) * line_height;
    // Alignment needs a second pass: without wrapping, the box is as wide as the widest line,
    // known only now.
    for (auto& line : out.lines) {
        // A line wider than the box gets no negative offset; it starts at 0 and runs over on the
        // right.
        const double room = std::max(0.0, out.width - line.width);
        if (line.align == TextAlign::CENTER)
            line.x = room / 2;
        else if (line.align == TextAlign::RIGHT)
            line.x = room;
    }
    return out;
}

double FontMetrics::advance(char32_t cp) { return fonts_.advance(weight_, fonts_.face_of(weight_, cp), px_, cp); }

int FontMetrics::face(char32_t cp) { return fonts_.face_of(weight_, cp); }

int text_pixel_size(int size, double scale) {
    const double px = size * scale;
    // Written as a negation so that NaN also ends up as 1.
    if (!(px > 1)) return 1;
    if (px <= 64) return static_cast<int>(std::lround(px));
    // 70 px gives 17.5, rounded to 18, so 72; 65 px gives 64.
    return std::min(512, static_cast<int>(std::lround(px / 4)) * 4);
}

std::vector<TextRun> style_runs(std::string_view text, const TextStyle& style) {
    if (style.rich) return parse_rich_text(text, style.color, style.align);
    if (text.empty()) return {};
    return {TextRun{std::string(text), style.color, style.align}};
}

TextLayout layout_styled(Fonts& fonts, std::string_view text, const TextStyle& style, double scale) {
    const int px = text_pixel_size(style.size, scale);
    FontMetrics metrics(fonts, style.weight, px);
    // Whole pixels keep line tops on the pixel grid: 36 px at 1.35 is 48.6, so 49.
    const double line_height = std::round(px * style.line_spacing);
    return layout_text(style_runs(text, style), style.wrap_width * scale, line_height, metrics);
}

Vec2 measure_text(Fonts& fonts, std::string_view text, const TextStyle& style) {
    // With a wrap width set, the width returned is that wrap width, even for a short text.
    const TextLayout layout = layout_styled(fonts, text, style, 1);
    return {layout.width, layout.height};
}

}  // namespace engine

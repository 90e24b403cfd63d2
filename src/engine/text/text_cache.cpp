/*
 * Draws styled text into an SDL surface, uploads it as a texture and keeps it for later frames. A
 * lookup turns text, style and scale into a key; a hit moves its entry to the front of the list, a
 * miss lays the text out, renders it, stores the result and then evicts from the back. The list
 * owns the textures, while the index holds iterators into it, so both must change together, along
 * with the byte count. Rendering needs no renderer and can be used without a cache.
 */
#include "engine/text/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/text/fonts.h"

namespace engine {

namespace {

Uint8 to_byte(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// Colours equal after rounding to bytes share one cached picture.
std::uint32_t pack(const Color& c) {
    return (std::uint32_t{to_byte(c.r)} << 24) | (std::uint32_t{to_byte(c.g)} << 16) |
           (std::uint32_t{to_byte(c.b)} << 8) | to_byte(c.a);
}

// Scales the effect by the pixel size really used: size 16 drawn at 24 pixels turns an effect_size
// of 2 into 3. An active effect is at least one pixel wide, so it does not vanish at small scales.
int effect_pixels(const TextStyle& style, int px) {
    if (style.effect == TextEffect::NONE || style.size <= 0) return 0;
    const double k = static_cast<double>(px) / style.size;
    return std::max(1, static_cast<int>(std::lround(style.effect_size * k)));
}

// Draws one span with an opaque colour and lays it over the picture with the colour's alpha.
void put_span(SDL_Surface* dst, TTF_Font* font, const std::string& text, const Color& color, int x, int y) {
    if (!font || text.empty()) return;
    const SDL_Color c{to_byte(color.r), to_byte(color.g), to_byte(color.b), 255};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!glyphs) return;
    blend_surface_over(dst, glyphs, x, y, std::clamp(color.a, 0.0, 1.0));
    SDL_FreeSurface(glyphs);
}

}  // namespace

// Works on straight (not premultiplied) alpha. Only src is converted when its format differs; dst
// must already be ARGB8888, because its pixels are read and written as such.
void blend_surface_over(SDL_Surface* dst, SDL_Surface* src, int x, int y, double opacity) {
    if (!dst || !src || opacity <= 0) return;
    SDL_Surface* converted = nullptr;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) return;
        src = converted;
    }
    const int op = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    // Clips to the overlap in src coordinates: x = -3 starts at source column 3. Without an
    // overlap the loops do not run.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src->w, dst->w - x), y1 = std::min(src->h, dst->h - y);
    SDL_LockSurface(dst);
    SDL_LockSurface(src);
    for (int sy = y0; sy < y1; ++sy) {
        const auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (sy + y) * dst->pitch);
        for (int sx = x0; sx < x1; ++sx) {
            const Uint32 s = srow[sx];
            const int sa = static_cast<int>(s >> 24) * op / 255;
            // Besides saving work, this keeps oa at 1 or more for the division below.
            if (sa == 0) continue;
            Uint32& d = drow[sx + x];
            const int da = static_cast<int>(d >> 24);
            const int keep = da * (255 - sa) / 255;  // what shows of the destination
            // Never exceeds 255. Two alphas of 128 give keep = 128 * 127 / 255 = 63 and oa = 191.
            const int oa = sa + keep;
            auto mix = [&](int shift) {
                const int sc = static_cast<int>((s >> shift) & 0xFF);
                const int dc = static_cast<int>((d >> shift) & 0xFF);
                // Mean of both colours weighted by their visible shares; oa / 2 rounds to nearest.
                return static_cast<Uint32>((sc * sa + dc * keep + oa / 2) / oa) << shift;
            };
            d = (static_cast<Uint32>(oa) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(src);
    SDL_UnlockSurface(dst);
    if (converted) SDL_FreeSurface(converted);
}

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t max_entries, std::size_t max_bytes)
    : renderer_(renderer), fonts_(fonts), max_entries_(std::max<std::size_t>(1, max_entries)), max_bytes_(max_bytes) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    // The hit and miss counters survive a clear.
    for (auto& e : entries_)
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

// Packs several fields into each 64-bit word. Fields that overlap or collide only cost speed,
// since the map still compares whole keys. A new Key field must join the equality but may be left
// out here.
std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](std::uint64_t v) {
        h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    mix((static_cast<std::uint64_t>(k.pixel_size) << 32) | k.color);
    mix((static_cast<std::uint64_t>(k.effect_color) << 32) | static_cast<std::uint32_t>(k.wrap_px));
    mix(static_cast<std::uint64_t>(k.weight) | (static_cast<std::uint64_t>(k.effect) << 4) |
        (static_cast<std::uint64_t>(k.align) << 8) | (static_cast<std::uint64_t>(k.rich) << 12) |
        (static_cast<std::uint64_t>(k.effect_px) << 16) | (static_cast<std::uint64_t>(k.line_spacing_permille) << 32));
    return h;
}

// The values are positional and must follow the order of Key's fields. Whatever changes the
// picture has to be in here, or a stale one is returned. The effect colour becomes 0 without an
// effect, so styles differing only there share an entry; line spacing 1.25 is kept as 1250.
TextCache::Key TextCache::make_key(std::string_view text, const TextStyle& style, double scale) {
    const int px = text_pixel_size(style.size, scale);
    return Key{std::string(text),
               px,
               static_cast<int>(style.weight),
               pack(style.color),
               static_cast<int>(style.effect),
               style.effect == TextEffect::NONE ? 0u : pack(style.effect_color),
               effect_pixels(style, px),
               style.wrap_width > 0 ? static_cast<int>(std::lround(style.wrap_width * scale)) : 0,
               static_cast<int>(style.align),
               style.rich,
               static_cast<int>(std::lround(style.line_spacing * 1000))};
}

// info is reset first, so it holds only defaults whenever nullptr comes back.
SDL_Surface* TextCache::render_surface(Fonts& fonts, std::string_view text, const TextStyle& style, double scale,
                                       TextPicture& info) {
    info = TextPicture{};
    if (text.empty() || !fonts.ok()) return nullptr;
    const int px = text_pixel_size(style.size, scale);
    const TextLayout layout = layout_styled(fonts, text, style, scale);
    if (layout.content_width <= 0) return nullptr;
    // The margin holds the outline or shadow, and the italic-like overhang of a last or first glyph.
    const int effect_px = effect_pixels(style, px);
    // At 24 pixels with an effect of 3, pad is 3 + 2 = 5, and a 100 by 30 box gets a 110 by 40
    // surface.
    const int pad = effect_px + std::max(1, px / 12);
    const int w = static_cast<int>(std::ceil(layout.width)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(layout.height)) + 2 * pad;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        log_error("无法创建文字图像 {}x{}: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(out, nullptr, 0);
    const FontWeight weight = style.weight;
    // Every face sits on the primary face's baseline, centred in the line.
    const int primary_ascent = fonts.ascent(weight, Fonts::PRIMARY, px);
    // With a line height of 36, a font height of 28 and an ascent of 22, the baseline lies 4 + 22
    // = 26 below the line's top.
    const double baseline = (layout.line_height - fonts.height(weight, Fonts::PRIMARY, px)) / 2.0 + primary_ascent;
    auto span_origin = [&](const TextLayout::Line& line, const TextLayout::Span& span, int& x, int& y) {
        x = pad + static_cast<int>(std::lround(line.x + span.x));
        // A glyph surface starts one ascent above its baseline, so each face subtracts its own
        // ascent to meet the shared one.
        y = pad + static_cast<int>(std::lround(line.y + baseline)) - fonts.ascent(weight, span.face, px);
    };
    // Effects first, for every span, so no outline covers a neighbour's letters.
    if (style.effect != TextEffect::NONE) {
        Color effect = style.effect_color;
        for (const auto& line : layout.lines) {
            for (const auto& span : line.spans) {
                int x, y;
                span_origin(line, span, x, y);
                // Half-transparent text gets a half as strong effect.
                effect.a = style.effect_color.a * span.color.a;
                if (style.effect == TextEffect::OUTLINE) {
                    // SDL_ttf's outlined glyphs are larger by the outline on each side; shifting
                    // back by effect_px centres them behind the letters.
                    put_span(out, fonts.get(weight, span.face, px, effect_px), span.text, effect, x - effect_px,
                             y - effect_px);
                } else {
                    put_span(out, fonts.get(weight, span.face, px), span.text, effect, x + effect_px, y + effect_px);
                }
            }
        }
    }
    for (const auto& line : layout.lines) {
        for (const auto& span : line.spans) {
            int x, y;
            span_origin(line, span, x, y);
            // The font is fetched anew for each span, since a later call to fonts may close it.
            put_span(out, fonts.get(weight, span.face, px), span.text, span.color, x, y);
        }
    }
    info.width = w;
    info.height = h;
    info.pad = pad;
    info.box_width = layout.width;
    info.box_height = layout.height;
    info.pixel_size = px;
    return out;
}

const TextPicture* TextCache::get(std::string_view text, const TextStyle& style, double scale) {
    // Written as a negation so that a NaN scale is rejected too.
    if (text.empty() || !fonts_.ok() || !(scale > 0)) return nullptr;
    Key key = make_key(text, style, scale);
    if (auto it = index_.find(key); it != index_.end()) {
        ++hits_;
        // splice moves the node without invalidating iterators, so the index entry stays correct.
        entries_.splice(entries_.begin(), entries_, it->second);
        const TextPicture& p = entries_.front().picture;
        return p.texture ? &p : nullptr;
    }
    ++misses_;
    TextPicture picture;
    if (SDL_Surface* surface = render_surface(fonts_, text, style, scale, picture)) {
        picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (picture.texture) {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
        } else {
            log_error("无法创建文字纹理: {}", SDL_GetError());
        }
    }
    // Texts that draw nothing are remembered too, so they are not laid out again every frame.
    entries_.push_front(Entry{key, picture});
    // The entry has taken its copy of the key by now, so the original can be moved.
    index_.emplace(std::move(key), entries_.begin());
    if (picture.texture)
        bytes_ += static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    // Runs after the new bytes are counted. The new entry is at the front and is never evicted, so
    // front() below is valid.
    evict();
    const TextPicture& p = entries_.front().picture;
    return p.texture ? &p : nullptr;
}

void TextCache::evict() {
    // Keeping one entry lets a picture larger than the whole budget still be returned.
    while (entries_.size() > 1 && (entries_.size() > max_entries_ || bytes_ > max_bytes_)) {
        Entry& last = entries_.back();
        if (last.picture.texture) {
            // Must mirror the sum added in get(); entries without a texture were never counted.
            bytes_ -= static_cast<std::size_t>(last.picture.width) * static_cast<std::size_t>(last.picture.height) * 4;
            SDL_DestroyTexture(last.picture.texture);
        }
        // The key lives in the list node, so the index entry goes before the node does.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace engine

// TextCache: finished text pictures, one SDL texture per (text, style, pixel size), so a screen full of labels
// costs a lookup and a copy per frame. Least recently used pictures go first past a count or a byte budget.
// Owned by the renderer; it owns its textures and frees them all before the SDL renderer goes.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Fonts;

struct TextPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels of the texture
    int height = 0;
    int pad = 0;           // margin kept around the box for the outline or shadow, in pixels
    double box_width = 0;  // the text's box (TextLayout::width / height), in pixels
    double box_height = 0;
    int pixel_size = 0;  // the font size it was drawn at
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t max_entries = 2048,
              std::size_t max_bytes = std::size_t{64} << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of a text drawn at `scale` output pixels per logical pixel; nullptr for an empty text or
    // when nothing can be drawn (no fonts). Valid until the next call.
    const TextPicture* get(std::string_view text, const TextStyle& style, double scale);
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }

    // The finished picture as a surface (ARGB8888) the caller frees; used by get() and by tests.
    static SDL_Surface* render_surface(Fonts& fonts, std::string_view text, const TextStyle& style, double scale,
                                       TextPicture& info);

private:
    struct Key {
        std::string text;
        int pixel_size;
        int weight;
        std::uint32_t color;
        int effect;
        std::uint32_t effect_color;
        int effect_px;
        int wrap_px;
        int align;
        bool rich;
        int line_spacing_permille;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TextPicture picture;
    };
    static Key make_key(std::string_view text, const TextStyle& style, double scale);
    void evict();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::size_t max_entries_;
    std::size_t max_bytes_;
    std::list<Entry> entries_;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::size_t bytes_ = 0;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
};

// Alpha-correct "over" of one ARGB8888 surface onto another at (x, y), with an extra opacity.
void blend_surface_over(SDL_Surface* dst, SDL_Surface* src, int x, int y, double opacity = 1);

}  // namespace engine

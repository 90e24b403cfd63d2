// TextureCache: the pictures the game names by logical path ("Assets/UI/Icons/Coins.png"), found under the data
// root as the file itself or, failing that, the same path with ".svg" (what the asset generator writes).
// SVGs are rasterised at the size they are drawn, per size step; a missing picture gives a magenta-and-black
// placeholder and one warning per path. A service (sizes are known headless too); the renderer attaches its
// SDL renderer while it lives and detaches it on the way out, which frees every texture first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/variant.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels of the texture
    int height = 0;
    Vec2 natural;  // the picture's own size; source rectangles are given in these units
    bool placeholder = false;
};

class TextureCache {
public:
    static constexpr int PLACEHOLDER_SIZE = 64;
    static constexpr int MAX_RASTER_SIDE = 4096;
    static constexpr int SIZE_STEPS_PER_OCTAVE = 8;  // SVG rasters step by ~9 %, drawn at most that much smaller

    // A null renderer still answers sizes and existence (no textures are made).
    explicit TextureCache(std::filesystem::path root, SDL_Renderer* renderer = nullptr,
                          std::size_t max_raster_bytes = std::size_t{96} << 20);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Textures belong to one SDL renderer: changing it (or setting none) frees them all.
    void set_renderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // The file a logical path stands for; empty when there is none (or the path is unsafe).
    std::filesystem::path resolve(std::string_view path) const;
    bool exists(std::string_view path);
    // The picture's natural size; the placeholder's for a missing one, (0, 0) for an empty path.
    Vec2 natural_size(std::string_view path);

    // The picture for drawing at `scale` output pixels per natural pixel: SVGs are rasterised for that scale
    // (rounded up to the next size step), other pictures have one texture. nullptr for an empty path or without
    // a renderer. Valid until the next call. `silhouette` gives the same picture in plain white with its own
    // alpha (hit flashes lay it over the picture); a missing picture has none.
    const Picture* get(std::string_view path, double scale = 1, bool silhouette = false);

    // Forgets every texture (the warnings already given stay given).
    void clear();
    std::size_t raster_bytes() const { return raster_bytes_; }
    std::size_t texture_count() const;

    // Output-pixels-per-natural-pixel of the size step that covers `scale`.
    static double step_scale(double scale);

private:
    enum class Kind { BITMAP, SVG, MISSING };
    struct RasterKey {
        std::string path;
        int step = 0;
        bool silhouette = false;
    };
    struct Raster {
        Picture picture;
        std::list<RasterKey>::iterator lru;
    };
    struct Source {
        Kind kind = Kind::MISSING;
        std::filesystem::path file;
        Vec2 natural;
        std::string svg;                // the SVG's text, kept for rasterising at new sizes
        Picture bitmap;                 // BITMAP: its one texture (made on first draw)
        Picture bitmap_silhouette;      // BITMAP: its white form, made on the first flash
        std::map<int, Raster> rasters;  // SVG: by size step
        std::map<int, Raster> silhouettes;
        std::map<int, Raster>& rasters_of(bool silhouette) { return silhouette ? silhouettes : rasters; }
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Source& source(std::string_view path);
    const Picture* placeholder();
    const Picture* svg_raster(const std::string& path, Source& src, double scale, bool silhouette);
    const Picture* bitmap(Source& src, bool silhouette);
    // A texture from the surface (freed here), whitened first for a silhouette; nullptr when SDL refuses.
    SDL_Texture* make_texture(SDL_Surface* surface, bool silhouette);
    void trim_rasters(const RasterKey& keep);
    void destroy(Picture& picture);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::size_t max_raster_bytes_;
    std::unordered_map<std::string, Source, StringHash, std::equal_to<>> sources_;
    std::list<RasterKey> raster_lru_;  // most recent first
    std::size_t raster_bytes_ = 0;
    Picture placeholder_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine

/*
 * Finds pictures by logical path, remembers what each path stands for, and makes textures from
 * them when they are first drawn. A lookup goes through source(), which settles the kind and
 * natural size once; get() then branches to the bitmap, the SVG raster for the wanted scale, or
 * the shared placeholder. SVG rasters alone count against a byte budget and are dropped least
 * recently used first. Sizes need no renderer, while every texture belongs to the current one and
 * has to go before that renderer does.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_index.h"
#include "engine/core/log.h"
#include "engine/core/read_file.h"

namespace engine {

namespace {

constexpr int PLACEHOLDER_CHECK = 16;  // side of one checker square
// Keeps the logarithm finite for a zero or negative scale; the lowest step is therefore log2(1/64)
// · 8 = -48.
constexpr double MIN_SCALE = 1.0 / 64;

int step_index(double scale) {
    const double s = std::max(scale, MIN_SCALE);
    return static_cast<int>(std::ceil(std::log2(s) * TextureCache::SIZE_STEPS_PER_OCTAVE - 1e-9));
}

double scale_of_step(int step) { return std::exp2(static_cast<double>(step) / TextureCache::SIZE_STEPS_PER_OCTAVE); }

std::size_t bytes_of(const Picture& p) {
    return static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
}

// A width of 0 loads the SVG at its own size. The stream reads straight from the string's memory
// without copying it, so it is closed before returning; the caller frees the surface.
SDL_Surface* rasterise_svg(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path root, SDL_Renderer* renderer, std::size_t max_raster_bytes)
    : renderer_(renderer), root_(std::move(root)), max_raster_bytes_(max_raster_bytes) {
    // The size is set here, without a texture, so that missing pictures can report it even when
    // there is no renderer.
    placeholder_.natural = {PLACEHOLDER_SIZE, PLACEHOLDER_SIZE};
    placeholder_.width = placeholder_.height = PLACEHOLDER_SIZE;
    placeholder_.placeholder = true;
}

TextureCache::~TextureCache() { clear(); }

void TextureCache::set_renderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    // Has to run before the pointer changes and while the old renderer still exists: destroying an
    // SDL renderer frees its textures too, and the pointers kept here would then dangle.
    clear();
    renderer_ = renderer;
}

std::filesystem::path TextureCache::resolve(std::string_view path) const {
    // The asset index's rules: doubled slashes collapse, nothing may leave the root.
    const std::optional<std::string> logical = AssetIndex::normalize(path);
    if (path.empty() || !logical) return {};
    std::error_code ec;
    std::filesystem::path file = root_ / std::filesystem::path(*logical);
    if (std::filesystem::is_regular_file(file, ec)) return file;
    // The file under its own name wins; only then is "Coins.png" looked for as "Coins.svg". The
    // error-code overload makes an unreadable path count as absent instead of throwing.
    file.replace_extension(".svg");
    if (std::filesystem::is_regular_file(file, ec)) return file;
    return {};
}

// Each path is examined once and the answer kept, a miss included, so a file added later is not
// noticed by this cache. The returned reference survives later insertions, since an unordered_map
// does not move its elements.
TextureCache::Source& TextureCache::source(std::string_view path) {
    if (auto it = sources_.find(path); it != sources_.end()) return it->second;
    Source src;
    src.file = resolve(path);
    if (!src.file.empty()) {
        if (src.file.extension() == ".svg") {
            if (read_file(src.file, src.svg)) {
                // A trial rasterisation at the SVG's own size both proves that it can be drawn and
                // yields its natural size; the pixels are thrown away.
                if (SDL_Surface* s = rasterise_svg(src.svg, 0, 0)) {
                    src.kind = Kind::SVG;
                    src.natural = {static_cast<double>(s->w), static_cast<double>(s->h)};
                    SDL_FreeSurface(s);
                }
            }
            if (src.kind != Kind::SVG) src.svg.clear();
        } else if (SDL_Surface* s = IMG_Load(src.file.string().c_str())) {
            src.kind = Kind::BITMAP;
            src.natural = {static_cast<double>(s->w), static_cast<double>(s->h)};
            // Only the size is kept; bitmap() loads the file again when a texture is wanted, so
            // asking for sizes holds no pixels in memory.
            SDL_FreeSurface(s);
        }
    }
    if (src.kind == Kind::MISSING) {
        src.natural = placeholder_.natural;
        std::string key(path);
        if (warned_.insert(key).second) {
            if (src.file.empty())
                log_warn("找不到图片，以占位图代替: {}", path);
            else
                log_warn("无法读取图片 {}，以占位图代替: {}", src.file.string(), IMG_GetError());
        }
    }
    return sources_.emplace(std::string(path), std::move(src)).first->second;
}

bool TextureCache::exists(std::string_view path) { return !path.empty() && source(path).kind != Kind::MISSING; }

Vec2 TextureCache::natural_size(std::string_view path) {
    if (path.empty()) return {0, 0};
    return source(path).natural;
}

const Picture* TextureCache::get(std::string_view path, double scale, bool silhouette) {
    if (path.empty() || !renderer_) return nullptr;
    Source& src = source(path);
    switch (src.kind) {
        case Kind::MISSING:
            // No white form of the placeholder is offered, so a caller asking for a silhouette
            // must cope with nullptr.
            return silhouette ? nullptr : placeholder();
        case Kind::SVG:
            return svg_raster(std::string(path), src, scale, silhouette);
        case Kind::BITMAP:
            return bitmap(src, silhouette);
    }
    return nullptr;
}

// Scale plays no part here: one texture serves all sizes. A failure is not remembered, so the next
// call tries to load the file again.
const Picture* TextureCache::bitmap(Source& src, bool silhouette) {
    Picture& picture = silhouette ? src.bitmap_silhouette : src.bitmap;
    if (picture.texture) return &picture;
    SDL_Surface* surface = IMG_Load(src.file.string().c_str());
    SDL_Texture* t = surface ? make_texture(surface, silhouette) : nullptr;
    if (!t) {
        log_error("无法创建图片纹理 {}: {}", src.file.string(), IMG_GetError());
        return silhouette ? nullptr : placeholder();
    }
    picture.texture = t;
    SDL_QueryTexture(t, nullptr, nullptr, &picture.width, &picture.height);
    picture.natural = src.natural;
    return &picture;
}

// Takes over the surface and frees it on every path, failures included; callers must not touch it
// afterwards.
SDL_Texture* TextureCache::make_texture(SDL_Surface* surface, bool silhouette) {
    if (silhouette) {
        // Whitening needs a known layout with alpha in the top byte: OR-ing 0x00FFFFFF turns
        // 0x80402010 into 0x80FFFFFF. Rows are stepped by pitch because they may be padded.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = argb;
        if (!surface) return nullptr;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) row[x] |= 0x00FFFFFFu;
        }
        SDL_UnlockSurface(surface);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

const Picture* TextureCache::placeholder() {
    if (placeholder_.texture) return &placeholder_;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 0xFF, 0x00, 0xFF, 0xFF);
    const Uint32 black = SDL_MapRGBA(s->format, 0x00, 0x00, 0x00, 0xFF);
    for (int y = 0; y < PLACEHOLDER_SIZE; y += PLACEHOLDER_CHECK) {
        for (int x = 0; x < PLACEHOLDER_SIZE; x += PLACEHOLDER_CHECK) {
            const SDL_Rect r{x, y, PLACEHOLDER_CHECK, PLACEHOLDER_CHECK};
            // Squares alternate by the parity of their column plus row: (0, 0) is magenta, (16, 0)
            // black, (16, 16) magenta again.
            SDL_FillRect(s, &r, ((x + y) / PLACEHOLDER_CHECK) % 2 ? black : magenta);
        }
    }
    placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!placeholder_.texture) return nullptr;
    // Nearest keeps the checkers sharp however far the placeholder is stretched.
    SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    return &placeholder_;
}

const Picture* TextureCache::svg_raster(const std::string& path, Source& src, double scale, bool silhouette) {
    const int step = step_index(scale);
    auto& rasters = src.rasters_of(silhouette);
    if (auto it = rasters.find(step); it != rasters.end()) {
        // Splicing moves the entry to the front without invalidating the iterator the raster holds
        // to it.
        raster_lru_.splice(raster_lru_.begin(), raster_lru_, it->second.lru);
        return &it->second.picture;
    }
    const double s = scale_of_step(step);
    const double longest = std::max(src.natural.x, src.natural.y);
    // Caps the longer side and keeps the proportions: a 1000 × 500 picture at scale 8 would be
    // 8000 × 4000, so fit is 0.512 and the raster about 4096 × 2048. The minimum of 1 below keeps
    // a very thin picture from reaching width 0, which would mean its own size.
    const double fit = longest * s > MAX_RASTER_SIDE ? MAX_RASTER_SIDE / (longest * s) : 1.0;
    const int w = std::max(1, static_cast<int>(std::ceil(src.natural.x * s * fit)));
    const int h = std::max(1, static_cast<int>(std::ceil(src.natural.y * s * fit)));
    SDL_Surface* surface = rasterise_svg(src.svg, w, h);
    if (!surface) {
        log_error("无法栅格化图片 {} ({}x{}): {}", src.file.string(), w, h, IMG_GetError());
        return silhouette ? nullptr : placeholder();
    }
    Raster raster;
    // The size is read now because make_texture() frees the surface.
    raster.picture.width = surface->w;
    raster.picture.height = surface->h;
    SDL_Texture* t = make_texture(surface, silhouette);
    if (!t) {
        log_error("无法创建图片纹理 {}: {}", src.file.string(), SDL_GetError());
        return silhouette ? nullptr : placeholder();
    }
    raster.picture.texture = t;
    raster.picture.natural = src.natural;
    const RasterKey key{path, step, silhouette};
    // The key goes into the list first so that the raster can store its iterator. Trimming comes
    // last, with the new raster already counted; `made` stays valid because erasing other map
    // entries does not move this one.
    raster_lru_.push_front(key);
    raster.lru = raster_lru_.begin();
    raster_bytes_ += bytes_of(raster.picture);
    const Picture* made = &rasters.emplace(step, raster).first->second.picture;
    trim_rasters(key);
    return made;
}

// Drops rasters from the least recently used end until the budget holds. With the default 96 MiB,
// two 4096 × 4096 rasters of 64 MiB each do not fit together, so the older goes. The list, the
// maps and the byte count must change together, since each list key is looked up without a check.
void TextureCache::trim_rasters(const RasterKey& keep) {
    while (raster_bytes_ > max_raster_bytes_ && !raster_lru_.empty()) {
        const RasterKey oldest = raster_lru_.back();
        // The newest alone is over budget: keep it.
        if (oldest.path == keep.path && oldest.step == keep.step && oldest.silhouette == keep.silhouette) break;
        auto& rasters = sources_.find(oldest.path)->second.rasters_of(oldest.silhouette);
        auto it = rasters.find(oldest.step);
        raster_bytes_ -= bytes_of(it->second.picture);
        destroy(it->second.picture);
        rasters.erase(it);
        raster_lru_.pop_back();
    }
}

// Clears the pointer, so a second call does nothing and a null texture means it has yet to be
// made.
void TextureCache::destroy(Picture& picture) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
}

// The sources themselves stay, with their sizes and SVG text, so SVGs can be rasterised again
// without reading their files. The list is emptied along with the maps, as its keys name entries
// in them.
void TextureCache::clear() {
    for (auto& [path, src] : sources_) {
        destroy(src.bitmap);
        destroy(src.bitmap_silhouette);
        for (auto* rasters : {&src.rasters, &src.silhouettes}) {
            for (auto& [step, raster] : *rasters) destroy(raster.picture);
            rasters->clear();
        }
    }
    raster_lru_.clear();
    raster_bytes_ = 0;
    destroy(placeholder_);
}

std::size_t TextureCache::texture_count() const {
    std::size_t n = placeholder_.texture ? 1 : 0;
    // Raster maps are counted by size, since an entry is added only once its texture exists.
    for (const auto& [path, src] : sources_)
        n += (src.bitmap.texture ? 1 : 0) + (src.bitmap_silhouette.texture ? 1 : 0) + src.rasters.size() +
             src.silhouettes.size();
    return n;
}

double TextureCache::step_scale(double scale) { return scale_of_step(step_index(scale)); }

}  // namespace engine

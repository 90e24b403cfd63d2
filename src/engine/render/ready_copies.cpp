/*
 * Keeps scaled, tinted and mirrored versions of pictures as SDL textures, so repeated draws become
 * plain copies. get() builds a key from what decides the output pixels and has make() produce the
 * copy once the same request comes back in time; when it returns nullptr the caller draws the
 * picture itself. next_frame() has to run once per frame, because both the repeat test and the
 * freeing of old entries count by frame_.
 */
#include "engine/render/ready_copies.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {

namespace {

// A copy not drawn for two seconds is freed; a larger picture than this is drawn the slow way.
constexpr std::uint64_t UNUSED_FRAMES = 120;
constexpr int MAX_SIDE = 1024;
// Tested before a copy is made, so the total can pass 48 MiB by one copy, at most 4 MiB at 1024 by
// 1024.
constexpr std::size_t MAX_BYTES = std::size_t{48} << 20;

// Alpha goes in the top byte, then red, green and blue: {255, 128, 0, 255} becomes 0xFFFF8000.
Uint32 packed(SDL_Color c) {
    return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

// Works in place on tightly packed rows of `w` pixels. With an odd height the middle row stays
// where it is in a vertical flip.
void mirror(std::vector<Uint32>& pixels, int w, int h, bool flip_h, bool flip_v) {
    if (flip_h) {
        for (int y = 0; y < h; ++y) {
            auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * w;
            std::reverse(row, row + w);
        }
    }
    if (flip_v) {
        for (int y = 0; y < h / 2; ++y) {
            auto a = pixels.begin() + static_cast<std::ptrdiff_t>(y) * w;
            auto b = pixels.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w;
            std::swap_ranges(a, a + w, b);
        }
    }
}

}  // namespace

std::size_t ReadyCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.path);
    // The flips occupy the two lowest bits, so the silhouette (4) and nearest (8) flags share one
    // number with them without colliding.
    for (const int v : {k.texture_w, k.texture_h, k.sx, k.sy, k.sw, k.sh, k.width, k.height, static_cast<int>(k.tint),
                        k.flips | (k.silhouette ? 4 : 0) | (k.nearest ? 8 : 0)})
        h = h * 1000003 ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

// The SDL renderer must still exist here, since destroying it frees its textures.
ReadyCopies::~ReadyCopies() {
    for (auto& [key, entry] : entries_) drop(entry);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

SDL_Texture* ReadyCopies::get(const CopyRequest& r) {
    if (r.width <= 0 || r.height <= 0 || r.width > MAX_SIDE || r.height > MAX_SIDE) return nullptr;
    int tw = 0, th = 0;
    // The texture's size goes into the key, so one path loaded at two resolutions gets separate
    // copies.
    if (SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th) != 0) return nullptr;
    Key key{std::string(r.path),
            r.silhouette,
            tw,
            th,
            r.source.x,
            r.source.y,
            r.source.w,
            r.source.h,
            r.width,
            r.height,
            packed(r.tint),
            (r.flip_h ? 1 : 0) | (r.flip_v ? 2 : 0),
            r.nearest};
    // A first request leaves an entry without a copy, which serves to recognise the request when
    // it returns.
    auto [it, added] = entries_.try_emplace(std::move(key));
    Entry& entry = it->second;
    // Has to be read before entry.frame is overwritten on the next line.
    const bool last_frame_too = !added && entry.frame + 1 >= frame_;
    entry.frame = frame_;
    // Drawn the same way two frames running: worth making.
    if (!entry.made && last_frame_too && bytes_ < MAX_BYTES) {
        // Set before the attempt, so a failed copy is not retried while its entry lives. When the
        // byte limit holds it back, the flag stays false and a later request can still succeed.
        entry.made = true;
        entry.copy = make(r);
        if (entry.copy) {
            bytes_ += static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
            ++made_;
        }
    }
    return entry.copy;
}

void ReadyCopies::next_frame() {
    ++frame_;
    if (frame_ % 30 != 0) return;  // a sweep twice a second is enough
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last asked for in frame 100 survives the sweep at 210 (100 + 120 >= 210) and
        // goes at 240.
        if (it->second.frame + UNUSED_FRAMES >= frame_) {
            ++it;
            continue;
        }
        // Must mirror the amount get() added; entries without a copy were never counted.
        if (it->second.copy) bytes_ -= static_cast<std::size_t>(it->first.width) * it->first.height * 4;
        drop(it->second);
        it = entries_.erase(it);
    }
}

void ReadyCopies::drop(Entry& entry) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
    entry.copy = nullptr;
}

// The picture copied as the screen would get it, but without blending: into a scratch target, read back,
// mirrored, and kept as a picture of its own. The caller sets its clip again afterwards.
SDL_Texture* ReadyCopies::make(const CopyRequest& r) {
    const int w = r.width, h = r.height;
    // The scratch target only grows, each side on its own, so alternating wide and tall requests
    // do not keep recreating it.
    if (!scratch_ || scratch_w_ < w || scratch_h_ < h) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_w_ = std::max(scratch_w_, w);
        scratch_h_ = std::max(scratch_h_, h);
        scratch_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratch_w_, scratch_h_);
        if (!scratch_) return nullptr;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, scratch_) != 0) return nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    // These modes live on the texture, which other drawing shares, so they are saved here and
    // restored before returning.
    SDL_GetTextureBlendMode(r.texture, &blend);
    SDL_GetTextureScaleMode(r.texture, &scale);
    SDL_GetTextureColorMod(r.texture, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(r.texture, &ca);
    // Without blending, colour and alpha overwrite whatever the scratch held, so it needs no
    // clearing first.
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(r.texture, r.tint.r, r.tint.g, r.tint.b);
    SDL_SetTextureAlphaMod(r.texture, r.tint.a);
    if (r.nearest) SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeNearest);
    const SDL_Rect to{0, 0, w, h};
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The pixels are read while the scratch is still the render target, since SDL reads from the
    // current target.
    const bool drawn = SDL_RenderCopy(renderer_, r.texture, &r.source, &to) == 0 &&
                       SDL_RenderReadPixels(renderer_, &to, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) == 0;
    SDL_SetTextureBlendMode(r.texture, blend);
    SDL_SetTextureScaleMode(r.texture, scale);
    SDL_SetTextureColorMod(r.texture, cr, cg, cb);
    SDL_SetTextureAlphaMod(r.texture, ca);
    SDL_SetRenderTarget(renderer_, screen);
    // Checked only after the texture modes and target are restored, so a failed copy leaves them
    // as they were.
    if (!drawn) return nullptr;
    mirror(pixels_, w, h, r.flip_h, r.flip_v);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) return nullptr;
    // The source was copied unblended with its alpha intact, so the blending happens when the copy
    // is shown.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(copy, nullptr, pixels_.data(), w * 4);
    return copy;
}

}  // namespace engine

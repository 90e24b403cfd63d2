// ReadyCopies: pictures made ready for the software renderer's plain copy. There a picture copied at another
// size, tinted or mirrored goes through SDL's general per-pixel path (and a mirrored one through a rotation
// into a temporary surface), several times what a plain copy of the same pixels costs. A picture drawn the same
// way in two frames running gets a copy at its exact output size with the tint and mirroring applied, shown by
// the plain copy from then on; copies not drawn for a while are freed. Owned by the renderer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct CopyRequest {
    std::string_view path;  // with `silhouette`, what the texture shows: same path and size, same pixels
    bool silhouette = false;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // texels of `texture`
    int width = 0;      // output pixels
    int height = 0;
    SDL_Color tint{255, 255, 255, 255};
    bool flip_h = false;
    bool flip_v = false;
    bool nearest = false;  // sampled without smoothing, as the turned copy samples
};

class ReadyCopies {
public:
    explicit ReadyCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ReadyCopies();
    ReadyCopies(const ReadyCopies&) = delete;
    ReadyCopies& operator=(const ReadyCopies&) = delete;

    // The ready copy for the request (the whole texture is the copy), or nullptr: asked for the first time, too
    // large, or it could not be made.
    SDL_Texture* get(const CopyRequest& request);
    // Frees the copies not drawn for a while.
    void next_frame();
    // How many copies were made so far.
    std::size_t made() const { return made_; }

private:
    struct Key {
        std::string path;
        bool silhouette;
        int texture_w, texture_h;
        int sx, sy, sw, sh;
        int width, height;
        Uint32 tint;
        int flips;
        bool nearest;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::uint64_t frame = 0;  // the last frame it was asked for
        bool made = false;        // tried already (copy may still be null: it could not be made)
    };
    SDL_Texture* make(const CopyRequest& request);
    void drop(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    std::size_t made_ = 0;
    SDL_Texture* scratch_ = nullptr;  // where a copy is drawn before it is read back
    int scratch_w_ = 0;
    int scratch_h_ = 0;
    std::vector<Uint32> pixels_;
};

}  // namespace engine

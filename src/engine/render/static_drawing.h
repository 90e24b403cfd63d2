// A node whose drawing changes only when its own state does, not from frame to frame: the ground of a map. When
// such nodes are the first things a frame draws, the draw pass hands them to the canvas as one run
// (Canvas::draw_static), which may keep them as a picture and show it again while nothing in it changed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/scene/color.h"
#include "engine/scene/transform2d.h"

namespace engine {

class StaticDrawing {
public:
    virtual ~StaticDrawing() = default;
    // Changes whenever what the node draws in its own coordinates changes (its transform and tint are watched
    // apart).
    virtual std::uint64_t drawing_version() const = 0;
};

// One node of a run of static drawings: who it is, its drawing's version, and where and how tinted it is drawn.
struct StaticPiece {
    const void* id = nullptr;
    std::uint64_t version = 0;
    Transform2D transform;
    Color modulate;
};

// How far the run slid from `then` to `now`, when that is all that happened: the same pieces with the same
// versions and tints, every transform the one of then moved by one common offset (the camera followed someone).
// Nothing when anything else changed and the run must be drawn anew.
std::optional<Vec2> common_slide(std::span<const StaticPiece> then, std::span<const StaticPiece> now);

}  // namespace engine

#pragma once
// Paints the world's triangles with a depth buffer, so that what is nearer the camera covers what
// is farther whatever order the triangles come in: solid triangles first, then the see-through ones
// in the order given (far to near) over them, tested against the solid ones' depth without writing
// it. Vertices without a depth (0) are a backdrop: painted first, behind everything.
// The result is straight-alpha RGBA with the top row first, transparent where nothing was painted.

#include <cstdint>
#include <vector>

#include "app/frontend/Picture.h"

namespace engine {

class DepthRaster {
public:
    DepthRaster(int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return triangles_.empty(); }

    // Keeps an item's triangles (valid while its texture is) for the next Resolve.
    void Add(const Picture::Item& item);
    // Paints what was added into cleared pixels and forgets the triangles.
    void Resolve();
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return rgba_; }

private:
    struct Triangle {
        Picture::Vertex v[3];
        const Texture2D* texture = nullptr;
    };
    enum class Pass { Backdrop, Solid, SeeThrough };

    void Paint(const Triangle& t, Pass pass);
    [[nodiscard]] Color Sample(const Texture2D& texture, Vector2 uv) const;

    int width_;
    int height_;
    std::vector<Triangle> triangles_;
    std::vector<std::uint8_t> rgba_;
    // The nearest inverse depth painted at each pixel; 0 where nothing solid is.
    std::vector<float> nearest_;
};

}  // namespace engine

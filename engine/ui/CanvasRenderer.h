#pragma once
// What a graphic hands to drawing: its mesh (in the graphic's local space), texture and material,
// a colour multiplied over the vertex colours (colour tints fade it) and whether it is culled.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class CanvasRenderer {
public:
    [[nodiscard]] const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Outside every rect mask above it: not drawn, not hit by pointers.
    [[nodiscard]] bool cull() const { return cull_; }
    void SetCull(bool cull) { cull_ = cull; }

    void SetMesh(std::vector<UIVertex> vertices, std::vector<int> indices) {
        vertices_ = std::move(vertices);
        indices_ = std::move(indices);
    }
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    [[nodiscard]] const std::vector<UIVertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& indices() const { return indices_; }

    [[nodiscard]] Texture* texture() const { return texture_.Get(); }
    void SetTexture(Texture* texture) { texture_ = texture; }
    // The separate alpha of a split sprite texture, when it has one.
    [[nodiscard]] Texture* alphaTexture() const { return alphaTexture_.Get(); }
    void SetAlphaTexture(Texture* texture) { alphaTexture_ = texture; }
    [[nodiscard]] Material* material() const { return material_.Get(); }
    void SetMaterial(Material* material) { material_ = material; }

private:
    Color color_ = Color::white;
    bool cull_ = false;
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
    Ref<Texture> texture_;
    Ref<Texture> alphaTexture_;
    Ref<Material> material_;
};

}  // namespace engine

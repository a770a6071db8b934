#pragma once
// Base of everything drawn in the world: its switch, materials, per-renderer property block,
// drawing order and visibility. `material` makes this renderer's own copy of its shared material
// on first access; `sharedMaterial` is the material as authored.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
public:
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabledSelf() const override { return enabled_; }

    [[nodiscard]] Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    [[nodiscard]] std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's copy of the first material ("<name> (Instance)"), made on first access;
    // null without a material. The copy lives on after the renderer, as a run-time asset.
    Material* material();
    // Uses the material as this renderer's own from now on (no copy is made).
    void SetMaterial(Material* material);

    // Copies the renderer's values into `properties` (replacing what it held).
    void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { propertyBlock_ = properties; }
    [[nodiscard]] bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    [[nodiscard]] const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World-space box around what is drawn; empty at the object's position without geometry.
    [[nodiscard]] Bounds bounds() const;
    // Drawn by some enabled camera this frame: enabled, active, with geometry on a layer the
    // camera draws and inside its frustum.
    [[nodiscard]] bool isVisible() const;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled_);
        v("sharedMaterials", sharedMaterials_);
        v("sortingOrder", sortingOrder_);
    }

protected:
    Renderer() = default;
    // The local box of what is drawn and the matrix that places it; false without geometry.
    virtual bool LocalBounds(Bounds& local, Matrix4x4& toWorld) const = 0;

private:
    bool enabled_ = true;
    std::vector<Ref<Material>> sharedMaterials_;
    bool materialInstanced_ = false;
    MaterialPropertyBlock propertyBlock_;
    int sortingOrder_ = 0;
};

}  // namespace engine

/*
 * Implements what renderers share: the enabled switch, the material slots, and world bounds with
 * the visibility test built on them. Derived classes supply LocalBounds, and both bounds and
 * isVisible turn its box into a world-space one. The materialInstanced_ flag records whether slot
 * 0 already holds this renderer's own material, so the setters and material() must keep the two in
 * step.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

namespace engine {

namespace {

// Gives the axis-aligned box around the transformed one without visiting its eight corners.
// Absolute values add up the reach of each local axis: a quarter turn about z makes extents (2, 1,
// 0) into (1, 2, 0).
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    const Vector3& e = local.extents;
    const Vector3 extents{std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                          std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                          std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z};
    Bounds out;
    out.center = center;
    out.extents = extents;
    return out;
}

}  // namespace

void Renderer::SetEnabled(bool enabled) {
    // The engine is told of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::Get().OnComponentEnabledChanged(this);
}

Material* Renderer::sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    sharedMaterials_[0] = material;
    // Slot 0 now holds a shared material, so the next material() call must copy again. Other slots
    // keep theirs.
    materialInstanced_ = false;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(sharedMaterials_.size());
    for (const auto& m : sharedMaterials_) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    sharedMaterials_.assign(materials.begin(), materials.end());
    materialInstanced_ = false;
}

Material* Renderer::material() {
    Material* shared = sharedMaterial();
    if (!shared) return nullptr;
    if (!materialInstanced_) {
        Material* copy = Material::Create(*shared);
        copy->SetName(shared->name() + " (Instance)");
        // The copy replaces the shared material in slot 0, so sharedMaterial() returns the copy
        // from here on.
        sharedMaterials_[0] = copy;
        materialInstanced_ = true;
        return copy;
    }
    return shared;
}

void Renderer::SetMaterial(Material* material) {
    SetSharedMaterial(material);
    // Must follow SetSharedMaterial, which clears the flag. A null material leaves it clear.
    materialInstanced_ = material != nullptr;
}

Bounds Renderer::bounds() const {
    Bounds local;
    Matrix4x4 toWorld;
    if (!LocalBounds(local, toWorld)) {
        Bounds empty;
        empty.center = transform()->position();
        return empty;
    }
    return TransformBounds(local, toWorld);
}

bool Renderer::isVisible() const {
    if (!IsAlive() || !isActiveAndEnabled()) return false;
    Bounds local;
    Matrix4x4 toWorld;
    if (!LocalBounds(local, toWorld)) return false;
    const Bounds world = TransformBounds(local, toWorld);
    // The mask keeps the shift within 0 to 31; layer 5 gives 32.
    const int layerBit = 1 << (gameObject()->layer() & 31);
    for (Camera* camera : Camera::allCameras()) {
        if ((camera->cullingMask() & layerBit) == 0) continue;
        // One camera that sees the box is enough, so the search ends there.
        if (GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), world)) return true;
    }
    return false;
}

}  // namespace engine

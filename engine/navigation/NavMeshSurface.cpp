/*
 * Gathers colliders as box sources, builds navigation data from them and keeps that data in the
 * world while the surface is enabled. BuildNavMesh passes the result of CollectSources and
 * GetBuildSettings to the NavMeshBuilder, then shows the data through AddData. instance_ records
 * the placement, and AddData and RemoveData are the functions that change it, so enabling,
 * disabling, swapping data and destruction all go through them.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace engine {

ENGINE_COMPONENT(NavMeshSurface);

NavMeshSurface::~NavMeshSurface() { RemoveData(); }

void NavMeshSurface::OnEnable() { AddData(); }

void NavMeshSurface::OnDisable() { RemoveData(); }

void NavMeshSurface::AddData() {
    // Does nothing when the data is already placed, so BuildNavMesh and OnEnable can both call it
    // without adding it twice.
    if (instance_.valid() || !navMeshData_) return;
    instance_ = NavMesh::AddNavMeshData(navMeshData_, this);
}

void NavMeshSurface::RemoveData() {
    // Id 0 is the default of an instance that was never added.
    if (instance_.id != 0) instance_.Remove();
}

void NavMeshSurface::SetNavMeshData(NavMeshData* data) {
    if (data == navMeshData_) return;
    // Remembered before the removal, so data swapped on a surface that is not showing any stays
    // out of the world.
    const bool shown = instance_.valid();
    RemoveData();
    navMeshData_ = data;
    if (shown) AddData();
}

NavMeshBuildSettings NavMeshSurface::GetBuildSettings() const {
    NavMeshBuildSettings s = NavigationSettings::Current();
    // The voxel size replaces the project's only on request, while the region area below always
    // does. Both change a copy.
    if (overrideVoxelSize) s.voxelSize = voxelSize;
    s.minRegionArea = minRegionArea;
    return s;
}

Bounds NavMeshSurface::VolumeBounds() const {
    Bounds world;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local = center + Vector3::Scale(size * 0.5f, {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                                                                     (i & 4) ? 1.0f : -1.0f});
        const Vector3 p = transform()->TransformPoint(local);
        if (i == 0) {
            // Starts from the first corner, so the default bounds do not leak in. A rotated volume
            // gets the larger axis-aligned box around it; the default size and centre on an
            // untransformed object span y from -3 to 7.
            world = Bounds(p, Vector3::zero);
        } else {
            world.Encapsulate(p);
        }
    }
    return world;
}

std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    std::vector<Collider*> colliders;
    if (collectObjects == CollectObjects::Children) {
        colliders = gameObject()->GetComponentsInChildren<Collider>(false);
    } else {
        // All and Volume both walk the whole scene; Volume is narrowed down in the loop below.
        Engine::Get().ForEachGameObject(
            [&](GameObject& go) {
                for (Collider* c : go.GetComponents<Collider>()) colliders.push_back(c);
            },
            false);
    }
    const bool inVolume = collectObjects == CollectObjects::Volume;
    const Bounds volume = inVolume ? VolumeBounds() : Bounds{};

    std::vector<NavMeshBuildSource> sources;
    for (Collider* c : colliders) {
        GameObject* go = c->gameObject();
        if (!c->isActiveAndEnabled() || c->isTrigger() || !layerMask.Contains(go->layer())) continue;
        // The agent, like the obstacle below, is looked for on the collider's own object.
        if (ignoreNavMeshAgent && go->GetComponent<NavMeshAgent>()) continue;
        if (ignoreNavMeshObstacle && go->GetComponent<NavMeshObstacle>()) continue;
        // A collider that merely reaches into the volume is taken whole.
        if (inVolume && !c->bounds().Intersects(volume)) continue;
        if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
            // The offset is applied in local space, before the object's rotation and scale: centre
            // (0, 1, 0) under a scale of 2 lands 2 units up. The size stays unscaled because the
            // matrix scales it.
            const Matrix4x4 m = go->transform()->localToWorldMatrix() * Matrix4x4::Translate(box->center());
            sources.push_back(NavMeshBuildSource::Box(m, box->size(), defaultArea));
        } else {
            // Round shapes stand in as their bounding boxes.
            const Bounds b = c->bounds();
            // These bounds are already in world space, so the matrix only moves the box into
            // place.
            sources.push_back(NavMeshBuildSource::Box(Matrix4x4::Translate(b.center), b.size(), defaultArea));
        }
    }
    return sources;
}

void NavMeshSurface::BuildNavMesh() {
    // Later builds refill the same object, so pointers obtained from navMeshData() still refer to
    // the surface's data.
    if (!navMeshData_) navMeshData_ = static_cast<NavMeshData*>(Resources::Adopt(new NavMeshData()));
    NavMeshBuilder::UpdateNavMeshData(*navMeshData_, GetBuildSettings(), CollectSources(),
                                      collectObjects == CollectObjects::Volume ? VolumeBounds() : Bounds{});
    // A disabled surface still builds; its data appears when OnEnable runs.
    if (isActiveAndEnabled()) AddData();
}

std::shared_ptr<AsyncOperation> NavMeshSurface::UpdateNavMesh(NavMeshData* data) {
    if (!data) {
        Debug::LogError("NavMeshSurface.UpdateNavMesh: no navigation data to update");
        return nullptr;
    }
    // Works on the data passed in and does not place it in the world; that remains up to AddData.
    return NavMeshBuilder::UpdateNavMeshDataAsync(*data, GetBuildSettings(), CollectSources(),
                                                  collectObjects == CollectObjects::Volume ? VolumeBounds() : Bounds{});
}

}  // namespace engine

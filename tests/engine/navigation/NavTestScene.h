#pragma once
// Small navigation scenes built straight from boxes: a floor with walls, placed in the world.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"

namespace navtest {

using namespace engine;

inline NavMeshBuildSettings Settings() {
    NavMeshBuildSettings s;
    s.voxelSize = 0.2f;
    return s;
}

// A box by its centre and size, axis-aligned.
inline NavMeshBuildSource Box(const Vector3& centre, const Vector3& size, int area = 0) {
    return NavMeshBuildSource::Box(Matrix4x4::Translate(centre), size, area);
}

// A floor of the given width and depth whose top is at y = 0.
inline NavMeshBuildSource Floor(float width, float depth, const Vector3& at = Vector3::zero) {
    return Box(at + Vector3{0.0f, -0.5f, 0.0f}, {width, 1.0f, depth});
}

// A 20 x 20 room split at x = 0 by a wall from z = -7 to 7: the way from one half to the other
// goes round an end of the wall.
inline std::vector<NavMeshBuildSource> SplitRoom() {
    return {Floor(20.0f, 20.0f), Box({0.0f, 1.0f, 0.0f}, {0.4f, 2.0f, 14.0f})};
}

// Built data that lives until the world is reset, placed in the world.
inline NavMeshData* AddMesh(const std::vector<NavMeshBuildSource>& sources,
                            const NavMeshBuildSettings& settings = Settings()) {
    auto* data = static_cast<NavMeshData*>(Resources::Adopt(NavMeshBuilder::BuildNavMeshData(settings, sources).release()));
    NavMesh::AddNavMeshData(data);
    return data;
}

inline NavMeshAgent* SpawnAgent(const Vector3& at, const char* name = "Agent") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
}

inline float PlanarDistance(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude();
}

inline float PathLength(const NavMeshPath& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        length += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
    }
    return length;
}

}  // namespace navtest

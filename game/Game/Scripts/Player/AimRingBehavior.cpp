/*
 * Builds a dashed flat ring as a mesh and keeps it centred on a followed transform. Awake creates
 * the mesh, Init detaches the ring and sets what it follows, and SetRadius fills the mesh. After
 * that UpdatePosition only moves and turns the object, while Show and Hide toggle the renderer
 * without touching the geometry.
 */
#include "game/Game/Scripts/Player/AimRingBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Vornay {

ENGINE_COMPONENT(AimRingBehavior);

namespace {
// Angle in degrees, measured in the ring's local XZ plane from +X towards +Z; y stays 0.
engine::Vector3 RingPoint(float angle, float distance) {
    const float radians = angle * engine::Mathf::Deg2Rad;
    return {std::cos(radians) * distance, 0.0f, std::sin(radians) * distance};
}
}  // namespace

void AimRingBehavior::Awake() {
    meshFilter = GetComponent<engine::MeshFilter>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (engine::MeshFilter* filter = meshFilter.Get()) {
        mesh = engine::Mesh::Create();
        mesh->SetName("Generated Mesh");
        filter->SetMesh(mesh.Get());
    }
}

void AimRingBehavior::OnAfterFieldsRead() {
    if (detalisation < 3) {
        throw engine::ContentError("", "AimRingBehavior.detalisation", "a ring needs at least 3 steps");
    }
}

void AimRingBehavior::Init(engine::Transform* follow) {
    followTransform = follow;
    // Without a parent the ring does not inherit the character's turning, but it is not destroyed
    // along with the character either, hence OnPlayerDestroyed.
    transform()->SetParent(nullptr);
}

void AimRingBehavior::SetRadius(float newRadius) {
    if (newRadius == 0.0f) engine::Debug::LogError("Aiming radius can't be 0!");
    // Anything below 1, negative values included, becomes 1, which also keeps the division by
    // radius below valid.
    radius = std::max(newRadius, 1.0f);

    vertices.clear();
    triangles.clear();
    const float step = 360.0f / static_cast<float>(std::max(detalisation, 1));
    // Converts arc length to degrees. With radius 10, 36 steps and the default lengths, one unit
    // is about 5.73 degrees and a step is 10, so a dash of 6 gives 34.4 degrees, or 3 steps, and a
    // gap of 4 gives 22.9, or 2 steps.
    const float degreesPerUnit = 180.0f / (radius * engine::Mathf::PI);
    // At least one step each, otherwise a large radius could round both to 0 and the loop below
    // would never advance.
    const int dashSteps = std::max(1, static_cast<int>(std::floor(stripeLength * degreesPerUnit / step)));
    const int gapSteps = std::max(1, static_cast<int>(std::floor(gapLength * degreesPerUnit / step)));

    float angle = 0.0f;
    while (angle < 360.0f) {
        // The last dash is cut at the full circle. In the example above the pattern repeats every
        // 50 degrees, so the eighth dash starts at 350 and gets one segment instead of three.
        for (int i = 0; i < dashSteps && angle < 360.0f; ++i) {
            AddSegment(angle, angle + step);
            angle += step;
        }
        for (int i = 0; i < gapSteps; ++i) angle += step;
    }

    // The one mesh is refilled in place: triangles first cleared so the new vertices never meet
    // indices of the old ring.
    if (engine::Mesh* ringMesh = mesh.Get()) {
        ringMesh->Clear();
        ringMesh->SetVertices(vertices);
        ringMesh->SetTriangles(triangles);
    }
}

void AimRingBehavior::AddSegment(float angle, float nextAngle) {
    // Taken before the pushes, so the indices address this segment's own six vertices; segments
    // share none.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(RingPoint(angle, radius));
    vertices.push_back(RingPoint(angle, radius + width));
    vertices.push_back(RingPoint(nextAngle, radius));
    vertices.push_back(RingPoint(angle, radius + width));
    vertices.push_back(RingPoint(nextAngle, radius + width));
    vertices.push_back(RingPoint(nextAngle, radius));
    // Each triangle lists its corners in reverse of the order pushed; the winding decides which
    // side of the ring is the front.
    triangles.insert(triangles.end(), {base + 2, base + 1, base, base + 5, base + 4, base + 3});
}

void AimRingBehavior::UpdatePosition() {
    engine::Transform* follow = followTransform.Get();
    if (!follow) return;
    transform()->SetPosition(follow->position());
    transform()->Rotate(engine::Vector3::up, rotationSpeed * engine::Time::deltaTime());
}

void AimRingBehavior::Show() {
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(true);
}

void AimRingBehavior::Hide() {
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(false);
}

void AimRingBehavior::OnPlayerDestroyed() { engine::Object::Destroy(gameObject()); }

}  // namespace Vornay

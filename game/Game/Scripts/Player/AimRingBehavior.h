#pragma once
// The dashed range ring on the ground around the character. The mesh is rebuilt only when the
// radius changes (into the one mesh the ring owns); per frame it only follows and turns.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Vornay {

class AimRingBehavior : public engine::Behaviour {
public:
    float width = 0.5f;        // band width, outward from the radius
    int detalisation = 36;     // angular steps in a full circle
    float stripeLength = 6.0f; // arc length of one dash
    float gapLength = 4.0f;    // arc length of one gap
    float rotationSpeed = 0.0f;  // degrees per second

    void Awake() override;
    // Refuses a ring of fewer than three steps.
    void OnAfterFieldsRead() override;
    void Init(engine::Transform* followTransform);
    void SetRadius(float radius);
    void UpdatePosition();
    void Show();
    void Hide();
    void OnPlayerDestroyed();

    [[nodiscard]] float Radius() const { return radius; }
    [[nodiscard]] engine::Mesh* RingMesh() const { return mesh.Get(); }
    [[nodiscard]] const std::vector<engine::Vector3>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<int>& Triangles() const { return triangles; }

    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("detalisation", detalisation);
        v("stripeLength", stripeLength);
        v("gapLength", gapLength);
        v("rotationSpeed", rotationSpeed);
    }

private:
    void AddSegment(float angle, float nextAngle);

    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Mesh> mesh;  // the one generated mesh, rebuilt in place
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    engine::Ref<engine::Transform> followTransform;
    float radius = 0.0f;
};

}  // namespace Vornay

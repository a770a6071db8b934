#pragma once
// Something agents go around. A carving obstacle cuts its footprint, widened by the agent radius,
// out of every navigation mesh, so paths lead around it; one that does not carve (or a carving
// one on the move) is avoided and pushed against by agents like a standing agent.

#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshCarve.h"
#include "engine/navigation/NavMeshObstacleShape.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
public:
    ~NavMeshObstacle() override;

    [[nodiscard]] NavMeshObstacleShape shape() const { return shape_; }
    void SetShape(NavMeshObstacleShape shape) { shape_ = shape; }
    // In the object's local space, scaled with it.
    [[nodiscard]] const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    // Box edge lengths; a capsule's diameter is size.x and its height size.y.
    [[nodiscard]] const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }
    [[nodiscard]] float radius() const { return size_.x * 0.5f; }
    void SetRadius(float radius) { size_.x = size_.z = radius * 2.0f; }
    [[nodiscard]] float height() const { return size_.y; }
    void SetHeight(float height) { size_.y = height; }

    [[nodiscard]] bool carving() const { return carving_; }
    void SetCarving(bool carving) { carving_ = carving; }
    // Cut only once it has stood still for carvingTimeToStationary; moving, it is avoided instead.
    [[nodiscard]] bool carveOnlyStationary() const { return carveOnlyStationary_; }
    void SetCarveOnlyStationary(bool value) { carveOnlyStationary_ = value; }
    // Moves shorter than this leave the cut where it is.
    [[nodiscard]] float carvingMoveThreshold() const { return carvingMoveThreshold_; }
    void SetCarvingMoveThreshold(float distance) { carvingMoveThreshold_ = distance; }
    [[nodiscard]] float carvingTimeToStationary() const { return carvingTimeToStationary_; }
    void SetCarvingTimeToStationary(float seconds) { carvingTimeToStationary_ = seconds; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("shape", shape_);
        v("center", center_);
        v("size", size_);
        v("carving", carving_);
        v("carveOnlyStationary", carveOnlyStationary_);
        v("carvingMoveThreshold", carvingMoveThreshold_);
        v("carvingTimeToStationary", carvingTimeToStationary_);
    }

private:
    friend class NavigationSystem;
    using Corners = std::array<Vector3, 8>;

    // The world corners of its box (a capsule's bounding box).
    [[nodiscard]] Corners WorldCorners() const;
    [[nodiscard]] NavMeshCarve Volume() const;
    // Once per frame, after Update: cuts, moves or lifts the carve.
    void UpdateCarving(float dt);
    void Uncarve();
    // Where agents keep clear of it when it is not cut out.
    bool AvoidanceCircle(Vector3& centre, float& radius) const;

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Box;
    Vector3 center_ = Vector3::zero;
    Vector3 size_ = Vector3::one;
    bool carving_ = false;
    bool carveOnlyStationary_ = true;
    float carvingMoveThreshold_ = 0.1f;
    float carvingTimeToStationary_ = 0.5f;

    std::optional<NavMeshCarve> carved_;
    Corners carvedAt_{};
    Corners lastSeen_{};
    float stillFor_ = 0.0f;
    bool fresh_ = true;  // enabled since the last update: counts as standing still
};

}  // namespace engine

#pragma once
// A ribbon behind a moving object: a point is added whenever the object has moved
// `minVertexDistance` since the last one, and points older than `time` seconds (game time) drop
// off. Stepped once per frame after the late updates.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        double time = 0.0;  // game time it was added
    };

    // Seconds a point stays.
    [[nodiscard]] float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // While off, no points are added; existing ones still age out.
    [[nodiscard]] bool emitting() const { return emitting_; }
    void SetEmitting(bool value) { emitting_ = value; }
    [[nodiscard]] float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    [[nodiscard]] float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    [[nodiscard]] float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    [[nodiscard]] float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float value) { widthMultiplier_ = value; }
    [[nodiscard]] const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    [[nodiscard]] const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }

    // Removes every point (a pooled bullet reused elsewhere leaves no streak behind).
    void Clear() { points_.clear(); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] Vector3 GetPosition(int index) const;
    [[nodiscard]] const std::vector<Point>& points() const { return points_; }

    // One frame: drop old points, add the current position if it moved far enough.
    void Step(double now);

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("time", time_);
        v("emitting", emitting_);
        v("minVertexDistance", minVertexDistance_);
        v("startWidth", startWidth_);
        v("endWidth", endWidth_);
        v("widthMultiplier", widthMultiplier_);
        v("startColor", startColor_);
        v("endColor", endColor_);
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    bool LocalBounds(Bounds& local, Matrix4x4& toWorld) const override;

private:
    float time_ = 5.0f;
    bool emitting_ = true;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    std::vector<Point> points_;
};

}  // namespace engine

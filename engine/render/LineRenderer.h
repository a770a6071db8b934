/*
 * Holds the points and the look of a line as plain state that setters change directly and that
 * Fields exposes by name to a visitor. Only the point array has rules: its size is the point
 * count, and single-point access is checked against it. The points, widths and space flag also
 * feed LocalBounds, so changing any of them changes the box it reports.
 */
#pragma once
// A polyline through authored or scripted points, with width and colour from start to end.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices log an error and change nothing (GetPosition returns zero).
    void SetPosition(int index, const Vector3& position);
    [[nodiscard]] Vector3 GetPosition(int index) const;
    // Replaces the whole array, so the point count changes with it and no earlier SetPositionCount
    // is needed.
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Refers to the live array: resizing or replacing the points can invalidate references and
    // iterators taken from it.
    [[nodiscard]] const std::vector<Vector3>& GetPositions() const { return positions_; }

    // Points are in world space, else in this object's space.
    [[nodiscard]] bool useWorldSpace() const { return useWorldSpace_; }
    // Only switches how the stored points are read; their numbers are not converted, so the line
    // moves unless the object's matrix is identity.
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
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

    template <class V>
    void Fields(V& v) {
        // The base class's fields go through the same visitor, otherwise they would be missing
        // from it.
        Renderer::Fields(v);
        v("positions", positions_);
        v("useWorldSpace", useWorldSpace_);
        v("loop", loop_);
        v("startWidth", startWidth_);
        v("endWidth", endWidth_);
        v("widthMultiplier", widthMultiplier_);
        v("startColor", startColor_);
        v("endColor", endColor_);
    }

protected:
    // Returns false without touching either output when there are no points.
    bool LocalBounds(Bounds& local, Matrix4x4& toWorld) const override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
};

}  // namespace engine

/*
 * Turns the UI draw list into text and triangle calls on a Picture, in list order. Each item gets
 * a projection from its root canvas to target pixels; its clip rect, mesh vertices and text runs
 * all pass through that projection, so they line up. Canvas and screen heights grow upward while
 * the target's grow downward, so y is flipped on the way. Nothing is kept between items or calls.
 */
#include "app/frontend/CanvasDrawing.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/frontend/Picture.h"
#include "app/frontend/TextRuns.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/DistanceFieldText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// From a root canvas's local space to target pixels.
class CanvasProjection {
public:
    // An overlay canvas leaves the camera null, and so does a camera canvas with none assigned;
    // both are then projected as plain pixels. A world-space canvas falls back to the main camera
    // and cannot be drawn without one.
    CanvasProjection(const Canvas& root, int targetHeight)
        : toWorld_(root.transform()->localToWorldMatrix()), height_(static_cast<float>(targetHeight)) {
        switch (root.renderMode()) {
            case RenderMode::ScreenSpaceOverlay: break;
            case RenderMode::ScreenSpaceCamera: camera_ = root.worldCamera(); break;
            case RenderMode::WorldSpace:
                camera_ = root.worldCamera() ? root.worldCamera() : Camera::main();
                drawable_ = camera_ != nullptr;
                break;
        }
    }

    [[nodiscard]] bool drawable() const { return drawable_; }

    // On false, `target` is left untouched and must not be used.
    bool Project(const Vector3& canvasPoint, Vector3& target) const {
        const Vector3 world = toWorld_.MultiplyPoint3x4(canvasPoint);
        // With a target 720 high, a point at y 100 lands at 620.
        if (!camera_) {
            // Under an overlay canvas world positions are screen pixels.
            target = {world.x, height_ - world.y, 0.0f};
            return true;
        }
        const Vector3 s = camera_->WorldToScreenPoint(world);
        // Points nearer than the near plane or behind the camera have no usable screen position.
        if (s.z < camera_->nearClipPlane()) return false;
        target = {s.x, height_ - s.y, s.z};
        return true;
    }

    // The target box around a rect of canvas space.
    std::optional<Rect> Box(const Rect& r) const {
        // All four corners are needed, since rotation or perspective can make any of them the
        // outermost. For a turned rect the box is larger than the rect itself.
        const std::array<Vector3, 4> corners{Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
                                             Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vector3 t;
            if (!Project(corners[i], t)) return std::nullopt;
            // The first corner seeds the bounds; otherwise the initial zeros would stretch the box
            // to the target's origin.
            x0 = i ? std::min(x0, t.x) : t.x;
            x1 = i ? std::max(x1, t.x) : t.x;
            y0 = i ? std::min(y0, t.y) : t.y;
            y1 = i ? std::max(y1, t.y) : t.y;
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }

private:
    Matrix4x4 toWorld_;
    float height_;
    const Camera* camera_ = nullptr;
    bool drawable_ = true;
};

// Null means "draw with vertex colours alone". That also covers textures that are not a Texture2D
// and those holding no pixel data.
const Texture2D* DrawnTexture(const Graphic& graphic) {
    const auto* t = dynamic_cast<const Texture2D*>(graphic.canvasRenderer().texture());
    // The white texture tints nothing: plain vertex colours draw the same, faster.
    if (!t || t == Texture2D::whiteTexture() || t->pixelData().empty()) return nullptr;
    return t;
}

void AddMesh(Picture& picture, const Graphic& graphic, const CanvasProjection& projection, const Color& tint,
             const Rect* clip) {
    const CanvasRenderer& cr = graphic.canvasRenderer();
    if (cr.indices().empty()) return;
    std::vector<UIVertex> canvasVertices;
    graphic.GetMeshInCanvasSpace(canvasVertices);
    std::vector<Picture::Vertex> vertices;
    vertices.reserve(canvasVertices.size());
    for (const UIVertex& v : canvasVertices) {
        Vector3 t;
        // A graphic partly behind its camera is left out whole rather than drawn torn.
        if (!projection.Project(v.position, t)) return;
        // Every vertex is kept in its place, because the renderer's indices are passed on
        // unchanged and refer to these positions. The v coordinate is flipped, so 0.25 becomes
        // 0.75.
        vertices.push_back({{t.x, t.y}, Color(v.color) * tint, {v.uv0.x, 1.0f - v.uv0.y}});
    }
    picture.AddTriangles(std::move(vertices), cr.indices(), DrawnTexture(graphic), clip);
}

void AddText(Picture& picture, const Graphic& graphic, const TextLayoutResult& layout, const Canvas& root,
             const CanvasProjection& projection, const Color& tint, const Rect* clip) {
    // The layout is in the graphic's own space; runs are projected through the root canvas.
    const Matrix4x4 toCanvas = root.transform()->worldToLocalMatrix() * graphic.transform()->localToWorldMatrix();
    // Goes from the graphic's space through the world into the root canvas's space, which is what
    // Project expects.
    const auto project = [&](const Vector3& local, Vector3& target) {
        return projection.Project(toCanvas.MultiplyPoint3x4(local), target);
    };
    for (const TextRuns::Run& run : TextRuns::From(layout, project, tint)) {
        picture.AddText(run.text, run.box, run.fontPixels, run.bold, run.color, clip);
    }
}

}  // namespace

void CanvasDrawing::Add(Picture& picture, const std::vector<UIDrawItem>& drawList) {
    for (const UIDrawItem& item : drawList) {
        const Graphic* graphic = item.graphic.Get();
        const Canvas* root = item.rootCanvas.Get();
        // The list holds references, so a graphic or its canvas may be gone by the time it is
        // drawn.
        if (!graphic || !root || !item.visible || item.groupAlpha <= 0.0f) continue;
        if (!graphic->isActiveAndEnabled() || graphic->canvasRenderer().cull()) continue;
        const CanvasProjection projection(*root, picture.height());
        if (!projection.drawable()) continue;

        std::optional<Rect> clip;
        if (item.clipped) {
            clip = projection.Box(item.clipRect);
            // An item whose clip box cannot be projected is dropped, since drawing it unclipped
            // would spill over its mask.
            if (!clip) continue;
        }
        // Points into this iteration's `clip`, so it is valid only until the item is done; null
        // means no clipping.
        const Rect* clipRect = clip ? &*clip : nullptr;
        Color tint = graphic->canvasRenderer().GetColor();
        // Group fading multiplies the renderer's own alpha: 0.8 under a group at 0.5 draws at 0.4.
        tint.a *= item.groupAlpha;

        // Both text types are graphics too, so they must be tested before the mesh branch, which
        // would otherwise take them as triangles.
        if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(picture, *graphic, text->GenerateLayout(), *root, projection, tint, clipRect);
        } else if (const auto* tmp = dynamic_cast<const DistanceFieldText*>(graphic)) {
            AddText(picture, *graphic, tmp->GenerateLayout(), *root, projection, tint, clipRect);
        } else {
            AddMesh(picture, *graphic, projection, tint, clipRect);
        }
    }
}

}  // namespace engine

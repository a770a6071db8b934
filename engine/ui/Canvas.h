#pragma once
// The root of a piece of UI: how it is drawn (over the screen, in front of a camera, in the world),
// its sorting, and the scale between canvas units and screen pixels. A screen-space root canvas
// drives its own rect: the screen's size in canvas units, centred on the screen, so world
// positions under it are screen pixels.

#include <cstdint>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;
struct UIDrawItem;

ENGINE_ENUM(RenderMode, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

class Canvas : public UIBehaviour {
public:
    [[nodiscard]] UIRole uiRole() const override { return UIRole::Canvas; }

    [[nodiscard]] RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);

    // The authored order; nested canvases without override sorting draw with their parent's.
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The order this canvas's content is sorted by.
    [[nodiscard]] int effectiveSortingOrder() const;

    [[nodiscard]] bool pixelPerfect() const;
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }
    // The camera a screen-space camera canvas is drawn in front of (and world-space canvases are
    // pointed at through); without one a screen-space camera canvas behaves as an overlay.
    [[nodiscard]] Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // How far in front of its camera a screen-space camera canvas stands.
    [[nodiscard]] float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float value);

    // Screen pixels per canvas unit (set by the canvas scaler); nested canvases use their root's.
    [[nodiscard]] float scaleFactor() const;
    void SetScaleFactor(float value);
    // Sprite pixels that make one canvas unit at scale 1.
    [[nodiscard]] float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // No enabled canvas above it.
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas() const;
    // The screen rectangle of a screen-space canvas, in pixels.
    [[nodiscard]] Rect pixelRect() const;

    // Runs the canvas update now: scalers, root rects, pending layouts and graphic meshes.
    static void ForceUpdateCanvases();
    // Raised at the end of every canvas update, before drawing.
    static Event<>& willRenderCanvases();
    // Every drawn graphic of every canvas, bottom to top, as of the last canvas update.
    static const std::vector<UIDrawItem>& GetDrawList();

    template <class V>
    void Fields(V& v) {
        v("renderMode", renderMode_);
        v("sortingOrder", sortingOrder_);
        v("overrideSorting", overrideSorting_);
        v("pixelPerfect", pixelPerfect_);
        v("planeDistance", planeDistance_);
        v("worldCamera", worldCamera_);
    }

    // Sizes and places a screen-space root canvas's rect from the screen (the UI step calls it).
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    void NotifyHierarchy();
    // Finds the canvases above again when the hierarchy changed since they were found.
    void RefreshLinks() const;
    // The frame's fit: skipped while nothing it reads changed since the last fit.
    void FitToScreenIfChanged();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float planeDistance_ = 100.0f;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    EventToken screenToken_ = 0;

    // The nearest enabled canvas above and the root canvas, as of the hierarchy version.
    mutable Canvas* above_ = nullptr;
    mutable Canvas* root_ = nullptr;
    mutable std::uint64_t linksVersion_ = 0;
    // What the last fit read and left; equal values make the next fit a no-op.
    struct FitKey {
        std::uint64_t hierarchy = 0;
        std::uint64_t transform = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        float scaleFactor = 0.0f;
        RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        friend bool operator==(const FitKey&, const FitKey&) = default;
    };
    FitKey fitted_;
    bool hasFitted_ = false;
};

}  // namespace engine

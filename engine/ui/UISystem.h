#pragma once
// The UI's frame step: pointer events before Update, then after LateUpdate the canvas update
// (scalers, root canvas rects, the layout pass, graphic meshes, draw order). Also the registries
// of enabled canvases, graphics, raycasters and event systems.

#include <algorithm>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class CanvasScaler;
class EventSystem;
class Graphic;
class RectTransform;

// One drawn graphic, in drawing order (later entries are drawn on top). Its mesh is in the
// graphic's local space; the root canvas gives the space that clip rects are in.
struct UIDrawItem {
    Ref<Graphic> graphic;
    Ref<Canvas> rootCanvas;
    // The nearest enabled canvas above the graphic: the one whose raycaster finds it.
    Ref<Canvas> canvas;
    // Product of the canvas groups above the graphic.
    float groupAlpha = 1.0f;
    // Intersection of the masks above (in the root canvas's local space), when `clipped`.
    bool clipped = false;
    Rect clipRect;
    // A mask graphic with showMaskGraphic off: hit by pointers, not drawn.
    bool visible = true;
};

class UISystem final : public EngineSystem {
public:
    static UISystem& Get();

    [[nodiscard]] int order() const override { return 100; }
    void OnPreUpdate() override;
    void OnPostLateUpdate() override;
    void OnReset() override;

    // Registration order is kept: it breaks ties between equal canvases and raycasters.
    template <class T>
    class Registry {
    public:
        void Add(T* item) {
            Prune();
            if (std::find(items_.begin(), items_.end(), Ref<T>(item)) == items_.end()) items_.emplace_back(item);
        }
        void Remove(T* item) {
            std::erase_if(items_, [item](const Ref<T>& r) { return r.Get() == item || !r; });
        }
        [[nodiscard]] std::vector<T*> Live() const {
            std::vector<T*> out;
            for (const auto& r : items_) {
                if (T* t = r.Get()) out.push_back(t);
            }
            return out;
        }
        void MoveToFront(T* item) {
            Remove(item);
            items_.insert(items_.begin(), Ref<T>(item));
        }
        void Clear() { items_.clear(); }

    private:
        void Prune() {
            std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        }
        std::vector<Ref<T>> items_;
    };

    Registry<Canvas> canvases;
    Registry<CanvasScaler> scalers;
    Registry<Graphic> graphics;
    Registry<BaseRaycaster> raycasters;
    Registry<EventSystem> eventSystems;

    // Layout roots waiting for the next pass.
    std::vector<Ref<RectTransform>> layoutRoots;
    bool rebuildingLayout = false;

    // Scalers, root canvases, layout, meshes and draw order, now.
    void UpdateCanvases();
    // Brings rects and drawing order up to date before pointers are matched against them.
    void PrepareForRaycasts();
    // Recomputes which graphics are drawn, their order and their depth.
    void RefreshDrawOrder();
    [[nodiscard]] const std::vector<UIDrawItem>& drawList() const { return drawList_; }

private:
    UISystem() = default;
    std::vector<UIDrawItem> drawList_;
};

}  // namespace engine

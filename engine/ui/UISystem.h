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
        // The live items as of the call, so that callbacks may add and remove while it is walked.
        // Its storage goes back to the registry for the next snapshot: a steady frame allocates
        // nothing.
        class Snapshot {
        public:
            Snapshot(const Snapshot&) = delete;
            Snapshot& operator=(const Snapshot&) = delete;
            ~Snapshot() {
                try {
                    owner_->spare_.push_back(std::move(items_));
                } catch (...) {
                    // Out of memory: this storage is simply freed.
                }
            }
            [[nodiscard]] auto begin() const { return items_.begin(); }
            [[nodiscard]] auto end() const { return items_.end(); }
            [[nodiscard]] std::size_t size() const { return items_.size(); }
            [[nodiscard]] bool empty() const { return items_.empty(); }
            [[nodiscard]] T* operator[](std::size_t i) const { return items_[i]; }

        private:
            friend class Registry;
            Snapshot(const Registry* owner, std::vector<T*> items) : owner_(owner), items_(std::move(items)) {}
            const Registry* owner_;
            std::vector<T*> items_;
        };
        [[nodiscard]] Snapshot Live() const {
            std::vector<T*> out;
            if (!spare_.empty()) {
                out = std::move(spare_.back());
                spare_.pop_back();
                out.clear();
            }
            for (const auto& r : items_) {
                if (T* t = r.Get()) out.push_back(t);
            }
            return Snapshot(this, std::move(out));
        }
        // The first live item, or null.
        [[nodiscard]] T* First() const {
            for (const auto& r : items_) {
                if (T* t = r.Get()) return t;
            }
            return nullptr;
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
        mutable std::vector<std::vector<T*>> spare_;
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

    // One run of drawing: a root canvas, or a nested canvas that sorts on its own.
    struct SortingGroup {
        Canvas* root = nullptr;
        int band = 0;   // overlay canvases draw over camera and world ones
        int order = 0;  // sorting order
        int sequence = 0;
        std::vector<UIDrawItem> items;
    };

private:
    UISystem() = default;
    std::vector<UIDrawItem> drawList_;
    // The draw walk's groups and their order, kept from frame to frame for their storage.
    std::vector<SortingGroup> groups_;
    std::vector<std::size_t> groupOrder_;
};

}  // namespace engine

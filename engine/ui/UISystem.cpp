/*
 * Runs the UI's share of each frame: input before the update, then canvas sizes, layout, draw
 * order and meshes after the late update. The draw order comes from DrawWalk, which goes down from
 * every active root canvas and collects drawable graphics into sorting groups, carrying alpha,
 * clipping and the current canvas along. RefreshDrawOrder sorts these groups and flattens them
 * into one draw list. The groups are kept between walks to reuse their storage.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem& UISystem::Get() {
    // Built and registered on the first call, so callers need not care about the order of static
    // initialisation. It is never deleted here.
    static UISystem* system = [] {
        auto* s = new UISystem();
        Engine::Get().RegisterSystem(s);
        return s;
    }();
    return *system;
}

// Forces the system into being at program start, even if nothing else calls Get. The comma drops
// the reference and leaves true as the value.
[[maybe_unused]] static const bool uiSystemRegistered = (UISystem::Get(), true);

void UISystem::OnPreUpdate() {
    EventSystem* current = EventSystem::current();
    if (!current || !current->isActiveAndEnabled()) return;
    current->Process();
}

void UISystem::OnPostLateUpdate() { UpdateCanvases(); }

// The system object outlives a reset, so its registries, walk storage and the canvas listeners
// have to be emptied one by one.
void UISystem::OnReset() {
    canvases.Clear();
    scalers.Clear();
    graphics.Clear();
    raycasters.Clear();
    eventSystems.Clear();
    layoutRoots.clear();
    rebuildingLayout = false;
    drawList_.clear();
    groups_.clear();
    groupOrder_.clear();
    Canvas::willRenderCanvases().Clear();
}

// The order matters: scaling and fitting can change the rects that layout works with, and the draw
// order reads the final rects for clipping and culling.
void UISystem::PrepareForRaycasts() {
    for (CanvasScaler* s : scalers.Live()) {
        if (s->isActiveAndEnabled()) s->HandleIfChanged();
    }
    for (Canvas* c : canvases.Live()) c->FitToScreenIfChanged();
    LayoutRebuilder::RebuildMarked();
    RefreshDrawOrder();
}

void UISystem::UpdateCanvases() {
    PrepareForRaycasts();
    // Runs after the draw order is refreshed, so each graphic already has this frame's depth and
    // cull state.
    for (Graphic* g : graphics.Live()) g->Rebuild();
    Canvas::willRenderCanvases().Invoke();
}

namespace {

using SortingGroup = UISystem::SortingGroup;

// Handed down by value, so what one branch changes does not reach its siblings. The group is an
// index because adding groups can move them in memory.
struct WalkState {
    std::size_t group = 0;
    Canvas* canvas = nullptr;
    float alpha = 1.0f;
    // No value means unclipped, unlike an empty rect, which culls every maskable graphic.
    std::optional<Rect> clip;
};

// Boxes that do not meet give size zero, never a negative one: 0 to 10 and 20 to 30 yield 20 to
// 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The axis-aligned box of a rect in the root canvas's local space.
Rect BoxInCanvas(const RectTransform* rect, const Transform* canvasTransform, const Vector4& inset = Vector4::zero) {
    // The inset's x, y, z and w move the left, bottom, right and top edges inwards.
    const Rect& r = rect->rect();
    const std::array<Vector2, 4> corners{Vector2{r.xMin() + inset.x, r.yMin() + inset.y},
                                         Vector2{r.xMin() + inset.x, r.yMax() - inset.w},
                                         Vector2{r.xMax() - inset.z, r.yMax() - inset.w},
                                         Vector2{r.xMax() - inset.z, r.yMin() + inset.y}};
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // Under rotation any corner can be the outermost, so all four are transformed. The first one
    // sets the bounds, as starting from zero would wrongly take in the origin.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 p = canvasTransform->InverseTransformPoint(rect->TransformPoint({corners[i].x, corners[i].y, 0.0f}));
        if (i == 0) {
            xMin = xMax = p.x;
            yMin = yMax = p.y;
        } else {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Walks depth first, with an object's graphics before those of its children, so children are drawn
// on top within a group. Only the first `used` groups belong to this walk; those behind may hold
// items of an earlier one.
class DrawWalk {
public:
    // Reuses the groups (and their item storage) of earlier walks.
    explicit DrawWalk(std::vector<SortingGroup>& groups_) : groups(groups_) {}
    std::vector<SortingGroup>& groups;
    std::size_t used = 0;

    void AddRoot(Canvas* canvas, int sequence) {
        SortingGroup& g = NewGroup();
        g.root = canvas;
        // The band is compared before the sorting order, so overlay canvases come after all others
        // whatever their order.
        g.band = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        g.order = canvas->sortingOrder();
        g.sequence = sequence;
        WalkState state;
        state.group = used - 1;
        state.canvas = canvas;
        Visit(canvas->transform(), state, true);
    }

private:
    SortingGroup& NewGroup() {
        // Growing the vector invalidates references to its groups, so none may be held across this
        // call.
        if (used == groups.size()) groups.emplace_back();
        SortingGroup& g = groups[used++];
        g.items.clear();
        return g;
    }

    void Visit(Transform* t, WalkState state, bool isRoot) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        const Canvas* root = groups[state.group].root;
        const Transform* canvasTransform = root->transform();
        RectTransform* rect = UIBehaviour::RectOf(t);
        const Mask* mask = nullptr;
        // Graphics are set aside until all components are read, so a canvas, group or rect mask
        // listed after a graphic still applies to it. At most eight per object are taken.
        Graphic* graphics[8];
        std::size_t graphicCount = 0;
        // One pass over the components: canvases, groups and rect masks shape what follows.
        for (Component* component : go->components()) {
            UIBehaviour* ui = UIBehaviour::From(component);
            if (!ui) continue;
            switch (ui->uiRole()) {
                case UIBehaviour::UIRole::Canvas: {
                    // AddRoot has already opened the root's group; handling it again could open a
                    // second one.
                    if (isRoot) break;
                    auto* c = static_cast<Canvas*>(ui);
                    if (!c->enabled()) return;  // a switched-off canvas hides what is under it
                    state.canvas = c;
                    if (c->overrideSorting()) {
                        // Root and band are copied out first because NewGroup can move the group
                        // they are read from.
                        Canvas* groupRoot = groups[state.group].root;
                        const int band = groups[state.group].band;
                        // The count before adding equals the new group's index, which makes the
                        // sequence unique.
                        const int sequence = static_cast<int>(used);
                        SortingGroup& g = NewGroup();
                        g.root = groupRoot;
                        g.band = band;
                        g.order = c->sortingOrder();
                        g.sequence = sequence;
                        state.group = used - 1;
                    }
                    break;
                }
                case UIBehaviour::UIRole::CanvasGroup: {
                    const auto* cg = static_cast<CanvasGroup*>(ui);
                    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 again if
                    // the inner group ignores its parents.
                    if (cg->enabled()) state.alpha = cg->ignoreParentGroups() ? cg->alpha() : state.alpha * cg->alpha();
                    break;
                }
                case UIBehaviour::UIRole::RectMask2D: {
                    // A rect mask clips its own object's graphics too; a mask only what lies below it.
                    const auto* m = static_cast<RectMask2D*>(ui);
                    if (!rect || !m->IsActive()) break;
                    const Rect box = BoxInCanvas(rect, canvasTransform, m->padding());
                    state.clip = state.clip ? Intersect(*state.clip, box) : box;
                    break;
                }
                case UIBehaviour::UIRole::Mask: {
                    const auto* m = static_cast<Mask*>(ui);
                    if (!mask && m->MaskEnabled()) mask = m;
                    break;
                }
                case UIBehaviour::UIRole::Graphic:
                    if (graphicCount < std::size(graphics)) graphics[graphicCount++] = static_cast<Graphic*>(ui);
                    break;
                case UIBehaviour::UIRole::Other: break;
            }
        }
        for (std::size_t i = 0; i < graphicCount; ++i) {
            Graphic* g = graphics[i];
            if (!g->isActiveAndEnabled() || !g->rectTransform()) continue;
            UIDrawItem item;
            item.graphic = g;
            item.rootCanvas = const_cast<Canvas*>(root);
            item.canvas = state.canvas;
            item.groupAlpha = state.alpha;
            if (state.clip && g->isMaskable()) {
                item.clipped = true;
                item.clipRect = *state.clip;
                const Rect box = BoxInCanvas(g->rectTransform(), canvasTransform);
                const Rect overlap = Intersect(box, *state.clip);
                // Boxes that merely touch overlap by zero and count as culled.
                g->canvasRenderer().SetCull(overlap.width <= 0.0f || overlap.height <= 0.0f);
            } else {
                // Clears a cull left from a time when the graphic was still clipped.
                g->canvasRenderer().SetCull(false);
            }
            // A culled graphic gets no item and so keeps the depth of -1 set by RefreshDrawOrder.
            if (g->canvasRenderer().cull()) continue;
            if (mask && mask->graphic() == g) item.visible = mask->showMaskGraphic();
            groups[state.group].items.push_back(item);
        }
        // Children are clipped to the box of the whole rect, whatever the shape of the mask's
        // graphic.
        if (mask && rect) {
            const Rect box = BoxInCanvas(rect, canvasTransform);
            state.clip = state.clip ? Intersect(*state.clip, box) : box;
        }
        // The walk only reads: the children are walked in place.
        for (Transform* c : t->children()) Visit(c, state, false);
    }
};

}  // namespace

void UISystem::RefreshDrawOrder() {
    // Marks every graphic as not drawn; those that reach the draw list get their real depth at the
    // end.
    for (Graphic* g : graphics.Live()) g->depth_ = -1;
    DrawWalk walk(groups_);
    int sequence = 0;
    for (Canvas* c : canvases.Live()) {
        // Nested canvases are skipped because the walk from their root reaches them.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        walk.AddRoot(c, sequence);
        // Continues from the groups used so far, including those that nested canvases opened, so
        // no number is given twice.
        sequence = static_cast<int>(walk.used);
    }
    // Sequences are unique, so sorting by them last gives the order a stable sort would.
    groupOrder_.clear();
    // Sorting indices leaves the groups and their item storage in place for the next walk.
    for (std::size_t i = 0; i < walk.used; ++i) groupOrder_.push_back(i);
    std::sort(groupOrder_.begin(), groupOrder_.end(), [this](std::size_t ia, std::size_t ib) {
        const SortingGroup& a = groups_[ia];
        const SortingGroup& b = groups_[ib];
        if (a.band != b.band) return a.band < b.band;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    drawList_.clear();
    for (std::size_t index : groupOrder_) {
        for (UIDrawItem& item : groups_[index].items) {
            // Depth is the position in the draw list, so a higher depth is drawn later.
            item.graphic.Get()->depth_ = static_cast<int>(drawList_.size());
            drawList_.push_back(item);
        }
    }
}

}  // namespace engine

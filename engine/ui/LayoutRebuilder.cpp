/*
 * Keeps UI layouts up to date by marking stale ones and rerunning them later, or at once on
 * request. Marking climbs from a rect through ancestors that have an active layout group and
 * stores the top-most one in the UI system's layoutRoots. RebuildMarked empties that list and
 * rebuilds its live, active entries. A rebuild finishes the horizontal axis, Calculate then
 * Control, before it starts the vertical one. The UI system's rebuildingLayout flag is up
 * meanwhile, and marks made while it is up are dropped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// An item that is not a Behaviour has no enabled state to ask for, so it counts as active.
template <class I>
bool IsActive(const I* item) {
    const auto* b = dynamic_cast<const Behaviour*>(item);
    return !b || b->isActiveAndEnabled();
}

template <class I>
std::vector<I*> ActiveComponents(const RectTransform* rect) {
    std::vector<I*> out = rect->gameObject()->GetComponents<I>();
    std::erase_if(out, [](I* i) { return !IsActive(i); });
    return out;
}

bool HasActiveLayoutGroup(const RectTransform* rect) { return !ActiveComponents<ILayoutGroup>(rect).empty(); }

// Counts ancestors, so a root gives 0 and its grandchild 2.
int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

// Sizes are gathered children first: a parent's sizes come from its children's.
void Calculate(RectTransform* rect, int axis) {
    const auto elements = ActiveComponents<ILayoutElement>(rect);
    // A subtree without elements or groups has nothing to tell; deeper controllers are roots of
    // their own layouts.
    if (elements.empty() && !rect->gameObject()->GetComponent<ILayoutGroup>()) return;
    const auto children = rect->children();
    for (Transform* c : children) {
        if (auto* child = dynamic_cast<RectTransform*>(c)) Calculate(child, axis);
    }
    for (ILayoutElement* e : elements) {
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

// Sizes are set parents first: children are placed in their parent's final rect. On one object
// the controllers of its own rect run before the groups that place its children.
void Control(RectTransform* rect, int axis) {
    const auto controllers = ActiveComponents<ILayoutController>(rect);
    // The descent ends at the first rect without an active controller, so layouts further down are
    // left to their own roots.
    if (controllers.empty()) return;
    auto apply = [axis](ILayoutController* c) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    }
    const auto children = rect->children();
    for (Transform* c : children) {
        if (auto* child = dynamic_cast<RectTransform*>(c)) Control(child, axis);
    }
}

void Rebuild(RectTransform* root) {
    UISystem& ui = UISystem::Get();
    // The old value is put back at the end, so a rebuild started inside another one does not lower
    // the flag early.
    const bool wasRebuilding = ui.rebuildingLayout;
    ui.rebuildingLayout = true;
    Calculate(root, 0);
    Control(root, 0);
    // Vertical sizes are gathered after the widths are set, so an element whose height depends on
    // its width reads the final width.
    Calculate(root, 1);
    Control(root, 1);
    ui.rebuildingLayout = wasRebuilding;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive() || !rect->gameObject() || rect->gameObject()->isTemplate()) return;
    UISystem& ui = UISystem::Get();
    if (ui.rebuildingLayout) return;
    RectTransform* root = rect;
    // With groups on A and its child B, marking a rect inside B ends at A; a parent without an
    // active group stops the climb.
    while (auto* p = dynamic_cast<RectTransform*>(root->parent())) {
        if (!HasActiveLayoutGroup(p)) break;
        root = p;
    }
    // With no group above it, the rect needs a pass only if it has an active controller of its
    // own.
    if (root == rect && ActiveComponents<ILayoutController>(rect).empty()) return;
    const Ref<RectTransform> ref(root);
    if (std::find(ui.layoutRoots.begin(), ui.layoutRoots.end(), ref) == ui.layoutRoots.end()) {
        ui.layoutRoots.push_back(ref);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->IsAlive()) return;
    Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildMarked() {
    UISystem& ui = UISystem::Get();
    if (ui.layoutRoots.empty()) return;
    std::vector<RectTransform*> roots;
    for (const auto& r : ui.layoutRoots) {
        // A root that is inactive now is dropped, not kept for a later pass.
        if (RectTransform* rt = r.Get(); rt && rt->gameObject()->activeInHierarchy()) roots.push_back(rt);
    }
    ui.layoutRoots.clear();
    // Depth order lets an outer layout settle before a marked one inside it; equal depths keep
    // their marking order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
    for (RectTransform* rt : roots) {
        if (rt->IsAlive()) Rebuild(rt);
    }
}

bool LayoutRebuilder::IsRebuildingLayout() { return UISystem::Get().rebuildingLayout; }

}  // namespace engine

#pragma once
// The layout pass. A change marks the top-most layout root above it; marked roots are rebuilt
// after LateUpdate (parents first): sizes are gathered bottom-up and set top-down, first
// horizontally, then vertically.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Marks the layout that contains `rect` (a chain of layout groups above it, or its own
    // controllers) for the next pass. Ignored while a pass runs: its own writes need no second pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the pass on `layoutRoot` and its subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

    // Rebuilds every marked root (called by the UI frame step).
    static void RebuildMarked();
    [[nodiscard]] static bool IsRebuildingLayout();
};

}  // namespace engine

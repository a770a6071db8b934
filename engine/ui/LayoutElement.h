/*
 * Holds fixed size values that a layout reads through the ILayoutElement getters, and an ignore
 * flag it reads through ILayoutIgnorer. The setters pass through a comparison and then SetDirty,
 * which asks for a rebuild only while the component is active. Changes made while inactive are
 * still stored, and OnEnable requests the rebuild that picks them up.
 */
#pragma once
// Authored sizes for a layout to read, overriding the graphic's own (priority 1 by default).

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    [[nodiscard]] bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);

    // Nothing to compute in either pass: the getters return stored values directly.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    [[nodiscard]] float minWidth() const override { return minWidth_; }
    [[nodiscard]] float preferredWidth() const override { return preferredWidth_; }
    [[nodiscard]] float flexibleWidth() const override { return flexibleWidth_; }
    [[nodiscard]] float minHeight() const override { return minHeight_; }
    [[nodiscard]] float preferredHeight() const override { return preferredHeight_; }
    [[nodiscard]] float flexibleHeight() const override { return flexibleHeight_; }
    [[nodiscard]] int layoutPriority() const override { return layoutPriority_; }

    void SetMinWidth(float value) { Set(minWidth_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    void SetLayoutPriority(int value);

    // Visits the fields directly, not through the setters, so a visitor that writes them triggers
    // no rebuild by itself.
    template <class V>
    void Fields(V& v) {
        v("ignoreLayout", ignoreLayout_);
        v("minWidth", minWidth_);
        v("minHeight", minHeight_);
        v("preferredWidth", preferredWidth_);
        v("preferredHeight", preferredHeight_);
        v("flexibleWidth", flexibleWidth_);
        v("flexibleHeight", flexibleHeight_);
        v("layoutPriority", layoutPriority_);
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    // The new parent may lay out its children differently, so a move counts as a change.
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    // The sizes start negative and the getters pass that on unclamped, so readers must expect -1
    // until a value is set.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the 0 that Image and LayoutGroup report.
    int layoutPriority_ = 1;
};

}  // namespace engine

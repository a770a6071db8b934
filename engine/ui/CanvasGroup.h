#pragma once
// Alpha, interactivity and pointer blocking for everything below it; groups nest (alphas multiply,
// any non-interactable group disables) unless a group ignores its parents.

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    [[nodiscard]] UIRole uiRole() const override { return UIRole::CanvasGroup; }

    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value; }
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Off: pointers pass through to what lies below.
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    [[nodiscard]] bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override {
        return blocksRaycasts_;
    }

    // Whether the enabled groups on `object` and above allow interaction.
    [[nodiscard]] static bool GroupsAllowInteraction(const GameObject* object);

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha_);
        v("interactable", interactable_);
        v("blocksRaycasts", blocksRaycasts_);
        v("ignoreParentGroups", ignoreParentGroups_);
    }

protected:
    void OnEnable() override { NotifyChanged(); }
    void OnDisable() override { NotifyChanged(); }

private:
    void NotifyChanged();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

#pragma once
// Fades each settings button's group alpha in and out.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"

namespace Vornay {

class SettingsFadeAnimation : public SettingsAnimation {
public:
    float elementFadeDuration = 0.2f;

    // Gives every button a group alpha (its own, or a new one) at 0.
    void AddExtraComponents() override;
    engine::Routine Show(AnimationCallback callback) override;
    engine::Routine Hide(AnimationCallback callback) override;

    [[nodiscard]] const std::vector<engine::Ref<engine::CanvasGroup>>& CanvasGroups() const { return canvasGroups; }

    template <class V>
    void Fields(V& v) {
        SettingsAnimation::Fields(v);
        v("elementFadeDuration", elementFadeDuration);
    }

private:
    [[nodiscard]] engine::CanvasGroup* GroupAt(int index) const;

    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
};

}  // namespace Vornay

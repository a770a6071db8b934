/*
 * Pairs PropertyTweenCase with a component type, a float value and an accessor struct for two UI
 * properties, and declares a static factory for each. Another property of this kind needs its own
 * accessor, alias and factory.
 */
#pragma once
// Factories that animate a canvas group's alpha and a layout element's preferred height.

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class UITweenCases {
    // Holds no state and serves purely as a template argument. It is private, but callers can
    // still name the case type through the public alias.
    struct GroupAlphaAccess {
        static float Get(const engine::CanvasGroup& g) { return g.alpha(); }
        static void Set(engine::CanvasGroup& g, float v) { g.SetAlpha(v); }
    };
    struct PreferredHeightAccess {
        static float Get(const engine::LayoutElement& e) { return e.preferredHeight(); }
        static void Set(engine::LayoutElement& e, float v) { e.SetPreferredHeight(v); }
    };

public:
    using CanvasGroupFade = PropertyTweenCase<engine::CanvasGroup, float, GroupAlphaAccess>;
    using LayoutElementPrefferedHeight = PropertyTweenCase<engine::LayoutElement, float, PreferredHeightAccess>;

    // StartTween has already run when the case is returned, so settings changed through the result
    // come after it.
    static std::shared_ptr<CanvasGroupFade> DOFade(engine::CanvasGroup* tweenObject, float resultValue, float time,
                                                   float delay = 0.0f, bool unscaledTime = false,
                                                   UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<LayoutElementPrefferedHeight> DOPreferredHeight(
        engine::LayoutElement* tweenObject, float resultValue, float time, float delay = 0.0f,
        bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay

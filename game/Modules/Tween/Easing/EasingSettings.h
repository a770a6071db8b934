/*
 * Keeps custom easing functions in one vector, read by const reference or handed to a visitor.
 */
#pragma once
// The authored list of named custom easing curves.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"

namespace Vornay {

class EasingSettings : public engine::Asset {
public:
    std::vector<CustomEasingFunction> customEasingFunctions;

    [[nodiscard]] const std::vector<CustomEasingFunction>& CustomEasingFunctions() const {
        return customEasingFunctions;
    }

    template <class V>
    void Fields(V& v) {
        // The visitor gets the vector itself, so it can fill it too.
        v("customEasingFunctions", customEasingFunctions);
    }
};

}  // namespace Vornay

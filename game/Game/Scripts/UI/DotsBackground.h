/*
 * Bundles a background image reference with the two colours and the drift to be shown on it.
 * Fields exposes them to a visitor, and ApplyParams pushes them to the material.
 */
#pragma once
// The dotted background's colours and drift, written into its material when a page opens.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/Game/Scripts/UI/BackgroundUI.h"

namespace Vornay {

class DotsBackground {
public:
    engine::Ref<Vornay::BackgroundUI> backgroundImage;
    engine::Color baseColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color dotsColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    engine::Vector2 movingSpeed;

    // Changing a field has no visible effect by itself; call this again afterwards to write the
    // new values.
    void ApplyParams();

    [[nodiscard]] Vornay::BackgroundUI* BackgroundImage() const { return backgroundImage.Get(); }
    [[nodiscard]] const engine::Color& BaseColor() const { return baseColor; }
    [[nodiscard]] const engine::Color& DotsColor() const { return dotsColor; }

    template <class V>
    void Fields(V& v) {
        v("backgroundImage", backgroundImage);
        v("baseColor", baseColor);
        v("dotsColor", dotsColor);
        v("movingSpeed", movingSpeed);
    }
};

}  // namespace Vornay

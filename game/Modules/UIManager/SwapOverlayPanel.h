#pragma once
// An authored overlay panel that slides a tall gradient strip down across the screen: in from
// above to cover, out below to uncover. The strip's fully opaque stretch is one screen high.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/IOverlayPanel.h"

namespace Vornay {

class SwapOverlayPanel : public engine::Behaviour, public IOverlayPanel {
public:
    static constexpr int TEXTURE_HEIGHT = 100;
    // The strip is this much wider than the screen, so its edges never show.
    static constexpr float EXTRA_WIDTH = 10.0f;

    engine::Ref<engine::RawImage> image;
    // Bottom of the strip at time 0, top at time 1.
    engine::Gradient gradient;

    void Initialise() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;

    [[nodiscard]] const engine::Vector2& Size() const { return size; }
    [[nodiscard]] const engine::Vector2& Center() const { return center; }

    template <class V>
    void Fields(V& v) {
        v("image", image);
        v("gradient", gradient);
    }

private:
    void Slide(const engine::Vector2& from, const engine::Vector2& to, float duration, SimpleCallback onCompleted);

    engine::Vector2 size;
    engine::Vector2 center;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> scaler;
    std::shared_ptr<TweenCase> tweenCase;
};

}  // namespace Vornay

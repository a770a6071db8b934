#pragma once
// The overlay panel built when none is authored: a full-screen black image faded in and out.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/IOverlayPanel.h"

namespace Vornay {

class DummyOverlayPanel : public IOverlayPanel {
public:
    static constexpr const char* IMAGE_NAME = "Overlay Image";

    void SetCanvas(engine::Canvas* value) { canvas = value; }
    [[nodiscard]] engine::Canvas* Canvas() const { return canvas.Get(); }
    [[nodiscard]] engine::Image* Image() const { return image.Get(); }

    void Initialise() override;
    // Destroys the built overlay object with everything under it.
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override;

private:
    void Fade(float alpha, float duration, SimpleCallback onCompleted);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> image;
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Vornay

/*
 * Initialise works out the strip's size in the canvas scaler's reference units and bakes the
 * gradient into a texture one pixel wide. Show and Hide are the same linear Slide between
 * different stops and use those results, so Initialise must run first. One tween is kept, and each
 * new slide kills the one before it.
 */
#include "game/Modules/UIManager/SwapOverlayPanel.h"

#include <vector>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureWrapMode.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(SwapOverlayPanel);

void SwapOverlayPanel::Initialise() {
    canvas = gameObject()->GetComponent<engine::Canvas>();
    scaler = UIController::CanvasScaler();

    // The canvas in reference units.
    const engine::Canvas* c = canvas.Get();
    const engine::Rect pixels = c ? c->pixelRect() : engine::Rect{};
    const engine::Vector2 reference =
        scaler ? scaler->referenceResolution() : engine::Vector2{pixels.width, pixels.height};
    float width = reference.x;
    float height = reference.y;
    // The scaler matches height on tablets and width elsewhere, so that side keeps its reference
    // length and the other follows the screen's shape. With a 1080 x 1920 reference, a phone of
    // 1080 x 2400 pixels gets a height of 2400.
    if (pixels.width > 0.0f && pixels.height > 0.0f) {
        if (UIController::IsTablet()) {
            width = height * (pixels.width / pixels.height);
        } else {
            height = width * (pixels.height / pixels.width);
        }
    }

    // The stretch runs from the first key to the last key whose alpha is exactly 1; with no such
    // key, 0 and 1 stand.
    float start = 0.0f;
    float end = 1.0f;
    const auto& keys = gradient.alphaKeys;
    for (const auto& key : keys) {
        if (key.alpha == 1.0f) {
            start = key.time;
            break;
        }
    }
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        if (it->alpha == 1.0f) {
            end = it->time;
            break;
        }
    }
    // Also keeps the division by end - start below from dividing by zero.
    if (!(end - start > 0.0f)) {
        // One opaque key (or none between two equal times) gives no stretch to fit the screen to.
        engine::Debug::LogWarning("[Overlay] The swap strip's gradient has no opaque stretch; the whole strip is used.");
        start = 0.0f;
        end = 1.0f;
    }

    // A stretch from 0.25 to 0.75 on a height of 2400 makes the strip 4800 high.
    size = {width + EXTRA_WIDTH, height / (end - start)};
    center = {0.0f, ((start + end) * 0.5f - 0.5f) * size.y};

    engine::RawImage* strip = image.Get();
    if (!strip) {
        engine::Debug::LogError("[Overlay] The swap panel has no strip image.");
        return;
    }
    auto* rect = strip->rectTransform();
    rect->SetAnchoredPosition({0.0f, size.y});
    rect->SetSizeDelta(size);

    engine::Texture2D* texture = engine::Texture2D::Create(1, TEXTURE_HEIGHT);
    // Clamping keeps filtering at one end of the strip from blending in the colour of the other
    // end.
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    std::vector<engine::Color32> pixelsColumn;
    pixelsColumn.reserve(TEXTURE_HEIGHT);
    for (int i = 0; i < TEXTURE_HEIGHT; ++i) {
        // Dividing by one less than the height puts row 0 at time 0 and the last row, 99, at
        // exactly 1.
        pixelsColumn.emplace_back(gradient.Evaluate(static_cast<float>(i) / static_cast<float>(TEXTURE_HEIGHT - 1)));
    }
    texture->SetPixels32(pixelsColumn);
    texture->Apply();
    strip->SetTexture(texture);
}

void SwapOverlayPanel::Clear() { TweenExtensions::KillActive(tweenCase); }

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Slide({0.0f, size.y}, center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Slide(center, {0.0f, -size.y}, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Slide(const engine::Vector2& from, const engine::Vector2& to, float duration,
                             SimpleCallback onCompleted) {
    // Two live tweens would both write the strip's position.
    TweenExtensions::KillActive(tweenCase);
    engine::RawImage* strip = image.Get();
    engine::RectTransform* rect = strip ? strip->rectTransform() : nullptr;
    if (!rect) {
        // Nothing to move (logged at set-up); the caller's chain still goes on.
        if (onCompleted) onCompleted();
        return;
    }
    // Each slide jumps to its own start, so a Hide during a running Show begins at center, not
    // where the strip had got to.
    rect->SetAnchoredPosition(from);
    tweenCase = RectTransformTweenCases::DOAnchoredPosition(rect, to, duration, 0.0f, true, UpdateMethod::PerFrame)
                    ->SetEasing(Ease::Type::Linear)
                    ->OnComplete(std::move(onCompleted));
}

void SwapOverlayPanel::SetState(bool state) {
    // Only the canvas is switched; the object stays active and the strip keeps its position.
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(state);
}

}  // namespace Vornay

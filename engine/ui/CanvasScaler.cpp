/*
 * Works out a scale factor and a pixels-per-unit value from the chosen mode and writes both to the
 * canvas on the same object. Setters bump a settings version and apply at once when active. The
 * per-frame path compares a key of inputs and results and calls Handle only on a difference, or
 * when the canvas follows a camera.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_COMPONENT(CanvasScaler);

namespace {

float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.0f;
        case CanvasScaler::Unit::Points: return 72.0f;
        case CanvasScaler::Unit::Picas: return 6.0f;
    }
    return 1.0f;
}

}  // namespace

void CanvasScaler::SetReferenceResolution(const Vector2& value) {
    // A zero reference would make the scale infinite.
    referenceResolution_ = {Mathf::Max(value.x, 1e-5f), Mathf::Max(value.y, 1e-5f)};
    // Bumped even while inactive, so that the next HandleIfChanged sees a different key and
    // applies the value.
    ++settingsVersion_;
    if (IsActive()) Handle();
}

void CanvasScaler::HandleIfChanged() {
    auto key = [&](Canvas* canvas) {
        HandleKey k;
        k.hierarchy = Engine::Get().hierarchyVersion();
        k.settings = settingsVersion_;
        k.screenWidth = Screen::width();
        k.screenHeight = Screen::height();
        k.dpi = Screen::dpi();
        k.canvas = canvas;
        if (canvas) {
            k.renderMode = static_cast<int>(canvas->renderMode());
            k.scaleFactor = canvas->scaleFactor();
            k.referencePixelsPerUnit = canvas->referencePixelsPerUnit();
        }
        return k;
    };
    // The canvas found last time stands while the hierarchy does; a camera's canvas reads the
    // camera's rect, which may change at any time.
    if (hasHandled_ && handled_.hierarchy == Engine::Get().hierarchyVersion()) {
        // The stored pointer is used only after the hierarchy version has matched; otherwise the
        // canvas is looked up again below.
        Canvas* canvas = handled_.canvas;
        const bool followsCamera = canvas && canvas->renderMode() == RenderMode::ScreenSpaceCamera && canvas->worldCamera();
        if (!followsCamera && key(canvas) == handled_) return;
    }
    Handle();
    // Taken after Handle so it holds the values left on the canvas. If other code then changes the
    // canvas's scale, the key differs and the scaler applies its own again.
    handled_ = key(GetComponent<Canvas>());
    hasHandled_ = true;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas takes its scale from the root, so nothing is written to it.
    if (!canvas || !canvas->isRootCanvas()) return;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
        canvas->SetScaleFactor(dynamicPixelsPerUnit_);
        return;
    }
    const Rect screen = canvas->pixelRect();
    float scale = 1.0f;
    float pixelsPerUnit = referencePixelsPerUnit_;
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            // A factor of zero or less is ignored by the canvas, which then keeps its previous
            // scale.
            scale = scaleFactor_;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            const float ratioW = screen.width / referenceResolution_.x;
            const float ratioH = screen.height / referenceResolution_.y;
            switch (screenMatchMode_) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blend on a log scale so that halving and doubling weigh the same.
                    const float logW = std::log2(ratioW);
                    const float logH = std::log2(ratioH);
                    // Ratios of 2 and 0.5 at a match of 0.5 have logs 1 and -1, which blend to 0
                    // and give scale 1; a plain average would give 1.25.
                    scale = std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight_));
                    break;
                }
                // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1. Expand
                // takes 1, a 1600x600 unit canvas that is no smaller than the reference; Shrink
                // takes 2, an 800x300 one that is no larger.
                case ScreenMatchMode::Expand: scale = Mathf::Min(ratioW, ratioH); break;
                case ScreenMatchMode::Shrink: scale = Mathf::Max(ratioW, ratioH); break;
            }
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A dpi of zero or less counts as unknown.
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI_;
            const float target = UnitsPerInch(physicalUnit_);
            scale = dpi / target;
            // At 96 dpi in points the scale is 96 / 72, about 1.33. With 100 reference pixels per
            // unit and a sprite dpi of 96, this gives 100 * 72 / 96 = 75.
            pixelsPerUnit = referencePixelsPerUnit_ * target / defaultSpriteDPI_;
            break;
        }
    }
    canvas->SetScaleFactor(scale);
    canvas->SetReferencePixelsPerUnit(pixelsPerUnit);
}

void CanvasScaler::OnEnable() {
    UISystem::Get().scalers.Add(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    UISystem::Get().scalers.Remove(this);
    if (Canvas* canvas = GetComponent<Canvas>()) {
        // Puts back the defaults a Canvas starts with, so keep these two in step with its fields.
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(100.0f);
    }
}

}  // namespace engine

#pragma once
// Sets its canvas's scale factor from the screen: a constant factor, a factor that fits a
// reference resolution (matching width, height or a blend in between), or physical size by dpi.

#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

class CanvasScaler : public UIBehaviour {
public:
    ENGINE_NESTED_ENUM(ScaleMode, ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2)
    ENGINE_NESTED_ENUM(ScreenMatchMode, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2)
    ENGINE_NESTED_ENUM(Unit, Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4)

    [[nodiscard]] ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode value) { Set(uiScaleMode_, value); }
    [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value) { Set(scaleFactor_, value); }
    [[nodiscard]] float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { Set(referencePixelsPerUnit_, value); }
    [[nodiscard]] const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& value);
    [[nodiscard]] ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode value) { Set(screenMatchMode_, value); }
    // 0 fits the width, 1 the height (on a log scale in between).
    [[nodiscard]] float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value) { Set(matchWidthOrHeight_, value); }
    [[nodiscard]] Unit physicalUnit() const { return physicalUnit_; }
    void SetPhysicalUnit(Unit value) { Set(physicalUnit_, value); }
    [[nodiscard]] float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void SetFallbackScreenDPI(float value) { Set(fallbackScreenDPI_, value); }
    [[nodiscard]] float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void SetDefaultSpriteDPI(float value) { Set(defaultSpriteDPI_, value); }
    [[nodiscard]] float dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
    void SetDynamicPixelsPerUnit(float value) { Set(dynamicPixelsPerUnit_, value); }

    // Applies the mode to the canvas on this object (the UI step calls it every frame).
    void Handle();

    template <class V>
    void Fields(V& v) {
        v("uiScaleMode", uiScaleMode_);
        v("referencePixelsPerUnit", referencePixelsPerUnit_);
        v("scaleFactor", scaleFactor_);
        v("referenceResolution", referenceResolution_);
        v("screenMatchMode", screenMatchMode_);
        v("matchWidthOrHeight", matchWidthOrHeight_);
        v("physicalUnit", physicalUnit_);
        v("fallbackScreenDPI", fallbackScreenDPI_);
        v("defaultSpriteDPI", defaultSpriteDPI_);
        v("dynamicPixelsPerUnit", dynamicPixelsPerUnit_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    template <class T>
    void Set(T& field, T value) {
        field = value;
        ++settingsVersion_;
        if (IsActive()) Handle();
    }
    // The frame's Handle: skipped while nothing it reads changed since the last one.
    void HandleIfChanged();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit_ = 100.0f;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
    float dynamicPixelsPerUnit_ = 1.0f;

    // What the last Handle read and left on its canvas; equal values make the next a no-op.
    struct HandleKey {
        std::uint64_t hierarchy = 0;
        std::uint64_t settings = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        float dpi = 0.0f;
        Canvas* canvas = nullptr;
        int renderMode = 0;
        float scaleFactor = 0.0f;
        float referencePixelsPerUnit = 0.0f;
        friend bool operator==(const HandleKey&, const HandleKey&) = default;
    };
    std::uint64_t settingsVersion_ = 0;
    HandleKey handled_;
    bool hasHandled_ = false;
};

}  // namespace engine

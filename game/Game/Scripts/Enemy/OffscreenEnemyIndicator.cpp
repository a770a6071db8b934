/*
 * Fades an arrow in when its enemy leaves the camera's view and out when the enemy returns, and
 * keeps the arrow inside a screen container. Init stores the container's bounds as fractions of
 * the canvas; Update then compares the enemy's visibility with IsEnabled, so each change starts
 * one fade. IsEnabled is true while the enemy is visible, which is when the arrow is not wanted.
 * IsTransparent stops the placement work once the arrow has faded out.
 */
#include "game/Game/Scripts/Enemy/OffscreenEnemyIndicator.h"

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

using engine::Vector2;

ENGINE_COMPONENT(OffscreenEnemyIndicator);

namespace {
constexpr float FADE_DURATION = 0.3f;

// A missing or zero-sized canvas gives fractions of 0 instead of infinities or NaN that would
// spread into the arrow's position.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

void OffscreenEnemyIndicator::Awake() { rect = dynamic_cast<engine::RectTransform*>(transform()); }

void OffscreenEnemyIndicator::OnEnable() { SetAlpha(image.Get(), 0.0f); }

void OffscreenEnemyIndicator::OnDisable() {
    // A returned arrow keeps no fade running.
    TweenExtensions::KillActive(fadeCase);
    fadeCase.reset();
    IsTransparent = true;
}

void OffscreenEnemyIndicator::Init(BaseEnemyBehavior* target, engine::RectTransform* parent,
                                   engine::RectTransform* baseCanvasRect) {
    const float w = baseCanvasRect ? baseCanvasRect->rect().width : 0.0f;
    const float h = baseCanvasRect ? baseCanvasRect->rect().height : 0.0f;
    screenSize = Vector2(w, h);
    if (parent) {
        // The offsets are taken as insets from the canvas corners, as for a container stretched
        // over the canvas. On a canvas 1000 wide, offsets of 50 and -50 give bounds of 0.05 and
        // 0.95.
        parentViewportMin = Vector2(SafeDivide(parent->offsetMin().x, w), SafeDivide(parent->offsetMin().y, h));
        parentViewportMax =
            Vector2(SafeDivide(w + parent->offsetMax().x, w), SafeDivide(h + parent->offsetMax().y, h));
    }
    enemy = target;
    IsTransparent = true;
    IsEnabled = target && target->IsVisible();
    if (!IsEnabled) Show();
}

void OffscreenEnemyIndicator::Show() {
    TweenExtensions::KillActive(fadeCase);
    fadeCase = GraphicTweenCases::DOFade(image.Get(), 1.0f, FADE_DURATION);
    IsTransparent = false;
}

void OffscreenEnemyIndicator::Hide() {
    TweenExtensions::KillActive(fadeCase);
    fadeCase = GraphicTweenCases::DOFade(image.Get(), 0.0f, FADE_DURATION);
    if (fadeCase) {
        // The flag waits for the end of the fade, so Update keeps moving the arrow while it can
        // still be seen. Without a tween there is no completion to wait for, and it is set at
        // once.
        fadeCase->OnComplete([this] { IsTransparent = true; });
    } else {
        IsTransparent = true;
    }
}

// Sorts each coordinate into before, inside or past the screen and looks up one of eight
// directions. The point (1.2, 0.5) gives column 2, row 1 and a turn of 0; (-0.1, 1.3) gives column
// 0, row 2 and 135 degrees. A coordinate of exactly 0 or 1 counts as outside.
bool OffscreenEnemyIndicator::ArrowAngle(const Vector2& v, float& angle) {
    const int column = v.x <= 0.0f ? 0 : (v.x >= 1.0f ? 2 : 1);
    const int row = v.y <= 0.0f ? 0 : (v.y >= 1.0f ? 2 : 1);
    // [column][row]: left, middle, right by below, inside, above.
    static constexpr float ANGLES[3][3] = {{-135.0f, 180.0f, 135.0f}, {-90.0f, 0.0f, 90.0f}, {-45.0f, 0.0f, 45.0f}};
    if (column == 1 && row == 1) return false;
    angle = ANGLES[column][row];
    return true;
}

void OffscreenEnemyIndicator::Update() {
    BaseEnemyBehavior* target = enemy.Get();
    if (!target) return;
    const bool visible = target->IsVisible();
    if (IsEnabled && !visible) {
        IsEnabled = false;
        Show();
    } else if (!IsEnabled && visible) {
        IsEnabled = true;
        Hide();
    }
    if (IsTransparent) return;

    engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* own = rect.Get();
    if (!camera || !own) return;
    const engine::Vector3 p = camera->WorldToViewportPoint(target->Position());
    const Vector2 v(p.x, p.y);
    float angle = 0.0f;
    if (ArrowAngle(v, angle)) own->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));

    const float x = engine::Mathf::Clamp(v.x, parentViewportMin.x, parentViewportMax.x);
    const float y = engine::Mathf::Clamp(v.y, parentViewportMin.y, parentViewportMax.y);
    // Subtracting the minimum turns a canvas fraction into an offset from the container's
    // lower-left corner. With a canvas 1000 wide and bounds of 0.05 and 0.95, an enemy at x = 1.4
    // is clamped to 0.95 and the arrow lands at 1000 * 0.9 = 900.
    own->SetAnchoredPosition(Vector2(screenSize.x * (x - parentViewportMin.x), screenSize.y * (y - parentViewportMin.y)));
}

}  // namespace Vornay

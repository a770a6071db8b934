/*
 * Draws an arrow as a two-point line in the arrow object's local space, so turning the object
 * toward the target aims the line. Each ArrowUpdate moves the object to the parent, turns it, then
 * recomputes the length. Fades run beside this through a shared alpha value and a renderer handle,
 * and a new fade replaces the one in progress.
 */
#include "game/Game/Scripts/Tutorial/LineNavigationArrowCase.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

namespace {
// Dropping the height keeps the arrow level when the target is higher or lower than the arrow.
engine::Vector3 Flat(const engine::Vector3& v) { return engine::Vector3(v.x, 0.0f, v.z); }
}  // namespace

LineNavigationArrowCase::LineNavigationArrowCase(engine::Transform* parent, engine::GameObject* arrowObject,
                                                 const engine::Vector3& target)
    : BaseNavigationArrowCase(parent, arrowObject, target) {
    alphaId = engine::Shader::PropertyToID("_Alpha");
    if (arrowObject) arrowLineRenderer = arrowObject->GetComponent<engine::LineRenderer>();
    // RecalculateLinePositions writes indices 0 and 1 directly, so both points must exist before
    // it is called.
    linePositions.assign(2, engine::Vector3::zero);
    if (engine::Transform* start = parentTransform.Get()) {
        // The arrow is placed first because FaceTarget measures the direction from the arrow's own
        // position.
        if (engine::Transform* arrow = arrowTransform.Get()) arrow->SetPosition(start->position());
    }
    FaceTarget();
    RecalculateLinePositions();
    // Alpha 0 is written at once, so the line starts out transparent and the fade rises from there
    // to 0.5.
    ApplyAlpha(0.0f);
    FadeTo(DEFAULT_ALPHA);
}

// A running fade finishes on its own: it reaches the renderer through a handle, not this case.
LineNavigationArrowCase::~LineNavigationArrowCase() = default;

void LineNavigationArrowCase::FaceTarget() {
    engine::Transform* arrow = arrowTransform.Get();
    if (!arrow) return;
    const engine::Vector3 direction = Flat(targetPosition - arrow->position()).normalized();
    arrow->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up));
}

void LineNavigationArrowCase::RecalculateLinePositions() {
    engine::Transform* start = parentTransform.Get();
    const float distance = start ? engine::Vector3::Distance(start->position(), targetPosition) : 0.0f;
    linePositions[0] = engine::Vector3(0.0f, DEFAULT_LINE_Y, 0.0f);
    // Local z points at the target after FaceTarget, so the length goes there. The end stops 2
    // units short: a target 10 units away gives z = 8. The distance is the full one, height
    // included.
    linePositions[1] = engine::Vector3(0.0f, DEFAULT_LINE_Y, distance - 2.0f);
    if (engine::LineRenderer* line = arrowLineRenderer.Get()) {
        line->SetUseWorldSpace(false);
        line->SetPositions(linePositions);
    }
}

void LineNavigationArrowCase::ArrowUpdate() {
    engine::Transform* arrow = arrowTransform.Get();
    engine::Transform* start = parentTransform.Get();
    if (arrow && start) arrow->SetPosition(start->position());
    FaceTarget();
    RecalculateLinePositions();
}

void LineNavigationArrowCase::ApplyAlpha(float value) {
    *alpha = value;
    WriteAlpha(arrowLineRenderer, alphaId, value);
}

void LineNavigationArrowCase::WriteAlpha(const engine::Ref<engine::LineRenderer>& renderer, int id, float value) {
    engine::LineRenderer* line = renderer.Get();
    if (!line) return;
    engine::MaterialPropertyBlock block;
    // The current block is read first so that other properties set on the renderer survive the
    // write of this one.
    line->GetPropertyBlock(block);
    block.SetFloat(id, value);
    line->SetPropertyBlock(block);
}

void LineNavigationArrowCase::FadeTo(float target, SimpleCallback onComplete) {
    TweenExtensions::KillActive(fadeTweenCase);
    // Starting from the shared value lets an interrupted fade turn round without a jump: stopped
    // at 0.2 on its way out, it climbs again from 0.2. The callback captures copies and not this,
    // since the case may be destroyed before the fade ends.
    fadeTweenCase = Tween::DoFloat(*alpha, target, FADE_TIME,
                                   [renderer = arrowLineRenderer, id = alphaId, shared = alpha](float v) {
                                       *shared = v;
                                       WriteAlpha(renderer, id, v);
                                   });
    if (fadeTweenCase && onComplete) fadeTweenCase->OnComplete(std::move(onComplete));
}

void LineNavigationArrowCase::DisableArrow() {
    // Once the target is marked as reached, a further call leaves the closing fade alone.
    if (isTargetReached) return;
    BaseNavigationArrowCase::DisableArrow();
    // The handle is copied because NavigationArrowController drops a reached case from its list,
    // possibly before the fade ends. The object is switched off when the fade completes, provided
    // it still exists.
    const engine::Ref<engine::Transform> arrow = arrowTransform;
    FadeTo(0.0f, [arrow] {
        if (engine::Transform* t = arrow.Get()) t->gameObject()->SetActive(false);
    });
}

// Inside the zone the line fades out although isVisible becomes true: the flag records the
// player's presence, not the line's alpha.
void LineNavigationArrowCase::PlayerEnteredZone() {
    isVisible = true;
    FadeTo(0.0f);
}

void LineNavigationArrowCase::PlayerLeavedZone() {
    isVisible = false;
    FadeTo(DEFAULT_ALPHA);
}

}  // namespace Vornay

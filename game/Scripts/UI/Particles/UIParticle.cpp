/*
 * Simulates one particle as a UI rect. Init draws the random start values from the settings, and
 * Tick then advances motion, rotation, size and tint until it returns true, meaning the particle
 * is finished. Tick keeps reading the same settings, so later changes to gravity, size curve or
 * gradient reach live particles.
 */
#include "game/Scripts/UI/Particles/UIParticle.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"

namespace Vornay {

ENGINE_COMPONENT(UIParticle);

namespace {

// Positive angles turn counter-clockwise: (1, 0) by 90 degrees becomes (0, 1).
engine::Vector2 Rotated(const engine::Vector2& v, float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void UIParticle::Awake() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
}

// Null when the transform is not a rect; the size and position accessors then return zero or do
// nothing.
engine::RectTransform* UIParticle::Rect() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void UIParticle::Init(const UIParticleSettings* settings_, float timeSpend, const engine::Vector2& position,
                      const engine::Vector2& direction) {
    settings = settings_;
    if (!settings) return;
    SetSprite(settings->sprite);
    // Back-dates the birth for a particle that is spawned late: with timeSpend 0.2 at time 10 it
    // counts as born at 9.8, so its age and curves start partway in.
    spawnTime = engine::Time::time() - timeSpend;
    lifetime = settings->lifetime.Random();

    if (settings->speed3d) {
        const engine::Vector3 v = settings->speed3dValues.Random();
        velocity = {v.x, v.y};
    } else {
        velocity = Rotated(direction, settings->angle.Random()) * settings->speed.Random();
    }
    // A position at the origin has no outward direction to blend towards, so the velocity stays as
    // drawn.
    if (position.sqrMagnitude() >= 1e-10f) {
        const float speed = velocity.magnitude();
        // At 0 the drawn direction is kept, at 1 the particle flies straight away from the origin.
        // The blend is not normalized again, so halfway between perpendicular directions a speed
        // of 10 becomes about 7.1.
        velocity = engine::Vector2::Lerp(velocity.normalized(), position.normalized(),
                                         engine::Mathf::Clamp01(settings->spherizeDirection)) *
                   speed;
    }

    dumping = settings->dumping.Random();
    startColor = settings->startDuoColor.RandomBetween();
    engine::Color color = startColor;
    // The gradient's start is applied here so that the tint is right before the first Tick.
    if (settings->colorOverLifetime) color = color * settings->colorOverLifetimeGradient.Evaluate(0.0f);
    SetColor(color);

    angularVelocity = settings->rotationOverLifetime
                          ? engine::Vector3(0.0f, 0.0f, settings->angularSpeed.Random())
                          : engine::Vector3::zero;

    // Covers the time already spent in a straight line; gravity takes effect from the first Tick
    // on.
    SetAnchoredPosition(position + velocity * timeSpend);
    const float size = settings->startSize.Random();
    startSize = {size, size};
    SetSize(startSize);
}

bool UIParticle::Tick() {
    const float age = engine::Time::time() - spawnTime;
    // Missing settings also count as finished, so a particle initialized with null ends on its
    // first Tick.
    if (age > lifetime || !settings) return true;
    const float dt = engine::Time::deltaTime();
    // Velocity changes before the position does, so this frame's gravity already affects this
    // frame's move.
    velocity.y -= settings->gravityModifier * dt;
    SetAnchoredPosition(AnchoredPosition() + velocity * dt);
    if (angularVelocity.z != 0.0f) SetEulerAngles(EulerAngles() + angularVelocity * dt);
    // A lifetime of zero would divide by zero, so such a particle takes the end of its curves.
    const float t = lifetime > 0.0f ? age / lifetime : 1.0f;
    // Size, like the tint below, is scaled from its start value, not the current one, so the
    // curve's factors do not pile up over frames.
    SetSize(startSize * settings->scaleCurve.Evaluate(t));
    if (settings->colorOverLifetime) {
        SetColor(static_cast<engine::Color>(startColor) * settings->colorOverLifetimeGradient.Evaluate(t));
    }
    return false;
}

bool UIParticle::IsActive() const { return gameObject()->activeSelf(); }

void UIParticle::SetIsActive(bool value) { gameObject()->SetActive(value); }

engine::Vector2 UIParticle::Size() const {
    const engine::RectTransform* r = Rect();
    return r ? r->sizeDelta() : engine::Vector2::zero;
}

void UIParticle::SetSize(const engine::Vector2& value) {
    if (engine::RectTransform* r = Rect()) r->SetSizeDelta(value);
}

engine::Vector2 UIParticle::AnchoredPosition() const {
    const engine::RectTransform* r = Rect();
    return r ? r->anchoredPosition() : engine::Vector2::zero;
}

void UIParticle::SetAnchoredPosition(const engine::Vector2& value) {
    if (engine::RectTransform* r = Rect()) r->SetAnchoredPosition(value);
}

engine::Vector3 UIParticle::EulerAngles() const { return transform()->localEulerAngles(); }

void UIParticle::SetEulerAngles(const engine::Vector3& value) { transform()->SetLocalEulerAngles(value); }

engine::Color UIParticle::Color() const { return image ? image->color() : engine::Color::white; }

void UIParticle::SetColor(const engine::Color& value) {
    if (auto* i = image.Get()) i->SetColor(value);
}

void UIParticle::SetSprite(engine::Sprite* value) {
    if (auto* i = image.Get()) i->SetSprite(value);
}

}  // namespace Vornay

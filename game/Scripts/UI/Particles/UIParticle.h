/*
 * Declares one particle's drawing interface and the start values it keeps while alive. An emitter
 * takes a particle from a pool, calls Init with its lateness, position and direction, and from
 * then on calls Tick once in each of its updates. When Tick returns true the emitter switches the
 * particle off and drops it from its live list, so Init has to come before the first Tick of each
 * use.
 */
#pragma once
// One UI particle: an image moving in canvas space from its start values.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/Scripts/UI/Particles/UIParticleSettings.h"

namespace Vornay {

class UIParticle : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;

    void Awake() override;

    // Starts the particle `timeSpend` seconds late, so it is placed where it would be by now.
    void Init(const UIParticleSettings* settings, float timeSpend, const engine::Vector2& targetAnchoredPosition,
              const engine::Vector2& normalizedVelocity);
    // Advances one frame; true once its life is over.
    bool Tick();

    [[nodiscard]] bool IsActive() const;
    void SetIsActive(bool value);
    [[nodiscard]] engine::Vector2 Size() const;
    void SetSize(const engine::Vector2& value);
    [[nodiscard]] engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const engine::Vector2& value);
    [[nodiscard]] engine::Vector3 EulerAngles() const;
    void SetEulerAngles(const engine::Vector3& value);
    [[nodiscard]] engine::Color Color() const;
    void SetColor(const engine::Color& value);
    void SetSprite(engine::Sprite* value);

    [[nodiscard]] const UIParticleSettings* Settings() const { return settings; }
    [[nodiscard]] float SpawnTime() const { return spawnTime; }
    [[nodiscard]] float Lifetime() const { return lifetime; }
    [[nodiscard]] const engine::Vector2& Velocity() const { return velocity; }
    [[nodiscard]] const engine::Vector2& StartSize() const { return startSize; }
    [[nodiscard]] const engine::Color32& StartColor() const { return startColor; }
    [[nodiscard]] float Dumping() const { return dumping; }
    [[nodiscard]] const engine::Vector3& AngularVelocity() const { return angularVelocity; }

    // Only the image reference is listed as a field; the members below are runtime state.
    template <class V>
    void Fields(V& v) {
        v("image", image);
    }

private:
    [[nodiscard]] engine::RectTransform* Rect() const;

    // Points to the settings the emitter passes to Init, read-only because many particles share
    // one settings object.
    const UIParticleSettings* settings = nullptr;
    float spawnTime = 0.0f;
    float lifetime = 0.0f;
    // Byte channels, so 255 is full: opaque white until a start colour is set.
    engine::Color32 startColor{255, 255, 255, 255};
    engine::Vector2 startSize;
    engine::Vector2 velocity;
    float dumping = 0.0f;
    engine::Vector3 angularVelocity;
};

}  // namespace Vornay

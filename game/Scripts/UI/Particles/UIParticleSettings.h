#pragma once
// How a UI particle system or trail emits: the particle template and sprite, emission and bursts,
// start values drawn from ranges, and what changes over a particle's life.

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/Scripts/Utils/DuoColor.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoVector3.h"

namespace Vornay {

class UIParticleSettings : public engine::Asset {
public:
    ENGINE_NESTED_ENUM(Shape, Point = 0, Circle = 1, Rect = 2)

    struct BurstSettings {
        int count = 10;
        // Negative: endless.
        int loopsCount = 1;
        float interval = 1.0f;
        float delay = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("count", count);
            v("loopsCount", loopsCount);
            v("interval", interval);
            v("delay", delay);
        }
    };

    // An image with a rect and a UIParticle.
    engine::Ref<engine::GameObject> uiParticleTemplate;
    engine::Sprite* sprite = nullptr;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    DuoFloat startSize{10.0f, 10.0f};
    DuoColor startDuoColor;
    // Downward acceleration, canvas units per second squared.
    float gravityModifier = 0.0f;
    Shape shape = Shape::Point;
    float circleRadius = 0.0f;
    engine::Vector2 rectSize;
    // 0..1: how far the start direction turns towards the radial one.
    float spherizeDirection = 0.0f;
    DuoFloat lifetime{1.0f, 1.0f};
    int emissionPerSecond = 10;
    std::vector<BurstSettings> bursts;
    // Degrees the start direction is turned by.
    DuoFloat angle;
    bool speed3d = false;
    DuoFloat speed{100.0f, 100.0f};
    DuoVector3 speed3dValues;
    // Drawn into each particle; it does not affect motion.
    DuoFloat dumping;
    // Size factor over the normalised age; full size throughout unless authored.
    engine::AnimationCurve scaleCurve{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f)};
    bool rotationOverLifetime = false;
    DuoFloat angularSpeed;
    bool colorOverLifetime = false;
    engine::Gradient colorOverLifetimeGradient;

    template <class V>
    void Fields(V& v) {
        v("uiParticleTemplate", uiParticleTemplate);
        v("sprite", sprite);
        v("playOnAwake", playOnAwake);
        v("startDelay", startDelay);
        v("startSize", startSize);
        v("startDuoColor", startDuoColor);
        v("gravityModifier", gravityModifier);
        v("shape", shape);
        v("circleRadius", circleRadius);
        v("rectSize", rectSize);
        v("spherizeDirection", spherizeDirection);
        v("lifetime", lifetime);
        v("emissionPerSecond", emissionPerSecond);
        v("bursts", bursts);
        v("angle", angle);
        v("speed3d", speed3d);
        v("speed", speed);
        v("speed3dValues", speed3dValues);
        v("dumping", dumping);
        v("scaleCurve", scaleCurve);
        v("rotationOverLifetime", rotationOverLifetime);
        v("angularSpeed", angularSpeed);
        v("colorOverLifetime", colorOverLifetime);
        v("colorOverLifetimeGradient", colorOverLifetimeGradient);
    }
};

}  // namespace Vornay

#pragma once
// How code describes one kind of currency flight: its icon template (given, or built from a
// sprite), burst radius and sounds.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Vornay {

class FloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200.0f;

    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    // The icon: an image with a rect transform.
    engine::Ref<engine::GameObject> templateObject;
    engine::Sprite* sprite = nullptr;
    engine::AudioClip* appearAudioClip = nullptr;
    engine::AudioClip* collectAudioClip = nullptr;

    FloatingCloudSettings(std::string name, engine::GameObject* templateObject);
    // Builds the icon template: an inactive object named after the kind, hidden from listings,
    // with an image of the sprite at that size.
    FloatingCloudSettings(std::string name, engine::Sprite* sprite, const engine::Vector2& size);

    FloatingCloudSettings& SetAudio(engine::AudioClip* appear, engine::AudioClip* collect);
    FloatingCloudSettings& SetRadius(float radius);
};

}  // namespace Vornay

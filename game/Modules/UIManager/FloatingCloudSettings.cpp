/*
 * Describes one kind of currency flight: the icon comes either as a given template object or is
 * built here from a sprite, and the setters return the same object, so sounds and radius can be
 * chained onto a constructor call.
 */
#include "game/Modules/UIManager/FloatingCloudSettings.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vornay {

FloatingCloudSettings::FloatingCloudSettings(std::string name_, engine::GameObject* templateObject_)
    : name(std::move(name_)), templateObject(templateObject_) {}

FloatingCloudSettings::FloatingCloudSettings(std::string name_, engine::Sprite* sprite_, const engine::Vector2& size)
    : name(std::move(name_)) {
    // Reads the member, since name_ has already been moved from by the initialiser list.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, nullptr);
    go->SetHiddenFromListings(true);
    // Never drawn itself; the pool's copies are switched on as they fly.
    go->SetActive(false);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
    go->AddComponent<engine::Image>()->SetSprite(sprite_);
    templateObject = go;
}

FloatingCloudSettings& FloatingCloudSettings::SetAudio(engine::AudioClip* appear, engine::AudioClip* collect) {
    appearAudioClip = appear;
    collectAudioClip = collect;
    return *this;
}

FloatingCloudSettings& FloatingCloudSettings::SetRadius(float radius) {
    cloudRadius = radius;
    return *this;
}

}  // namespace Vornay

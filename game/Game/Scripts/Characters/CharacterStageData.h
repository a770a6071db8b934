#pragma once
// One visual stage of a character: its model and pictures.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace Vornay {

struct CharacterStageData {
    engine::Sprite* previewSprite = nullptr;
    engine::Sprite* lockedSprite = nullptr;
    engine::Ref<engine::GameObject> prefab;  // the model's template (content field "template")
    engine::Vector3 healthBarOffset;          // where the health bar floats above the character

    [[nodiscard]] engine::GameObject* Template() const { return prefab.Get(); }

    template <class V>
    void Fields(V& v) {
        v("previewSprite", previewSprite);
        v("lockedSprite", lockedSprite);
        v("template", prefab);
        v("healthBarOffset", healthBarOffset);
    }
};

}  // namespace Vornay

#pragma once
// Activates room objects a moment after the room appears.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class ObjectEnabler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    float delay = 0.0f;  // seconds of scaled time

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("objects", objects);
        v("delay", delay);
    }

private:
    std::shared_ptr<TweenCase> enableTween;
};

}  // namespace Vornay

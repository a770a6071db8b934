#pragma once
// Shows or hides an authored part of a screen that may be missing from its template.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vornay {

inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace Vornay

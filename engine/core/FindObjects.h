#pragma once
// Lookups over every loaded object (loaded scenes and persistent objects):
// FindObjectOfType / FindObjectsOfType. Hidden objects (templates) are never listed.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            if (found) return;
            for (Component* c : go.components()) {
                if (auto* t = dynamic_cast<T*>(c)) {
                    found = t;
                    return;
                }
            }
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            for (Component* c : go.components()) {
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

}  // namespace engine

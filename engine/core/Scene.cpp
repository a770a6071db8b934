/*
 * Keeps a scene's root objects in an ordered list where each root stores its own slot, so
 * membership tests and removal need no search. Removal leaves a null hole, and compaction closes
 * the holes and renumbers the remaining slots.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size() - rootHoles_);
    for (GameObject* go : roots_) {
        if (go) out.push_back(go);
    }
    return out;
}

bool Scene::HasRoot(const GameObject* go) const {
    const int slot = go->rootSlot_;
    return slot >= 0 && static_cast<std::size_t>(slot) < roots_.size() && roots_[static_cast<std::size_t>(slot)] == go;
}

void Scene::AddRoot(GameObject* go) {
    if (HasRoot(go)) return;
    // Compaction has to come before the new slot is taken, or the stored index could be stale. The
    // division rounds down, so two holes among five entries already trigger it.
    if (rootHoles_ > 0 && rootHoles_ >= roots_.size() / 2) CompactRoots();
    go->rootSlot_ = static_cast<int>(roots_.size());
    roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    if (!HasRoot(go)) return;
    roots_[static_cast<std::size_t>(go->rootSlot_)] = nullptr;
    go->rootSlot_ = -1;
    ++rootHoles_;
    // The last root leaving empties the list for good.
    if (rootHoles_ == roots_.size()) {
        roots_.clear();
        rootHoles_ = 0;
    }
}

void Scene::CompactRoots() {
    std::size_t w = 0;
    for (GameObject* go : roots_) {
        if (!go) continue;
        go->rootSlot_ = static_cast<int>(w);
        roots_[w++] = go;
    }
    roots_.resize(w);
    rootHoles_ = 0;
}

}  // namespace engine

#pragma once
// The components a platform service steps: handles, each at most once, dead ones dropped.

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class RefList {
public:
    void Add(T* item) {
        if (!item) return;
        for (const auto& r : items_) {
            if (r.Get() == item) return;
        }
        items_.emplace_back(item);
    }
    void Remove(T* item) {
        std::erase_if(items_, [item](const Ref<T>& r) { return r.Get() == item || r.Get() == nullptr; });
    }
    void Prune() {
        std::erase_if(items_, [](const Ref<T>& r) { return r.Get() == nullptr; });
    }
    void Clear() { items_.clear(); }

    // A copy to walk while the items' callbacks may add or remove others.
    [[nodiscard]] std::vector<Ref<T>> Snapshot() const { return items_; }
    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }
    [[nodiscard]] std::size_t size() const { return items_.size(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine

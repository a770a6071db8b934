#pragma once
// Ref<T>: a handle to an object the holder does not own. Reads as empty once the object is
// destroyed. T may be any class of the object table or an interface implemented by one.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    // The object, or null when it was never set or has been destroyed.
    [[nodiscard]] T* Get() const { return (ptr_ && ObjectTable::IsLive(handle_)) ? ptr_ : nullptr; }

    // Dereferencing a dead handle is a programming error, reported like the engine's own.
    T* operator->() const {
        T* p = Get();
        if (!p) throw MissingReferenceException("The object of type has been destroyed or was never assigned");
        return p;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return Get() != nullptr; }

    // Identity: two refs are equal when they name the same slot and generation, so the
    // comparison (and the hash) stays stable after the object dies. Use `== nullptr` for liveness.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.handle();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        handle_ = {};
        if (!target) return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object || !object->IsAlive()) {
            ptr_ = nullptr;
            return;
        }
        handle_ = object->handle();
    }

    [[nodiscard]] ObjectHandle handle() const { return handle_; }
    [[nodiscard]] const void* Address() const {
        T* p = Get();
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(p);
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_{};
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        const auto h = r.handle();
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(h.generation) << 32) | h.index);
    }
};

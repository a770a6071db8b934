/*
 * Lets a member function be called by name on an object whose type is known only at run time. Add
 * reduces the member pointer to a type test, a plain call function and an untyped pointer, and
 * gives them to AddEntry. Call later picks an entry by target type; its call function casts the
 * target, converts the MethodArg and calls the method. ENGINE_METHOD registers during static
 * initialisation, so calls by name belong after that.
 */
#pragma once
// Methods called by name: Invoke, SendMessage, animation events, authored event listeners.
// Register next to the class that owns them (befriend engine::MethodRegistry for private ones):
//   ENGINE_METHOD(Initialiser, CheckIfAvailable)
//   ENGINE_METHOD(BaseEnemyBehavior, OnAnimatorCallback)   // void(EnemyCallbackType)

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

// The argument of a call by name (animation events carry an int, float, string or object).
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

class MethodRegistry {
public:
    using Invoker = bool (*)(const void* fn, Object* target, const MethodArg& arg);

    // Calls the method on the target; false when the target's type has no method of that name.
    static bool Call(Object* target, std::string_view method, const MethodArg& arg = {});
    [[nodiscard]] static bool Has(const Object* target, std::string_view method);

    // Always returns true, which lets ENGINE_METHOD run it as the initialiser of a static.
    template <class C, class R, class... A>
    static bool Add(std::string_view name, R (C::*method)(A...));

    // Public because the map in the source file names this type from outside the class.
    struct Entry;

private:
    static void AddEntry(std::string_view name, bool (*matches)(const Object*), Invoker invoke,
                         std::shared_ptr<const void> fn);

    template <class C>
    static bool Matches(const Object* o) {
        // Also true for classes derived from C, and false for null.
        return dynamic_cast<const C*>(o) != nullptr;
    }

    template <class A>
    static bool Convert(const MethodArg& arg, std::remove_cvref_t<A>& out);
};

// On false the call is not made. Add passes a value-initialised `out`, so a branch may accept a
// missing argument without writing to it.
template <class A>
bool MethodRegistry::Convert(const MethodArg& arg, std::remove_cvref_t<A>& out) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        if (auto* i = std::get_if<int>(&arg)) {
            // A plain cast without a range check: 2 becomes true for a bool, and an enum takes a
            // number even if it has no name.
            out = static_cast<T>(*i);
            return true;
        }
        if (std::holds_alternative<std::monostate>(arg)) {
            out = T{};
            return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto* f = std::get_if<float>(&arg)) {
            out = static_cast<T>(*f);
            return true;
        }
        // An int 3 reaches a float parameter as 3.0.
        if (auto* i = std::get_if<int>(&arg)) {
            out = static_cast<T>(*i);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) {
            out = *s;
            return true;
        }
        // With no argument the method gets the empty string that Add prepared.
        return std::holds_alternative<std::monostate>(arg);
    } else if constexpr (std::is_pointer_v<T>) {
        if (auto* o = std::get_if<Object*>(&arg)) {
            out = dynamic_cast<T>(*o);
            // An object of the wrong type fails the cast and refuses the call, while a null object
            // is passed on as null.
            return out != nullptr || *o == nullptr;
        }
        out = nullptr;
        return std::holds_alternative<std::monostate>(arg);
    } else {
        static_assert(sizeof(T) == 0, "unsupported argument type for a method called by name");
    }
}

template <class C, class R, class... A>
bool MethodRegistry::Add(std::string_view name, R (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
    using Method = R (C::*)(A...);
    // Held by the registration's entry, and freed with it at exit.
    auto stored = std::make_shared<const Method>(method);
    // Captures nothing, since only then does a lambda convert to a plain function pointer; the
    // member pointer comes in through `fn` instead.
    Invoker invoke = [](const void* fn, Object* target, const MethodArg& arg) -> bool {
        auto* self = dynamic_cast<C*>(target);
        if (!self) return false;
        // The cast must name the same type that was stored above.
        Method m = *static_cast<const Method*>(fn);
        if constexpr (sizeof...(A) == 0) {
            (self->*m)();
            return true;
        } else {
            using First = std::tuple_element_t<0, std::tuple<A...>>;
            // A local value even for a reference parameter, so changes the method makes to it do
            // not reach the caller.
            std::remove_cvref_t<First> value{};
            if (!Convert<First>(arg, value)) return false;
            (self->*m)(value);
            // The method's own result is dropped; true says only that it was called.
            return true;
        }
    };
    AddEntry(name, &Matches<C>, invoke, std::move(stored));
    return true;
}

}  // namespace engine

// Two steps are needed so that __COUNTER__ is expanded before ## joins it; a single step would
// paste the word itself.
#define ENGINE_METHOD_CONCAT2(a, b) a##b
#define ENGINE_METHOD_CONCAT(a, b) ENGINE_METHOD_CONCAT2(a, b)
// The counter gives each registration its own variable name, so one source file can hold many.
#define ENGINE_METHOD(Class, Method)                                              \
    [[maybe_unused]] static const bool ENGINE_METHOD_CONCAT(engineMethod_, __COUNTER__) = \
        ::engine::MethodRegistry::Add<Class>(#Method, &Class::Method)

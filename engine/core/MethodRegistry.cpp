/*
 * Stores registered methods by name and finds the one that fits a target. Each name has a list of
 * entries, newest first, and an entry pairs a type test with a function that makes the call.
 */
#include "engine/core/MethodRegistry.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

struct MethodRegistry::Entry {
    bool (*matches)(const Object*);
    Invoker invoke;
    // Owns the stored member pointer; the shared_ptr still frees it as its real type.
    std::shared_ptr<const void> fn;
};

// A function-local static, so registrations made during static initialisation find the map built,
// whatever order the source files start in.
static std::map<std::string, std::vector<MethodRegistry::Entry>, std::less<>>& Entries() {
    static std::map<std::string, std::vector<MethodRegistry::Entry>, std::less<>> entries;
    return entries;
}

void MethodRegistry::AddEntry(std::string_view name, bool (*matches)(const Object*), Invoker invoke,
                              std::shared_ptr<const void> fn) {
    auto& list = Entries()[std::string(name)];
    // Derived classes registered later take precedence over a base class's method of the same name.
    list.insert(list.begin(), Entry{matches, invoke, std::move(fn)});
}

bool MethodRegistry::Call(Object* target, std::string_view method, const MethodArg& arg) {
    if (!target) return false;
    auto& entries = Entries();
    auto it = entries.find(method);
    if (it == entries.end()) return false;
    for (const Entry& e : it->second) {
        // The first match decides: if it refuses the argument, the result is false and no later
        // entry is tried.
        if (e.matches(target)) return e.invoke(e.fn.get(), target, arg);
    }
    // A listener that names an object reaches the first of its components with that method.
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        const auto components = go->components();
        for (Component* c : components) {
            for (const Entry& e : it->second) {
                if (e.matches(c)) return e.invoke(e.fn.get(), c, arg);
            }
        }
    }
    return false;
}

// Tests the target itself; unlike Call, it does not search a GameObject's components.
bool MethodRegistry::Has(const Object* target, std::string_view method) {
    if (!target) return false;
    auto& entries = Entries();
    auto it = entries.find(method);
    if (it == entries.end()) return false;
    for (const Entry& e : it->second) {
        if (e.matches(target)) return true;
    }
    return false;
}

}  // namespace engine

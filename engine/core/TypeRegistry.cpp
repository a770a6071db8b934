/*
 * Maps types to their registered descriptions, by name and by C++ type, and gives objects a
 * readable type name. Objects look up their dynamic type here first and fall back to a demangled
 * name.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

namespace {

// The name map owns the entries and the type map points into them; heap allocation keeps those
// addresses stable. Ordering by name makes All() return a sorted list.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

}  // namespace

const TypeInfo& TypeRegistry::Register(TypeInfo info) {
    auto& r = TheRegistry();
    // Checked before either map is touched, so a duplicate name leaves the registry unchanged.
    if (r.byName.count(info.name)) throw std::logic_error("type registered twice: " + info.name);
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* p = owned.get();
    r.byType[p->type] = p;
    r.byName.emplace(p->name, std::move(owned));
    return *p;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : TheRegistry().byName) out.push_back(info.get());
    return out;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    // The demangler allocates with malloc, so the buffer is freed here after the copy; freeing
    // null is harmless.
    std::free(raw);
    // Drop namespaces: logs show the class name as the game names it.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

std::string_view Object::TypeName() const {
    if (const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*this)))) return info->name;
    // Unregistered types (tests' local components) still get a stable readable name.
    static thread_local std::unordered_map<std::type_index, std::string> cache;
    // The returned view points into this thread's cache, whose elements do not move on rehash, so
    // it lasts until the thread ends.
    auto [it, inserted] = cache.try_emplace(std::type_index(typeid(*this)));
    if (inserted) it->second = DemangledName(typeid(*this));
    return it->second;
}

}  // namespace engine

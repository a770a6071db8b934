#pragma once
// Registers a type once, next to its definition, so content can create it by name:
//   ENGINE_COMPONENT(CharacterBehaviour)    // components
//   ENGINE_ASSET(LevelsDatabase)            // data assets
//   ENGINE_ABSTRACT(InitModule)             // abstract bases content may name as field types
// The type's `Fields` (if any) becomes its content reader and writer.

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class FieldReader;
class FieldWriter;

template <class T>
const TypeInfo& RegisterType(std::string name, bool isComponent, bool isAsset) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = std::type_index(typeid(T));
    info.isComponent = isComponent;
    info.isAsset = isAsset;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return static_cast<Object*>(detail::UpdatePhases::Mark(new T())); };
    }
    if constexpr (HasFields<T>) {
        info.readFields = [](Object& o, FieldReader& r) { static_cast<T&>(o).Fields(r); };
        info.writeFields = [](Object& o, FieldWriter& w) { static_cast<T&>(o).Fields(w); };
    }
    return TypeRegistry::Register(std::move(info));
}

}  // namespace engine

#define ENGINE_REGISTER_CONCAT2(a, b) a##b
#define ENGINE_REGISTER_CONCAT(a, b) ENGINE_REGISTER_CONCAT2(a, b)
#define ENGINE_TYPE_NAME_OF(Type) #Type

#define ENGINE_COMPONENT(Type)                                                                   \
    [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_REGISTER_CONCAT(engineType_, __COUNTER__) = \
        ::engine::RegisterType<Type>(::engine::detail::ShortTypeName(#Type), true, false)
#define ENGINE_ASSET(Type)                                                                       \
    [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_REGISTER_CONCAT(engineType_, __COUNTER__) = \
        ::engine::RegisterType<Type>(::engine::detail::ShortTypeName(#Type), false, true)

namespace engine::detail {
// "Vornay::Tween" and "engine::Image" register as "Tween" and "Image", as content names them;
// other namespaces stay qualified with dots ("Ostrel.AdsManager") so equal class names never clash.
inline std::string ShortTypeName(std::string_view qualified) {
    while (!qualified.empty() && (qualified.front() == ':' || qualified.front() == ' ')) qualified.remove_prefix(1);
    for (std::string_view home : {"engine::", "Vornay::"}) {
        if (qualified.substr(0, home.size()) == home) {
            qualified.remove_prefix(home.size());
            break;
        }
    }
    std::string out;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += qualified[i];
        }
    }
    return out;
}
}  // namespace engine::detail

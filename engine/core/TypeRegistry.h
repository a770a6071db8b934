#pragma once
// Registered types: components and data assets creatable by name from content, with their field
// readers and writers (filled in by the assets module's ENGINE_COMPONENT / ENGINE_ASSET).

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class FieldReader;
class FieldWriter;

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    bool isComponent = false;
    bool isAsset = false;
    std::function<Object*()> create;  // null for abstract types
    // Reads / writes the type's authored fields on an instance of it.
    std::function<void(Object&, FieldReader&)> readFields;
    std::function<void(Object&, FieldWriter&)> writeFields;
};

class TypeRegistry {
public:
    // Registering the same name twice is a programming error (std::logic_error).
    static const TypeInfo& Register(TypeInfo info);
    [[nodiscard]] static const TypeInfo* Find(std::string_view name);
    [[nodiscard]] static const TypeInfo* Find(std::type_index type);
    [[nodiscard]] static std::vector<const TypeInfo*> All();
};

// A readable name for a C++ type that was never registered (logs only).
std::string DemangledName(const std::type_info& type);

}  // namespace engine

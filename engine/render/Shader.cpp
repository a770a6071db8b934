/*
 * Hands out run-wide ids for property names and one Shader object per name. Both live in
 * function-local statics that are built on first use and only grow, so an id or a shader pointer
 * keeps its meaning for the run.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Two views of one table: byName finds the id, and names is indexed by it. The transparent
// comparator allows lookup by string_view without building a string.
struct PropertyIds {
    std::map<std::string, int, std::less<>> byName;
    std::vector<std::string> names{std::string()};  // id 0 is never handed out
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& ids = Ids();
    if (auto it = ids.byName.find(name); it != ids.byName.end()) return it->second;
    // The next free index is the id; slot 0 is taken, so the first name gets 1.
    const int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    const auto& names = Ids().names;
    // Unknown ids share the empty string in slot 0.
    if (id <= 0 || id >= static_cast<int>(names.size())) return names[0];
    return names[static_cast<std::size_t>(id)];
}

Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second.get();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Shader> shader(new Shader());
    shader->SetName(std::string(name));
    shader->SetHiddenFromListings(true);
    Shader* raw = shader.get();
    shaders.emplace(std::string(name), std::move(shader));
    return raw;
}

}  // namespace engine

/*
 * Loads JSON assets and templates by path and keeps them in one shared cache for reuse. A request
 * passes through ContentFault::Recording to a "Once" function, which normalises the path, tries
 * the cache and then builds the object through a registered loader, TypeRegistry or SceneBuilder.
 * Reading one asset's fields may load others, so calls nest; the loading list holds the paths in
 * progress and stops cycles and overlong chains. Bad content throws ContentError, while a missing
 * JSON asset or template is logged and gives null. UnloadAll empties the cache on an engine reset
 * and before the root changes.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFault.h"
#include "engine/assets/Fields.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "BuildPaths.h"

namespace engine {

namespace {

// byPath holds bare pointers for lookup, while owned keeps alive the assets built from JSON or
// passed to Adopt. The root and the loaders are settings rather than content, so UnloadAll leaves
// them in place.
struct Cache {
    std::filesystem::path root = GAME_ASSETS_DIR;
    std::map<std::string, Asset*, std::less<>> byPath;
    std::vector<std::unique_ptr<Asset>> owned;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    std::vector<std::string> loading;  // paths being read, to refuse reference cycles
};

// A function-local static is built on first use, so static initialisers in other source files can
// register loaders whatever order they run in.
Cache& C() {
    static Cache c;
    return c;
}

// Brings the spellings of a path to one cache key: "/settings/physics.json" loses its suffix, then
// its leading slash, and becomes "settings/physics".
std::string Normalise(std::string_view path) {
    std::string p(path);
    if (p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0) p.resize(p.size() - 5);
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}

// Asset paths come from content; they never leave the assets folder.
bool SafeRelative(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Whole parts are compared, so "a/../b" is refused but "a..b" is an ordinary name. A
        // backslash is refused because Windows treats it as a folder separator, which the split on
        // '/' would miss.
        if (part == ".." || part.find('\\') != std::string_view::npos) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { Resources::UnloadAll(); });
    return true;
}();

}  // namespace

const std::filesystem::path& Resources::root() { return C().root; }

void Resources::SetRoot(std::filesystem::path root) {
    // The order matters: cached content belongs to the old root, and the build list is read from
    // whatever root is set at that moment.
    UnloadAll();
    C().root = std::move(root);
    SceneBuilder::ReloadBuildList();
}

std::string Resources::FilePath(std::string_view path) {
    return (C().root / (Normalise(path) + ".json")).string();
}

bool Resources::Exists(std::string_view path) {
    const std::string p = Normalise(path);
    if (!SafeRelative(p)) return false;
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    return std::filesystem::is_regular_file(C().root / (p + ".json"), ec);
}

Json Resources::ReadJson(std::string_view path) {
    return ContentFault::Recording([&] {
        const std::string p = Normalise(path);
        const std::string file = FilePath(p);
        if (!SafeRelative(p)) throw ContentError(file, "", "asset paths may not leave the assets folder");
        std::ifstream in(file, std::ios::binary);
        if (!in) throw ContentError(file, "", "file not found");
        std::stringstream text;
        text << in.rdbuf();
        JsonFault fault;
        Json j = ParseJson(text.str(), &fault);
        // ParseJson reports failure by a discarded value, so the fault is turned into an exception
        // here, where the file name is known.
        if (j.is_discarded()) throw ContentError(file, fault.path, fault.problem);
        return j;
    });
}

std::vector<unsigned char> Resources::ReadBytes(std::string_view relativeFile) {
    if (!SafeRelative(relativeFile)) return {};
    std::ifstream in(C().root / std::string(relativeFile), std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> out;
    const std::string f = Normalise(folder);
    if (!SafeRelative(f)) return out;
    std::error_code ec;
    const auto dir = C().root / f;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.is_regular_file() && e.path().extension() == ".json") {
            // Entries come back as load paths without the suffix: "levels" holding b.json and
            // a.json gives "levels/a" and "levels/b" after the sort. Subfolders are not searched.
            out.push_back(f + "/" + e.path().stem().string());
        }
    }
    // Directory iteration has no defined order, so sorting makes the result the same on each
    // platform.
    std::sort(out.begin(), out.end());
    return out;
}

Asset* Resources::Adopt(Asset* asset) {
    // Only ownership is taken: the asset lives until UnloadAll, but no path leads to it.
    C().owned.emplace_back(asset);
    return asset;
}

void Resources::RegisterLoader(const std::type_info& type, Loader loader) {
    C().loaders[std::type_index(type)] = std::move(loader);
}

bool Resources::HasLoader(const std::type_info& type) { return C().loaders.contains(std::type_index(type)); }

Asset* Resources::LoadAsset(std::string_view path, const std::type_info& expected) {
    return ContentFault::Recording([&] { return LoadAssetOnce(path, expected); });
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    return ContentFault::Recording([&] { return LoadTemplateOnce(path); });
}

void Resources::CheckReferenceDepth(const std::string& path) {
    // Assets and templates that refer to others are read depth first; a long enough chain of
    // distinct files would overflow the stack.
    if (C().loading.size() >= kMaxReferenceDepth) {
        throw ContentError(FilePath(path), "", "more than " + std::to_string(kMaxReferenceDepth) +
                                                   " assets and templates refer to one another in a chain");
    }
}

Asset* Resources::LoadAssetOnce(std::string_view path, const std::type_info& expected) {
    auto& c = C();
    const std::string p = Normalise(path);
    if (auto it = c.byPath.find(p); it != c.byPath.end()) return it->second;

    // Loaders come before the file check because their assets need not be JSON files. A null
    // result is not cached, so the next request calls the loader again.
    if (auto it = c.loaders.find(std::type_index(expected)); it != c.loaders.end()) {
        Asset* a = it->second(p);
        if (a) {
            a->assetPath_ = p;
            c.byPath[p] = a;
        }
        return a;
    }
    if (!Exists(p)) {
        Debug::LogError("Resources: no asset at '" + p + "'");
        return nullptr;
    }
    // A path still being read is not in the cache yet. If a refers to b and b back to a, the list
    // holds a and b when a is asked for again, and the load stops here.
    if (std::find(c.loading.begin(), c.loading.end(), p) != c.loading.end()) {
        throw ContentError(FilePath(p), "", "the asset refers to itself through its references");
    }
    CheckReferenceDepth(p);
    const Json j = ReadJson(p);
    const std::string file = FilePath(p);
    if (!j.is_object()) throw ContentError(file, "", "expected an object");
    const TypeInfo* info = nullptr;
    if (j.contains(kTypeKey)) {
        if (!j[kTypeKey].is_string()) throw ContentError(file, kTypeKey, "expected a type name");
        info = TypeRegistry::Find(j[kTypeKey].get<std::string>());
        if (!info) throw ContentError(file, kTypeKey, "unknown type '" + j[kTypeKey].get<std::string>() + "'");
    } else {
        // Without a "$type" the requested type decides, so it must itself be a registered,
        // creatable asset type.
        info = TypeRegistry::Find(std::type_index(expected));
        if (!info) throw ContentError(file, kTypeKey, "the file names no type");
    }
    if (!info->isAsset || !info->create) throw ContentError(file, kTypeKey, "'" + info->name + "' is not a data asset type");

    // Holds the new object until its fields are read, so an exception on the way frees it.
    std::unique_ptr<Object> made(info->create());
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) throw ContentError(file, kTypeKey, "'" + info->name + "' is not a data asset type");
    c.loading.push_back(p);
    try {
        ReadContext ctx;
        ctx.file = file;
        FieldReader reader(j, ctx);
        if (info->readFields) info->readFields(*asset, reader);
        reader.CheckUnknown({kTypeKey});
    } catch (...) {
        c.loading.pop_back();
        throw;  // nothing half-read stays in the cache
    }
    c.loading.pop_back();
    asset->assetPath_ = p;
    const auto slash = p.rfind('/');
    asset->SetName(slash == std::string::npos ? p : p.substr(slash + 1));
    made.release();
    c.owned.emplace_back(asset);
    c.byPath[p] = asset;
    // Runs after caching, so a load of the same path from inside OnLoaded finds this asset instead
    // of reading the file again.
    asset->OnLoaded();
    return asset;
}

GameObject* Resources::LoadTemplateOnce(std::string_view path) {
    auto& c = C();
    const std::string p = Normalise(path);
    if (auto it = c.templates.find(p); it != c.templates.end()) {
        // The cache does not keep a template alive; if its object is gone, the file is built
        // again.
        if (GameObject* go = it->second.Get()) return go;
    }
    if (!Exists(p)) {
        Debug::LogError("Resources: no template at '" + p + "'");
        return nullptr;
    }
    if (std::find(c.loading.begin(), c.loading.end(), p) != c.loading.end()) {
        throw ContentError(FilePath(p), "", "the template contains itself");
    }
    CheckReferenceDepth(p);
    c.loading.push_back(p);
    GameObject* root = nullptr;
    try {
        // The parsed document is a temporary that lives until BuildTemplate returns, which is as
        // long as the builder's pointers into it are used.
        root = SceneBuilder::BuildTemplate(ReadJson(p), FilePath(p));
    } catch (...) {
        c.loading.pop_back();
        throw;
    }
    c.loading.pop_back();
    c.templates[p] = root;
    return root;
}

void Resources::UnloadAll() {
    auto& c = C();
    for (auto& [path, t] : c.templates) {
        if (GameObject* go = t.Get()) Object::Destroy(go);
    }
    c.templates.clear();
    c.byPath.clear();
    c.owned.clear();
}

}  // namespace engine

#pragma once
// Assets by path: JSON data assets under assets/, loaded once and cached for the run.
// "settings/physics" reads assets/settings/physics.json. A data asset file names its type:
//   {"$type": "LevelsDatabase", ...fields}
// A template (prefab) file holds one object tree: {"prefab": {object}}.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"

namespace engine {

class GameObject;

class Resources {
public:
    // The asset of that path as T; null with an error log when the file is missing. Bad content
    // throws ContentError (file, field, expectation).
    template <class T>
    static T* Load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(path);
        } else {
            return dynamic_cast<T*>(LoadAsset(path, typeid(T)));
        }
    }
    static Asset* LoadAsset(std::string_view path, const std::type_info& expected);
    // The template root of a prefab file: never active, hidden from listings; Instantiate clones it.
    static GameObject* LoadTemplate(std::string_view path);

    // Every asset of type T in a folder (sorted by path).
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (const std::string& p : ListFolder(folder)) {
            if (T* t = dynamic_cast<T*>(LoadAsset(p, typeid(T)))) out.push_back(t);
        }
        return out;
    }

    [[nodiscard]] static bool Exists(std::string_view path);
    // Raw JSON of an asset file (throws ContentError for malformed files, numbers beyond a double's
    // range and nesting deeper than kMaxJsonDepth).
    static Json ReadJson(std::string_view path);
    // Raw bytes of a file under the assets folder (e.g. PNG), empty when missing.
    static std::vector<unsigned char> ReadBytes(std::string_view relativeFile);
    [[nodiscard]] static std::vector<std::string> ListFolder(std::string_view folder);

    // Takes ownership of an asset made from inline content.
    static Asset* Adopt(Asset* asset);

    // Loaders for asset types that are not plain JSON records (textures from PNG files, ...).
    using Loader = std::function<Asset*(std::string_view path)>;
    static void RegisterLoader(const std::type_info& type, Loader loader);
    // True when assets of that type are read by a loader (they may live in non-JSON files).
    [[nodiscard]] static bool HasLoader(const std::type_info& type);

    [[nodiscard]] static const std::filesystem::path& root();
    static void SetRoot(std::filesystem::path root);
    [[nodiscard]] static std::string FilePath(std::string_view path);
    // Forgets every loaded asset and template (the world was reset).
    static void UnloadAll();

    // How many assets and templates may refer to one another in one chain of loads.
    static constexpr std::size_t kMaxReferenceDepth = 64;

private:
    static Asset* LoadAssetOnce(std::string_view path, const std::type_info& expected);
    static GameObject* LoadTemplateOnce(std::string_view path);
    static void CheckReferenceDepth(const std::string& path);
};

}  // namespace engine

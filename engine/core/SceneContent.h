#pragma once
// How the core reaches scene files without knowing their format (the assets module fills it in).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

struct SceneEntry {
    std::string name;  // "Game"
    std::string path;  // "scenes/Game"
    int buildIndex = -1;
};

struct SceneContentHooks {
    std::function<std::optional<SceneEntry>(std::string_view nameOrPath)> resolveName;
    std::function<std::optional<SceneEntry>(int buildIndex)> resolveIndex;
    std::function<int()> buildSceneCount;
    // Reads and checks the scene file; throws ContentError on bad content.
    std::function<std::shared_ptr<const void>(const SceneEntry& entry)> prepare;
    // Builds the prepared objects into the scene and runs their lifecycle.
    std::function<void(const std::shared_ptr<const void>& prepared, Scene& scene)> instantiate;
};

SceneContentHooks& SceneContent();

}  // namespace engine

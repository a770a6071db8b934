#pragma once
// Builds object trees from content: template (prefab) files, scene files and clones.
//
// An object in content:
//   {"name": "Player", "active": true, "layer": "Player", "tag": "Player",
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"$type": "CapsuleCollider", "radius": 0.5}, ...],
//    "children": [...]}
// or an instance of a template: {"template": "prefabs/Enemy", "name": ..., "transform": ...}.
// "transform" may name a transform type ("$type": "RectTransform") and its fields.
// References inside a file are object paths: from the template's root ("" is the root itself,
// "Body/Gun"), or in scenes from a root object's name ("Canvas/Panel"); "Name[1]" picks the
// second sibling of that name; {"path": p, "index": k} the k-th component of the field's type.
// A scene file: {"scene": {settings}, "objects": [...]}; a template file: {"prefab": {object}}.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/SceneContent.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class SceneBuilder {
public:
    // Builds a template tree (no scene, no lifecycle) from a parsed template file.
    static GameObject* BuildTemplate(const Json& file, const std::string& fileName);
    // Builds the root objects of a parsed scene file into the scene and activates them.
    static void BuildScene(const Json& file, const std::string& fileName, Scene& scene);
    // Clones a tree without running its lifecycle; the caller places and activates it.
    static GameObject* CloneDetached(const GameObject* original);

    // The build's scene list (assets/settings/build.json: {"scenes": ["scenes/Init", ...]}).
    static const std::vector<SceneEntry>& BuildScenes();
    static void ReloadBuildList();
    // Installs the scene hooks of the core (done once at start-up, idempotent).
    static void Install();

private:
    static void ReadBuildList(std::vector<SceneEntry>& scenes);
};

}  // namespace engine

/*
 * Turns parsed scene and prefab documents into object trees, and clones existing trees. Building
 * takes two passes: CreateObject makes the objects and components and notes where their JSON lies,
 * then ReadAllFields fills them in, so a field can refer to an object that comes later in the
 * file. Cloning likewise makes the copies first and then carries the fields over through a writer
 * and a reader. Trees stay detached until Engine::ActivateTree is called for a scene or a placed
 * clone; template roots stay inactive. Install connects the build list and scene building to the
 * engine's scene hooks.
 */
#include "engine/assets/SceneBuilder.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFault.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Registration lets the lookups by type below find the plain transform and lets content name it in
// "$type". ReadAllFields compares against this registered name.
ENGINE_COMPONENT(Transform);

// Content building makes objects without running their lifecycle.
struct BuildAccess {
    // These forwarders reach into GameObject's internals. SetActiveSelf writes the flag directly,
    // so a half-built object can be marked inactive or active without anything else running.
    static GameObject* CreateDetached(std::string name, Transform* t) { return GameObject::CreateDetached(std::move(name), t); }
    static void Attach(GameObject* go, Component* c) { go->Attach(c); }
    static void SetActiveSelf(GameObject* go, bool active) { go->activeSelf_ = active; }
    static void SetPlacing(GameObject* go, bool placing) { go->placing_ = placing; }
};

namespace {

// Remembers a component whose fields are still to be read. The JSON pointer leads into the
// caller's document, which must therefore outlive the build; path is the field path used in error
// messages.
struct BuiltComponent {
    const Json* json;
    Component* component;
    const TypeInfo* info;
    std::string path;
};

struct BuiltObject {
    const Json* json;
    GameObject* go;
    std::string path;
};

// Carries one build from the creation pass to the field pass. objects lists the objects in
// creation order, so parents come before their children, and it also tells DestroyPartial what to
// remove after a failure.
struct BuildState {
    std::string file;
    std::vector<BuiltObject> objects;
    std::vector<BuiltComponent> components;
    std::vector<GameObject*> roots;
    bool sceneMode = false;
};

// Builds the field paths for error messages: "prefab" and "children[0]" give "prefab.children[0]",
// and an empty base adds no dot.
std::string Child(const std::string& base, const std::string& key) { return base.empty() ? key : base + "." + key; }

// "Name" or "Name[2]".
std::pair<std::string_view, int> SplitIndex(std::string_view part) {
    // "Door[2]" gives "Door" and 2, and plain "Door" gives index 0. Brackets that are empty or
    // hold anything but digits, as in "Door[]" or "Door[a]", count as part of the name.
    if (!part.empty() && part.back() == ']') {
        const auto open = part.rfind('[');
        if (open != std::string_view::npos) {
            int k = 0;
            bool ok = open + 1 < part.size() - 1;
            for (std::size_t i = open + 1; i + 1 < part.size(); ++i) {
                if (part[i] < '0' || part[i] > '9') ok = false;
                else k = k * 10 + (part[i] - '0');
            }
            if (ok) return {part.substr(0, open), k};
        }
    }
    return {part, 0};
}

GameObject* FindAmong(const std::vector<GameObject*>& candidates, std::string_view part) {
    const auto [name, index] = SplitIndex(part);
    int seen = 0;
    for (GameObject* g : candidates) {
        // seen advances only on a matching name, so the index counts namesakes rather than
        // siblings. Among Door, Lamp, Door, the part "Door[1]" skips the first Door (0), ignores
        // Lamp and takes the last.
        if (g->name() == name && seen++ == index) return g;
    }
    return nullptr;
}

// Walks down one part at a time and gives null at the first part with no matching child. Empty
// parts and "." stay on the current object, so an empty path returns start itself; ".." has no
// special meaning and is looked up as a name.
GameObject* FindPath(GameObject* start, std::string_view path) {
    GameObject* current = start;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        std::vector<GameObject*> children;
        for (Transform* t : current->transform()->children()) children.push_back(t->gameObject());
        current = FindAmong(children, part);
    }
    return current;
}

int ReadLayer(const Json& j, const BuildState& s, const std::string& path) {
    // A layer may be given by number, 0 to 31, or by name; NameToLayer answers an unknown name
    // with a negative number.
    if (j.is_number_integer()) {
        const int layer = j.get<int>();
        if (layer < 0 || layer > 31) throw ContentError(s.file, path, "layer must be 0 to 31");
        return layer;
    }
    if (j.is_string()) {
        const int layer = LayerMask::NameToLayer(j.get<std::string>());
        if (layer < 0) throw ContentError(s.file, path, "unknown layer '" + j.get<std::string>() + "'");
        return layer;
    }
    throw ContentError(s.file, path, "expected a layer name or number");
}

void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, const BuildState& s,
               const std::string& path) {
    // The caller must have checked that j is an object, because key() throws on other kinds of
    // value. The error path ends in the offending key.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            throw ContentError(s.file, Child(path, it.key()), "unknown key");
        }
    }
}

void ApplyTransformValues(Transform* t, const Json& j, BuildState& s, const std::string& path) {
    ReadContext ctx;
    ctx.file = s.file;
    FieldReader r(j, ctx, path);
    // Each part that is absent keeps its present value. A template instance can thus move without
    // losing the rotation and scale it was cloned with.
    if (j.contains("position")) {
        Vector3 p = t->localPosition();
        r.ReadValue(j["position"], p, Child(path, "position"));
        t->SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        const Json& rot = j["rotation"];
        // Four numbers are a quaternion; any other value is read as Euler angles. So [0, 0, 0, 1]
        // is no rotation, while [0, 90, 0] is a turn about y.
        if (rot.is_array() && rot.size() == 4) {
            Quaternion q = t->localRotation();
            r.ReadValue(rot, q, Child(path, "rotation"));
            t->SetLocalRotation(q);
        } else {
            Vector3 e = Vector3::zero;
            r.ReadValue(rot, e, Child(path, "rotation"));
            t->SetLocalRotation(Quaternion::Euler(e));
        }
    }
    if (j.contains("scale")) {
        Vector3 sc = t->localScale();
        r.ReadValue(j["scale"], sc, Child(path, "scale"));
        t->SetLocalScale(sc);
    }
}

// Absent keys change nothing, so an object made from a template keeps the template's name, active
// flag, layer and tag unless the document overrides them.
void ApplyObjectValues(GameObject* go, const Json& j, BuildState& s, const std::string& path) {
    if (j.contains("name")) {
        if (!j["name"].is_string()) throw ContentError(s.file, Child(path, "name"), "expected a string");
        go->SetName(j["name"].get<std::string>());
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) throw ContentError(s.file, Child(path, "active"), "expected a bool");
        BuildAccess::SetActiveSelf(go, j["active"].get<bool>());
    }
    if (j.contains("layer")) go->SetLayer(ReadLayer(j["layer"], s, Child(path, "layer")));
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) throw ContentError(s.file, Child(path, "tag"), "expected a string");
        go->SetTag(j["tag"].get<std::string>());
    }
}

// Objects are built depth first; the bound keeps a deep chain of children from overflowing the stack.
constexpr int kMaxObjectDepth = 256;

GameObject* CreateObject(const Json& j, Transform* parent, BuildState& s, const std::string& path, int depth = 1) {
    // The first object has depth 1, so 256 levels pass and the 257th is refused. A referenced
    // template starts its own count, and Resources limits how far such references may chain.
    if (depth > kMaxObjectDepth) {
        throw ContentError(s.file, path, "children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    if (!j.is_object()) throw ContentError(s.file, path, "expected an object");
    if (j.contains("template")) {
        // A template reference may override only these values; components and children come from
        // the template alone, and listing them here is an error.
        CheckKeys(j, {"template", "name", "active", "layer", "tag", "transform"}, s, path);
        if (!j["template"].is_string()) throw ContentError(s.file, Child(path, "template"), "expected a path");
        const std::string templatePath = j["template"].get<std::string>();
        GameObject* source = Resources::LoadTemplate(templatePath);
        if (!source) throw ContentError(s.file, Child(path, "template"), "no template at '" + templatePath + "'");
        // The cached template is the source for each instance, so it is copied and never changed.
        // LoadTemplate also refuses a template that reaches itself through such references.
        GameObject* go = SceneBuilder::CloneDetached(source);
        // Passing false keeps the local values, so the position, rotation and scale applied next
        // are relative to the parent.
        if (parent) go->transform()->SetParent(parent, false);
        ApplyObjectValues(go, j, s, path);
        if (j.contains("transform")) {
            const Json& t = j["transform"];
            if (!t.is_object()) throw ContentError(s.file, Child(path, "transform"), "expected an object");
            CheckKeys(t, {"position", "rotation", "scale"}, s, Child(path, "transform"));
            ApplyTransformValues(go->transform(), t, s, Child(path, "transform"));
        }
        s.objects.push_back({&j, go, path});
        return go;
    }
    CheckKeys(j, {"name", "active", "layer", "tag", "transform", "components", "children"}, s, path);

    Transform* transform = nullptr;
    if (j.contains("transform")) {
        const Json& t = j["transform"];
        if (!t.is_object()) throw ContentError(s.file, Child(path, "transform"), "expected an object");
        // The transform's type is needed now because the object is created with it. Its values
        // wait for ReadAllFields.
        if (t.contains(kTypeKey)) {
            if (!t[kTypeKey].is_string()) throw ContentError(s.file, Child(path, "transform.$type"), "expected a type name");
            const std::string type = t[kTypeKey].get<std::string>();
            const TypeInfo* info = TypeRegistry::Find(type);
            Object* made = (info && info->isComponent && info->create) ? info->create() : nullptr;
            transform = dynamic_cast<Transform*>(made);
            if (!transform) {
                // A registered component of another kind has been created by this point and
                // belongs to nobody, so it must be deleted before the throw.
                delete made;
                throw ContentError(s.file, Child(path, "transform.$type"), "'" + type + "' is not a transform type");
            }
        }
    }
    GameObject* go = BuildAccess::CreateDetached("GameObject", transform);
    // Recorded before any further key is read, so DestroyPartial can find the object if one of
    // them is wrong.
    s.objects.push_back({&j, go, path});
    if (parent) go->transform()->SetParent(parent, false);
    ApplyObjectValues(go, j, s, path);

    if (j.contains("components")) {
        const Json& list = j["components"];
        if (!list.is_array()) throw ContentError(s.file, Child(path, "components"), "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& c = list[i];
            const std::string cp = Child(path, "components[" + std::to_string(i) + "]");
            if (!c.is_object() || !c.contains(kTypeKey) || !c[kTypeKey].is_string()) {
                throw ContentError(s.file, cp, "expected a component with a \"$type\"");
            }
            const std::string type = c[kTypeKey].get<std::string>();
            const TypeInfo* info = TypeRegistry::Find(type);
            if (!info || !info->isComponent) throw ContentError(s.file, cp + ".$type", "unknown component type '" + type + "'");
            // RegisterType leaves create empty for types that are abstract or have no default
            // constructor; such names are known but cannot be built.
            if (!info->create) throw ContentError(s.file, cp + ".$type", "'" + type + "' is abstract");
            auto* component = static_cast<Component*>(info->create());
            // A transform here would give the object a second one. It is not attached yet, so it
            // is deleted by hand.
            if (dynamic_cast<Transform*>(component)) {
                delete component;
                throw ContentError(s.file, cp + ".$type", "the transform is given by \"transform\"");
            }
            BuildAccess::Attach(go, component);
            // Only the JSON's place is noted. The component's fields may name objects that do not
            // exist until the whole tree has been created.
            s.components.push_back({&c, component, info, cp});
        }
    }
    if (j.contains("children")) {
        const Json& list = j["children"];
        if (!list.is_array()) throw ContentError(s.file, Child(path, "children"), "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            CreateObject(list[i], go->transform(), s, Child(path, "children[" + std::to_string(i) + "]"), depth + 1);
        }
    }
    return go;
}

// Runs once the whole tree exists. Transforms are filled first, then components, and the
// OnAfterFieldsRead hooks come last, so a hook can rely on the other components' fields having
// been read. resolve turns a path in a field into an object and differs between prefabs and
// scenes.
void ReadAllFields(BuildState& s, const std::function<Object*(std::string_view)>& resolve) {
    ReadContext ctx;
    ctx.file = s.file;
    ctx.mode = ReadContext::Mode::Authored;
    ctx.resolvePath = resolve;
    for (auto& o : s.objects) {
        const Json& j = *o.json;
        // Objects made from a template had their transform values applied and their keys checked
        // in CreateObject.
        if (!j.contains("transform") || j.contains("template")) continue;
        const Json& t = j["transform"];
        Transform* tr = o.go->transform();
        const std::string tp = Child(o.path, "transform");
        ApplyTransformValues(tr, t, s, tp);
        // The lookup goes by the object's real type, so a transform subclass gets its own fields
        // read on top of position, rotation and scale.
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*tr)));
        FieldReader reader(t, ctx, tp);
        // The plain transform is authored by position / rotation / scale only.
        if (info && info->readFields && info->name != "Transform") info->readFields(*tr, reader);
        // These three are listed because ApplyTransformValues read them through a different
        // reader, so this one has not seen them.
        reader.CheckUnknown({kTypeKey, "position", "rotation", "scale"});
    }
    for (auto& c : s.components) {
        FieldReader reader(*c.json, ctx, c.path);
        if (c.info->readFields) c.info->readFields(*c.component, reader);
        auto* b = dynamic_cast<Behaviour*>(c.component);
        if (b) {
            // "enabled" belongs to Behaviour and is read here rather than by the type's own
            // fields, hence its place in the list of allowed keys. On other components it is not
            // in that list.
            if (c.json->contains("enabled")) {
                const Json& e = (*c.json)["enabled"];
                if (!e.is_boolean()) throw ContentError(s.file, c.path + ".enabled", "expected a bool");
                b->SetEnabled(e.get<bool>());
            }
            reader.CheckUnknown({kTypeKey, "enabled"});
        } else {
            reader.CheckUnknown({kTypeKey});
        }
    }
    // A separate loop, because calling the hook while reading would let it see components whose
    // fields are still unset.
    for (auto& c : s.components) c.component->OnAfterFieldsRead();
}

void DestroyPartial(BuildState& s) {
    for (auto it = s.objects.rbegin(); it != s.objects.rend(); ++it) {
        // Only parentless objects are passed to Destroy, newest first. A failed prefab has one
        // such root, while a failed scene may have several.
        if (!it->go->transform()->parent()) Object::Destroy(it->go);
    }
}

// loaded tells a list that was read and found empty from one that was never read.
struct BuildList {
    std::vector<SceneEntry> scenes;
    bool loaded = false;
};

BuildList& TheBuildList() {
    static BuildList list;
    return list;
}

// The name is the last part of the path: "scenes/Main" gives "Main", and a path without a slash is
// its own name.
std::string SceneNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

GameObject* SceneBuilder::BuildTemplate(const Json& file, const std::string& fileName) {
    BuildState s;
    s.file = fileName;
    if (!file.is_object() || !file.contains("prefab")) throw ContentError(fileName, "", "expected {\"prefab\": {object}}");
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it.key() != "prefab") throw ContentError(fileName, it.key(), "unknown key");
    }
    GameObject* root = nullptr;
    try {
        root = CreateObject(file["prefab"], nullptr, s, "prefab");
        // Paths in a prefab start below its root: "Body/Head" is looked up among the root's
        // children, and an empty path is the root itself.
        ReadAllFields(s, [root](std::string_view p) -> Object* { return FindPath(root, p); });
    } catch (...) {
        DestroyPartial(s);
        throw;
    }
    // Set only on success, after the last step that can throw on bad content. CloneDetached clears
    // the flag on its copies.
    root->SetHiddenFromListings(true);
    return root;
}

void SceneBuilder::BuildScene(const Json& file, const std::string& fileName, Scene& scene) {
    BuildState s;
    s.file = fileName;
    s.sceneMode = true;
    try {
        if (!file.is_object()) throw ContentError(fileName, "", "expected a scene object");
        for (auto it = file.begin(); it != file.end(); ++it) {
            if (it.key() != "scene" && it.key() != "objects") throw ContentError(fileName, it.key(), "unknown key");
        }
        if (file.contains("scene")) {
            // No scene settings are defined yet: an object, and any key in it is unknown.
            const Json& settings = file["scene"];
            if (!settings.is_object()) throw ContentError(fileName, "scene", "expected an object of scene settings");
            if (!settings.empty()) throw ContentError(fileName, "scene." + settings.begin().key(), "unknown scene setting");
        }
        if (file.contains("objects")) {
            const Json& objects = file["objects"];
            if (!objects.is_array()) throw ContentError(fileName, "objects", "expected an array");
            for (std::size_t i = 0; i < objects.size(); ++i) {
                s.roots.push_back(CreateObject(objects[i], nullptr, s, "objects[" + std::to_string(i) + "]"));
            }
        }
        // A scene has many roots, so the first part picks one of them, index included, and the
        // rest is followed from there: "Door[1]/Handle" is the Handle under the second root called
        // Door.
        ReadAllFields(s, [&s](std::string_view p) -> Object* {
            const auto slash = p.find('/');
            GameObject* root = FindAmong(s.roots, p.substr(0, slash));
            if (!root || slash == std::string_view::npos) return root;
            return FindPath(root, p.substr(slash + 1));
        });
    } catch (...) {
        DestroyPartial(s);
        throw;
    }
    // Activation waits until the fields of all objects are read, so nothing wakes in a scene that
    // then turns out to be malformed.
    for (GameObject* root : s.roots) Engine::Get().ActivateTree(root, &scene, nullptr);
}

GameObject* SceneBuilder::CloneDetached(const GameObject* original) {
    if (!original) return nullptr;
    // Flatten the source: each object, then its components, then its children.
    std::vector<Object*> sources;
    std::vector<const GameObject*> sourceObjects;
    std::vector<const GameObject*> stack{original};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        sources.push_back(const_cast<GameObject*>(g));
        sourceObjects.push_back(g);
        for (Component* c : g->components()) sources.push_back(c);
        const auto& children = g->transform()->children();
        // Children are pushed in reverse so that they pop in their own order. The result is depth
        // first with each parent before its children, which the loop below depends on.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    std::unordered_map<const Object*, std::size_t> indexOf;
    // Each source gets a number, and targets holds its clone under the same number. A root with
    // two components and a child with one gives root 0, components 1 and 2, child 3 and its
    // component 4. The writer gets indexOf and the reader gets targets, so references inside the
    // tree can lead to the clones.
    for (std::size_t i = 0; i < sources.size(); ++i) indexOf[sources[i]] = i;

    std::vector<Object*> targets(sources.size(), nullptr);
    std::vector<std::pair<Component*, Component*>> pairs;  // source, clone
    std::unordered_map<const GameObject*, GameObject*> cloneOf;
    for (const GameObject* g : sourceObjects) {
        Transform* srcT = g->transform();
        const TypeInfo* tinfo = TypeRegistry::Find(std::type_index(typeid(*srcT)));
        Transform* t = nullptr;
        if (tinfo && tinfo->create) t = dynamic_cast<Transform*>(tinfo->create());
        // A transform whose type is not registered, or cannot be created by name, is replaced by a
        // plain one.
        if (!t) t = new Transform();
        GameObject* go = BuildAccess::CreateDetached(g->name(), t);
        BuildAccess::SetActiveSelf(go, g->activeSelf());
        go->SetLayer(g->layer());
        go->SetTag(g->tag());
        go->SetHiddenFromListings(false);
        cloneOf[g] = go;
        targets[indexOf[g]] = go;
        // The parent's clone already exists because parents come first. The original is left out:
        // its parent lies outside the copied tree, so the clone starts without one.
        if (Transform* parent = srcT->parent(); parent && g != original) {
            go->transform()->SetParent(cloneOf[parent->gameObject()]->transform(), false);
        }
        for (Component* c : g->components()) {
            // The transform is among the object's components but was already created with the
            // object. It is only paired here, so that its fields are copied like the others.
            if (c == srcT) {
                targets[indexOf[c]] = t;
                pairs.emplace_back(c, t);
                continue;
            }
            const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*c)));
            if (!info || !info->create) {
                Debug::LogError("Instantiate: component " + std::string(c->TypeName()) + " on '" + g->name() +
                                "' is not registered and was not cloned");
                // The component's slot in targets stays null, and the rest of the object is still
                // cloned.
                continue;
            }
            auto* copy = static_cast<Component*>(info->create());
            BuildAccess::Attach(go, copy);
            targets[indexOf[c]] = copy;
            pairs.emplace_back(c, copy);
        }
    }
    ReadContext ctx;
    ctx.file = "Instantiate(" + original->name() + ")";
    ctx.mode = ReadContext::Mode::Runtime;
    ctx.cloneTargets = &targets;
    // Fields are copied only after all clones exist, because a field may refer to any object or
    // component in the tree, including later ones.
    for (auto& [src, dst] : pairs) {
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*src)));
        if (!info || !info->writeFields || !info->readFields) continue;
        FieldWriter writer(FieldWriter::Mode::Clone, &indexOf);
        info->writeFields(*src, writer);
        FieldReader reader(writer.result(), ctx);
        info->readFields(*dst, reader);
        if (auto* sb = dynamic_cast<Behaviour*>(src)) static_cast<Behaviour*>(dst)->SetEnabled(sb->enabled());
    }
    // As when building from a file, the hooks wait until the last clone has its fields.
    for (auto& [src, dst] : pairs) dst->OnAfterFieldsRead();
    return cloneOf[original];
}

const std::vector<SceneEntry>& SceneBuilder::BuildScenes() {
    auto& list = TheBuildList();
    if (!list.loaded) ReloadBuildList();
    return list.scenes;
}

void SceneBuilder::ReloadBuildList() {
    auto& list = TheBuildList();
    list.scenes.clear();
    // Set before the file is looked for, so a missing file counts as an empty list and is not
    // searched for again until the next reload.
    list.loaded = true;
    if (!Resources::Exists("settings/build")) return;
    ContentFault::Recording([&] { ReadBuildList(list.scenes); });
}

void SceneBuilder::ReadBuildList(std::vector<SceneEntry>& scenes) {
    const Json j = Resources::ReadJson("settings/build");
    const std::string file = Resources::FilePath("settings/build");
    if (!j.is_object()) throw ContentError(file, "", "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "scenes") throw ContentError(file, it.key(), "unknown key");
    }
    if (!j.contains("scenes") || !j["scenes"].is_array()) {
        throw ContentError(file, "scenes", "expected an array of scene paths");
    }
    // index is both the place named in an error and the scene's number. With "scenes/Boot" and
    // "scenes/Main" listed, Boot gets 0 and Main gets 1.
    int index = 0;
    for (const Json& p : j["scenes"]) {
        if (!p.is_string()) throw ContentError(file, "scenes[" + std::to_string(index) + "]", "expected a path");
        const std::string path = p.get<std::string>();
        scenes.push_back({SceneNameOf(path), path, index++});
    }
}

void SceneBuilder::Install() {
    auto& hooks = SceneContent();
    // A filled prepare hook means the hooks are already installed, so calling Install again
    // changes nothing.
    if (hooks.prepare) return;
    hooks.resolveName = [](std::string_view nameOrPath) -> std::optional<SceneEntry> {
        for (const auto& e : BuildScenes()) {
            // The list is searched in build order, so when two scenes share a name the earlier one
            // is chosen; the full path tells them apart.
            if (e.name == nameOrPath || e.path == nameOrPath) return e;
        }
        // Scenes outside the build list can still be loaded by path (tests).
        if (Resources::Exists(nameOrPath)) {
            const std::string path(nameOrPath);
            // The index -1 marks a scene that has no place in the build list.
            return SceneEntry{SceneNameOf(path), path, -1};
        }
        return std::nullopt;
    };
    hooks.resolveIndex = [](int index) -> std::optional<SceneEntry> {
        const auto& scenes = BuildScenes();
        if (index < 0 || index >= static_cast<int>(scenes.size())) return std::nullopt;
        return scenes[static_cast<std::size_t>(index)];
    };
    hooks.buildSceneCount = [] { return static_cast<int>(BuildScenes().size()); };
    // Only reads and parses; no object is made until instantiate runs. The shared_ptr hides the
    // type but still deletes the value as Json.
    hooks.prepare = [](const SceneEntry& entry) -> std::shared_ptr<const void> {
        return std::make_shared<Json>(Resources::ReadJson(entry.path));
    };
    // Bad content is recorded here too (as ReadJson does): a scene loaded in the background reports
    // its fault to the log only, and the run still ends on it.
    hooks.instantiate = [](const std::shared_ptr<const void>& prepared, Scene& scene) {
        // The cast holds only for a value that came from the prepare hook above, and that must not
        // be null.
        const auto& json = *static_cast<const Json*>(prepared.get());
        ContentFault::Recording([&] { BuildScene(json, Resources::FilePath(scene.path()), scene); });
    };
}

// Installs the hooks during static initialisation; the comma expression merely gives the constant
// a value.
[[maybe_unused]] static const bool sceneHooksInstalled = (SceneBuilder::Install(), true);

// ---------------------------------------------------------------------------------------------
// Instantiate

namespace {

// Parents the fresh clone and sets its pose before anything in it wakes, so Awake sees the final
// placement (rect transforms take their local position from the parent's rect once parented).
GameObject* Place(GameObject* clone, Transform* parent, const std::function<void(Transform&)>& pose) {
    Transform* t = clone->transform();
    Engine& engine = Engine::Get();
    // A parent decides the scene, even when another one is active.
    Scene* scene = parent ? parent->gameObject()->scene() : engine.activeScene();
    BuildAccess::SetPlacing(clone, true);
    if (parent) t->SetParent(parent, false);
    if (pose) pose(*t);
    // The placing flag covers just the parenting and the pose, and is cleared before the tree is
    // activated.
    BuildAccess::SetPlacing(clone, false);
    // Under a template the clone stays a template too.
    if (scene) engine.ActivateTree(clone, scene, parent);
    return clone;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* clone = SceneBuilder::CloneDetached(original);
    // The suffix goes on the source's current name, so cloning "Crate(Clone)" gives
    // "Crate(Clone)(Clone)".
    clone->SetName(original->name() + "(Clone)");
    // Without a parent, or when asked to, the clone keeps the source's world pose; else its local one.
    if (parent && !worldPositionStays) return Place(clone, parent, {});
    const Transform* from = original->transform();
    return Place(clone, parent, [from, worldPositionStays](Transform& t) {
        // This must follow the parenting in Place, since setting a world pose works out local
        // values from the parent in force.
        t.SetPositionAndRotation(from->position(), from->rotation());
        if (worldPositionStays) {
            const Vector3 world = from->lossyScale();
            const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one;
            // The local scale is the source's world scale divided by the parent's: 2 under a
            // parent of 4 gives 0.5. An axis where the parent's scale is zero gets 0 instead of a
            // division by zero.
            auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            t.SetLocalScale({safe(world.x, parentScale.x), safe(world.y, parentScale.y), safe(world.z, parentScale.z)});
        }
    });
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* clone = SceneBuilder::CloneDetached(original);
    clone->SetName(original->name() + "(Clone)");
    // Only position and rotation are replaced; the scale stays the local one copied from the
    // source. Capturing by reference works because Place calls the function before it returns.
    return Place(clone, parent, [&](Transform& t) { t.SetPositionAndRotation(position, rotation); });
}

}  // namespace engine

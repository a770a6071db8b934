#pragma once
// A loaded scene: a named set of root objects.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    [[nodiscard]] const std::string& name() const { return name_; }
    // The content path ("scenes/Game"); empty for scenes made at run time.
    [[nodiscard]] const std::string& path() const { return path_; }
    // Index in the build's scene list, -1 when not in it.
    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] int handle() const { return handle_; }
    [[nodiscard]] int rootCount() const { return static_cast<int>(roots_.size() - rootHoles_); }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    bool persistent_ = false;  // the scene of objects kept across loads
    // The root objects in order. A root that leaves leaves a null hole, so that creating and
    // destroying roots costs the same however many there are; the holes are closed once they are
    // half the list, or before the order is read by index.
    std::vector<GameObject*> roots_;
    std::size_t rootHoles_ = 0;

    [[nodiscard]] bool HasRoot(const GameObject* go) const;
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void CompactRoots();
};

}  // namespace engine

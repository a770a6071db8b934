#pragma once
// Base of everything that lives in the engine's object table: game objects, components, assets.
// Each object owns one slot of the table; handles (Ref) name the slot and its generation, so a
// handle to a destroyed object reads as empty instead of dangling.

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Index + generation into the object table; zero generation means null.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// Thrown when code dereferences a handle whose object is gone: a programming error that the
// callback boundaries catch and log, so one missing reference does not stop the frame.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects come from the engine's object memory (see ObjectMemory.h).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(block, size, alignment);
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the run; never reused.
    [[nodiscard]] int GetInstanceID() const { return instanceId_; }
    [[nodiscard]] ObjectHandle handle() const { return handle_; }

    // False from the moment the object is destroyed.
    [[nodiscard]] bool IsAlive() const;

    // The registered type name ("Transform", "CharacterBehaviour"), for logs and content.
    [[nodiscard]] virtual std::string_view TypeName() const;

    // Destroys a game object (with its children and components) or a component. Takes effect at
    // once for every handle; memory is freed at the end of the frame. A second call does nothing.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // Looks up a live object by instance id (used by cloning and by content references).
    static Object* FindByInstanceID(int instanceId);

    // Objects the engine keeps for itself (templates, assets) are hidden from listings.
    [[nodiscard]] bool hiddenFromListings() const { return hidden_; }
    void SetHiddenFromListings(bool hidden) { hidden_ = hidden; }

protected:
    // Called by Destroy; game objects and components override it to run their callbacks.
    virtual void OnDestroyRequested();

private:
    friend class ObjectTable;
    friend class Engine;
    std::string name_;
    ObjectHandle handle_;
    int instanceId_ = 0;
    bool destroyed_ = false;
    bool hidden_ = false;
};

// The table of live objects. Main thread only.
class ObjectTable {
public:
    static ObjectHandle Register(Object* object);
    // Marks the slot dead: every handle to it reads as empty from now on.
    static void Invalidate(Object* object);
    // Returns the slot for reuse once the object's memory is gone.
    static void Release(ObjectHandle handle);
    [[nodiscard]] static Object* Resolve(ObjectHandle handle);
    [[nodiscard]] static bool IsLive(ObjectHandle handle);
    [[nodiscard]] static std::size_t LiveCount();
};

}  // namespace engine

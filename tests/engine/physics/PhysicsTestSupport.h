/*
 * Builds small physics scenes and records the contact messages they produce as text. A test makes
 * objects with Make, adds colliders and a body with the helpers, attaches a ContactLogger, steps
 * the world and then compares the lines from Take. The loggers write to one shared list that
 * outlives a test, so it has to be emptied before a new scene is measured.
 */
#pragma once
// Small scene pieces shared by the physics tests.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Every message any logger received, as "<receiver> <message> <other>", in delivery order.
inline std::vector<std::string>& Log() {
    // Being a static inside an inline function, this is one list for the whole test program,
    // whichever source file calls it.
    static std::vector<std::string> log;
    return log;
}

inline std::vector<std::string> Take() {
    std::vector<std::string> out;
    // The swap leaves the shared log empty, so the next Take returns just what was delivered since
    // this one.
    out.swap(Log());
    return out;
}

// Compares whole lines, so "Player trigger-enter Near" does not match a line about another
// receiver or message.
inline int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += (l == line);
    return n;
}

class ContactLogger : public Behaviour {
public:
    std::vector<float> enterTimes;
    std::vector<Vector3> collisionNormals;

    void OnTriggerEnter(Collider* other) override {
        enterTimes.push_back(Time::time());
        Add("trigger-enter", other);
    }
    void OnTriggerStay(Collider* other) override { Add("trigger-stay", other); }
    void OnTriggerExit(Collider* other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // A collision adds one normal per contact point, so this list can grow faster than the
        // number of enters.
        for (const auto& p : c.contacts()) collisionNormals.push_back(p.normal);
        Add("collision-enter", c.collider());
    }
    void OnCollisionStay(const Collision& c) override { Add("collision-stay", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Add("collision-exit", c.collider()); }

private:
    void Add(const char* what, Collider* other) {
        // The first name is the object that holds the logger, which may be a body's object hearing
        // for a child. The last is the object that holds the touched collider, not its body.
        Log().push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
    }
};

// Moves its object along world z every physics step, as the game's bullets fly.
class ZMover : public Behaviour {
public:
    float speed = 0.0f;
    void FixedUpdate() override {
        // Sets the transform directly instead of a velocity. At speed 9 and a step of 0.02 the
        // object advances 0.18 per step.
        transform()->SetPosition(transform()->position() + Vector3{0.0f, 0.0f, speed * Time::deltaTime()});
    }
};

inline int Layer(const char* name) { return LayerMask::NameToLayer(name); }

inline GameObject* Make(TestWorld& world, const std::string& name, const Vector3& position,
                        const char* layer = "Default", Transform* parent = nullptr) {
    GameObject* go = world.Create(name, parent);
    go->SetLayer(Layer(layer));
    // The position is in world space and is set after parenting, so a parent's own position does
    // not shift it.
    go->transform()->SetPosition(position);
    return go;
}

inline Rigidbody* Kinematic(GameObject* go) {
    auto* body = go->AddComponent<Rigidbody>();
    // Kinematic and without gravity, the object stays where its transform puts it, which keeps
    // overlap distances exact.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return body;
}

inline SphereCollider* Sphere(GameObject* go, float radius, bool trigger = false) {
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetIsTrigger(trigger);
    return s;
}

inline BoxCollider* Box(GameObject* go, const Vector3& size, bool trigger = false) {
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetIsTrigger(trigger);
    return b;
}

inline CapsuleCollider* Capsule(GameObject* go, float radius, float height, bool trigger = false) {
    auto* c = go->AddComponent<CapsuleCollider>();
    c->SetRadius(radius);
    // The height includes both round caps: radius 0.5 and height 2 leave a straight middle part of
    // 1.
    c->SetHeight(height);
    c->SetIsTrigger(trigger);
    return c;
}

// One physics step per frame.
constexpr float kStep = 0.02f;

}  // namespace physics_test

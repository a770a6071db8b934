/*
 * Runs the game's rigid body physics on top of Bullet and keeps it in step with the game's
 * transforms. Components join through the public methods, which create proxies and set dirty
 * flags; Sync later turns these into Bullet shapes, bodies and constraints. A fixed step syncs,
 * adds pending pushes, steps Bullet, writes poses back to the transforms, then compares this
 * step's touching pairs with the last step's to send enter, stay and exit messages. Ray and sphere
 * queries sync first when something changed, let Bullet's broadphase pick candidates and test the
 * cached world shapes exactly. Settings load on first use and supply gravity and the layer masks.
 */
#include "engine/physics/PhysicsWorld.h"

// Bullet's headers do not build warning-free at our warning level.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFault.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "BuildPaths.h"

namespace engine {

namespace physics_detail {

// Declared ahead because ColliderProxy and BodyProxy point at each other.
struct BodyProxy;

// Bullet object tags (user index) telling what the user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// A box whose half extents can change in place (shotgun pellets grow every step).
class BoxShape final : public btBoxShape {
public:
    BoxShape() : btBoxShape(btVector3(0.5f, 0.5f, 0.5f)) {}
    // Bullet stores a box as its half extents less the margin. The margin goes back to the default
    // first because setSafeMargin can lower it but not raise it, so a box that grew would
    // otherwise keep the margin of its small size. With Bullet's default margin of 0.04, half
    // extents of 0.5 store 0.46; a thin side of 0.05 lowers the margin to 0.005 and stores 0.045.
    void SetHalfExtents(const btVector3& h) {
        setMargin(CONVEX_DISTANCE_MARGIN);
        setSafeMargin(h);
        m_implicitShapeDimensions = h - btVector3(getMargin(), getMargin(), getMargin());
    }
};

class CapsuleShape final : public btCapsuleShape {
public:
    // The base constructor without sizes leaves the dimensions unset, so Set has to run before
    // Bullet uses the shape. Place does that through SetShapeSize.
    explicit CapsuleShape(int axis) { m_upAxis = axis; }
    // Bullet reads the half segment from the up axis and the radius from the other two, and treats
    // the whole radius as collision margin. Radius 0.5 and half segment 1 on axis 1 store (0.5, 1,
    // 0.5). halfSegment leaves out the round caps.
    void Set(btScalar radius, btScalar halfSegment) {
        m_collisionMargin = radius;
        btVector3 d(radius, radius, radius);
        d[m_upAxis] = halfSegment;
        m_implicitShapeDimensions = d;
    }
};

// Link between a Collider component and Bullet. The solid colliders of a body become children of
// its compound; triggers and colliders without a body get a collision object of their own. Pair
// records hold raw pointers to proxies, so a proxy outlives its component until Dispatch is done
// with it.
struct ColliderProxy {
    Collider* collider = nullptr;  // null once the component is gone
    std::uint32_t id = 0;          // join order: fresh for every join, so re-joining gives fresh enters
    bool alive = true;             // in the world: enabled, active and not destroyed
    bool attachDirty = true;       // the attached body may have changed
    bool placementDirty = true;    // own object or compound child must be (re)built
    bool trigger = false;
    int layer = 0;
    // Axis the current capsule shape was built for, 0 to 2, or -1 for boxes and spheres. An axis
    // change needs a new shape, since CapsuleShape takes the axis only on construction.
    int capsuleAxis = -1;
    ColliderShape::Type type = ColliderShape::Type::Sphere;
    std::unique_ptr<btConvexInternalShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
    bool objectInWorld = false;
    BodyProxy* body = nullptr;  // attached body
    int childIndex = -1;        // in the body's compound (non-trigger colliders of a body)
    // Transform change version at the last sync. The start value stands for "not synced yet".
    std::uint64_t version = ~0ull;
    // Size or other shape data changed without the transform moving, so a matching version must
    // not end the sync early.
    bool shapeStale = true;
    // World-space shape at the last sync. Raycast and OverlapSphere test against this copy and not
    // against Bullet's shape.
    ColliderShape cached;
    // Where the collider hung when its body was looked up: a move elsewhere looks again.
    const Transform* parent = nullptr;
    const Transform* root = nullptr;
};

// Link between a Rigidbody component and its Bullet body. Changes only raise flags here; Sync
// applies them in a fixed order: state, pose, colliders, then re-adding to the world.
struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::uint32_t order = 0;  // join order, for a stable write-back
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderProxy*> children;  // in compound order
    std::vector<ColliderProxy*> attached;  // every collider moving with this body
    // False also for a live body with nothing to simulate: a kinematic one without solid colliders
    // stays out of Bullet's world.
    bool inWorld = false;
    bool stateDirty = true;      // mass, kinematic, gravity or constraints changed
    bool structureDirty = true;  // compound children changed: re-add to the broadphase
    bool kinematic = true;       // as applied to Bullet
    bool teleport = true;        // next pose sync resets the kinematic velocity
    bool moving = false;         // MovePosition: keep the velocity of the move
    std::uint64_t version = ~0ull;
    // Union of the children's layers and of their collision masks, rebuilt in AddBodyToWorld.
    // Children on layers 3 and 5 give 8 + 32 = 40.
    std::uint32_t layerBits = 0;
    std::uint32_t collideMask = 0;
    // Pushes gathered since the last step. Accelerations are multiplied by the step time and
    // deltas are added whole; ApplyPendingMotion uses them up and sets them back to zero.
    btVector3 accel{0, 0, 0};
    btVector3 deltaV{0, 0, 0};
    btVector3 angularAccel{0, 0, 0};
    btVector3 deltaW{0, 0, 0};
};

// Link between a CharacterJoint and its Bullet constraint. The constraint can exist without being
// in the world, and inWorld tells the two states apart.
struct JointProxy {
    CharacterJoint* joint = nullptr;
    // The joint's own body, looked up once: a joint waits every step while a body is out of the
    // world (a frozen ragdoll part), and that wait should cost no component search.
    Ref<Rigidbody> own;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;
    // The frames are measured once, at the first successful creation. A constraint dropped and
    // built again then keeps the joint's first rest pose, whatever pose the bodies have by then.
    bool framesSet = false;
    btTransform frameA;
    btTransform frameB;
    bool inWorld = false;
};

}  // namespace physics_detail

using namespace physics_detail;

namespace {

// Collects the objects the broadphase reports for a ray or a box query.
template <class Base>
struct CollectProxies final : Base {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// With both tolerances, shapes 0.005 apart count as a collision for two solid colliders but not
// for a pair with a trigger.
constexpr float kTriggerTouch = 1e-4f;   // overlap tolerance for trigger pairs
constexpr float kContactOffset = 0.01f;  // distance at which non-trigger shapes count as touching
constexpr float kMaxAngularVelocity = 7.0f;
constexpr float kQueryReach = 1e6f;  // stands in for an infinite cast length
constexpr float kMinimumExtent = 1e-4f;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// Tells whether a moved transform really changed the collider. The lengths are compared squared,
// so 1e-12 stands for a difference of 1e-6.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.type == b.type && a.center == b.center && a.rotation == b.rotation &&
           (a.halfExtents - b.halfExtents).sqrMagnitude() < 1e-12f && std::fabs(a.radius - b.radius) < 1e-7f &&
           (a.pointA - b.pointA).sqrMagnitude() < 1e-12f && (a.pointB - b.pointB).sqrMagnitude() < 1e-12f;
}

// The pose of the Bullet shape for a collider shape.
btTransform ShapePose(const ColliderShape& s) { return btTransform(ToBt(s.rotation), ToBt(s.center)); }

// Resizes the existing shape in place, so the objects and compounds that point to it stay valid.
// The casts rely on EnsureShape having built the shape class that matches the type. Sizes are held
// at kMinimumExtent or more, so a collider scaled to zero still has a volume. Capsule end points 2
// apart give a half segment of 1.
void SetShapeSize(btConvexInternalShape& shape, const ColliderShape& s) {
    switch (s.type) {
        case ColliderShape::Type::Box: {
            const Vector3 h = Vector3::Max(s.halfExtents, Vector3{kMinimumExtent, kMinimumExtent, kMinimumExtent});
            static_cast<BoxShape&>(shape).SetHalfExtents(ToBt(h));
            break;
        }
        case ColliderShape::Type::Sphere:
            static_cast<btSphereShape&>(shape).setUnscaledRadius(std::max(s.radius, kMinimumExtent));
            break;
        case ColliderShape::Type::Capsule:
            static_cast<CapsuleShape&>(shape).Set(std::max(s.radius, kMinimumExtent),
                                                  (s.pointB - s.pointA).magnitude() * 0.5f);
            break;
    }
}

// The clamp matters because the result indexes a three-component vector in CapsuleShape::Set.
int CapsuleAxisOf(const Collider& c) {
    const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c);
    return capsule ? std::clamp(capsule->direction(), 0, 2) : -1;
}

// One touching pair of colliders in one step. The key holds the lower id in its upper 32 bits and
// the higher id in the lower 32, so the same two colliders give the same key whichever way round
// Bullet lists them. contactBegin and contactCount name a range in Impl::contacts and hold only
// until the next CollectPairs.
struct PairRecord {
    std::uint64_t key = 0;
    ColliderProxy* a = nullptr;  // the lower id
    ColliderProxy* b = nullptr;
    bool trigger = false;
    std::uint32_t contactBegin = 0;
    std::uint32_t contactCount = 0;
};

// Orders by key, then solid before trigger. The sort, the duplicate removal and the binary
// searches in Dispatch depend on this one order. Because the trigger flag takes part, a collider
// that turns into a trigger while touching ends its collision and begins a trigger contact.
bool PairLess(const PairRecord& x, const PairRecord& y) {
    return x.key != y.key ? x.key < y.key : x.trigger < y.trigger;
}

enum class Phase { Enter, Stay, Exit };

// Working copy of the settings. The masks start at zero, which would let no layers collide, so
// code that makes a fresh one fills them with ones.
struct SettingsData {
    std::array<std::uint32_t, 32> masks{};
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

struct PhysicsWorld::Impl {
    // Replaces Bullet's group and mask test. Bullet asks it when the broadphase finds a new
    // overlap, not again for a pair it already holds, so a change to what PairAllowed reads has to
    // re-add the object to take effect.
    struct Filter final : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->PairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    // The declaration order matters: the world is built from pointers to the four members above it
    // and is destroyed before them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btSphereShape emptyShape{0.01f};  // stands in for a body with no solid collider
    Filter filter;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;  // in join order
    std::vector<std::unique_ptr<ColliderProxy>> graveyard;  // left the world; freed once no pair names them
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<JointProxy>> joints;
    std::uint32_t nextId = 1;
    bool collidersNeedCompaction = false;

    // Pairs of the last step and of this one, both sorted by PairLess. Dispatch swaps them once
    // the messages are out.
    std::vector<PairRecord> previous;
    std::vector<PairRecord> current;
    std::vector<ContactPoint> contacts;
    // Reused every step so that steady play allocates nothing per contact.
    std::vector<ObjectHandle> scratchTargets;
    std::vector<std::pair<int, BodyProxy*>> scratchBodies;
    std::uint32_t nextBodyOrder = 1;
    std::vector<const btCollisionObject*> scratchCandidates;
    std::vector<std::pair<std::uint32_t, Collider*>> scratchFound;
    Collision scratchCollision;

    bool settingsLoaded = false;
    SettingsData settings;
    bool refreshAll = false;
    // Queries skip the sync while nothing joined, left or changed and no transform moved.
    bool dirty = true;
    std::uint64_t syncedTransforms = ~0ull;

    // World gravity is zero because each body gets its own through ApplyGravity. With forced
    // bounds updates off, Bullet refreshes the bounds of active objects only, so code here that
    // moves a resting object must call updateSingleAabb.
    Impl() {
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        broadphase.setVelocityPrediction(1.0f);
        world.setGravity(btVector3(0, 0, 0));
        settings.masks.fill(0xFFFFFFFFu);
    }

    // Clear has to run while the Bullet world is still alive, since it takes objects and
    // constraints out of it.
    ~Impl() { Clear(); }

    // -- settings -------------------------------------------------------------------------------

    static bool ReadSettingsFile(const std::string& file, PhysicsSettings& out) {
        // Returns false when the file cannot be opened, which leaves the defaults in force. A file
        // that opens but is malformed, or is not an object, throws ContentError for EnsureSettings
        // to catch.
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        JsonFault fault;
        const Json j = ParseJson(text, &fault);
        if (j.is_discarded()) throw ContentError(file, fault.path, fault.problem);
        if (!j.is_object()) throw ContentError(file, "", "expected an object");
        ReadContext ctx;
        ctx.file = file;
        FieldReader reader(j, ctx);
        out.Fields(reader);
        reader.CheckUnknown({kTypeKey});
        return true;
    }

    // Loads the settings once, on first need. The result is gathered in a local copy and stored at
    // the end, so a failure halfway through cannot leave half of the new values in force.
    void EnsureSettings() {
        if (settingsLoaded) return;
        // Set before the load, so a bad file is reported once and not on each call, and a call
        // that comes back here during the load returns at once.
        settingsLoaded = true;
        SettingsData data;
        data.masks.fill(0xFFFFFFFFu);
        std::vector<std::string> names;
        try {
            // The game's own settings stand in when the assets folder in use has none (test fixtures).
            const PhysicsSettings* loaded = nullptr;
            PhysicsSettings fallback;
            std::string file;
            if (Resources::Exists("settings/physics")) {
                file = Resources::FilePath("settings/physics");
                loaded = Resources::Load<PhysicsSettings>("settings/physics");
                if (!loaded) throw ContentError(file, kTypeKey, "expected PhysicsSettings");
            } else {
                file = std::string(GAME_ASSETS_DIR) + "/settings/physics.json";
                if (ReadSettingsFile(file, fallback)) loaded = &fallback;
            }
            if (loaded) {
                loaded->Check(file);
                data.masks = loaded->CollisionMasks();
                data.gravity = loaded->gravity;
                data.queriesHitTriggers = loaded->queriesHitTriggers;
                names = loaded->layers;
            }
        } catch (const std::exception& e) {
            // Bad settings end the run as bad content; until then the world runs on the defaults.
            if (const auto* content = dynamic_cast<const ContentError*>(&e)) ContentFault::Record(*content);
            Debug::LogError(std::string("[Physics] settings not applied: ") + e.what());
            // Starts over from the defaults: the built-in gravity, each layer colliding with each
            // other layer, and no layer names.
            data = SettingsData{};
            data.masks.fill(0xFFFFFFFFu);
            names.clear();
        }
        settings = data;
        // Layer masks have 32 bits, so names past the 32nd are ignored.
        for (std::size_t i = 0; i < names.size() && i < 32; ++i) {
            LayerMask::SetLayerName(static_cast<int>(i), names[i]);
        }
        ApplyGravityToAll();
    }

    // Kinematic bodies are passed over here; ApplyBodyState sets their gravity when their state is
    // next applied.
    void ApplyGravityToAll() {
        for (auto& b : bodies) {
            if (b->rigid && !b->kinematic) ApplyGravity(*b);
        }
    }

    void ApplyGravity(BodyProxy& b) {
        const bool use = b.rigidbody && b.rigidbody->useGravity();
        b.rigid->setGravity(use ? ToBt(settings.gravity) : btVector3(0, 0, 0));
    }

    // Looks only at row a of the matrix. SetLayersCollide writes both rows, so a pair set there
    // reads the same in either order. Layers outside 0 to 31 collide with nothing, which also
    // keeps the shift and the index in range.
    [[nodiscard]] bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        return (settings.masks[static_cast<std::size_t>(a)] & (1u << b)) != 0;
    }

    // -- pair filter ------------------------------------------------------------------------------

    struct Side {
        const BodyProxy* body = nullptr;
        bool trigger = false;
        bool solidBody = false;  // the object is a body's compound
        bool dynamic = false;
        bool empty = false;
        std::uint32_t layerBits = 0;
        std::uint32_t collideMask = 0;
    };

    // Reads the user index first because it decides what the user pointer may be cast to: a
    // collider's own object or a body's compound.
    Side Describe(const btCollisionObject* o) const {
        Side s;
        if (o->getUserIndex() == kColliderObject) {
            const auto* c = static_cast<const ColliderProxy*>(o->getUserPointer());
            s.body = c->body;
            s.trigger = c->trigger;
            s.layerBits = 1u << c->layer;
            s.collideMask = settings.masks[static_cast<std::size_t>(c->layer)];
        } else {
            const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
            s.body = b;
            s.solidBody = true;
            s.dynamic = !b->kinematic;
            s.empty = b->children.empty();
            s.layerBits = b->layerBits;
            s.collideMask = b->collideMask;
        }
        return s;
    }

    // Coarse test for two Bullet objects. One of them must belong to a body, they must not share
    // it, and the layer masks must agree in both directions. Two solid objects also need a dynamic
    // body between them, while a trigger is content with a kinematic one. A compound passes if the
    // union of its layers does; CollectPairs then checks the layers of the two colliders that
    // really touch.
    bool PairAllowed(const btCollisionObject* o0, const btCollisionObject* o1) const {
        const Side a = Describe(o0);
        const Side b = Describe(o1);
        if (a.empty || b.empty) return false;
        if (!a.body && !b.body) return false;  // something must carry a rigid body
        if (a.body && a.body == b.body) return false;
        if ((a.layerBits & b.collideMask) == 0 || (b.layerBits & a.collideMask) == 0) return false;
        if (!a.trigger && !b.trigger) return (a.solidBody && a.dynamic) || (b.solidBody && b.dynamic);
        return true;
    }

    // -- membership -------------------------------------------------------------------------------

    BodyProxy* FindBody(const Collider& c) const {
        Rigidbody* rb = c.attachedRigidbody();
        return rb ? rb->proxy_ : nullptr;
    }

    // Makes only the proxy. Its dirty flags start set, so the next Sync finds the body and places
    // the shape. The shape type is read once here and kept for the proxy's life. A second call for
    // the same collider does nothing.
    void AddCollider(Collider& c) {
        if (c.proxy_) return;
        dirty = true;
        EnsureSettings();
        auto p = std::make_unique<ColliderProxy>();
        p->collider = &c;
        p->id = nextId++;
        p->type = c.worldShape().type;
        c.proxy_ = p.get();
        colliders.push_back(std::move(p));
    }

    void RemoveCollider(Collider& c) {
        ColliderProxy* p = c.proxy_;
        if (!p) return;
        dirty = true;
        c.proxy_ = nullptr;
        p->collider = nullptr;
        p->alive = false;
        // Unplace finds the compound through p->body, so it has to come before DetachFromBody
        // clears that pointer.
        Unplace(*p);
        DetachFromBody(*p);
        for (auto& owned : colliders) {
            if (owned.get() == p) {
                // Pair records may still point to this proxy, so it is kept rather than freed. The
                // move leaves a null slot in colliders, which keeps the vector's size and order
                // until CompactColliders runs.
                graveyard.push_back(std::move(owned));
                collidersNeedCompaction = true;
                break;
            }
        }
    }

    // Creates the Bullet body as massless and kinematic, matching the proxy's starting flags, but
    // does not add it to the world. The next Sync applies the real state and adds it.
    void AddBody(Rigidbody& rb) {
        if (rb.proxy_) return;
        dirty = true;
        EnsureSettings();
        auto b = std::make_unique<BodyProxy>();
        b->rigidbody = &rb;
        b->order = nextBodyOrder++;
        b->compound = std::make_unique<btCompoundShape>(true, 0);
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &emptyShape);
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        b->rigid = std::make_unique<btRigidBody>(info);
        b->rigid->setUserIndex(kBodyObject);
        b->rigid->setUserPointer(b.get());
        // Without this flag Bullet would overwrite the body's own gravity with the world's zero
        // gravity when the body is added.
        b->rigid->setFlags(b->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->rigid->setCollisionFlags(b->rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->rigid->forceActivationState(DISABLE_DEACTIVATION);
        rb.proxy_ = b.get();
        // Colliders at or below this object may belong to the new body now, so they must look up
        // their body again.
        MarkSubtreeAttachDirty(*rb.gameObject());
        bodies.push_back(std::move(b));
    }

    // Takes the body apart in dependency order: constraints first, because they refer to the
    // Bullet body, then the colliders, then the body itself. The colliders live on and are placed
    // again on the next Sync, under another body or as static objects.
    void RemoveBody(Rigidbody& rb) {
        BodyProxy* b = rb.proxy_;
        if (!b) return;
        dirty = true;
        rb.proxy_ = nullptr;
        b->rigidbody = nullptr;
        for (auto& j : joints) {
            if (j->a == b || j->b == b) DropConstraint(*j);
        }
        for (ColliderProxy* c : std::vector<ColliderProxy*>(b->attached)) {
            // Must run while c->body is still set, since Unplace uses it to take the shape out of
            // the compound.
            Unplace(*c);
            c->body = nullptr;
            c->attachDirty = true;
            c->placementDirty = true;
        }
        b->attached.clear();
        b->children.clear();
        if (b->inWorld) world.removeRigidBody(b->rigid.get());
        if (rb.gameObject()) MarkSubtreeAttachDirty(*rb.gameObject());
        bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [b](const auto& p) { return p.get() == b; }),
                     bodies.end());
    }

    void MarkSubtreeAttachDirty(GameObject& go) {
        for (Collider* c : go.GetComponentsInChildren<Collider>(true)) {
            if (c->proxy_) c->proxy_->attachDirty = true;
        }
    }

    // The constraint is not built here, because the bodies may not be in the world yet.
    // UpdateConstraint tries on each step until they are.
    void AddJoint(CharacterJoint& j) {
        if (j.proxy_) return;
        dirty = true;
        auto p = std::make_unique<JointProxy>();
        p->joint = &j;
        j.proxy_ = p.get();
        joints.push_back(std::move(p));
    }

    void RemoveJoint(CharacterJoint& j) {
        JointProxy* p = j.proxy_;
        if (!p) return;
        dirty = true;
        j.proxy_ = nullptr;
        DropConstraint(*p);
        joints.erase(std::remove_if(joints.begin(), joints.end(), [p](const auto& o) { return o.get() == p; }),
                     joints.end());
    }

    // -- placement of colliders in Bullet -----------------------------------------------------------

    void EnsureShape(ColliderProxy& p) {
        // Builds the Bullet shape on first use and again when the capsule axis changed. Its user
        // pointer leads back to the proxy, and that is how Unplace and ColliderOf get from a
        // compound child to its collider.
        const int axis = p.type == ColliderShape::Type::Capsule ? CapsuleAxisOf(*p.collider) : -1;
        if (p.shape && axis == p.capsuleAxis) return;
        p.capsuleAxis = axis;
        switch (p.type) {
            case ColliderShape::Type::Box: p.shape = std::make_unique<BoxShape>(); break;
            case ColliderShape::Type::Sphere: p.shape = std::make_unique<btSphereShape>(0.5f); break;
            case ColliderShape::Type::Capsule: p.shape = std::make_unique<CapsuleShape>(axis); break;
        }
        p.shape->setUserPointer(&p);
        p.shapeStale = true;
    }

    // Takes the collider out of Bullet (own object or compound child).
    void Unplace(ColliderProxy& p) {
        // Can be called on a collider that is not placed, which makes it a plain way to ask for a
        // new placement. For a compound child it rebuilds the child list and indices from Bullet's
        // own order, so children and childIndex keep matching the compound, and marks the body for
        // re-adding.
        if (p.object && p.objectInWorld) {
            world.removeCollisionObject(p.object.get());
            p.objectInWorld = false;
        }
        if (p.childIndex >= 0 && p.body) {
            BodyProxy& b = *p.body;
            const int n = b.compound->getNumChildShapes();
            if (p.childIndex < n) {
                // The last child moves into the freed slot.
                b.compound->removeChildShapeByIndex(p.childIndex);
                b.children.clear();
                for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
                    auto* kid = static_cast<ColliderProxy*>(b.compound->getChildShape(i)->getUserPointer());
                    kid->childIndex = i;
                    b.children.push_back(kid);
                }
            }
            b.structureDirty = true;
        }
        p.childIndex = -1;
        p.placementDirty = true;
    }

    void DetachFromBody(ColliderProxy& p) {
        if (!p.body) return;
        auto& list = p.body->attached;
        list.erase(std::remove(list.begin(), list.end(), &p), list.end());
        p.body = nullptr;
    }

    // Puts an unplaced collider into Bullet; callers run Unplace first, or the shape would be
    // added twice. Layer, trigger flag, cached shape and version are recorded here, and
    // SyncCollider compares against them later.
    void Place(ColliderProxy& p) {
        EnsureShape(p);
        p.trigger = p.collider->isTrigger();
        p.layer = std::clamp(p.collider->gameObject()->layer(), 0, 31);
        const ColliderShape s = p.collider->worldShape();
        p.cached = s;
        p.version = p.collider->transform()->changeVersion();
        SetShapeSize(*p.shape, s);
        p.shapeStale = false;
        if (p.body && !p.trigger) {
            BodyProxy& b = *p.body;
            p.childIndex = b.compound->getNumChildShapes();
            b.compound->addChildShape(LocalToBody(b, s), p.shape.get());
            b.children.push_back(&p);
            b.structureDirty = true;
        } else {
            if (!p.object) {
                p.object = std::make_unique<btCollisionObject>();
                p.object->setUserIndex(kColliderObject);
                p.object->setUserPointer(&p);
                p.object->setFriction(0.6f);
                p.object->setRestitution(0.0f);
            }
            p.object->setCollisionShape(p.shape.get());
            // The flags are rebuilt because the object is reused when a collider changes between
            // trigger and solid or gains or loses a body. A trigger gets no contact response, so
            // Bullet finds its contacts without pushing anything.
            int flags = p.object->getCollisionFlags() &
                        ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
            flags |= p.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            p.object->setCollisionFlags(flags);
            // Static objects rest so that Bullet neither refreshes their bounds nor tests them
            // against sleeping bodies; objects moving with a body stay awake.
            p.object->forceActivationState(p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            p.object->setWorldTransform(ShapePose(s));
            world.addCollisionObject(p.object.get());
            p.objectInWorld = true;
        }
        p.placementDirty = false;
    }

    // Position and rotation only. Scale is left out because worldShape already gives sizes in
    // world units.
    btTransform BodyPose(const BodyProxy& b) const {
        const Transform* t = b.rigidbody->transform();
        return btTransform(ToBt(t->rotation()), ToBt(t->position()));
    }

    // Shape pose as seen from the body. For an unrotated body at (10, 0, 0), a collider centred at
    // (10, 1, 0) gets the local position (0, 1, 0).
    btTransform LocalToBody(const BodyProxy& b, const ColliderShape& s) const {
        return BodyPose(b).inverse() * ShapePose(s);
    }

    // -- body state ----------------------------------------------------------------------------------

    void ApplyBodyState(BodyProxy& b) {
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& r = *b.rigid;
        const bool wasInWorld = b.inWorld;
        if (wasInWorld) RemoveBodyFromWorld(b);
        b.kinematic = rb.isKinematic();
        if (b.kinematic) {
            r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            r.setMassProps(0.0f, btVector3(0, 0, 0));
            r.setLinearVelocity(btVector3(0, 0, 0));
            r.setAngularVelocity(btVector3(0, 0, 0));
            r.forceActivationState(DISABLE_DEACTIVATION);
            b.teleport = true;
        } else {
            r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // A nonzero mass also clears the static flag that the zero mass of a kinematic body
            // had set.
            ApplyMass(b);
            // While stateDirty was set, Velocity answered with the value stored on the Rigidbody;
            // loading that value here keeps both views the same.
            r.setLinearVelocity(ToBt(rb.velocity_));
            r.setAngularVelocity(ToBt(rb.angularVelocity_));
            r.forceActivationState(rb.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
            r.setDeactivationTime(0.0f);
        }
        const RigidbodyConstraints c = rb.constraints();
        // A factor of 0 on an axis cancels velocity changes along it, which is how a frozen axis
        // holds still.
        r.setLinearFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
        r.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                     HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                     HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
        ApplyGravity(b);
        b.stateDirty = false;
        b.structureDirty = true;  // the pair filter depends on kinematic/dynamic
    }

    // With solid children the inertia comes from the compound's bounding box, so the box must be
    // up to date. Without them the mass itself serves as inertia on each axis. The body's origin
    // acts as the centre of mass, since the compound is not shifted.
    void ApplyMass(BodyProxy& b) {
        const float mass = b.rigidbody->mass();
        btVector3 inertia(mass, mass, mass);
        if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
        b.rigid->setMassProps(mass, inertia);
        b.rigid->updateInertiaTensor();
    }

    // The body's constraints go first, so that none is left in the solver with a body outside the
    // world. The constraint objects are kept, and UpdateConstraint adds them again once both
    // bodies are back.
    void RemoveBodyFromWorld(BodyProxy& b) {
        for (auto& j : joints) {
            if ((j->a == &b || j->b == &b) && j->inWorld) {
                world.removeConstraint(j->constraint.get());
                j->inWorld = false;
            }
        }
        world.removeRigidBody(b.rigid.get());
        b.inWorld = false;
    }

    void AddBodyToWorld(BodyProxy& b) {
        // Bullet needs a shape even for a dynamic body without solid colliders, which still falls
        // and moves. The small sphere fills in, and PairAllowed refuses its pairs because the body
        // has no children.
        b.rigid->setCollisionShape(b.children.empty() ? static_cast<btCollisionShape*>(&emptyShape) : b.compound.get());
        // Shape, masks and pose have to be ready before addRigidBody, since adding the body makes
        // the broadphase look for overlaps and ask the pair filter at once.
        b.layerBits = 0;
        b.collideMask = 0;
        for (const ColliderProxy* c : b.children) {
            b.layerBits |= 1u << c->layer;
            b.collideMask |= settings.masks[static_cast<std::size_t>(c->layer)];
        }
        // The children may have changed since ApplyBodyState, and the inertia depends on them.
        if (!b.kinematic) ApplyMass(b);
        const btTransform pose = BodyPose(b);
        b.rigid->setWorldTransform(pose);
        // With both poses equal, Bullet sees no movement between them, so a body that joins does
        // not start with a velocity from its jump into place.
        b.rigid->setInterpolationWorldTransform(pose);
        b.version = b.rigidbody->transform()->changeVersion();
        b.moving = false;
        b.teleport = false;
        world.addRigidBody(b.rigid.get());
        // addRigidBody resets what it thinks a body should be; ours are set explicitly.
        if (b.kinematic) {
            // The zero mass marks the body as static, and Bullet puts static bodies to sleep when
            // they are added. Asleep, a kinematic body would get no velocity from its moves and
            // could not push others properly.
            b.rigid->forceActivationState(DISABLE_DEACTIVATION);
        } else if (b.rigidbody->sleeping_) {
            b.rigid->forceActivationState(ISLAND_SLEEPING);
        }
        ApplyGravity(b);
        b.inWorld = true;
        b.structureDirty = false;
    }

    // -- joints -----------------------------------------------------------------------------------------

    static bool BothInWorld(const JointProxy& j) { return j.a && j.a->inWorld && (!j.b || j.b->inWorld); }

    // Keeps framesSet and both frames, so the joint can be built again in its first rest pose. The
    // constraint has to leave the world before it is freed.
    void DropConstraint(JointProxy& j) {
        if (j.constraint && j.inWorld) world.removeConstraint(j.constraint.get());
        j.inWorld = false;
        j.constraint.reset();
        j.a = nullptr;
        j.b = nullptr;
    }

    // Builds the constraint once the joint's own body, and the connected one if there is one, are
    // in the world; until then it returns and is tried again. It only creates the object;
    // UpdateConstraint decides whether it joins the world.
    void TryCreateConstraint(JointProxy& j) {
        CharacterJoint& joint = *j.joint;
        if (joint.broken_) return;
        if (!j.own) j.own = joint.gameObject()->GetComponent<Rigidbody>();
        Rigidbody* own = j.own.Get();
        if (!own || !own->proxy_ || !own->proxy_->inWorld) return;
        Rigidbody* other = joint.connectedBody.Get();
        BodyProxy* a = own->proxy_;
        BodyProxy* b = nullptr;
        if (other) {
            if (!other->proxy_ || !other->proxy_->inWorld || other == own) return;
            b = other->proxy_;
        }
        if (!j.framesSet) {
            const Transform* t = joint.transform();
            Vector3 twist = t->TransformDirection(joint.axis).normalized();
            // A usable axis has length 1 after normalizing, so a squared length under 0.5 means
            // the given axis was too short and the object's right axis is used.
            if (twist.sqrMagnitude() < 0.5f) twist = t->right();
            Vector3 swing = t->TransformDirection(joint.swingAxis);
            // Removes the part of the swing axis that runs along the twist axis, so the two are at
            // right angles. For twist (1, 0, 0) and swing (1, 1, 0) the dot product is 1, which
            // leaves (0, 1, 0).
            swing = (swing - twist * Vector3::Dot(swing, twist)).normalized();
            if (swing.sqrMagnitude() < 0.5f) {
                // The swing axis was parallel to the twist or too short. Crossing the twist with
                // up gives a perpendicular axis, and right replaces up when the twist is nearly
                // vertical, where the cross product with up would shrink toward zero.
                swing = Vector3::Cross(twist, std::fabs(twist.y) < 0.9f ? Vector3::up : Vector3::right).normalized();
            }
            const Vector3 third = Vector3::Cross(twist, swing);
            // The constructor takes rows, so the three axes end up as the columns: x is the twist,
            // y the swing axis and z the third.
            const btMatrix3x3 basis(twist.x, swing.x, third.x, twist.y, swing.y, third.y, twist.z, swing.z, third.z);
            const btTransform frame(basis, ToBt(t->TransformPoint(joint.anchor)));
            j.frameA = BodyPose(*a).inverse() * frame;
            j.frameB = b ? BodyPose(*b).inverse() * frame : frame;
            j.framesSet = true;
        }
        if (b) {
            j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rigid, *b->rigid, j.frameA, j.frameB);
        } else {
            j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rigid, j.frameA);
        }
        auto rad = [](float deg) { return deg * SIMD_RADS_PER_DEG; };
        // Bullet treats an axis whose lower limit is above its upper limit as free, so limits
        // given in the wrong order are sorted to keep the twist limited.
        const float low = std::min(joint.lowTwistLimit.limit, joint.highTwistLimit.limit);
        const float high = std::max(joint.lowTwistLimit.limit, joint.highTwistLimit.limit);
        // The first swing turns about the middle of the constraint's three angles, which is
        // defined only within 90 degrees either way, so the limit stops just short of it.
        const float s1 = std::min(std::fabs(joint.swing1Limit.limit), 89.0f);
        const float s2 = std::fabs(joint.swing2Limit.limit);
        // Equal lower and upper limits lock an axis, so the anchor points are held together and
        // only rotation is left.
        j.constraint->setLinearLowerLimit(btVector3(0, 0, 0));
        j.constraint->setLinearUpperLimit(btVector3(0, 0, 0));
        j.constraint->setAngularLowerLimit(btVector3(rad(low), -rad(s1), -rad(s2)));
        j.constraint->setAngularUpperLimit(btVector3(rad(high), rad(s1), rad(s2)));
        if (std::isfinite(joint.breakForce)) {
            // Bullet compares impulses, not forces. A break force of 500 with a step of 0.02 gives
            // a threshold of 10. An infinite break force keeps Bullet's default, which does not
            // break.
            j.constraint->setBreakingImpulseThreshold(joint.breakForce * Time::fixedDeltaTime());
        }
        j.a = a;
        j.b = b;
        j.inWorld = false;
    }

    // -- sync -------------------------------------------------------------------------------------------

    void CompactColliders() {
        if (!collidersNeedCompaction) return;
        colliders.erase(std::remove(colliders.begin(), colliders.end(), nullptr), colliders.end());
        collidersNeedCompaction = false;
    }

    // Queries need colliders where their objects are, not the joints: constraints matter only to
    // the step, so a query leaves them to it.
    void SyncForQuery() {
        // The fixed step calls Sync itself without this shortcut, so joints left out here are
        // brought up to date before the next simulation.
        if (!dirty && Transform::anyChangeVersion() == syncedTransforms) return;
        Sync(false);
    }

    // Brings Bullet in line with the game objects. The order is fixed: body state and pose, then
    // colliders, which may change the compounds, then re-adding bodies whose state or compound
    // changed, and last the joints, which need to know which bodies are in the world.
    void Sync(bool withJoints = true) {
        EnsureSettings();
        CompactColliders();
        if (refreshAll) {
            refreshAll = false;
            // After a layer change the bodies are re-added and the colliders placed anew, so the
            // broadphase drops its old pairs and asks the filter again.
            for (auto& b : bodies) b->structureDirty = true;
            for (auto& c : colliders) c->placementDirty = true;
        }
        // Bodies first: colliders are placed relative to them.
        for (auto& bp : bodies) {
            BodyProxy& b = *bp;
            if (b.stateDirty) ApplyBodyState(b);
            SyncBodyPose(b);
        }
        for (auto& cp : colliders) SyncCollider(*cp);
        for (auto& bp : bodies) {
            BodyProxy& b = *bp;
            if (b.structureDirty) {
                if (b.inWorld) RemoveBodyFromWorld(b);
                // Taking out a child by index does not shrink the compound's bounds, and
                // AddBodyToWorld derives the inertia from them.
                b.compound->recalculateLocalAabb();
                // A kinematic body without solid colliders (a bullet with a trigger) has nothing to
                // simulate or collide; only its triggers take part.
                if (b.kinematic && b.children.empty()) {
                    b.structureDirty = false;
                } else {
                    AddBodyToWorld(b);
                }
            }
        }
        if (withJoints) {
            for (auto& j : joints) UpdateConstraint(*j);
        }
        dirty = false;
        syncedTransforms = Transform::anyChangeVersion();
    }

    // A constraint takes part only while both bodies are in the world and one of them moves:
    // between two kinematic bodies it has nothing to solve.
    void UpdateConstraint(JointProxy& j) {
        // A failed or early creation leaves the constraint null, so want is false and the next
        // step tries again.
        if (!j.constraint) TryCreateConstraint(j);
        const bool want = j.constraint && BothInWorld(j) && (!j.a->kinematic || (j.b && !j.b->kinematic));
        if (want == j.inWorld) return;
        if (want) {
            world.addConstraint(j.constraint.get(), !j.joint->enableCollision);
        } else {
            world.removeConstraint(j.constraint.get());
        }
        j.inWorld = want;
    }

    void SyncBodyPose(BodyProxy& b) {
        // A body outside the world (kinematic, no solid collider: a frozen ragdoll part) takes
        // its pose when it joins.
        if (!b.inWorld) return;
        // WriteBack stores the version its own writes produced, so a differing version means that
        // other code moved the transform.
        const Transform* t = b.rigidbody->transform();
        const std::uint64_t v = t->changeVersion();
        if (v == b.version && !b.moving && !b.teleport) return;
        b.version = v;
        const btTransform pose = BodyPose(b);
        btRigidBody& r = *b.rigid;
        r.setWorldTransform(pose);
        if (b.kinematic) {
            // Bullet derives a kinematic body's velocity from the way between its interpolation
            // pose and its world pose. For MoveTo the old pose stays, so 0.1 units in a step of
            // 0.02 give a velocity of 5. For a plain transform write both poses become equal and
            // the velocity is zero.
            if (!b.moving) r.setInterpolationWorldTransform(pose);
        } else {
            r.setInterpolationWorldTransform(pose);
            if (!b.rigidbody->sleeping_) r.activate(true);
        }
        b.moving = false;
        b.teleport = false;
        if (b.inWorld) world.updateSingleAabb(&r);
    }

    // Brings one collider up to date, cheapest exit last to fail: body lookup, layer or trigger
    // change, full placement, then the transform version, and only after that the shape itself. A
    // collider moving with its body still gets here with a new world shape, because the queries
    // read cached.
    void SyncCollider(ColliderProxy& p) {
        Collider& c = *p.collider;
        if (p.attachDirty) {
            p.attachDirty = false;
            p.parent = c.transform()->parent();
            p.root = c.transform()->root();
            BodyProxy* now = FindBody(c);
            if (now != p.body) {
                Unplace(p);
                DetachFromBody(p);
                p.body = now;
                if (now) now->attached.push_back(&p);
            }
        }
        const int layer = std::clamp(c.gameObject()->layer(), 0, 31);
        // The layer feeds the pair filter and the trigger flag decides between compound child and
        // own object, so either change needs a full placement. Unplace sets placementDirty, which
        // the next check picks up.
        if (layer != p.layer || c.isTrigger() != p.trigger) {
            Unplace(p);
            if (p.body) p.body->structureDirty = true;
        }
        if (p.placementDirty) {
            Unplace(p);
            Place(p);
            return;
        }
        const std::uint64_t v = c.transform()->changeVersion();
        if (v == p.version && !p.shapeStale) return;
        p.version = v;
        if (c.transform()->parent() != p.parent || c.transform()->root() != p.root) {
            // The collider hangs elsewhere now, so its body may be another one. The flag makes the
            // nested call look it up and record the new parent and root, so it does not come back
            // here; the reset version keeps it from leaving early.
            p.attachDirty = true;
            p.version = ~0ull;
            SyncCollider(p);
            return;
        }
        const ColliderShape s = c.worldShape();
        if (!p.shapeStale && SameShape(s, p.cached)) return;
        if (p.type == ColliderShape::Type::Capsule && CapsuleAxisOf(c) != p.capsuleAxis) {
            // The old shape must be out of the compound or object before it is freed, since Bullet
            // holds only a raw pointer to it.
            Unplace(p);
            p.shape.reset();
            Place(p);
            return;
        }
        // Moving a shape is cheap, but a new size makes stored contact points wrong. Below, the
        // pairs of a resized solid collider are therefore cleaned, which drops their contacts;
        // triggers are left to ClearTriggerManifolds.
        const bool sizeChanged = p.shapeStale || std::fabs(s.radius - p.cached.radius) > 1e-7f ||
                                 (s.halfExtents - p.cached.halfExtents).sqrMagnitude() > 1e-12f ||
                                 std::fabs((s.pointB - s.pointA).sqrMagnitude() -
                                           (p.cached.pointB - p.cached.pointA).sqrMagnitude()) > 1e-10f;
        p.cached = s;
        p.shapeStale = false;
        if (sizeChanged) SetShapeSize(*p.shape, s);
        if (p.childIndex >= 0 && p.body) {
            BodyProxy& b = *p.body;
            b.compound->updateChildTransform(p.childIndex, LocalToBody(b, s), true);
            if (sizeChanged) {
                b.compound->recalculateLocalAabb();
                if (b.inWorld)
                    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.rigid->getBroadphaseHandle(),
                                                                              &dispatcher);
            }
            if (b.inWorld) world.updateSingleAabb(b.rigid.get());
        } else if (p.object && p.objectInWorld) {
            p.object->setWorldTransform(ShapePose(s));
            if (sizeChanged && !p.trigger) {
                broadphase.getOverlappingPairCache()->cleanProxyFromPairs(p.object->getBroadphaseHandle(), &dispatcher);
            }
            // Static objects rest, and Bullet does not refresh the bounds of resting objects by
            // itself, so a moved one would keep its old place in the broadphase.
            world.updateSingleAabb(p.object.get());
        }
    }

    // -- step -------------------------------------------------------------------------------------------

    void Step(float dt) {
        Sync();
        ApplyPendingMotion(dt);
        ClearTriggerManifolds();
        // Zero substeps make Bullet advance once by exactly dt, with no splitting and no
        // interpolated poses.
        world.stepSimulation(dt, 0);
        BreakJoints();
        WriteBack();
        CollectPairs();
        Dispatch();
    }

    // Adds the pushes gathered since the last step to the velocities of dynamic bodies. A force of
    // 10 on a mass of 2 gives an acceleration of 5, and over 0.02 a velocity change of 0.1. Bullet
    // adds gravity later, inside the step, so this step's drag does not act on it.
    void ApplyPendingMotion(float dt) {
        for (auto& bp : bodies) {
            BodyProxy& b = *bp;
            if (b.kinematic || !b.inWorld) continue;
            btRigidBody& r = *b.rigid;
            const bool pushed =
                !b.deltaV.isZero() || !b.accel.isZero() || !b.deltaW.isZero() || !b.angularAccel.isZero();
            if (pushed) {
                r.activate(true);
                b.rigidbody->sleeping_ = false;
            }
            if (!r.isActive()) continue;
            btVector3 v = r.getLinearVelocity() + (b.accel * dt + b.deltaV) * r.getLinearFactor();
            btVector3 w = r.getAngularVelocity() + (b.angularAccel * dt + b.deltaW) * r.getAngularFactor();
            // The factor is held at zero or more so that strong drag stops a body instead of
            // reversing it: drag 0.5 at 0.02 gives 0.99, and drag 60 would give -0.2. The spin is
            // then cut to kMaxAngularVelocity with its axis kept, so 14 becomes 7.
            v *= std::max(0.0f, 1.0f - b.rigidbody->drag() * dt);
            w *= std::max(0.0f, 1.0f - b.rigidbody->angularDrag() * dt);
            if (w.length2() > kMaxAngularVelocity * kMaxAngularVelocity) w *= kMaxAngularVelocity / w.length();
            r.setLinearVelocity(v);
            r.setAngularVelocity(w);
            b.accel.setZero();
            b.deltaV.setZero();
            b.angularAccel.setZero();
            b.deltaW.setZero();
        }
    }

    // Trigger points are not solved, so they are found afresh every step (a shrunk or moved
    // trigger never keeps a stale point).
    void ClearTriggerManifolds() {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* b = m->getBody1();
            // A pair where nothing is awake is not tested again; its points still hold.
            if (!a->isActive() && !b->isActive()) continue;
            if (!a->hasContactResponse() || !b->hasContactResponse()) m->clearManifold();
        }
    }

    // A joint pulled past its break force is destroyed.
    void BreakJoints() {
        // Bullet disables a constraint whose impulse reached the threshold. The joints are
        // gathered first and destroyed after the loop, because destroying one may lead to
        // RemoveJoint, which erases from the list being walked. broken_ keeps the constraint from
        // being built again in the meantime.
        std::vector<CharacterJoint*> broken;
        for (auto& j : joints) {
            if (j->constraint && j->inWorld && !j->constraint->isEnabled()) {
                j->joint->broken_ = true;
                DropConstraint(*j);
                broken.push_back(j->joint);
            }
        }
        for (CharacterJoint* joint : broken) Object::Destroy(joint);
    }

    static int Depth(const Transform* t) {
        int d = 0;
        for (; t; t = t->parent()) ++d;
        return d;
    }

    // Copies the simulated poses to the transforms of awake dynamic bodies. Sleeping ones did not
    // move and are left alone.
    void WriteBack() {
        scratchBodies.clear();
        for (auto& bp : bodies) {
            if (!bp->kinematic && bp->inWorld && bp->rigid->isActive()) {
                scratchBodies.push_back({Depth(bp->rigidbody->transform()), bp.get()});
            }
        }
        // Parents before children, so that writing a parent does not move a child already written.
        std::sort(scratchBodies.begin(), scratchBodies.end(), [](const auto& x, const auto& y) {
            // The join order breaks ties, so bodies at the same depth are written in the same
            // order on each run.
            return x.first != y.first ? x.first < y.first : x.second->order < y.second->order;
        });
        for (const auto& [depth, b] : scratchBodies) {
            Transform* t = b->rigidbody->transform();
            const btTransform& pose = b->rigid->getWorldTransform();
            t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        }
        // Taken after all writes: a parent written later would have moved its child.
        for (const auto& [depth, b] : scratchBodies) b->version = b->rigidbody->transform()->changeVersion();
    }

    // Finds the collider behind one side of a contact. Bullet gives the child index for a
    // compound; an index outside the compound falls back to the first child. Returns null for a
    // body without solid colliders.
    ColliderProxy* ColliderOf(const btCollisionObject* o, int index) const {
        if (o->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(o->getUserPointer());
        const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
        const int n = b->compound->getNumChildShapes();
        if (n == 0 || b->children.empty()) return nullptr;
        if (index < 0 || index >= n) index = 0;
        return static_cast<ColliderProxy*>(b->compound->getChildShape(index)->getUserPointer());
    }

    // Turns Bullet's contact manifolds into one sorted list of touching collider pairs. A
    // manifold's first point names the two colliders, and the pair counts when its nearest point
    // is within the tolerance for its kind. For solid pairs, the points within that tolerance are
    // copied, so the messages do not depend on Bullet's data, which callbacks may change.
    void CollectPairs() {
        current.clear();
        contacts.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int points = m->getNumContacts();
            if (points == 0) continue;
            const btManifoldPoint& first = m->getContactPoint(0);
            ColliderProxy* c0 = ColliderOf(m->getBody0(), first.m_index0);
            ColliderProxy* c1 = ColliderOf(m->getBody1(), first.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->alive || !c1->alive) continue;
            if (!LayersCollide(c0->layer, c1->layer)) continue;
            const bool trigger = c0->trigger || c1->trigger;
            const float touch = trigger ? kTriggerTouch : kContactOffset;
            float nearest = BT_LARGE_FLOAT;
            for (int k = 0; k < points; ++k) nearest = std::min(nearest, m->getContactPoint(k).getDistance());
            if (nearest > touch) continue;
            // The collider that joined first becomes side a. Ids 7 and 3 give a = 3 and b = 7 with
            // the key 3 << 32 | 7, the same as for 3 and 7.
            const bool swap = c0->id > c1->id;
            PairRecord r;
            r.a = swap ? c1 : c0;
            r.b = swap ? c0 : c1;
            r.key = (static_cast<std::uint64_t>(r.a->id) << 32) | r.b->id;
            r.trigger = trigger;
            if (!trigger) {
                r.contactBegin = static_cast<std::uint32_t>(contacts.size());
                for (int k = 0; k < points; ++k) {
                    const btManifoldPoint& pt = m->getContactPoint(k);
                    if (pt.getDistance() > touch) continue;
                    ContactPoint cp;
                    cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                    // Bullet's normal points from body 1 toward body 0; stored as seen by side a.
                    const Vector3 n01 = FromBt(pt.m_normalWorldOnB);
                    // Swapping the sides means that the normal has to turn round as well, so that
                    // it points toward side a.
                    cp.normal = swap ? n01 * -1.0f : n01;
                    cp.separation = pt.getDistance();
                    contacts.push_back(cp);
                }
                r.contactCount = static_cast<std::uint32_t>(contacts.size()) - r.contactBegin;
            }
            current.push_back(r);
        }
        std::sort(current.begin(), current.end(), PairLess);
        // One record per collider pair (a pair may span several manifolds).
        current.erase(std::unique(current.begin(), current.end(),
                                  [](const PairRecord& x, const PairRecord& y) {
                                      return x.key == y.key && x.trigger == y.trigger;
                                  }),
                      current.end());
    }

    // -- messages ---------------------------------------------------------------------------------------

    Vector3 VelocityOf(const ColliderProxy& p) const {
        // A kinematic body reports the velocity kept on the Rigidbody, a dynamic one the velocity
        // that Bullet has after the step. A collider without a body counts as standing still.
        if (!p.body || !p.body->rigidbody) return Vector3::zero;
        return p.body->kinematic ? p.body->rigidbody->velocity_ : FromBt(p.body->rigid->getLinearVelocity());
    }

    // Tells one side of a pair about the other. The message goes to the collider's own object and,
    // when the body sits on a different object, to that one too. The Collision passed along is
    // reused for the next delivery, so its contents hold only during the callback. An exit carries
    // no contact points.
    void DeliverSide(ColliderProxy& self, ColliderProxy& other, Phase phase, bool trigger, const PairRecord& r,
                     bool selfIsA) {
        Collider* selfCollider = self.collider;
        Collider* otherCollider = other.collider;
        if (!selfCollider || !otherCollider) return;
        GameObject* targets[2] = {selfCollider->gameObject(), nullptr};
        if (self.body && self.body->rigidbody && self.body->rigidbody->gameObject() != targets[0]) {
            targets[1] = self.body->rigidbody->gameObject();
        }
        Collision& collision = scratchCollision;
        collision.contacts_.clear();
        if (!trigger) {
            collision.collider_ = otherCollider;
            collision.rigidbody_ = other.body ? other.body->rigidbody : nullptr;
            collision.relativeVelocity_ = VelocityOf(other) - VelocityOf(self);
            if (phase != Phase::Exit) {
                for (std::uint32_t k = 0; k < r.contactCount; ++k) {
                    ContactPoint cp = contacts[r.contactBegin + k];
                    // Stored normals are as seen from side a, so side b gets them reversed.
                    if (!selfIsA) cp.normal = cp.normal * -1.0f;
                    cp.thisCollider = selfCollider;
                    cp.otherCollider = otherCollider;
                    collision.contacts_.push_back(cp);
                }
            }
        }
        for (GameObject* go : targets) {
            if (!go || !go->IsAlive() || !go->activeInHierarchy()) continue;
            scratchTargets.clear();
            // Callbacks may add or destroy components, so the list is copied as handles first.
            // Each handle is resolved just before its call, and a component destroyed in the
            // meantime is skipped.
            for (Component* c : go->components()) scratchTargets.push_back(c->handle());
            for (const ObjectHandle& h : scratchTargets) {
                auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
                if (!c || !go->activeInHierarchy()) continue;
                Call(*c, phase, trigger, otherCollider, collision);
            }
        }
    }

    // An exception from a callback is reported under the component's type and method name and goes
    // no further, so the remaining components and pairs still get their messages.
    static void Call(Component& c, Phase phase, bool trigger, Collider* other, const Collision& collision) {
        try {
            if (trigger) {
                switch (phase) {
                    case Phase::Enter: c.OnTriggerEnter(other); break;
                    case Phase::Stay: c.OnTriggerStay(other); break;
                    case Phase::Exit: c.OnTriggerExit(other); break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter: c.OnCollisionEnter(collision); break;
                    case Phase::Stay: c.OnCollisionStay(collision); break;
                    case Phase::Exit: c.OnCollisionExit(collision); break;
                }
            }
        } catch (...) {
            static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                              {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
            const std::string where = std::string(c.TypeName()) + "." + names[trigger ? 1 : 0][static_cast<int>(phase)];
            detail::ReportCallbackException(where.c_str(), std::current_exception());
        }
    }

    void DeliverPair(const PairRecord& r, Phase phase) {
        if (!r.a->alive || !r.b->alive) return;
        DeliverSide(*r.a, *r.b, phase, r.trigger, r, true);
        // The first side's callbacks may have removed either collider, in which case the second
        // side gets no message.
        if (!r.a->alive || !r.b->alive) return;
        DeliverSide(*r.b, *r.a, phase, r.trigger, r, false);
    }

    bool inDispatch = false;

    // A pair found in both lists gets a stay, one found only in current an enter, and one found
    // only in previous an exit, sent after the other two kinds. The binary searches need both
    // lists sorted; CollectPairs sorts current, and neither the swap nor the removal below changes
    // the order.
    void Dispatch() {
        inDispatch = true;
        for (const PairRecord& r : current) {
            const bool existed = std::binary_search(previous.begin(), previous.end(), r, PairLess);
            DeliverPair(r, existed ? Phase::Stay : Phase::Enter);
        }
        for (const PairRecord& r : previous) {
            if (std::binary_search(current.begin(), current.end(), r, PairLess)) continue;
            DeliverPair(r, Phase::Exit);
        }
        inDispatch = false;
        previous.swap(current);
        // Pairs of colliders that left the world end silently.
        previous.erase(std::remove_if(previous.begin(), previous.end(),
                                      [](const PairRecord& r) { return !r.a->alive || !r.b->alive; }),
                       previous.end());
        // The next CollectPairs empties contacts, so the ranges kept in these records would point
        // at other pairs' data when an exit is sent.
        for (PairRecord& r : previous) r.contactCount = 0;
        // Nothing in previous names a dead proxy any more, so they can be freed. current still
        // holds the old records after the swap and may point to freed proxies; CollectPairs clears
        // it before it is read again.
        graveyard.clear();
    }

    // -- queries ----------------------------------------------------------------------------------------

    bool WantsCollider(const ColliderProxy& p, LayerMask mask, bool hitTriggers) const {
        if (!p.alive || !p.collider) return false;
        if (p.trigger && !hitTriggers) return false;
        return mask.Contains(p.collider->gameObject()->layer());
    }

    bool HitTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
    }

    // A collider's own object stands for one collider, a body's object for each solid child. A
    // collider is placed in one way or the other, so a query does not meet it twice.
    template <class F>
    static void ForEachColliderOf(const btCollisionObject* o, F&& f) {
        if (o->getUserIndex() == kColliderObject) {
            f(*static_cast<ColliderProxy*>(o->getUserPointer()));
        } else {
            const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
            for (ColliderProxy* c : b->children) f(*c);
        }
    }

    // Casts a ray, or a sphere when radius is above zero. The broadphase only picks objects whose
    // bounds may be hit; Cast on the cached shape decides. nearest is written only on a hit, and
    // at equal distance the collider that joined first wins. Hits are appended to all, which is
    // then sorted as a whole by distance.
    bool Raycast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction q, RaycastHit* nearest, std::vector<RaycastHit>* all) {
        SyncForQuery();
        const Vector3 dir = direction.normalized();
        // Rejects a direction too short to normalize. The negated comparison also catches a
        // negative or NaN distance.
        if (dir.sqrMagnitude() < 0.5f || !(maxDistance >= 0.0f)) return false;
        // An infinite distance times a zero direction component would give NaN, so the broadphase
        // ray gets a finite end. Cast still receives the caller's own distance.
        const float reach = std::min(maxDistance, kQueryReach);
        const bool hitTriggers = HitTriggers(q);

        std::vector<const btCollisionObject*>& candidates = scratchCandidates;
        candidates.clear();
        CollectProxies<btBroadphaseRayCallback> cb;
        cb.out = &candidates;
        const btVector3 from = ToBt(origin);
        const btVector3 to = ToBt(origin + dir * reach);
        const btVector3 d = ToBt(dir);
        for (int i = 0; i < 3; ++i) {
            // The broadphase divides by the direction on each axis, so an axis without movement
            // gets a huge value in place of a division by zero.
            cb.m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
            cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
        }
        cb.m_lambda_max = reach;
        const btVector3 grow(radius, radius, radius);
        // The bounds are widened by the radius, or a sphere that only brushes an object would miss
        // it here.
        broadphase.rayTest(from, to, cb, -grow, grow);

        bool any = false;
        RaycastHit best;
        best.distance = BT_LARGE_FLOAT;
        std::uint32_t bestId = 0;
        for (const btCollisionObject* o : candidates) {
            ForEachColliderOf(o, [&](ColliderProxy& p) {
                if (!WantsCollider(p, mask, hitTriggers)) return;
                RaycastHit hit;
                if (!p.cached.Cast(origin, dir, radius, maxDistance, hit.distance, hit.point, hit.normal)) return;
                hit.collider = p.collider;
                if (all) all->push_back(hit);
                if (!any || hit.distance < best.distance || (hit.distance == best.distance && p.id < bestId)) {
                    best = hit;
                    bestId = p.id;
                }
                any = true;
            });
        }
        if (nearest && any) *nearest = best;
        if (all) {
            std::stable_sort(all->begin(), all->end(),
                             [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
        }
        return any;
    }

    // Appends the colliders within the radius, in join order, without clearing out first. The box
    // test finds candidates, and the distance to each cached shape decides. A radius of zero is
    // valid; negative or NaN values find nothing.
    void OverlapSphere(const Vector3& position, float radius, LayerMask mask, QueryTriggerInteraction q,
                       std::vector<Collider*>& out) {
        SyncForQuery();
        if (!(radius >= 0.0f)) return;
        const bool hitTriggers = HitTriggers(q);
        std::vector<const btCollisionObject*>& candidates = scratchCandidates;
        candidates.clear();
        CollectProxies<btBroadphaseAabbCallback> cb;
        cb.out = &candidates;
        const btVector3 r(radius, radius, radius);
        broadphase.aabbTest(ToBt(position) - r, ToBt(position) + r, cb);
        auto& found = scratchFound;
        found.clear();
        for (const btCollisionObject* o : candidates) {
            ForEachColliderOf(o, [&](ColliderProxy& p) {
                if (!WantsCollider(p, mask, hitTriggers)) return;
                // Touching counts, so a collider exactly at the radius is included.
                if (p.cached.Distance(position) <= radius + 1e-5f) found.emplace_back(p.id, p.collider);
            });
        }
        // Sorts by id, so the result does not depend on how the broadphase tree is laid out. Ids
        // are unique, so the pointers are not compared.
        std::sort(found.begin(), found.end());
        for (auto& [id, c] : found) out.push_back(c);
    }

    // -- teardown ---------------------------------------------------------------------------------------

    void Clear() {
        // Empties the world and sets each component's proxy_ to null, so components that outlive
        // it count as not joined. Joints go before bodies, and the shapes are freed only after the
        // bodies whose compounds point to them have left Bullet's world.
        dirty = true;
        for (auto& j : joints) {
            if (j->joint) j->joint->proxy_ = nullptr;
            DropConstraint(*j);
        }
        joints.clear();
        for (auto& c : colliders) {
            // Slots of removed colliders stay null until CompactColliders runs.
            if (!c) continue;
            if (c->collider) c->collider->proxy_ = nullptr;
            c->collider = nullptr;
            c->alive = false;
            if (c->object && c->objectInWorld) world.removeCollisionObject(c->object.get());
            c->objectInWorld = false;
        }
        for (auto& b : bodies) {
            if (b->rigidbody) b->rigidbody->proxy_ = nullptr;
            if (b->inWorld) world.removeRigidBody(b->rigid.get());
            b->inWorld = false;
        }
        colliders.clear();
        graveyard.clear();
        bodies.clear();
        previous.clear();
        current.clear();
        contacts.clear();
        collidersNeedCompaction = false;
    }
};

// ---------------------------------------------------------------------------------------------

namespace {

// Asking for the gravity loads the settings, and loading them sets the layer names. The value
// itself is not needed.
void ProvideLayerNames() { static_cast<void>(PhysicsWorld::Get().gravity()); }

// Creates the world during static initialization, so it is registered with the engine and the name
// provider is in place before game code asks for either.
[[maybe_unused]] const bool installed = [] {
    PhysicsWorld::Get();
    return true;
}();

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    Engine::Get().RegisterSystem(this);
    LayerMask::SetNameProvider(&ProvideLayerNames);
}

PhysicsWorld::~PhysicsWorld() {
    LayerMask::SetNameProvider(nullptr);
    Engine::Get().UnregisterSystem(this);
}

// Without a positive step time nothing runs, and pushes gathered so far stay pending.
void PhysicsWorld::OnFixedStep() {
    const float dt = Time::fixedDeltaTime();
    if (dt <= 0.0f) return;
    impl_->Step(dt);
}

// Empties the world for a fresh start. Settings and layer names are read again on next use, and
// ids can start over at 1 because no pair record is left to clash with them.
void PhysicsWorld::OnReset() {
    impl_->Clear();
    impl_->settingsLoaded = false;
    impl_->refreshAll = false;
    impl_->nextId = 1;
    LayerMask::ResetNames();
}

void PhysicsWorld::AddCollider(Collider& collider) { impl_->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider& collider) { impl_->RemoveCollider(collider); }

// Only marks the collider; the next Sync does the work. A changed trigger flag needs a new
// placement, as it moves the shape between the body's compound and an object of its own.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (auto* p = collider.proxy_) {
        impl_->dirty = true;
        p->shapeStale = true;
        if (collider.isTrigger() != p->trigger) p->placementDirty = true;
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) { impl_->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody& body) { impl_->RemoveBody(body); }

// Until the next Sync applies the change, Simulated is false for this body and the getters answer
// from the Rigidbody.
void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (auto* b = body.proxy_) {
        b->stateDirty = true;
        impl_->dirty = true;
    }
}

void PhysicsWorld::AddJoint(CharacterJoint& joint) { impl_->AddJoint(joint); }
void PhysicsWorld::RemoveJoint(CharacterJoint& joint) { impl_->RemoveJoint(joint); }

// Also false while the joint waits for a body or links two kinematic bodies, because its
// constraint is out of the world then.
bool PhysicsWorld::JointConnected(const CharacterJoint& joint) const {
    const JointProxy* p = joint.proxy_;
    return p && p->constraint && p->inWorld && p->constraint->isEnabled();
}

namespace {
// True when Bullet holds the body's real velocity and sleep state. While stateDirty is set, Bullet
// still has the old state, so callers use the values on the Rigidbody.
bool Simulated(const BodyProxy* b) { return b && !b->kinematic && !b->stateDirty; }
}  // namespace

Vector3 PhysicsWorld::Velocity(const Rigidbody& body) const {
    const BodyProxy* b = body.proxy_;
    return Simulated(b) ? FromBt(b->rigid->getLinearVelocity()) : body.velocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& body, const Vector3& velocity) {
    BodyProxy* b = body.proxy_;
    // For a body that is not simulated nothing is written to Bullet; ApplyBodyState loads the
    // Rigidbody's stored velocity once the body turns dynamic.
    if (!Simulated(b)) return;
    b->rigid->setLinearVelocity(ToBt(velocity));
    b->rigid->activate(true);
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& body) const {
    const BodyProxy* b = body.proxy_;
    return Simulated(b) ? FromBt(b->rigid->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, const Vector3& velocity) {
    BodyProxy* b = body.proxy_;
    if (!Simulated(b)) return;
    b->rigid->setAngularVelocity(ToBt(velocity));
    b->rigid->activate(true);
}

// Only gathers the push; ApplyPendingMotion applies it at the next step, so several calls add up.
// The first two modes act over the step time, the other two at once. With mass 2, an impulse of 10
// changes the velocity by 5, while VelocityChange with 10 changes it by 10.
void PhysicsWorld::AddForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
    BodyProxy* b = body.proxy_;
    if (!b) return;
    const float inverseMass = 1.0f / body.mass();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: b->accel += f * inverseMass; break;
        case ForceMode::Acceleration: b->accel += f; break;
        case ForceMode::Impulse: b->deltaV += f * inverseMass; break;
        case ForceMode::VelocityChange: b->deltaV += f; break;
    }
}

// Works like AddForce, with the inverse inertia in world space in place of the inverse mass.
// Acceleration and VelocityChange ignore inertia.
void PhysicsWorld::AddTorque(Rigidbody& body, const Vector3& torque, ForceMode mode) {
    BodyProxy* b = body.proxy_;
    if (!b) return;
    const btVector3 t = ToBt(torque);
    // Inertia is only known once the body is in the world; until then a unit inertia per mass.
    const btMatrix3x3 inverseInertia = Simulated(b) && b->inWorld ? b->rigid->getInvInertiaTensorWorld()
                                                                  : btMatrix3x3::getIdentity() * (1.0f / body.mass());
    switch (mode) {
        case ForceMode::Force: b->angularAccel += inverseInertia * t; break;
        case ForceMode::Acceleration: b->angularAccel += t; break;
        case ForceMode::Impulse: b->deltaW += inverseInertia * t; break;
        case ForceMode::VelocityChange: b->deltaW += t; break;
    }
}

// The transform moves at once, and moving tells SyncBodyPose to leave the old interpolation pose
// so that a kinematic body gets the velocity of the move. A query that syncs before the step does
// not lose it, since that old pose stays until Bullet steps.
void PhysicsWorld::MoveTo(Rigidbody& body, const Vector3& position, const Quaternion& rotation) {
    body.transform()->SetPositionAndRotation(position, rotation);
    if (BodyProxy* b = body.proxy_) b->moving = true;
}

// Makes the next pose sync start from rest even when the transform version did not change. If
// MoveTo was called as well, moving takes precedence and the velocity of the move is kept.
void PhysicsWorld::Teleport(Rigidbody& body) {
    if (BodyProxy* b = body.proxy_) {
        b->teleport = true;
        impl_->dirty = true;
    }
}

// Forces the state, since Bullet would otherwise decide on it by itself. Velocities are cleared so
// that the body does not carry on with old motion when it wakes; on waking, the timer restarts so
// that it does not doze off again at once.
void PhysicsWorld::SetSleeping(Rigidbody& body, bool sleeping) {
    BodyProxy* b = body.proxy_;
    if (!Simulated(b)) return;
    if (sleeping) {
        b->rigid->setLinearVelocity(btVector3(0, 0, 0));
        b->rigid->setAngularVelocity(btVector3(0, 0, 0));
        b->rigid->forceActivationState(ISLAND_SLEEPING);
    } else {
        b->rigid->forceActivationState(ACTIVE_TAG);
        b->rigid->setDeactivationTime(0.0f);
    }
}

// A kinematic body, or one whose state is still to be applied, answers with the flag on the
// Rigidbody.
bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    const BodyProxy* b = body.proxy_;
    if (!Simulated(b)) return body.sleeping_;
    return !b->rigid->isActive();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
    return impl_->Raycast(origin, direction, castRadius, maxDistance, mask, triggers, nearest, all);
}

void PhysicsWorld::OverlapSphere(const Vector3& position, float radius, LayerMask mask,
                                 QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    impl_->OverlapSphere(position, radius, mask, triggers, out);
}

void PhysicsWorld::SyncTransforms() { impl_->SyncForQuery(); }

Vector3 PhysicsWorld::gravity() {
    impl_->EnsureSettings();
    return impl_->settings.gravity;
}

// Loads the settings first, or a later first load would overwrite the new value. Dynamic bodies
// get it at once.
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    impl_->EnsureSettings();
    impl_->settings.gravity = gravity;
    impl_->ApplyGravityToAll();
}

bool PhysicsWorld::queriesHitTriggers() {
    impl_->EnsureSettings();
    return impl_->settings.queriesHitTriggers;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->EnsureSettings();
    impl_->settings.queriesHitTriggers = hit;
}

bool PhysicsWorld::LayersCollide(int a, int b) {
    impl_->EnsureSettings();
    return impl_->LayersCollide(a, b);
}

// Keeps the matrix symmetric: for layers 3 and 5 it changes bit 5 of row 3 and bit 3 of row 5.
// Bullet does not filter existing pairs again and bodies hold merged masks, so refreshAll has the
// next Sync re-add everything. Layers outside 0 to 31 are ignored.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    impl_->EnsureSettings();
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = impl_->settings.masks;
    if (collide) {
        m[static_cast<std::size_t>(a)] |= 1u << b;
        m[static_cast<std::size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<std::size_t>(a)] &= ~(1u << b);
        m[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
    impl_->refreshAll = true;
    impl_->dirty = true;
}

std::size_t PhysicsWorld::colliderCount() const {
    std::size_t n = 0;
    // Removed colliders leave null slots until the next Sync, so the vector's size would count too
    // many.
    for (const auto& c : impl_->colliders) n += (c && c->alive);
    return n;
}

// Counts joined bodies, including those kept out of Bullet's world because they have nothing to
// simulate.
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

}  // namespace engine

/*
 * Keeps one rig as the shared instance and steers its virtual cameras through priorities and an
 * internal target object. Awake links the cameras by type, enables the first one and creates the
 * internal target; SetMainTarget then points the cameras at it and switches the brain on. From
 * there LateUpdate places the internal target each frame at the main target plus two smoothed
 * offsets, one ahead and one toward the enemy. Much of the state is static, so Reset has to clear
 * it between runs.
 */
#include "game/Game/Scripts/Camera/CameraController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

namespace Vornay {

ENGINE_COMPONENT(CameraController);

// The value itself carries nothing: its initialiser registers Reset with the engine's reset event
// at program start.
const bool CameraController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { CameraController::Reset(); });
    return true;
}();

namespace {
engine::Vector3 MoveToward(const engine::Vector3& from, const engine::Vector3& to, float t) {
    return from + (to - from) * t;
}
}  // namespace

void CameraController::Awake() {
    cameraController = this;
    mainCamera = GetComponent<engine::Camera>();
    virtualCamerasLink.clear();
    for (std::size_t i = 0; i < virtualCameras.size(); ++i) {
        virtualCameras[i].Init();
        // An index is stored, and when two cameras share a type the later one wins.
        virtualCamerasLink[virtualCameras[i].cameraType] = i;
    }
    if (engine::CameraBrain* brain = cameraBrain.Get()) brain->SetEnabled(false);
    // A pointer left from an earlier rig could match the type and make EnableCamera return before
    // setting priorities.
    activeVirtualCamera = nullptr;
    EnableCamera(firstCamera);
    engine::GameObject* target = engine::GameObject::Create(INTERNAL_TARGET_NAME);
    internalTarget = target->transform();
    // Until SetMainTarget is called the target is the internal one, which makes LateUpdate do
    // nothing.
    mainTarget = target->transform();
}

void CameraController::OnDestroy() {
    // A shake step completing later would reach a case that is gone.
    for (VirtualCameraCase& camera : virtualCameras) camera.StopShake();
    // A newer rig may have taken over in its Awake; its shared state must survive this one's end.
    if (cameraController.Get() == this) Reset();
}

const engine::Vector3& CameraController::Forward() {
    static const engine::Vector3 none;
    CameraController* controller = cameraController.Get();
    return controller ? controller->forward : none;
}

void CameraController::SetMainTarget(engine::Transform* target) {
    mainTarget = target;
    CameraController* controller = cameraController.Get();
    engine::Transform* internal = internalTarget.Get();
    if (!controller || !target || !internal) return;
    internal->SetPosition(target->position());
    engine::CameraBrain* brain = controller->cameraBrain.Get();
    if (brain) brain->SetEnabled(false);
    for (VirtualCameraCase& camera : controller->virtualCameras) {
        if (engine::VirtualCamera* v = camera.VirtualCamera()) {
            v->SetFollow(internal);
            v->SetLookAt(internal);
        }
    }
    controller->transform()->SetPosition(target->position());
    if (brain) brain->SetEnabled(true);
}

void CameraController::SetEnemyTarget(BaseEnemyBehavior* enemy) {
    targetEnemy = enemy ? enemy->transform() : nullptr;
}

void CameraController::SetEnemyTarget(engine::Transform* enemyTransform) { targetEnemy = enemyTransform; }

VirtualCameraCase* CameraController::GetCamera(CameraType type) {
    CameraController* controller = cameraController.Get();
    if (!controller) return nullptr;
    auto it = virtualCamerasLink.find(type);
    if (it == virtualCamerasLink.end()) return nullptr;
    return &controller->virtualCameras[it->second];
}

void CameraController::EnableCamera(CameraType type) {
    if (activeVirtualCamera && activeVirtualCamera->cameraType == type) return;
    CameraController* controller = cameraController.Get();
    if (!controller) return;
    for (VirtualCameraCase& camera : controller->virtualCameras) {
        if (engine::VirtualCamera* v = camera.VirtualCamera()) v->SetPriority(UNACTIVE_CAMERA_PRIORITY);
    }
    // An unlinked type gives null, which leaves the cameras all at the inactive priority.
    activeVirtualCamera = GetCamera(type);
    if (activeVirtualCamera) {
        if (engine::VirtualCamera* v = activeVirtualCamera->VirtualCamera()) v->SetPriority(ACTIVE_CAMERA_PRIORITY);
    }
}

void CameraController::LateUpdate() {
    engine::Transform* target = mainTarget.Get();
    engine::Transform* internal = internalTarget.Get();
    if (!target || !internal || target == internal) return;
    // With the shift off, the offsets keep their last values and blend on from there when it
    // returns.
    if (!cameraShiftEnabled) {
        internal->SetPosition(target->position());
        return;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 facing = target->forward();
    // At 0.02 seconds and a multiplier of 4, a step closes 0.08 of the gap; the clamp stops a long
    // frame from overshooting.
    const float t1 = engine::Mathf::Clamp01(dt * forwardLerpMultiplier);
    forward = MoveToward(forward, engine::Vector3(facing.x * forwardX, 0.0f, facing.z * forwardZ), t1);

    engine::Vector3 direction;
    if (engine::Transform* enemy = targetEnemy.Get()) {
        const engine::Vector3 delta = enemy->position() - target->position();
        // A target almost on top of the enemy has no usable direction, so this avoids normalising
        // a near-zero vector.
        if (delta.magnitude() > 0.00001f) direction = delta.normalized();
    }
    const float t2 = engine::Mathf::Clamp01(dt * enemyShiftLerpMultiplier);
    enemyDirection = MoveToward(enemyDirection,
                                engine::Vector3(direction.x * enemyShiftX, direction.y, direction.z * enemyShiftZ), t2);
    internal->SetPosition(target->position() + forward + enemyDirection);
}

void CameraController::Reset() {
    cameraController = nullptr;
    virtualCamerasLink.clear();
    mainCamera = nullptr;
    mainTarget = nullptr;
    activeVirtualCamera = nullptr;
    internalTarget = nullptr;
    cameraShiftEnabled = true;
    enemyDirection = engine::Vector3::zero;
    targetEnemy = nullptr;
}

}  // namespace Vornay

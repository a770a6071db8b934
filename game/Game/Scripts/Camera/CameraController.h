#pragma once
// The camera rig: prioritised virtual cameras (menu and play) that follow one internal target,
// which the rig moves after every frame onto the player, leaning ahead and toward the enemy aimed
// at.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "game/Game/Scripts/Camera/VirtualCameraCase.h"

namespace Vornay {

class BaseEnemyBehavior;

class CameraController : public engine::Behaviour {
public:
    static constexpr int ACTIVE_CAMERA_PRIORITY = 100;
    static constexpr int UNACTIVE_CAMERA_PRIORITY = 0;
    static constexpr const char* INTERNAL_TARGET_NAME = "[Internal Camera Target]";

    engine::Ref<engine::CameraBrain> cameraBrain;
    CameraType firstCamera = CameraType::Menu;
    std::vector<VirtualCameraCase> virtualCameras;
    float forwardX = 4.0f;                 // look-ahead along x per unit of facing
    float forwardZ = 1.0f;                 // look-ahead along z per unit of facing
    float forwardLerpMultiplier = 4.0f;    // speed of the look-ahead
    float enemyShiftX = 4.0f;              // shift toward the enemy along x
    float enemyShiftZ = 1.0f;              // shift toward the enemy along z
    float enemyShiftLerpMultiplier = 4.0f; // speed of the enemy shift

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] static engine::Camera* MainCamera() { return mainCamera.Get(); }
    [[nodiscard]] static engine::Transform* MainTarget() { return mainTarget.Get(); }
    [[nodiscard]] static VirtualCameraCase* ActiveVirtualCamera() { return activeVirtualCamera; }
    [[nodiscard]] static engine::Transform* InternalTarget() { return internalTarget.Get(); }
    [[nodiscard]] static CameraController* Instance() { return cameraController.Get(); }
    [[nodiscard]] static const engine::Vector3& Forward();
    [[nodiscard]] static const engine::Vector3& EnemyDirection() { return enemyDirection; }

    static void SetMainTarget(engine::Transform* target);
    static void SetEnemyTarget(BaseEnemyBehavior* enemy);
    // The enemy shift aims at this transform (the enemy's own, or any target in tests).
    static void SetEnemyTarget(engine::Transform* enemyTransform);
    static void SetCameraShiftState(bool state) { cameraShiftEnabled = state; }
    [[nodiscard]] static bool CameraShiftEnabled() { return cameraShiftEnabled; }
    [[nodiscard]] static VirtualCameraCase* GetCamera(CameraType type);
    static void EnableCamera(CameraType type);

    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("cameraBrain", cameraBrain);
        v("firstCamera", firstCamera);
        v("virtualCameras", virtualCameras);
        v("forwardX", forwardX);
        v("forwardZ", forwardZ);
        v("forwardLerpMultiplier", forwardLerpMultiplier);
        v("enemyShiftX", enemyShiftX);
        v("enemyShiftZ", enemyShiftZ);
        v("enemyShiftLerpMultiplier", enemyShiftLerpMultiplier);
    }

private:
    engine::Vector3 forward;

    static inline engine::Ref<CameraController> cameraController;
    static inline std::map<CameraType, std::size_t> virtualCamerasLink;
    static inline engine::Ref<engine::Camera> mainCamera;
    static inline engine::Ref<engine::Transform> mainTarget;
    static inline VirtualCameraCase* activeVirtualCamera = nullptr;
    static inline engine::Ref<engine::Transform> internalTarget;
    static inline bool cameraShiftEnabled = true;
    static inline engine::Vector3 enemyDirection;
    static inline engine::Ref<engine::Transform> targetEnemy;
    static const bool resetHookRegistered;
};

}  // namespace Vornay

/*
 * Opens a chest in exchange for a rewarded video. Approaching shows the offer and, on a gamepad,
 * focuses its button; leaving takes both back. A click asks for the video, and the answer comes
 * later through a callback that opens the chest if the reward was earned.
 */
#include "game/Game/Scripts/DropAndChests/RewardedChestBehavior.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/publisher/AdsManager.h"

namespace Vornay {

ENGINE_COMPONENT(RewardedChestBehavior);

void RewardedChestBehavior::Awake() {
    if (engine::Button* button = rvButton.Get()) {
        // The listener holds a Ref, so a click after the chest is gone finds null and does
        // nothing.
        button->onClick().AddListener([self = engine::Ref<RewardedChestBehavior>(this)] {
            if (RewardedChestBehavior* chest = self.Get()) chest->OnButtonClick();
        });
    }
    if (engine::Transform* holder = adHolder.Get()) holder->SetLocalScale(engine::Vector3::zero);
}

void RewardedChestBehavior::LateUpdate() {
    engine::Canvas* canvas = adCanvas.Get();
    engine::Camera* camera = CameraController::MainCamera();
    // Copying the camera's rotation keeps the offer parallel to the screen; LateUpdate does it
    // after the frame's ordinary updates.
    if (canvas && camera) canvas->transform()->SetRotation(camera->transform()->rotation());
}

void RewardedChestBehavior::Init(const std::vector<DropData>& drop) {
    AbstractChestBehavior::Init(drop);
    if (engine::Transform* holder = adHolder.Get()) holder->SetLocalScale(engine::Vector3::zero);
    // Marks the drop as a rewarded one, where InGameChestBehavior sets false.
    isRewarded = true;
}

void RewardedChestBehavior::SetOffer(bool open) {
    if (engine::Animator* animator = rvAnimator.Get()) animator->SetBool(IS_OPEN_HASH, open);
}

void RewardedChestBehavior::SetGamepadFocus(bool focus) {
    // Focus is given only while the gamepad is the current input, but passing false takes it away
    // on every input type.
    if (UIGamepadButton* button = gamepadButton.Get()) button->SetFocus(focus && Control::GetInputType() == InputType::Gamepad);
}

void RewardedChestBehavior::ChestApproached() {
    if (opened) return;
    SetTrigger(SHAKE_HASH);
    SetOffer(true);
    SetGamepadFocus(true);
}

void RewardedChestBehavior::ChestLeft() {
    if (opened) return;
    SetTrigger(IDLE_HASH);
    SetOffer(false);
    SetGamepadFocus(false);
}

void RewardedChestBehavior::OnButtonClick() {
    if (opened) return;
    // The player may walk off or the level may unload while the video plays, so the answer looks
    // the chest up again through the Ref.
    Ostrel::AdsManager::ShowRewardedVideoAdAfterDelay(std::nullopt, 0.0f,
                                                      [self = engine::Ref<RewardedChestBehavior>(this)](bool success) {
                                                          if (RewardedChestBehavior* chest = self.Get()) {
                                                              chest->OnRewardedVideoFinished(success);
                                                          }
                                                      });
}

void RewardedChestBehavior::OnRewardedVideoFinished(bool hasReward) {
    // The opened check is repeated because the chest's state may have changed since the click.
    // Without a reward the offer is left as it is, so the button can be tried again.
    if (!hasReward || opened) return;
    SetOffer(false);
    SetGamepadFocus(false);
    OpenAndDrop();
}

}  // namespace Vornay

#include "game/Game/Scripts/DropAndChests/WeaponCardDropBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

ENGINE_COMPONENT(WeaponCardDropBehaviour);

void WeaponCardDropBehaviour::Initialise(const DropData& drop, float availableToPick, float autoPick,
                                         bool ignoreCollector) {
    ItemDropBehaviour::Initialise(drop, availableToPick, autoPick, ignoreCollector);
    if (engine::GameObject* glow = particleObject.Get()) glow->transform()->SetLocalScale(engine::Vector3::zero);
    useAutoPickup = true;  // cards are always collected when the player leaves
    SubscribeExit();
}

void WeaponCardDropBehaviour::AutoPickCard() { AutoPick(); }

void WeaponCardDropBehaviour::OnLanded() {
    engine::Ref<WeaponCardDropBehaviour> self(this);
    delayTween = Tween::DelayedCall(availableToPickDelay, [self] {
        if (WeaponCardDropBehaviour* card = self.Get()) card->SetTrigger(true);
    });
    if (!delayTween) SetTrigger(true);
    if (autoPickDelay != -1.0f) {
        auto pick = [self] {
            if (WeaponCardDropBehaviour* card = self.Get()) card->Pick(true);
        };
        autoPickTween = Tween::DelayedCall(autoPickDelay, pick);
        if (!autoPickTween) pick();
    }
    if (engine::GameObject* glow = particleObject.Get()) {
        TransformTweenCases::DOScale(glow->transform(), 7.0f, 0.2f)->SetEasing(Ease::Type::SineOut);
    }
}

void WeaponCardDropBehaviour::OnFlightEnded() {
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->cardPickUp, 1.0f);
}

void WeaponCardDropBehaviour::SetCardData(WeaponType type) {
    // The weapon's look comes from the weapons database once it is available.
    weaponType = type;
    dropData.cardType = type;
}

}  // namespace Vornay

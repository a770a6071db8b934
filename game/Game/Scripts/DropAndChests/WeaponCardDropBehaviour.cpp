/*
 * Adapts the common drop to weapon cards. Initialise hides the glow and listens for the player's
 * exit straight away, OnLanded starts the timers and grows the glow, and SetCardData fills in the
 * picture, name and rarity colours. Flight and clean-up stay with the base class.
 */
#include "game/Game/Scripts/DropAndChests/WeaponCardDropBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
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
    // The base subscribes only in Throw; doing it here also covers a card that is never thrown. A
    // later Throw replaces this subscription instead of adding one.
    SubscribeExit();
}

void WeaponCardDropBehaviour::AutoPickCard() { AutoPick(); }

void WeaponCardDropBehaviour::OnLanded() {
    engine::Ref<WeaponCardDropBehaviour> self(this);
    delayTween = Tween::DelayedCall(availableToPickDelay, [self] {
        if (WeaponCardDropBehaviour* card = self.Get()) card->SetTrigger(true);
    });
    // As in the base, -1 means no timed pick. Pick itself ignores a card that is already picked.
    if (autoPickDelay != -1.0f) {
        auto pick = [self] {
            if (WeaponCardDropBehaviour* card = self.Get()) card->Pick(true);
        };
        autoPickTween = Tween::DelayedCall(autoPickDelay, pick);
    }
    if (engine::GameObject* glow = particleObject.Get()) {
        TransformTweenCases::DOScale(glow->transform(), 7.0f, 0.2f)->SetEasing(Ease::Type::SineOut);
    }
}

// Replaces the base's coin sound, and is reached only when the card has flown to the player.
void WeaponCardDropBehaviour::OnFlightEnded() {
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->cardPickUp, 1.0f);
}

void WeaponCardDropBehaviour::SetCardData(WeaponType type) {
    weaponType = type;
    // Initialise overwrites dropData as a whole, so this must be called after it for the type to
    // last.
    dropData.cardType = type;
    const WeaponData* weapon = WeaponsController::GetWeaponData(type);
    // An unknown weapon keeps its type but leaves the old picture and title; a missing rarity
    // below leaves only the colours unchanged.
    if (!weapon) return;
    const RarityData* rarity = WeaponsController::GetRarityData(weapon->Rarity());
    if (engine::Image* image = itemImage.Get()) image->SetSprite(weapon->Icon());
    if (engine::Text* title = titleText.Get()) title->SetText(weapon->Name());
    if (!rarity) return;
    if (engine::Image* back = backImage.Get()) back->SetColor(rarity->MainColor());
    for (const auto& ref : rarityParticles) {
        engine::ParticleSystem* particles = ref.Get();
        if (!particles) continue;
        // The rarity's colour with the particle's own alpha.
        engine::Color colour = rarity->MainColor();
        // Only the tint changes: a particle with alpha 0.3 keeps 0.3 whatever alpha the rarity
        // has.
        colour.a = particles->main().startColor.color.a;
        particles->main().startColor.color = colour;
    }
}

}  // namespace Vornay

/*
 * Declares a drop that looks like a weapon card and reuses the base's throw, pick and clean-up. It
 * replaces the steps where a card differs: set-up, landing, the sound after the flight and the
 * flight's height.
 */
#pragma once
// A dropped weapon card: shows the weapon, grows its glow when it lands, and is always picked when
// the player leaves the room.

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game/Scripts/DropAndChests/ItemDropBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"

namespace Vornay {

class WeaponCardDropBehaviour : public ItemDropBehaviour {
public:
    static constexpr float CARD_FLIGHT_HEIGHT = 0.6f;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> particleObject;
    std::vector<engine::Ref<engine::ParticleSystem>> rarityParticles;

    void Initialise(const DropData& drop, float availableToPick, float autoPick, bool ignoreCollector) override;
    // The base would turn the trigger on at once; a card's trigger is turned on only by OnLanded.
    void Drop() override {}
    void AutoPickCard();
    void SetCardData(WeaponType type);
    [[nodiscard]] WeaponType GetWeaponType() const { return weaponType; }

    // useAutoPickup isn't listed, because Initialise forces it on whatever was stored.
    template <class V>
    void Fields(V& v) {
        v("triggerRef", triggerRef);
        v("itemImage", itemImage);
        v("backImage", backImage);
        v("titleText", titleText);
        v("particleObject", particleObject);
        v("rarityParticles", rarityParticles);
    }

protected:
    void OnLanded() override;
    void OnFlightEnded() override;
    [[nodiscard]] float FlightHeight() const override { return CARD_FLIGHT_HEIGHT; }

private:
    // Holds this value until SetCardData is called.
    WeaponType weaponType = WeaponType::Minigun;
};

}  // namespace Vornay

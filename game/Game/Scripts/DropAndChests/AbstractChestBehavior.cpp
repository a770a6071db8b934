/*
 * Implements the opening sequence shared by the chests. Init loads a drop list and returns the
 * chest to idle, OpenAndDrop starts a delayed tween, and that tween calls DropResources to throw
 * the items through Drop. The dropTween handle ties the wait to the chest, so Init and OnDisable
 * can cancel it. Gameplay must still be active when the wait ends, otherwise the chest closes with
 * its list intact.
 */
#include "game/Game/Scripts/DropAndChests/AbstractChestBehavior.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/ExtraComponents/Vibration/Vibration.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Game/Scripts/DropAndChests/WeaponCardDropBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

namespace {
constexpr float COIN_ENTRY_STEP = 0.05f;     // seconds between the coin bursts of two entries
constexpr float COIN_AUTO_PICK = 0.5f;
constexpr float OTHER_AVAILABLE_TO_PICK = 1.0f;
constexpr float OTHER_AUTO_PICK = 0.6f;
}  // namespace

void AbstractChestBehavior::Init(const std::vector<DropData>& drop) {
    // A drop still pending from the chest's previous use would otherwise fire later and throw out
    // the new list.
    TweenExtensions::KillActive(dropTween);
    dropTween = nullptr;
    dropData = drop;
    opened = false;
    if (engine::GameObject* p = particle.Get()) p->SetActive(true);
    SetTrigger(IDLE_HASH);
    itemsAmountRange = DuoInt(9, 11);
}

void AbstractChestBehavior::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = animatorRef.Get()) animator->SetTrigger(trigger);
}

void AbstractChestBehavior::OpenAndDrop() {
    opened = true;
    SetTrigger(OPEN_HASH);
    // The callback holds a reference it can test instead of a raw this, because the chest may be
    // gone when the delay ends.
    engine::Ref<AbstractChestBehavior> self(this);
    dropTween = Tween::DelayedCall(DROP_DELAY, [self] {
        AbstractChestBehavior* chest = self.Get();
        if (!chest) return;
        // The handle is cleared before the drop, so a later Init or OnDisable does not try to kill
        // a tween that has already fired.
        chest->dropTween = nullptr;
        if (!LevelController::IsGameplayActive()) {
            // Gameplay ended during the wait: the chest keeps its reward and closes again.
            chest->opened = false;
            chest->SetTrigger(IDLE_HASH);
            return;
        }
        chest->DropResources();
        if (engine::GameObject* p = chest->particle.Get()) p->SetActive(false);
        Vibration::Vibrate(VibrationIntensity::Light);
    });
}

void AbstractChestBehavior::DropResources() {
    // Checked again here because this method is public and can be called without the delay in
    // OpenAndDrop.
    if (!LevelController::IsGameplayActive()) return;
    engine::Vector3 centre = transform()->position();
    centre.z -= 1.0f;
    const bool rewarded = isRewarded;
    for (std::size_t i = 0; i < dropData.size(); ++i) {
        const DropData& entry = dropData[i];
        if (entry.IsCoins()) {
            // Caps the number of coin objects at the amount, so that no coin is worth nothing, and
            // keeps at least one part. With a roll of 10, an amount of 100 gives 10 parts and an
            // amount of 4 gives 4.
            const int count = std::max(1, std::min(itemsAmountRange.Random(), entry.amount));
            const std::vector<int> parts = LevelController::SplitIntEqually(entry.amount, count);
            // The delay depends on the entry, not on the coin: parts of one entry fly together,
            // and the entry at index 2 starts after 0.1 seconds.
            const float delay = static_cast<float>(i) * COIN_ENTRY_STEP;
            for (int part : parts) {
                DropData coin = entry.Clone();
                coin.amount = part;
                // Everything is captured by value, so a delayed throw needs neither the chest nor
                // its drop list.
                auto throwCoin = [coin, centre, rewarded] {
                    const engine::Vector3 rotation(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
                    Drop::DropItem(coin, centre, rotation, DropFallingStyle::Coin, static_cast<float>(coin.amount),
                                   COIN_AUTO_PICK, rewarded);
                };
                // A zero delay calls back at once.
                Tween::DelayedCall(delay, throwCoin);
            }
            if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->chestOpen);
        } else if (entry.dropType == DropableItemType::WeaponCard) {
            for (int k = 0; k < entry.amount; ++k) {
                engine::GameObject* card = Drop::DropItem(entry, centre, engine::Vector3::zero,
                                                          DropFallingStyle::Default, OTHER_AVAILABLE_TO_PICK,
                                                          OTHER_AUTO_PICK, false);
                // DropItem returns null when nothing can serve the entry; the remaining cards are
                // still tried.
                if (!card) continue;
                if (auto* cardDrop = card->GetComponent<WeaponCardDropBehaviour>()) cardDrop->SetCardData(entry.cardType);
            }
        } else {
            for (int k = 0; k < entry.amount; ++k) {
                const engine::Vector3 rotation(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
                Drop::DropItem(entry, centre, rotation, DropFallingStyle::Default, OTHER_AVAILABLE_TO_PICK,
                               OTHER_AUTO_PICK, false);
            }
        }
    }
    // Fires once per call, even for an empty list, and may run before coins of later entries have
    // been thrown.
    onChestOpenedEvent.Invoke(this);
}

void AbstractChestBehavior::OnDisable() {
    TweenExtensions::KillActive(dropTween);
    dropTween = nullptr;
}

}  // namespace Vornay

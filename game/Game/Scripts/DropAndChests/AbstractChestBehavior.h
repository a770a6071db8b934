#pragma once
// Base of the room chests: holds the room's share of coins and throws it out when opened.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/DuoInt.h"

namespace Vornay {

class AbstractChestBehavior;
using OnChestOpenedCallback = engine::Event<AbstractChestBehavior*>;

class AbstractChestBehavior : public engine::Behaviour {
public:
    static constexpr const char* IDLE_HASH = "Idle";
    static constexpr const char* SHAKE_HASH = "Shake";
    static constexpr const char* OPEN_HASH = "Open";
    static constexpr float DROP_DELAY = 0.3f;

    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<engine::GameObject> particle;

    virtual void Init(const std::vector<DropData>& drop);
    virtual void ChestApproached() = 0;
    virtual void ChestLeft() = 0;
    // Throws the drop list out; only while gameplay is active.
    void DropResources();

    [[nodiscard]] bool IsOpened() const { return opened; }
    [[nodiscard]] bool IsRewardedChest() const { return isRewarded; }
    [[nodiscard]] const std::vector<DropData>& GetDropData() const { return dropData; }

    static OnChestOpenedCallback& OnChestOpenedEvent() { return onChestOpenedEvent; }

protected:
    void SetTrigger(const char* trigger);
    // Opens: the "Open" trigger now, the drop after the short delay. A chest whose drop comes too
    // late (gameplay already over) closes again, so it is never left opened and empty.
    void OpenAndDrop();
    void OnDisable() override;

    std::vector<DropData> dropData;
    DuoInt itemsAmountRange{9, 11};
    bool opened = false;
    bool isRewarded = false;
    std::shared_ptr<TweenCase> dropTween;

    static inline OnChestOpenedCallback onChestOpenedEvent;
};

}  // namespace Vornay

#pragma once
// The in-level chest: opens after the player stands next to it for openDuration seconds, showing
// the progress on a radial fill.

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/Game/Scripts/DropAndChests/AbstractChestBehavior.h"

namespace Vornay {

class InGameChestBehavior : public AbstractChestBehavior {
public:
    float openDuration = 3.0f;  // seconds next to the chest
    engine::Ref<engine::Transform> fillCircleHolder;
    engine::Ref<engine::Image> fillCircleImage;

    void Init(const std::vector<DropData>& drop) override;
    void ChestApproached() override;
    void ChestLeft() override;

    [[nodiscard]] float OpeningTimer() const { return timer; }

    template <class V>
    void Fields(V& v) {
        v("animatorRef", animatorRef);
        v("particle", particle);
        v("openDuration", openDuration);
        v("fillCircleHolder", fillCircleHolder);
        v("fillCircleImage", fillCircleImage);
    }

private:
    engine::Routine OpenRoutine();
    void StopOpening();
    void ScaleCircle(float scale);

    engine::Coroutine openRoutine;
    std::shared_ptr<TweenCase> circleTween;
    float timer = 0.0f;
};

}  // namespace Vornay

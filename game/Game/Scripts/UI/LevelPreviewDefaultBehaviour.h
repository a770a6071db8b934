/*
 * Declares the three-image level preview, whose state lives entirely in which images are shown.
 */
#pragma once
// A regular level's preview: a circle, greyed when locked, ringed when current.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/UI/LevelPreviewBaseBehaviour.h"

namespace Vornay {

class LevelPreviewDefaultBehaviour : public LevelPreviewBaseBehaviour {
public:
    // Shown for both current and completed levels; selectedImage tells the two apart, and
    // circleLockedImage replaces this one when locked.
    engine::Ref<engine::GameObject> circleDefaultImage;
    engine::Ref<engine::GameObject> circleLockedImage;
    engine::Ref<engine::GameObject> selectedImage;

    void Activate(bool animate) override;
    void Lock() override;
    void Complete() override;

    template <class V>
    void Fields(V& v) {
        v("circleDefaultImage", circleDefaultImage);
        v("circleLockedImage", circleLockedImage);
        v("selectedImage", selectedImage);
    }
};

}  // namespace Vornay

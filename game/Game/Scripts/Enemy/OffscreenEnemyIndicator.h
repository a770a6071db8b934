#pragma once
// An arrow at the edge of a screen container pointing toward an enemy the camera does not see.
// Its art points along +x at rotation 0 and its anchor is the container's lower-left corner.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class BaseEnemyBehavior;

class OffscreenEnemyIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<BaseEnemyBehavior> enemy;
    std::shared_ptr<TweenCase> fadeCase;
    bool IsEnabled = false;
    bool IsTransparent = true;
    engine::Vector2 screenSize;
    engine::Vector2 parentViewportMin;
    engine::Vector2 parentViewportMax;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init(BaseEnemyBehavior* enemy, engine::RectTransform* parent, engine::RectTransform* baseCanvasRect);
    void Show();
    void Hide();

    // The arrow's turn for a viewport point; false inside the screen, where the turn is kept.
    [[nodiscard]] static bool ArrowAngle(const engine::Vector2& viewport, float& angle);

    template <class V>
    void Fields(V& v) {
        v("image", image);
    }
};

}  // namespace Vornay

#pragma once
// The tutorial's navigation arrows: a pool of line arrows and the list of live ones, updated once
// per frame after all frame updates.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Game/Scripts/Tutorial/LineNavigationArrowCase.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

class NavigationArrowController {
public:
    static constexpr const char* LINE_ARROW_POOL_NAME = "Line Navigation Arrow";

    engine::Ref<engine::GameObject> lineArrowTemplate;

    void Initialise();
    static std::shared_ptr<LineNavigationArrowCase> RegisterLineArrow(engine::Transform* parent, const engine::Vector3& target);
    static void LateUpdate();
    static void Unload();

    [[nodiscard]] static int ActiveArrowsCount() { return activeArrowsCount; }
    [[nodiscard]] static const std::vector<std::shared_ptr<BaseNavigationArrowCase>>& ActiveArrows() {
        return activeArrows;
    }
    // Drops the pool with the scene.
    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("lineArrowTemplate", lineArrowTemplate);
    }

private:
    static inline std::vector<std::shared_ptr<BaseNavigationArrowCase>> activeArrows;
    static inline int activeArrowsCount = 0;
    static inline Pool* lineArrowPool = nullptr;
};

}  // namespace Vornay

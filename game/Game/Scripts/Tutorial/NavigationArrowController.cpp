/*
 * Hands out line arrows on pooled objects and updates the live ones in LateUpdate. The list, its
 * count and the pool pointer are static, so arrows can be registered without an instance, but an
 * instance must have run Initialise first. Unload ends the arrows and keeps the pool for reuse,
 * while Reset also destroys the pool.
 */
#include "game/Game/Scripts/Tutorial/NavigationArrowController.h"

#include "engine/core/Engine.h"

namespace Vornay {

namespace {
// The pool's objects belong to the scene; the pool itself goes with it.
std::unique_ptr<Pool>& PoolStorage() {
    static std::unique_ptr<Pool> pool;
    return pool;
}

const bool resetHook = [] {
    engine::Engine::onReset().Add([] { NavigationArrowController::Reset(); });
    return true;
}();
}  // namespace

void NavigationArrowController::Initialise() {
    PoolStorage() = std::make_unique<Pool>(PoolSettings(LINE_ARROW_POOL_NAME, lineArrowTemplate.Get(), 0, true));
    // A plain pointer to the pool that PoolStorage owns; it must be cleared whenever the storage
    // is reset.
    lineArrowPool = PoolStorage().get();
    for (auto& arrow : activeArrows) arrow->Unload();
    activeArrows.clear();
    activeArrowsCount = 0;
}

// Returns null before Initialise or when the pool gives no object. Otherwise the caller shares the
// arrow with the list, so the arrow may outlive its entry there.
std::shared_ptr<LineNavigationArrowCase> NavigationArrowController::RegisterLineArrow(engine::Transform* parent,
                                                                                     const engine::Vector3& target) {
    if (!lineArrowPool) return nullptr;
    engine::GameObject* arrowObject = lineArrowPool->GetPooledObject(true);
    if (!arrowObject) return nullptr;
    auto arrow = std::make_shared<LineNavigationArrowCase>(parent, arrowObject, target);
    activeArrows.push_back(arrow);
    ++activeArrowsCount;
    return arrow;
}

void NavigationArrowController::LateUpdate() {
    for (std::size_t i = 0; i < activeArrows.size(); ++i) {
        BaseNavigationArrowCase* arrow = activeArrows[i].get();
        // A reached arrow is dropped before its target is read: that target may be gone.
        if (!arrow->IsTargetReached()) {
            // A fixed arrow takes its target's current position before ArrowUpdate, so the line is
            // aimed with this frame's position.
            if (arrow->IsArrowFixed()) {
                if (engine::Transform* target = arrow->FixedTargetTransform()) {
                    arrow->UpdateTargetPosition(target->position());
                } else {
                    // The followed object is gone: the arrow keeps its last target.
                    arrow->UnfixArrow();
                }
            }
            arrow->ArrowUpdate();
        }
        // Tested again instead of in an else branch, so an arrow that becomes reached during its
        // update leaves in the same pass.
        if (arrow->IsTargetReached()) {
            activeArrows.erase(activeArrows.begin() + static_cast<std::ptrdiff_t>(i));
            // The next arrow has moved into slot i, so the index steps back to visit it. At i = 0
            // the unsigned value wraps to its maximum and the loop's ++i brings it back to 0.
            --i;
            --activeArrowsCount;
        }
    }
}

void NavigationArrowController::Unload() {
    for (auto& arrow : activeArrows) arrow->Unload();
    activeArrows.clear();
    activeArrowsCount = 0;
    if (lineArrowPool) lineArrowPool->ReturnToPoolEverything();
}

void NavigationArrowController::Reset() {
    for (auto& arrow : activeArrows) arrow->Unload();
    activeArrows.clear();
    activeArrowsCount = 0;
    // Cleared along with the storage, so RegisterLineArrow returns null until the next Initialise.
    lineArrowPool = nullptr;
    PoolStorage().reset();
}

}  // namespace Vornay

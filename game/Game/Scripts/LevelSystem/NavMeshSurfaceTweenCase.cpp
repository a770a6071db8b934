/*
 * Turns an asynchronous operation into a tween that ends when the operation does, whatever time
 * has passed.
 */
#include "game/Game/Scripts/LevelSystem/NavMeshSurfaceTweenCase.h"

#include <limits>

namespace Vornay {

NavMeshSurfaceTweenCase::NavMeshSurfaceTweenCase(std::shared_ptr<engine::AsyncOperation> operation)
    : asyncOperation(std::move(operation)) {
    duration = std::numeric_limits<float>::max();
}

void NavMeshSurfaceTweenCase::Invoke(float deltaTime) {
    // Without an operation it completes on the first pass.
    if (!asyncOperation || asyncOperation->isDone()) MarkCompleted();
}

}  // namespace Vornay

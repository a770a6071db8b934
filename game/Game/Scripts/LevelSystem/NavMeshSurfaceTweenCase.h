#pragma once
// A tween case that lasts until an asynchronous navigation rebuild is done: it completes on the
// first pass that sees the operation finished.

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class NavMeshSurfaceTweenCase : public TweenCase {
public:
    explicit NavMeshSurfaceTweenCase(std::shared_ptr<engine::AsyncOperation> operation);

    void Invoke(float deltaTime) override;
    void DefaultComplete() override {}
    [[nodiscard]] bool Validate() override { return true; }

    [[nodiscard]] const std::shared_ptr<engine::AsyncOperation>& AsyncOperation() const { return asyncOperation; }

private:
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
};

}  // namespace Vornay

#pragma once
// Told when the detector's closest enemy changes (null when there is none).

namespace Vornay {

class BaseEnemyBehavior;

class IEnemyDetector {
public:
    virtual ~IEnemyDetector() = default;
    virtual void OnCloseEnemyChanged(BaseEnemyBehavior* enemyBehavior) = 0;
};

}  // namespace Vornay

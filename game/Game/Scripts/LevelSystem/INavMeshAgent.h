#pragma once
// Something that waits for the room's navigation mesh before it moves.

namespace Vornay {

class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshUpdated() = 0;
};

}  // namespace Vornay

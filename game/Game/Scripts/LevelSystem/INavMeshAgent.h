#pragma once
// Something that waits for the level's navigation mesh (placeholder until the level code lands).

namespace Vornay {

class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshUpdated() = 0;
};

}  // namespace Vornay

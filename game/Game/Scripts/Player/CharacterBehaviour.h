#pragma once
// Stand-in until the player lands: what the level system calls on the player character.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class IDropableItem;

struct CharacterStats;

class CharacterBehaviour : public engine::Behaviour, public INavMeshAgent {
public:
    [[nodiscard]] static CharacterBehaviour* GetBehaviour() { return nullptr; }
    void SetStats(const CharacterStats& stats) {}
    void SetGraphics(engine::GameObject* newGraphicsTemplate, bool playParticle, bool playAnimation) {}
    void Initialise() {}
    void SetPosition(const engine::Vector3& position) {}
    void Reload(bool resetHealth) {}
    void Activate(bool check = true) {}
    void ActivateMovement() {}
    void ActivateAgent() {}
    void DisableAgent() {}
    void Disable() {}
    void MoveForwardAndDisable(float duration) {}
    void ResetDetector() {}
    void OnItemPicked(IDropableItem* item) {}
    void OnNavMeshUpdated() override {}

    [[nodiscard]] float CurrentHealth() const { return 1.0f; }
    [[nodiscard]] float MaxHealth() const { return 1.0f; }
    [[nodiscard]] bool IsDead() const { return false; }

    static SimpleEvent& OnDiedEvent() {
        static SimpleEvent event;
        return event;
    }
};

}  // namespace Vornay

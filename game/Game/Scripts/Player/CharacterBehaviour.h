#pragma once
// Placeholder of the player character.

#include "engine/core/Behaviour.h"

namespace Vornay {

struct CharacterStats;
class CharacterGraphics;

class CharacterBehaviour : public engine::Behaviour {
public:
    [[nodiscard]] static CharacterBehaviour* GetBehaviour() { return nullptr; }
    void SetStats(const CharacterStats& stats) {}
    void SetGraphics(engine::GameObject* graphicsPrefab, bool playParticle, bool playAnimation) {}
    void PlayUpgradeEffect() {}
};

}  // namespace Vornay

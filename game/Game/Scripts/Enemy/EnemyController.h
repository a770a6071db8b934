#pragma once
// Stand-in until the enemies land: the scene's enemy database holder.

#include "engine/core/Behaviour.h"
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"

namespace Vornay {

class EnemyController : public engine::Behaviour {
public:
    void Initialise() {}
    static void OnLevelWillBeStarted() {}
    [[nodiscard]] static EnemiesDatabase* Database() { return nullptr; }
};

}  // namespace Vornay

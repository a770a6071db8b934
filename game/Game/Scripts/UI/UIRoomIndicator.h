#pragma once
// One room dot of the game page.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vornay {

class UIRoomIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> roomCompleteIndicator;

    void Init();
    void SetAsReached();
    [[nodiscard]] bool IsReached() const;

    template <class V>
    void Fields(V& v) {
        v("roomCompleteIndicator", roomCompleteIndicator);
    }
};

}  // namespace Vornay

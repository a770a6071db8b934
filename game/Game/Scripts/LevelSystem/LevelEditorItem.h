#pragma once
// Marks a placed scenery piece by its item hash in the authoring tool; it can mirror itself.

#include "engine/core/Behaviour.h"

namespace Vornay {

class LevelEditorItem : public engine::Behaviour {
public:
    int hash = 0;

    // A copy under the same parent with the local x (or z) negated.
    engine::GameObject* MirrorX();
    engine::GameObject* MirrorZ();

    template <class V>
    void Fields(V& v) {
        v("hash", hash);
    }

private:
    engine::GameObject* Mirror(bool alongX);
};

}  // namespace Vornay

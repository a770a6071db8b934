#pragma once
// A button that raises its authored click event when a press ends over it.

#include "engine/core/AuthoredEvent.h"
#include "game/Scripts/UI/Buttons/BaseButton.h"

namespace Vornay {

class UXButton : public BaseButton {
public:
    engine::AuthoredEvent<> onClick;

    // The given callback is ignored: a click raises onClick.
    void OnClick(SimpleCallback callback) override { BaseButton::OnClick(Raise(onClick)); }

    template <class V>
    void Fields(V& v) {
        BaseButton::Fields(v);
        v("onClick", onClick);
    }
};

}  // namespace Vornay

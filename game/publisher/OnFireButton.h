#pragma once
// The alert's button: a primary click is accepted while interactable and not blocked; its
// listeners run 0.1 s later (game time), and further clicks are ignored for half a second.

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace Ostrel {

class OnFireButton : public engine::UIBehaviour, public engine::IPointerClickHandler {
public:
    static constexpr float ClickDelay = 0.1f;
    static constexpr float BlockDuration = 0.5f;

    bool interactable = true;
    engine::AuthoredEvent<> m_onClick;
    bool blockInput = false;

    [[nodiscard]] engine::AuthoredEvent<>& onClick() { return m_onClick; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("m_onClick", m_onClick);
    }

    // Called by name: the delayed click and the end of the block.
    void InvokeClick();
    void Unblock();
};

}  // namespace Ostrel

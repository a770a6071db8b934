#pragma once
// A selectable that runs its onClick listeners (authored ones first, then those added at run
// time) when it is clicked with the primary button while active and interactable.

#include "engine/core/AuthoredEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] AuthoredEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", onClick_);
    }

private:
    AuthoredEvent<> onClick_;
};

}  // namespace engine

#pragma once
// The coin overlay canvas above the pages (its coin panel and the power indicator).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Vornay {

class OverlayUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> coinsUI;

    void Initialise();
    static void ShowOverlay();
    static void HideOverlay();
    [[nodiscard]] static bool IsShown();

    template <class V>
    void Fields(V& v) {
        v("coinsUI", coinsUI);
    }

private:
    static inline engine::Ref<engine::Canvas> canvas;
};

}  // namespace Vornay

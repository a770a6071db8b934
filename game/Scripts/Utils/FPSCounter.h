#pragma once
// Shows the frame rate in the screen's top bar.

#include "engine/core/Behaviour.h"

namespace Vornay {

class FPSCounter : public engine::Behaviour {
public:
    void Update() override;
    void LateUpdate() override;
    [[nodiscard]] int fps() const { return fps_; }

    template <class V>
    void Fields(V&) {}

private:
    int fps_ = 0;
};

}  // namespace Vornay

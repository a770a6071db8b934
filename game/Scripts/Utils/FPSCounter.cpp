#include "game/Scripts/Utils/FPSCounter.h"

#include "engine/assets/Registration.h"
#include "engine/core/Overlay.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"

namespace Vornay {

ENGINE_COMPONENT(FPSCounter);

void FPSCounter::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // A zero frame time (a paused or first frame) shows 0 rather than a nonsense figure.
    fps_ = dt > 0.0f ? engine::Mathf::RoundToInt(1.0f / dt) : 0;
}

void FPSCounter::LateUpdate() {
    const float width = static_cast<float>(engine::Screen::width());
    const float bar = static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().yMax();
    engine::Overlay::DrawLabel(engine::Rect(0.0f, 0.0f, width, bar > 0.0f ? bar : 40.0f),
                               engine::FormatNumber(fps_, "00"), 0, true);
}

}  // namespace Vornay

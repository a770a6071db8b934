#pragma once
// The loading screen's canvas: kept across the scene load, fitted to the screen, faded out and
// destroyed once the loading has finished.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Vornay {

class LoadingGraphics : public engine::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.3f;

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::Camera> loadingCamera;

    // Keeps the canvas across scene loads; matches the screen's height on wide screens, else its
    // width.
    void Initialise();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("backgroundImage", backgroundImage);
        v("logo", logo);
        v("canvasScaler", canvasScaler);
        v("loadingCamera", loadingCamera);
    }

private:
    void OnLoading(float state, const std::string& message) {}
    void OnLoadingFinished();

    engine::EventToken loadingToken = 0;
    engine::EventToken finishedToken = 0;
};

}  // namespace Vornay

/*
 * Ties the canvas's life to the loading events: it listens while enabled, and the finish event
 * fades the logo and the background, the end of the background's fade destroying the canvas.
 */
#include "game/Modules/LoadingSystem/LoadingGraphics.h"

#include "engine/assets/Registration.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Scripts/UI/UIUtils.h"

namespace Vornay {

ENGINE_COMPONENT(LoadingGraphics);

void LoadingGraphics::Initialise() {
    DontDestroyOnLoad(gameObject());
    if (engine::CanvasScaler* scaler = canvasScaler.Get()) {
        scaler->SetMatchWidthOrHeight(UIUtils::IsWideScreen(loadingCamera.Get()) ? 1.0f : 0.0f);
    }
}

void LoadingGraphics::OnEnable() {
    loadingToken = GameLoading::OnLoading().Add([this](float state, const std::string& message) { OnLoading(state, message); });
    finishedToken = GameLoading::OnLoadingFinished().Add([this] { OnLoadingFinished(); });
}

void LoadingGraphics::OnDisable() {
    // The handlers capture this while the events are static and outlive the canvas, so they must
    // be removed here.
    GameLoading::OnLoading().Remove(loadingToken);
    GameLoading::OnLoadingFinished().Remove(finishedToken);
}

void LoadingGraphics::OnLoadingFinished() {
    if (engine::Image* image = logo.Get()) GraphicTweenCases::DOFade(image, 0.0f, FADE_DURATION, 0.0f, true);
    engine::Image* background = backgroundImage.Get();
    // With no background there is no fade to wait for.
    if (!background) {
        Destroy(gameObject());
        return;
    }
    // Held as a Ref and checked again later, since the canvas may be gone before the 0.3 s fade
    // ends.
    engine::Ref<engine::GameObject> canvas(gameObject());
    GraphicTweenCases::DOFade(background, 0.0f, FADE_DURATION, 0.0f, true)->OnComplete([canvas] {
        if (engine::GameObject* go = canvas.Get()) engine::Object::Destroy(go);
    });
}

}  // namespace Vornay

/*
 * Builds a black image over a given canvas and fades its alpha. SetCanvas has to come before
 * Initialise, which does nothing without a canvas. Show and Hide both go through Fade, which keeps
 * one running tween at a time.
 */
#include "game/Modules/UIManager/DummyOverlayPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Scripts/Utils/CoreExtensions.h"

namespace Vornay {

void DummyOverlayPanel::Initialise() {
    engine::Canvas* c = canvas.Get();
    if (!c) return;
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(IMAGE_NAME, c->transform());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    CoreExtensions::ResetLocal(rect);
    // Anchors on opposite corners with no size delta make the image fill the canvas at whatever
    // size it has.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* img = go->AddComponent<engine::Image>();
    // Starts invisible, yet is already a raycast target at alpha 0.
    img->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    img->SetRaycastTarget(true);
    image = img;
}

void DummyOverlayPanel::Clear() {
    TweenExtensions::KillActive(fadeTweenCase);
    if (engine::Canvas* c = canvas.Get()) engine::Object::Destroy(c->gameObject());
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) { Fade(1.0f, duration, std::move(onCompleted)); }

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) { Fade(0.0f, duration, std::move(onCompleted)); }

void DummyOverlayPanel::Fade(float alpha, float duration, SimpleCallback onCompleted) {
    // Two fades would fight over the alpha, so the old one goes first; being killed, it never runs
    // its onCompleted.
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase = GraphicTweenCases::DOFade(image.Get(), alpha, duration, 0.0f, true, UpdateMethod::PerFrame)
                        ->SetEasing(Ease::Type::Linear)
                        ->OnComplete(std::move(onCompleted));
}

void DummyOverlayPanel::SetState(bool state) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(state);
}

}  // namespace Vornay

/*
 * Keeps one current overlay panel and passes show and hide requests on to it. Initialise picks the
 * panel and records which controller it belongs to. With no panel, Show and Hide log an error and
 * run the callback at once, so a caller waiting to swap what is behind the cover still goes on.
 */
#include "game/Modules/UIManager/Overlay.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/Scripts/Utils/CoreExtensions.h"

namespace Vornay {

const bool Overlay::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { SetPanel(nullptr, nullptr); });
    return true;
}();

namespace {

void RunWithoutPanel(const char* operation, const SimpleCallback& onCompleted) {
    engine::Debug::LogError(std::string("[Overlay] ") + operation +
                            "() was called without a page controller to show it; calling back at once.");
    if (onCompleted) onCompleted();
}

}  // namespace

IOverlayPanel* Overlay::Panel() {
    // The built panel comes first. An authored one is held as a component handle and cast on each
    // call, so a destroyed panel reads as null.
    if (builtPanel) return builtPanel.get();
    return dynamic_cast<IOverlayPanel*>(authoredPanel.Get());
}

void Overlay::SetPanel(engine::Component* authored, std::shared_ptr<DummyOverlayPanel> built) {
    authoredPanel = authored;
    builtPanel = std::move(built);
    if (!authored && !builtPanel) ownerId = 0;
}

void Overlay::Initialise(UIController* uiController) {
    if (!uiController) return;
    // Stops a panel left from an earlier set-up before its handle is replaced.
    if (Panel()) Clear();

    engine::Component* authored = nullptr;
    for (engine::Transform* child : uiController->transform()->children()) {
        if (auto* panel = child->gameObject()->GetComponent<IOverlayPanel>()) {
            // Casts across from the interface to the component, because the handle can hold only a
            // component.
            authored = dynamic_cast<engine::Component*>(panel);
            break;
        }
    }

    if (authored) {
        SetPanel(authored, nullptr);
    } else {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(TEMP_OVERLAY_NAME,
                                                                                       uiController->transform());
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        CoreExtensions::ResetLocal(rect);
        go->SetLayer(engine::LayerMask::NameToLayer("UI"));
        // Corner anchors with a zero size delta stretch the rect over its whole parent.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(TEMP_OVERLAY_SORTING_ORDER);
        go->AddComponent<engine::GraphicRaycaster>();
        auto panel = std::make_shared<DummyOverlayPanel>();
        panel->SetCanvas(canvas);
        SetPanel(nullptr, std::move(panel));
    }
    ownerId = uiController->GetInstanceID();

    IOverlayPanel* panel = Panel();
    // Initialise must come before SetState: SwapOverlayPanel, for one, only finds there the canvas
    // that SetState switches.
    panel->Initialise();
    panel->SetState(false);
}

void Overlay::Show(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        RunWithoutPanel("Show", onCompleted);
        return;
    }
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        RunWithoutPanel("Hide", onCompleted);
        return;
    }
    // The panel is looked up again when the animation ends, as it may have been cleared or
    // replaced by then. It goes off before the callback runs, so a callback that calls Show is not
    // undone.
    panel->Hide(duration, [onCompleted = std::move(onCompleted)] {
        if (IOverlayPanel* current = Panel()) current->SetState(false);
        if (onCompleted) onCompleted();
    });
}

void Overlay::Clear() {
    if (IOverlayPanel* panel = Panel()) panel->Clear();
    SetPanel(nullptr, nullptr);
}

}  // namespace Vornay

/*
 * Holds the registered tutorials, the label pool and the skip flag as static state, with one scene
 * component as the current instance. Initialise builds the pools and sets up the canvas, after
 * which labels can be created. Looking up a tutorial also initialises it and, when tutorials are
 * skipped, finishes it. Arrows are delegated to NavigationArrowController, whose update is driven
 * from LateUpdate here.
 */
#include "game/Game/Scripts/Tutorial/TutorialController.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "game/Game/Scripts/Tutorial/TutorialHelper.h"

namespace Vornay {

ENGINE_COMPONENT(TutorialController);

namespace {
// Owns the pool; labelPool is a plain pointer to it, and ResetStatics clears the two together.
std::unique_ptr<Pool>& LabelPoolStorage() {
    static std::unique_ptr<Pool> pool;
    return pool;
}
}  // namespace

const bool TutorialController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { ResetStatics(); });
    return true;
}();

// Leaves the arrows alone: on an engine reset NavigationArrowController clears itself through its
// own hook, and OnDestroy resets it explicitly.
void TutorialController::ResetStatics() {
    instance = nullptr;
    registeredTutorials.clear();
    labelPool = nullptr;
    LabelPoolStorage().reset();
    isTutorialSkipped = false;
}

void TutorialController::Initialise() {
    instance = this;
    // Read once here, so a later change of the setting takes effect at the next Initialise.
    isTutorialSkipped = TutorialHelper::IsTutorialSkipped();
    LabelPoolStorage() = std::make_unique<Pool>(PoolSettings(labelTemplate.Get(), 0, true));
    labelPool = LabelPoolStorage().get();
    navigationArrowController.Initialise();
    // A controller authored apart from the tutorial canvas finds the scene's one.
    if (!tutorialCanvasController) tutorialCanvasController = engine::FindObjectOfType<TutorialCanvasController>();
    if (TutorialCanvasController* canvas = tutorialCanvasController.Get()) canvas->Initialise();
}

void TutorialController::OnDestroy() {
    // A controller that is no longer the current instance must not wipe the state its successor
    // has set up.
    if (instance.Get() == this || !instance) {
        NavigationArrowController::Reset();
        ResetStatics();
    }
}

void TutorialController::LateUpdate() { NavigationArrowController::LateUpdate(); }

// The list stores plain pointers and does not own them, so a tutorial must be removed before it is
// destroyed. Null and repeated registrations are ignored.
void TutorialController::RegisterTutorial(ITutorial* tutorial) {
    if (!tutorial) return;
    if (std::find(registeredTutorials.begin(), registeredTutorials.end(), tutorial) != registeredTutorials.end()) return;
    registeredTutorials.push_back(tutorial);
}

void TutorialController::RemoveTutorial(ITutorial* tutorial) {
    auto it = std::find(registeredTutorials.begin(), registeredTutorials.end(), tutorial);
    if (it != registeredTutorials.end()) registeredTutorials.erase(it);
}

// More than a lookup: the match is activated before it is returned. An id that isn't registered
// gives null.
ITutorial* TutorialController::GetTutorial(Vornay::TutorialID id) {
    for (ITutorial* tutorial : registeredTutorials) {
        if (tutorial->TutorialID() != id) continue;
        ActivateTutorial(tutorial);
        return tutorial;
    }
    return nullptr;
}

void TutorialController::ActivateTutorial(ITutorial* tutorial) {
    if (!tutorial) return;
    // Initialise comes first, so that a skipped tutorial is finished only after its setup. The
    // skip check is outside that condition, so FinishTutorial is called on each lookup while
    // skipping is on.
    if (!tutorial->IsInitialised()) tutorial->Initialise();
    if (isTutorialSkipped) tutorial->FinishTutorial();
}

TutorialLabelBehaviour* TutorialController::CreateTutorialLabel(const std::string& text, engine::Transform* parentTransform,
                                                                const engine::Vector3& offset) {
    if (!labelPool || !parentTransform) return nullptr;
    engine::GameObject* labelObject = labelPool->GetPooledObject(true);
    if (!labelObject) return nullptr;
    // The label is placed at once in world space; the same parent and offset are then passed on to
    // Activate.
    labelObject->transform()->SetPosition(parentTransform->position() + offset);
    auto* label = labelObject->GetComponent<TutorialLabelBehaviour>();
    if (label) label->Activate(text, parentTransform, offset);
    return label;
}

// Returns labels and arrows to their pools but keeps the pools and the registered tutorials, so
// new labels can be made without another Initialise.
void TutorialController::Unload() {
    if (labelPool) labelPool->ReturnToPoolEverything(true);
    NavigationArrowController::Unload();
}

bool TutorialController::ActivateWeaponTutorial() {
    TutorialController* self = instance.Get();
    // With no controller in place the answer is false, so callers need no check of their own.
    return self && self->activateWeaponTutorial;
}

bool TutorialController::ActivateCharacterTutorial() {
    TutorialController* self = instance.Get();
    return self && self->activateCharacterTutorial;
}

}  // namespace Vornay

/*
 * Gives tutorials a meeting point that needs no controller pointer: they are registered, looked up
 * by id, activated and given labels through static functions over shared static state. A component
 * in the scene supplies what has to be authored, namely the canvas, the arrows, the label template
 * and the activation switches. A tutorial passes itself to `ActivateTutorial` and asks
 * `CreateTutorialLabel` for a label tied to a transform, as the first level's behaviour does.
 * Because the state is static, it outlives a controller unless it is reset.
 */
#pragma once
// The game scene's tutorial hub: the registry of tutorials, the label pool, the navigation arrows
// (run after all frame updates) and the tutorial canvas. Its state is class-wide and forgotten
// with the scene.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/NavigationArrowController.h"
#include "game/Game/Scripts/Tutorial/TutorialCanvasController.h"
#include "game/Game/Scripts/Tutorial/TutorialLabelBehaviour.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

class TutorialController : public engine::Behaviour {
public:
    engine::Ref<TutorialCanvasController> tutorialCanvasController;
    NavigationArrowController navigationArrowController;
    engine::Ref<engine::GameObject> labelTemplate;
    bool activateWeaponTutorial = true;
    bool activateCharacterTutorial = true;

    void Initialise();
    void LateUpdate() override;
    void OnDestroy() override;

    static void RegisterTutorial(ITutorial* tutorial);
    static void RemoveTutorial(ITutorial* tutorial);
    [[nodiscard]] static ITutorial* GetTutorial(Vornay::TutorialID id);
    static void ActivateTutorial(ITutorial* tutorial);
    static TutorialLabelBehaviour* CreateTutorialLabel(const std::string& text, engine::Transform* parentTransform,
                                                       const engine::Vector3& offset);
    static void Unload();

    [[nodiscard]] static bool ActivateWeaponTutorial();
    [[nodiscard]] static bool ActivateCharacterTutorial();
    // Can be null: the reference starts out empty.
    [[nodiscard]] static TutorialController* Instance() { return instance.Get(); }
    // Hands out the live list, not a copy: registering or removing a tutorial while iterating over
    // it can invalidate the loop.
    [[nodiscard]] static const std::vector<ITutorial*>& RegisteredTutorials() { return registeredTutorials; }
    [[nodiscard]] static bool IsTutorialSkipped() { return isTutorialSkipped; }

    template <class V>
    void Fields(V& v) {
        v("tutorialCanvasController", tutorialCanvasController);
        v("navigationArrowController", navigationArrowController);
        v("labelTemplate", labelTemplate);
        v("activateWeaponTutorial", activateWeaponTutorial);
        v("activateCharacterTutorial", activateCharacterTutorial);
    }

private:
    static void ResetStatics();

    static inline engine::Ref<TutorialController> instance;
    // Raw pointers that the list neither owns nor tracks, so a tutorial has to be removed before
    // it is destroyed.
    static inline std::vector<ITutorial*> registeredTutorials;
    static inline Pool* labelPool = nullptr;
    static inline bool isTutorialSkipped = false;
    static const bool resetHookRegistered;
};

}  // namespace Vornay

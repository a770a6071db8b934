#pragma once
// The first level's tutorial, authored among the level's special behaviours: the level starts
// without the menu, an arrow and a label point at the room's first enemy, then an arrow points at
// the exit, which opens only after that enemy died.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Game/Scripts/LevelSystem/LevelSpecialBehaviour.h"
#include "game/Game/Scripts/Tutorial/SavedTutorial.h"

namespace Vornay {

class BaseEnemyBehavior;
class CharacterBehaviour;
class LineNavigationArrowCase;
class TutorialLabelBehaviour;
class UIGame;

class TutorialLevelSpecialBehaviour : public LevelSpecialBehaviour, public SavedTutorial {
public:
    static constexpr const char* KILL_LABEL_TEXT = "KILL THE ENEMY";

    Vornay::TutorialID tutorialId = Vornay::TutorialID::FirstLevel;

    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return tutorialId; }

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    void OnLevelInitialised() override;
    void OnLevelLoaded() override;
    void OnLevelUnloaded() override { Unload(); }
    void OnLevelStarted() override;
    void OnLevelFailed() override {}
    void OnLevelCompleted() override {}
    void OnRoomEntered() override {}
    void OnRoomLeaved() override {}

    void OnEnemyDied(BaseEnemyBehavior* enemy);
    void OnPlayerExitLevel();

    template <class V>
    void Fields(V& v) {
        v("tutorialId", tutorialId);
    }

private:
    void SubscribeToEnemyDeaths();
    void SubscribeToExit();
    void UnsubscribeAll();
    void DisableCurrentArrow();
    static void TryOpenExit();

    engine::Ref<engine::Transform> finishPointTransform;
    engine::Ref<TutorialLabelBehaviour> tutorialLabelBehaviour;
    std::shared_ptr<LineNavigationArrowCase> arrowCase;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<BaseEnemyBehavior> enemyBehavior;
    engine::Ref<UIGame> gameUI;
    bool tutorialEnemyDead = false;
    engine::EventToken enemyDiedToken;
    engine::EventToken exitToken;
    bool subscribedToDeaths = false;
    bool subscribedToExit = false;
};

}  // namespace Vornay

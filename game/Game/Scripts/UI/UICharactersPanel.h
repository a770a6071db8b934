#pragma once
// The characters page: one panel per character, and the queue that scrolls to and plays the
// unlock of each character unlocked since the last visit.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/Game/Scripts/UI/CharacterDynamicAnimation.h"
#include "game/Game/Scripts/UI/CharacterPanelUI.h"
#include "game/Game/Scripts/UI/UIUpgradesPageBase.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

class CharactersDatabase;

class UICharactersPanel : public UIUpgradesAbstractPage<CharacterPanelUI, CharacterType> {
public:
    static constexpr float QUEUE_START_DELAY = 0.4f;
    static constexpr float SCROLL_MIN_DISTANCE = 80.0f;
    static constexpr float SCROLL_SPEED = 2500.0f;

    engine::Ref<engine::GameObject> stageStarTemplate;
    CharactersDatabase* charactersDatabase = nullptr;

    void Initialise() override;
    void PlayShowAnimation() override;
    void OnDestroy() override;

    void HidePage(SimpleCallback onFinish) override;
    [[nodiscard]] int SelectedIndex() const override;
    [[nodiscard]] CharacterPanelUI* GetPanel(CharacterType type) const override;

    engine::GameObject* GetStageStarObject();
    [[nodiscard]] bool IsAnyActionAvailable() const;
    static void AddAnimations(std::vector<CharacterDynamicAnimation> animations, bool isPrioritize);
    // Stops a running queue and empties it; what it held back is let go: controls unblocked, the
    // scroll on again, and the pending entries' OnAnimationStarted run.
    void ResetAnimations();
    void StartAnimations();

    [[nodiscard]] static bool IsControlBlocked() { return isControlBlocked; }
    [[nodiscard]] bool IsAnimationPlaying() const { return isAnimationPlaying; }
    [[nodiscard]] static const std::vector<CharacterDynamicAnimation>& QueuedAnimations() {
        return characterDynamicAnimations;
    }

    template <class V>
    void Fields(V& v) {
        PageFields(v);
        v("stageStarTemplate", stageStarTemplate);
        v("charactersDatabase", charactersDatabase);
    }

protected:
    void FinishHide() override;

private:
    engine::Routine AnimationsRoutine();
    engine::Routine ScrollToPanel(CharacterPanelUI* panel);
    void EndAnimations();

    std::unique_ptr<Pool> stageStarPool;
    bool isAnimationPlaying = false;
    engine::Coroutine animationRoutine;

    static inline bool isControlBlocked = false;
    static inline std::vector<CharacterDynamicAnimation> characterDynamicAnimations;
};

}  // namespace Vornay

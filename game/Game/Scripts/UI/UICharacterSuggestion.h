/*
 * Declares a page that is given its figures first and shown afterwards. The stored progressions
 * and character stay until the next SetData, so showing the page again without one repeats the
 * same figures.
 */
#pragma once
// After a completed level: the progress toward the next character, unlocked at 100 %.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/UIPage.h"
#include "game/Scripts/UI/SlicedFilledImage.h"

namespace Vornay {

class Character;

class UICharacterSuggestion : public UIPage {
public:
    // Its size is animated during the show; when it is missing the fills start at once.
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::GameObject> nextCharacterText;
    engine::Ref<engine::GameObject> characterUnlockedText;
    engine::Ref<engine::Image> characterImage;
    // Lies over the character with the locked sprite, and its fill shrinks as progress grows.
    engine::Ref<engine::Image> characterFillImage;
    engine::Ref<engine::GameObject> fillbarObject;
    // Shown just when the character is unlocked, and scaled up from zero.
    engine::Ref<engine::Image> lightBeamImage;
    engine::Ref<SlicedFilledImage> fillbarImage;
    engine::Ref<engine::GameObject> unlockedTextObject;
    engine::Ref<engine::GameObject> continueText;
    engine::Ref<engine::Text> persentageText;
    engine::Ref<engine::Button> continueButton;

    // Adds a click listener each time it runs, so call it once per page.
    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Unload() override;

    // Progress toward that character before and after this level (0 to 1 and more); non-finite
    // values read 0.
    void SetData(float lastProgression, float currentProgression, Character* characterData);
    // Does nothing until the show has finished, and nothing on a second press during the same
    // show.
    void ContinueButton();

    // "99%" for 0.999.
    [[nodiscard]] static std::string PercentText(float progression);

    template <class V>
    void Fields(V& v) {
        // The visitor receives each reference under the key written here, so renaming a member
        // does not change its key.
        v("panelRectTransform", panelRectTransform);
        v("nextCharacterText", nextCharacterText);
        v("characterUnlockedText", characterUnlockedText);
        v("characterImage", characterImage);
        v("characterFillImage", characterFillImage);
        v("fillbarObject", fillbarObject);
        v("lightBeamImage", lightBeamImage);
        v("fillbarImage", fillbarImage);
        v("unlockedTextObject", unlockedTextObject);
        v("continueText", continueText);
        v("persentageText", persentageText);
        v("continueButton", continueButton);
    }

private:
    void KillCases();

    float lastProgression = 0.0f;
    float currentProgression = 0.0f;
    // Not owned: it must stay valid until the show has read its stages.
    Character* character = nullptr;
    // Tweens of the current show; later steps add theirs as they start.
    std::vector<std::shared_ptr<TweenCase>> cases;
    // True from the end of the show until the page hides, unloads or is shown again.
    bool isOpened = false;
    bool continuePressed = false;
};

}  // namespace Vornay

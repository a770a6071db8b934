#pragma once
// A level cell of the scroll grid: its number, a marker for the current level and a lock.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/UI/GridScrollView/GridItem.h"

namespace Vornay {

class LevelCellBehavior : public engine::Behaviour, public GridItem {
public:
    static constexpr float CLICK_DELAY = 0.4f;

    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Image> currentLevelIndicator;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Button> button;

    void Awake() override;

    [[nodiscard]] int LevelNumber() const { return levelId; }
    // Shows the number one-based.
    void SetLevelNumber(int value);
    void SetIsSelected(bool value);
    void SetIsOpened(bool value);

    void InitGridItem(int id) override {}
    [[nodiscard]] engine::RectTransform* GetRectTransform() override { return rectTransform.Get(); }

    // After a short delay, hides the in-game page.
    void OnClick();

    template <class V>
    void Fields(V& v) {
        v("levelNumber", levelNumber);
        v("currentLevelIndicator", currentLevelIndicator);
        v("lockImage", lockImage);
        v("button", button);
    }

private:
    engine::Ref<engine::RectTransform> rectTransform;
    int levelId = 0;
};

}  // namespace Vornay

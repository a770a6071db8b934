/*
 * Checks the main canvas as authored: which pages it holds and in what order, and that its buttons
 * can receive touches. Both tests call LoadScreens first, since the fixture leaves canvas null
 * until then, and read the loaded objects without advancing a frame.
 */
#include <string>
#include <typeindex>
#include <vector>

#include "ScreensWorld.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "game/Game/Scripts/UI/UICharacterSuggestion.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIGameOver.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIWeaponPage.h"

using namespace screenstest;
using namespace Vornay;

namespace {

class ScreensContentTest : public ScreensWorld {};

// Walks the tree depth first, a parent before its children, and appends to out without clearing
// it. Active state is not consulted, so buttons under switched-off objects are gathered too.
void CollectButtons(engine::Transform* t, std::vector<engine::Button*>& out) {
    if (auto* b = t->gameObject()->GetComponent<engine::Button>()) out.push_back(b);
    for (engine::Transform* child : t->children()) CollectButtons(child, out);
}

}  // namespace

TEST_F(ScreensContentTest, MainCanvasHoldsEveryPageOnAPortraitReferenceCanvas) {
    LoadScreens();
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(1080, 1920));
    const std::vector<std::type_index> expected = {typeid(UIMainMenu), typeid(UIGame), typeid(UIComplete),
                                                   typeid(UIGameOver), typeid(UICharacterSuggestion),
                                                   typeid(UICharactersPanel), typeid(UIWeaponPage)};
    // A fatal check, because the loop below indexes Pages() by positions in expected. The order of
    // the two lists must match as well.
    ASSERT_EQ(UIController::Pages().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        UIPage* page = UIController::Pages()[i].Get();
        ASSERT_NE(page, nullptr);
        // typeid on the dereferenced pointer gives the page's dynamic type, not its UIPage base.
        EXPECT_EQ(std::type_index(typeid(*page)), expected[i]);
        // Each page is a direct child with its own canvas, switched off until shown.
        EXPECT_EQ(page->transform()->parent(), canvas->transform());
        ASSERT_NE(page->Canvas(), nullptr);
        EXPECT_FALSE(page->Canvas()->enabled());
    }
    EXPECT_EQ(UIController::GamePage<UIGame>(), UIController::GetPage<UIGame>());
    ASSERT_NE(Find("Game/Indicators"), nullptr);
}

TEST_F(ScreensContentTest, EveryButtonIsARaycastTarget) {
    LoadScreens();
    std::vector<engine::Button*> buttons;
    CollectButtons(canvas->transform(), buttons);
    // Guards against an empty or nearly empty list, with which the loop would pass without
    // checking much.
    ASSERT_GT(buttons.size(), 10u);
    for (engine::Button* button : buttons) {
        auto* graphic = button->GetComponent<engine::Graphic>();
        ASSERT_NE(graphic, nullptr) << button->gameObject()->name();
        EXPECT_TRUE(graphic->raycastTarget()) << button->gameObject()->name();
    }
}

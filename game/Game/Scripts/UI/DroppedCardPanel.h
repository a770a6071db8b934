/*
 * Declares the card component: authored widget references that Fields exposes, and private weapon
 * state that is looked up at run time. Call Initialise with a weapon type before OnDisplayed,
 * which reads that state to show the progress.
 */
#pragma once
// One weapon card on the level-complete page: the weapon, its rarity and the cards collected
// toward its unlock.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class BaseWeaponUpgrade;
class RarityData;
class WeaponData;
enum class WeaponType : int;

class DroppedCardPanel : public engine::Behaviour {
public:
    // Filled with the cards held and the cards needed, in that order.
    static constexpr const char* CARDS_TEXT = "{0}/{1}";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> weaponPreviewImage;
    engine::Ref<engine::Image> weaponBackgroundImage;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::GameObject> newRibbonObject;
    engine::Ref<engine::GameObject> progressPanelObject;
    engine::Ref<engine::GameObject> progressFillbarObject;
    engine::Ref<engine::Image> progressFillbarImage;
    engine::Ref<engine::Text> progressFillbarText;
    engine::Ref<engine::GameObject> progressEquipButtonObject;
    engine::Ref<engine::GameObject> progressEquipedObject;
    // May be left unassigned: Initialise then takes the CanvasGroup found on the card's own
    // object.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Initialise(WeaponType type);
    void OnDisplayed();
    void OnEquipButtonClicked();

    [[nodiscard]] engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    // Null before Initialise, and also after it when no data exists for the requested type.
    [[nodiscard]] WeaponData* Weapon() const { return weaponData; }

    template <class V>
    void Fields(V& v) {
        v("titleText", titleText);
        v("weaponPreviewImage", weaponPreviewImage);
        v("weaponBackgroundImage", weaponBackgroundImage);
        v("rarityText", rarityText);
        v("newRibbonObject", newRibbonObject);
        v("progressPanelObject", progressPanelObject);
        v("progressFillbarObject", progressFillbarObject);
        v("progressFillbarImage", progressFillbarImage);
        v("progressFillbarText", progressFillbarText);
        v("progressEquipButtonObject", progressEquipButtonObject);
        v("progressEquipedObject", progressEquipedObject);
        v("canvasGroup", canvasGroup);
    }

private:
    // Looked up again by each Initialise and never deleted by the card, which only borrows these
    // objects.
    WeaponData* weaponData = nullptr;
    const RarityData* rarityData = nullptr;
    BaseWeaponUpgrade* weaponUpgrade = nullptr;
    int currentCardsAmount = 0;
    // Set once the click listener is added, and never cleared, so the binding outlasts repeated
    // Initialise calls.
    bool equipBound = false;
};

}  // namespace Vornay

/*
 * Declares the button's authored look, its widgets and the price, currency and token behind its
 * state. Init has to be called with a price before the button follows a balance, and the private
 * subscribe pair keeps at most one listener on the currency.
 */
#pragma once
// A price button: interactable and fully shown while the balance covers the price, greyed out
// otherwise. Its text shows the price.

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Modules/CurrenciesModule/Currency.h"
#include "game/Modules/CurrenciesModule/CurrencyPrice.h"

namespace Vornay {

// Selects which pair of fields UpdateState uses on the button image: the two sprites or the two
// colours.
ENGINE_ENUM(CurrencyButtonDisableMode, Sprite = 0, Color = 1)

class UICurrencyButton : public engine::Behaviour {
public:
    // Alpha of the text and icon group when the price is not covered; it applies in both disable
    // modes.
    static constexpr float DISABLED_ALPHA = 0.6f;

    // Used by the one-argument Init; the two-argument one overwrites it, so later one-argument
    // calls keep the last type given.
    CurrencyType currencyType = CurrencyType::Coins;
    CurrencyButtonDisableMode disableMode = CurrencyButtonDisableMode::Sprite;
    engine::Sprite* activeButtonSprite = nullptr;
    engine::Sprite* disabledButtonSprite = nullptr;
    engine::Color activeButtonColor = engine::Color::white;
    engine::Color disabledButtonColor = engine::Color::gray;
    engine::Ref<engine::Button> buttonRef;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::CanvasGroup> textAndIconCanvasGroup;

    void Init(int price);
    void Init(int price, CurrencyType type);
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("disableMode", disableMode);
        v("activeButtonSprite", activeButtonSprite);
        v("disabledButtonSprite", disabledButtonSprite);
        v("activeButtonColor", activeButtonColor);
        v("disabledButtonColor", disabledButtonColor);
        v("buttonRef", buttonRef);
        v("buttonImage", buttonImage);
        v("buttonText", buttonText);
        v("currencyImage", currencyImage);
        v("textAndIconCanvasGroup", textAndIconCanvasGroup);
    }

private:
    void Subscribe();
    void Unsubscribe();

    CurrencyPrice currencyPrice;
    Currency* currency = nullptr;
    // Nonzero only while subscribed; Subscribe and Unsubscribe both test it.
    engine::EventToken changeToken = 0;
};

}  // namespace Vornay

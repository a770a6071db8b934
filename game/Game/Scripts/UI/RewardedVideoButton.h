/*
 * Keeps the references to the two looks of the button, video and price, together with the state of
 * a single pending press. The price and the currency are borrowed, while the two tokens record
 * which listeners this button has to remove or must not add twice.
 */
#pragma once
// The revive button: a rewarded video when an ad provider is set, else a coin price. Ignores
// presses from a click until its answer, so one press gives one show.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class Currency;
class CurrencyPrice;

class RewardedVideoButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Sprite* activeBackgroundSprite = nullptr;
    // Used on the price path when the balance is too low or there is no price.
    engine::Sprite* blockedBackgroundSprite = nullptr;
    // This object and the currency one are alternatives: Redraw shows one and hides the other.
    engine::Ref<engine::GameObject> adsContentObject;
    engine::Ref<engine::GameObject> currencyContentObject;
    engine::Ref<engine::Image> currencyIconImage;
    engine::Ref<engine::Text> currencyText;

    void OnDestroy() override;

    // Needed before presses count. It may be called again with another price; the currency
    // listener then moves to the new currency.
    void Initialise(SimpleBoolCallback completeCallback, CurrencyPrice* currencyPrice);
    // Call again after the ad provider setting changes, since no event here reports that.
    void Redraw();
    void Clear();

    [[nodiscard]] engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] bool IsInitialised() const { return isInitialised; }
    // Between a press and its answer.
    [[nodiscard]] bool IsWaiting() const { return isWaiting; }

    template <class V>
    void Fields(V& v) {
        v("backgroundImage", backgroundImage);
        v("activeBackgroundSprite", activeBackgroundSprite);
        v("blockedBackgroundSprite", blockedBackgroundSprite);
        v("adsContentObject", adsContentObject);
        v("currencyContentObject", currencyContentObject);
        v("currencyIconImage", currencyIconImage);
        v("currencyText", currencyText);
    }

private:
    void OnButtonClicked();
    void Answer(bool success);
    void Unsubscribe();

    engine::Ref<engine::Button> button;
    // Not owned: it must stay valid until Clear or the next Initialise.
    CurrencyPrice* currencyPrice = nullptr;
    SimpleBoolCallback completeCallback;
    bool isInitialised = false;
    bool isWaiting = false;
    // Taken from the price, and set exactly while its change event may hold a listener of this
    // button.
    Currency* currency = nullptr;
    std::optional<engine::EventToken> currencyToken;
    std::optional<engine::EventToken> clickToken;
};

}  // namespace Vornay

/*
 * Sets up a currency's flight effect and drop pool, both named by the enum text of its type, and
 * formats its amount.
 */
#include "game/Modules/CurrenciesModule/Currency.h"

#include "engine/core/Enum.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"
#include "game/Modules/UIManager/FloatingCloud.h"
#include "game/Modules/UIManager/FloatingCloudSettings.h"

namespace Vornay {

void Currency::Initialise() {
    if (floatingCloud.addToCloud) {
        const std::string name = engine::EnumToString(currencyType);
        // A special template takes precedence; otherwise the effect is built from the icon and a
        // 100 by 100 vector.
        if (engine::GameObject* special = floatingCloud.specialTemplate.Get()) {
            FloatingCloudSettings settings(name, special);
            settings.SetAudio(floatingCloud.appearAudioClip, floatingCloud.collectAudioClip);
            FloatingCloud::RegisterCase(settings);
        } else {
            FloatingCloudSettings settings(name, icon, engine::Vector2(100.0f, 100.0f));
            settings.SetAudio(floatingCloud.appearAudioClip, floatingCloud.collectAudioClip);
            FloatingCloud::RegisterCase(settings);
        }
    }
    OnInitialised();
}

void Currency::OnInitialised() {
    // A repeated call replaces this currency's hold on its earlier pool.
    pool = std::make_shared<Pool>(PoolSettings(engine::EnumToString(currencyType), model.Get(), 1, true));
    pool->Initialize();
}

// Without a save the amount is 0, so the text is "0".
std::string Currency::AmountFormatted() const { return CurrenciesHelper::Format(Amount()); }

}  // namespace Vornay

#pragma once
// One money kind as authored in the currencies database, with its saved amount, the object
// dropped in the world for it and its flight effect.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class Currency;

// (currency, difference): +amount for Add, -amount for Substract, 0 for Set.
using CurrencyChangeEvent = engine::Event<Currency&, int>;
using CurrencyChangeDelegate = std::function<void(Currency&, int)>;

struct FloatingCloudCase {
    bool addToCloud = false;
    float radius = 0.0f;  // authored, unread
    engine::Ref<engine::GameObject> specialTemplate;
    engine::AudioClip* appearAudioClip = nullptr;
    engine::AudioClip* collectAudioClip = nullptr;

    template <class V>
    void Fields(V& v) {
        v("addToCloud", addToCloud);
        v("radius", radius);
        v("specialTemplate", specialTemplate);
        v("appearAudioClip", appearAudioClip);
        v("collectAudioClip", collectAudioClip);
    }
};

class Currency {
public:
    // The saved amount, under "currency:" + the type's number.
    class Save : public ISaveObject {
    public:
        int amount = 0;

        template <class V>
        void Fields(V& v) {
            v("amount", amount);
        }
    };

    engine::Ref<engine::GameObject> model;
    CurrencyType currencyType = CurrencyType::Coins;
    engine::Sprite* icon = nullptr;
    bool displayAlways = false;
    FloatingCloudCase floatingCloud;

    // Registers the flight effect (when asked for), then builds the drop pool.
    void Initialise();
    // Builds the pool of dropped models, named after the type.
    void OnInitialised();
    void SetSave(std::shared_ptr<Save> currencySave) { save = std::move(currencySave); }
    void InvokeChangeEvent(int difference) { OnCurrencyChanged.Invoke(*this, difference); }

    [[nodiscard]] engine::GameObject* Model() const { return model.Get(); }
    [[nodiscard]] Pool* GetPool() const { return pool.get(); }
    [[nodiscard]] CurrencyType GetCurrencyType() const { return currencyType; }
    [[nodiscard]] engine::Sprite* Icon() const { return icon; }
    [[nodiscard]] bool DisplayAlways() const { return displayAlways; }
    [[nodiscard]] int Amount() const { return save ? save->amount : 0; }
    void SetAmount(int value) {
        if (save) save->amount = value;
    }
    [[nodiscard]] std::string AmountFormatted() const;

    CurrencyChangeEvent OnCurrencyChanged;

    template <class V>
    void Fields(V& v) {
        v("model", model);
        v("currencyType", currencyType);
        v("icon", icon);
        v("displayAlways", displayAlways);
        v("floatingCloud", floatingCloud);
    }

private:
    std::shared_ptr<Pool> pool;
    std::shared_ptr<Save> save;
};

}  // namespace Vornay

#pragma once
// Coins flying into their counter: a burst of icons pops out around a source element, hangs a
// moment, then each icon shrinks and flies into the target, which punches in scale and plays a
// rising collect sound for every icon that lands. One kind per currency, keyed by the hash of its
// name. Runs in unscaled time, so it works while the game is paused.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/TweenCaseCollection.h"
#include "game/Modules/UIManager/FloatingCloudSettings.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class FloatingCloud {
public:
    static constexpr float START_COLLECT_PITCH = 0.9f;
    static constexpr float COLLECT_PITCH_STEP = 0.01f;
    // A punch still below this progress is left alone (the icon lands silently).
    static constexpr float PUNCH_RESTART_PROGRESS = 0.8f;

    // One kind of flight.
    struct Data {
        std::string name;
        engine::Ref<engine::GameObject> templateObject;
        engine::AudioClip* appearAudioClip = nullptr;
        engine::AudioClip* collectAudioClip = nullptr;
        float cloudRadius = FloatingCloudSettings::DEFAULT_RADIUS;
        std::shared_ptr<Pool> pool;

        // Builds the kind's icon pool ("FloatingCloud_" + name, 10 icons, growing).
        void Initialise();

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("template", templateObject);
            v("appearAudioClip", appearAudioClip);
            v("collectAudioClip", collectAudioClip);
            v("cloudRadius", cloudRadius);
        }
    };

    // One flight in progress.
    struct Animation {
        std::shared_ptr<Data> floatingCloudData;
        engine::Ref<engine::RectTransform> rectTransform;
        engine::Ref<engine::RectTransform> targetTransform;
        int elementsAmount = 0;
        SimpleCallback onCurrencyHittedTarget;
        std::shared_ptr<TweenCaseCollection> tweenCaseCollection = std::make_shared<TweenCaseCollection>();
        bool hitted = false;
        float currentPitch = START_COLLECT_PITCH;
        int landedAmount = 0;
        std::shared_ptr<TweenCase> targetScaleTween;
    };

    std::vector<Data> floatingCloudCases;
    engine::Ref<engine::UIDistanceFieldText> floatingText;

    // Becomes the instance and registers the authored kinds in order.
    void Initialise();

    // A kind name already taken is logged and the first registration kept.
    static void RegisterCase(const FloatingCloudSettings& settings);
    static void RegisterCase(const Data& data);
    [[nodiscard]] static std::int32_t StringToHash(std::string_view cloudName);

    // Starts a flight of n icons from the source element to the target; onCurrencyHittedTarget
    // runs once, when the first icon lands (at once when there is nothing to fly). A flight of the
    // same kind still running is stopped first.
    static void SpawnCurrency(std::string_view key, engine::RectTransform* rectTransform,
                              engine::RectTransform* targetTransform, int elementsAmount, const std::string& text,
                              SimpleCallback onCurrencyHittedTarget);
    static void SpawnCurrency(std::int32_t hash, engine::RectTransform* rectTransform,
                              engine::RectTransform* targetTransform, int elementsAmount, const std::string& text,
                              SimpleCallback onCurrencyHittedTarget);
    // Pops the shared label up at a world position.
    static void FloatingText(const std::string& text, engine::RectTransform* targetRectTransform,
                             const engine::Vector3& position, int fontSize);
    static void OnAnimationFinished(const std::shared_ptr<Animation>& animation);
    // Stops every flight, destroys the icon pools and empties the registry.
    static void Clear();

    [[nodiscard]] static FloatingCloud* Instance() { return floatingCloud; }
    [[nodiscard]] static const Data* GetCase(std::int32_t hash);
    [[nodiscard]] static const std::vector<std::shared_ptr<Animation>>& ActiveClouds() { return activeClouds; }

    template <class V>
    void Fields(V& v) {
        v("floatingCloudCases", floatingCloudCases);
        v("floatingText", floatingText);
    }

private:
    static void PlayAnimation(const std::shared_ptr<Animation>& animation);
    static void OnElementLanded(const std::shared_ptr<Animation>& animation, engine::GameObject* element);
    static void Punch(const std::shared_ptr<Animation>& animation);
    static void ShowLabel(const std::string& text, engine::RectTransform* parent, const engine::Vector3& position,
                          const int* fontSize, float fadeTime);
    // Stops a flight without finishing it: its target goes back to scale 1 and a hit it still owed
    // is reported.
    static void StopAnimation(const std::shared_ptr<Animation>& animation);

    static inline FloatingCloud* floatingCloud = nullptr;
    static inline std::map<std::int32_t, std::shared_ptr<Data>> floatingCloudLink;
    static inline std::vector<std::shared_ptr<Animation>> activeClouds;
    static inline std::vector<std::shared_ptr<TweenCase>> labelTweens;
    static const bool resetHookRegistered;
};

}  // namespace Vornay

/*
 * Plays pickup effects in the UI: pooled icons burst out of a source, hang, then fly into a target
 * that punches in scale, and one shared label shows a text. Kinds of icon are registered by name
 * hash, each with its own pool; SpawnCurrency looks a kind up, stops an earlier flight of it and
 * starts a new one. activeClouds owns the running flights, while tween callbacks hold them weakly.
 * Tweens of a live flight join its collection, so one Kill reaches them. The state is static; the
 * component instance supplies the authored kinds and the label.
 */
#include "game/Modules/UIManager/FloatingCloud.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/PoolManager/PoolSettings.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Scripts/Utils/StringHash.h"

namespace Vornay {

// The lambda runs during static initialisation, and its result exists only so that the hook gets
// registered. On an engine reset the hook drops the static state, so the next run starts without
// old kinds, flights or instance. Unlike Clear, it kills no tweens and clears no pools.
const bool FloatingCloud::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        floatingCloudLink.clear();
        activeClouds.clear();
        labelTweens.clear();
        floatingCloud = nullptr;
    });
    return true;
}();

namespace {

// Label times are in seconds. The scale-up is followed by a fade and a rise that run together, so
// a flight label lasts about 0.3 + 0.5 = 0.8 and a positioned one about 0.3 + 1.2 = 1.5.
constexpr float kLabelScaleTime = 0.3f;
constexpr float kFlightLabelFadeTime = 0.5f;
constexpr float kPositionedLabelFadeTime = 1.2f;
constexpr float kLabelRise = 0.1f;
constexpr float kFadeInTime = 0.2f;
constexpr float kBurstTimeMin = 0.6f;
constexpr float kBurstTimeMax = 0.8f;
constexpr float kHangTime = 0.1f;
constexpr float kFlyTime = 0.5f;
constexpr float kFlyScale = 0.3f;
constexpr float kPunchScale = 1.2f;
constexpr float kPunchTime = 0.15f;
constexpr float kPunchReturnTime = 0.1f;

}  // namespace

// RegisterCase calls this on its own copy, so the authored descriptions never get a pool
// themselves.
void FloatingCloud::Data::Initialise() {
    pool = std::make_shared<Pool>(PoolSettings("FloatingCloud_" + name, templateObject.Get(), 10, true));
    pool->Initialize();
}

// The last component initialised supplies the label. A kind that is already registered is logged
// and keeps its first registration.
void FloatingCloud::Initialise() {
    floatingCloud = this;
    for (const Data& data : floatingCloudCases) RegisterCase(data);
}

std::int32_t FloatingCloud::StringToHash(std::string_view cloudName) { return StringHash::Of(cloudName); }

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    Data data;
    data.name = settings.name;
    data.templateObject = settings.templateObject;
    data.appearAudioClip = settings.appearAudioClip;
    data.collectAudioClip = settings.collectAudioClip;
    data.cloudRadius = settings.cloudRadius;
    RegisterCase(data);
}

// Stores a copy under the hash of the name. The hash alone decides what is a duplicate, so two
// names with equal hashes clash as well. The test comes before Initialise so that a refused kind
// builds no pool.
void FloatingCloud::RegisterCase(const Data& data) {
    const std::int32_t hash = StringToHash(data.name);
    if (floatingCloudLink.contains(hash)) {
        engine::Debug::LogError("Cloud " + data.name + " already registered!");
        return;
    }
    auto registered = std::make_shared<Data>(data);
    registered->Initialise();
    floatingCloudLink.emplace(hash, std::move(registered));
}

// Null for an unknown hash. The pointer is not owning, so do not keep it past Clear or an engine
// reset.
const FloatingCloud::Data* FloatingCloud::GetCase(std::int32_t hash) {
    const auto it = floatingCloudLink.find(hash);
    return it != floatingCloudLink.end() ? it->second.get() : nullptr;
}

void FloatingCloud::SpawnCurrency(std::string_view key, engine::RectTransform* rectTransform,
                                  engine::RectTransform* targetTransform, int elementsAmount, const std::string& text,
                                  SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(StringToHash(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

// The callback runs at most once per flight: at the first landing, at once if nothing can fly, or
// when a new flight of the same kind stops this one.
void FloatingCloud::SpawnCurrency(std::int32_t hash, engine::RectTransform* rectTransform,
                                  engine::RectTransform* targetTransform, int elementsAmount, const std::string& text,
                                  SimpleCallback onCurrencyHittedTarget) {
    const auto it = floatingCloudLink.find(hash);
    if (it == floatingCloudLink.end()) {
        engine::Debug::LogError(engine::Format("Cloud with hash {0} isn't registered!", hash));
        // The currency was earned all the same.
        if (onCurrencyHittedTarget) onCurrencyHittedTarget();
        return;
    }

    // The icons are shared by every flight of a kind, so an earlier one cannot go on.
    const std::vector<std::shared_ptr<Animation>> running = activeClouds;
    // The loop walks a copy because StopAnimation erases from activeClouds; the copy also keeps
    // each flight alive while its callback runs.
    for (const auto& other : running) {
        if (other->floatingCloudData == it->second) StopAnimation(other);
    }

    auto animation = std::make_shared<Animation>();
    animation->floatingCloudData = it->second;
    animation->rectTransform = rectTransform;
    animation->targetTransform = targetTransform;
    animation->elementsAmount = elementsAmount;
    animation->onCurrencyHittedTarget = std::move(onCurrencyHittedTarget);
    // Listed before it plays, because PlayAnimation may finish the flight at once and erase it;
    // added afterwards, a finished flight would stay in the list.
    activeClouds.push_back(animation);
    PlayAnimation(animation);

    if (!text.empty() && rectTransform) ShowLabel(text, targetTransform, rectTransform->position(), nullptr,
                                                  kFlightLabelFadeTime);
}

void FloatingCloud::FloatingText(const std::string& text, engine::RectTransform* targetRectTransform,
                                 const engine::Vector3& position, int fontSize) {
    if (text.empty()) return;
    ShowLabel(text, targetRectTransform, position, &fontSize, kPositionedLabelFadeTime);
}

// Does nothing without an initialised instance that has a label. A null fontSize keeps the size
// the label already has, even one set by an earlier FloatingText.
void FloatingCloud::ShowLabel(const std::string& text, engine::RectTransform* parent, const engine::Vector3& position,
                              const int* fontSize, float fadeTime) {
    engine::UIDistanceFieldText* label = floatingCloud ? floatingCloud->floatingText.Get() : nullptr;
    if (!label) return;
    // One shared label: a new text takes it over from a running one.
    TweenExtensions::KillActive(labelTweens);
    labelTweens.clear();

    label->gameObject()->SetActive(true);
    label->SetText(text);
    if (fontSize) label->SetFontSize(static_cast<float>(*fontSize));
    engine::Transform* t = label->transform();
    t->SetLocalScale(engine::Vector3::zero);
    t->SetParent(parent, true);
    t->SetAsLastSibling();
    // Set after the parent, so that the label ends up at the given point whatever the parent's own
    // position.
    t->SetPosition(position);
    label->SetAlpha(1.0f);

    engine::Ref<engine::UIDistanceFieldText> labelRef(label);
    labelTweens.push_back(
        TransformTweenCases::DOScale(label, 1.0f, kLabelScaleTime, 0.0f, true)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([labelRef, fadeTime] {
                engine::UIDistanceFieldText* l = labelRef.Get();
                if (!l) return;
                // The follow-up tweens go on the same list so that the next label or Clear can
                // kill them too; otherwise an old fade would go on changing the shared label under
                // a new text.
                labelTweens.push_back(
                    GraphicTweenCases::DOFade(l, 0.0f, fadeTime, 0.0f, true)->SetEasing(Ease::Type::ExpoIn));
                const engine::Vector3 up = l->transform()->position() + engine::Vector3(0.0f, kLabelRise, 0.0f);
                labelTweens.push_back(TransformTweenCases::DOMove(l, up, fadeTime, 0.0f, true)
                                          ->SetEasing(Ease::Type::QuadIn)
                                          ->OnComplete([labelRef] {
                                              if (auto* done = labelRef.Get()) done->gameObject()->SetActive(false);
                                          }));
            }));
}

void FloatingCloud::PlayAnimation(const std::shared_ptr<Animation>& animation) {
    Data& data = *animation->floatingCloudData;
    // SpawnCurrency has stopped the earlier flight of this kind by now; otherwise its tweens would
    // keep moving icons that are handed out again below.
    if (data.pool) data.pool->ReturnToPoolEverything(true);
    if (data.appearAudioClip) AudioController::PlaySound(data.appearAudioClip, 1.0f, 1.0f, 0.0f);

    engine::RectTransform* source = animation->rectTransform.Get();
    engine::RectTransform* target = animation->targetTransform.Get();
    if (animation->elementsAmount <= 0 || !data.pool || !source || !target) {
        // Nothing flies: the hit is reported at once and the flight ends here.
        animation->hitted = true;
        // The flag is set before the callback: if the callback spawns the same kind, that stops
        // this flight, and StopAnimation must not report the hit again.
        if (animation->onCurrencyHittedTarget) animation->onCurrencyHittedTarget();
        OnAnimationFinished(animation);
        return;
    }

    // The flight owns its collection, which owns the tweens and through them these callbacks, so a
    // strong handle here would form an ownership cycle.
    const std::weak_ptr<Animation> weak = animation;
    const auto& collection = animation->tweenCaseCollection;
    for (int i = 0; i < animation->elementsAmount; ++i) {
        engine::GameObject* element = data.pool->GetPooledObject(true);
        auto* rect = element ? dynamic_cast<engine::RectTransform*>(element->transform()) : nullptr;
        auto* image = element ? element->GetComponent<engine::Image>() : nullptr;
        if (!rect || !image) {
            engine::Debug::LogError("Cloud " + data.name + " needs an icon with an image and a rect transform!");
            // A bad icon counts as landed, or landedAmount could never reach elementsAmount and
            // the flight would stay listed. With 5 icons and 1 bad, the other 4 landings bring the
            // count to 5.
            OnElementLanded(animation, element);
            continue;
        }
        // An earlier flight shrinks its icons to 0.3 and makes them opaque, so pose, scale and
        // alpha are all set again. As a child of the target, the icon can aim its last move at
        // local zero and follow a target that moves.
        rect->SetParent(target, true);
        rect->SetPosition(source->position());
        rect->SetLocalRotation(engine::Quaternion::identity);
        rect->SetLocalScale(engine::Vector3::one);
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

        const float burstTime = engine::Random::Range(kBurstTimeMin, kBurstTimeMax);
        collection->AddTween(GraphicTweenCases::DOFade(image, 1.0f, kFadeInTime, 0.0f, true));
        // A random point around the start, scaled by the radius: with cloudRadius 100, a circle
        // point of (0.3, -0.5) moves the icon by (30, -50).
        const engine::Vector2 burst =
            rect->anchoredPosition() + engine::Random::insideUnitCircle() * data.cloudRadius;
        const engine::Ref<engine::RectTransform> rectRef(rect);
        collection->AddTween(
            RectTransformTweenCases::DOAnchoredPosition(rect, burst, burstTime, 0.0f, true)
                ->SetEasing(Ease::Type::CubicOut)
                ->OnComplete([weak, rectRef] {
                    auto flight = weak.lock();
                    if (!flight) return;
                    // Later stages join the collection as they start, so a Kill reaches an icon at
                    // whatever stage it is in.
                    flight->tweenCaseCollection->AddTween(Tween::DelayedCall(
                        kHangTime,
                        [weak, rectRef] {
                            auto f = weak.lock();
                            engine::RectTransform* r = rectRef.Get();
                            if (!f || !r) return;
                            f->tweenCaseCollection->AddTween(
                                TransformTweenCases::DOScale(r, kFlyScale, kFlyTime, 0.0f, true)
                                    ->SetEasing(Ease::Type::ExpoIn));
                            // Only the move reports the landing. The scale tween beside it lasts
                            // just as long, and a report from both would count each icon twice.
                            f->tweenCaseCollection->AddTween(
                                TransformTweenCases::DOLocalMove(r, engine::Vector3::zero, kFlyTime, 0.0f, true)
                                    ->SetEasing(Ease::Type::SineIn)
                                    ->OnComplete([weak, rectRef] {
                                        auto landed = weak.lock();
                                        engine::RectTransform* lr = rectRef.Get();
                                        if (landed) OnElementLanded(landed, lr ? lr->gameObject() : nullptr);
                                    }));
                        },
                        true));
                }));
    }
}

// Counts one icon in, whether it arrived or could not be used; element may be null. The first call
// reports the hit and the last one ends the flight.
void FloatingCloud::OnElementLanded(const std::shared_ptr<Animation>& animation, engine::GameObject* element) {
    if (!animation->hitted) {
        animation->hitted = true;
        if (animation->onCurrencyHittedTarget) animation->onCurrencyHittedTarget();
    }

    bool skip = false;
    if (const auto& punch = animation->targetScaleTween; punch && punch->IsActive()) {
        // A landing that comes too early in the running scale tween gets no sound, pitch step or
        // punch, so a cluster of icons does not restart the effect each time. A later one kills
        // that tween first, so that two never drive the scale together.
        if (punch->State() < PUNCH_RESTART_PROGRESS) {
            skip = true;
        } else {
            punch->Kill();
        }
    }
    if (!skip) {
        const Data& data = *animation->floatingCloudData;
        if (data.collectAudioClip) {
            AudioController::PlaySound(data.collectAudioClip, 1.0f, animation->currentPitch, 0.0f);
        }
        // Skipped landings do not step the pitch, so the steps between the sounds played stay
        // even.
        animation->currentPitch += COLLECT_PITCH_STEP;
        Punch(animation);
    }

    if (element) element->SetActive(false);
    if (++animation->landedAmount >= animation->elementsAmount) OnAnimationFinished(animation);
}

// The way back is a second tween, made only when the punch completes. It takes over
// targetScaleTween, so a landing during the return is measured against the return's own progress.
void FloatingCloud::Punch(const std::shared_ptr<Animation>& animation) {
    engine::RectTransform* target = animation->targetTransform.Get();
    if (!target) return;
    const std::weak_ptr<Animation> weak = animation;
    const engine::Ref<engine::RectTransform> targetRef(target);
    animation->targetScaleTween = TransformTweenCases::DOScale(target, kPunchScale, kPunchTime, 0.0f, true)
                                      ->OnComplete([weak, targetRef] {
                                          engine::RectTransform* t = targetRef.Get();
                                          if (!t) return;
                                          // The counter goes back to size even after its flight ended.
                                          auto back = TransformTweenCases::DOScale(t, 1.0f, kPunchReturnTime, 0.0f, true);
                                          if (auto flight = weak.lock()) {
                                              flight->targetScaleTween = back;
                                              flight->tweenCaseCollection->AddTween(back);
                                          }
                                      });
    animation->tweenCaseCollection->AddTween(animation->targetScaleTween);
}

// The handle passed in must not be an element of activeClouds itself, because erasing shifts the
// elements while it still compares against that handle. Callers pass their own copy.
void FloatingCloud::OnAnimationFinished(const std::shared_ptr<Animation>& animation) {
    std::erase(activeClouds, animation);
}

void FloatingCloud::StopAnimation(const std::shared_ptr<Animation>& animation) {
    animation->tweenCaseCollection->Kill();
    if (animation->targetScaleTween && animation->targetScaleTween->IsActive()) {
        if (auto* target = animation->targetTransform.Get()) target->SetLocalScale(engine::Vector3::one);
    }
    // The flight leaves the list before its callback runs, so a callback that spawns the same kind
    // does not find it and stop it again.
    OnAnimationFinished(animation);
    if (!animation->hitted) {
        animation->hitted = true;
        if (animation->onCurrencyHittedTarget) animation->onCurrencyHittedTarget();
    }
}

// Kill skips the completion step, so no callback can change activeClouds during the loop, and
// flights dropped here do not report a hit. Their tweens stop before the pools that own the icons
// are cleared.
void FloatingCloud::Clear() {
    for (const auto& animation : activeClouds) animation->tweenCaseCollection->Kill();
    for (auto& [hash, data] : floatingCloudLink) {
        if (data->pool) data->pool->Clear();
    }
    TweenExtensions::KillActive(labelTweens);
    labelTweens.clear();
    floatingCloudLink.clear();
    activeClouds.clear();
    floatingCloud = nullptr;
}

}  // namespace Vornay

/*
 * Hands out floating texts from one pool per style, found by the hash of the style's name.
 * Inititalise has to run first: it sets the static instance, builds the pools and fills
 * floatingTextLink, which maps each hash to an index in the instance's list. A spawn goes from
 * hash to style to pooled object, which is placed, switched on and told to animate. OnDestroy and
 * an engine reset clear the static state.
 */
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Modules/PoolManager/PoolSettings.h"
#include "game/Scripts/Utils/StringHash.h"

namespace Vornay {

ENGINE_COMPONENT(FloatingTextController);

// Registered during static initialisation, so a reset drops the instance and its links even if no
// controller cleans up itself.
const bool FloatingTextController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        floatingTextController = nullptr;
        floatingTextLink.clear();
    });
    return true;
}();

void FloatingTextController::Inititalise() {
    floatingTextController = this;
    // Without this a second call would find its own styles already taken and skip them all.
    floatingTextLink.clear();
    for (std::size_t i = 0; i < floatingTextCases.size(); ++i) {
        FloatingTextCase& style = floatingTextCases[i];
        const std::int32_t hash = GetHash(style.name);
        // Hashes are compared, not names, so two different names with an equal hash also count as
        // a duplicate.
        if (floatingTextLink.contains(hash)) {
            engine::Debug::LogError("Floating text " + style.name + " already registered!");
            continue;
        }
        FloatingTextBaseBehaviour* behaviour = style.floatingTextBehaviour.Get();
        engine::GameObject* templateObject = behaviour ? behaviour->gameObject() : nullptr;
        if (!templateObject) {
            engine::Debug::LogError("Floating text " + style.name + " has no behaviour template!");
            continue;
        }
        style.floatingTextPool = std::make_shared<Pool>(PoolSettings(templateObject->name(), templateObject, 1, true));
        style.floatingTextPool->Initialize();
        // Linked only after the pool is built, so skipped styles cannot be found by hash. The
        // index stays right only while the list keeps its order.
        floatingTextLink.emplace(hash, i);
    }
}

void FloatingTextController::OnDestroy() {
    // A controller that has been replaced must not wipe the links of its successor. An empty Ref
    // clears too, so the links do not outlast their controller.
    if (!floatingTextController || floatingTextController.Get() == this) {
        floatingTextController = nullptr;
        floatingTextLink.clear();
    }
}

std::int32_t FloatingTextController::GetHash(std::string_view textStyleName) { return StringHash::Of(textStyleName); }

// The result points into the controller's list, so do not keep it across changes to that list.
const FloatingTextCase* FloatingTextController::GetCase(std::int32_t hash) {
    FloatingTextController* controller = floatingTextController.Get();
    const auto it = floatingTextLink.find(hash);
    if (!controller || it == floatingTextLink.end()) return nullptr;
    return &controller->floatingTextCases[it->second];
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::string_view floatingTextName,
                                                                     const std::string& text,
                                                                     const engine::Vector3& position,
                                                                     const engine::Quaternion& rotation, float scale) {
    // Code that spawns one style often can keep the result of GetHash and call the other overload,
    // which saves hashing the name each time.
    return SpawnFloatingText(GetHash(floatingTextName), text, position, rotation, scale);
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::int32_t floatingTextNameHash,
                                                                     const std::string& text,
                                                                     const engine::Vector3& position,
                                                                     const engine::Quaternion& rotation, float scale) {
    const FloatingTextCase* style = GetCase(floatingTextNameHash);
    if (!style || !style->floatingTextPool) return nullptr;
    engine::GameObject* object = style->floatingTextPool->GetPooledObject(true);
    if (!object) return nullptr;
    // Placing must come before Activate, because FloatingTextBehaviour works out the end of its
    // drift from the current position.
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    object->SetActive(true);
    auto* behaviour = object->GetComponent<FloatingTextBaseBehaviour>();
    if (behaviour) behaviour->Activate(text, scale);
    return behaviour;
}

void FloatingTextController::Unload() {
    FloatingTextController* controller = floatingTextController.Get();
    if (!controller) return;
    for (FloatingTextCase& style : controller->floatingTextCases) {
        // Styles that Inititalise skipped may have no pool.
        if (style.floatingTextPool) style.floatingTextPool->ReturnToPoolEverything();
    }
}

}  // namespace Vornay

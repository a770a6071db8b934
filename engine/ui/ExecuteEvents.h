#pragma once
// Sends a UI event to the components of an object that handle it (active and enabled ones), or
// to the first object up the hierarchy that has such a component.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*function)(Data&)) {
        if (!target || !target->IsAlive()) return false;
        std::vector<Ref<Component>> receivers;
        for (Component* c : target->components()) {
            if (ShouldSend<Handler>(c)) receivers.emplace_back(c);
        }
        for (const auto& r : receivers) {
            Component* c = r.Get();
            if (!c || !ShouldSend<Handler>(c)) continue;
            try {
                (dynamic_cast<Handler*>(c)->*function)(data);
            } catch (...) {
                detail::ReportCallbackException("UI event handler", std::current_exception());
            }
        }
        return !receivers.empty();
    }

    // The object that handled it, or null.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*function)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler) Execute(handler, data, function);
        return handler;
    }

    template <class Handler>
    [[nodiscard]] static bool CanHandleEvent(const GameObject* go) {
        if (!go || !go->IsAlive()) return false;
        for (Component* c : go->components()) {
            if (ShouldSend<Handler>(c)) return true;
        }
        return false;
    }

    // The first object from `root` upwards that handles the event.
    template <class Handler>
    [[nodiscard]] static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root && root->IsAlive() ? root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandleEvent<Handler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

private:
    template <class Handler>
    static bool ShouldSend(Component* c) {
        if (!c || !c->IsAlive() || !dynamic_cast<Handler*>(c)) return false;
        const auto* b = dynamic_cast<Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine

#include "engine/ui/EventTrigger.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(EventTrigger);

EventTrigger::Entry& EventTrigger::AddTrigger(EventTriggerType type) {
    triggers_.emplace_back();
    triggers_.back().eventID = type;
    return triggers_.back();
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
    // Entries added by a listener take part from the next event on.
    const std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count && i < triggers_.size(); ++i) {
        if (triggers_[i].eventID == type) triggers_[i].callback.Invoke(eventData);
    }
}

}  // namespace engine

/*
 * Keeps no flag of its own: the marker's active state is the record, so without a marker
 * SetAsReached changes nothing and IsReached stays false.
 */
#include "game/Game/Scripts/UI/UIRoomIndicator.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(UIRoomIndicator);

void UIRoomIndicator::Init() {
    if (engine::GameObject* marker = roomCompleteIndicator.Get()) marker->SetActive(false);
}

void UIRoomIndicator::SetAsReached() {
    if (engine::GameObject* marker = roomCompleteIndicator.Get()) marker->SetActive(true);
}

bool UIRoomIndicator::IsReached() const {
    engine::GameObject* marker = roomCompleteIndicator.Get();
    return marker && marker->activeSelf();
}

}  // namespace Vornay

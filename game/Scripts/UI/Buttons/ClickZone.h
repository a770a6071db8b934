#pragma once
// A full-screen catcher: opened over the UI, it closes itself on any click and reports both.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Vornay {

class ClickZone : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // true when opened, false when closed.
    using ClickCallback = std::function<void(bool state)>;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& eventData) override { Close(); }

    static void Open();
    static void Close();

    [[nodiscard]] static ClickCallback& OnZoneClick() { return onZoneClick; }
    static void SetOnZoneClick(ClickCallback callback) { onZoneClick = std::move(callback); }
    [[nodiscard]] static bool IsOpened() { return isOpened; }

private:
    static inline engine::Ref<ClickZone> instance;
    static inline ClickCallback onZoneClick;
    static inline bool isOpened = false;
    static const bool resetHookRegistered;
};

}  // namespace Vornay

#pragma once
// One button of the settings column: whether it takes part, and what a press does.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Vornay {

class SettingsPanel;

class SettingsButtonBase : public engine::Behaviour {
public:
    void Init(int index, SettingsPanel* settingsPanel);

    // An inactive button gets no place in the column and is never shown.
    [[nodiscard]] virtual bool IsActive() const = 0;
    // Bound to the button's press.
    virtual void OnClick() = 0;

    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] SettingsPanel* Panel() const { return settingsPanel.Get(); }
    [[nodiscard]] engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

    // The UI button sound at full volume.
    static void PlayButtonSound();

protected:
    int index = 0;
    engine::Ref<SettingsPanel> settingsPanel;
    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace Vornay

#pragma once
// Sound on (volume 1) or off (volume 0).

#include "game/ExtraComponents/SettingsPanel/SettingsToggleButton.h"

namespace Vornay {

class SettingsSoundToggleButton : public SettingsToggleButton {
protected:
    [[nodiscard]] bool ReadState() const override;
    void WriteState(bool state) override;
};

}  // namespace Vornay

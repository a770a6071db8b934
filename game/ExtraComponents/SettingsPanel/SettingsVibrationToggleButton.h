#pragma once
// Vibration on or off.

#include "game/ExtraComponents/SettingsPanel/SettingsToggleButton.h"

namespace Vornay {

class SettingsVibrationToggleButton : public SettingsToggleButton {
protected:
    [[nodiscard]] bool ReadState() const override;
    void WriteState(bool state) override;
};

}  // namespace Vornay

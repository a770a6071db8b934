#pragma once
// A settings button that opens a web page.

#include <string>

#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"

namespace Vornay {

class SettingsLinkButton : public SettingsButtonBase {
public:
    bool isActive = true;
    std::string url;

    [[nodiscard]] bool IsActive() const override { return isActive; }
    void OnClick() override;

    template <class V>
    void Fields(V& v) {
        v("isActive", isActive);
        v("url", url);
    }
};

}  // namespace Vornay

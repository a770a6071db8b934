#pragma once
// A window that opens over a page (reported through UIController's pop-up event).

namespace Vornay {

class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    [[nodiscard]] virtual bool IsOpened() const = 0;
};

}  // namespace Vornay

#pragma once
// What a layout reads from a component: minimum, preferred and flexible sizes (negative: no say).

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called bottom-up before the sizes along that axis are read.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    [[nodiscard]] virtual float minWidth() const = 0;
    [[nodiscard]] virtual float preferredWidth() const = 0;
    [[nodiscard]] virtual float flexibleWidth() const = 0;
    [[nodiscard]] virtual float minHeight() const = 0;
    [[nodiscard]] virtual float preferredHeight() const = 0;
    [[nodiscard]] virtual float flexibleHeight() const = 0;
    // Among several elements on one object the highest priority decides.
    [[nodiscard]] virtual int layoutPriority() const = 0;
};

}  // namespace engine

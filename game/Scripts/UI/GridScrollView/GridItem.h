#pragma once
// What the component of a grid item's object implements.

namespace engine {
class RectTransform;
}

namespace Vornay {

class GridItem {
public:
    virtual ~GridItem() = default;
    // The item's index in the grid, 0-based.
    virtual void InitGridItem(int id) = 0;
    [[nodiscard]] virtual engine::RectTransform* GetRectTransform() = 0;
};

}  // namespace Vornay
